/*
 * Builds the form of a dictionary expression: the Slovak text in the header, bound to Hlavicka,
 * and its translations as lines, bound to Polozka and listed in the grid. VFocus and VFocusPolozka
 * put the cursor on the first field of the header and of a line.
 */
#include "codelists/dictionary/SYS_SlovnikForm.h"

#include "codelists/dictionary/SYS_SlovnikZaznam.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

TSYS_SlovnikForm::TSYS_SlovnikForm() : TSYS_DokladForm(nullptr, std::make_unique<TSYS_SlovnikZaznam>()) {
  setObjectName(QStringLiteral("SYS_SlovnikForm"));
  setWindowTitle(QStringLiteral("Slovník"));
  // Do() stores the created editor in the member that VFocus uses later; DBJazyk below is filled
  // in the same way for VFocusPolozka.
  TSYS_FormLayout(tsMain, Hlavicka).Row("Výraz v slovenčine:", Edit("vyraz").Do(DBVyraz));
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Jazyk:", Combo("jazyk", TSYS_SlovnikZaznam::Jazyky()).Do(DBJazyk))
      .Row("Preklad:", Edit("preklad"));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("jazyk"), QStringLiteral("Jazyk"), 60);
  RDevGrid->AddColumn(QStringLiteral("preklad"), QStringLiteral("Preklad"), 400);
  FormCreate();
}

void TSYS_SlovnikForm::VFocus() { VSetFocus(DBVyraz); }

void TSYS_SlovnikForm::VFocusPolozka() { VSetFocus(DBJazyk); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSYS_SlovnikForm);
