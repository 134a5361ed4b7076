#pragma once
#include <QDate>
#include <QString>

// The pay day of the payroll configuration (DENVYP, the day of the month on which
// wages are paid) as a date of the statements' payment rows.
class TMZD_DenVyplaty {
public:
  // The pay day sDen in month nMesiac of year nRok; day 28 of that month when the
  // month has no such day (31 in a month of 30 days, 29 to 31 in February) or sDen
  // is no day at all.
  static QDate Datum(const QString& sDen, int nRok, int nMesiac);
  // The pay day of the month after nMesiac of year nRok as Datum gives it; for
  // December January of the year after, which has every day up to 31, so a pay
  // day that is no day there is refused: EKolmar.
  static QDate NasledujuciMesiac(const QString& sDen, int nRok, int nMesiac);
  // The pay day sDen in the month after nMesiac of year nRok, as the insurers'
  // reports take it: the last day of that month when it has no such day or sDen is
  // no day at all.
  static QDate NasledujuciAleboPosledny(const QString& sDen, int nRok, int nMesiac);
};
