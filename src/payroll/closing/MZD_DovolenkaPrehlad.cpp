/*
 * Sets up the vacation overview and ties the recalculation to its function number, taking the year
 * and month from the parameter dialog when it runs.
 */
#include "payroll/closing/MZD_DovolenkaPrehlad.h"

#include "payroll/closing/FNC_MzdPrepDovForm.h"
#include "payroll/closing/MZD_PrepocetDovoleniek.h"
#include "payroll/engine/MZD_UvazokZaznam.h"
#include "system/core/runtime/SYS_Error.h"

#include <QAction>

TMZD_DovolenkaPrehlad::TMZD_DovolenkaPrehlad() {
  Vytvor(TMZD_UvazokZaznam::PopisUpozornenia(QStringLiteral("ksz.mzd_dovolenka")));
  // The records come from the closings, the wage data and the recalculation only.
  mniNovy->setEnabled(false);
  RegisterFunkcia(nFunkciaPrepocet, [this] { FPrepocetDovoleniek(); });
}

void TMZD_DovolenkaPrehlad::FPrepocetDovoleniek() {
  // ROK and nAktMes are read from this particular dialog class, so the cast checks for it; an
  // empty frmParam or another dialog gives null and ends in the error.
  if (const auto* d = dynamic_cast<const TFNC_MzdPrepDovForm*>(frmParam.get()))
    TMZD_PrepocetDovoleniek::Spusti(int(d->tblParams.FieldByName(QStringLiteral("ROK")).AsInteger()), d->nAktMes);
  else
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_DovolenkaPrehlad);
