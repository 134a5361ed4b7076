#include "support/ScriptedPrompter.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_DatePopup.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace SYS_Layout;

namespace {

Currency Amount(const char* s) { return Currency(QString::fromLatin1(s)); }

// Two records of a document header with a column for every kind of editor, shown
// on a window with one editor per column and a plain line edit to move the focus to.
struct TForm {
  TSYS_DataSet ds;
  QWidget window;
  QLineEdit* pOther = nullptr;

  TForm() {
    ds.AddField(QStringLiteral("nazov"), TFieldType::String, 10);
    ds.AddField(QStringLiteral("datum"), TFieldType::Date).DisplayLabel = QStringLiteral("Dátum");
    ds.AddField(QStringLiteral("suma"), TFieldType::Currency).DisplayFormat = QStringLiteral("#,##0.00");
    ds.AddField(QStringLiteral("partner_refer"), TFieldType::String, 20);
    ds.AddField(QStringLiteral("platca"), TFieldType::String, 1);
    ds.AddField(QStringLiteral("stav"), TFieldType::String, 1);
    ds.AddField(QStringLiteral("typ"), TFieldType::Integer);
    ds.AddField(QStringLiteral("poznamka"), TFieldType::String);
    ds.AddField(QStringLiteral("text"), TFieldType::String);
    ds.AddField(QStringLiteral("vznik"), TFieldType::DateTime);
    ds.CreateDataSet();
    Add({"Prvý", QDate(2024, 1, 15), CurrVar(Amount("1500.25")), "P1", "A", "R", -1, "riadok 1\nriadok 2",
         "<p><b>tučné</b> písmo</p>", QDateTime(QDate(2024, 1, 31), QTime(8, 30))});
    Add({"Druhý", QDate(2024, 2, 29), CurrVar(Amount("-7")), "P2", "N", "Z", 1, "", ""});
    ds.First();

    TSYS_FormLayout(&window, ds)
        .Row("Názov:", Edit(QStringLiteral("nazov")))
        .Row("Dátum:", Date(QStringLiteral("datum")), "Suma:", Calc(QStringLiteral("suma")))
        .Row("Partner:", Lookup(QStringLiteral("partner_refer")))
        .Row(Check(QStringLiteral("platca"), QStringLiteral("Platca DPH")), "Stav:",
             Combo(QStringLiteral("stav"), TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)), "Typ:",
             Combo(QStringLiteral("typ"), TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypLoginu)))
        .Row("Poznámka:", Memo(QStringLiteral("poznamka")))
        .Row("Text:", Rich(QStringLiteral("text")))
        .Row("Vznik:", Date(QStringLiteral("vznik")));
    pOther = new QLineEdit(&window);
    window.layout()->addWidget(pOther);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }

  void Add(const QVariantList& aValues) {
    ds.Append();
    for (int i = 0; i < aValues.size(); ++i)
      ds.Field(i).SetValue(aValues[i]);
    ds.Post();
  }

  template <class T = QWidget>
  T* Get(const QString& sName) const {
    T* p = window.findChild<T*>(sName);
    EXPECT_TRUE(p) << sName.toStdString();
    return p;
  }
  TSYS_Field& F(const char* s) const { return ds.FieldByName(QString::fromLatin1(s)); }

  // Real focus changes, so the editors see the focus events a user's Tab gives.
  static bool Focus(QWidget* p) {
    p->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return p->hasFocus();
  }
  bool Leave() const { return Focus(pOther); }
};

void Key(QWidget* p, int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& sText = QString()) {
  QKeyEvent press(QEvent::KeyPress, nKey, mods, sText);
  QApplication::sendEvent(p, &press);
  QKeyEvent release(QEvent::KeyRelease, nKey, mods, sText);
  QApplication::sendEvent(p, &release);
}

void Type(QWidget* p, const QString& s) {
  for (QChar c : s)
    Key(p, Qt::Key_unknown, Qt::NoModifier, QString(c));
}

void DoubleClick(QWidget* p) {
  const QPointF at(p->width() / 4.0, p->height() / 2.0);
  QMouseEvent e(QEvent::MouseButtonDblClick, at, p->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(p, &e);
}

// Replaces the whole text of a line edit or a memo as a user does: select, type.
void Retype(QWidget* p, const QString& s) {
  if (auto* pLine = qobject_cast<QLineEdit*>(p))
    pLine->selectAll();
  else if (auto* pMemo = qobject_cast<QPlainTextEdit*>(p))
    pMemo->selectAll();
  if (s.isEmpty())
    Key(p, Qt::Key_Delete);
  else
    Type(p, s);
}

QString ShownText(QWidget* p) {
  if (auto* pLine = qobject_cast<QLineEdit*>(p))
    return pLine->text();
  if (auto* pMemo = qobject_cast<QPlainTextEdit*>(p))
    return pMemo->toPlainText();
  return {};
}

} // namespace

