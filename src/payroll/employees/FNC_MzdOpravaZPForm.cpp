/*
 * Collects the employee, a range of months and a new health insurer for a correction in closed
 * months. The values live in one row of tblParams, whose fields the constructor defines before it
 * binds the editors to them. FInit proposes the period and the employee, the user changes them,
 * and FBeforeOK holds the dialog open until each required number is there. FGetCisloVztahu gives
 * the two lookups their relation numbers.
 */
#include "payroll/employees/FNC_MzdOpravaZPForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNC_MzdOpravaZPForm::TFNC_MzdOpravaZPForm() {
  setObjectName(S("FNC_MzdOpravaZPForm"));
  setWindowTitle(S("Oprava kódu ZP pre uzavreté obdobie"));
  btnCancel->setText(S("Skonči"));
  // Employee and insurer each take three fields: the number that FBeforeOK checks, and the
  // reference and name the user sees.
  tblParams.AddField(S("PRACOVNIK"), TFieldType::Integer);
  tblParams.AddField(S("PRACOVNIK_REFER"), TFieldType::String, 30);
  tblParams.AddField(S("PRACOVNIK_NAZOV"), TFieldType::String, 50);
  for (const char* s : {"ROK_OD", "MESIAC_OD", "ROK_DO", "MESIAC_DO", "ZP"})
    tblParams.AddField(S(s), TFieldType::Integer);
  tblParams.AddField(S("ZP_REFER"), TFieldType::String, 30);
  tblParams.AddField(S("ZP_NAZOV"), TFieldType::String, 50);
  auto* pPanel = new QWidget(PanelClient);
  // The fields must exist by now, as the layout binds its editors to them by name. Do stores each
  // created editor in its member, which FBeforeOK later uses to set the focus.
  TSYS_FormLayout(pPanel, tblParams)
      .Row("Zamestnanec:", Lookup(S("PRACOVNIK_REFER")).Do(DBPracovnik_refer), Lookup(S("PRACOVNIK_NAZOV")).Do(DBPracovnik_nazov))
      .Row("Zmeniť kód ZP pre obdobie:")
      .Row("od (rok / mesiac):", Edit(S("ROK_OD")).Do(DBRok_od), Combo(S("MESIAC_OD"), SYS_ComboBoxStyle->DC_Mesiac()).Do(DBMesiac_od))
      .Row("do (rok / mesiac):", Edit(S("ROK_DO")).Do(DBRok_do), Combo(S("MESIAC_DO"), SYS_ComboBoxStyle->DC_Mesiac()).Do(DBMesiac_do))
      .Row("Nový kód ZP:", Lookup(S("ZP_REFER")).Do(DBZP_refer), Lookup(S("ZP_NAZOV")).Do(DBZP_nazov));
  (new QVBoxLayout(PanelClient))->addWidget(pPanel);
  btnOK->setDefault(true);
}

bool TFNC_MzdOpravaZPForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    const int nRok = SYS_Global->sRok.toInt();
    // With payroll month 7 both ends become 6. With payroll month 1 they become 0, which FBeforeOK
    // treats as not filled in, so the user has to choose the months.
    const int nMesiac = GetMzdyMesiac() - 1; // the last month closed
    for (const char* s : {"ROK_OD", "ROK_DO"})
      tblParams.FieldByName(S(s)).SetAsInteger(nRok);
    for (const char* s : {"MESIAC_OD", "MESIAC_DO"})
      tblParams.FieldByName(S(s)).SetAsInteger(nMesiac);
    // Without a marked record the employee stays empty and must be picked by hand.
    if (!aSubjekty.isEmpty()) {
      // The marked subject is a wage-data record, not the employee, so the employee's number is
      // read from it first; only the first marked record counts.
      const int nPracovnik = int(GetTriedaVarI(922, aSubjekty.first(), S("pracovnik")));
      tblParams.FieldByName(S("PRACOVNIK")).SetAsInteger(nPracovnik);
      tblParams.FieldByName(S("PRACOVNIK_REFER")).SetAsString(GetReferSubjektu(nPracovnik).trimmed());
      tblParams.FieldByName(S("PRACOVNIK_NAZOV")).SetAsString(GetNazovSubjektu(nPracovnik).trimmed());
    }
    return true;
  } catch (...) {
    // A failed lookup is reported and turned into a refusal, so no exception leaves FInit.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

bool TFNC_MzdOpravaZPForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // Every empty value is told, and the last one's editor gets the focus.
  const std::pair<const char*, std::pair<const char*, QWidget*>> aPravidla[] = {
      {"PRACOVNIK", {"Nie je vyplnený zamestnanec !", DBPracovnik_refer}},
      {"ROK_OD", {"Nie je vyplnené obdobie - rok od !", DBRok_od}},
      {"MESIAC_OD", {"Nie je vyplnené obdobie - mesiac od !", DBMesiac_od}},
      {"ROK_DO", {"Nie je vyplnené obdobie - rok do !", DBRok_do}},
      {"MESIAC_DO", {"Nie je vyplnené obdobie - mesiac do !", DBMesiac_do}},
      {"ZP", {"Nie je vyplnená zdravotná poisťovňa !", DBZP_refer}},
  };
  bool bOk = true;
  for (const auto& [sPole, chyba] : aPravidla) {
    // Anything below 1 counts as empty, which covers both a missing reference and month 0. Only
    // the number is tested, not the reference or name shown.
    if (tblParams.FieldByName(S(sPole)).AsInteger() >= 1)
      continue;
    SYS_Error->SetFail(S(chyba.first));
    // The loop goes on after a failure, so each later failure moves the focus again.
    VSetFocus(chyba.second);
    bOk = false;
  }
  return bOk;
}

int TFNC_MzdOpravaZPForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  // Compared without regard to case; other fields are left to the base.
  if (sField.compare(S("pracovnik"), Qt::CaseInsensitive) == 0)
    return nVztahPracovnik;
  if (sField.compare(S("zp"), Qt::CaseInsensitive) == 0)
    return nVztahZP;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdOpravaZPForm);
