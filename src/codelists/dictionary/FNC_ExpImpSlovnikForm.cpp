/*
 * Adds the language to the shared export and import dialog. The base class supplies the direction,
 * the file and its button; this class contributes the texts, the name of the proposed file and the
 * JAZYK parameter, which starts as "EN".
 */
#include "codelists/dictionary/FNC_ExpImpSlovnikForm.h"

#include "codelists/dictionary/SYS_SlovnikZaznam.h"

using namespace SYS_Layout;

namespace {
const TSYS_ComboColumn& Smer() {
  static const TSYS_ComboColumn c{
      {{QStringLiteral("E"), QStringLiteral("export slovníka pre zvolený jazyk do súboru XML")},
       {QStringLiteral("I"), QStringLiteral("import slovníka pre zvolený jazyk zo súboru XML")}}};
  return c;
}
} // namespace

TFNC_ExpImpSlovnikForm::TFNC_ExpImpSlovnikForm()
    : TFNC_ExpImpSuborForm(QStringLiteral("FNC_ExpImpSlovnikForm"), QStringLiteral("Export / import slovníka"),
                           QStringLiteral("export_kolmar_slovnik.xml")) {
  // JAZYK is added before Rozloz, whose combo box refers to it by name; SMER and SUBOR exist
  // already from the base constructor.
  tblParams.AddField(QStringLiteral("JAZYK"), TFieldType::String, 2);
  Rozloz(Smer(), "Jazyk:", Combo("JAZYK", TSYS_SlovnikZaznam::Jazyky()));
}

bool TFNC_ExpImpSlovnikForm::FInit(const QList<int>& aSubjekty) {
  // When the base refuses, the language is left unset as well.
  if (!TFNC_ExpImpSuborForm::FInit(aSubjekty))
    return false;
  tblParams.FieldByName(QStringLiteral("JAZYK")).SetAsString(QStringLiteral("EN"));
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ExpImpSlovnikForm);
