#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_FieldLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>

class QRegularExpressionValidator;
class QToolButton;
class TSYS_DatePopup;

// Editors bound to one field of a dataset through a TSYS_FieldLink. Each is bound by
// SetField(dataset, field name) and reached by Link() for read-only state and writes.
// Text editors write their value when they are left or on Enter; the check box and
// the combo box write at every choice. What a form runs then it subscribes to the
// field (TSYS_FieldLink::OnLeave), which hears of it after the value was written.

// A one-line text; the field's declared length limits the text. A text wider than
// the editor shows its beginning while the editor has no focus.
class TSYS_DBEdit : public QLineEdit, public TSYS_DataEditor {
  Q_OBJECT
public:
  explicit TSYS_DBEdit(QWidget* pParent = nullptr);

  int nDlzka = 0; // above 0: the typed text is at most this long, within the field's length
  // An input mask (QLineEdit's) whose separators are shown and typed past but not
  // stored: a code kept as "123456" shows and is typed as "12.34.56".
  void SetMaska(const QString& sMaska);

  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override;
  void ApplyReadOnly(bool bReadOnly) override { setReadOnly(bReadOnly); }
  void Left() override;

signals:
  // The editor was left, after its value was written; not after a refused value.
  // For the framework's own wiring of an editor (a lookup resolving its typed text);
  // a form's handlers subscribe to the field.
  void Exit();

protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Shows sText without counting as a change by the user.
  void ShowText(const QString& sText);
  // The button inside the right edge of the editor, made at the first call; the
  // text stops short of it.
  QToolButton* EditButton();

private:
  void PlaceButton();
  QString sOddelovace; // the separators of the mask, left out of the stored text

  QToolButton* pEditButton = nullptr;
};

// The lookup editor: a line edit with a button. The button and Ctrl+Enter ask for a
// pick, Ctrl+Del for clearing, a double click for opening the linked record; the
// form that owns the editor connects these and decides (a read-only editor still
// signals, the receiver checks). Forms name it "DB" + the bound field.
class TSYS_ButtonEdit : public TSYS_DBEdit {
  Q_OBJECT
public:
  explicit TSYS_ButtonEdit(QWidget* pParent = nullptr);
  QToolButton* Button() const { return pButton; }

  // 0 while the text is what the program filled in; the form sets it to 1 when the
  // user changes the text and back to 0 when it fills or clears the lookup.
  int Tag = 0;

signals:
  void Pick();
  void Clear();
  void Open();

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
  QToolButton* pButton;
};

// A date as "dd.mm.yyyy"; an empty text is NULL; "d.m." takes the working year and
// "d" the working month too (DoplnDatum). A text that is no date is reported, named
// by the editor's label, and the field keeps its value. The button, F4 and Alt+Down drop down a calendar
// on the field's date (today's when it has none) with "Dnes" and "Vymazať"; what is
// chosen there is written at once. With day stepping on, the keypad's + and - move
// the date a day on, a browsing record going into edit first.
class TSYS_DBDateEdit : public TSYS_DBEdit {
  Q_OBJECT
public:
  explicit TSYS_DBDateEdit(QWidget* pParent = nullptr);
  QToolButton* Button() { return EditButton(); }
  // The calendar, made when it first drops down.
  TSYS_DatePopup* Popup() const { return pPopup; }
  void DropDown();
  void SetDayStepping(bool b) { bDayStepping = b; }
  bool DayStepping() const { return bDayStepping; }

  // The date "Dnes" chooses and the calendar of an empty field shows.
  std::function<QDate()> Today = [] { return QDate::currentDate(); };

  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override;
  void ApplyReadOnly(bool bReadOnly) override;

protected:
  void keyPressEvent(QKeyEvent* e) override;

private:
  // Writes a date chosen in the calendar; an invalid one empties the field.
  void Choose(const QDate& d);
  void StepDay(int nDays);

  TSYS_DatePopup* pPopup = nullptr;
  bool bDayStepping = false;
};

// An amount: shown by the field's display format, two decimals without one; edited
// with those decimals and as many more as the amount has, up to four, a decimal
// comma, blanks between the digits allowed. An empty text and a double click set NULL.
class TSYS_DBCalcEdit : public TSYS_DBEdit {
  Q_OBJECT
public:
  explicit TSYS_DBCalcEdit(QWidget* pParent = nullptr);
  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override;

protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
  int nDesatinne = 4; // the decimals that may be typed: two into an amount of money
  QRegularExpressionValidator* pValidator;
};

// A yes/no column stored as 'A' or 'N' (or the two values a column keeps instead,
// such as "1" and "0"), or a boolean column as true and false; NULL and any other
// value show unchecked.
class TSYS_DBCheckBox : public QCheckBox, public TSYS_DataEditor {
  Q_OBJECT
public:
  explicit TSYS_DBCheckBox(const QString& sCaption = QString(), QWidget* pParent = nullptr);

  QString sZapnute = QStringLiteral("A"), sVypnute = QStringLiteral("N");

  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override;
  void ApplyReadOnly(bool bReadOnly) override { setEnabled(!bReadOnly); }
};

// A coded column: the items show the codes' descriptions and store their values. A
// value that is no code of the column shows no item.
class TSYS_DBComboBox : public QComboBox, public TSYS_DataEditor {
  Q_OBJECT
public:
  explicit TSYS_DBComboBox(QWidget* pParent = nullptr);
  // The column's codes; bPrazdna puts an empty entry first, shown for a null
  // field and clearing it when chosen.
  void SetCodes(const TSYS_ComboColumn& column, bool bPrazdna = false);

  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override;
  void ApplyReadOnly(bool bReadOnly) override { setEnabled(!bReadOnly); }
};

// What the editors of several lines share, over the text widget TText (plain or
// formatted text): a change the user makes starts the field's change, a value shown
// does not; read-only as the binding is; left as a one-line text is.
template <class TText>
class TSYS_DBTextEdit : public TText, public TSYS_DataEditor {
public:
  void ApplyReadOnly(bool bReadOnly) override { this->setReadOnly(bReadOnly); }

protected:
  explicit TSYS_DBTextEdit(QWidget* pParent);
  void focusOutEvent(QFocusEvent* e) override;
  // Runs fShow, which puts the field's value into the widget, as no change by the user.
  void Show(const std::function<void()>& fShow);

private:
  bool bShowing = false;
};
extern template class TSYS_DBTextEdit<QPlainTextEdit>;
extern template class TSYS_DBTextEdit<QTextEdit>;

// Several lines of plain text.
class TSYS_DBMemo : public TSYS_DBTextEdit<QPlainTextEdit> {
  Q_OBJECT
public:
  explicit TSYS_DBMemo(QWidget* pParent = nullptr);

  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override;
};

// Formatted text, kept in the text column as Qt HTML.
class TSYS_DBRichEdit : public TSYS_DBTextEdit<QTextEdit> {
  Q_OBJECT
public:
  explicit TSYS_DBRichEdit(QWidget* pParent = nullptr);

  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override;
};
