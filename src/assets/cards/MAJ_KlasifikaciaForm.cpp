#include "assets/cards/MAJ_KlasifikaciaForm.h"

#include "assets/cards/MAJ_SkupinaKodu.h"

void TMAJ_KlasifikaciaForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_SubjektForm::AfterCiselnik(sField, nCS);
  if (sField == QLatin1String("odp_skupina"))
    NastavDobuSkupiny(Hlavicka, nCS);
}

void TMAJ_KlasifikaciaForm::AfterClearCiselnik(const QString& sField) {
  TSYS_SubjektForm::AfterClearCiselnik(sField);
  if (sField == QLatin1String("odp_skupina"))
    NastavDobuSkupiny(Hlavicka, 0);
}
