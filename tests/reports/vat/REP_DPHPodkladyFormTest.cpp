/*
 * Drives the dialog that lists input VAT papers for years before 2016 and checks three things in
 * turn: the database function chosen for a period, the state of the period controls, and a full
 * read and print. The working year in SYS_Global and the period set through t.Obdobie are the
 * shared inputs, so each case sets both before FormCreate and FInit. FInit decides whether the
 * dialog may open. After that the controls determine what Mesiace, Obdobie and Titul return, and
 * NacitajRiadky or FRun fills tblDPH.
 */
#include "reports/vat/PodkladyDPHClient.h"
#include "reports/vat/REP_DPHPodkladyForm.h"

#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

// The expected function changes between September and October 2007 and again by 2012. December
// 2006 expects the 20071001 function too, so comparing year and month as one combined date would
// break that row.
TEST(REP_DPHPodkladyForm, ProcedureByYearAndFirstMonth) {
  struct TCase {
    int nRok, nOd;
    const char* sProcedura;
  } const aCases[] = {
      {2015, 1, "ksz.up_napocet_dph_podklady_20120101"}, {2012, 1, "ksz.up_napocet_dph_podklady_20120101"},
      {2011, 1, "ksz.up_napocet_dph_podklady_20071001"}, {2008, 1, "ksz.up_napocet_dph_podklady_20071001"},
      {2007, 10, "ksz.up_napocet_dph_podklady_20071001"}, {2007, 9, "ksz.up_napocet_dph_podklady"},
      {2006, 12, "ksz.up_napocet_dph_podklady_20071001"},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(TREP_DPHPodkladyForm::Procedura(c.nRok, c.nOd), QLatin1String(c.sProcedura)) << c.nRok << " " << c.nOd;
}

// From 2016 the dialog sends the user to the newer report; a VAT period that is
// no number stops it. A monthly payer opens on the open month, a quarterly one on
// the open quarter (none for a closed year); the range never runs backwards.
TEST(REP_DPHPodkladyForm, OpensOnThePeriodAndKeepsTheRangeForward) {
  TPodkladyDPHClient t;
  SYS_Global->sRok = QStringLiteral("2016");
  {
    TREP_DPHPodkladyForm f;
    f.FormCreate();
    EXPECT_FALSE(f.FInit(61, 64));
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Od 1.1.2016 používajte prosím zostavu \"Podklady pre DPH\" -> "
                                             "\"Podklady pre DPH (od 1.1.2016)\" !"));
  }
  t.s.prompter.aMessages.clear();
  SYS_Global->sRok = QStringLiteral("2015");
  // For a monthly payer "005" is month 5, so list index 4, while "013" lies outside the list and
  // gives -1. For a quarterly payer the leading digit is the quarter: "206" gives index 1 and
  // "500" gives -1. Where bOtvori is false, the last two columns are not checked.
  struct TCase {
    const char* sMesacny;
    const char* sObdobie;
    bool bOtvori, bMesiac;
    int nPolozka;
  } const aCases[] = {
      {"A", "005", true, true, 4}, {"a", "013", true, true, -1}, {"N", "206", true, false, 1},
      {"N", "500", true, false, -1}, {"A", "", false, true, 0}, {"N", "x1", false, false, 0},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sObdobie);
    t.Obdobie(QLatin1String(c.sMesacny), QLatin1String(c.sObdobie));
    // Emptied for each case so that the text shown when the assertion fails belongs to this period
    // alone.
    t.s.prompter.aMessages.clear();
    TREP_DPHPodkladyForm f;
    f.FormCreate();
    ASSERT_EQ(f.FInit(61, 64), c.bOtvori) << t.s.Messages().toStdString();
    if (!c.bOtvori)
      continue;
    EXPECT_EQ(f.rbtDPH_Mesiac->isChecked(), c.bMesiac);
    // The index is read from the list that matches the payer's kind; the other list is not
    // compared.
    EXPECT_EQ((c.bMesiac ? f.cmbDPH_Mesiac : f.cmbDPH_Stvrtrok)->currentIndex(), c.nPolozka);
    EXPECT_EQ(f.cmbDPH_Mesiac->isEnabled(), c.bMesiac);
  }
  t.Obdobie(QStringLiteral("A"), QStringLiteral("001"));
  TREP_DPHPodkladyForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(61, 64)) << t.s.Messages().toStdString();
  // In Qt setChecked does not emit clicked, so the handler is called by hand; the combo box
  // handlers below are called the same way.
  f.rbtDPH_Obd->setChecked(true);
  f.rbtDPH_ObdClick();
  EXPECT_TRUE(f.cmbMesOd->isEnabled());
  f.cmbMesDo->setCurrentIndex(1);
  f.cmbMesDoChange();
  // The end stands at February, so moving the start to March has to pull the end along to "marec".
  f.cmbMesOd->setCurrentIndex(2);
  f.cmbMesOdChange();
  EXPECT_EQ(f.cmbMesDo->currentText(), QStringLiteral("marec"));
  f.cmbMesOd->setCurrentIndex(4);
  f.cmbMesOdChange();
  // The opposite direction: the start is May, and an end of January has to pull the start back to
  // "január".
  f.cmbMesDo->setCurrentIndex(0);
  f.cmbMesDoChange();
  EXPECT_EQ(f.cmbMesOd->currentText(), QStringLiteral("január"));
  f.cmbMesDo->setCurrentIndex(5);
  // Months count from 1 while list indexes count from 0, so indexes 0 and 5 give 1 and 6.
  EXPECT_EQ(f.Mesiace(), (std::pair{1, 6}));
  EXPECT_EQ(f.Obdobie(), QStringLiteral("( obdobie: január - jún )"));
  f.rbtDPH_Stvrtrok->setChecked(true);
  f.rbtDPH_StvrtrokClick();
  f.cmbDPH_Stvrtrok->setCurrentIndex(3);
  // Quarter index 3 starts at month 3 * 3 + 1 = 10 and ends two months later.
  EXPECT_EQ(f.Mesiace(), (std::pair{10, 12}));
  f.cmbDPH_Druh->setCurrentIndex(1);
  EXPECT_EQ(f.Titul(), QStringLiteral("Podklady pre priznanie DPH na vstupe - rok 2015"));
  f.cmbDPH_Druh->setCurrentIndex(2);
  EXPECT_EQ(f.Titul(), QStringLiteral("Podklady pre dodatočné priznanie DPH na vstupe - rok 2015"));
}

