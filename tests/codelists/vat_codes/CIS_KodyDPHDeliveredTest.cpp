#include "codelists/vat_codes/VatCodesClient.h"

#include <QDate>

namespace {

// The percentage of the delivered code on a date, looked up as the VAT computation
// does: the line whose validity holds the date; -1 when none does.
double Sadzba(TVatCodesClient& t, const QString& sKod, const QDate& d) {
  const QVariant v = t.Owner(QStringLiteral("SELECT p.sadzba::float8 FROM ksz.kody_dph_polozka p "
                                            "JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu "
                                            "WHERE s.zlozka = 26 AND s.refer = :kod AND p.platnost_od <= :d "
                                            "AND (p.platnost_do IS NULL OR p.platnost_do >= :d)"),
                             {{QStringLiteral("kod"), sKod}, {QStringLiteral("d"), d}});
  return v.isValid() && !v.isNull() ? v.toDouble() : -1;
}

} // namespace

// Each delivered code gives the legal Slovak rate of its kind on every date, on
// both sides alike, the codes of deduction after payment too, and nothing before
// the rate existed.
TEST(CIS_KodyDPHDelivered, CodeValidOnADateHasTheLegalRate) {
  TVatCodesClient t;
  const struct {
    const char* sDruh; // last digit of the code: 1 basic, 2 reduced, 3 second reduced
    QDate d;
    double nSadzba;
  } aCases[] = {
      {"1", {2003, 12, 31}, -1}, {"1", {2004, 1, 1}, 19},   {"1", {2010, 12, 31}, 19}, {"1", {2011, 1, 1}, 20},
      {"1", {2024, 12, 31}, 20}, {"1", {2025, 1, 1}, 23},   {"1", {2030, 6, 15}, 23},  {"2", {2006, 12, 31}, -1},
      {"2", {2007, 1, 1}, 10},   {"2", {2022, 6, 30}, 10},  {"2", {2024, 12, 31}, 10}, {"2", {2025, 1, 1}, 19},
      {"3", {2015, 12, 31}, -1}, {"3", {2016, 1, 1}, 5},    {"3", {2024, 7, 1}, 5},    {"3", {2025, 3, 1}, 5},
  };
  for (const char* sStrana : {"0", "1"}) // "00x" input, "10x" output
    for (const auto& c : aCases) {
      const QString sKod = QString::fromLatin1(sStrana) + QStringLiteral("0") + QString::fromLatin1(c.sDruh);
      SCOPED_TRACE(sKod.toStdString() + " " + c.d.toString(Qt::ISODate).toStdString());
      EXPECT_EQ(Sadzba(t, sKod, c.d), c.nSadzba);
    }
  // The input codes of deduction after payment follow the rate of their kind.
  const char* aOdpocetPoUhrade[] = {"004", "009", "015"};
  for (const auto& c : aCases) {
    const QString sKod = QString::fromLatin1(aOdpocetPoUhrade[c.sDruh[0] - '1']);
    SCOPED_TRACE(sKod.toStdString() + " " + c.d.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(Sadzba(t, sKod, c.d), c.nSadzba);
  }
}

// The delivered codes are system codes of their side (input codes from 001, output
// codes from 101); their lines never overlap, so a date never has two rates, and
// each line names its rate.
TEST(CIS_KodyDPHDelivered, SystemCodesOfBothSidesWithoutOverlappingLines) {
  TVatCodesClient t;
  EXPECT_EQ(t.Owner(QStringLiteral("SELECT string_agg(s.refer || ':' || h.strana || ':' || h.systemovy, ',' ORDER BY s.refer) "
                                   "FROM ksz.kody_dph_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                                   "WHERE s.zlozka = 26"))
                .toString(),
            QStringLiteral("001:VST:A,002:VST:A,003:VST:A,004:VST:A,005:VST:A,006:VST:A,007:VST:A,008:VST:A,"
                           "009:VST:A,010:VST:A,011:VST:A,013:VST:A,015:VST:A,101:VYS:A,102:VYS:A,103:VYS:A,"
                           "106:VYS:A,107:VYS:A,108:VYS:A,109:VYS:A,110:VYS:A,111:VYS:A,112:VYS:A,113:VYS:A,"
                           "114:VYS:A,115:VYS:A"));
  EXPECT_EQ(t.Owner(QStringLiteral("SELECT count(*) FROM ksz.kody_dph_polozka a JOIN ksz.kody_dph_polozka b "
                                   "ON a.cislo_subjektu = b.cislo_subjektu AND a.cislo_objektu < b.cislo_objektu "
                                   "WHERE daterange(a.platnost_od, a.platnost_do, '[]') && daterange(b.platnost_od, b.platnost_do, '[]')"))
                .toInt(),
            0);
  EXPECT_EQ(t.Owner(QStringLiteral("SELECT count(*) FROM ksz.kody_dph_polozka "
                                   "WHERE position(sadzba::int || ' %' IN popis) = 0")).toInt(),
            0);
  // The rate in force today of the basic output code is the one of 2025 on; its
  // three rate periods are cut by the forms of the VAT return into seven lines.
  TKodyDPHForm f;
  ASSERT_TRUE(f.FRetrieve(t.Kod(QStringLiteral("101"))));
  EXPECT_EQ(f.Polozka.RecordCount(), 7);
  f.Polozka.Last();
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("sadzba")).DisplayText(), QStringLiteral("23 %"));
}
