/*
 * Extends the shared vehicle dialog with a date range and a warning, and refuses OK until the
 * vehicle and both dates are given. The constructor adds the two date fields to the inherited
 * tblParams and binds their editors in a row under the vehicle; FBeforeOK later reads the same
 * fields by name.
 */
#include "travel/FNC_CesPrepocetForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QFormLayout>
#include <QLabel>

using namespace SYS_Layout;

TFNC_CesPrepocetForm::TFNC_CesPrepocetForm() {
  setObjectName(QStringLiteral("FNC_CesPrepocetForm"));
  setWindowTitle(QStringLiteral("Prepočet cestovných príkazov"));
  // The fields are added before the layout below refers to them by name.
  tblParams.AddField(QStringLiteral("DATUM_OD"), TFieldType::Date);
  tblParams.AddField(QStringLiteral("DATUM_DO"), TFieldType::Date);
  auto* pDatumy = new QWidget(PanelClient);
  TSYS_FormLayout(pDatumy, tblParams)
      .Row("Dátum od:", Date(QStringLiteral("DATUM_OD")).Do(DBDATUM_OD), "Dátum do", Date(QStringLiteral("DATUM_DO")).Do(DBDATUM_DO));
  pRiadky->addRow(pDatumy);
  for (const char* s : {"! ! !   U P O Z O R N E N I E   ! ! !", "Nasledovná funkcia vykoná prepočet cestovných príkazov",
                        "za zadané obdobie podľa aktuálnej sadzby zvoleného vozidla !"}) {
    auto* p = new QLabel(QString::fromUtf8(s), PanelClient);
    p->setAlignment(Qt::AlignCenter);
    pRiadky->addRow(p);
  }
}

bool TFNC_CesPrepocetForm::FBeforeOK() {
  if (!TFNC_CesVozidloForm::FBeforeOK())
    return false;
  // Returns false itself, so that a check can report, put the focus on the editor at fault and
  // refuse in one statement.
  const auto odmietni = [this](const QString& sText, QWidget* p) {
    SYS_Error->SetFail(sText);
    VSetFocus(p);
    return false;
  };
  // Zero and negative numbers count as no vehicle. The checks follow the order of the rows and
  // stop at the first failure, so one message appears at a time.
  if (tblParams.FieldByName(QStringLiteral("VOZIDLO")).AsInteger() <= 0)
    return odmietni(QStringLiteral("Vyberte prosím vozidlo !"), DBVOZIDLO_REFER);
  if (tblParams.FieldByName(QStringLiteral("DATUM_OD")).IsNull())
    return odmietni(QStringLiteral("Dátum od je povinný údaj !"), DBDATUM_OD);
  if (tblParams.FieldByName(QStringLiteral("DATUM_DO")).IsNull())
    return odmietni(QStringLiteral("Dátum do je povinný údaj !"), DBDATUM_DO);
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_CesPrepocetForm);
