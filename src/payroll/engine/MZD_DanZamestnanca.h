#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Result.h"

#include <QList>
#include <QString>

class TMZD_Vypocet;

// The employee's income tax of the month: the non-taxable part of the tax base he
// claims, the deductions that lower the tax base and the health insurance's
// settlement amount, the contributions that lower it, the tax bonus for his
// children, the total income and the tax advance, and the warning of a tax base so
// high that the non-taxable part may have to be reduced.
class TMZD_DanZamestnanca {
public:
  // A deduction line of the employee's month: its line and wage type (code, name,
  // whether it lowers the tax base), its amount, how many more times a standing
  // deduction is made (empty: -1), whether it is left out of the payment order and
  // whether it is standing.
  struct TZrazka {
    int nRiadok = 0;
    QString sDM, sNazov;
    bool bDoZakladu = false;
    Currency nSuma;
    int nVykonat = -1;
    bool bVynechat = false, bStala = false;
    // A standing deduction already made as many times as it was to be.
    bool Skoncena() const { return bStala && nVykonat >= 0 && nVykonat < 1; }
  };

  explicit TMZD_DanZamestnanca(TMZD_Vypocet& v) : v(v) {}

  // The employee's deduction lines of the payroll month, by record and line: the
  // statement (parameters pracovnik, mesiac, rok) and the lines of its rows.
  static QString SqlZrazok();
  static QList<TZrazka> Zrazky(const TSYS_Result& r);

  // The non-taxable part, once the main contract is loaded and the wage formed.
  void Odpocet();
  // The deductions and contributions lowering the tax base, and the taxable gross
  // income (a standing deduction no longer made lowers nothing).
  void Zaklad(const QList<TZrazka>& aZrazky);
  // The partial tax base: taxable gross income less the contributions.
  Currency CiastkovyZaklad() const;
  // The total income and the tax advance, after the tax bonus.
  void Preddavok();
  // The warning of a high partial tax base.
  void VysokyZaklad();

private:
  TMZD_Vypocet& v;
};
