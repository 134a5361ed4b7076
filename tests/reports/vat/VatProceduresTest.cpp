#include "reports/vat/PodkladyDPHClient.h"

#include "support/QStringPrint.h"
#include "support/SourceDir.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using TRiadok = TPodkladyDPHClient::TRiadok;

// One line per case of the computation, dated in the month of the papers; the
// second reduced output line is dated in the month before (a late line), so that
// in July 2025 it shows that the line follows the period's form and the rate the
// line's own date.
QList<TRiadok> RucnePodklady(int nRok, int nMesiac) {
  const QDate d(nRok, nMesiac, 10);
  return {
      {"VYS", "101", d, "1000", "230", "230"},                                  // ordinary, basic rate
      {"VYS", "102", d, "500", "95", "95"},                                     // reduced rate
      {"VYS", "103", d.addMonths(-1), "200", "10", "10"},                       // second reduced, late
      {"VYS", "101", d, "-100", "-23", "-23", "A"},                             // corrective document
      {"VYS", "101", d, "-300", "-69", "-69", "A", "A"},                        // advance drawing
      {"VYS", "110", d, "800", "0", "0"},                                       // exempt, to a member state
      {"VYS", "108", d, "400", "92", "92"},                                     // reverse-charge VAT document
      {"VYS", "109", d, "250", "57.50", "57.50"},                               // triangular trade
      {"VYS", "111", d, "700", "0", "0"},                                       // outside the return
      {"VYS", "101", d, "-200", "-46", "-46", "A", "N", "1", "A"},              // uncollectible claim
      {"VST", "001", d, "1200", "276", "276", "N", "N", "1", "N", "0.5"},       // VAT on payment, half paid
      {"VST", "002", d, "300", "57", "28.50", "N", "N", "3"},                   // recomputed by the coefficient
      {"VST", "001", d, "-50", "-11.50", "-11.50", "A"},                        // corrective input document
      {"VST", "008", d, "400", "92", "92"},                                     // reverse-charge VAT document
      {"VST", "013", d, "250", "57.50", "57.50"},                               // triangular trade, deduction
      {"VST", "003", d.addMonths(-1), "200", "10", "10"},                       // second reduced, late
      {"VST", "004", d, "100", "23", "23"},                                     // deduction after payment, basic
      {"VST", "009", d, "100", "19", "19"},                                     // the same, reduced
      {"VST", "015", d, "100", "5", "5"},                                       // the same, second reduced
  };
}

// The tables of napocet_dph.txt by the function's date.
QMap<QString, QStringList> Ocakavane() {
  QFile f(SourceDir() + QStringLiteral("/tests/reports/vat/napocet_dph.txt"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QMap<QString, QStringList> a;
  QString sForma;
  for (const QString& s : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    if (s.startsWith(u'#'))
      continue;
    if (s.contains(u'('))
      sForma = s.section(u' ', 0, 0);
    else
      a[sForma] << s;
  }
  return a;
}

} // namespace

// The same hand-worked lines, in a period of each form, give exactly the return
// rows worked out by hand: the form's lines of the period, the claimed part of
// VAT on payment, corrections in their difference lines, an advance drawing in the
// ordinary line, the uncollectible claim in its own line from 2021, a code outside
// the return nowhere.
TEST(VatProcedures, HandWorkedPapersGiveTheRowsOfEachForm) {
  TPodkladyDPHClient t;
  if (!t.MaTabulky())
    GTEST_SKIP() << "the working papers' tables are not in this database";
  const QMap<QString, QStringList> aOcakavane = Ocakavane();
  struct TCase {
    const char* sForma;
    int nRok, nMesiac;
  } const aCases[] = {{"20160101", 2019, 5}, {"20210101", 2024, 3}, {"20250701", 2025, 7}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sForma);
    const int nPodklady = t.Podklady("R", c.nRok, c.nMesiac, 0);
    t.Riadky(nPodklady, RucnePodklady(c.nRok, c.nMesiac));
    EXPECT_EQ(t.Riadky(QStringLiteral("SELECT riadok, zaklad, dph, upr_dph FROM ksz.up_napocet_dph_priznanie_%1(:p)")
                           .arg(QLatin1String(c.sForma)),
                       nPodklady),
              aOcakavane.value(QLatin1String(c.sForma)));
  }
}

