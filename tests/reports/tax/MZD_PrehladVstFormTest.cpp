#include "reports/tax/MZD_PrehladVstForm.h"
#include "reports/tax/MZD_PrehladVstForm10.h"

#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The report's value of month m and row n: m.n as an amount.
Currency Hodnota(int m, int n) { return Currency(m * 100 + n) / 100; }

} // namespace

// The quarter's months only are shown, each with the report's amounts and the
// date rows' pay days: the month's own on row 08 (09 of the form from 2010), the
// next month's on the others, December's in January of the year after, the 28th
// where the month lacks the day.
TEST(TMZD_PrehladVstForm, QuarterColumnsAndDates) {
  struct TCase {
    const char* sNazov;
    std::function<std::unique_ptr<TMZD_PrehladVstZaklad>()> fForm;
    int nStvrtrok;
    const char* sDen;
    int nMesiac;
    QList<std::pair<int, QDate>> aDatumy;
  } const aCases[] = {
      {"older, second quarter", [] { return std::make_unique<TMZD_PrehladVstForm>(); }, 2, "31", 6,
       {{1, QDate(2026, 7, 31)}, {7, QDate(2026, 7, 31)}, {8, QDate(2026, 6, 28)}, {11, QDate(2026, 7, 31)}}},
      {"2010, third quarter", [] { return std::make_unique<TMZD_PrehladVstForm10>(); }, 3, "31", 8,
       {{1, QDate(2026, 9, 28)}, {8, QDate(2026, 9, 28)}, {9, QDate(2026, 8, 31)}, {13, QDate(2026, 9, 28)}}},
      {"2010, fourth quarter", [] { return std::make_unique<TMZD_PrehladVstForm10>(); }, 4, "10", 12,
       {{1, QDate(2027, 1, 10)}, {9, QDate(2026, 12, 10)}}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    const auto f = c.fForm();
    f->Napln(c.nStvrtrok, 2026, S(c.sDen), Hodnota);
    f->show();
    QStringList aZobrazene;
    for (int m = 1; m <= 12; ++m)
      if (f->Zobrazeny(m))
        aZobrazene << QString::number(m);
    const int nPrvy = 3 * c.nStvrtrok - 2;
    EXPECT_EQ(aZobrazene.join(u' '), S("%1 %2 %3").arg(nPrvy).arg(nPrvy + 1).arg(nPrvy + 2));
    EXPECT_EQ(f->Suma(nPrvy + 1, 2), Hodnota(nPrvy + 1, 2));
    EXPECT_EQ(f->Suma(1 + (nPrvy + 3) % 12, 2), Currency()); // a month outside gets nothing
    for (const auto& [n, d] : c.aDatumy)
      EXPECT_EQ(f->Datum(c.nMesiac, n), d) << n;
    EXPECT_EQ(f->windowTitle(), S("Prehľad o zrazených preddavkoch"));
  }
}

// The totals of the month whose amount the user changed, by the form's rows.
TEST(TMZD_PrehladVstForm, MonthTotals) {
  TMZD_PrehladVstForm10 f10;
  f10.Napln(2, 2026, S("15"), [](int, int) { return Currency(); });
  f10.show();
  const auto napis = [](QWidget& f, const char* sMeno, const char* sText) {
    auto* p = f.findChild<QLineEdit*>(S(sMeno));
    ASSERT_NE(p, nullptr) << sMeno;
    p->setFocus();
    p->selectAll();
    QTest::keyClicks(p, S(sText));
  };
  for (const auto& [s, t] : {std::pair{"edtSuma0501", "100"}, {"edtSuma0502", "20"}, {"edtSuma0503", "3"},
                             {"edtSuma0505", "-10"}, {"edtSuma0506", "-5"}, {"edtSuma0509", "7"},
                             {"edtSuma0510", "8"}, {"edtSuma0511", "9"}, {"edtSuma0601", "50"}})
    napis(f10, s, t);
  EXPECT_EQ(f10.Suma(5, 4), Currency(123));
  EXPECT_EQ(f10.Suma(5, 7), Currency(108));
  EXPECT_EQ(f10.Suma(5, 12), Currency(24));
  EXPECT_EQ(f10.Suma(6, 4), Currency(50));
  EXPECT_EQ(f10.Suma(4, 4), Currency());

  TMZD_PrehladVstForm f;
  f.Napln(1, 2026, S("15"), [](int, int) { return Currency(); });
  f.show();
  for (const auto& [s, t] : {std::pair{"edtSuma0201", "100"}, {"edtSuma0203", "5"}, {"edtSuma0205", "-30"},
                             {"edtSuma0208", "4"}, {"edtSuma0209", "6"}})
    napis(f, s, t);
  EXPECT_EQ(f.Suma(2, 4), Currency(105));
  EXPECT_EQ(f.Suma(2, 6), Currency(75));
  EXPECT_EQ(f.Suma(2, 10), Currency(10));
  // Row labels: the numbered rows, then the lettered ones.
  QStringList aStitky;
  for (const QLabel* p : f.findChildren<QLabel*>())
    if (p->text().startsWith(S("Riadok")))
      aStitky << p->text();
  EXPECT_EQ(aStitky.size(), 15);
  EXPECT_TRUE(aStitky.contains(S("Riadok 11.")));
  EXPECT_EQ(aStitky.last(), S("Riadok D."));
}
