#pragma once
#include <QString>

class TFNC_ParamForm;

// The conversion of a client database kept in Slovak koruna to the euro, once, in
// the year 2009: the checks of the closing state of 2008, the scripts of the bundle
// (TUCT_EuroBalik) run in order, for double-entry books 2008 reopened at closing
// step 7 with one balancing row evening out the opening balances of 2009, and the
// main currency switched to "EUR". Everything runs in one transaction: a failure
// anywhere, a failing script included, leaves the database as it was.
class TUCT_EuroPrepocet {
public:
  // The accounts for an opening debit surplus (nUcetPlus) and a credit surplus
  // (nUcetMinus); sMena the main currency the dialog read when it opened.
  TUCT_EuroPrepocet(int nUcetPlus, int nUcetMinus, const QString& sMena)
      : nUcetPlus(nUcetPlus), nUcetMinus(nUcetMinus), sMena(sMena) {}

  // Runs the conversion with the scripts of bundle file sBalik; true when it was
  // committed. The main window is told of the new state only after the commit.
  bool Vykonaj(const QString& sBalik);

  // Function 115 of the journal overview, registered in the shared function table
  // by this class: the conversion with the accounts and the currency of its dialog
  // (TFNC_EuroPrepocetForm) and the program folder's bundle; the function log is
  // shown also after a success.
  static void FPrepocetNaEuro(TFNC_ParamForm* pDialog);

  static constexpr int nFunkcia = 115;
  static constexpr int nRokPrepoctu = 2009;

private:
  void Kontroly() const;
  void Vyrovnanie() const;

  int nUcetPlus, nUcetMinus;
  QString sMena;
};
