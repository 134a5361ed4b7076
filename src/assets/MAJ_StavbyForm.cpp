/*
 * Lays out the building code form over its own record and keeps the depreciation period in step
 * with the chosen depreciation group. The period is read-only here: it changes through the two
 * lookup handlers, after a group is picked or cleared.
 */
#include "assets/MAJ_StavbyForm.h"

#include "assets/MAJ_SkupinaKodu.h"
#include "assets/MAJ_StavbyZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_StavbyForm::TMAJ_StavbyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMAJ_StavbyZaznam>()) {
  setObjectName(QStringLiteral("MAJ_StavbyForm"));
  setWindowTitle(QStringLiteral("Číselník stavieb"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód klasifikácie:", Edit("refer").Dlzka(30).Do(DBRefer), "Názov:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Úplný názov kódu:", Memo("popis"))
      .Row("Odpisová skupina:", Lookup("odp_skupina_refer"), "Doba odpisovania:", Edit("odp_skupina_doba").ReadOnly());
  FormCreate();
}

// The base handles the pick first, then the group's number nCS sets the period.
void TMAJ_StavbyForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_SubjektForm::AfterCiselnik(sField, nCS);
  if (sField == QLatin1String("odp_skupina"))
    NastavDobuSkupiny(Hlavicka, nCS);
}

// Clearing passes 0 as the group number.
void TMAJ_StavbyForm::AfterClearCiselnik(const QString& sField) {
  TSYS_SubjektForm::AfterClearCiselnik(sField);
  if (sField == QLatin1String("odp_skupina"))
    NastavDobuSkupiny(Hlavicka, 0);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_StavbyForm);
