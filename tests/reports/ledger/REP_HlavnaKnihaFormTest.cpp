#include "reports/ledger/LedgerKlient.h"
#include "reports/ledger/REP_HlavnaKnihaForm.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The balances of 2026: two rows of 311001 (two partners), 321001, 604001 and a row
// of 2025 that belongs to no report of 2026.
struct THlavnaKniha {
  explicit THlavnaKniha(int nRok = 2026) : k(nRok) {
    k.Zostatok("311001", nRok, "1000", "0", {{3, {"200", "50"}}, {11, {"1250.5", "0"}}, {12, {"7", "0"}}});
    k.Zostatok("311001", nRok, "0", "0", {{11, {"30", "10"}}});
    k.Zostatok("321001", nRok, "0", "400", {{6, {"100", "300"}}});
    k.Zostatok("604001", nRok, "0", "0", {{3, {"0", "200"}}, {11, {"0", "1280.5"}}});
    k.Zostatok("604001", nRok - 1, "0", "0", {{11, {"0", "99999"}}});
    d.FormCreate();
  }
  // The closing steps of the working year and of the year before.
  void Kroky(const char* k1, const char* kp) {
    k.s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET krok = '%1' WHERE rok = %3;"
                               "INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (%4, 'A', '%2')")
                    .arg(QLatin1String(k1), QLatin1String(kp))
                    .arg(k.nRok)
                    .arg(k.nRok - 1));
  }
  TLedgerKlient k;
  TREP_HlavnaKnihaForm d;
};

QString Memo(const TREP_HlavnaKnihaForm& d) {
  QStringList a;
  for (const auto& [sMeno, sText] : d.Memo())
    a << sMeno + u'=' + sText;
  return a.join(u'|');
}

} // namespace

