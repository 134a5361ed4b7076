#pragma once
#include "system/ui/report/REP_ParamForm.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class TSYS_ButtonEdit;

// The base of the ledger report dialogs that print one account with its analytic
// accounts: the parameter record UCET, UCET_REFER, UCET_NAZOV with its account
// lookup DBUcet_refer, the relation its pick list answers, and the prefix by which
// the chosen code selects the accounts.
class TREP_UcetParamForm : public TREP_ParamForm {
  Q_OBJECT
public:
  // nVztah: the relation of ksz.vztahy whose folders the account pick list offers.
  explicit TREP_UcetParamForm(int nVztah);

  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  // The code with every "." removed and the blanks trimmed: an account matches when
  // its code begins with it, so a synthetic account ("311...") selects every account
  // beginning with its three digits and an empty code selects all.
  static QString UcetPrefix(const QString& sRefer);
  // The condition that the account code column sStlpec begins with parameter :sParam
  // (letter case ignored).
  static QString PrefixPodmienka(const QString& sStlpec, const QString& sParam);

  TSYS_ButtonEdit* DBUcet_refer = nullptr;

protected:
  // The account lookup laid out on pParent, disabled.
  TSYS_ButtonEdit* CreateUcet(QWidget* pParent);
  // A radio button / drop-down list of the dialog, named for the code that finds it.
  static QRadioButton* Radio(QWidget* pParent, const char* sMeno, const QString& sText);
  static QComboBox* Mesiace(QWidget* pParent, const char* sMeno);

private:
  int nVztah;
};