// A typed value reaches the field when the editor is left, not before; the editor
// then shows the field's value as the field formats it.
TEST(SYS_DBEditors, TypedValueReachesTheFieldWhenLeft) {
  struct TCase {
    const char* sEditor;
    const char* sField;
    QString sTyped;
    QVariant vExpected;
    QString sShown;
  };
  const TCase aCases[] = {
      {"nazov", "nazov", QStringLiteral("Nový názov"), QStringLiteral("Nový názov"), QStringLiteral("Nový názov")},
      // The field's declared length of 10 stops the typing.
      {"nazov", "nazov", QStringLiteral("Nový názov dlhý"), QStringLiteral("Nový názov"), QStringLiteral("Nový názov")},
      {"datum", "datum", QStringLiteral("5.3.2024"), QDate(2024, 3, 5), QStringLiteral("05.03.2024")},
      {"datum", "datum", QString(), QVariant(), QString()},
      {"suma", "suma", QStringLiteral("12 345 678 901 234,5678"), CurrVar(Amount("12345678901234.5678")),
       QStringLiteral("12 345 678 901 234,57")},
      {"suma", "suma", QStringLiteral("-0.5"), CurrVar(Amount("-0.5")), QStringLiteral("-0,50")},
      {"suma", "suma", QString(), QVariant(), QString()},
      {"DBpartner_refer", "partner_refer", QStringLiteral("ABC"), QStringLiteral("ABC"), QStringLiteral("ABC")},
      {"poznamka", "poznamka", QStringLiteral("iný text"), QStringLiteral("iný text"), QStringLiteral("iný text")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(std::string(c.sEditor) + " <- '" + c.sTyped.toStdString() + "'");
    TForm form;
    QWidget* pEditor = form.Get(QString::fromLatin1(c.sEditor));
    const QVariant vOld = form.F(c.sField).Value();
    ASSERT_TRUE(TForm::Focus(pEditor));
    Retype(pEditor, c.sTyped);
    EXPECT_EQ(form.ds.State(), TDataSetState::Edit);
    EXPECT_EQ(form.F(c.sField).Value(), vOld);
    ASSERT_TRUE(form.Leave());
    EXPECT_EQ(form.F(c.sField).Value(), c.vExpected);
    EXPECT_EQ(form.F(c.sField).IsNull(), !c.vExpected.isValid());
    EXPECT_EQ(ShownText(pEditor), c.sShown);
  }
}

// What a field runs when the user is done with its editor runs once, after the
// typed value reached the field, whichever way the editor is left: Tab, Shift+Tab,
// a click elsewhere or the form's save; a check box and a combo box at the choice.
TEST(SYS_DBEditors, FieldRunsWhenLeftAfterTheValueIsWritten) {
  struct TWay {
    const char* sWay;
    std::function<void(TForm&, QWidget*)> fLeave;
  };
  const TWay aWays[] = {
      {"Tab", [](TForm&, QWidget* p) { QTest::keyClick(p, Qt::Key_Tab); }},
      {"Shift+Tab", [](TForm&, QWidget* p) { QTest::keyClick(p, Qt::Key_Backtab, Qt::ShiftModifier); }},
      {"click elsewhere", [](TForm& form, QWidget*) { QTest::mouseClick(form.pOther, Qt::LeftButton); }},
      {"save", [](TForm& form, QWidget*) { EXPECT_TRUE(TSYS_FieldLink::LeaveFocused(&form.window)); }},
  };
  struct TCase {
    const char* sEditor;
    const char* sField;
    QString sTyped;
    QVariant vExpected;
  };
  const TCase aCases[] = {
      {"nazov", "nazov", QStringLiteral("Nový"), QStringLiteral("Nový")},
      {"datum", "datum", QStringLiteral("5.1.2026"), QDate(2026, 1, 5)},
      {"suma", "suma", QStringLiteral("200,5"), CurrVar(Amount("200.5"))},
      {"DBpartner_refer", "partner_refer", QStringLiteral("P9"), QStringLiteral("P9")},
  };
  for (const TWay& way : aWays)
    for (const TCase& c : aCases) {
      SCOPED_TRACE(std::string(c.sEditor) + ", " + way.sWay);
      TForm form;
      QWidget* pEditor = form.Get(QString::fromLatin1(c.sEditor));
      QVariantList aSeen;
      QObject context;
      TSYS_FieldLink::OnLeave(form.ds, QString::fromLatin1(c.sField).toUpper(), &context,
                              [&] { aSeen << form.F(c.sField).Value(); });
      ASSERT_TRUE(TForm::Focus(pEditor));
      Retype(pEditor, c.sTyped);
      way.fLeave(form, pEditor);
      QApplication::processEvents();
      EXPECT_EQ(aSeen, QVariantList{c.vExpected});
    }

  // A choice in a check box or a combo box by the keyboard.
  TForm form;
  QStringList aSeen;
  QObject context;
  for (const char* s : {"platca", "stav"})
    TSYS_FieldLink::OnLeave(form.ds, QString::fromLatin1(s), &context,
                            [&, s] { aSeen << form.F(s).AsString(); });
  auto* pPlatca = form.Get<QCheckBox>(QStringLiteral("platca"));
  ASSERT_TRUE(TForm::Focus(pPlatca));
  QTest::keyClick(pPlatca, Qt::Key_Space);
  auto* pStav = form.Get<QComboBox>(QStringLiteral("stav"));
  ASSERT_TRUE(TForm::Focus(pStav));
  const int nStav = pStav->currentIndex();
  QTest::keyClick(pStav, nStav + 1 < pStav->count() ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_NE(pStav->currentIndex(), nStav);
  EXPECT_EQ(aSeen, QStringList({QStringLiteral("N"), pStav->currentData().toString()}));
  // Only leaving runs it, not the keys typed before.
  form.Leave();
  EXPECT_EQ(aSeen.size(), 2);

  // It ends with its context.
  aSeen.clear();
  {
    QObject shortLived;
    TSYS_FieldLink::OnLeave(form.ds, QStringLiteral("nazov"), &shortLived, [&] { aSeen << QStringLiteral("x"); });
  }
  ASSERT_TRUE(TForm::Focus(form.Get(QStringLiteral("nazov"))));
  ASSERT_TRUE(form.Leave());
  EXPECT_TRUE(aSeen.isEmpty());
}

// What a field runs on a change hears the value once it reached the field, never
// the keys still being typed, and a change by code too.
TEST(SYS_DBEditors, FieldChangeRunsOnceTheValueIsWritten) {
  TForm form;
  QStringList aSeen;
  QObject context;
  TSYS_FieldLink::OnChange(form.ds, QStringLiteral("NAZOV"), &context, [&] { aSeen << form.F("nazov").AsString(); });
  auto* pNazov = form.Get<QLineEdit>(QStringLiteral("nazov"));
  ASSERT_TRUE(TForm::Focus(pNazov));
  Retype(pNazov, QStringLiteral("Op"));
  EXPECT_TRUE(aSeen.isEmpty());
  QTest::keyClick(pNazov, Qt::Key_Tab);
  EXPECT_EQ(aSeen, QStringList{QStringLiteral("Op")});
  form.F("nazov").SetAsString(QStringLiteral("Kód"));
  EXPECT_EQ(aSeen, QStringList({QStringLiteral("Op"), QStringLiteral("Kód")}));
}

// An amount is edited with all its decimals and shown by the field's format.
TEST(SYS_DBEditors, AmountShowsItsDisplayFormatUntilFocused) {
  TForm form;
  auto* pSuma = form.Get<QLineEdit>(QStringLiteral("suma"));
  form.ds.Edit();
  form.F("suma").SetAsCurrency(Amount("-1234567.8912"));
  EXPECT_EQ(pSuma->text(), QStringLiteral("-1 234 567,89"));
  ASSERT_TRUE(TForm::Focus(pSuma));
  EXPECT_EQ(pSuma->text(), QStringLiteral("-1 234 567,8912"));
  ASSERT_TRUE(form.Leave());
  EXPECT_EQ(form.F("suma").AsCurrency(), Amount("-1234567.8912"));
  EXPECT_EQ(pSuma->text(), QStringLiteral("-1 234 567,89"));
}

namespace {

// A shown window with one amount editor over the field "suma" of display format
// sFormat, holding sValue (null: none), and an editor to leave it for.
struct TAmountWindow {
  TSYS_DataSet ds;
  QWidget window;
  QLineEdit *pSuma = nullptr, *pOther = nullptr;
  TAmountWindow(const char* sFormat, const char* sValue) {
    ds.AddField(QStringLiteral("suma"), TFieldType::Currency).DisplayFormat = QString::fromLatin1(sFormat);
    ds.CreateDataSet();
    ds.Append();
    if (sValue)
      ds.FieldByName(QStringLiteral("suma")).SetAsCurrency(Amount(sValue));
    ds.Post();
    TSYS_FormLayout(&window, ds).Row("Suma:", Calc(QStringLiteral("suma")));
    pOther = new QLineEdit(&window);
    window.layout()->addWidget(pOther);
    window.show();
    window.activateWindow();
    pSuma = window.findChild<QLineEdit*>(QStringLiteral("suma"));
  }
};

} // namespace

// An amount always shows the decimals of its column: its format's, two without
// one; while it is edited also the further decimals it has, up to four.
TEST(SYS_DBEditors, AmountShowsTheDecimalsOfItsColumn) {
  struct TCase {
    const char* sFormat;
    const char* sValue;
    QString sShown, sEdited;
  } aCases[] = {
      {"", "200.5", QStringLiteral("200,50"), QStringLiteral("200,50")},
      {"", "1234", QStringLiteral("1 234,00"), QStringLiteral("1 234,00")},
      {"", "1.2345", QStringLiteral("1,2345"), QStringLiteral("1,2345")},
      {",0.000", "1.5", QStringLiteral("1,500"), QStringLiteral("1,500")},
      {",0.000", "1.2345", QStringLiteral("1,235"), QStringLiteral("1,2345")},
      {"0", "7.25", QStringLiteral("7"), QStringLiteral("7,25")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(std::string(c.sFormat) + " " + c.sValue);
    TAmountWindow w(c.sFormat, c.sValue);
    EXPECT_EQ(w.pSuma->text(), c.sShown);
    ASSERT_TRUE(TForm::Focus(w.pSuma));
    EXPECT_EQ(w.pSuma->text(), c.sEdited);
    ASSERT_TRUE(TForm::Focus(w.pOther));
    EXPECT_EQ(w.pSuma->text(), c.sShown);
    EXPECT_EQ(w.ds.FieldByName(QStringLiteral("suma")).AsCurrency(), Amount(c.sValue));
  }
}

// An amount of money (its record's amount format) takes no third decimal as it is
// typed; another number keeps its four.
TEST(SYS_DBEditors, AmountOfMoneyTakesNoThirdDecimal) {
  const struct {
    const char* sFormat;
    const char* sTyped;
    QString sText;
    const char* sValue;
  } aCases[] = {
      {",0.00", "10,005", QStringLiteral("10,00"), "10"},
      {",0.00", "-7.125", QStringLiteral("-7.12"), "-7.12"},
      {",0.00", "3,5", QStringLiteral("3,5"), "3.5"},
      {",0.0000", "10,0051", QStringLiteral("10,0051"), "10.0051"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::string(c.sFormat) + " <- " + c.sTyped);
    TAmountWindow w(c.sFormat, nullptr);
    ASSERT_TRUE(TForm::Focus(w.pSuma));
    Retype(w.pSuma, QString::fromLatin1(c.sTyped));
    EXPECT_EQ(w.pSuma->text(), c.sText);
    ASSERT_TRUE(TForm::Focus(w.pOther));
    EXPECT_EQ(w.ds.FieldByName(QStringLiteral("suma")).AsCurrency(), Amount(c.sValue));
  }
}

// A text longer than its editor shows its beginning: filled by the program, and
// once the user has left the editor.
TEST(SYS_DBEditors, LongTextShowsItsBeginning) {
  TForm form;
  auto* pPartner = form.Get<QLineEdit>(QStringLiteral("DBpartner_refer"));
  pPartner->setFixedWidth(40);
  form.ds.Edit();
  form.F("partner_refer").SetAsString(QStringLiteral("Dlhé meno partnera"));
  EXPECT_EQ(pPartner->text(), QStringLiteral("Dlhé meno partnera"));
  EXPECT_EQ(pPartner->cursorPosition(), 0);
  ASSERT_TRUE(TForm::Focus(pPartner));
  pPartner->end(false);
  Type(pPartner, QStringLiteral(" a"));
  ASSERT_TRUE(form.Leave());
  EXPECT_EQ(form.F("partner_refer").AsString(), QStringLiteral("Dlhé meno partnera a"));
  EXPECT_EQ(pPartner->cursorPosition(), 0);
}

// Enter writes the value at once; UpdateRecord writes what is still in the editors
// so that Post keeps it.
TEST(SYS_DBEditors, EnterAndUpdateRecordWriteTheEditors) {
  TForm form;
  auto* pNazov = form.Get<QLineEdit>(QStringLiteral("nazov"));
  ASSERT_TRUE(TForm::Focus(pNazov));
  Retype(pNazov, QStringLiteral("Enter"));
  Key(pNazov, Qt::Key_Return);
  EXPECT_EQ(form.F("nazov").AsString(), QStringLiteral("Enter"));
  EXPECT_TRUE(pNazov->hasFocus());

  auto* pSuma = form.Get<QLineEdit>(QStringLiteral("suma"));
  ASSERT_TRUE(TForm::Focus(pSuma));
  Retype(pSuma, QStringLiteral("99,99"));
  EXPECT_EQ(form.F("suma").AsCurrency(), Amount("1500.25"));
  TSYS_FieldLink::UpdateRecord(form.ds);
  form.ds.Post();
  EXPECT_EQ(form.F("suma").AsCurrency(), Amount("99.99"));
  EXPECT_EQ(form.F("nazov").AsString(), QStringLiteral("Enter"));
  EXPECT_EQ(form.ds.State(), TDataSetState::Browse);
}

// A text that is no value is reported when the editor is left; the field keeps its
// value, the editor keeps the text for the correction and the focus, and nothing
// that runs when the field is left runs. Before a post the same text raises.
TEST(SYS_DBEditors, InvalidTextKeepsTheValueAndIsReported) {
  struct TCase {
    const char* sEditor;
    QString sTyped;
    QString sLabel; // the editor's label names the field in the message
  };
  const TCase aCases[] = {
      {"datum", QStringLiteral("31.02.2024"), QStringLiteral("Dátum")},
      {"datum", QStringLiteral("15.13"), QStringLiteral("Dátum")},
      {"datum", QStringLiteral("32.1."), QStringLiteral("Dátum")},
      {"suma", QStringLiteral("-,"), QStringLiteral("Suma")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(std::string(c.sEditor) + " <- " + c.sTyped.toStdString());
    TForm form;
    TScriptedPrompter prompter;
    auto* pEditor = form.Get<QLineEdit>(QString::fromLatin1(c.sEditor));
    const QVariant vOld = form.F(c.sEditor).Value();
    int nOdchody = 0;
    QObject context;
    TSYS_FieldLink::OnLeave(form.ds, QString::fromLatin1(c.sEditor), &context, [&] { ++nOdchody; });

    ASSERT_TRUE(TForm::Focus(pEditor));
    Retype(pEditor, c.sTyped);
    ASSERT_EQ(pEditor->text(), c.sTyped);
    QTest::keyClick(pEditor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(pEditor->hasFocus());
    EXPECT_EQ(form.F(c.sEditor).Value(), vOld);
    EXPECT_EQ(pEditor->text(), c.sTyped);
    EXPECT_EQ(pEditor->selectedText(), c.sTyped);
    EXPECT_EQ(nOdchody, 0);
    ASSERT_EQ(prompter.aMessages.size(), 1);
    EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Fail);
    EXPECT_TRUE(prompter.aMessages[0].sText.contains(QStringLiteral("'%1' nie je platn").arg(c.sTyped)))
        << prompter.aMessages[0].sText.toStdString();
    EXPECT_TRUE(prompter.aMessages[0].sText.startsWith(QStringLiteral("Pole %1: '").arg(c.sLabel)))
        << prompter.aMessages[0].sText.toStdString();

    // Enter and the form's save are refused alike, with the message once each.
    Key(pEditor, Qt::Key_Return);
    EXPECT_TRUE(pEditor->hasFocus());
    EXPECT_FALSE(TSYS_FieldLink::LeaveFocused(&form.window));
    EXPECT_EQ(prompter.aMessages.size(), 3);
    EXPECT_EQ(nOdchody, 0);
    EXPECT_THROW(TSYS_FieldLink::UpdateRecord(form.ds), EKolmar);
    EXPECT_EQ(form.F(c.sEditor).Value(), vOld);

    // The corrected text goes through.
    Retype(pEditor, c.sEditor == std::string("suma") ? QStringLiteral("7,5") : QStringLiteral("1.2.2024"));
    ASSERT_TRUE(form.Leave());
    EXPECT_EQ(nOdchody, 1);
    EXPECT_NE(form.F(c.sEditor).Value(), vOld);
    EXPECT_EQ(prompter.aMessages.size(), 3);
  }
}

// A double click empties an amount, also in a browsing record; not a read-only one.
TEST(SYS_DBEditors, DoubleClickEmptiesAnAmount) {
  TForm form;
  auto* pSuma = form.Get<TSYS_DBCalcEdit>(QStringLiteral("suma"));
  pSuma->Link().SetReadOnly(true);
  DoubleClick(pSuma);
  EXPECT_EQ(form.ds.State(), TDataSetState::Browse);
  EXPECT_EQ(form.F("suma").AsCurrency(), Amount("1500.25"));

  pSuma->Link().SetReadOnly(false);
  DoubleClick(pSuma);
  EXPECT_EQ(form.ds.State(), TDataSetState::Edit);
  EXPECT_TRUE(form.F("suma").IsNull());
  EXPECT_EQ(pSuma->text(), QString());
}

TEST(SYS_DBEditors, CheckBoxStoresAOrN) {
  TForm form;
  auto* pPlatca = form.Get<QCheckBox>(QStringLiteral("platca"));
  EXPECT_TRUE(pPlatca->isChecked());
  pPlatca->click();
  EXPECT_EQ(form.ds.State(), TDataSetState::Edit);
  EXPECT_EQ(form.F("platca").AsString(), QStringLiteral("N"));
  pPlatca->click();
  EXPECT_EQ(form.F("platca").AsString(), QStringLiteral("A"));
  form.ds.Cancel();

  form.ds.Next();
  EXPECT_FALSE(pPlatca->isChecked());
  form.ds.Prior();
  EXPECT_TRUE(pPlatca->isChecked());
  form.ds.Edit();
  form.F("platca").Clear();
  EXPECT_FALSE(pPlatca->isChecked());
  pPlatca->click();
  EXPECT_EQ(form.F("platca").AsString(), QStringLiteral("A"));
}

// A boolean column shows its truth and the space bar stores true or false; NULL
// shows unchecked.
TEST(SYS_DBEditors, CheckBoxOfABooleanColumnStoresTrueOrFalse) {
  TSYS_DataSet ds;
  ds.AddField(QStringLiteral("vymazat"), TFieldType::Boolean);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("vymazat")).SetAsBoolean(true);
  ds.Post();
  QWidget window;
  TSYS_FormLayout(&window, ds).Row(Check(QStringLiteral("vymazat"), QStringLiteral("Vymazať karty")));
  window.show();
  auto* pBox = window.findChild<QCheckBox*>();
  ASSERT_TRUE(pBox);
  EXPECT_TRUE(pBox->isChecked());
  pBox->setFocus();
  QTest::keyClick(pBox, Qt::Key_Space);
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("vymazat")).AsBoolean());
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("vymazat")).IsNull());
  QTest::keyClick(pBox, Qt::Key_Space);
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("vymazat")).AsBoolean());
  ds.FieldByName(QStringLiteral("vymazat")).Clear();
  EXPECT_FALSE(pBox->isChecked());
}

