#pragma once
#include "reports/payroll/MzdyTlac.h"
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

// The firm of the employee certificates' tests: working year nRok with payroll month
// nMesiac, the firm "Alfa s.r.o." of Hlavná 5, 81101 Bratislava, the clock at 3 March
// 2026, and the templates and pictures aSubory ("reports/…", "images/…") in its
// program folder. Employees, their contracts, computed pay, income lines and
// absences are written straight into the payroll's tables.
class TPotvrdeniaKlient {
public:
  using TStlpce = QList<std::pair<QString, QVariant>>;

  TPotvrdeniaKlient(int nMesiac, int nRok, const QStringList& aSubory);
  ~TPotvrdeniaKlient();

  // An employee coded sRefer, named "Zamestnanec <sRefer>" in the register, with his
  // birth number; the columns aUdaje of his master record.
  TMzdyZamestnanci::TZamestnanec Zamestnanec(const QString& sRefer, const TStlpce& aUdaje = {});
  // His contract nZmluva of kind "001" from dOd to dDo (invalid: open), the main one
  // when bHlavna, with a wage-data line whose pay is computed when bPocitat.
  void Zmluva(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, const QDate& dOd, const QDate& dDo = QDate(),
              bool bHlavna = true, bool bPocitat = true);
  // His computed pay of month nMesiac of year nRok (the columns of ksz.mzd_vypocet).
  void Vypocet(int nPracovnik, int nRok, int nMesiac, const TStlpce& aStlpce);
  // His hours worked of month nMesiac of year nRok on one contract.
  void Hodiny(int nPracovnik, int nRok, int nMesiac, const QString& sHodiny);
  // An income line of month nMesiac of year nRok dated dDatum.
  void Prijem(int nPracovnik, int nRok, int nMesiac, const QDate& dDatum);
  // An absence of type nTyp from dOd to dDo on his sick-leave header of month
  // nMesiac of year nRok.
  void Absencia(int nPracovnik, int nRok, int nMesiac, int nTyp, const QDate& dOd, const QDate& dDo);

  TClientSession t;
  QString sRokPred;
  TMzdyZamestnanci m;
  TMzdyTlac tlac;

private:
  void Vloz(const QString& sTabulka, const TStlpce& aStlpce);
};
