#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class TSYS_ButtonEdit;

// "Prepočet údajov na EURO" (function 115 of the journal): the warning with the
// conditions of the conversion and the two accounts that even out the opening
// balances of double-entry books afterwards, UCET_PLUS for a debit surplus and
// UCET_MINUS for a credit surplus. sMena keeps the main currency read when the
// dialog opened, so that the run sees a conversion made meanwhile.
class TFNC_EuroPrepocetForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_EuroPrepocetForm();
  bool FInit(const QList<int>& aSubjekty) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;

  static constexpr int nVztahPlus = 410, nVztahMinus = 411;

  QString sMena;
  TSYS_ButtonEdit* DBUcet_plus_refer = nullptr;
  TSYS_ButtonEdit* DBUcet_minus_refer = nullptr;
};
