/*
 * Binds function 58 to a settlement run that takes its date and switch from the parameter row of
 * frmParam.
 */
#include "money/settlements/UCT_MimoInkPrehlad.h"

#include "money/settlements/UCT_VysporiadanieKurzov.h"

TUCT_MimoInkPrehlad::TUCT_MimoInkPrehlad() { RegisterFunkcia(58, [this] { FVysporiadanieKurzovychRozdielov(); }); }

void TUCT_MimoInkPrehlad::FVysporiadanieKurzovychRozdielov() {
  const TSYS_DataSet& p = frmParam->tblParams;
  // Only the exact text "A" turns the switch on; an empty or other value means off.
  VysporiadajKurzoveRozdiely(p.FieldByName(QStringLiteral("DATUM")).AsDate(),
                             p.FieldByName(QStringLiteral("ZALOHOVE")).AsString() == QLatin1String("A"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_MimoInkPrehlad);
