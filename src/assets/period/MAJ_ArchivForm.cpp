/*
 * Lays out the fields of one archived card in rows, with the identification and period first, then
 * the tax amounts and the accounting amounts. The record passed to the base constructor supplies
 * the fields, and FormCreate is called after the layout is described.
 */
#include "assets/period/MAJ_ArchivForm.h"

#include "assets/period/MAJ_ArchivZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_ArchivForm::TMAJ_ArchivForm() : TMAJ_OdvodenyForm(std::make_unique<TMAJ_ArchivZaznam>()) {
  setObjectName(QStringLiteral("MAJ_ArchivForm"));
  setWindowTitle(QStringLiteral("Archív kariet"));
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row(Edit("refer").Do(DBRefer), Edit("nazov").Do(DBNazov))
      .Row(Lookup("karta_refer"), Edit("archiv_rok"), Edit("archiv_mesiac"))
      .Row(Calc("d_vst_cena"), Calc("d_opravky"))
      .Row(Calc("u_vst_cena"), Calc("u_opravky"))
      .Row(Calc("u_zost_cena"), Calc("u_mesacny"), Calc("u_od11"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_ArchivForm);