// Stored codes show their descriptions, a choice stores the code: text and integer
// columns alike.
TEST(SYS_DBEditors, ComboShowsAndStoresCodes) {
  struct TCase {
    const char* sField;
    QString sShown;
    int nKey;
    QString sChosen;
    QVariant vStored;
  };
  const TCase aCases[] = {
      {"stav", QStringLiteral("Rozúčtovaný"), Qt::Key_Down, QStringLiteral("Stornovaný"), QStringLiteral("S")},
      {"stav", QStringLiteral("Rozúčtovaný"), Qt::Key_Up, QStringLiteral("Zapísaný"), QStringLiteral("Z")},
      {"typ", QStringLiteral("Len admin"), Qt::Key_Up, QStringLiteral("Nie"), 0},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sField);
    TForm form;
    auto* pCombo = form.Get<QComboBox>(QString::fromLatin1(c.sField));
    EXPECT_EQ(pCombo->currentText(), c.sShown);
    Key(pCombo, c.nKey);
    EXPECT_EQ(pCombo->currentText(), c.sChosen);
    EXPECT_EQ(form.ds.State(), TDataSetState::Edit);
    EXPECT_EQ(form.F(c.sField).Value(), c.vStored);
  }

  TForm form;
  auto* pStav = form.Get<QComboBox>(QStringLiteral("stav"));
  form.ds.Edit();
  for (const QVariant& v : {QVariant(QStringLiteral("Q")), QVariant()}) {
    form.F("stav").SetValue(v);
    EXPECT_EQ(pStav->currentIndex(), -1);
  }
  form.F("stav").SetAsString(QStringLiteral("Z"));
  EXPECT_EQ(pStav->currentText(), QStringLiteral("Zapísaný"));
}

