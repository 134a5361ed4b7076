/*
 * Copies the period from the group's record into odp_skupina_doba, so the field follows a change
 * of group; without a group it is emptied, not set to zero.
 */
#include "assets/cards/MAJ_SkupinaKodu.h"

#include "assets/depreciation/MAJ_SadzbyZaznam.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_RecordRoutines.h"

void NastavDobuSkupiny(TSYS_DataSet& ds, int nSkupina) {
  TSYS_Field& f = ds.FieldByName(QStringLiteral("odp_skupina_doba"));
  if (nSkupina <= 0)
    f.Clear();
  else
    f.SetAsCurrency(GetTriedaVarN(TMAJ_SadzbyZaznam::nTrieda, nSkupina, QStringLiteral("doba")));
}
