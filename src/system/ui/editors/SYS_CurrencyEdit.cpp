/*
 * Keeps one cent-rounded amount and its text in step: typing reaches Typed through textEdited,
 * code comes in through SetValue. Both return early when the rounded amount equals nValue. Show
 * turns the value into text after an assignment that changes it and whenever focus comes or goes.
 */
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include "system/core/text/SYS_Format.h"

#include <QRegularExpression>
#include <QValidator>

namespace {

// A sign, digits and at most two decimals after a comma; a typed point is taken
// for the comma.
class TCentValidator : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString& sInput, int&) const override {
    sInput.replace(u'.', u',');
    static const QRegularExpression re(QStringLiteral("^-?\\d*(,\\d{0,2})?$"));
    return re.match(sInput).hasMatch() ? Acceptable : Invalid;
  }
};

} // namespace

TSYS_CurrencyEdit::TSYS_CurrencyEdit(QWidget* pParent) : QLineEdit(pParent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValidator(new TCentValidator(this));
  connect(this, &QLineEdit::textEdited, this, &TSYS_CurrencyEdit::Typed);
}

void TSYS_CurrencyEdit::SetValue(const Currency& nNew) {
  const Currency nCent = nNew.RoundHalfUp(2);
  if (nCent == nValue)
    return;
  nValue = nCent;
  Show();
  emit ValueChanged();
}

void TSYS_CurrencyEdit::Typed(const QString& sText) {
  // A text being typed ("-", "12,", ",5") reads as the number it begins.
  QString s = sText;
  if (s.endsWith(u','))
    s.chop(1);
  // ",5" becomes "0,5" and "-,5" becomes "-0,5"; a lone "," is already empty here.
  if (s.startsWith(u',') || s.startsWith(QLatin1String("-,")))
    s.insert(s.indexOf(u','), u'0');
  const Currency nTyped = StrToCurrDef(s, Currency()).RoundHalfUp(2);
  if (nTyped == nValue)
    return;
  // The text is left alone: Show would turn a typed "1" into "1,00" and move the cursor.
  nValue = nTyped;
  emit ValueChanged();
}

void TSYS_CurrencyEdit::Show() {
  if (nValue == Currency())
    setText(QString());
  else
    setText(FormatCurr(hasFocus() ? QStringLiteral("0.00") : QStringLiteral("#,##0.00"), nValue));
}

void TSYS_CurrencyEdit::focusInEvent(QFocusEvent* e) {
  // The blank in "1 234,56" fails the validator's pattern, so the plain text must be back before
  // typing starts.
  Show();
  QLineEdit::focusInEvent(e);
}

void TSYS_CurrencyEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  Show();
}