// Every editor follows the record: scrolling, values set by code, a cancel.
TEST(SYS_DBEditors, EditorsFollowTheRecord) {
  TForm form;
  auto text = [&](const char* s) { return ShownText(form.Get(QString::fromLatin1(s))); };
  auto* pTyp = form.Get<QComboBox>(QStringLiteral("typ"));
  auto* pText = form.Get<QTextEdit>(QStringLiteral("text"));
  form.ds.Next();
  EXPECT_EQ(text("nazov"), QStringLiteral("Druhý"));
  EXPECT_EQ(text("datum"), QStringLiteral("29.02.2024"));
  EXPECT_EQ(text("suma"), QStringLiteral("-7,00"));
  EXPECT_EQ(text("DBpartner_refer"), QStringLiteral("P2"));
  EXPECT_EQ(text("poznamka"), QString());
  EXPECT_EQ(pTyp->currentText(), QStringLiteral("Áno"));
  EXPECT_TRUE(pText->toPlainText().isEmpty());

  form.ds.Prior();
  EXPECT_EQ(text("poznamka"), QStringLiteral("riadok 1\nriadok 2"));
  EXPECT_EQ(pText->toPlainText(), QStringLiteral("tučné písmo"));
  form.ds.Edit();
  form.F("nazov").SetAsString(QStringLiteral("Kódom"));
  form.F("datum").Clear();
  EXPECT_EQ(text("nazov"), QStringLiteral("Kódom"));
  EXPECT_EQ(text("datum"), QString());
  form.ds.Cancel();
  EXPECT_EQ(text("nazov"), QStringLiteral("Prvý"));
  EXPECT_EQ(text("datum"), QStringLiteral("15.01.2024"));
}

