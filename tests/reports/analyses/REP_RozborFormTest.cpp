#include "reports/analyses/REP_RozborForm.h"
#include "reports/analyses/RozborKlient.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The analyses of 2026 with the accounting month May; the report host and the filter
// window of the run.
struct TRozbor {
  TRozbor() : k(2026) {
    SYS_Global->sUctMes = QStringLiteral("5");
    SYS_FilterForm = &filter;
    SYS_ReportForm = &host;
    d.FormCreate();
  }
  ~TRozbor() { SYS_FilterForm = nullptr; }
  // Kind nDruh and its grouping nTriedenie, chosen as the lists do.
  void Zvol(int nDruh, int nTriedenie) {
    d.cmbR_Zostava->setCurrentIndex(nDruh);
    d.cmbR_Triedenie->setCurrentIndex(nTriedenie);
    d.cmbR_TriedenieChange();
  }
  QStringList Riadky(const QStringList& aStlpce) {
    auto q = d.Data();
    return ::Riadky(*q, aStlpce);
  }
  TRozborKlient k;
  TSYS_FilterForm filter;
  TSYS_ReportForm host;
  TREP_RozborForm d;
};

const QStringList aUtvar{QStringLiteral("utvar_refer"), QStringLiteral("obd_md"), QStringLiteral("obd_dal")};
const QStringList aRiadok{QStringLiteral("ucet_refer"), QStringLiteral("partner_refer"), QStringLiteral("parznak"),
                          QStringLiteral("doklad_refer"), QStringLiteral("obd_md"), QStringLiteral("obd_dal")};

} // namespace

// The dialog opens on costs and revenues by account for January to the accounting
// month, the zero test on; the clerk moves through the kinds by keyboard: the settled
// box is offered for receivables, payables and purchases only, keeps its tick among
// them and loses it elsewhere, and each kind lists its own groupings.
TEST(REP_RozborForm, KindsChosenByKeyboard) {
  TRozbor t;
  ASSERT_TRUE(t.d.FInit(25, 24));
  EXPECT_EQ(t.d.cmbR_Triedenie->count(), 7);
  EXPECT_EQ(t.d.cmbR_Triedenie->currentText(), QStringLiteral("Účet"));
  EXPECT_EQ(t.d.Od(), 1);
  EXPECT_EQ(t.d.Do(), 5);
  EXPECT_TRUE(t.d.chkR_Nuly->isChecked());
  EXPECT_FALSE(t.d.chkR_Saldo->isEnabled());
  EXPECT_TRUE(t.d.lblR_Stav11->isHidden());
  EXPECT_EQ(t.filter.GetTyp(), QStringLiteral("pRozbor"));
  t.d.show();
  t.d.cmbR_Zostava->setFocus();
  struct TKrok {
    Qt::Key nKlaves;
    int nDruh;
    bool bPonuknute, bZaskrtnute;
    QStringList aTriedenia;
  };
  const QStringList aPZ{QStringLiteral("Účet - Partner - Párovací znak - Doklad"),
                        QStringLiteral("Partner - Párovací znak - Doklad"), QStringLiteral("Partner")};
  for (const TKrok& krok : {TKrok{Qt::Key_Down, 1, false, false, {QStringLiteral("Účet")}},
                            TKrok{Qt::Key_Down, 2, true, false, aPZ}, TKrok{Qt::Key_Down, 3, true, true, aPZ},
                            TKrok{Qt::Key_Down, 4, false, false, {QStringLiteral("Útvar - Skupina materiálu")}},
                            TKrok{Qt::Key_Down, 5, true, false, {QStringLiteral("Účet - Partner - Párovací znak - Doklad")}}}) {
    QTest::keyClick(t.d.cmbR_Zostava, krok.nKlaves);
    ASSERT_EQ(t.d.cmbR_Zostava->currentIndex(), krok.nDruh);
    EXPECT_EQ(t.d.chkR_Saldo->isEnabled(), krok.bPonuknute) << krok.nDruh;
    EXPECT_EQ(t.d.chkR_Saldo->isChecked(), krok.bZaskrtnute) << krok.nDruh;
    QStringList a;
    for (int i = 0; i < t.d.cmbR_Triedenie->count(); ++i)
      a << t.d.cmbR_Triedenie->itemText(i);
    EXPECT_EQ(a, krok.aTriedenia);
    if (krok.nDruh == 2) {
      // The receivables: the clerk ticks the settled box with the space bar.
      t.d.chkR_Saldo->setFocus();
      QTest::keyClick(t.d.chkR_Saldo, Qt::Key_Space);
      EXPECT_TRUE(t.d.chkR_Saldo->isChecked());
      t.d.cmbR_Zostava->setFocus();
    }
  }
  EXPECT_EQ(t.d.Title(), QStringLiteral("Rozbor - nákup materiálu a tovaru (účet - partner - párovací znak - doklad) - 2026"));
}

