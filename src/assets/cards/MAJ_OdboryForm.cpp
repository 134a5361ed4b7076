/*
 * Builds the entry form of a department over a TMAJ_OdboryZaznam that it creates and hands to the
 * base form. Editors are tied to the record by field name, so the names must match those in
 * PopisTriedy. FormCreate runs last, when the rows exist.
 */
#include "assets/cards/MAJ_OdboryForm.h"

#include "assets/cards/MAJ_OdboryZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_OdboryForm::TMAJ_OdboryForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMAJ_OdboryZaznam>()) {
  setObjectName(QStringLiteral("MAJ_OdboryForm"));
  setWindowTitle(QStringLiteral("Číselník odborov"));
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Odbor:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Ročná odpisová sadzba:", Edit("sadzba"), "Doba odpisovania:", Edit("doba"))
      .Row("Prepojenie na:", Combo("prepojenie"))
      .Row("Popis:", Memo("popis"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_OdboryForm);