// Editors are read-only while the dataset is closed or the binding is read-only; a
// refused edit leaves the record and the editor as they were.
TEST(SYS_DBEditors, NoChangeWhereTheRecordMayNotChange) {
  TForm form;
  auto* pNazov = form.Get<TSYS_DBEdit>(QStringLiteral("nazov"));
  auto* pPlatca = form.Get<QCheckBox>(QStringLiteral("platca"));
  form.ds.Close();
  EXPECT_TRUE(pNazov->isReadOnly());
  EXPECT_EQ(pNazov->text(), QString());
  EXPECT_FALSE(pPlatca->isEnabled());
  form.ds.Open();
  EXPECT_FALSE(pNazov->isReadOnly());
  EXPECT_TRUE(pPlatca->isEnabled());

  form.Add({"Tretí"});
  pNazov->Link().SetReadOnly(true);
  ASSERT_TRUE(TForm::Focus(pNazov));
  Retype(pNazov, QStringLiteral("x"));
  EXPECT_EQ(pNazov->text(), QStringLiteral("Tretí"));
  EXPECT_EQ(form.ds.State(), TDataSetState::Browse);
  pNazov->Link().SetReadOnly(false);

  TScriptedPrompter prompter;
  form.ds.BeforeEdit = [](TSYS_DataSet&) { throw EAbort(); };
  Retype(pNazov, QStringLiteral("x"));
  EXPECT_EQ(pNazov->text(), QStringLiteral("Tretí"));
  pPlatca->click();
  EXPECT_FALSE(pPlatca->isChecked());
  EXPECT_EQ(form.ds.State(), TDataSetState::Browse);
  form.ds.BeforeEdit = [](TSYS_DataSet&) { throw EKolmar(QStringLiteral("Doklad je uzavretý !")); };
  Retype(pNazov, QStringLiteral("x"));
  EXPECT_EQ(pNazov->text(), QStringLiteral("Tretí"));
  ASSERT_EQ(prompter.aMessages.size(), 1);
  EXPECT_EQ(prompter.aMessages[0].sText, QStringLiteral("Doklad je uzavretý !"));
  ASSERT_TRUE(form.Leave());
  EXPECT_EQ(form.F("nazov").AsString(), QStringLiteral("Tretí"));
}

// Rich text is kept as Qt HTML; an emptied document stores an empty text.
TEST(SYS_DBEditors, RichEditStoresHtml) {
  TForm form;
  auto* pText = form.Get<QTextEdit>(QStringLiteral("text"));
  QTextCursor cursor(pText->document());
  cursor.setPosition(1);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);

  ASSERT_TRUE(TForm::Focus(pText));
  pText->moveCursor(QTextCursor::End);
  Type(pText, QStringLiteral(" navyše"));
  ASSERT_TRUE(form.Leave());
  const QString sHtml = form.F("text").AsString();
  EXPECT_TRUE(sHtml.startsWith(QStringLiteral("<!DOCTYPE HTML"))) << sHtml.toStdString();
  QTextDocument back;
  back.setHtml(sHtml);
  EXPECT_EQ(back.toPlainText(), QStringLiteral("tučné písmo navyše"));
  EXPECT_EQ(back.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);

  ASSERT_TRUE(TForm::Focus(pText));
  pText->selectAll();
  Key(pText, Qt::Key_Delete);
  ASSERT_TRUE(form.Leave());
  EXPECT_EQ(form.F("text").AsString(), QString());
  EXPECT_FALSE(form.F("text").IsNull());
}

