#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <array>

class TSYS_Connection;

// The payroll calendar of one year as the program holds it in memory, so that the
// working-time fund of every contract line is counted without a query: per month the
// type of each day ("P" working day, "S" a public holiday on a working day, "D" a
// rest day) and the month's counts of calendar days, working days and holidays. A
// day of the fund is a "P" or "S" day.
//
// The calendar's records (class 920, table ksz.mzd_kalendar) are one per month of a
// year, the year being their register row's.
class TSYS_MzdyKalendar {
public:
  static constexpr int nTrieda = 920; // the class and its folder

  struct TMesiac {
    std::array<QChar, 31> aDni{}; // the type of days 1 to 31; null for a day the month lacks
    int nDniKal = 0, nDniPr = 0, nDniSv = 0;
    // Days nOd to nDo (1 to 31) of type "P" or "S".
    int DniFondu(int nOd, int nDo) const;
  };
  // The working hours, days and the whole month's hours and days of a period of one
  // month, as a contract line keeps them.
  struct TFond {
    Currency nHodiny, nDni, nHodinyMesiaca, nDniMesiaca;
  };

  // The calendar's record: its month, the types of its days and the counts.
  static TSYS_ZaznamPopis PopisTriedy();
  // The column of day nDen (1 to 31): "d1" ... "d31".
  static QString StlpecDna(int nDen);
  static bool JeDenFondu(QChar c) { return c == u'P' || c == u'S'; }
  // A month of the standard calendar: Monday to Friday working days, the weekend rest
  // days; a day of aSviatky (the year's days of rest) on a weekday is a holiday.
  static TMesiac Standard(int nRok, int nMesiac, const QList<QDate>& aSviatky = {});
  // The delivered days of rest of year nRok besides the Sundays, in date order; none
  // for a year whose days of rest are not delivered.
  static QList<QDate> Sviatky(TSYS_Connection& c, int nRok);
  // Whole half-hours of nDni days at nUvazok weekly hours (a week of five days),
  // halves away from zero.
  static Currency Hodiny(int nDni, const Currency& nUvazok);

  // Holds the year nRok of the login nSession of the working connection (the
  // calendar of another client or year is none of this one's).
  bool Drzi(int nRokKalendara, quint64 nSessionKalendara) const {
    return nRok == nRokKalendara && nSession == nSessionKalendara;
  }
  // Reads the twelve months of year nRok through connection c in one query; raises
  // EKolmar "Kalendár nie je vyplnený !" when a month is missing, and then holds no
  // year.
  void Nacitaj(TSYS_Connection& c, int nRokKalendara);
  int Rok() const { return nRok; }
  // Month 1 to 12 of the year held.
  const TMesiac& Mesiac(int nMesiac) const { return aMesiace[size_t(nMesiac - 1)]; }
  // The fund in month nMesiac of the year held of a contract from dZac to dKon
  // (invalid: from the month's first, to its last day), both clipped to the month, at
  // nUvazok weekly hours: the days of type "P" or "S" of the period (the month's own
  // counts when it is the whole month) and of the whole month; all 0 when the clipped
  // period ends before it begins.
  TFond Fond(int nMesiac, const QDate& dZac, const QDate& dKon, const Currency& nUvazok) const;

private:
  std::array<TMesiac, 12> aMesiace{};
  int nRok = 0;
  quint64 nSession = 0;
};

// The calendar the session holds; SYS_Global->bInitKal says whether it holds one.
TSYS_MzdyKalendar& MzdyKalendar();
