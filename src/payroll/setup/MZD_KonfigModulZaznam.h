#pragma once
#include "payroll/setup/MZD_UctyKonfiguracie.h"
#include "system/data/records/SYS_RokZaznam.h"

#include <QList>
#include <QString>

// The payroll configuration of one year (the row of ksz.mzd_konfig_modul): the
// statutory values of the year, the contribution rates and limit switches of the
// funds, the assessment bases, the employer's statement data and the posting
// accounts. Whoever saves the row, the employer's account number and IBAN must pass
// their checks (the IBAN is completed from account and bank), and every employee's
// pay is then to be computed again.
class TMZD_KonfigModulZaznam : public TSYS_RokZaznam {
public:
  TMZD_KonfigModulZaznam();

  static TSYS_ZaznamPopis PopisTriedy();

  // A column prefix with the heading the card shows it under.
  struct TSkupina {
    const char* sPrefix;
    const char* sNadpis;
  };
  // The funds of the rates and limit switches (zdrav_zl1 ...), of the bases
  // (zd_minzak ...) and of the adjustment switches (zdr_min_dpn ...).
  static const QList<TSkupina>& Fondy();
  static const QList<TSkupina>& Zaklady();
  static const QList<TSkupina>& Upravy();
  // A column suffix with the label of the card's row and the funds that show it
  // (empty: all).
  enum class TDruh {
    Suma,     // an amount or a rate
    Prepinac, // a switch "A"/"N"
    Skryty,   // an amount kept in the row, its editors hidden
  };
  struct TRiadok {
    const char* sPripona;
    const char* sPopis;
    TDruh nDruh;
    QList<const char*> aFondy;
    // The fund with prefix sFond has this row's column.
    bool Ma(const char* sFond) const;
  };
  static const QList<TRiadok>& RiadkySadzieb();
  static const QList<TRiadok>& RiadkyZakladov();
  static const QList<TRiadok>& RiadkyUprav();
  // The debit and credit accounts of the postings by prefix (zdr_md, zdr_dal ...),
  // with the label of their line.
  static const QList<TSkupina>& UctyUctovania();

  // The maximum assessment base of a month from the general base of the year:
  // vym_zaklad / 12 × nKoef, rounded to cents half away from zero.
  static Currency MaxZaklad(const Currency& vymZaklad, const Currency& nKoef);
  // The cap factor of working year nRok: 5 up to 2016, 7 up to 2024, 11 later.
  static Currency Koeficient(int nRok);

protected:
  bool FKontrola() override;
};
