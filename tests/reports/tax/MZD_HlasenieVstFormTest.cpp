#include "reports/tax/MZD_HlasenieVstForm.h"
#include "reports/tax/MZD_HlasenieVstForm10.h"
#include "reports/tax/MZD_HlasenieVstForm12.h"
#include "reports/tax/MZD_HlasenieVstForm19.h"
#include "reports/tax/MZD_HlasenieVstForm23.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Types sText into the edit named sMeno as the user does, what it held replaced.
void Napis(QWidget& f, const QString& sMeno, const char* sText) {
  auto* p = f.findChild<TSYS_CurrencyEdit*>(sMeno);
  ASSERT_NE(p, nullptr) << sMeno.toStdString();
  p->setFocus();
  p->selectAll();
  QTest::keyClicks(p, S(sText));
  QTest::keyClick(p, Qt::Key_Tab);
}

QString Edit(int n) { return S("edtSuma01%1").arg(n, 2, 10, QLatin1Char('0')); }

// The working year the forms show in their titles.
struct TRok {
  QString sBolo = SYS_Global->sRok;
  TRok() { SYS_Global->sRok = S("2024"); }
  ~TRok() { SYS_Global->sRok = sBolo; }
};

using TRiadky = QList<std::pair<int, const char*>>;

// The amounts of rows aRiadky as "row=amount" joined by blanks.
QString Sumy(const TMZD_HlasenieVstZaklad& f, const QList<int>& aRiadky) {
  QStringList a;
  for (int n : aRiadky)
    a << S("%1=%2").arg(n).arg(f.Suma(n).ToNumeric());
  return a.join(u' ');
}

} // namespace

