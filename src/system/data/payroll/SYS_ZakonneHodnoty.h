#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/core/numbers_dates/SYS_DanovePasma.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <optional>

// The statutory payroll values delivered with the program (ksz.mzd_zakonne_hodnoty),
// read once per session of the working connection into memory: they change only by
// a database upgrade, which runs before a client is opened. The tax routines work on
// this copy and send no statement per call.
class TSYS_ZakonneHodnoty {
public:
  // The copy of the working connection's session, read at the first call of the
  // session. A failed read is reported (SYS_Error) and gives an empty copy, which
  // the next call reads again.
  static const TSYS_ZakonneHodnoty& Nacitane();

  // The values of a year by code ("zuct.nczd_plna"); empty for a year not delivered.
  QMap<QString, Currency> Rok(int nRok) const { return aRoky.value(nRok); }
  // The tax bands of a year; null for a year without them.
  const TSYS_DanovePasma* Pasma(int nRok) const;

private:
  QHash<int, QMap<QString, Currency>> aRoky;
  QHash<int, TSYS_DanovePasma> aPasma;
};
