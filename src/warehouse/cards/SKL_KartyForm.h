#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

#include <QList>

class TSYS_ButtonEdit;

// The record form of a stock card ("Skladové karty", class 708; TSKL_KartyZaznam
// says what a card is). While the opening balance is open it is the entry screen of
// the opening balances, the value following quantity × unit price; otherwise it
// shows the card and its movements. Movement lines are the stock engine's: the shown
// form neither adds nor deletes one.
class TSKL_KartyForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TSKL_KartyForm();

  void FormCreate() override;
  bool FRezim(const QString& sRezim) override;
  bool FBeforeResetPolozka() override;
  bool FBeforeDeletePolozka() override;
  void VFocus() override;
  // Quantity or unit price at 1 January changed by the user: the value and the
  // current quantity follow.
  void DBMnozstvo_11Change();

  TSYS_ButtonEdit* DBSklad = nullptr;
  QList<TSYS_ButtonEdit*> aCiselniky; // store, material code and name, unit, VAT rate
  QList<QWidget*> aEditory;           // the opening balance, limits, prices, surcharge
};
