#pragma once
#include <QString>
#include <optional>

class QCheckBox;
class QLineEdit;

// One request of the employer's tax statements that the tax office pay out a
// difference (of the tax bonus, of the employee premium): its request box, the two
// ways of payment and the account with its bank code.
struct TREP_ZiadostOPoukazanie {
  QCheckBox *chkZiadost, *chkPoukazka, *chkUcet;
  QLineEdit *edtUcet, *edtBanka;

  // The request withdrawn: both ways of payment unticked, the account and the bank
  // code emptied; a ticked request keeps all.
  void ZiadostKlik() const;
  // "na účet" ticked: the payroll configuration's account and the code of its bank
  // over what the user typed (the bank code kept when no bank is configured);
  // unticked: both emptied.
  void UcetKlik() const;

  // The code of the employer's bank (the record the payroll configuration's BANKA
  // names); nothing when BANKA is empty. A BANKA that is no number is reported.
  static std::optional<QString> KodBanky();
};
