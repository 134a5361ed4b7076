#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

class TClientSession;
class TSYS_Connection;

// Employees of a test client written straight into the payroll's tables, every value
// bound: each with his register row (class 902), his contracts record (924) and his
// wage-data record (922), and the contract lines, wage-data lines and contract
// results (930) a test gives him. The working year nRok (2026 unless told) is open
// with payroll month nMesiac and 40 full-time weekly hours; the kinds of employment relationship are
// the delivered ones.
class TMzdyZamestnanci {
public:
  struct TZamestnanec {
    int nPracovnik = 0, nZmluvy = 0, nMzdoveUdaje = 0;
  };

  TMzdyZamestnanci(TClientSession& t, int nMesiac, int nRok = 2026);
  // The same written by the schema owner's connection owner (a benchmark's session).
  TMzdyZamestnanci(TSYS_Connection& owner, int nMesiac, int nRok = 2026);
  const int nRok;

  TZamestnanec Zamestnanec(const QString& sRefer, const QString& sRodneCislo = QString());
  // A contract line (its line number the contract number); its record number.
  int Zmluva(const TZamestnanec& z, int nZmluva, const QString& sDruh, const QDate& dZac, const QDate& dKon = QDate(),
             const Currency& nUvazok = Currency(), const QString& sIcpv = QString());
  // The contract's wage-data line.
  void MzdoveUdaje(const TZamestnanec& z, int nZmluva, const QString& sPocitat, const Currency& nMesacna = Currency(),
                   const Currency& nHodinova = Currency());
  // A contract result of month nMesiac of year nRok.
  void Vysledok(const TZamestnanec& z, int nRok, int nMesiac, int nZmluva, const QString& sDruh, const Currency& nUvazok,
                const Currency& nZakNah1, const Currency& nZakNah2, const Currency& nHodiny);
  // A register row of folder nZlozka in year nRok; its record number.
  int Register(int nZlozka, int nRok, const QString& sRefer);
  // A wage type of folder nZlozka (905 direct wages, 906 compensations): code,
  // rate kind, percentage and special kind; its record number.
  int DruhMzdy(int nZlozka, const QString& sRefer, const QString& sTypSadzba, const QString& sPerc = QString(),
               const QString& sTypSpec = QString());
  int Druh(const QString& sKod) const { return aDruhy.value(sKod); }
  // The header row of table sTabulka whose columns aKluc have their values (the
  // employee's "pracovnik" among them), made on first use with its register row of
  // folder nZlozka in the year; its record number.
  int Hlavicka(int nZlozka, const QString& sTabulka, const QList<std::pair<QString, QVariant>>& aKluc);

private:
  TSYS_Connection& c;
  QHash<QString, int> aDruhy; // the kinds' record numbers by code
};
