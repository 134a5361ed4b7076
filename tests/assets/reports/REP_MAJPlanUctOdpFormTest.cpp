#include "assets/MajetokKlient.h"
#include "assets/reports/REP_MAJPlanUctOdpForm.h"
#include "assets/TlacZostavy.h"

#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/RiadkyDat.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Asset month 7 of 2025: cards of 10 000.00 at 16.7 % (139.20 a month), the first
// with its July depreciation not yet recorded, the second with it recorded, the
// third 200.00 short of its price, the fourth retired in 2025, the fifth retired in
// 2024.
struct TPlan : TMajetokKlient {
  TPlan() : TMajetokKlient("7", "N", "N") {
    const auto Nova = [this](const char* sRefer, const char* sOpravky, const char* sMesacny, const char* sVyr) {
      return Karta(S(sRefer), 2024,
                   {{S("datum_zar"), S("DATE '2024-01-10'")}, {S("u_sposob"), S("'S'")}, {S("u_sadzba"), S("16.7")},
                    {S("u_vst_cena"), S("10000")}, {S("u_opravky"), S(sOpravky)},
                    {S("u_zost_cena"), S("10000 - ") + S(sOpravky)}, {S("u_od11"), S("835.20")},
                    {S("u_mesacny"), S(sMesacny)}, {S("datum_vyr"), S(sVyr)},
                    {S("poh_vyr"), S(sVyr) == S("NULL") ? S("NULL") : QString::number(nU1)}});
    };
    Nova("DM0001", "2505.60", "0", "NULL");
    Nova("DM0002", "2644.80", "139.20", "NULL");
    Nova("DM0003", "9800", "0", "NULL");
    Nova("DM0004", "2505.60", "0", "DATE '2025-03-31'");
    Nova("DM0005", "2505.60", "0", "DATE '2024-12-31'");
  }
};

const QStringList aStlpce{S("karta_refer"), S("u_opravky"), S("u_od11"), S("u_zost_cena"), S("u_mesacny")};

} // namespace

// From July to December: the card not yet depreciated in July gains six months,
// 835.20; the one whose July is recorded five, 696.00, and prints no monthly
// depreciation; the one near its price stops at it; the card retired this year is
// listed unchanged, the one retired last year not at all; a second print gives the
// same and nothing is written. The page shows the plan with its totals.
TEST(REP_MAJPlanUctOdpForm, PlanOfTheYear) {
  TPlan t;
  const QString sPred = t.Text(S("SELECT string_agg(row_to_json(k)::text, ';' ORDER BY cislo_subjektu) FROM ksz.maj_karty k"));
  TREP_MAJPlanUctOdpForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(508, 508)) << t.s.Messages().toStdString();
  const QStringList aPlan{S("DM0001|3340,8|1670,4|6659,2|0"), S("DM0002|3340,8|1531,2|6659,2|0"),
                          S("DM0003|10000|1035,2|0|0"), S("DM0004|2505,6|835,2|7494,4|0")};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto q = f.Data();
    QStringList a = RiadkyDat(*q, aStlpce);
    a.sort();
    EXPECT_EQ(a, aPlan);
  }
  EXPECT_EQ(t.Text(S("SELECT string_agg(row_to_json(k)::text, ';' ORDER BY cislo_subjektu) FROM ksz.maj_karty k")), sPred);

  const QString sText = TlacZostavyDoPdf(f, t.s, "maj_plan_uctodp", "kolmarx-plan-uctodp.pdf");
  for (const char* s : {"Plán účtovných odpisov", "k 1.1. 2025", "DM0001", "3 340,80", "6 659,20", "Spolu: 4", "20 812,80"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("DM0005"))) << sText.toStdString();
}

// With December closed the December archive is printed as it stands; with the year
// before open the plan does not open.
TEST(REP_MAJPlanUctOdpForm, ClosedDecemberAndOpenYearBefore) {
  TPlan t;
  t.Prepinace("13", "N", "N");
  const int nKarta = t.Text(S("SELECT cislo_subjektu FROM ksz.maj_karty k JOIN ksz.subjekty s USING (cislo_subjektu) "
                              "WHERE s.refer = 'DM0001'")).toInt();
  const int nArchiv = t.Zaznam(509, S("A12"));
  t.s.owner.Exec(S("INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac, u_sposob, u_sadzba, "
                   "u_vst_cena, u_opravky, u_zost_cena, u_od11, u_mesacny) VALUES (:a, :k, 2025, 12, 'S', 16.7, 10000, "
                   "4176, 5824, 1670.40, 139.20)"),
                 {{S("a"), nArchiv}, {S("k"), nKarta}});
  TREP_MAJPlanUctOdpForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(508, 508));
  EXPECT_EQ(RiadkyDat(*f.Data(), aStlpce), QStringList(S("DM0001|4176|1670,4|5824|139,2")));

  t.PredchadzajuciRokOtvoreny();
  TREP_MAJPlanUctOdpForm g;
  g.FormCreate();
  EXPECT_FALSE(g.FInit(508, 508));
  EXPECT_TRUE(t.s.Messages().contains(
      S("Predchádzajúci rok majetku nie je uzavretý, tlač plánu účtovných odpisov nie je povolená !")));
}
