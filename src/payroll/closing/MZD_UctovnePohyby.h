#pragma once
#include "payroll/closing/MZD_UctPohZaznam.h"

#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

class TSYS_Result;

// The payroll posting records of the payroll month of the working year, made from
// the month's computed pay, incomes, sick leave and deductions: each amount that
// reaches the ledger with its debit and credit account, the employee and the unit,
// activity and machine; the employer's contributions split over the cost dimensions
// of the employee's incomes; the social fund once. It runs inside the caller's
// transaction (the month closing's) and opens none of its own.
class TMZD_UctovnePohyby {
public:
  // One record to write.
  struct TPohyb {
    QString sNazov, sDm;
    Currency nSuma;
    int nMd = 0, nDal = 0, nPracovnik = 0, nUtvar = 0, nOkruh = 0, nStroj = 0;
    QDate dDatum;
  };
  // The employer's funds in the order their records are written.
  enum TFond { ZDR, NEM, GAR, STA, INV, NEZ, REZ, URA, DOC, PFP, nFondov };
  using TSumy = std::array<Currency, nFondov>;
  // A row of the working table: a unit, activity and machine of the employee's
  // incomes, the bases of the funds there and the shares of the contributions.
  struct TRiadok {
    int nUtvar = 0, nOkruh = 0, nStroj = 0;
    TSumy aZaklad{}, aPodiel{};
  };

  TMZD_UctovnePohyby();

  // Writes record p with item number nPolozka, which then grows by one; an amount 0
  // writes nothing. False after a reported failure: an account missing, a refused
  // save.
  bool UlozUctovnyPohyb(const TPohyb& p, int& nPolozka);
  // Writes records a in their order as UlozUctovnyPohyb writes each, their register
  // numbers reserved in one trip, so that no record waits for its number and their
  // writes travel with the next trip. aPolozky: the records' own item numbers; empty:
  // they take nPolozka on. The index of the record that failed (its failure
  // reported), -1 when none did.
  qsizetype UlozUctovnePohyby(const QList<TPohyb>& a, int& nPolozka, const QList<int>& aPolozky = {});
  // Writes every record of the payroll month; false after a reported failure.
  bool GenerujUctovnePohyby();

  // The shares of the contributions aPrispevky over the rows a, by each row's part
  // of the fund's base (to four decimals, the part of the contribution to cents);
  // what rounding leaves goes to the first row with a share of that fund.
  static void Rozdel(QList<TRiadok>& a, const TSumy& aPrispevky);

private:
  // An income line of the month, with its wage type.
  struct TPrijem {
    QString sKod, sNazov, sFondy; // sFondy: the flags fzd fne fga fdo fur ddp, "A" or not
    int nUcet = 0, nUtvar = 0, nOkruh = 0, nStroj = 0;
    bool bNeuctovat = false;
    Currency nSuma;
  };
  // A deduction wage type's sum of the month.
  struct TZrazka {
    QString sKod, sNazov, sUcet; // sUcet: the code of its account
    int nUcet = 0;
    Currency nSuma;
  };
  void NacitajMesiac();
  // The records of payslip i of v.
  void Zamestnanec(const TSYS_Result& v, int i);
  void Prijmy(QList<TRiadok>& aRiadky);
  void Zrazky(int nZmluva);
  void ZaPodnik(QList<TRiadok>& aRiadky, const TSumy& aPrispevky, int nZdravotny, const QString& sPoistovna,
                int nDochodkovy, const QString& sSpolocnost);
  void SocialnyFond();
  // Gathers the record for ZapisNaZapis.
  void Zapis(const TPohyb& p);
  // A record of the payslip's employee without dimensions.
  void Zapis(const QString& sNazov, const char* sDm, const Currency& nSuma, int nMd, int nDal);
  // The analytic account of code sKod, asked once a run.
  int Analyticky(const QString& sKod, const QString& sNazov);
  int Ucet(const char* sStlpec) const { return aUcty.value(QString::fromLatin1(sStlpec)); }
  int UcetDruhu(int nZlozka, const char* sKod) const;

  TMZD_UctPohZaznam z;
  QString sRok;
  int nMesiac = 0;
  QDate dDatum;
  int nPolozka = 1;
  int nPracovnik = 0;
  QString sPracovnik;       // the name of the payslip's employee, for a failure
  int aPrve[3] = {0, 0, 0}; // the first unit, activity and machine met
  QHash<QString, int> aUcty;        // the year's configuration: accounts by column
  QString sZdrDal, sDocDal;         // the codes of the insurers' base accounts
  QHash<QString, int> aDruhy;       // folder/code of a fixed wage type → its account
  QHash<QString, int> aAnalyticke;  // the analytic accounts asked in this run
  QHash<int, QList<TPrijem>> aPrijmy; // employee → the month's income lines
  QHash<int, QList<TZrazka>> aZrazky; // employee → the month's deductions by wage type
  QHash<int, Currency> aDpn;          // employee → the month's sick pay

  // The records of one employee (or the social fund's), gathered by Zapis and written
  // in their order by ZapisNaZapis, which raises after a failure was reported.
  QList<TPohyb> aNaZapis;
  void ZapisNaZapis();
};
