#pragma once
#include "system/ui/report/REP_ParamForm.h"

class QDateEdit;
class TSYS_ButtonEdit;

// What the reports over one own money account do alike, the bank statement report
// and the cash book: the account is the lookup sPole of tblParam (with its code
// sPole_REFER and name sPole_NAZOV), proposed as the first account of the
// launcher's folder and required before the report runs; the period proposed is
// the working year up to today. The difference is data (TUcet); the dialog lays out
// its controls and names the lookup's code edit and the period's dates.
class TREP_PenaznyUcetForm : public TREP_ParamForm {
  Q_OBJECT
public:
  struct TUcet {
    const char* sTabulka;   // the own accounts, "ksz.bankove_ucty"
    const char* sZlozka;    // their folder's column, "zlozka_bv"
    const char* sPole;      // the lookup, "UCET_BANKY"
    int nDlzkaNazvu;        // the length of its name
    int nVztah;             // its relation
    const char* sChybaUctu; // the failure of reading the proposed account
    const char* sPovinny;   // the refusal without an account
  };

  explicit TREP_PenaznyUcetForm(const TUcet& ucet);

  // The period and the proposed account, shown through AfterCiselnik; a failed
  // read is reported as sChybaUctu with its cause.
  bool FInit(int npTrieda, int npZlozka) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  // Refuses the run without an account (sPovinny) and goes to its lookup.
  bool FBeforeOK() override;
  void VFocus() override;

protected:
  // Whether sField names the account's lookup.
  bool JeUcet(const QString& sField) const;
  // The variables of the balance the report starts from: the opening balances of
  // the first row of data in the main currency and the account's (POC_TM, POC_CM;
  // 0 without rows) and the main currency (TM).
  static void PociatocnyStav(TSYS_Report& report, TSYS_DataSet& data);

  // Set by the dialog's constructor.
  TSYS_ButtonEdit* pUcetRefer = nullptr;
  QDateEdit *pObdobieOd = nullptr, *pObdobieDo = nullptr;

private:
  // The first account of folder nZlozka into the lookup; 0 when the folder has none.
  int NastavUcet(int nZlozka);

  const TUcet& ucet;
};
