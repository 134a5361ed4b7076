/*
 * Shows the year-closing warning and lets OK through only after the base's check, a confirmed
 * question and, when neither IsJU nor IsPU holds, the backup.
 */
#include "payroll/closing/FNC_MzdUzavRokForm.h"

#include "accounting/closing/UCT_ZalohaPredUzavierkou.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNC_MzdUzavRokForm::TFNC_MzdUzavRokForm() {
  setObjectName(S("FNC_MzdUzavRokForm"));
  setWindowTitle(S("Ročná uzávierka"));
  Upozornenie({S("! ! !   U P O Z O R N E N I E   ! ! !"), S("Nasledovná procedúra vykoná ročnú uzávierku miezd !")});
}

bool TFNC_MzdUzavRokForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // Asked before the backup, so a refusal does not start one; an answer other than Yes counts as a
  // refusal.
  if (SYS_Prompter().Question(S("POZOR !!!\r\rSkutočne chcete vykonať ročnú uzávierku miezd ? !")) != TAnswer::Yes)
    return false;
  // A client keeping books in the program backs up before the accounting year's closing.
  if (!SYS_Global->IsJU() && !SYS_Global->IsPU())
    return ZalohaPredUzavierkou(S("Ročná uzávierka miezd bola prerušená !"));
  // Reached when IsJU or IsPU holds; no backup is made here then.
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdUzavRokForm);