// Costs by cost centre for March to May: a centre's rows are summed, a centre whose
// only figures are its opening balance and a February turnover counts as all zero and
// is hidden, as is one moved only in June; with the zero test off all are listed. A
// balance row of another year takes no part.
TEST(REP_RozborForm, CostsByUnitMarchToMay) {
  TRozbor t;
  t.k.Zostatok({.sUcet = QStringLiteral("501001"), .aObraty = {{3, {"100", "0"}}, {5, {"20.5", "0"}}}, .sUtvar = "U1"});
  t.k.Zostatok({.sUcet = QStringLiteral("602001"), .aObraty = {{4, {"0", "300"}}, {6, {"0", "999"}}}, .sUtvar = "U1"});
  t.k.Zostatok({.sUcet = QStringLiteral("501001"), .sMdPoc = "70", .aObraty = {{2, {"40", "0"}}}, .sUtvar = "U2"});
  t.k.Zostatok({.sUcet = QStringLiteral("501001"), .aObraty = {{6, {"15", "0"}}}, .sUtvar = "U3"});
  t.k.Zostatok({.sUcet = QStringLiteral("311001"), .aObraty = {{4, {"500", "0"}}}, .sUtvar = "U4"});
  t.k.Zostatok({.sUcet = QStringLiteral("501001"), .aObraty = {{4, {"8", "0"}}}, .sUtvar = "U5", .nRokRiadku = 2025});
  ASSERT_TRUE(t.d.FInit(25, 24));
  t.Zvol(0, 1);
  t.d.cmbR_Od->setCurrentIndex(2);
  t.d.cmbR_Do->setCurrentIndex(4);
  EXPECT_EQ(t.Riadky(aUtvar), QStringList({"U1|120,5|300"}));
  t.d.chkR_Nuly->setChecked(false);
  EXPECT_EQ(t.Riadky(aUtvar), QStringList({"U1|120,5|300", "U2|0|0", "U3|0|0"}));
  // From January the opening balance is part of the period.
  t.d.chkR_Nuly->setChecked(true);
  t.d.cmbR_Od->setCurrentIndex(0);
  EXPECT_EQ(t.Riadky(aUtvar), QStringList({"U1|120,5|300", "U2|110|0"}));
}

