/*
 * Builds the window for one yearly depreciation row. The constructor hands a new TMAJ_OdpisyZaznam
 * to the base, binds the editors to Hlavicka with tax amounts beside accounting ones, and calls
 * FormCreate once they are laid out.
 */
#include "assets/depreciation/MAJ_OdpisyForm.h"

#include "assets/depreciation/MAJ_OdpisyZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_OdpisyForm::TMAJ_OdpisyForm() : TMAJ_OdvodenyForm(std::make_unique<TMAJ_OdpisyZaznam>()) {
  setObjectName(QStringLiteral("MAJ_OdpisyForm"));
  setWindowTitle(QStringLiteral("Odpisy"));
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Karta:", Lookup("karta_refer"), "Rok:", Edit("rok_vypoctu"))
      .Row(Calc("zaccena"), Calc("u_zaccena"))
      .Row(Calc("odpis"), Calc("u_odpis"))
      .Row(Calc("koncena"), Calc("u_koncena"))
      .Row(Edit("sadzba"), Edit("u_pozn"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_OdpisyForm);
