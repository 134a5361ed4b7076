/*
 * Builds the entry window of a material group around a new record, binds its editors to the
 * record's fields by name, and registers the window as a form class.
 */
#include "warehouse/setup/SKL_SkpmatForm.h"

#include "warehouse/setup/SKL_SkpmatZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSKL_SkpmatForm::TSKL_SkpmatForm() : TSYS_SubjektForm(nullptr, std::make_unique<TSKL_SkpmatZaznam>()) {
  setObjectName(QStringLiteral("SKL_SkpmatForm"));
  setWindowTitle(QStringLiteral("Skupina materiálov"));
  // The sadzba_dane and ucet links show as code and name pairs. Dlzka(2) agrees with the record's
  // FKontrola, which refuses other code lengths.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(2).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("", Check("sledovat", QStringLiteral("Sledovať")), "", Check("phm", QStringLiteral("PHM")))
      .Row("Sadzba DPH:", Lookup("sadzba_dane_refer"), Lookup("sadzba_dane_nazov"))
      .Row("Prir. pre spotrebu:", Calc("prir_spot"), "Prir. pre predaj:", Calc("prir_pred"))
      .Row("Účet:", Lookup("ucet_refer"), Lookup("ucet_nazov"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSKL_SkpmatForm);
