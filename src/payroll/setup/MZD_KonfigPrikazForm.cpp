/*
 * Builds the card on which the year's payment-order configuration is edited. The constructor lays
 * out three groups of editors on one page, and only then finds the IBAN editors by column name and
 * gives them their grouped display, so the layout has to come first. The payee lines and the IBAN
 * columns are both taken from the lists of TMZD_KonfigPrikazZaznam, which keeps card and row in
 * step. AfterCiselnik is the one dynamic part: a pick in the employer's account lookup copies that
 * account's details into the row.
 */
#include "payroll/setup/MZD_KonfigPrikazForm.h"

#include "payroll/setup/MZD_KonfigPrikazZaznam.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace SYS_Layout;

TMZD_KonfigPrikazForm::TMZD_KonfigPrikazForm() : TSYS_KonfigForm(std::make_unique<TMZD_KonfigPrikazZaznam>()) {
  setWindowTitle(QStringLiteral("Konfigurácia príkazov"));
  resize(900, 560);
  // The object name identifies the tab control; the page added below it carries its own name,
  // tsZakladne.
  auto* pgcKonfig = new QTabWidget(Panel);
  pgcKonfig->setObjectName(QStringLiteral("pgcKonfig"));
  Panel->layout()->addWidget(pgcKonfig);
  QWidget* pStrana = TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsZakladne"), QStringLiteral("Základné údaje"));
  Platitel(Skupina(pStrana, "Platiteľ"));
  Prijemcovia(Skupina(pStrana, "Príjemcovia"));
  TSYS_FormLayout(Skupina(pStrana, "Ostatné"), Hlavicka)
      .Row("Konštantné symboly:  Poistky:", Lookup("pois_kons_refer"), "Bankové zrážky:", Lookup("osta_kons_refer"))
      .Row("DM pre ročné zúčt. dane:", Lookup("dmroczuc_refer"), "DM pre zam. prémiu:", Lookup("dmpremia_refer"))
      .Row("", Check("konst", QStringLiteral("Konštantné symboly v riadkoch príkazu")))
      .Row("", Check("odpoc_zraz_dan", QStringLiteral("Odpočítať daňový bonus zo zrážkovej dane")))
      .Row("Počet položiek na stranu:", Edit("pocpol"));
  TSYS_FormLayout::KeepToTop(pStrana);

  // The IBANs are typed and shown in groups of four and stored without the blanks.
  QStringList aIbany;
  // The editors are searched by object name, which is the column name, so every column in Ucty()
  // needs an editor of that name on the card. A new account in that list therefore needs its line
  // in Platitel or Prijemcovia as well.
  for (const TMZD_UcetKonfiguracie& u : TMZD_KonfigPrikazZaznam::Ucty()) {
    aIbany << QString::fromLatin1(u.sIban);
    NastavIbanEdit(findChild<TSYS_DBEdit*>(aIbany.last()));
  }
  IbanyVSkupinach(Hlavicka, aIbany);
  // Runs last, once all editors exist and the IBAN editors have been set up.
  FormCreate();
}

QWidget* TMZD_KonfigPrikazForm::Skupina(QWidget* pStrana, const char* sNadpis) {
  auto* p = new QGroupBox(QString::fromUtf8(sNadpis), pStrana);
  pStrana->layout()->addWidget(p);
  return p;
}

void TMZD_KonfigPrikazForm::Platitel(QWidget* pSkupina) {
  TSYS_FormLayout(pSkupina, Hlavicka)
      .Row("Účet:", Lookup("ucet_banky_refer"), Lookup("ucet_banky_nazov").ReadOnly())
      .Row("Banka:", Lookup("banka_refer"), Lookup("banka_nazov").ReadOnly())
      .Row("Pobočka:", Edit("pobocka"))
      .Row("Číslo účtu:", Edit("ucet"), "IBAN:", Edit("iban"))
      .Row("Miesto  vystavenia:", Edit("miesto"), "Doručiteľ príkazu:", Edit("dorucil"))
      .Row("Export:", Edit("cesta"));
}

// A line per payee under the headings of its columns; the social fund's line
// follows the rate of the fund's creation.
void TMZD_KonfigPrikazForm::Prijemcovia(QWidget* pSkupina) {
  TSYS_FormLayout l(pSkupina, Hlavicka);
  // The headings stand in row 0 at columns 1, 3, 5, 7, 9 and 11. The odd columns are those of the
  // editors, because each line alternates a label with an editor; the empty labels in the lines
  // below keep that alternation. A new column needs a heading, its editor, an empty label and a
  // higher loop limit.
  const char* aNadpisy[] = {"Číslo účtu", "Banka", "IBAN", "Variabilný symbol", "Konšt. sym.", "Špecifický symbol"};
  for (int i = 0; i < 6; ++i)
    l.Layout()->addWidget(new QLabel(QString::fromUtf8(aNadpisy[i]), pSkupina), 0, 1 + 2 * i);
  for (const TMZD_KonfigPrikazZaznam::TPrijemca& r : TMZD_KonfigPrikazZaznam::Prijemcovia()) {
    const QString sPrefix = QLatin1String(r.sPrefix);
    const bool bFond = sPrefix == QLatin1String("zsfo_");
    // The social fund's label goes to the line of its rate, so the account line under it stays
    // without one.
    if (bFond)
      l.Row(QString::fromUtf8(r.sPopis), Calc("zrsocf"), "%");
    l.Row(bFond ? QString() : QString::fromUtf8(r.sPopis), Edit(sPrefix + QStringLiteral("ucet")), "",
          Lookup(sPrefix + QStringLiteral("bank_refer")), "", Edit(sPrefix + QStringLiteral("iban")), "",
          Edit(sPrefix + QStringLiteral("varsym")), "", Lookup(sPrefix + QStringLiteral("konsym_refer")), "",
          Edit(sPrefix + QStringLiteral("specsym")));
  }
}

// A failed read of the picked account leaves the fields as they were.
void TMZD_KonfigPrikazForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_KonfigForm::AfterCiselnik(sField, nCS);
  // Goes on only for the employer's account lookup and a real record number; a cleared lookup (nCS
  // below 1) leaves the dependent fields alone.
  if (sField != QLatin1String("ucet_banky") || nCS < 1)
    return;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT kod_banky, sidlo_pobocky, cislo_uctu, iban, dorucitel FROM ksz.bankove_ucty "
                       "WHERE cislo_subjektu = :u"),
        {{QStringLiteral("u"), nCS}});
    // An account without a row in bankove_ucty changes nothing.
    if (r.RowCount() == 0)
      return;
    FillLookup(&Hlavicka, QStringLiteral("banka"), int(r.AsInteger(0, 0)));
    Hlavicka.FieldByName(QStringLiteral("pobocka")).SetAsString(r.AsString(0, 1).trimmed());
    Hlavicka.FieldByName(QStringLiteral("ucet")).SetAsString(r.AsString(0, 2).trimmed());
    // Brought to the stored form, capitals without blanks: "sk12 3456" becomes "SK123456".
    // KontrolaUctovKonfiguracie would write the same form on saving.
    Hlavicka.FieldByName(QStringLiteral("iban")).SetAsString(r.AsString(0, 3).remove(QLatin1Char(' ')).toUpper());
    Hlavicka.FieldByName(QStringLiteral("dorucil")).SetAsString(r.AsString(0, 4).trimmed());
  } catch (const EKolmar&) {
  }
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TMZD_KonfigPrikazForm);
