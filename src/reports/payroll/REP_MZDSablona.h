#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// What a payroll listing hands its template: the datasets with their fields, the
// report variables, and the bands its run finds by name. A template may name
// nothing else; each listing registers the contract of each of its templates.
struct TREP_MZDSablona {
  QString sSablona; // "mzd_paska": reports/frx_mzd_paska.xml
  QList<std::pair<QString, QStringList>> aData;
  QStringList aPremenne;
  QStringList aPasy;

  // Every registered contract.
  static QList<TREP_MZDSablona>& Vsetky();
  static bool Registruj(const TREP_MZDSablona& sablona);
};
