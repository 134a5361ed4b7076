#include "system/ui/editors/SYS_DBEditors.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/editors/SYS_DatePopup.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <limits>

namespace {

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// Up to nDecimals decimals after a comma or a point; blanks group the digits.
QRegularExpression AmountPattern(int nDecimals) {
  return QRegularExpression(QStringLiteral("^\\s*-?[0-9 ]*([,.][0-9]{0,%1})?\\s*$").arg(nDecimals));
}

// Day, month and year separated by dots, as far as they are typed.
const QRegularExpression& DatePattern() {
  static const QRegularExpression re(QStringLiteral("^\\s*[0-9]{0,2}(\\.[0-9]{0,2}(\\.[0-9]{0,4})?)?\\s*$"));
  return re;
}

// The decimals an amount always shows: those of the field's display format, two
// (cents) for a field without one.
int AmountDecimals(const TSYS_Field& field) {
  if (field.DisplayFormat.isEmpty())
    return 2;
  const qsizetype nPoint = field.DisplayFormat.indexOf(QLatin1Char('.'));
  return nPoint < 0 ? 0 : std::min<int>(4, int(field.DisplayFormat.mid(nPoint + 1).count(QLatin1Char('0'))));
}

// The decimals that may be typed into a field: two into an amount of money (a
// field its record describes as one), which a save keeps to the cent; four else.
int AmountMaxDecimals(const TSYS_Field& field) {
  return field.DisplayFormat == TSYS_ZaznamPopis::sFormatSumy ? 2 : 4;
}

// Those decimals, and as many more as the amount has, up to four; digits grouped.
QString AmountText(const TSYS_Field& field) {
  const int nDecimals = AmountDecimals(field);
  return FormatCurr(QStringLiteral("#,##0.") + QString(nDecimals, QLatin1Char('0')) +
                        QString(4 - nDecimals, QLatin1Char('#')),
                    field.AsCurrency());
}

// What a message calls the editor's field: the text of the form's label of the
// editor, without its accelerator and colon; the field's own name without one.
QString FieldCaption(const QWidget* pEditor, const TSYS_Field& field) {
  if (const QWidget* pWindow = pEditor->window())
    for (const QLabel* pLabel : pWindow->findChildren<QLabel*>())
      if (pLabel->buddy() == pEditor) {
        QString s = pLabel->text().remove(QLatin1Char('&')).trimmed();
        if (s.endsWith(QLatin1Char(':')))
          s.chop(1);
        if (!s.trimmed().isEmpty())
          return s.trimmed();
      }
  return field.DisplayName();
}

// What an editor's losing the focus does to its value, by why it lost it: a menu of
// its own (a context menu, the code menu) leaves it as it is; another window taking
// the focus (a message, a dialog) writes the value but the user is not done with the
// editor yet; any other way (Tab, Enter, a click, code) leaves it. False when the
// editor has refused its value.
bool PriOdchode(TSYS_FieldLink& link, Qt::FocusReason nReason) {
  if (nReason == Qt::PopupFocusReason)
    return true;
  if (nReason == Qt::ActiveWindowFocusReason)
    return link.Commit();
  return link.Leave();
}

// Runs a change made by the editor itself (not by typing); a failure is reported.
template <class F>
void Guarded(F f) {
  try {
    f();
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

} // namespace

// ---- line edit

TSYS_DBEdit::TSYS_DBEdit(QWidget* pParent) : QLineEdit(pParent), TSYS_DataEditor(this) {
  connect(this, &QLineEdit::textEdited, this, [this] { link.BeginChange(); });
  link.Refresh();
}

void TSYS_DBEdit::ShowText(const QString& sText) {
  if (text() == sText)
    return;
  setText(sText);
  // A text longer than the editor shows its beginning (a name beside its code).
  if (!hasFocus())
    setCursorPosition(0);
}

void TSYS_DBEdit::SetMaska(const QString& sMaska) {
  setInputMask(sMaska);
  // The mask's own characters (before the blank's ";") that are no placeholder of
  // QLineEdit's masks are its separators.
  static const QString sZnaky = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\");
  sOddelovace.clear();
  for (const QChar c : QStringView(sMaska).left(sMaska.indexOf(QLatin1Char(';')) < 0 ? sMaska.size()
                                                                                     : sMaska.indexOf(QLatin1Char(';'))))
    if (!sZnaky.contains(c) && !sOddelovace.contains(c))
      sOddelovace.append(c);
}

void TSYS_DBEdit::ShowField(const TSYS_Field* pField, bool bEditing) {
  int nMax = pField && pField->DataType() == TFieldType::String && pField->Size() > 0 ? pField->Size() : 32767;
  if (nDlzka > 0)
    nMax = std::min(nMax, nDlzka);
  if (JeIbanEdit(this))
    nMax = nIbanSMedzerami; // the blanks are not stored
  // A mask sets the length itself.
  if (inputMask().isEmpty() && maxLength() != nMax) // setting it lays the text out again, even when it stays
    setMaxLength(nMax);
  ShowText(!pField ? QString() : bEditing ? pField->AsString() : pField->DisplayText());
}

void TSYS_DBEdit::StoreField(TSYS_Field& field) {
  QString sText = JeIbanEdit(this) ? QString(text()).remove(u' ') : text();
  for (const QChar c : std::as_const(sOddelovace))
    sText.remove(c);
  field.SetAsString(sText);
}

void TSYS_DBEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (!link.IsModified()) {
    // The edited text may differ from the shown one (amounts, formatted numbers).
    const QString sOld = text();
    link.Refresh();
    if (text() != sOld && (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason))
      selectAll();
  }
}

// The value reaches the field before anything hears that the editor was left. A
// value the field refuses keeps the focus in the editor, its text selected for the
// correction, and runs nothing.
void TSYS_DBEdit::focusOutEvent(QFocusEvent* e) {
  const Qt::FocusReason nReason = e->reason();
  const QPointer<TSYS_DBEdit> pZivy(this);
  const bool bOk = PriOdchode(link, nReason);
  if (!pZivy)
    return;
  QLineEdit::focusOutEvent(e);
  if (nReason == Qt::PopupFocusReason)
    return;
  if (!bOk) {
    if (nReason != Qt::ActiveWindowFocusReason && isVisible()) {
      setFocus(Qt::OtherFocusReason);
      selectAll();
    }
    return;
  }
  if (!link.IsModified())
    link.Refresh();
  setCursorPosition(0);
}

void TSYS_DBEdit::Left() { emit Exit(); }

// Enter writes the value; the form then moves on. A refused value stays, and so
// does the focus.
void TSYS_DBEdit::keyPressEvent(QKeyEvent* e) {
  if (IsEnter(e) && !link.Commit()) {
    selectAll();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

QToolButton* TSYS_DBEdit::EditButton() {
  if (!pEditButton) {
    pEditButton = new QToolButton(this);
    pEditButton->setFocusPolicy(Qt::NoFocus);
    pEditButton->setCursor(Qt::ArrowCursor);
    pEditButton->setAutoRaise(true);
    PlaceButton();
  }
  return pEditButton;
}

void TSYS_DBEdit::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  PlaceButton();
}

void TSYS_DBEdit::PlaceButton() {
  if (!pEditButton)
    return;
  const int nFrame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const int nHeight = height() - 2 * nFrame;
  const int nWidth = std::max(nHeight, pEditButton->sizeHint().width());
  pEditButton->setGeometry(width() - nFrame - nWidth, nFrame, nWidth, nHeight);
  setTextMargins(0, 0, nWidth, 0);
}

// ---- lookup button edit

TSYS_ButtonEdit::TSYS_ButtonEdit(QWidget* pParent) : TSYS_DBEdit(pParent), pButton(EditButton()) {
  pButton->setText(QStringLiteral("…"));
  connect(pButton, &QToolButton::clicked, this, &TSYS_ButtonEdit::Pick);
}

void TSYS_ButtonEdit::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() & Qt::ControlModifier) {
    if (IsEnter(e)) {
      emit Pick();
      return;
    }
    if (e->key() == Qt::Key_Delete) {
      emit Clear();
      return;
    }
  }
  TSYS_DBEdit::keyPressEvent(e);
}

