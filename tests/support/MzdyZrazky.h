#pragma once
#include "support/MzdyZamestnanci.h"

#include <QString>

class TClientSession;

// Employees with their deduction and bank-account records (classes 933, 934, 929),
// made as the employee's save makes them, through their classes' records, for the
// payroll month nMesiac of 2026; and the
// deduction wage types and deduction types a test needs.
class TMzdyZrazky {
public:
  TMzdyZrazky(TClientSession& t, int nMesiac);

  TClientSession& t;
  TMzdyZamestnanci zamestnanci;

  // A new employee: his register row and the records above; his number.
  int Zamestnanec(const QString& sRefer);
  // A record of class nTrieda of employee nPracovnik (mesiac and stale where the
  // class has them), saved through its record; its number, 0 when refused.
  int Hlavicka(int nTrieda, int nPracovnik, int nMesiac = 0, int nRok = 2026);
  // The record number of the deduction wage type with the code sRefer (folder 908).
  int DruhMzdy(const QString& sRefer) const;
  // A new deduction type designated sOznac and a deduction wage type sRefer of rate
  // kind "M" paid under it; the wage type's record number.
  int BankovaZrazka(const QString& sOznac, const QString& sRefer);
  // The header of class nTrieda of employee nPracovnik in month nMesiac.
  int Najdi(int nTrieda, int nPracovnik, int nMesiac) const;
  // The employee's computed-pay flag.
  QString MzVyp(int nPracovnik) const;
  void NastavMzVyp(int nPracovnik, const QString& s);
};
