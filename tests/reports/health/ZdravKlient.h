#pragma once
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "support/TempHome.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// A client firm "vzor" whose working year nRok has a payroll configuration (pay day
// DENVYP and issue day DENVYS, the health rates 10/5 and 5/2.5 with invalidity, bank
// 1100 and account 7-123) and a firm row, in a program folder of its own, with the
// health insurer 25 branch 00; the month's payslips, contract rows, absences and
// incomes are written straight into their tables, each under a register row of its
// year.
struct TZdravKlient {
  using TStlpce = QList<std::pair<QString, QVariant>>;
  using TZamestnanec = TMzdyZamestnanci::TZamestnanec;

  TZdravKlient(int nRok, int nMzdyMesiac);
  ~TZdravKlient();

  void Konfiguracia(const TStlpce& aStlpce);
  void Firma(const TStlpce& aStlpce);
  // An insurer of code sKod; its record number.
  int Poistovna(const QString& sKod, const QString& sPobocka, const QString& sPlatitel);
  // An employee named sNazov (his register row's name) with the birth number sRc and
  // the insurer's number sRcZp.
  TZamestnanec Zamestnanec(const QString& sNazov, const QString& sRc, const QString& sRcZp = QString());
  // His payslip of month nMesiac at insurer nZp (default: 25), columns aStlpce.
  void Vypocet(const TZamestnanec& z, int nMesiac, const TStlpce& aStlpce, int nZp = 0);
  // His contract row of the month: main contract 1 of kind "001", not long-term
  // unemployed, unless aStlpce says otherwise; kind sDruh by its code.
  void Uvazok(const TZamestnanec& z, int nMesiac, const QString& sDruh, const TStlpce& aStlpce = {});
  // An absence header of the month with one line of each kind of aTypy.
  void Absencia(const TZamestnanec& z, int nMesiac, const QList<int>& aTypy);
  // An income header of the month with one line, or none.
  void Prijem(const TZamestnanec& z, int nMesiac, bool bRiadok, const TStlpce& aStlpce = {});
  // The typical payslip of an insured employee: base 1000, 100 and 40 advances.
  static TStlpce Platitel();

  TClientSession s;
  TMzdyZamestnanci m;
  TTempHome home;
  int nRok;
  int nVszp = 0;

private:
  // The year's row of ksz.<sTabulka>, made when missing, given the columns aStlpce.
  void Nastav(const char* sTabulka, const TStlpce& aStlpce);
  int Vloz(const QString& sTabulka, int nZlozka, const TStlpce& aStlpce);
  QString sOldRok, sOldDatabaza;
};
