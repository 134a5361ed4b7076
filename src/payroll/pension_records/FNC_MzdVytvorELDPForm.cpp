/*
 * Asks for an employee, one of his contracts and a sending date, and refuses OK while the employee
 * or the contract is missing. The constructor defines the parameter table and lays the editors
 * over it by field name. Picking an employee comes back through AfterCiselnik, which refills the
 * contract list for him; FBeforeOK then checks both choices. The contract is no parameter field:
 * its text lives in the combo box alone, so it is read through ZmluvaText, while the employee and
 * the date are read from tblParams.
 */
#include "payroll/pension_records/FNC_MzdVytvorELDPForm.h"

#include "payroll/pension_records/MZD_ZmluvaText.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNC_MzdVytvorELDPForm::TFNC_MzdVytvorELDPForm() {
  setObjectName(S("FNC_MzdVytvorELDPForm"));
  setWindowTitle(S("Vytvorenie ELDP"));
  // PRACOVNIK keeps the employee's number and has no editor of its own; the lookup editors show
  // the code and the name from the two fields below it.
  tblParams.AddField(S("PRACOVNIK"), TFieldType::Integer);
  tblParams.AddField(S("PRACOVNIK_REFER"), TFieldType::String, 30);
  tblParams.AddField(S("PRACOVNIK_NAZOV"), TFieldType::String, 50);
  tblParams.AddField(S("DATUM_ODOSLANIA"), TFieldType::Date);
  auto* pPanel = new QWidget(PanelClient);
  TSYS_FormLayout layout(pPanel, tblParams);
  layout.Row("Zamestnanec:", Lookup(S("PRACOVNIK_REFER")).Do(DBPracovnik_refer), Lookup(S("PRACOVNIK_NAZOV")))
      .Row("Zmluva:")
      .Row("Dátum odoslania formulára:", Date(S("DATUM_ODOSLANIA")));
  // The contract list stands beside its caption; it holds texts, not a field.
  cmbZmluva = MZD_ZmluvaText::Vyber(pPanel, layout.Layout(), 1);
  (new QVBoxLayout(PanelClient))->addWidget(pPanel);
  setTabOrder(DBPracovnik_refer, cmbZmluva);
  btnOK->setDefault(true);
}

bool TFNC_MzdVytvorELDPForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // The date is proposed only after the base class has accepted the start, so a refused start
  // leaves the parameters alone.
  tblParams.FieldByName(S("DATUM_ODOSLANIA")).SetAsDate(QDate::currentDate());
  return true;
}

void TFNC_MzdVytvorELDPForm::AfterCiselnik(const QString& sField, int nCS) {
  TFNC_ParamForm::AfterCiselnik(sField, nCS);
  // Lookups of other fields must not touch the contract list. The case is ignored because the
  // table names the field in capitals.
  if (sField.compare(S("pracovnik"), Qt::CaseInsensitive) != 0)
    return;
  MZD_ZmluvaText::Napln(cmbZmluva, nCS);
}

bool TFNC_MzdVytvorELDPForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // A number below 1 means that no employee is chosen; this is tested first, since the contract
  // list depends on him.
  if (Pracovnik() < 1) {
    SYS_Error->SetFail(S("Zamestnanec je povinný údaj !"));
    VSetFocus(DBPracovnik_refer);
    return false;
  }
  // A contract lacking its kind or start shows an empty text: no contract to take.
  if (cmbZmluva->currentIndex() < 0 || cmbZmluva->currentText().isEmpty()) {
    SYS_Error->SetFail(S("Zmluva zamestnanca je povinný údaj !"));
    VSetFocus(cmbZmluva);
    return false;
  }
  return true;
}

int TFNC_MzdVytvorELDPForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  // Names the lookup behind the employee field; other fields are answered by the base class.
  if (sField.compare(S("pracovnik"), Qt::CaseInsensitive) == 0)
    return nVztahPracovnik;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

int TFNC_MzdVytvorELDPForm::Pracovnik() { return tblParams.FieldByName(S("PRACOVNIK")).AsInteger(); }

QString TFNC_MzdVytvorELDPForm::ZmluvaText() const { return cmbZmluva->currentText(); }

QDate TFNC_MzdVytvorELDPForm::DatumOdoslania() { return tblParams.FieldByName(S("DATUM_ODOSLANIA")).AsDate(); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdVytvorELDPForm);
