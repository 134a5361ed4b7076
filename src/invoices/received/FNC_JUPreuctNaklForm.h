#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;
class TSYS_ButtonEdit;

// "Rozdelenie výdavkov podľa §19 odsek 2" (function 141 of the received invoices,
// 142 of the other payables, single-entry books): for the first marked document it
// shows what the paired payments paid (base, VAT, total) and proposes to move a
// percentage of it (20 % at first) from the expense kinds the payments carried,
// which affect the tax base, to a kind of personal consumption, which does not.
// The percentage splits both amounts, the part moved rounded down to cents; the
// part moved may be typed, the rest follows. Warnings say when the invoice is not
// (fully) paid or its payments carried different kinds, and an internal document
// made before for the same percentage is shown; nothing stops a further run.
//
// tblParams: DRUH_OVP_ZAKLAD, DRUH_OVP_DPH (the kinds the base and the VAT leave),
// DRUH_NEOVP_ZAKLAD, DRUH_NEOVP_DPH (the kinds they move to), INTERNY_DOKLAD, each
// with _REFER and _NAZOV; NEOVP and OVP (the two percentages), ZAKLAD, DPH, CELKOM
// (paid), ZAKLAD_OVP, DPH_OVP (what stays), ZAKLAD_NEOVP, DPH_NEOVP (what moves).
class TFNC_JUPreuctNaklForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_JUPreuctNaklForm();

  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  // Expense kinds valid in the working year: those keeping an amount affect the tax
  // base (the VAT's is the input-VAT kind), those taking it do not.
  bool BeforeCiselnik(const QString& sField) override;
  bool FBeforeOK() override;
  bool FInit(const QList<int>& aSubjekty) override;

  // A new percentage splits both amounts again.
  void edtNeovpChange();
  // A typed part to move leaves the rest.
  void edtZakladNeovpChange();
  void edtDPHNeovpChange();

  QLabel *lblOvp = nullptr, *lblNeovp = nullptr, *lblStav = nullptr, *lblUpozornenie = nullptr,
         *lblUpozornenia = nullptr;
  TSYS_ButtonEdit *DBInterny_doklad_refer = nullptr, *DBInterny_doklad_nazov = nullptr;

private:
  bool bPocita = false; // a change is being followed: the fields it sets start nothing
  QStringList aUpozornenia;
  void Upozorni(const QString& sText);
};
