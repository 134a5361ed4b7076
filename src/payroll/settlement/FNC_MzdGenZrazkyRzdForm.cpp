/*
 * Lets the clerk check and change the amounts of one annual settlement before they become
 * deductions. The editors work on the fields of tblParams: FInit loads five of them from the
 * database, and edtBonusChange derives ROZDIEL, both at loading and after a change of one of the
 * four editable amounts. On OK, FBeforeOK refuses a dialog of zeros. The accessors read the same
 * fields, so a caller gets the amounts as edited; nothing is written to the database here.
 */
#include "payroll/settlement/FNC_MzdGenZrazkyRzdForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The fields whose change recomputes the difference. CELKOM stays as loaded, and ROZDIEL is what
// the handler itself writes, so listening to it would call the handler from within its own work.
const char* const aUpravitelne[] = {"BONUS_UROKY", "BONUS", "PREMIA", "DAN"};

} // namespace

TFNC_MzdGenZrazkyRzdForm::TFNC_MzdGenZrazkyRzdForm() {
  setObjectName(S("FNC_MzdGenZrazkyRzdForm"));
  setWindowTitle(S("Nahrávanie preplatkov a nedoplatkov do zrážok"));
  // The fields have to exist before the layout below ties editors to them by name.
  for (const char* s : {"BONUS_UROKY", "BONUS", "PREMIA", "DAN", "CELKOM", "ROZDIEL"})
    tblParams.AddField(S(s), TFieldType::Currency);
  auto* pPanel = new QWidget(PanelClient);
  auto* pText = new QLabel(S("Funkcia vytvorí záznamy zrážok zamestnanca z jeho aktuálneho ročného zúčtovania dane\n"
                             "(preplatky a nedoplatky) v nasledujúcom členení:"),
                           pPanel);
  lblMesiac = new QLabel(pPanel);
  lblMesiac->setObjectName(S("lblMesiac"));
  auto* pMesiac = new QWidget(pPanel);
  auto* pRiadokMesiaca = new QHBoxLayout(pMesiac);
  pRiadokMesiaca->setContentsMargins(0, 0, 0, 0);
  pRiadokMesiaca->addWidget(new QLabel(S("Preplatky (+) / nedoplatky (-) budú nahraté do mesiaca:"), pMesiac));
  pRiadokMesiaca->addWidget(lblMesiac);
  pRiadokMesiaca->addStretch();
  auto* pSumy = new QWidget(pPanel);
  TSYS_FormLayout(pSumy, tblParams)
      .Row("Daňový bonus na zapl. úroky:", Calc(S("BONUS_UROKY")).Do(edtBonusUroky), "( druh mzdy 474 - Daňový bonus na zapl. úroky )")
      .Row("Daňový bonus:", Calc(S("BONUS")).Do(edtBonus), "( druh mzdy 473 - Daňový bonus )")
      .Row("Zamestnanecká prémia:", Calc(S("PREMIA")).Do(edtPremium), "( druh mzdy 472 - Zamestnanecká prémia )")
      .Row("Daň:", Calc(S("DAN")).Do(edtDan), "( druh mzdy 470 - Ročné zúčtovanie dane )")
      .Row("Celkom:", Calc(S("CELKOM")).ReadOnly().Do(edtCelkom), "( preplatok/nedoplatok v RZD )")
      .Row("Rozdiel:", Calc(S("ROZDIEL")).ReadOnly().Do(edtRozdiel));
  edtBonusUroky->setObjectName(S("edtBonusUroky"));
  edtBonus->setObjectName(S("edtBonus"));
  edtPremium->setObjectName(S("edtPremium"));
  edtDan->setObjectName(S("edtDan"));
  edtCelkom->setObjectName(S("edtCelkom"));
  edtRozdiel->setObjectName(S("edtRozdiel"));
  // Wide enough for any amount, each of them as wide as the others.
  for (QWidget* p : {edtBonusUroky, edtBonus, edtPremium, edtDan, edtCelkom, edtRozdiel})
    p->setFixedWidth(120);
  edtCelkom->setEnabled(false);
  edtRozdiel->setEnabled(false);
  auto* pStlpec = new QVBoxLayout(PanelClient);
  pStlpec->addWidget(pPanel);
  auto* pObsah = new QVBoxLayout(pPanel);
  pObsah->addWidget(pText);
  pObsah->addWidget(pMesiac);
  pObsah->addWidget(pSumy);
  for (const char* s : aUpravitelne)
    TSYS_FieldLink::OnChange(tblParams, S(s), this, [this] { edtBonusChange(); });
  btnOK->setDefault(true);
}