void TSYS_ButtonEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  TSYS_DBEdit::mouseDoubleClickEvent(e);
  emit Open();
}

// ---- date edit

TSYS_DBDateEdit::TSYS_DBDateEdit(QWidget* pParent) : TSYS_DBEdit(pParent) {
  setValidator(new QRegularExpressionValidator(DatePattern(), this));
  setPlaceholderText(QStringLiteral("dd.mm.rrrr"));
  QToolButton* pButton = EditButton();
  pButton->setArrowType(Qt::DownArrow);
  pButton->setToolTip(QStringLiteral("Kalendár"));
  connect(pButton, &QToolButton::clicked, this, &TSYS_DBDateEdit::DropDown);
  ApplyReadOnly(!link.CanModify());
}

void TSYS_DBDateEdit::ApplyReadOnly(bool bReadOnly) {
  setReadOnly(bReadOnly);
  EditButton()->setEnabled(!bReadOnly);
}

// The calendar starts from the field: a date still being typed is written first,
// and a text that is no date is reported and opens nothing.
void TSYS_DBDateEdit::DropDown() {
  if (!link.CanModify() || !link.Commit())
    return;
  const TSYS_Field* pField = link.Field();
  const QDate d = pField && !pField->IsNull() ? pField->AsDate() : QDate();
  if (!pPopup) {
    pPopup = new TSYS_DatePopup(this);
    connect(pPopup, &TSYS_DatePopup::Chosen, this, &TSYS_DBDateEdit::Choose);
  }
  pPopup->Open(d.isValid() ? d : Today(), Today(), this);
}

