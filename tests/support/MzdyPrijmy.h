#pragma once
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"

#include <memory>

class TMZD_PrijemZaznam;

// A firm in payroll month nMesiac of 2026 with one employee "E1" whose contract 1
// (kind "001" from 1 January, 30 weekly hours, its pay computed, monthly wage
// 1000.00, hourly wage 9.40) has the working-time fund of its month from the
// standard calendar; his pay is computed ("A") when the fixture is made.
class TMzdyPrijmy {
public:
  explicit TMzdyPrijmy(int nMesiac = 5);

  TClientSession s;
  TMzdyZamestnanci m;
  TMzdyZamestnanci::TZamestnanec z;

  // A wage type of folder nZlozka (905 direct wages, 906 compensations): code,
  // rate kind, percentage and special kind; its record number.
  int DruhMzdy(int nZlozka, const QString& sRefer, const QString& sTypSadzba, const QString& sPerc = QString(),
               const QString& sTypSpec = QString());
  // The record number of the wage type of code sRefer.
  int Druh(const QString& sRefer);
  // The income header of class nTrieda (925 or 926) for contract nZmluva in month
  // nMesiac, saved by code through its class's record as the contract's save makes
  // it; its number.
  int Hlavicka(int nTrieda, int nMesiac, int nZmluva = 1);
  // The record of class nTrieda loaded with header nHlavicka; shown (bVizualny) as
  // a form shows it.
  std::unique_ptr<TMZD_PrijemZaznam> Zaznam(int nTrieda, int nHlavicka, bool bVizualny = false);
  // The employee's computed-pay flag.
  QString MzVyp();
  void Vypocitana();
};