Currency TFNC_MzdGenZrazkyRzdForm::Suma(const char* sPole) const {
  return const_cast<TSYS_DataSet&>(tblParams).FieldByName(S(sPole)).AsCurrency();
}
Currency TFNC_MzdGenZrazkyRzdForm::BonusUroky() const { return Suma("BONUS_UROKY"); }
Currency TFNC_MzdGenZrazkyRzdForm::Bonus() const { return Suma("BONUS"); }
Currency TFNC_MzdGenZrazkyRzdForm::Premia() const { return Suma("PREMIA"); }
Currency TFNC_MzdGenZrazkyRzdForm::Dan() const { return Suma("DAN"); }

// With a bonus of 50, a tax of 30 and a total of 80 the difference is 0; lowering the tax to 20
// makes it -10.
void TFNC_MzdGenZrazkyRzdForm::edtBonusChange() {
  tblParams.FieldByName(S("ROZDIEL")).SetAsCurrency(BonusUroky() + Bonus() + Premia() + Dan() - Suma("CELKOM"));
}

bool TFNC_MzdGenZrazkyRzdForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    const int nMesiac = GetMzdyMesiac();
    // Month 13 means that the last month is closed, so no month is left to take the deductions.
    if (nMesiac == 13) {
      SYS_Error->SetFail(S("Posledný mesiac miezd je uzavretý, generovanie zrážok nie je povolené !"));
      return false;
    }
    lblMesiac->setText(GetNazovMesiaca(nMesiac));
    // Opposite columns are netted into one signed amount: zbon 0 and sbon 40 give a BONUS of -40,
    // owed by the employee. For a record just computed by TMZD_RocZucZaznam::Zaver, CELKOM equals
    // the sum of the other four, so the difference starts at 0.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        S("SELECT coalesce(bonus_uroky, 0), coalesce(zbon, 0) - coalesce(sbon, 0), "
          "coalesce(zampr, 0) - coalesce(zampr_nespr, 0), coalesce(bprepl, 0) - coalesce(bnedop, 0), "
          "coalesce(vyplati, 0) - coalesce(vyberie, 0) FROM ksz.mzd_rocne_zuctovanie WHERE cislo_subjektu = :c"),
        {{S("c"), aSubjekty.value(0)}});
    // The order has to match the columns of the SELECT. Without a row for the record the fields
    // become zero, which FBeforeOK refuses unless amounts are typed in.
    const char* const aPolia[] = {"BONUS_UROKY", "BONUS", "PREMIA", "DAN", "CELKOM"};
    for (int i = 0; i < 5; ++i)
      tblParams.FieldByName(S(aPolia[i])).SetAsCurrency(r.RowCount() > 0 ? r.AsCurrency(0, i) : Currency());
    edtBonusChange();
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

bool TFNC_MzdGenZrazkyRzdForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // The amounts are tested one by one, so 50 and -50 pass although their sum is 0.
  if (BonusUroky() != Currency() || Bonus() != Currency() || Premia() != Currency() || Dan() != Currency())
    return true;
  SYS_Error->SetFail(S("Všetky hodnoty sú nulové !"));
  return false;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdGenZrazkyRzdForm);
