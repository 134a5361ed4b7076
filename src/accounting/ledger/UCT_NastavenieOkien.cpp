/*
 * Empties both layout tables in one transaction, then has the session's lists follow, whether or
 * not the deletion succeeded.
 */
#include "accounting/ledger/UCT_NastavenieOkien.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

bool FNastavenieOkien() {
  TSYS_WaitCursor cursor;
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      [](const QString& sCause) {
        // The cause is reported first, the general refusal is handed back to the transaction.
        SYS_Error->SetFail(sCause);
        return QStringLiteral("Nastavenie okien nebolo úspešné !");
      },
      [] {
        SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("DELETE FROM ksz.zlozky_konfig"));
        SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("DELETE FROM ksz.prehlad_konfig"));
      });
  // The layouts and places the session kept are gone with the rows.
  TSYS_ZoznamySedenia::Zapisane();
  // Success is announced only here, after the transaction has answered true.
  if (bOk)
    SYS_Error->SetInfo(QStringLiteral("Nastavenie okien bolo úspešne vykonané !"));
  return bOk;
}
