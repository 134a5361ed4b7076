#pragma once
#include "support/MzdyVypocet.h"

#include <QStringList>

// A firm for the employees' pay of payroll month nMesiac (May unless told) of year
// nRok (2026 unless told)
// through that year's payroll computation, its working year while it lives, on TMzdyZamestnanci and TMzdyVypocet: the year's configuration with
// the employee's contribution rates 4 % health, 1.4 % sickness, 4 % old-age, 3 %
// invalidity and 1 % unemployment (13.4 % together), the employer's 10 %, 1.4 %,
// 14 %, 3 %, 0.5 %, 0.25 %, 4.75 % and 0.8 %, no maxima nor minima, pensioners
// paying every contribution, a non-taxable part of 400.00 and a subsistence minimum
// of 300.00; wage types 101 (in the tax
// base and every fund) and 102 (no tax, no fund); deduction lines, payment methods,
// children and records of irregular incomes of an employee.
class TMzdyMzda {
public:
  explicit TMzdyMzda(TClientSession& t, int nRok = 2026, int nMesiac = 5);
  ~TMzdyMzda();

  // An employee with a main contract 1 of kind sDruh since 1 January 2024 (of the year
  // before 2024) whose pay
  // is computed, insured with health insurer 1, paid in cash; bPoisteny false: his
  // wage data's manual switches leave every fund out.
  TMzdyZamestnanci::TZamestnanec Zamestnanec(const QString& sRefer, bool bPoisteny = true,
                                             const QString& sDruh = QStringLiteral("001"));
  // The main contract's line, for TMzdyVypocet::Zmluva.
  int Hlavna(const TMzdyZamestnanci::TZamestnanec& z) const;
  // Gross wage of type 101 (or 102: bZdanena false) of the main contract in the month.
  void Mzda(const TMzdyZamestnanci::TZamestnanec& z, const Currency& nSuma, bool bZdanena = true);
  // A deduction line of wage type sKod in the month, monthly or standing; nVykonat -1 empty.
  void Zrazka(const TMzdyZamestnanci::TZamestnanec& z, const QString& sKod, const Currency& nSuma,
              bool bStala = false, int nVykonat = -1, bool bVynechat = false);
  // The employee's payment method by its code ("001" cash, "002" bank).
  void SposobVyplaty(const TMzdyZamestnanci::TZamestnanec& z, const QString& sKod);
  // A line of irregular income of the main contract's record of the month: its year and
  // month, sickness and unemployment bases, keeping its contributions (sickness
  // nStaraNem) when bNeprepocitat; its record number.
  int NpRiadok(const TMzdyZamestnanci::TZamestnanec& z, int nRokRoz, int nMesiacRoz, const Currency& nNem,
               const Currency& nNez, bool bNeprepocitat = false, const Currency& nStaraNem = Currency());
  // A column of the year's configuration.
  void Konfig(const QString& sStlpec, const QVariant& v);

  // Runs the computation of the month for every employee (the engine function 67
  // chooses by the year and month); the messages it gave.
  QStringList Spusti();
  // A column of the employee's computed pay of the month, as text without trailing zeros
  // ("-" without a record).
  QString Mzda(const TMzdyZamestnanci::TZamestnanec& z, const QString& sStlpce) const;
  // The employee's log lines of the computation, "text:popis:zrazene:nezrazene".
  QString Chyby(const TMzdyZamestnanci::TZamestnanec& z) const;
  // The employee's tax-bonus records' amounts of the month by child, "child:amount".
  QString Bonusy(const TMzdyZamestnanci::TZamestnanec& z) const;

  TClientSession& t;
  const int nRok, nMesiac;
  TMzdyZamestnanci m;
  TMzdyVypocet vstupy{t, m};
  int nZdanena = 0, nNezdanena = 0;

private:
  QString sRokPred;
  int Hlavicka(int nTrieda, int nPracovnik, bool bStala);
};