// The lookup editor's keys and mouse ask the form for a pick, a clear or the record.
TEST(SYS_ButtonEdit, KeysAndMouseSignalTheForm) {
  struct TCase {
    const char* sAction;
    std::function<void(TSYS_ButtonEdit*)> fAct;
    int nPick, nClear, nOpen;
    const char* sText; // of the editor afterwards: only a plain Del edits
  };
  const TCase aCases[] = {
      {"Ctrl+Enter", [](TSYS_ButtonEdit* p) { Key(p, Qt::Key_Return, Qt::ControlModifier); }, 1, 0, 0, "P1"},
      {"Ctrl+keypad Enter",
       [](TSYS_ButtonEdit* p) { Key(p, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier); }, 1, 0, 0, "P1"},
      {"button", [](TSYS_ButtonEdit* p) { p->Button()->click(); }, 1, 0, 0, "P1"},
      {"Ctrl+Del", [](TSYS_ButtonEdit* p) { Key(p, Qt::Key_Delete, Qt::ControlModifier); }, 0, 1, 0, "P1"},
      {"Ctrl+Shift+Del",
       [](TSYS_ButtonEdit* p) { Key(p, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier); }, 0, 1, 0, "P1"},
      {"double click", [](TSYS_ButtonEdit* p) { DoubleClick(p); }, 0, 0, 1, "P1"},
      {"Enter", [](TSYS_ButtonEdit* p) { Key(p, Qt::Key_Return); }, 0, 0, 0, "P1"},
      {"Del", [](TSYS_ButtonEdit* p) { Key(p, Qt::Key_Delete); }, 0, 0, 0, "1"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sAction);
    TForm form;
    auto* pEdit = form.Get<TSYS_ButtonEdit>(QStringLiteral("DBpartner_refer"));
    int nPick = 0, nClear = 0, nOpen = 0;
    QObject::connect(pEdit, &TSYS_ButtonEdit::Pick, [&] { ++nPick; });
    QObject::connect(pEdit, &TSYS_ButtonEdit::Clear, [&] { ++nClear; });
    QObject::connect(pEdit, &TSYS_ButtonEdit::Open, [&] { ++nOpen; });
    pEdit->setCursorPosition(0);
    c.fAct(pEdit);
    EXPECT_EQ(nPick, c.nPick);
    EXPECT_EQ(nClear, c.nClear);
    EXPECT_EQ(nOpen, c.nOpen);
    EXPECT_EQ(pEdit->text(), QString::fromLatin1(c.sText));
    EXPECT_EQ(form.F("partner_refer").AsString(), QStringLiteral("P1"));
  }
}

