#pragma once
#include "support/MzdyZamestnanci.h"
#include "system/data/connection/SYS_Params.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <utility>

// The monthly inputs of the payroll computation written straight into their tables
// for the employees of TMzdyZamestnanci (in its year), every value bound: wage types
// with the switches a test gives, income lines of a contract and month (under the
// contract's monthly gross-wage header, made on first use), the agreement's worked
// days, sick-leave and absence lines, children, and changes of single columns of
// contract and wage-data lines. The year's calendar is the standard one.
class TMzdyVypocet {
public:
  using TStlpce = QList<std::pair<QString, QVariant>>;

  TMzdyVypocet(TClientSession& t, TMzdyZamestnanci& m);

  // The wage type of code sKod (folder 905 for codes 1xx, 906 for 2xx, 907 for 3xx;
  // the delivered one when there is one) with every switch "N", dsa 0 and no special
  // kind, then the columns aStlpce; its record number.
  int DruhMzdy(const QString& sKod, const TStlpce& aStlpce = {});
  // An income line of contract nZmluva in month nMesiac; its record number.
  int Prijem(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, int nMesiac, int nDruh, const Currency& nSuma,
             const Currency& nDni = Currency(), const Currency& nHodiny = Currency());
  // The worked days aDni of the agreement nZmluva's monthly header.
  void Odpracovane(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, int nMesiac, const QList<int>& aDni);
  // A sick-leave or absence line of type nTyp in month nMesiac from dOd to dDo with
  // the calendar days nDni (first rate) and nDniOst (other days), the working days
  // nPrac and nPracOst.
  void DNP(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, int nTyp, const QDate& dOd, const QDate& dDo,
           int nDni, int nDniOst, int nPrac = 0, int nPracOst = 0);
  // A child of the employee born dNarodenie, claimed for the tax bonus.
  void Dieta(const TMzdyZamestnanci::TZamestnanec& z, const QDate& dNarodenie);
  // Columns of the contract line nZmluvaObjekt (ksz.mzd_zmluvy_polozka), of the
  // contract's wage-data line, of the employee's wage-data header.
  void Zmluva(int nZmluvaObjekt, const TStlpce& aStlpce);
  void MzdoveUdaje(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, const TStlpce& aStlpce);
  void MzdoveUdajeHlavicka(const TMzdyZamestnanci::TZamestnanec& z, const TStlpce& aStlpce);

private:
  // UPDATE sTabulka SET the columns WHERE sKde (whose parameters are in params).
  void Uprav(const QString& sTabulka, const TStlpce& aStlpce, const QString& sKde, TSYS_Params params);
  int Hlavicka(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, int nMesiac);

  TClientSession& t;
  TMzdyZamestnanci& m;
};
