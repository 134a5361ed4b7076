/*
 * Composes the asset period caption and puts it on a label, reading SYS_Global afresh on each
 * call, so callers repeat it to refresh the text.
 */
#include "assets/MAJ_ObdobieMajetku.h"

#include "system/core/SYS_DateRoutines.h"
#include "system/core/SYS_Global.h"

#include <QLabel>

QString TextObdobiaMajetku(const QString& sMesiac, const QString& sMajetok, const QString& sRok) {
  if (sMajetok.trimmed() == QLatin1String("A"))
    return QStringLiteral("Aktuálne obdobie majetku je uzavreté.");
  // "13" is no calendar month, so it must skip the month lookup: "13" and "2024" give "Aktuálne
  // obdobie: rok 2024".
  const QString sObdobie =
      sMesiac.trimmed() == QLatin1String("13") ? QStringLiteral("rok") : GetNazovMesiaca(sMesiac.trimmed().toInt());
  return QStringLiteral("Aktuálne obdobie: ") + sObdobie + QLatin1Char(' ') + sRok;
}

void SetLabelObdobieMajetku(QLabel* pLabel) {
  pLabel->setText(TextObdobiaMajetku(SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac),
                                     SYS_Global->GetUzavVar(QStringLiteral("majetok")), SYS_Global->sRok));
}
