#include "reports/vat/REP_DPH_PriznanieVST_2012.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

Currency Suma(const char* s) { return Currency(QString::fromLatin1(s)); }

using TDialog = TREP_DPH_PriznanieVST_2012;

// "R20 600.00, R28 -100.00": the lines named in sVstup set in their order.
void Nastav(TDialog& d, const QList<std::pair<const char*, const char*>>& aVstup) {
  for (const auto& [sRiadok, sSuma] : aVstup)
    d.Nastav(QLatin1String(sRiadok), Suma(sSuma));
}

QString Vysledok(const TDialog& d) {
  QStringList a;
  for (const char* s : {"R19", "R31", "R32", "R33", "R34"})
    a << QLatin1String(s) + u'=' + d.Hodnota(QLatin1String(s)).ToNumeric();
  return a.join(u' ');
}

} // namespace

// The total over the lines as set: only taxes and line 18 make line 19; the
// corrections 27 and 28 enter with their signs, the base difference 26 not at
// all; exactly one of 31 and 32; the set-off 33 kept between 0 and line 31; the
// sums take the cent values shown.
TEST(REP_DPH_PriznanieVST_2012, TotalsOverExactAmounts) {
  struct TCase {
    const char* sNazov;
    QList<std::pair<const char*, const char*>> aVstup;
    const char* sVysledok;
  } const aCases[] = {
      {"all zero", {}, "R19=0.0000 R31=0.0000 R32=0.0000 R33=0.0000 R34=0.0000"},
      {"liability",
       {{"R02", "2000"}, {"R04", "500"}, {"R20", "600"}, {"R28", "-100"}},
       "R19=2500.0000 R31=1800.0000 R32=0.0000 R33=0.0000 R34=1800.0000"},
      {"set-off above the liability",
       {{"R02", "2000"}, {"R04", "500"}, {"R20", "600"}, {"R28", "-100"}, {"R33", "2000"}},
       "R19=2500.0000 R31=1800.0000 R32=0.0000 R33=1800.0000 R34=0.0000"},
      {"set-off within the liability",
       {{"R02", "2000"}, {"R04", "500"}, {"R20", "600"}, {"R28", "-100"}, {"R33", "300"}},
       "R19=2500.0000 R31=1800.0000 R32=0.0000 R33=300.0000 R34=1500.0000"},
      {"negative set-off",
       {{"R02", "2000"}, {"R04", "500"}, {"R20", "600"}, {"R28", "-100"}, {"R33", "-50"}},
       "R19=2500.0000 R31=1800.0000 R32=0.0000 R33=0.0000 R34=1800.0000"},
      {"excess deduction lowers the set-off",
       {{"R02", "2000"}, {"R04", "500"}, {"R33", "300"}, {"R20", "3000"}},
       "R19=2500.0000 R31=0.0000 R32=500.0000 R33=0.0000 R34=0.0000"},
      {"balance exactly zero",
       {{"R10", "100"}, {"R12", "50"}, {"R18", "25"}, {"R21", "175"}},
       "R19=175.0000 R31=0.0000 R32=0.0000 R33=0.0000 R34=0.0000"},
      {"bases take no part, corrections with their signs",
       {{"R01", "9999"}, {"R26", "5000"}, {"R06", "100"}, {"R08", "20"}, {"R14", "3"}, {"R27", "-30"},
        {"R28", "10"}, {"R29", "40"}, {"R30", "5"}},
       "R19=123.0000 R31=58.0000 R32=0.0000 R33=0.0000 R34=58.0000"},
      {"cent values", {{"R02", "10.005"}, {"R04", "0.004"}, {"R20", "0.015"}},
       "R19=10.0100 R31=9.9900 R32=0.0000 R33=0.0000 R34=9.9900"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TDialog d;
    Nastav(d, c.aVstup);
    EXPECT_EQ(Vysledok(d), QLatin1String(c.sVysledok));
  }
  // With the excess deduction of 600.00 any typed set-off falls back to 0.
  TDialog d;
  Nastav(d, {{"R02", "2000"}, {"R04", "500"}, {"R20", "3000"}, {"R28", "-100"}});
  EXPECT_EQ(d.Hodnota(QStringLiteral("R32")), Suma("600"));
  d.show();
  QTest::keyClicks(d.Edit(QStringLiteral("R33")), QStringLiteral("12"));
  EXPECT_EQ(Vysledok(d), QStringLiteral("R19=2500.0000 R31=0.0000 R32=600.0000 R33=0.0000 R34=0.0000"));
}

// Typing runs the total at every keystroke: 2000 typed into line 33 over a
// liability of 1800 becomes 1800 as soon as the text exceeds it.
TEST(REP_DPH_PriznanieVST_2012, TypingIntoTheSetOffCapsIt) {
  TDialog d;
  Nastav(d, {{"R02", "2000"}, {"R04", "500"}, {"R20", "600"}, {"R28", "-100"}});
  d.show();
  TSYS_CurrencyEdit* e = d.Edit(QStringLiteral("R33"));
  e->setFocus();
  QTest::keyClicks(e, QStringLiteral("200"));
  EXPECT_EQ(d.Hodnota(QStringLiteral("R34")), Suma("1600"));
  QTest::keyClicks(e, QStringLiteral("0"));
  EXPECT_EQ(d.Hodnota(QStringLiteral("R33")), Suma("1800"));
  EXPECT_EQ(d.Hodnota(QStringLiteral("R34")), Currency());
  // Line 18 typed raises the tax total and the liability.
  QTest::keyClicks(d.Edit(QStringLiteral("R18")), QStringLiteral("100,5"));
  EXPECT_EQ(Vysledok(d), QStringLiteral("R19=2600.5000 R31=1900.5000 R32=0.0000 R33=1800.0000 R34=100.5000"));
}

// The writers' lines are closed to the user, the user's lines open, the computed
// ones closed; the focus walks the open lines in line order, then the button and
// the mark, and starts at line 18.
TEST(REP_DPH_PriznanieVST_2012, KindsAndTabOrder) {
  TDialog d;
  QStringList aMena;
  for (int i = 1; i <= 38; ++i)
    aMena << QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(d.Mena(), aMena);
  QStringList aOtvorene;
  for (const QString& s : d.Mena())
    if (d.Edit(s)->isEnabled())
      aOtvorene << s;
  EXPECT_EQ(aOtvorene, QStringList({QStringLiteral("R18"), QStringLiteral("R20"), QStringLiteral("R21"),
                                    QStringLiteral("R29"), QStringLiteral("R30"), QStringLiteral("R33"),
                                    QStringLiteral("R37"), QStringLiteral("R38")}));
  for (const char* s : {"R19", "R31", "R32", "R34"})
    EXPECT_TRUE(d.Edit(QLatin1String(s))->font().bold()) << s;
  EXPECT_FALSE(d.Edit(QStringLiteral("R33"))->font().bold());
  EXPECT_FALSE(d.chkPodm->isChecked());
  EXPECT_EQ(d.size(), QSize(705, 576));
  d.show();
  QApplication::setActiveWindow(&d);
  QApplication::processEvents();
  QStringList aPoradie;
  QWidget* p = d.focusWidget();
  for (int i = 0; i < 10 && p; ++i) {
    aPoradie << p->objectName();
    QTest::keyClick(p, Qt::Key_Tab);
    p = d.focusWidget();
  }
  EXPECT_EQ(aPoradie, QStringList({QStringLiteral("R18"), QStringLiteral("R20"), QStringLiteral("R21"),
                                   QStringLiteral("R29"), QStringLiteral("R30"), QStringLiteral("R33"),
                                   QStringLiteral("R37"), QStringLiteral("R38"), QStringLiteral("btnOk"),
                                   QStringLiteral("chkPodm")}));
  d.grab().save(QDir::tempPath() + QStringLiteral("/kolmarx-priznanie-vst-2012.png"));
}

// Only the OK button, or Enter in an edit, accepts, after a last run of the total;
// Esc in any edit and the close box reject, so that the writer writes nothing.
TEST(REP_DPH_PriznanieVST_2012, OnlyOkAccepts) {
  struct TCase {
    const char* sNazov;
    std::function<void(TDialog&)> fZavri;
    int nVysledok;
  } const aCases[] = {
      {"ok button", [](TDialog& d) { d.btnOk->click(); }, QDialog::Accepted},
      {"enter in an edit", [](TDialog& d) { QTest::keyClick(d.Edit(QStringLiteral("R29")), Qt::Key_Return); },
       QDialog::Accepted},
      {"esc in an edit", [](TDialog& d) { QTest::keyClick(d.Edit(QStringLiteral("R29")), Qt::Key_Escape); },
       QDialog::Rejected},
      {"close box", [](TDialog& d) { d.close(); }, QDialog::Rejected},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TDialog d;
    d.Nastav(QStringLiteral("R02"), Suma("100"));
    OnModalWindow([&c](QWidget* p) {
      auto* pDialog = static_cast<TDialog*>(p);
      pDialog->Edit(QStringLiteral("R29"))->setFocus();
      QTest::keyClicks(pDialog->Edit(QStringLiteral("R29")), QStringLiteral("40"));
      c.fZavri(*pDialog);
    });
    EXPECT_EQ(d.exec(), c.nVysledok);
    EXPECT_EQ(d.Hodnota(QStringLiteral("R31")), Suma("60"));
  }
}
