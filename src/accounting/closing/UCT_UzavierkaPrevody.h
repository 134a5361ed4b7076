#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QString>

class TSYS_Zaznam;

// The closing transfers of the working year Y, written straight into its ledger
// (ksz.msuc), never as journal lines: the balance-sheet accounts to 702000, the cost
// and revenue accounts to 710000, then 710000 to 702000. A synthetic account is
// closed on a temporary analytic account of its own (its number + 702 or + 710),
// so every analytic account keeps its balance for the opening of the next year.
// Every account and row they create (702000 and 710000 too) is temporary, vymazat 1;
// an existing one is used as it is; the opening of the next year removes
// them. Amounts are exact to the ten-thousandth; an account's rows are summed
// whatever their dimensions. Everything runs in the caller's transaction; a failure
// is raised as EKolmar with its message.
class TUCT_UzavierkaPrevody {
public:
  // New accounts are saved through a record of the chart of accounts (class 16), new
  // ledger rows through a ledger row's record (class 25), both owned by the caller.
  TUCT_UzavierkaPrevody(TSYS_Zaznam& rozvrh, TSYS_Zaznam& msuc) : zRozvrh(rozvrh), zMsuc(msuc) {}

  void FUzavierkaSuvahovychUctov();
  void FUzavierkaNakladovVynosov();
  // Writes the parameters 702_MD (loss) and 702_DAL (profit) for the opening.
  void FUzavierka710Na702();

  // The account numbered sRefer; created when missing (all dimensions not
  // required, temporary when bDocasny).
  int Ucet(const QString& sRefer, const QString& sNazov, const QString& sAktivum, bool bDocasny);
  // The first ledger row of account nUcet in year nRok; created when missing, with
  // zero amounts and no dimensions (temporary when bDocasny).
  int Riadok(int nUcet, int nRok, bool bDocasny);
  // Adds to the December turnover and the side totals of row nRiadok.
  static void Pripocitaj(int nRiadok, const Currency& nDal, const Currency& nMD);

private:
  void PrevodSkupin(const QString& sKonecny, const QString& sPripona, const QString& sTriedy, bool bNulove,
                    const QString& sPopis);

  TSYS_Zaznam& zRozvrh;
  TSYS_Zaznam& zMsuc;
};
