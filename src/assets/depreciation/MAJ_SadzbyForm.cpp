/*
 * Builds the entry form for one depreciation group: the code and period on the first row, then the
 * straight-line figures and the accelerated ones, each split into first year, later years and ZVC.
 */
#include "assets/depreciation/MAJ_SadzbyForm.h"

#include "assets/depreciation/MAJ_SadzbyZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_SadzbyForm::TMAJ_SadzbyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMAJ_SadzbyZaznam>()) {
  setObjectName(QStringLiteral("MAJ_SadzbyForm"));
  setWindowTitle(QStringLiteral("Odpisové sadzby"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Odpisová skupina:", Edit("refer").Dlzka(30).Do(DBRefer), "Doba odpisovania:", Edit("doba"))
      .Row("Rovnomerný odpis (1/x) v 1. roku:", Edit("r1"), "v ďalších rok.:", Edit("r2"), "pre ZVC:", Edit("r3"))
      .Row("Zrýchlený odpis v 1. roku:", Edit("z1"), "v ďalších rok.:", Edit("z2"), "pre ZVC:", Edit("z3"));
  // Runs last, once the title and the bound editors are in place.
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_SadzbyForm);
