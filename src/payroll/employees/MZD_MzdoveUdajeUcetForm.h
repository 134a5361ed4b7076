#pragma once
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

class QPushButton;
class TSYS_ButtonEdit;
class TSYS_DBEdit;

// "Bankový účet": one bank account of an employee, the line of his bank-account
// record (class 929) whose code is a designation letter followed by a number ("M1"
// the net-pay account, a deduction type's letter and the deduction's ordinal). It
// shows the account of that code, if the employee has one, and "OK" stores what was
// typed under that code through the record, which checks it as every save of an
// account does; the dialog stays open while the record refuses.
class TMZD_MzdoveUdajeUcetForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TMZD_MzdoveUdajeUcetForm(QWidget* pParent = nullptr);

  // Loads the account of code sTyp + nPorcis of employee nPrac and shows the dialog
  // modally; false when the loading failed (reported; the dialog is not shown).
  bool Enter(int nPrac, const QString& sTyp, int nPorcis);
  // Loads as Enter does, without showing the dialog.
  bool Nacitaj(int nPrac, const QString& sTyp, int nPorcis);
  // The dialog holds an account number and a bank.
  bool MaUcet() const;
  // The pick of banks.
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  void btnOKClick();
  void btnZrusClick() { reject(); }

  TSYS_DataSet tblUcet{nullptr, QStringLiteral("tblUcet")};
  TSYS_DBEdit *DBCislo_uctu = nullptr, *DBIban = nullptr;
  TSYS_ButtonEdit* DBKod_banky_refer = nullptr;
  QPushButton *btnOK = nullptr, *btnZrus = nullptr;

private:
  // Stores the account under its code; false after a reported failure.
  bool Uloz();
  QString Kod() const { return sTyp + QString::number(nPorcis); }

  int nPrac = 0, nPorcis = 0, nSubj = 0, nObj = 0;
  QString sTyp;
};
