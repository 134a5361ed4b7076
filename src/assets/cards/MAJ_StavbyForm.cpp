/*
 * Builds the entry form of a building code over its own TMAJ_StavbyZaznam. The code and names are
 * laid out first, then SkupinaDanovychUdajov works on the same tsMain, and FormCreate closes the
 * construction once the editors exist.
 */
#include "assets/cards/MAJ_StavbyForm.h"

#include "assets/cards/MAJ_StavbyZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_StavbyForm::TMAJ_StavbyForm() : TMAJ_KlasifikaciaForm(std::make_unique<TMAJ_StavbyZaznam>()) {
  setObjectName(QStringLiteral("MAJ_StavbyForm"));
  setWindowTitle(QStringLiteral("Číselník stavieb"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód klasifikácie:", Edit("refer").Dlzka(30).Do(DBRefer), "Názov:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Úplný názov kódu:", Memo("popis"));
  SkupinaDanovychUdajov(tsMain);
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_StavbyForm);
