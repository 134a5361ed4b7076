#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

Currency Suma(const char* s) { return Currency(QString::fromLatin1(s)); }

// The edit on a shown window with a second edit to take the focus away.
struct TOkno {
  QWidget w;
  TSYS_CurrencyEdit* e = new TSYS_CurrencyEdit(&w);
  QLineEdit* pIny = new QLineEdit(&w);
  TOkno() {
    auto* l = new QVBoxLayout(&w);
    l->addWidget(e);
    l->addWidget(pIny);
    w.show();
    w.activateWindow();
    pIny->setFocus();
    QApplication::processEvents();
  }
};

} // namespace

// An assigned amount is kept as the cent value shown: rounded halves away from
// zero, grouped by thousands without focus, plain while edited, zero empty.
TEST(SYS_CurrencyEdit, KeepsAndShowsTheCentValue) {
  struct TCase {
    const char *sVstup, *sHodnota, *sBezFokusu, *sSFokusom;
  } const aCases[] = {
      {"1234.5", "1234.5", "1 234,50", "1234,50"},   {"10.125", "10.13", "10,13", "10,13"},
      {"-10.125", "-10.13", "-10,13", "-10,13"},     {"0.0049", "0", "", ""},
      {"-1234567.891", "-1234567.89", "-1 234 567,89", "-1234567,89"}, {"7", "7", "7,00", "7,00"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sVstup);
    TOkno o;
    o.e->SetValue(Suma(c.sVstup));
    EXPECT_EQ(o.e->Value(), Suma(c.sHodnota));
    EXPECT_EQ(o.e->text(), QString::fromUtf8(c.sBezFokusu));
    o.e->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(o.e->text(), QString::fromUtf8(c.sSFokusom));
    o.pIny->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(o.e->text(), QString::fromUtf8(c.sBezFokusu));
  }
}

// Typing: a point becomes the comma, a third decimal and letters are refused, and
// each keystroke that changes the value signals once; a keystroke that leaves it
// ("12,", "12,50" after "12,5") and an assignment of the same value signal nothing.
TEST(SYS_CurrencyEdit, TypedAmountsSignalOncePerChange) {
  TOkno o;
  QSignalSpy spy(o.e, &TSYS_CurrencyEdit::ValueChanged);
  o.e->setFocus();
  QApplication::processEvents();
  struct TCase {
    const char *sKlaves, *sText, *sHodnota;
    int nSignalov;
  } const aCases[] = {
      {"1", "1", "1", 1},         {"2", "12", "12", 1},       {".", "12,", "12", 0},
      {"5", "12,5", "12.5", 1},   {"0", "12,50", "12.5", 0},  {"7", "12,50", "12.5", 0},
      {"x", "12,50", "12.5", 0},  {"\b", "12,5", "12.5", 0},  {"\b", "12,", "12", 1},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sKlaves);
    spy.clear();
    if (c.sKlaves[0] == '\b')
      QTest::keyClick(o.e, Qt::Key_Backspace);
    else
      QTest::keyClicks(o.e, QLatin1String(c.sKlaves));
    EXPECT_EQ(o.e->text(), QLatin1String(c.sText));
    EXPECT_EQ(o.e->Value(), Suma(c.sHodnota));
    EXPECT_EQ(spy.count(), c.nSignalov);
  }
  spy.clear();
  o.e->SetValue(Suma("12"));
  EXPECT_EQ(spy.count(), 0);
  o.e->SetValue(Suma("-3"));
  EXPECT_EQ(spy.count(), 1);
  // A minus alone and a comma alone read as zero.
  o.e->clear();
  QTest::keyClicks(o.e, QStringLiteral("-"));
  EXPECT_EQ(o.e->Value(), Currency());
  QTest::keyClicks(o.e, QStringLiteral(",5"));
  EXPECT_EQ(o.e->Value(), Suma("-0.5"));
}
