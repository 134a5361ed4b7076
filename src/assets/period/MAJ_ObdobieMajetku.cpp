/*
 * Supplies the state of the asset period in two ways: as a caption for the screens, and as a
 * locked snapshot for functions that go on to change the year. The caption takes the switches as
 * they are at the moment, without a lock, so decisions should rest on ZamkniStavRoka.
 */
#include "assets/period/MAJ_ObdobieMajetku.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QLabel>

QString TextObdobiaMajetku(const QString& sMesiac, const QString& sMajetok, const QString& sRok) {
  if (sMajetok.trimmed() == QLatin1String("A"))
    return QStringLiteral("Aktuálne obdobie majetku je uzavreté.");
  // Month "13" has no name of its own, so the caption then speaks of the whole year, as in
  // "Aktuálne obdobie: rok 2024".
  const QString sObdobie =
      sMesiac.trimmed() == QLatin1String("13") ? QStringLiteral("rok") : GetNazovMesiaca(sMesiac.trimmed().toInt());
  return QStringLiteral("Aktuálne obdobie: ") + sObdobie + QLatin1Char(' ') + sRok;
}

void SetLabelObdobieMajetku(QLabel* pLabel) {
  pLabel->setText(TextObdobiaMajetku(SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac),
                                     SYS_Global->GetUzavVar(QStringLiteral("majetok")), SYS_Global->sRok));
}

QLabel* LabelObdobiaMajetku(QWidget* pParent) {
  auto* p = new QLabel(pParent);
  p->setObjectName(QStringLiteral("lblObdobie"));
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  return p;
}

TMAJ_StavRoka ZamkniStavRoka(int nRok) {
  // The state is read as every module reads it: a year without a closing row is a
  // closed one, so that a client's first year, which has no year before it, passes
  // the previous year's test.
  if (!SYS_Global->LockRok(QString::number(nRok), {nRok - 1, nRok}))
    throw EAbort();
  // A switch with no value counts as "N". The previous year's state and the month are passed on
  // without this default, so an empty month stays empty for the caller to refuse.
  const auto Alebo = [](const QString& s, const char* sPrazdna) {
    return s.isEmpty() ? QString::fromLatin1(sPrazdna) : s;
  };
  TMAJ_StavRoka stav;
  stav.sMajetokPred = SYS_Global->GetUzavVar(QStringLiteral("MAJETOK"), nRok - 1);
  stav.sMajetok = Alebo(SYS_Global->GetUzavVar(QStringLiteral("MAJETOK"), nRok), "N");
  const QString sRok = QString::number(nRok);
  stav.sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac, sRok);
  stav.sUctovny = Alebo(SYS_Global->GetLokalVar(SYS_Global->srUctovnyOdpis, sRok), "N");
  stav.sDanovy = Alebo(SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis, sRok), "N");
  return stav;
}
