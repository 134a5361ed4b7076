/*
 * Asks Qt for the default printer's name and reports a failure when the name is empty or blank.
 */
#include "system/ui/report/SYS_Printer.h"

#include "system/core/runtime/SYS_Error.h"

#include <QPrinterInfo>

QString GetPredvolenaTlaciaren() {
  const QString sNazov = QPrinterInfo::defaultPrinterName();
  if (!sNazov.trimmed().isEmpty())
    return sNazov;
  SYS_Error->SetFail(QStringLiteral("Nie je nainštalovaná predvolená tlačiareň !"));
  return QString();
}
