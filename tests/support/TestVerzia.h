#pragma once
#include "system/core/config/SYS_Verzia.h"

#include <QString>

// The program's own version as the tests expect to see it written. Tests that
// check a text naming the version name it through these, so raising the version
// for a new upgrade script touches no test. The text is formed here, not by the
// program's routine, so the tests still check how the program writes it.
inline const int nTestVerzia = ProgramVerzia();

inline QString TestVerziaText(int nVerzia = nTestVerzia) {
  return QStringLiteral("%1.%2.%3")
      .arg(nVerzia / 10000)
      .arg(nVerzia / 100 % 100, 2, 10, QLatin1Char('0'))
      .arg(nVerzia % 100, 2, 10, QLatin1Char('0'));
}