// Receivables by account, partner, pairing mark and document: the invoice and the
// payment of one mark settle their group, so both go even when the user's filter
// leaves only the invoice; an open mark stays with all its rows; a row without a
// partner or without a mark (missing or empty) belongs to no group and stays although
// its own debit equals its credit. Only accounts kept as receivables are analysed.
TEST(REP_RozborForm, SettledGroupsJudgedWholeUnderAFilter) {
  TRozbor t;
  t.k.Saldokonto(QStringLiteral("311001"), "P");
  t.k.Saldokonto(QStringLiteral("321001"), "Z");
  using Z = TRozborKlient::TZostatok;
  t.k.Zostatok(Z{.sUcet = "311001", .aObraty = {{2, {"100", "0"}}}, .sPartner = "P1", .sParznak = "F1", .sDoklad = "FA1"});
  t.k.Zostatok(Z{.sUcet = "311001", .aObraty = {{3, {"0", "100"}}}, .sPartner = "P1", .sParznak = "F1", .sDoklad = "BV1"});
  t.k.Zostatok(Z{.sUcet = "311001", .aObraty = {{2, {"80", "0"}}}, .sPartner = "P2", .sParznak = "F2", .sDoklad = "FA2"});
  t.k.Zostatok(Z{.sUcet = "311001", .aObraty = {{3, {"0", "30"}}}, .sPartner = "P2", .sParznak = "F2", .sDoklad = "BV2"});
  t.k.Zostatok(Z{.sUcet = "311001", .aObraty = {{2, {"5", "5"}}}, .sParznak = "F3", .sDoklad = "FA3"});
  t.k.Zostatok(Z{.sUcet = "311001", .aObraty = {{2, {"7", "7"}}}, .sPartner = "P3", .sDoklad = "FA4"});
  t.k.Zostatok(Z{.sUcet = "311001", .aObraty = {{2, {"9", "9"}}}, .sPartner = "P4", .sParznak = "", .sDoklad = "FA5"});
  ASSERT_EQ(t.k.s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.msuc WHERE parznak = ''")).toInt(), 1);
  t.k.Zostatok(Z{.sUcet = "321001", .aObraty = {{2, {"0", "60"}}}, .sPartner = "P1", .sParznak = "D1", .sDoklad = "DF1"});
  ASSERT_TRUE(t.d.FInit(25, 24));
  t.Zvol(2, 0);
  t.d.chkR_Saldo->setChecked(true);
  EXPECT_EQ(t.Riadky(aRiadok), QStringList({"311001|P2|F2|BV2|0|30", "311001|P2|F2|FA2|80|0", "311001|P3||FA4|7|7",
                                            "311001|P4||FA5|9|9", "311001||F3|FA3|5|5"}));
  t.filter.sFilterString = QStringLiteral("(subdoklad.refer LIKE 'FA%')");
  EXPECT_EQ(t.Riadky(aRiadok), QStringList({"311001|P2|F2|FA2|80|0", "311001|P3||FA4|7|7", "311001|P4||FA5|9|9",
                                            "311001||F3|FA3|5|5"}));
  t.d.chkR_Saldo->setChecked(false);
  EXPECT_EQ(t.Riadky(aRiadok), QStringList({"311001|P1|F1|FA1|100|0", "311001|P2|F2|FA2|80|0", "311001|P3||FA4|7|7",
                                            "311001|P4||FA5|9|9", "311001||F3|FA3|5|5"}));
  // By partner: P1's and P3's receivables settle whole, the rows without a partner
  // stay; the payables' account is not read.
  t.filter.sFilterString.clear();
  t.Zvol(2, 2);
  t.d.chkR_Saldo->setChecked(true);
  EXPECT_EQ(t.Riadky({QStringLiteral("partner_refer"), QStringLiteral("obd_md"), QStringLiteral("obd_dal")}),
            QStringList({"P2|80|30", "|5|5"}));
  // The payables by partner and mark: documents of one code merge.
  t.Zvol(3, 1);
  EXPECT_EQ(t.Riadky({QStringLiteral("partner_refer"), QStringLiteral("parznak"), QStringLiteral("doklad_refer"),
                      QStringLiteral("obd_dal")}),
            QStringList({"P1|D1|DF1|60"}));
}

// A first month after the last adds no month and leaves the opening out: with the
// zero test every row is hidden, and the analysis prints its heading and fails nothing.
TEST(REP_RozborForm, FirstMonthAfterLastPrintsNothingAndFailsNothing) {
  TRozbor t;
  t.k.Zostatok({.sUcet = QStringLiteral("501001"), .sMdPoc = "9", .aObraty = {{3, {"100", "0"}}, {5, {"20", "0"}}}});
  ASSERT_TRUE(t.d.FInit(25, 24));
  t.d.cmbR_Od->setCurrentIndex(5);
  t.d.cmbR_Do->setCurrentIndex(2);
  EXPECT_TRUE(t.Riadky({QStringLiteral("ucet_refer")}).isEmpty());
  const QString sText = PdfText(t.k.Pdf(t.d, QStringLiteral("prazdny.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("Rozbor - náklady a výnosy (účet) - 2026"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Obdobie: jún - marec"))) << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("501001")));
}