// Every one-column form keeps its totals while the user types; from 2012 on the
// difference of the total and the advances paid goes to the row paid back when it
// is negative and to the row to pay when positive, never both; from 2023 the row
// "1a." is part of row 4.
TEST(TMZD_HlasenieVstForm, RunningTotalsOfTheVersions) {
  const TRok rok;
  struct TCase {
    const char* sNazov;
    std::function<std::unique_ptr<TMZD_HlasenieVstZaklad>()> fForm;
    TRiadky aNapisane;
    QList<int> aSucty;
    const char* sSucty;
  } const aCases[] = {
      {"10", [] { return std::make_unique<TMZD_HlasenieVstForm10>(); },
       {{1, "100"}, {2, "20"}, {3, "-5"}, {5, "-30"}, {6, "-1"}}, {4, 7}, "4=115.0000 7=84.0000"},
      {"12, paid back", [] { return std::make_unique<TMZD_HlasenieVstForm12>(); },
       {{1, "1000"}, {8, "1200"}}, {7, 9, 10}, "7=1000.0000 9=200.0000 10=0.0000"},
      {"12, to pay", [] { return std::make_unique<TMZD_HlasenieVstForm12>(); },
       {{1, "1200"}, {8, "1000"}}, {7, 9, 10}, "7=1200.0000 9=0.0000 10=200.0000"},
      {"12, equal", [] { return std::make_unique<TMZD_HlasenieVstForm12>(); },
       {{1, "1000"}, {8, "1000"}}, {9, 10}, "9=0.0000 10=0.0000"},
      {"19", [] { return std::make_unique<TMZD_HlasenieVstForm19>(); },
       {{1, "500"}, {2, "-50"}, {5, "-100"}, {7, "-10"}, {9, "300"}}, {4, 8, 10, 11},
       "4=450.0000 8=340.0000 10=0.0000 11=40.0000"},
      {"23 with 1a", [] { return std::make_unique<TMZD_HlasenieVstForm23>(); },
       {{1, "500"}, {99, "25"}, {3, "5"}, {6, "-30"}, {9, "600"}}, {4, 8, 10, 11},
       "4=530.0000 8=500.0000 10=100.0000 11=0.0000"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    const auto f = c.fForm();
    f->show();
    for (const auto& [n, s] : c.aNapisane)
      Napis(*f, Edit(n), s);
    EXPECT_EQ(Sumy(*f, c.aSucty), S(c.sSucty));
    EXPECT_EQ(f->windowTitle(), S("Hlásenie o vyúčtovaní dane"));
    EXPECT_EQ(f->lblTitle->text(), S("Časť I. - Vyúčtovanie dane (za rok 2024)"));
  }
}

// The form of 2023 as the statement's writer uses it: the report's values set
// run the totals as typing does; row 9 above row 8 gives row 10, below it row
// 11; Esc closes the form and keeps what the user typed.
TEST(TMZD_HlasenieVstForm, Version23ScriptedAndEsc) {
  const TRok rok;
  TMZD_HlasenieVstForm23 f;
  EXPECT_EQ(f.Riadky().size(), 21);
  f.NastavSumu(1, Currency(1000));
  EXPECT_EQ(f.Suma(8), Currency(1000));
  f.show();
  Napis(f, Edit(9), "1150");
  EXPECT_EQ(Sumy(f, {8, 9, 10, 11}), S("8=1000.0000 9=1150.0000 10=150.0000 11=0.0000"));
  Napis(f, Edit(9), "950");
  EXPECT_EQ(Sumy(f, {10, 11}), S("10=0.0000 11=50.0000"));
  // A typed total gives way at the next change of its addends.
  Napis(f, Edit(14), "70");
  Napis(f, Edit(4), "9");
  EXPECT_EQ(f.Suma(4), Currency(1000));
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(Sumy(f, {9, 11, 14}), S("9=950.0000 11=50.0000 14=70.0000"));
  // The rows' labels: the numbered, the marks of rows 10 and 11, the lettered.
  QStringList aStitky;
  for (const QLabel* p : f.findChildren<QLabel*>())
    if (p->text().startsWith(S("Riadok")) || p->text() == S("1a."))
      aStitky << p->text();
  for (const char* s : {"Riadok 0.", "Riadok 10. (- )", "Riadok 11. (+)", "Riadok 13.", "Riadok A.", "Riadok F.", "1a."})
    EXPECT_TRUE(aStitky.contains(S(s))) << s;
  EXPECT_EQ(aStitky.size(), 21);
}

// The form up to 2009: the months after the payroll month are hidden and keep
// nothing, all twelve are shown from month 13; typing into row 02 of March
// changes rows 04 and 06 of March only; the statement's three rows add up nothing.
TEST(TMZD_HlasenieVstForm, MonthsUpToThePayrollMonth) {
  const TRok rok;
  const auto hodnota = [](int m, int n) { return Currency(m * 100 + n) / 100; };
  TMZD_HlasenieVstForm f;
  EXPECT_EQ(f.lblTitle->text(), S("Prehľad o zrazených preddavkoch - rekapitulácia (za rok 2024)"));
  EXPECT_EQ(f.windowTitle(), S("Prehľad o zrazených preddavkoch"));
  f.NaplnDoMesiaca(5, hodnota);
  f.show();
  QString sZobrazene;
  for (int m = 1; m <= 12; ++m)
    sZobrazene += f.Zobrazeny(m) ? u'1' : u'0';
  EXPECT_EQ(sZobrazene, S("111110000000"));
  EXPECT_EQ(f.Suma(5, 2), hodnota(5, 2));
  EXPECT_EQ(f.Suma(6, 2), Currency());
  const Currency nApril4 = f.Suma(4, 4);
  Napis(f, S("edtSuma0302"), "10");
  EXPECT_EQ(f.Suma(3, 4), hodnota(3, 1) + Currency(10) + hodnota(3, 3));
  EXPECT_EQ(f.Suma(3, 6), f.Suma(3, 4) + hodnota(3, 5));
  EXPECT_EQ(f.Suma(4, 4), nApril4);
  Napis(f, S("edtHR10"), "44");
  EXPECT_EQ(f.edtHR10->Value(), Currency(44));
  EXPECT_EQ(f.Suma(3, 6), f.Suma(3, 4) + hodnota(3, 5));

  TMZD_HlasenieVstForm fCely;
  fCely.NaplnDoMesiaca(13, hodnota);
  fCely.show();
  for (int m = 1; m <= 12; ++m)
    EXPECT_TRUE(fCely.Zobrazeny(m)) << m;
  EXPECT_EQ(fCely.Suma(12, 15), hodnota(12, 15));
  // Each row is labelled on both sides of the months.
  QStringList aStitky;
  for (const QLabel* p : fCely.findChildren<QLabel*>())
    if (p->text().startsWith(S("Riadok")))
      aStitky << p->text();
  EXPECT_EQ(aStitky.count(S("Riadok 1.")), 2);
  EXPECT_EQ(aStitky.count(S("Riadok D.")), 2);
  EXPECT_EQ(aStitky.count(S("Riadok 10.")), 3); // and the statement's own row 10
}