// November's brief analytic ledger: the day of the month's end in the captions, and
// every account's debit, credit and difference as at that day as the balances give
// them by SQL; the other year's row counts nowhere.
TEST(REP_HlavnaKnihaForm, NovemberTotalsEqualTheBalances) {
  THlavnaKniha t;
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  ASSERT_TRUE(t.d.FInit(25, 24));
  t.d.cmbMesiac->setCurrentIndex(10);
  t.d.cmbUcty->setCurrentIndex(1);
  const QString sText = PdfText(t.k.Pdf(t.d, QStringLiteral("hk.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  for (const char* s : {"MD 30.11", "DAL 30.11", "MD - DAL 30.11", "Hlavná kniha účtov (november 2026)"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s;
  // Each account's debit and credit as at 30 November and their difference, by SQL.
  auto stav = [](const char* sStrana) {
    QString s = QStringLiteral("coalesce(%1_poc, 0)").arg(QLatin1String(sStrana));
    for (int i = 1; i <= 11; ++i)
      s += QStringLiteral(" + coalesce(%1%2, 0)").arg(QLatin1String(sStrana)).arg(i);
    return QStringLiteral("sum(") + s + u')';
  };
  const TSYS_Result r = t.k.s.owner.Exec(
      QStringLiteral("SELECT a.refer, replace(to_char(%1, 'FM9999999990.00') || to_char(%2, 'FM9999999990.00') || "
                     "to_char(%1 - %2, 'FM9999999990.00'), '.', ',') "
                     "FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu AND s.rok = 2026 "
                     "JOIN ksz.subjekty a ON a.cislo_subjektu = m.ucet GROUP BY a.refer ORDER BY a.refer")
          .arg(stav("md"), stav("dal")));
  ASSERT_EQ(r.RowCount(), 3);
  for (int i = 0; i < r.RowCount(); ++i) {
    const QString sUcet = r.Value(i, 0).toString();
    const qsizetype n = sText.indexOf(u'\n' + sUcet + u' ');
    ASSERT_GE(n, 0) << sUcet.toStdString();
    QString sCisla = sText.mid(n + 1, sText.indexOf(u'\n', n + 1) - n - 1);
    sCisla.remove(u' ');
    EXPECT_TRUE(sCisla.endsWith(r.Value(i, 1).toString())) << sUcet.toStdString() << ": " << sCisla.toStdString();
  }
}

// The captions and titles by the month, the variant and the steps of the year-end
// closing; the opening balances of the new year prevail, and the brief ledger with
// the opening balances never carries a closing title.
TEST(REP_HlavnaKnihaForm, TitlesFollowTheMonthAndTheClosing) {
  struct TPripad {
    int nRok;
    const char *k, *kp;
    int nSposob, nMesiac;
    const char* sMemo;
  };
  const QList<TPripad> aPripady{
      {2026, "", "", 0, 12, "mvTitle=Hlavná kniha účtov (december 2026)|mvMD=MD 31.12|mvDAL=DAL 31.12|mvRozdiel=MD - DAL 31.12"},
      {2028, "", "", 3, 2, "mvTitle=Hlavná kniha účtov (február 2028)|mvMD=MD 29.02|mvDAL=DAL 29.02|mvRozdiel=MD - DAL 29.02"},
      {2026, "", "", 1, 3,
       "mvTitle=Hlavná kniha účtov (marec 2026)|mvObratMesiac3=Obraty za mesiac: marec|"
       "mvObratObdobie3=Obraty za obdobie: január - marec"},
      {2026, "", "", 2, 3, "mvTitle=Hlavná kniha účtov (počiatočné stavy 2026)"},
      {2026, "4", "", 0, 12,
       "mvTitle=Hlavná kniha účtov (december 2026)  (súvahové účty -> 702)|mvMD=MD 31.12|mvDAL=DAL 31.12|mvRozdiel=MD - DAL 31.12"},
      {2026, "5", "", 1, 12,
       "mvTitle=Hlavná kniha účtov (december 2026)  (náklady a výnosy -> 710)|mvObratMesiac3=Obraty za mesiac: december|"
       "mvObratObdobie3=Obraty za obdobie: január - december"},
      {2026, "6", "", 0, 12,
       "mvTitle=Hlavná kniha účtov (december 2026)  (710 -> 702)|mvMD=MD 31.12|mvDAL=DAL 31.12|mvRozdiel=MD - DAL 31.12"},
      {2026, "7", "", 0, 12, "mvTitle=Hlavná kniha účtov (december 2026)|mvMD=MD 31.12|mvDAL=DAL 31.12|mvRozdiel=MD - DAL 31.12"},
      {2026, "5", "7", 0, 4, "mvTitle=Hlavná kniha účtov (počiatočné stavy 2026)|mvMD=MD 1.1|mvDAL=DAL 1.1|mvRozdiel=MD - DAL 1.1"},
      {2026, "", "7", 1, 4,
       "mvTitle=Hlavná kniha účtov (počiatočné stavy 2026)|mvObratMesiac3=Obraty za mesiac: apríl|"
       "mvObratObdobie3=Obraty za obdobie: január - apríl"},
      {2026, "5", "7", 3, 4, "mvTitle=Hlavná kniha účtov (apríl 2026)|mvMD=MD 30.04|mvDAL=DAL 30.04|mvRozdiel=MD - DAL 30.04"}};
  for (const TPripad& p : aPripady) {
    THlavnaKniha t(p.nRok);
    t.Kroky(p.k, p.kp);
    ASSERT_TRUE(t.d.FInit(25, 24));
    t.d.cmbSposob->setCurrentIndex(p.nSposob);
    t.d.cmbMesiac->setCurrentIndex(p.nMesiac - 1);
    EXPECT_EQ(Memo(t.d), QString::fromUtf8(p.sMemo)) << p.k << "/" << p.kp;
  }
}

// While the closing posts, only December's analytic ledger can be chosen; while the
// opening balances are prepared, the dialog shows "stav k 1.1." in place of the
// month, and another variant brings the month list back.
TEST(REP_HlavnaKnihaForm, DialogFollowsTheClosing) {
  {
    THlavnaKniha t;
    t.Kroky("5", "");
    ASSERT_TRUE(t.d.FInit(25, 24));
    EXPECT_FALSE(t.d.cmbUcty->isEnabled());
    EXPECT_EQ(t.d.cmbUcty->currentIndex(), 1);
    EXPECT_FALSE(t.d.cmbMesiac->isEnabled());
    EXPECT_EQ(t.d.cmbMesiac->currentIndex(), 11);
    EXPECT_TRUE(t.d.lblHlavnaStav->isHidden());
  }
  THlavnaKniha t;
  t.Kroky("", "7");
  t.k.Riadok({t.k.Doklad(230, QStringLiteral("ID1"), QStringLiteral("d")), 1, "311001", "604001", "5",
              QDate(2026, 1, 5), false});
  ASSERT_TRUE(t.d.FInit(25, 24));
  EXPECT_FALSE(t.d.cmbUcty->isEnabled());
  EXPECT_TRUE(t.d.cmbMesiac->isEnabled());
  EXPECT_TRUE(t.d.cmbMesiac->isHidden());
  EXPECT_FALSE(t.d.lblHlavnaStav->isHidden());
  EXPECT_EQ(t.d.lblNeprevzate->text(), QStringLiteral("POZOR ! Účtovný denník obsahuje neprevzaté pohyby (počet: 1 ) !"));
  t.d.cmbSposob->setCurrentIndex(1);
  t.d.cmbSposobClick();
  EXPECT_FALSE(t.d.cmbMesiac->isHidden());
  EXPECT_TRUE(t.d.lblHlavnaStav->isHidden());
}

// The launcher's filter narrows the balance rows and is printed; a filter naming a
// column the query lacks fails with the report's message and writes nothing.
TEST(REP_HlavnaKnihaForm, FilterNarrowsOrFails) {
  THlavnaKniha t;
  TSYS_FilterForm filter;
  SYS_FilterForm = &filter;
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  ASSERT_TRUE(t.d.FInit(25, 24));
  filter.sFilterString = QStringLiteral("(lower(rtrim(su.refer)) = lower(rtrim('321001')))");
  filter.sPrintString = QStringLiteral("(Účet = 321001)");
  EXPECT_EQ(t.d.Data()->RecordCount(), 1);
  const QString sText = PdfText(t.k.Pdf(t.d, QStringLiteral("filter.pdf")));
  EXPECT_TRUE(sText.contains(QStringLiteral("Filter: (Účet = 321001)")));
  EXPECT_FALSE(sText.contains(QStringLiteral("311001")));
  filter.sFilterString = QStringLiteral("(su.neznamy_stlpec = 1)");
  const QString sPdf = t.k.home.File(QStringLiteral("chyba.pdf"));
  t.d.bCreatePDF = true;
  EXPECT_FALSE(t.d.FRun());
  SYS_FilterForm = nullptr;
  EXPECT_TRUE(t.k.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !"))) << t.k.s.Messages().toStdString();
  EXPECT_FALSE(QFileInfo::exists(sPdf));
}

// All eight templates print, each with the memo objects its variant sets; an
// account whose synthetic account and group the chart lacks prints as well. Each
// exported as a workbook shows every amount, millions of a credit column included:
// every column is as wide as the longest value it shows, so no "###".
TEST(REP_HlavnaKnihaForm, EveryTemplatePrints) {
  THlavnaKniha t;
  t.k.Zostatok("989001", 2026, "5", "0");
  t.k.Zostatok("321001", 2026, "0", "12345678.9", {{11, {"1000000", "98765432.1"}}});
  ASSERT_EQ(t.k.s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 17 AND refer IN ('989...', '98....')")).toInt(), 0);
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  ASSERT_TRUE(t.d.FInit(25, 24));
  t.d.cmbMesiac->setCurrentIndex(10);
  for (int nUcty : {0, 1})
    for (int nSposob = 0; nSposob < 4; ++nSposob) {
      t.d.cmbUcty->setCurrentIndex(nUcty);
      t.d.cmbSposob->setCurrentIndex(nSposob);
      const QString sNazov = t.d.Sablona();
      const QString sText = PdfText(t.k.Pdf(t.d, sNazov + QStringLiteral(".pdf")));
      EXPECT_EQ(t.k.s.Messages(), QString()) << sNazov.toStdString();
      EXPECT_TRUE(sText.contains(nUcty == 0 ? QStringLiteral("\n311 ") : QStringLiteral("\n311001 "))) << sNazov.toStdString();
      EXPECT_EQ(sText.contains(QStringLiteral("Spolu 311 Odberatelia")), nUcty == 1) << sNazov.toStdString();
      EXPECT_TRUE(sText.contains(QStringLiteral("Spolu trieda 3"))) << sNazov.toStdString();
      EXPECT_TRUE(sText.contains(nUcty == 0 ? QStringLiteral("\n989 ") : QStringLiteral("\n989001 "))) << sNazov.toStdString();
      // The workbook as the preview's export writes it.
      t.d.bCreatePDF = false;
      t.d.FRun();
      ASSERT_NE(host.pPreview, nullptr) << t.k.s.Messages().toStdString();
      const QString sXlsx = t.k.home.File(sNazov + QStringLiteral(".xlsx"));
      t.k.s.prompter.aSaveFiles << sXlsx;
      ASSERT_TRUE(host.pPreview->Export(TReportExportKind::Xlsx)) << t.k.s.Messages().toStdString();
      delete host.pPreview.data();
      EXPECT_EQ(XlsxCellsTooWide(sXlsx), QStringList()) << sNazov.toStdString();
    }
}

