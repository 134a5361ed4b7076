/*
 * Asks for the starting date and the choice about posted documents and keeps both in tblParams.
 * FInit presets 1 January of the working year and "N", and FBeforeOK lets the dialog be confirmed
 * only with a date of that year.
 */
#include "accounting/documents/FNC_PrecislovanieForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QPushButton>

using namespace SYS_Layout;

TFNC_PrecislovanieForm::TFNC_PrecislovanieForm() {
  setObjectName(QStringLiteral("FNC_PrecislovanieForm"));
  setWindowTitle(QStringLiteral("Prečíslovanie dokladov"));
  btnCancel->setText(QStringLiteral("Skonči"));
  tblParams.AddField(QStringLiteral("DATUM_OD"), TFieldType::Date);
  tblParams.AddField(QStringLiteral("AJ_ROZUCTOVANE"), TFieldType::String, 1);
  TSYS_FormLayout(PanelClient, tblParams)
      .Row("Prečíslovať doklady od dátumu:", Date(QStringLiteral("DATUM_OD")).Do(DBDatum_od))
      .Row("", Check(QStringLiteral("AJ_ROZUCTOVANE"), QStringLiteral("aj rozúčtované doklady")).Do(DBAj_rozuctovane));
  resize(420, 150);
}

bool TFNC_PrecislovanieForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  tblParams.FieldByName(QStringLiteral("DATUM_OD")).SetAsDate(QDate(SYS_Global->sRok.toInt(), 1, 1));
  tblParams.FieldByName(QStringLiteral("AJ_ROZUCTOVANE")).SetAsString(QStringLiteral("N"));
  DBDatum_od->setFocus();
  return true;
}

bool TFNC_PrecislovanieForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // Only the year is compared: in the working year 2024, 31 December 2024 passes and 1 January
  // 2025 is refused. An invalid QDate has the year 0, so it does not match a working year either.
  if (tblParams.FieldByName(QStringLiteral("DATUM_OD")).AsDate().year() != SYS_Global->sRok.toInt()) {
    SYS_Error->SetFail(QStringLiteral("Dátum je mimo aktuálneho účtovného roka !"));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_PrecislovanieForm);
