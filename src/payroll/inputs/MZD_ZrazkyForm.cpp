/*
 * Registers both kinds of deductions with the record, form and overview registries while the
 * program loads, and builds the editing form on top of the record. The constructor lays out the
 * header and the line fields; the standing kind adds a group with the ordinal, so DBPc stays null
 * in the monthly form. Leaving a field or picking a wage type calls the handlers here, which leave
 * the amount and the deduction type to the record.
 */
#include "payroll/inputs/MZD_ZrazkyForm.h"

#include "payroll/employees/MZD_MzdoveUdajeUcetForm.h"
#include "payroll/inputs/MZD_ZrazkyPrehlad.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QGroupBox>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Each kind's record, form and overview by the names the catalogue gives them.
bool Registruj() {
  // The lambdas keep a reference to d, which stays valid because Druhy() returns one static list;
  // a list returned by value would leave them dangling.
  for (const TMZD_ZrazkyZaznam::TDruh& d : TMZD_ZrazkyZaznam::Druhy()) {
    TSYS_ZaznamRegistry::Instance().Register(d.sForm, [&d] { return std::make_unique<TMZD_ZrazkyZaznam>(d); });
    TSYS_SubjektRegistry::Instance().Register(d.sForm, [&d] { return std::make_unique<TMZD_ZrazkyForm>(d); });
    TSYS_PrehladRegistry::Instance().Register(d.sPrehlad, [&d] { return std::make_unique<TMZD_ZrazkyPrehlad>(d); });
  }
  return true;
}
const bool bRegistrovane = Registruj();

} // namespace

TMZD_ZrazkyForm::TMZD_ZrazkyForm(const TMZD_ZrazkyZaznam::TDruh& druh)
    : TSYS_DokladForm(nullptr, std::make_unique<TMZD_ZrazkyZaznam>(druh)) {
  // Drops the leading "T": "TMZD_MesZrazForm" names the object "MZD_MesZrazForm".
  setObjectName(druh.sForm.mid(1));
  setWindowTitle(druh.sNadpis);
  TSYS_DBEdit *pRefer = nullptr, *pNazov = nullptr;
  TSYS_FormLayout(tsMain, Hlavicka, &Zrazky().Popis)
      .Row("Osobné číslo:", Edit(S("pracovnik_refer")).ReadOnly().Do(pRefer), "Zamestnanec:",
           Edit(S("pracovnik_nazov")).ReadOnly().Do(pNazov))
      .Row("Mesiac:", Combo(S("mesiac")).ReadOnly());
  if (druh.bPravidelne)
    for (TSYS_DBEdit* p : {pRefer, pNazov})
      p->setEnabled(false);
  TSYS_FormLayout riadok(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov);
  riadok.Row("DM:", Lookup(S("dm_refer")).Do(DBDm_refer), Lookup(S("dm_nazov")))
      .Row("Množstvo:", Calc(S("mnozstvo")), "Suma:", Calc(S("suma")));
  if (druh.bPravidelne) {
    TSYS_DBEdit* pVykonat = nullptr;
    auto* pNastavenia = new QGroupBox(S("Nastavenia zrážky:"), ScrollBoxR->widget());
    TSYS_FormLayout(pNastavenia, Polozka, &ZaznamRiadkov)
        .Row("Pč:", Edit(S("pc")).Dlzka(1).Do(DBPc))
        .Row("Zrážku vykonať ešte", Edit(S("vykonat")).Dlzka(4).Do(pVykonat),
             "krát (po poslednej zrážke upozornenie pri výpočte miezd)")
        .Row("", Check(S("vynechat_z_prikazu"), S("zrážku vynechať z prevodného príkazu")));
    // Row rowCount() is the first one below the rows already laid out, and the column span of -1
    // stretches the group to the right edge.
    riadok.Layout()->addWidget(pNastavenia, riadok.Layout()->rowCount(), 0, 1, -1);
    DBPc->setMaximumWidth(40);
    pVykonat->setMaximumWidth(60);
    TSYS_FieldLink::OnLeave(Polozka, S("pc"), this, [this] { DBPcExit(); });
  }
  TSYS_FieldLink::OnLeave(Polozka, S("mnozstvo"), this, [this] { DBMnozstvoExit(); });
  FormCreate();
}

void TMZD_ZrazkyForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

bool TMZD_ZrazkyForm::UpravujeRiadok() const {
  return Polozka.State() == TDataSetState::Insert || Polozka.State() == TDataSetState::Edit;
}

// Without a bank type the ordinal is closed; an ordinal 2 left from the previous wage type goes
// only when bVycistit is set, so merely showing a line changes no data.
void TMZD_ZrazkyForm::NastavPc(bool bVycistit) {
  const bool bBankova = Zrazky().TypZrazky() > 0;
  DBPc->setEnabled(bBankova);
  if (!bBankova && bVycistit && !Polozka.FieldByName(S("pc")).IsNull())
    Polozka.FieldByName(S("pc")).Clear();
}

void TMZD_ZrazkyForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  if (DBPc && sField.compare(QLatin1String("dm"), Qt::CaseInsensitive) == 0)
    NastavPc(true);
}

bool TMZD_ZrazkyForm::FRezimPolozka(const QString& sRezim) {
  if (!DBPc)
    return true;
  // In mode "I" the ordinal starts closed whatever the line holds; picking a wage type opens it
  // through AfterCiselnik.
  if (sRezim == QLatin1String("I"))
    DBPc->setEnabled(false);
  else
    NastavPc(false);
  return true;
}

void TMZD_ZrazkyForm::VFocusPolozka() { VSetFocus(DBDm_refer); }

void TMZD_ZrazkyForm::DBMnozstvoExit() {
  if (UpravujeRiadok())
    Zrazky().SumaZMnozstva();
}

void TMZD_ZrazkyForm::DBPcExit() {
  if (!UpravujeRiadok())
    return;
  TSYS_Field& pc = Polozka.FieldByName(S("pc"));
  try {
    const int nTyp = Zrazky().TypZrazky();
    if (nTyp <= 0 || pc.AsString().trimmed().isEmpty())
      return;
    TMZD_MzdoveUdajeUcetForm ucet(this);
    ucet.Enter(Hlavicka.FieldByName(S("pracovnik")).AsInteger(), TMZD_ZrazkyZaznam::Oznacenie(nTyp), pc.AsInteger());
    // Asked only after Enter has returned: without an account the ordinal would point at nothing,
    // so it is cleared.
    if (!ucet.MaUcet())
      pc.Clear();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}
