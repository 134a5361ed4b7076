/*
 * Raises EKolmar at the first guard that fails, two on the working year's closing variables and
 * then one on the previous year's.
 */
#include "accounting/rules/UCT_KontrolaObdobia.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

void KontrolaObdobia(const QString& sCinnost) {
  const int nRok = SYS_Global->sRok.toInt();
  if (SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY")) == QLatin1String("A"))
    throw EKolmar(QStringLiteral("Rok %1 je uzavretý, %2 nie je povolená !").arg(nRok).arg(sCinnost));
  if (SYS_Global->GetUzavVar(QStringLiteral("KROK")).toInt() > 2)
    throw EKolmar(QStringLiteral("Denník je uzavretý (prebieha ročná uzávierka), %1 nie je povolená !").arg(sCinnost));
  // With 2024 as the working year this is the step of 2023; it is compared as text, so an empty
  // step refuses too.
  const QString sKrokPredch = SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok - 1);
  if (sKrokPredch != QLatin1String("1") && sKrokPredch != QLatin1String("99"))
    throw EKolmar(
        QStringLiteral("Prebieha ročná uzávierka predchádzajúceho roka %1, %2 nie je povolená").arg(nRok - 1).arg(sCinnost));
}
