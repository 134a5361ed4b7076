/*
 * Creates another function, runs it on request and frees it at the end, with failures raised as
 * exceptions.
 */
#include "payroll/engine/MZD_VnorenaFunkcia.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

TMZD_VnorenaFunkcia::TMZD_VnorenaFunkcia(int nTrieda, int nFunkcia, int nZlozka) {
  // When this throws, the destructor does not run, and neither does its FreeFunkcia.
  if (!CreateFunkcia(nTrieda, nFunkcia, pPrehlad, nZlozka))
    throw EAbort();
}

TMZD_VnorenaFunkcia::~TMZD_VnorenaFunkcia() { FreeFunkcia(pPrehlad); }

void TMZD_VnorenaFunkcia::Spusti(const TParametre& aParametre, const QString& sChyba) {
  TSYS_DataSet& params = pPrehlad->frmParam->tblParams;
  // Dialog fields not named in aParametre are left as they are.
  for (const auto& [sPole, v] : aParametre)
    params.FieldByName(sPole).SetValue(v);
  if (!pPrehlad->FRun())
    throw EKolmar(sChyba);
}
