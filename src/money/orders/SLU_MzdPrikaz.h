#pragma once
#include "money/orders/SLU_KonfigPrikazu.h"
#include "money/orders/SLU_RiadokPrikazu.h"

#include <QDate>
#include <QString>

class TFNC_MzdPrikazForm;
class TSLU_PrikazyZaznam;
class TSYS_Result;

// The payroll's payment order of one month (function 79 of the payment orders):
// the header of the new order from the year's payroll payment-order
// configuration, then the employees' bank deductions, net pay or advances, and
// the statutory payments (tax office, Social Insurance Agency, social fund,
// supplementary pension and health insurers). Every row is appended to the new
// order through UlozRiadokPrikazu (an amount not above zero writes nothing).
// A stop raises EKolmar; the caller's transaction then rolls everything back.
class TSLU_MzdPrikaz {
public:
  struct TVolby {
    int nMesiac = 0; // the payroll month, 1 to 12
    bool bZrazky = false, bVyplaty = false, bZalohy = false, bOstatne = false;
    QDate dSplatnost, dVystavenie;
    QString sNahrada;     // replaces the employees' names when not empty
    int nVyplMiesto = 0;  // net pay only for this pay point, 0 for all
    int nUtvar = 0;       // net pay only for this unit of the main employment, 0 for all
  };
  // The header of the new order.
  struct THlavicka {
    QString sNazov;
    QDate dSplatnosti, dVystavenia;
    QString sCisloUctu;
    int nKodBanky = 0;
    QString sIBAN, sSidlo, sDorucitel;
  };
  // The month's totals the statutory rows are paid from.
  struct TSumy {
    Currency F;   // base of the social fund
    Currency Sp;  // employer's old-age contributions
    Currency D, Z, B; // advance tax, withholding tax, tax bonus
    Currency U, E, Nn, In, Rz, Ur, G; // the other social-insurance contributions
    Currency R;   // deductions paid with the advance tax
  };
  explicit TSLU_MzdPrikaz(const TVolby& volby);
  // What the function's dialog chose.
  static TVolby Volby(const TFNC_MzdPrikazForm& f);

  // The whole run: a new order in folder nZlozka with its header, saved, then the
  // sections chosen appended to it.
  void Vykonaj(TSLU_PrikazyZaznam& prikaz, int nZlozka);
  // The configuration's default constant symbols written where missing, the
  // configuration loaded; the header of the order to open.
  THlavicka Priprav();
  // The sections chosen, in their order, appended to prikaz.
  void Sekcie(TSLU_PrikazyZaznam& prikaz);

  void Zrazky();
  void Vyplaty();
  void Zalohy();
  void Ostatne();

  TSumy CitajSumy() const;
  // The statutory rows of the totals, in their order, to the configuration's payees.
  void ZapisDane(const TSumy& s);
  void ZapisSocialne(const TSumy& s);
  void ZapisSocFond(const TSumy& s);
  void ZapisDoplnkove();
  void ZapisZdravotne();

  // The social fund's allocation: base × rate / 100 in whole cents.
  static Currency SocFond(const Currency& nZaklad, const Currency& nSadzba);

  TSLU_KonfigPrikazu konfig;
  bool bOdpocZrazDan = false; // the tax bonus is also taken off the withholding tax

private:
  // An employee's row; a refused one stops the run.
  void Uloz(const TSLU_RiadokPrikazu& r) const;
  // A statutory row; a refused one is reported and the run goes on to its rollback.
  void UlozOstatne(const TSLU_RiadokPrikazu& r) const;
  // The employee's row of r's row i (columns named as the sections select them).
  TSLU_RiadokPrikazu RiadokZamestnanca(const TSYS_Result& r, int i, const Currency& nSuma, int nKonsym,
                                       const QString& sPopis, const QString& sDruh) const;
  TSLU_RiadokPrikazu RiadokKonfiguracie(int nRiadok, const QString& sNazov, const Currency& nSuma,
                                        const QString& sPopis, const QString& sDruh) const;
  void ZapisPoistovne(const TSYS_Result& r, const QString& sPopis, int nDruh);
  void ZapisZalohy(const TSYS_Result& r);
  // The constant symbols "3558" of the deduction rows and "0138" of the other
  // employee rows, where the year's configuration has none.
  static void PredvoleneSymboly(int nRok);
  QString Maska(const QString& s) const;
  int Konsym(int nRiadok) const;

  TVolby volby;
  TSLU_PrikazyZaznam* pPrikaz = nullptr;
};
