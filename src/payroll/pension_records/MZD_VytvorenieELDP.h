#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

class TMZD_ELDPZaznam;

// Function 132: one complete pension insurance record sheet of an employee and one
// of his contracts from the payroll, in one transaction (the sheet exists only when
// all of it was made). The header comes from the employee and the chosen contract;
// the lines are the contract's insured periods of each year from 2009 (numbered from
// 50 by 20) cut by the interruptions (unpaid leave, absence, strike, parental
// allowance, care of a family member past its paid days, the months of an
// agreement exempt from old-age insurance), a period split at the retirement date,
// the excluded days of sickness and the like, and the month bases shared between
// lines of one month by their days; the crown years 2004 to 2008 are lines 10 to 14
// with the year's crown base.
class TMZD_VytvorenieELDP {
public:
  // One year line as the creation works it out.
  struct TRiadok {
    int nRiadok = 0, nRok = 0;
    QString sZnak;
    QDate dOd, dDo;
    Currency nVz;
    int nDniVyluc = 0;
  };
  struct TInterval {
    QDate dOd, dDo;
  };

  // The old-age base of each year nOd..nDo of employee nPracovnik's contract nZmluva
  // as the sheet counts it, the printed sheet as the stored one: up to 2008 the crown
  // base of all his computed pay, from 2009 the contract's month bases. One
  // statement; a year without pay is missing. Raises EKolmar on a database error.
  static QHash<int, Currency> RocneZaklady(int nPracovnik, int nZmluva, int nOd, int nDo);

  // Makes the sheet; its record number, 0 after a reported failure (nothing is left).
  static int Vytvor(int nPracovnik, const QString& sZmluvaText, const QDate& dOdoslanie);

  // The insured lines of window dOd..dDo of year nRok cut by the interruptions
  // aPrerusenia (merged already, ordered by start), numbered from nRiadok by 20
  // (nRiadok moves on). Intervals wholly outside the window are left out; an
  // inverted window gives none.
  static QList<TRiadok> Riadky(int nRok, const QDate& dOd, const QDate& dDo, const QList<TInterval>& aPrerusenia,
                               int& nRiadok);
  // Merges interruption rows in their order: a row starting the day after the
  // previous one ends extends it.
  static QList<TInterval> Zluc(const QList<TInterval>& aRiadky);
  // The line ending on or after the retirement date dDv and starting before it ends
  // the day before; a line numbered 10 after it runs from dDv to its former end.
  static void Dochodok(QList<TRiadok>& aRiadky, const QDate& dDv);
  // The share of a month base nZaklad (nKal calendar days) for nDni days: whole
  // thousandths, then rounded half up to cents.
  static Currency Podiel(const Currency& nZaklad, const Currency& nKal, int nDni);
};
