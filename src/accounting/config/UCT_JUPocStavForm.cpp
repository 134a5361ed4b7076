/*
 * Lays out the opening balances as two groups of money editors, assets and liabilities, over the
 * record TUCT_JUPocStavZaznam that the constructor hands to the base form. Leaving an item's
 * editor recomputes maj_ps through the record's Rozdiel(), so the shown difference follows the
 * row. FCanEdit asks before a change once the year has journal lines.
 */
#include "accounting/config/UCT_JUPocStavForm.h"

#include "accounting/config/UCT_JUPocStavZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGroupBox>
#include <QLayout>
#include <QTabWidget>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QWidget* Skupina(QWidget* pStrana, const char* sNadpis) {
  auto* p = new QGroupBox(S(sNadpis), pStrana);
  pStrana->layout()->addWidget(p);
  return p;
}

} // namespace

TUCT_JUPocStavForm::TUCT_JUPocStavForm() : TSYS_KonfigForm(std::make_unique<TUCT_JUPocStavZaznam>()) {
  setObjectName(S("UCT_JUPocStavForm"));
  setWindowTitle(S("Počiatočný stav"));
  auto* pgc = new QTabWidget(Panel);
  Panel->layout()->addWidget(pgc);
  QWidget* pStrana = TSYS_FormLayout::Page(pgc, S("tsZakladne"), S("Základné údaje"));
  TSYS_FormLayout(pStrana, Hlavicka).Row("Počiatočný stav položiek podľa Úč FO 2-01 pre rok", Edit(S("rok")).ReadOnly());
  const struct {
    const char *sNadpis, *sRiadok, *sPole;
  } aMajetok[] = {{"Dlhodobý majetok", "(01+02)", "zp_ps"},   {"Zásoby celkom", "(04)", "zas_ps"},
                  {"Pohľadávky", "(08)", "pohlad_ps"},        {"Peniaze a ceniny", "(10)", "peniaz_ps"},
                  {"Účty v bankách", "(11)", "banka_ps"},     {"Priebežné položky (+/-)", "(13)", "prieb_ps"}},
    aZavazky[] = {{"Rezervy", "(16)", "opasiv_ps"},          {"Záväzky", "(17)", "zavaz_ps"},
                  {"Úvery", "(18)", "uver_ps"},              {"Rozdiel majetku a záväzkov", "(21)", "maj_ps"}};
  // The lambda is generic because the two tables are arrays of different length, and so of
  // different type.
  const auto skupina = [&](const char* sNadpis, const auto& aPolozky) {
    // A caption names the item and its line; the editor is its value at the start.
    TSYS_FormLayout l(Skupina(pStrana, sNadpis), Hlavicka);
    l.Row("Položka (riadok):  Na začiatku obdobia");
    for (const auto& r : aPolozky) {
      // maj_ps is the one computed item, so its editor is read-only; qstrcmp compares the text,
      // since == on char pointers would compare addresses.
      const bool bRozdiel = qstrcmp(r.sPole, "maj_ps") == 0;
      TItem pole = Calc(S(r.sPole));
      l.Row(S(r.sNadpis) + QLatin1Char(' ') + S(r.sRiadok) + QLatin1Char(':'), bRozdiel ? pole.ReadOnly() : pole);
    }
  };
  skupina("M a j e t o k", aMajetok);
  skupina("Z á v ä z k y", aZavazky);
  TSYS_FormLayout::KeepToTop(pStrana);
  // The cast holds because the constructor passed this very record type to the base.
  auto& zaznam = static_cast<TUCT_JUPocStavZaznam&>(Zaznam());
  for (const QString& s : TUCT_JUPocStavZaznam::Majetok() + TUCT_JUPocStavZaznam::Zavazky())
    TSYS_FieldLink::OnLeave(Hlavicka, s, this, [this, &zaznam] {
      // Merely passing through an editor must not write, so only a row in edit state takes the new
      // difference. With assets of 150 and liabilities of 30, maj_ps becomes 120.
      if (Hlavicka.Editing())
        Hlavicka.FieldByName(S("maj_ps")).SetAsCurrency(zaznam.Rozdiel());
    });
  FormCreate();
}

bool TUCT_JUPocStavForm::FCanEdit() {
  try {
    // A journal line of any subject in that year counts. EXISTS returns one row, true or false,
    // even for an empty journal, so AsBoolean(0, 0) has a row to read.
    const bool bZauctovane =
        SYS_ConnectionForm->SQLConnect
            .Exec(S("SELECT EXISTS (SELECT 1 FROM ksz.ju_dennik j JOIN ksz.subjekty s USING (cislo_subjektu) "
                    "WHERE s.rok = :rok)"),
                  {{S("rok"), SYS_Global->sRok.toInt()}})
            .AsBoolean(0, 0);
    if (!bZauctovane ||
        SYS_Prompter().Question(S("Po zaúčtovaní prvého dokladu do denníka nie je odporúčané meniť počiatočné stavy "
                                  "jednotlivých položiek !\r\rChcete napriek tomu pokračovať ?")) == TAnswer::Yes)
      return true;
    sCanEditMessage = S("Zmena počiatočného stavu nie je povolená !");
    return false;
  } catch (...) {
    // A failed check blocks editing: the exception ends here as sCanEditMessage and false.
    sCanEditMessage = S("Chyba pri kontrole počiatočného stavu, chybové hlásenie: \r\r") +
                      ExceptionText(std::current_exception());
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TUCT_JUPocStavForm);
