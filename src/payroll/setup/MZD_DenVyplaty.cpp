/*
 * Turns the configured pay day text into a date, with a different answer in each method when the
 * month lacks that day.
 */
#include "payroll/setup/MZD_DenVyplaty.h"

#include "system/core/runtime/SYS_Error.h"

QDate TMZD_DenVyplaty::Datum(const QString& sDen, int nRok, int nMesiac) {
  bool bCislo = false;
  const int nDen = sDen.trimmed().toInt(&bCislo);
  // Text that is no number becomes day 0, which QDate rejects, so it takes the same fallback as 31
  // in April: the 28th.
  const QDate d(nRok, nMesiac, bCislo ? nDen : 0);
  return d.isValid() ? d : QDate(nRok, nMesiac, 28);
}

QDate TMZD_DenVyplaty::NasledujuciMesiac(const QString& sDen, int nRok, int nMesiac) {
  if (nMesiac < 12)
    return Datum(sDen, nRok, nMesiac + 1);
  bool bCislo = false;
  const QDate d(nRok + 1, 1, sDen.trimmed().toInt(&bCislo));
  if (!bCislo || !d.isValid())
    throw EKolmar(QStringLiteral("\"%1.01.%2\" nie je platný dátum").arg(sDen.trimmed()).arg(nRok + 1));
  return d;
}

QDate TMZD_DenVyplaty::NasledujuciAleboPosledny(const QString& sDen, int nRok, int nMesiac) {
  // Counting from the 1st avoids clamping and carries December into the next year.
  const QDate dDalsi = QDate(nRok, nMesiac, 1).addMonths(1);
  bool bCislo = false;
  const int nDen = sDen.trimmed().toInt(&bCislo);
  const QDate d(dDalsi.year(), dDalsi.month(), bCislo ? nDen : 0);
  // Day 31 after January fails, and 1 March less one day gives the end of February.
  return d.isValid() ? d : dDalsi.addMonths(1).addDays(-1);
}
