/*
 * Lets a closing go ahead only after a backup that moved the stored backup time, which it compares
 * before and after.
 */
#include "accounting/closing/UCT_ZalohaPredUzavierkou.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_PonukaZalohy.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/client_database/SYS_Zalohovanie.h"

bool ZalohaPredUzavierkou(const QString& sPrerusena) {
  // Taken before the offer is shown, because a backup changes this variable; afterwards an equal
  // value means none was made.
  const QString sPred = SYS_Global->GetGlobalVar(SYS_Global->sgDatumZalohy);
  if (SYS_Prompter().Question(QStringLiteral("Údaje boli naposledy zálohované dňa ") +
                              TSYS_Zalohovanie::PoslednaZaloha(sPred) +
                              QStringLiteral(" ! Vykonať zálohovanie údajov ?")) != TAnswer::Yes)
    return false;
  SYS_PonukaZalohy()();
  if (SYS_Global->GetGlobalVar(SYS_Global->sgDatumZalohy) == sPred) {
    SYS_Error->SetFail(sPrerusena);
    return false;
  }
  return true;
}