// While the previous year's closing stands at the take-over of the opening balances,
// the month lists give way to "stav k 1.1." and the whole year with its opening is
// analysed.
TEST(REP_RozborForm, OpeningTakeOverAnalysesTheWholeYear) {
  TRozbor t;
  t.k.s.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2025, 'N', '7')"));
  t.k.Zostatok({.sUcet = QStringLiteral("021001"), .sMdPoc = "1000", .aObraty = {{12, {"50", "0"}}}});
  ASSERT_TRUE(t.d.FInit(25, 24));
  EXPECT_FALSE(t.d.lblR_Stav11->isHidden());
  EXPECT_TRUE(t.d.cmbR_Od->isHidden());
  EXPECT_TRUE(t.d.cmbR_Do->isHidden());
  EXPECT_EQ(t.d.Od(), 1);
  EXPECT_EQ(t.d.Do(), 12);
  t.Zvol(1, 0);
  EXPECT_EQ(t.Riadky({QStringLiteral("ucet_refer"), QStringLiteral("obd_md")}), QStringList({"021001|1050"}));
}

// Every analysis prints from its template with its title, its period, the names of
// the synthetic account, group and class, and the subtotals asked for; the subtotals
// not asked for are not printed.
TEST(REP_RozborForm, EveryAnalysisPrints) {
  TRozbor t;
  t.k.Synteticky(QStringLiteral("501..."), QStringLiteral("Spotreba materiálu"));
  t.k.Synteticky(QStringLiteral("50...."), QStringLiteral("Spotrebované nákupy"));
  t.k.Synteticky(QStringLiteral("5....."), QStringLiteral("Náklady"));
  t.k.Saldokonto(QStringLiteral("311001"), "P");
  t.k.Saldokonto(QStringLiteral("321001"), "Z");
  using Z = TRozborKlient::TZostatok;
  for (const char* s : {"501001", "021001", "311001", "321001", "112001", "111001"})
    t.k.Zostatok(Z{.sUcet = s, .aObraty = {{2, {"12.34", "2"}}}, .sUtvar = "U1", .sOkruh = "O1", .sStroj = "S1",
                   .sSkpmat = "M1", .sPartner = "P1", .sParznak = "F1", .sDoklad = "FA1"});
  ASSERT_TRUE(t.d.FInit(25, 24));
  for (int nDruh = 0; nDruh < t.d.cmbR_Zostava->count(); ++nDruh) {
    t.d.cmbR_Zostava->setCurrentIndex(nDruh);
    for (int n = 0; n < t.d.cmbR_Triedenie->count(); ++n) {
      t.Zvol(nDruh, n);
      const QString sTitle = t.d.Title();
      const QString sText = PdfText(t.k.Pdf(t.d, QStringLiteral("rozbor_%1_%2.pdf").arg(nDruh).arg(n)));
      EXPECT_EQ(t.k.s.Messages(), QString()) << sTitle.toStdString();
      for (const QString& s : {sTitle, QStringLiteral("Obdobie: január - máj"), QStringLiteral("12,34")})
        EXPECT_TRUE(sText.contains(s)) << s.toStdString() << "\n" << sText.toStdString();
    }
  }
  t.Zvol(0, 0);
  t.d.chkR_2->setChecked(false);
  const QString sText = PdfText(t.k.Pdf(t.d, QStringLiteral("medzisucty.pdf")));
  EXPECT_TRUE(sText.contains(QStringLiteral("Spolu trieda 5 Náklady"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Spolu syntetický účet 501 Spotreba materiálu"))) << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("Spolu skupina"))) << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("Spolu 5010"))) << sText.toStdString();
}

// A filter naming a column the query lacks fails with the report's message and
// writes nothing.
TEST(REP_RozborForm, UnknownFilterColumnPrintsNothing) {
  TRozbor t;
  t.k.Zostatok({.sUcet = QStringLiteral("501001"), .aObraty = {{3, {"100", "0"}}}});
  ASSERT_TRUE(t.d.FInit(25, 24));
  t.filter.sFilterString = QStringLiteral("(subucet.neznamy_stlpec = 1)");
  const QString sPdf = t.k.home.File(QStringLiteral("chyba.pdf"));
  t.d.bCreatePDF = true;
  EXPECT_TRUE(t.d.FRun());
  EXPECT_TRUE(t.k.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !"))) << t.k.s.Messages().toStdString();
  EXPECT_FALSE(QFileInfo::exists(sPdf));
}
