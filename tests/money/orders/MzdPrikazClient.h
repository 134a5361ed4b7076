#pragma once
#include "money/orders/SLU_MzdPrikaz.h"
#include "support/ClientSession.h"

#include <QStringList>
#include <memory>

class TFNC_MzdPrikazForm;
class TSYS_Params;
class TSYS_PrehladGridForm;

// A firm with payroll in 2026 whose payroll month is May: the payroll's payment
// order configuration of the year pays from account 7000123459 at bank 0900
// (branch "Bratislava") and has the tax office, the Social Insurance Agency, the
// social fund (1.5 %) and the withholding-tax payee with account, bank and
// constant symbol. The payroll's own records have no record objects yet, so the
// employees, their accounts, deductions, computed pay and insurers are written
// straight into their tables, every value bound.
struct TMzdPrikazClient {
  TMzdPrikazClient();
  ~TMzdPrikazClient();

  // A register row of folder nZlozka (its year 2026), its record number.
  int Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov = QString());
  // A row of ksz.<sTabulka> with the named values.
  void Vloz(const char* sTabulka, const TSYS_Params& hodnoty);
  // The configuration's row of 2026 changed: "stlpec = :stlpec" for every value.
  void Konfig(const TSYS_Params& hodnoty);

  int Zamestnanec(const QString& sRefer, const QString& sNazov);
  void Ucet(int nPracovnik, const QString& sKod, const QString& sCislo, const QString& sVarsym = QString(),
            const QString& sSpecsym = QString(), const QString& sIBAN = QString());
  // A deduction wage type of folder 908 paid to the accounts of deduction type
  // sOznac (none for an empty mark).
  int DruhZrazky(const QString& sRefer, const QString& sNazov, const QString& sOznac = QString(),
                 const QString& sTyp = QString());
  void Zrazka(int nPracovnik, int nMesiac, int nDM, const char* sSuma, int nPc = 0, const char* sVynechat = "N");
  // The computed pay of the month and the main contract's result.
  void Vypocet(int nPracovnik, int nMesiac, const TSYS_Params& hodnoty, int nUtvar = 0);
  void Uvazok(int nPracovnik, int nMesiac, const char* sHlavna, int nUtvar, const char* sZakNah1 = "0");
  // Wage data of contract 1 with a standing advance; bHlavna: the main contract.
  void StalaZaloha(int nPracovnik, const char* sSuma, bool bHlavna = true);
  int Poistovna(const char* sTabulka, const QString& sRefer, const QString& sUcet, int nBanka,
                const QString& sIBAN = QString());

  // Function 79 run from the overview of the payroll's orders as its menu runs
  // it, its dialog set to v; the rows of the order it made (Riadky).
  QStringList Spusti(const TSLU_MzdPrikaz::TVolby& v);
  TSLU_MzdPrikaz::TVolby Volby(int nMesiac = 5) const;
  TFNC_MzdPrikazForm& Dialog();
  // "name|account|bank code|amount|var.|const. code|spec.|employee code|description|kind"
  // of every line of the newest order, in order.
  QStringList Riadky();

  TClientSession s;
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
  bool bUspech = false; // the last run was committed
  int nBanka = 0, nBankaZam = 0;
  int nTypP = 0;
};