// A pick that fills the field replaces what the user typed.
TEST(SYS_ButtonEdit, FilledLookupReplacesTypedText) {
  TForm form;
  auto* pEdit = form.Get<TSYS_ButtonEdit>(QStringLiteral("DBpartner_refer"));
  int nExit = 0;
  QObject::connect(pEdit, &TSYS_ButtonEdit::Pick, [&] { form.F("partner_refer").SetAsString(QStringLiteral("VYBRANÝ")); });
  QObject::connect(pEdit, &TSYS_DBEdit::Exit, [&] {
    ++nExit;
    EXPECT_EQ(form.F("partner_refer").AsString(), QStringLiteral("VYBRANÝ"));
  });
  ASSERT_TRUE(TForm::Focus(pEdit));
  Retype(pEdit, QStringLiteral("typ"));
  Key(pEdit, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(pEdit->text(), QStringLiteral("VYBRANÝ"));
  ASSERT_TRUE(form.Leave());
  EXPECT_EQ(nExit, 1);
  EXPECT_EQ(form.F("partner_refer").AsString(), QStringLiteral("VYBRANÝ"));
}

// A form that owns its datasets destroys them before its editors: the editors
// forget the dataset and turn read-only instead of calling it back.
TEST(SYS_DBEditors, DataSetDestroyedBeforeItsEditor) {
  QWidget parent;
  auto* pEdit = new TSYS_DBEdit(&parent);
  {
    TSYS_DataSet ds;
    ds.AddField(QStringLiteral("nazov"), TFieldType::String, 10);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Žilina"));
    ds.Post();
    pEdit->SetField(&ds, QStringLiteral("nazov"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("Žilina"));
  }
  EXPECT_TRUE(pEdit->isReadOnly());
  EXPECT_EQ(pEdit->text(), QString());
}

namespace {

const QDate dToday(2026, 6, 10);

// The fixture's date edit with a fixed today.
TSYS_DBDateEdit* DateEdit(const TForm& form, const char* sField = "datum") {
  auto* p = form.Get<TSYS_DBDateEdit>(QString::fromLatin1(sField));
  p->Today = [] { return dToday; };
  return p;
}

bool CalendarOpen(const TSYS_DBDateEdit* p) { return p->Popup() && p->Popup()->isVisible(); }

// A real click on the day d of the month the calendar shows; d must show once.
void ClickDay(QCalendarWidget* pCalendar, const QDate& d) {
  auto* pView = pCalendar->findChild<QTableView*>();
  ASSERT_TRUE(pView);
  const QAbstractItemModel* pModel = pView->model();
  for (int r = 1; r < pModel->rowCount(); ++r)
    for (int c = 0; c < pModel->columnCount(); ++c)
      if (pModel->index(r, c).data().toInt() == d.day()) {
        const QPoint at = pView->visualRect(pModel->index(r, c)).center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          QMouseEvent e(t, at, pView->viewport()->mapToGlobal(at), Qt::LeftButton,
                        t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
          QApplication::sendEvent(pView->viewport(), &e);
        }
        return;
      }
  FAIL() << "no cell for day " << d.day();
}

} // namespace

// The button, F4 and Alt+Down open the calendar on the field's date, today's for an
// empty field; a date still being typed is written first.
TEST(SYS_DBDateEdit, CalendarOpensOnTheFieldsDate) {
  struct TCase {
    const char* sWhat;
    std::function<void(TSYS_DBDateEdit*)> fOpen;
    QDate dField;   // set before; invalid: NULL
    QString sTyped; // typed and not yet written; null: nothing typed
    QDate dShown;
    QDate dAfter;   // the field once the calendar is open
  };
  const auto button = [](TSYS_DBDateEdit* p) { p->Button()->click(); };
  const QDate d(2024, 1, 15);
  const TCase aCases[] = {
      {"button", button, d, QString(), d, d},
      {"F4", [](TSYS_DBDateEdit* p) { Key(p, Qt::Key_F4); }, QDate(1999, 12, 31), QString(), QDate(1999, 12, 31),
       QDate(1999, 12, 31)},
      {"Alt+Down", [](TSYS_DBDateEdit* p) { Key(p, Qt::Key_Down, Qt::AltModifier); }, QDate(2024, 2, 29), QString(),
       QDate(2024, 2, 29), QDate(2024, 2, 29)},
      {"empty field", button, QDate(), QString(), dToday, QDate()},
      {"typed date", button, d, QStringLiteral("5.3.2025"), QDate(2025, 3, 5), QDate(2025, 3, 5)},
      {"typed empty", button, d, QStringLiteral(""), dToday, QDate()},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sWhat);
    TForm form;
    TScriptedPrompter prompter;
    TSYS_DBDateEdit* pDatum = DateEdit(form);
    form.ds.Edit();
    form.F("datum").SetValue(c.dField.isValid() ? QVariant(c.dField) : QVariant());
    ASSERT_TRUE(TForm::Focus(pDatum));
    if (!c.sTyped.isNull())
      Retype(pDatum, c.sTyped);
    c.fOpen(pDatum);
    ASSERT_TRUE(CalendarOpen(pDatum));
    QCalendarWidget* pCalendar = pDatum->Popup()->Calendar;
    EXPECT_EQ(pCalendar->selectedDate(), c.dShown);
    EXPECT_EQ(pCalendar->yearShown(), c.dShown.year());
    EXPECT_EQ(pCalendar->monthShown(), c.dShown.month());
    EXPECT_EQ(form.F("datum").AsDate(), c.dAfter);
    EXPECT_EQ(form.F("datum").IsNull(), !c.dAfter.isValid());
    EXPECT_TRUE(prompter.aMessages.isEmpty());
  }
}

// A day chosen in the calendar, "Dnes" and "Vymazať" write the field at once and close
// the calendar; Esc closes it and changes nothing.
TEST(SYS_DBDateEdit, CalendarChoiceWritesTheField) {
  struct TCase {
    const char* sWhat;
    std::function<void(TSYS_DatePopup*)> fChoose;
    QDate dField; // invalid: NULL
    TDataSetState nState;
  };
  const TCase aCases[] = {
      {"click on a day", [](TSYS_DatePopup* p) { ClickDay(p->Calendar, QDate(2024, 1, 20)); }, QDate(2024, 1, 20),
       TDataSetState::Edit},
      {"Right, Enter",
       [](TSYS_DatePopup* p) {
         QWidget* pView = p->Calendar->findChild<QTableView*>();
         ASSERT_TRUE(pView);
         EXPECT_TRUE(pView->hasFocus());
         Key(pView, Qt::Key_Right);
         Key(pView, Qt::Key_Return);
       },
       QDate(2024, 1, 16), TDataSetState::Edit},
      {"Dnes", [](TSYS_DatePopup* p) { p->btnDnes->click(); }, dToday, TDataSetState::Edit},
      {"Vymazať", [](TSYS_DatePopup* p) { p->btnVymazat->click(); }, QDate(), TDataSetState::Edit},
      {"Esc",
       [](TSYS_DatePopup* p) {
         Key(p->Calendar->findChild<QTableView*>(), Qt::Key_Escape);
         EXPECT_FALSE(p->isVisible());
       },
       QDate(2024, 1, 15), TDataSetState::Browse},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sWhat);
    TForm form;
    TScriptedPrompter prompter;
    TSYS_DBDateEdit* pDatum = DateEdit(form);
    ASSERT_TRUE(TForm::Focus(pDatum));
    pDatum->Button()->click();
    ASSERT_TRUE(CalendarOpen(pDatum));
    c.fChoose(pDatum->Popup());
    QApplication::processEvents();
    EXPECT_FALSE(CalendarOpen(pDatum));
    EXPECT_EQ(form.ds.State(), c.nState);
    EXPECT_EQ(form.F("datum").IsNull(), !c.dField.isValid());
    EXPECT_EQ(form.F("datum").AsDate(), c.dField);
    EXPECT_EQ(pDatum->text(), c.dField.isValid() ? DateToStr(c.dField) : QString());
    EXPECT_TRUE(prompter.aMessages.isEmpty());
  }
}

// A read-only date edit opens no calendar; a refused edit writes nothing.
TEST(SYS_DBDateEdit, NoCalendarChoiceWhereTheRecordMayNotChange) {
  TForm form;
  TScriptedPrompter prompter;
  TSYS_DBDateEdit* pDatum = DateEdit(form);
  pDatum->Link().SetReadOnly(true);
  EXPECT_FALSE(pDatum->Button()->isEnabled());
  Key(pDatum, Qt::Key_F4);
  EXPECT_FALSE(CalendarOpen(pDatum));
  pDatum->Link().SetReadOnly(false);
  EXPECT_TRUE(pDatum->Button()->isEnabled());

  form.ds.BeforeEdit = [](TSYS_DataSet&) { throw EKolmar(QStringLiteral("Doklad je uzavretý !")); };
  pDatum->Button()->click();
  ASSERT_TRUE(CalendarOpen(pDatum));
  pDatum->Popup()->btnDnes->click();
  EXPECT_EQ(form.ds.State(), TDataSetState::Browse);
  EXPECT_EQ(form.F("datum").AsDate(), QDate(2024, 1, 15));
  EXPECT_EQ(pDatum->text(), QStringLiteral("15.01.2024"));
  ASSERT_EQ(prompter.aMessages.size(), 1);
  EXPECT_EQ(prompter.aMessages[0].sText, QStringLiteral("Doklad je uzavretý !"));
}

