#pragma once
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "support/TempHome.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// A client firm "vzor" whose working year nRok has a payroll configuration and a
// firm row, in a program folder of its own with the XML folder, the templates and
// the page pictures of the monthly premium report; contract-months and payslips
// are written straight into their tables, each under a register row of its year.
// The agency's namespace host is the tests' own, "http://socpoist.test.invalid".
struct TSocPoistKlient {
  using TStlpce = QList<std::pair<QString, QVariant>>;

  TSocPoistKlient(int nRok, int nMzdyMesiac);
  ~TSocPoistKlient();

  // The year's payroll configuration: agency number 12345678, IBAN, pay day 15 and
  // the payroll office's person, then the columns aStlpce.
  void Konfiguracia(const TStlpce& aStlpce = {});
  // The employer's bank of code sKod named sNazov in the year's payroll
  // configuration, with the account number 2612345678; its record number.
  int Banka(const QString& sKod = QStringLiteral("1100"), const QString& sNazov = QStringLiteral("Tatra banka, a.s."));
  // The year's firm row named sNazov, IČO 36123456.
  void Firma(const QString& sNazov);
  // An employee named sNazov (his register row's name) with birth number sRc.
  TMzdyZamestnanci::TZamestnanec Zamestnanec(const QString& sNazov, const QString& sRc);
  // His contract line nZmluva of kind sDruh ending dKon (none: lasting).
  void Zmluva(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, const QString& sDruh, const QDate& dKon = {});
  // His contract-month of month nMesiac of the working year with the mask "1111111"
  // unless aStlpce gives another, and the columns aStlpce.
  void Uvazok(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, int nZmluva, const QString& sDruh,
              const TStlpce& aStlpce = {});
  // His payslip of month nMesiac of the working year for contract nZmluva.
  void Vypocet(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, int nZmluva, const TStlpce& aStlpce = {});
  // The kind of relationship of code sKod, a register row of its own unless delivered.
  int Druh(const QString& sKod);

  TClientSession s;
  TMzdyZamestnanci m;
  TTempHome home;
  int nRok;

private:
  void Vloz(const QString& sTabulka, int nZlozka, const TStlpce& aStlpce);
  QString sOldRok, sOldDatabaza;
};
