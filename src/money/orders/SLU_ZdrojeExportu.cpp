/*
 * Binds the export to the running program: the clock is passed as a function, the working date as
 * a value read now.
 */
#include "money/orders/SLU_ZdrojeExportu.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/text/SYS_Kodovanie.h"

TSLU_ZdrojeExportu ZdrojeProgramu() {
  return {&TSYS_Hodiny::Teraz, SYS_Global->GetCurDate(),
          [](const QString& sText) { return DoKodovaniaSoSkladanim(sText, "CP1250"); }};
}