// With day stepping on, the keypad's + and - move the date by a day, a browsing
// record going into edit; other keys, an empty field and a read-only editor do not.
TEST(SYS_DBDateEdit, KeypadStepsTheDay) {
  struct TCase {
    const char* sWhat;
    const char* sField;
    bool bStepping;
    bool bReadOnly;
    QVariant vBefore; // invalid: NULL
    QString sTyped;   // typed before the key, not yet written
    int nKey;
    Qt::KeyboardModifiers mods;
    QVariant vAfter;
    TDataSetState nState;
  };
  const Qt::KeyboardModifiers kp = Qt::KeypadModifier;
  const QString none;
  const TCase aCases[] = {
      {"plus", "datum", true, false, QDate(2024, 1, 15), none, Qt::Key_Plus, kp, QDate(2024, 1, 16), TDataSetState::Edit},
      {"minus", "datum", true, false, QDate(2024, 1, 15), none, Qt::Key_Minus, kp, QDate(2024, 1, 14), TDataSetState::Edit},
      {"into a leap day", "datum", true, false, QDate(2024, 3, 1), none, Qt::Key_Minus, kp, QDate(2024, 2, 29),
       TDataSetState::Edit},
      {"into a new year", "datum", true, false, QDate(2023, 12, 31), none, Qt::Key_Plus, kp, QDate(2024, 1, 1),
       TDataSetState::Edit},
      {"date and time keep the time", "vznik", true, false, QDateTime(QDate(2024, 1, 31), QTime(8, 30)), none,
       Qt::Key_Plus, kp, QDateTime(QDate(2024, 2, 1), QTime(8, 30)), TDataSetState::Edit},
      {"typed date first", "datum", true, false, QDate(2024, 1, 15), QStringLiteral("20.1.2024"), Qt::Key_Plus, kp,
       QDate(2024, 1, 21), TDataSetState::Edit},
      {"empty field", "datum", true, false, QVariant(), none, Qt::Key_Plus, kp, QVariant(), TDataSetState::Edit},
      {"plus off the keypad", "datum", true, false, QDate(2024, 1, 15), none, Qt::Key_Plus, Qt::NoModifier,
       QDate(2024, 1, 15), TDataSetState::Browse},
      {"stepping off", "datum", false, false, QDate(2024, 1, 15), none, Qt::Key_Plus, kp, QDate(2024, 1, 15),
       TDataSetState::Browse},
      {"read-only", "datum", true, true, QDate(2024, 1, 15), none, Qt::Key_Minus, kp, QDate(2024, 1, 15),
       TDataSetState::Browse},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sWhat);
    TForm form;
    TScriptedPrompter prompter;
    TSYS_DBDateEdit* pDate = DateEdit(form, c.sField);
    form.ds.Edit();
    form.F(c.sField).SetValue(c.vBefore);
    form.ds.Post();
    pDate->SetDayStepping(c.bStepping);
    pDate->Link().SetReadOnly(c.bReadOnly);
    ASSERT_TRUE(TForm::Focus(pDate));
    if (!c.sTyped.isNull())
      Retype(pDate, c.sTyped);
    const QString sText = c.nKey == Qt::Key_Plus ? QStringLiteral("+") : QStringLiteral("-");
    Key(pDate, c.nKey, c.mods, sText);
    EXPECT_EQ(form.F(c.sField).Value(), c.vAfter);
    EXPECT_EQ(form.F(c.sField).IsNull(), !c.vAfter.isValid());
    EXPECT_EQ(form.ds.State(), c.nState);
    EXPECT_EQ(pDate->text(), c.vAfter.isValid() ? DateToStr(c.vAfter.toDate()) : QString());
    EXPECT_TRUE(prompter.aMessages.isEmpty());
  }
}

// A typed date that does not exist is reported with the field's name, whether the
// editor is left, the calendar is asked for or the day is stepped; the field keeps
// its date, the editor the text and the focus, and no calendar opens.
TEST(SYS_DBDateEdit, DateOutOfRangeIsReportedAndNotWritten) {
  const QString aTyped[] = {QStringLiteral("32.01.2026"), QStringLiteral("29.02.2025"), QStringLiteral("31.04.2026"),
                            QStringLiteral("00.05.2026"), QStringLiteral("15.13.2026"), QStringLiteral("01.00.2026"),
                            QStringLiteral("01.01.0000")};
  struct TTrigger {
    const char* sWhat;
    std::function<void(TForm&, TSYS_DBDateEdit*)> f;
  };
  const TTrigger aTriggers[] = {
      {"left", [](TForm& form, TSYS_DBDateEdit*) { EXPECT_FALSE(form.Leave()); }},
      {"button", [](TForm&, TSYS_DBDateEdit* p) { p->Button()->click(); }},
      {"keypad plus", [](TForm&, TSYS_DBDateEdit* p) { Key(p, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+")); }},
  };
  for (const QString& sTyped : aTyped)
    for (const TTrigger& t : aTriggers) {
      SCOPED_TRACE(sTyped.toStdString() + ", " + t.sWhat);
      TForm form;
      TScriptedPrompter prompter;
      TSYS_DBDateEdit* pDatum = DateEdit(form);
      pDatum->SetDayStepping(true);
      ASSERT_TRUE(TForm::Focus(pDatum));
      Retype(pDatum, sTyped);
      ASSERT_EQ(pDatum->text(), sTyped);
      t.f(form, pDatum);
      EXPECT_FALSE(CalendarOpen(pDatum));
      EXPECT_EQ(form.F("datum").AsDate(), QDate(2024, 1, 15));
      EXPECT_EQ(pDatum->text(), sTyped);
      EXPECT_TRUE(pDatum->hasFocus());
      ASSERT_EQ(prompter.aMessages.size(), 1);
      EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Fail);
      EXPECT_EQ(prompter.aMessages[0].sText,
                QStringLiteral("Pole Dátum: '%1' nie je platný dátum, zadajte ho v tvare dd.mm.rrrr !").arg(sTyped));
      // Saving the record after it is refused and keeps the date as well.
      EXPECT_THROW(TSYS_FieldLink::UpdateRecord(form.ds), EKolmar);
      EXPECT_EQ(form.F("datum").AsDate(), QDate(2024, 1, 15));
    }
}
