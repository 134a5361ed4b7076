#include "assets/period/MAJ_ObdobieMajetku.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QLabel>

QString TextObdobiaMajetku(const QString& sMesiac, const QString& sMajetok, const QString& sRok) {
  if (sMajetok.trimmed() == QLatin1String("A"))
    return QStringLiteral("Aktuálne obdobie majetku je uzavreté.");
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
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params rok{{QStringLiteral("rok"), nRok}};
  const TSYS_Result u = c.Exec(QStringLiteral("SELECT rok, coalesce(majetok, 'N') FROM ksz.uzavierky "
                                              "WHERE rok IN (:rok - 1, :rok) ORDER BY rok FOR UPDATE"),
                               rok);
  const TSYS_Result l = c.Exec(QStringLiteral("SELECT trim(coalesce(majetok_mesiac, '')), coalesce(uctovny_odpis, 'N'), "
                                              "coalesce(danovy_odpis, 'N') FROM ksz.lokal_param WHERE rok = :rok "
                                              "FOR UPDATE"),
                               rok);
  TMAJ_StavRoka stav;
  for (int i = 0; i < u.RowCount(); ++i)
    (u.AsInteger(i, 0) == nRok ? stav.sMajetok : stav.sMajetokPred) = u.AsString(i, 1).trimmed();
  if (l.RowCount() > 0) {
    stav.sMesiac = l.AsString(0, 0);
    stav.sUctovny = l.AsString(0, 1).trimmed();
    stav.sDanovy = l.AsString(0, 2).trimmed();
  }
  return stav;
}