// The working papers of July 2025 list each line of a side in the order of the
// papers, with its code, rate of its own date, return line and the line it is
// counted in; the summary has one row per code and line in their order, and "A"
// keeps only the lines the coefficient recomputed.
TEST(VatProcedures, WorkingPapersListTheLinesAndTheirSummaryInPrintOrder) {
  TPodkladyDPHClient t;
  if (!t.MaTabulky())
    GTEST_SKIP() << "the working papers' tables are not in this database";
  const int nPodklady = t.Podklady("R", 2025, 7, 0);
  t.Riadky(nPodklady, RucnePodklady(2025, 7));
  const QString sDetail = QStringLiteral(
      "SELECT sadzba, refer, to_char(datum, 'DD.MM.YYYY'), zaklad, dph, upr_dph, percento, riadok, riadok2, opravny, "
      "dph_po_platbe, odsek FROM ksz.up_napocet_dph_podklady_20250701(:p, '%1', %2, '%3')");
  EXPECT_EQ(t.Riadky(sDetail.arg(QStringLiteral("VST")).arg(0).arg(QStringLiteral("N")), nPodklady),
            (QStringList{"001|DF000011|10.07.2025|600.0000|138.0000|138.0000|23.0000|21|19|N|A|1",
                         "002|DF000012|10.07.2025|300.0000|57.0000|28.5000|19.0000|20|18|N|N|3",
                         "001|DF000013|10.07.2025|-50.0000|-11.5000|-11.5000|23.0000|28|0|A|N|1",
                         "008|DF000014|10.07.2025|400.0000|92.0000|92.0000|23.0000|19|0|N|N|1",
                         "013|DF000015|10.07.2025|250.0000|57.5000|57.5000|23.0000|19|0|N|N|1",
                         "003|DF000016|10.06.2025|200.0000|10.0000|10.0000|5.0000|9201|9181|N|N|1",
                         "004|DF000017|10.07.2025|100.0000|23.0000|23.0000|23.0000|21|19|N|N|1",
                         "009|DF000018|10.07.2025|100.0000|19.0000|19.0000|19.0000|20|18|N|N|1",
                         "015|DF000019|10.07.2025|100.0000|5.0000|5.0000|5.0000|9201|9181|N|N|1"}));
  EXPECT_EQ(t.Riadky(sDetail.arg(QStringLiteral("VST")).arg(0).arg(QStringLiteral("A")), nPodklady),
            QStringList{"002|DF000012|10.07.2025|300.0000|57.0000|28.5000|19.0000|20|18|N|N|3"});
  const QString sSumar = QStringLiteral(
      "SELECT refer, riadok, zaklad, dph, upr_dph FROM ksz.up_napocet_dph_podklady_20250701(:p, 'VYS', 1, 'N')");
  EXPECT_EQ(t.Riadky(sSumar, nPodklady),
            (QStringList{"101|3|700.0000|161.0000|161.0000", "101|24|-100.0000|-23.0000|-23.0000",
                         "101|26|-200.0000|-46.0000|-46.0000", "102|1|500.0000|95.0000|95.0000",
                         "103|9011|200.0000|10.0000|10.0000", "108|9092|400.0000|92.0000|92.0000",
                         "109|9112|250.0000|57.5000|57.5000", "110|14|800.0000|0.0000|0.0000",
                         "111|0|700.0000|0.0000|0.0000"}));
}

