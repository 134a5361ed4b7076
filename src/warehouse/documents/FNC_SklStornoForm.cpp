/*
 * Asks for the date of the reversal documents and whether to realise them. The date lives in a
 * parameter field bound to its editor, the choice in the check box itself. FInit refuses a year
 * that is not open or fills in the date, FBeforeOK holds the dialog until the date is valid, and
 * the caller then reads both answers through the getters.
 */
#include "warehouse/documents/FNC_SklStornoForm.h"

#include "warehouse/SKL_SkladRoutines.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
const QString sDatum = QStringLiteral("DATUM");
} // namespace

TFNC_SklStornoForm::TFNC_SklStornoForm() {
  setObjectName(QStringLiteral("FNC_SklStornoForm"));
  setWindowTitle(S("Hromadné stornovanie realizovaných dokladov"));
  // The field has to exist before the date editor below is bound to it.
  tblParams.AddField(sDatum, TFieldType::Date);
  Upozornenie({S("! ! !   U P O Z O R N E N I E   ! ! !"), S("Nasledovná procedúra vykoná stornovanie"),
               S("označených realizovaných dokladov (celkové množstvo) !")});
  auto* pPanel = qobject_cast<QVBoxLayout*>(PanelClient->layout());
  auto* pDatum = new QWidget(PanelClient);
  TSYS_FormLayout(pDatum, tblParams).Row("Dátum storna", Date(sDatum).Do(DBDatum));
  DBDatum->setObjectName(QStringLiteral("DBDatum"));
  chkRealizovat = CreateCheckBox(PanelClient, "chkRealizovat", S("realizovať vzniknuté storno doklady"));
  chkRealizovat->setChecked(true);
  if (pPanel) {
    pPanel->addWidget(pDatum);
    pPanel->addWidget(chkRealizovat);
  }
}

bool TFNC_SklStornoForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  const int nRok = SYS_Global->sRok.toInt();
  QString sStav;
  // Reading the state can throw; the exception is turned into a reported failure, so the caller
  // just gets false.
  try {
    sStav = StavySkladu(nRok, nRok, false).value(0);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  // A year without a state gives an empty string and is refused too.
  if (sStav != QLatin1String("2")) {
    SYS_Error->SetFail(S("Rok je uzavretý, stornovanie dokladov nie je povolené !"));
    return false;
  }
  // Set at each start, so a date entered earlier is not carried over.
  tblParams.FieldByName(sDatum).SetAsDate(SYS_Global->GetCurDate());
  return true;
}

bool TFNC_SklStornoForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  if (Datum().isValid())
    return true;
  SYS_Error->SetFail(S("Dátum storna je povinný údaj !"));
  DBDatum->setFocus();
  return false;
}

QDate TFNC_SklStornoForm::Datum() const {
  const TSYS_Field& f = tblParams.FieldByName(sDatum);
  // An empty field becomes an invalid date, which is what FBeforeOK tests for.
  return f.IsNull() ? QDate() : f.AsDate();
}

bool TFNC_SklStornoForm::Realizovat() const { return chkRealizovat->isChecked(); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_SklStornoForm);
