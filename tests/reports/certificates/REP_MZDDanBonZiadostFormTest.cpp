/*
 * Checks the bonus request twice: once on the static arithmetic alone with hand-made months, once
 * through the whole dialog over a test database. The second test fills pay and deductions first,
 * then opens the form, picks its fields by keyboard and runs it. Results are read back from the
 * report held by the form host, both as variables and as texts on the previewed sheets. Amounts
 * are compared as text with four decimals.
 */
#include "reports/certificates/REP_MZDDanBonZiadostForm.h"
#include "reports/tax/HlasenieKlient.h"

#include "support/FormularHost.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(S(s)); }

} // namespace

// The months' bonus B, tax D and deductions Z: what the tax and deductions of each
// month cover, the rest to claim; nothing when every month is covered.
TEST(REP_MZDDanBonZiadostForm, WhatTheMonthsCover) {
  using M = TREP_MZDDanBonZiadostForm::TMesiac;
  const struct {
    const char* sNazov;
    QList<M> aMesiace;
    // Expected entries 0, 1 and 2 of the result: bonus, covered part, rest to claim. In the second
    // case the months cover 120 + 100 and 120, so 340 of 600 and 260 remain. In the third, -50 +
    // 10 is raised to 0 as a sum; raising the tax alone would leave 10 covered.
    const char *sB, *sS02, *sS03;
  } aCases[] = {
      {"one month", {{C("300"), C("120"), C("0")}}, "300.0000", "120.0000", "180.0000"},
      {"deductions of January only", {{C("300"), C("120"), C("100")}, {C("300"), C("120"), C("0")}}, "600.0000",
       "340.0000", "260.0000"},
      {"tax and deductions below 0", {{C("200"), C("-50"), C("10")}}, "200.0000", "0.0000", "200.0000"},
      {"every month covered", {{C("100"), C("150"), C("0")}, {C("80"), C("50"), C("30")}}, "0.0000", "0.0000",
       "0.0000"},
  };
  for (const auto& c : aCases) {
    const auto a = TREP_MZDDanBonZiadostForm::Sumy(c.aMesiace);
    EXPECT_EQ((QStringList{a[0].ToNumeric(), a[1].ToNumeric(), a[2].ToNumeric()}),
              (QStringList{S(c.sB), S(c.sS02), S(c.sS03)}))
        << c.sNazov;
  }
}

// January and February chosen by keys: the settlement's deduction of January counts
// in January only; "Opravná" moves the totals to the corrective variables.
TEST(REP_MZDDanBonZiadostForm, CorrectiveRequestOfTwoMonths) {
  THlasenieKlient h(2026);
  QDir().mkpath(h.k.home.File(S("reports")));
  QFile::copy(SourceDir() + S("/reports/frx_mzd_danbonziadost.xml"), h.k.home.File(S("reports/frx_mzd_danbonziadost.xml")));
  TFormularHost formulare(h.k.home);
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  const int b = h.Zamestnanec("Bednár", "Ján", "7703031111");
  // January gives tax 70 + 50 and bonus 200 + 100, February tax 120 and bonus 300. The March rows
  // lie outside the chosen months, so their 999 and 500 would show in the totals if the range were
  // ignored.
  h.Mzda(a, 1, "1000", "70", "200");
  h.Mzda(b, 1, "1000", "50", "100");
  h.Mzda(a, 2, "1000", "120", "300");
  h.Mzda(a, 3, "1000", "0", "999");
  const int nDruh = h.Druh("480");
  // The configuration must name this deduction kind before the run, as that ties the deductions
  // below to the settlement.
  h.k.t.owner.Exec(S("UPDATE ksz.mzd_konfig_prikaz SET dmroczuc = :d WHERE rok = 2026"), {{S("d"), nDruh}});
  h.Zrazka(b, 1, nDruh, "100");
  h.Zrazka(b, 3, nDruh, "500");
  TREP_MZDDanBonZiadostForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(902, 902));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  ASSERT_TRUE(TKlavesnica::Vyber(f.cmbOd, S("január"), TKlavesnica::TOdchod::Tab));
  ASSERT_TRUE(TKlavesnica::Vyber(f.cmbDo, S("február"), TKlavesnica::TOdchod::Tab));
  ASSERT_TRUE(TKlavesnica::Vyber(f.cmbZostava, S("Opravná"), TKlavesnica::TOdchod::Tab));
  TKlavesnica::Napis(f.edtUrad, S("Daňový úrad Bratislava"), TKlavesnica::TOdchod::Tab);
  f.FRun();
  EXPECT_EQ(h.k.t.Messages(), QString());
  const TSYS_Report& r = formulare.host.frxReport;
  const auto suma = [&](const char* s) { return r.Variable(S(s)).value<Currency>().ToNumeric(); };
  EXPECT_EQ(suma("BONDANO"), S("600.0000"));
  // 120 + 100 of January plus 120 of February.
  EXPECT_EQ(suma("BONDANS02O"), S("340.0000"));
  EXPECT_EQ(suma("BONDANS03O"), S("260.0000"));
  for (const char* s : {"BONDAN", "BONDANS02", "BONDANS03"})
    EXPECT_EQ(suma(s), S("0.0000")) << s;
  EXPECT_EQ(r.Variable(S("OBDOBIE")).toString(), S("mesiace: január - február 2026"));
  EXPECT_EQ(r.Variable(S("MESIACEO")).toString(), S("1, 2"));
  EXPECT_EQ(r.Variable(S("MESIACE")).toString(), QString());
  EXPECT_EQ(r.Variable(S("URAD")).toString(), S("Daňový úrad Bratislava"));
  ASSERT_TRUE(formulare.host.pPreview);
  QStringList aTexty;
  for (const auto& sheet : formulare.host.pPreview->Report().aSheets)
    for (const auto& item : sheet.aItems)
      aTexty << item.sText;
  // The rest must also reach the printed sheet, formatted with a decimal comma.
  EXPECT_TRUE(aTexty.contains(S("260,00"))) << aTexty.join(u'|').toStdString();
  formulare.host.pPreview->close();
}