// The coefficient switch reaches the function from 2012 only (the older ones do
// not know it); line codes stay numbers; printed to PDF.
TEST(REP_DPHPodkladyForm, ReadsThePapersOfThePeriodAndPrints) {
  TPodkladyDPHClient t;
  if (!t.MaTabulky())
    GTEST_SKIP() << "the working papers' tables are not in this database";
  const int n2011 = t.Podklady("R", 2011, 0, 2);
  t.Riadky(n2011, {{"VST", "001", QDate(2011, 5, 4), "100", "20", "20", "N", "N", "3"}});
  const int n2014 = t.Podklady("R", 2014, 0, 2);
  // Two papers lines for one quarter, of which the ticked coefficient switch must leave one; the
  // record count after the run checks this.
  t.Riadky(n2014, {{"VST", "001", QDate(2014, 5, 4), "100", "20", "10", "N", "N", "3"},
                   {"VST", "001", QDate(2014, 5, 5), "50", "10", "10"}});
  // Quarter 2 becomes the open period, so FInit selects the quarter the papers were made for and
  // the test need not touch the period controls.
  t.Obdobie(QStringLiteral("N"), QStringLiteral("206"));
  SYS_Global->sRok = QStringLiteral("2011");
  {
    TREP_DPHPodkladyForm f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(61, 64)) << t.s.Messages().toStdString();
    // Ticked for 2011 as well, yet the row must still arrive, because this year's function takes
    // no such switch.
    f.chkLenKoef->setChecked(true);
    f.NacitajRiadky();
    ASSERT_EQ(f.tblDPH.RecordCount(), 1);
    EXPECT_EQ(f.tblDPH.FieldByName(QStringLiteral("RIADOK")).AsInteger(), 23);
    EXPECT_EQ(f.tblDPH.FieldByName(QStringLiteral("RIADOK2")).AsInteger(), 21);
  }
  SYS_Global->sRok = QStringLiteral("2014");
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  // The report template has to be in the temporary home before FRun prints. QFile::copy returns
  // false when the target already exists, so the assertion also relies on a fresh folder.
  ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/frx_dph_podklady.xml"),
                          home.File(QStringLiteral("reports/frx_dph_podklady.xml"))));
  TSYS_ReportForm host;
  // The global points at a local object, so it is set back to nullptr after the run, before host
  // goes out of scope.
  SYS_ReportForm = &host;
  TREP_DPHPodkladyForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(61, 64));
  f.chkLenKoef->setChecked(true);
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-podklady-dph-2015.png"))));
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-podklady-dph-2015.pdf"));
  // A PDF left by an earlier run would satisfy the size check below, so it is removed first.
  QFile::remove(sPdf);
  t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  SYS_ReportForm = nullptr;
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_GT(QFileInfo(sPdf).size(), 0);
  EXPECT_EQ(f.tblDPH.RecordCount(), 1);
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("OBDOBIE")).toString(),
            QStringLiteral("( 2. štvrťrok ) - len doklady prepočítané koeficientom"));
}
