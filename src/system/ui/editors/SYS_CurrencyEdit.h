#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QLineEdit>

// An amount in euro with two decimals that no dataset holds (the amounts of a VAT
// return's line dialog). It holds the cent value it shows: an assigned amount is
// rounded to cents (halves away from zero) and read back as shown. Zero shows as
// an empty edit; without focus the amount is grouped by thousands ("1 234,56"),
// while it is edited it is plain ("1234,56"). The user types at most two decimals;
// a point becomes the decimal comma. A text that is no number reads as zero.
class TSYS_CurrencyEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TSYS_CurrencyEdit(QWidget* pParent = nullptr);

  Currency Value() const { return nValue; }
  void SetValue(const Currency& nNew);

signals:
  // The value changed, typed or assigned: once per change, never for an
  // assignment or a keystroke that leaves the value as it was.
  void ValueChanged();

protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void Typed(const QString& sText);
  void Show();

  Currency nValue;
};
