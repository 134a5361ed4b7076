/*
 * Edits one activity by code, name and note. Tabulka sets the table, and aPovinne pairs each
 * required field with its message; both are filled in before FormCreate runs.
 */
#include "codelists/CIS_OkruhForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_OkruhForm::TCIS_OkruhForm() {
  setObjectName(QStringLiteral("CIS_OkruhForm"));
  setWindowTitle(QStringLiteral("Okruhy činnosti"));
  Tabulka(QStringLiteral("ksz.okruh_cinnosti"), {QStringLiteral("poznamka")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(3))
      .Row("Názov:", Edit("nazov"))
      .Row("Poznámka:", Edit("poznamka"));
  // Each entry holds the field, the message and a field name again; the note is absent and so may
  // stay empty.
  aPovinne = {
      {QStringLiteral("refer"), QStringLiteral("Kód je povinný údaj !"), QStringLiteral("refer")},
      {QStringLiteral("nazov"), QStringLiteral("Názov je povinný údaj !"), QStringLiteral("nazov")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_OkruhForm);