void TSYS_DBDateEdit::Choose(const QDate& d) {
  if (!link.BeginChange())
    return;
  ShowText(d.isValid() ? DateToStr(d) : QString());
  link.Commit();
}

void TSYS_DBDateEdit::StepDay(int nDays) {
  if (!link.Commit() || !link.BeginChange())
    return;
  Guarded([this, nDays] {
    TSYS_Field* pField = link.Field();
    if (!pField || pField->IsNull())
      return; // no date to step from
    const QVariant v = pField->Value();
    if (v.typeId() == QMetaType::QDate)
      pField->SetValue(v.toDate().addDays(nDays));
    else
      pField->SetValue(v.toDateTime().addDays(nDays));
  });
  link.Refresh();
}

void TSYS_DBDateEdit::keyPressEvent(QKeyEvent* e) {
  const bool bPlus = e->key() == Qt::Key_Plus, bMinus = e->key() == Qt::Key_Minus;
  if (bDayStepping && (e->modifiers() & Qt::KeypadModifier) && (bPlus || bMinus)) {
    StepDay(bPlus ? 1 : -1);
    return; // the date text takes no sign
  }
  if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
    DropDown();
    return;
  }
  TSYS_DBEdit::keyPressEvent(e);
}

void TSYS_DBDateEdit::ShowField(const TSYS_Field* pField, bool) {
  ShowText(pField ? DateToStr(pField->AsDate()) : QString());
}

void TSYS_DBDateEdit::StoreField(TSYS_Field& field) {
  const QString sText = text().trimmed();
  if (sText.isEmpty()) {
    field.Clear();
    return;
  }
  const QDate d = DoplnDatum(sText);
  if (!d.isValid())
    throw EKolmar(QStringLiteral("Pole %1: '%2' nie je platný dátum, zadajte ho v tvare dd.mm.rrrr !")
                      .arg(FieldCaption(this, field), sText));
  field.SetAsDate(d);
}

// ---- amount edit