// A supplementary return's first pass computes the latest earlier papers of the
// same period: supplementary before corrective before regular, newer first; papers
// of another period or made later do not count. The earlier and the marked papers
// differ by the line the supplementary papers changed.
TEST(VatProcedures, EarlierPapersOfTheSamePeriod) {
  TPodkladyDPHClient t;
  if (!t.MaTabulky())
    GTEST_SKIP() << "the working papers' tables are not in this database";
  const QDate d(2025, 7, 10);
  const int nR = t.Podklady("R", 2025, 7, 0);
  const int nIny = t.Podklady("R", 2025, 8, 0);
  const int nO = t.Podklady("O", 2025, 7, 0);
  const int nR2 = t.Podklady("R", 2025, 7, 0);
  const int nD = t.Podklady("D", 2025, 7, 0);
  const int nStvrtrok = t.Podklady("R", 2025, 0, 3);
  t.Riadky(nO, {{"VYS", "101", d, "1000", "230", "230"}});
  t.Riadky(nD, {{"VYS", "101", d, "1000", "230", "230"}, {"VYS", "101", d, "500", "115", "115"}});
  const auto predosle = [&t](int n) {
    return t.Riadky(QStringLiteral("SELECT coalesce(ksz.up_predosle_podklady_dph(:p), 0)"), n).value(0).toInt();
  };
  EXPECT_EQ(predosle(nD), nO);
  EXPECT_EQ(predosle(nR2), nO);
  EXPECT_EQ(predosle(nO), nR);
  EXPECT_EQ(predosle(nR), 0);
  EXPECT_EQ(predosle(nIny), 0);
  EXPECT_EQ(predosle(nStvrtrok), 0);
  const QString sPriznanie = QStringLiteral("SELECT riadok, zaklad, dph FROM ksz.up_napocet_dph_priznanie_20250701(:p)");
  EXPECT_EQ(t.Riadky(sPriznanie, predosle(nD)), QStringList{"3|1000.0000|230.0000"});
  EXPECT_EQ(t.Riadky(sPriznanie, nD), QStringList{"3|1500.0000|345.0000"});
}

// Before 2016 the papers are chosen by year and months: of each period in the
// range the latest regular or corrective papers, or with "A" the supplementary
// ones; the lines follow the form of the first month (2010 and 2011: services
// received in 11, corrections in the ordinary lines; before 2010: services in 9).
TEST(VatProcedures, PapersBefore2016ByYearAndMonths) {
  TPodkladyDPHClient t;
  if (!t.MaTabulky())
    GTEST_SKIP() << "the working papers' tables are not in this database";
  const int nR7 = t.Podklady("R", 2011, 7, 0);
  const int nO7 = t.Podklady("O", 2011, 7, 0);
  const int nD7 = t.Podklady("D", 2011, 7, 0);
  const int nR8 = t.Podklady("R", 2011, 8, 0);
  const int nR9 = t.Podklady("R", 2011, 9, 0);
  const int nStary = t.Podklady("R", 2007, 9, 0);
  t.Riadky(nR7, {{"VYS", "101", QDate(2011, 7, 4), "10", "2", "2"}});
  t.Riadky(nO7, {{"VYS", "101", QDate(2011, 7, 4), "100", "20", "20"}, {"VYS", "101", QDate(2011, 7, 5), "-40", "-8", "-8", "A"}});
  t.Riadky(nD7, {{"VYS", "107", QDate(2011, 7, 6), "300", "60", "60"}});
  t.Riadky(nR8, {{"VYS", "107", QDate(2011, 8, 6), "500", "100", "100"}});
  t.Riadky(nR9, {{"VYS", "101", QDate(2011, 9, 6), "900", "180", "180"}});
  t.Riadky(nStary, {{"VYS", "107", QDate(2007, 9, 6), "70", "13.30", "13.30"}});
  const QString sSumar = QStringLiteral("SELECT refer, riadok, zaklad, dph FROM ksz.%1");
  EXPECT_EQ(t.Riadky(sSumar.arg(QStringLiteral("up_napocet_dph_podklady_20071001('VYS', 7, 8, 2011, 'N', 1)")), 0),
            (QStringList{"101|3|60.0000|12.0000", "107|11|500.0000|100.0000"}));
  EXPECT_EQ(t.Riadky(sSumar.arg(QStringLiteral("up_napocet_dph_podklady_20071001('VYS', 7, 8, 2011, 'A', 1)")), 0),
            QStringList{"107|11|300.0000|60.0000"});
  EXPECT_EQ(t.Riadky(sSumar.arg(QStringLiteral("up_napocet_dph_podklady('VYS', 9, 9, 2007, 'N', 1)")), 0),
            QStringList{"107|9|70.0000|13.3000"});
  EXPECT_EQ(t.Riadky(QStringLiteral("SELECT refer, riadok FROM ksz.up_napocet_dph_podklady_20120101('VYS', 7, 7, 2011, "
                                    "'N', 0, 'N')"),
                     0),
            (QStringList{"OF000002|3", "OF000003|3"}));
  EXPECT_EQ(t.Riadky(QStringLiteral("SELECT count(*) FROM ksz.up_napocet_dph_podklady_20120101('VYS', 7, 7, 2011, "
                                    "'N', 0, 'A')"),
                     0),
            QStringList{"0"});
}