TSYS_DBCalcEdit::TSYS_DBCalcEdit(QWidget* pParent)
    : TSYS_DBEdit(pParent), pValidator(new QRegularExpressionValidator(AmountPattern(nDesatinne), this)) {
  setValidator(pValidator);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TSYS_DBCalcEdit::ShowField(const TSYS_Field* pField, bool bEditing) {
  // The field's decimals bound what may be typed: an amount never takes a third one.
  const int nNove = pField ? AmountMaxDecimals(*pField) : 4;
  if (nNove != nDesatinne) {
    nDesatinne = nNove;
    pValidator->setRegularExpression(AmountPattern(nDesatinne));
  }
  if (!pField || pField->IsNull())
    ShowText(QString());
  else if (bEditing || (pField->DisplayFormat.isEmpty() && !pField->OnGetText))
    ShowText(AmountText(*pField));
  else
    ShowText(pField->DisplayText());
}

void TSYS_DBCalcEdit::StoreField(TSYS_Field& field) {
  const QString sText = text().trimmed();
  if (sText.isEmpty()) {
    field.Clear();
    return;
  }
  // A text that is no amount keeps the old value; the message says why. The marker
  // is the lowest amount there is, far below any amount of an account.
  static const Currency nNone = Currency::FromRaw(std::numeric_limits<qint64>::min());
  const Currency c = StrToCurrDef(sText, nNone);
  if (c == nNone)
    throw EKolmar(QStringLiteral("Pole %1: '%2' nie je platná suma !").arg(FieldCaption(this, field), sText));
  field.SetAsCurrency(c);
}

void TSYS_DBCalcEdit::mouseDoubleClickEvent(QMouseEvent*) {
  if (!link.BeginChange())
    return;
  Guarded([this] {
    if (TSYS_Field* pField = link.Field())
      pField->Clear();
  });
  link.Refresh();
}

// ---- check box

TSYS_DBCheckBox::TSYS_DBCheckBox(const QString& sCaption, QWidget* pParent) : QCheckBox(sCaption, pParent), TSYS_DataEditor(this) {
  connect(this, &QCheckBox::clicked, this, [this] {
    if (link.BeginChange())
      link.Leave();
  });
  link.Refresh();
}

// A column of the server's boolean type keeps true and false, not the two texts.
void TSYS_DBCheckBox::ShowField(const TSYS_Field* pField, bool) {
  if (pField && pField->DataType() == TFieldType::Boolean)
    setChecked(!pField->IsNull() && pField->AsBoolean());
  else
    setChecked(pField && pField->AsString().trimmed() == sZapnute);
}

void TSYS_DBCheckBox::StoreField(TSYS_Field& field) {
  if (field.DataType() == TFieldType::Boolean)
    field.SetAsBoolean(isChecked());
  else
    field.SetAsString(isChecked() ? sZapnute : sVypnute);
}

// ---- combo box of codes

TSYS_DBComboBox::TSYS_DBComboBox(QWidget* pParent) : QComboBox(pParent), TSYS_DataEditor(this) {
  connect(this, &QComboBox::activated, this, [this] {
    if (link.BeginChange())
      link.Leave();
  });
  link.Refresh();
}

void TSYS_DBComboBox::SetCodes(const TSYS_ComboColumn& column, bool bPrazdna) {
  clear();
  if (bPrazdna)
    addItem(QString());
  for (const TSYS_ComboItem& item : column.aItems)
    addItem(item.sText, item.vValue);
  link.Refresh();
}

void TSYS_DBComboBox::ShowField(const TSYS_Field* pField, bool) {
  // A null field shows the empty entry when there is one.
  int nIndex = count() > 0 && !itemData(0).isValid() ? 0 : -1;
  if (pField && !pField->IsNull()) {
    nIndex = -1;
    const QString sValue = pField->AsString();
    for (int i = 0; i < count() && nIndex < 0; ++i)
      if (itemData(i).isValid() && itemData(i).toString() == sValue)
        nIndex = i;
  }
  setCurrentIndex(nIndex);
}

void TSYS_DBComboBox::StoreField(TSYS_Field& field) {
  if (currentIndex() < 0 || !itemData(currentIndex()).isValid())
    field.Clear();
  else
    field.SetValue(itemData(currentIndex()));
}

// ---- memo

template <class TText>
TSYS_DBTextEdit<TText>::TSYS_DBTextEdit(QWidget* pParent) : TText(pParent), TSYS_DataEditor(this) {
  QObject::connect(this, &TText::textChanged, this, [this] {
    if (!bShowing)
      link.BeginChange();
  });
}

template <class TText>
void TSYS_DBTextEdit<TText>::Show(const std::function<void()>& fShow) {
  bShowing = true;
  fShow();
  bShowing = false;
}

template <class TText>
void TSYS_DBTextEdit<TText>::focusOutEvent(QFocusEvent* e) {
  PriOdchode(link, e->reason());
  TText::focusOutEvent(e);
}

template class TSYS_DBTextEdit<QPlainTextEdit>;
template class TSYS_DBTextEdit<QTextEdit>;

TSYS_DBMemo::TSYS_DBMemo(QWidget* pParent) : TSYS_DBTextEdit(pParent) { link.Refresh(); }

void TSYS_DBMemo::ShowField(const TSYS_Field* pField, bool) {
  const QString sText = pField ? pField->AsString() : QString();
  if (toPlainText() != sText)
    Show([&] { setPlainText(sText); });
}

void TSYS_DBMemo::StoreField(TSYS_Field& field) { field.SetAsString(toPlainText()); }

// ---- rich text

TSYS_DBRichEdit::TSYS_DBRichEdit(QWidget* pParent) : TSYS_DBTextEdit(pParent) {
  setAcceptRichText(true);
  link.Refresh();
}

void TSYS_DBRichEdit::ShowField(const TSYS_Field* pField, bool) {
  Show([&] {
    if (pField && !pField->AsString().isEmpty())
      setHtml(pField->AsString());
    else
      clear();
  });
}

// An empty document is stored as an empty text, not as the frame of an HTML page.
void TSYS_DBRichEdit::StoreField(TSYS_Field& field) {
  field.SetAsString(document()->isEmpty() ? QString() : toHtml());
}
