/*
 * Exercises the dialog that prints the VAT working papers, from its pure rules up to a finished
 * PDF. The first three tests call static functions over tables of cases and need neither a
 * database client nor a form. The others open a client, then take the form through FormCreate,
 * FInit and FRun in that order, and read the messages collected on the client's side. They share
 * state with the form through globals: the working year in SYS_Global, and SYS_ReportForm, which
 * points to a local host and is set back to null after the run.
 */
#include "reports/vat/PodkladyDPHClient.h"
#include "reports/vat/REP_DPH_Napocet_PodkladyForm.h"

#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using TForm = TREP_DPH_Napocet_PodkladyForm;

// The label comes from the digits by position: in 9123 the second and third give "12" and the
// fourth, 3, gives "c". 12345 shows that a fifth digit is ignored ("23d"). A fourth digit of 0
// leaves the number as it is, while 6 and 9 give the two digits without a letter. Numbers of one
// digit are padded to two.
TEST(REP_DPH_Napocet_PodkladyForm, LineLabels) {
  const std::pair<int, const char*> aCases[] = {
      {9123, "12c"}, {9201, "20a"}, {9233, "23c"}, {1005, "00e"}, {9019, "01"}, {999, "999"}, {5, "05"},
      {9016, "01"},  {1000, "1000"}, {1001, "00a"}, {12345, "23d"}, {7, "07"},   {0, "0"},     {10, "10"}};
  for (const auto& [n, s] : aCases)
    EXPECT_EQ(TForm::FormatRiadok(n), QLatin1String(s)) << n;
}

// Month and quarter are alternatives, with 0 for the one not used. The switch inside 2025 falls
// between June and July, or between the second and third quarter; 2025 with neither stays on the
// older procedure.
TEST(REP_DPH_Napocet_PodkladyForm, ProcedureByYearAndPeriod) {
  struct TCase {
    int nRok, nMesiac, nStvrtrok;
    const char* sProcedura;
  } const aCases[] = {
      {2025, 6, 0, "20210101"}, {2025, 7, 0, "20250701"}, {2025, 0, 2, "20210101"}, {2025, 0, 3, "20250701"},
      {2025, 0, 0, "20210101"}, {2026, 1, 0, "20250701"}, {2026, 0, 1, "20250701"}, {2021, 12, 0, "20210101"},
      {2020, 12, 0, "20160101"}, {2016, 1, 0, "20160101"},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(TForm::Procedura(c.nRok, c.nMesiac, c.nStvrtrok),
              QStringLiteral("ksz.up_napocet_dph_podklady_") + QLatin1String(c.sProcedura))
        << c.nRok << " " << c.nMesiac << " " << c.nStvrtrok;
}

// A chosen code keeps itself and its corrective twin, compared exactly; the
// domestic choice hides codes that begin with a capital A to Z only.
TEST(REP_DPH_Napocet_PodkladyForm, CodeFilters) {
  // "X " and "XOPR2" pin down that nothing is trimmed and no prefix is matched. An empty choice is
  // a code too: it keeps "" and "OPR" but drops "101".
  struct TCase {
    const char* sKod;
    bool bZahr;
    const char* sVybrany;
    bool bPonechat;
  } const aCases[] = {
      {"X", true, "X", true},     {"XOPR", true, "X", true},  {"X ", true, "X", false}, {"XOPR2", true, "X", false},
      {"x", true, "X", false},    {"", true, "", true},       {"OPR", true, "", true},  {"101", true, "", false},
      {"101", false, "", true},   {"a01", false, "", true},   {"EU1", false, "", false}, {"Z", false, "", false},
      {"Č1", false, "", true},    {"", false, "", true},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(TForm::Ponechat(QString::fromUtf8(c.sKod), c.bZahr, QString::fromUtf8(c.sVybrany)), c.bPonechat)
        << c.sKod << " " << c.bZahr << " " << c.sVybrany;
}

// Before 2016 the dialog sends the user to the older report; without a marked
// record it warns and refuses to run, so nothing is computed or printed.
TEST(REP_DPH_Napocet_PodkladyForm, RefusesEarlyYearsAndAMissingRecord) {
  TPodkladyDPHClient t;
  SYS_Global->sRok = QStringLiteral("2015");
  {
    TForm f;
    f.FormCreate();
    EXPECT_FALSE(f.FInit(61, 64));
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Do 31.12.2015 používajte prosím zostavu \"Evidencia DPH\" -> "
                                             "\"Podklady pre DPH (do 31.12.2015)\" !"));
  }
  // Messages accumulate in the client, so the 2015 text has to go before the second half compares
  // the whole string.
  t.s.prompter.aMessages.clear();
  SYS_Global->sRok = QStringLiteral("2026");
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  TForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(61, 64));
  EXPECT_EQ(f.lblTitle->text(), QStringLiteral("Nie je označený záznam podkladov pre DPH !"));
  EXPECT_FALSE(f.FRun());
  SYS_ReportForm = nullptr;
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Nie je označený záznam podkladov pre DPH !"));
  EXPECT_TRUE(f.tblDPH.IsEmpty());
  EXPECT_TRUE(f.tblSumar.IsEmpty());
}

// Papers of July 2025 with a domestic code, a code of the bookkeeper's own that
// begins with a capital letter and one that begins with Č: the domestic choice
// drops the capital one from both tables, the chosen code keeps only its rows;
// printed to PDF with the title and period of the record.
TEST(REP_DPH_Napocet_PodkladyForm, FiltersTheRowsAndPrints) {
  TPodkladyDPHClient t;
  if (!t.MaTabulky())
    GTEST_SKIP() << "the working papers' tables are not in this database";
  t.s.owner.Exec(QStringLiteral(
      "WITH k AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (26, 'EU1', 'Nadobudnutie EU'), "
      "(26, 'Č1', 'Vlastný kód') RETURNING cislo_subjektu, refer), "
      "h AS (INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana, popis) SELECT cislo_subjektu, 'VYS', refer FROM k) "
      "INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, vykaz, vykaz_opr) "
      "SELECT cislo_subjektu, 1, '2025-01-01', 23, 7, 7 FROM k"));
  const int nPodklady = t.Podklady("O", 2025, 7, 0);
  const QDate d(2025, 7, 15);
  t.Riadky(nPodklady, {{"VYS", "101", d, "1000", "230", "230"},
                       {"VYS", "EU1", d, "300", "69", "69"},
                       {"VYS", "Č1", d, "100", "23", "23"}});
  SYS_Global->sRok = QStringLiteral("2025");
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/frx_dph_podklady_2016.xml"),
                          home.File(QStringLiteral("reports/frx_dph_podklady_2016.xml"))));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  TForm f;
  f.FormCreate();
  // The record is set before FInit, which takes the period from it; the month 7 checked below
  // comes from there.
  f.nSubjektAkt = nPodklady;
  ASSERT_TRUE(f.FInit(61, 64)) << t.s.Messages().toStdString();
  EXPECT_EQ(f.nObdobieMesiac, 7);
  f.rbtVystup->setChecked(true);
  // Lists the rows as "code|line" in table order, so a comparison also fails on a changed order.
  // The field is a parameter because the code is in SADZBA in one table and in REFER in the other.
  const auto kody = [](TSYS_DataSet& tbl, const char* sPole) {
    QStringList a;
    for (tbl.First(); !tbl.Eof(); tbl.Next())
      a << tbl.FieldByName(QLatin1String(sPole)).AsString() + u'|' + tbl.FieldByName(QStringLiteral("RIADOK")).AsString();
    return a;
  };
  // No code choice has been made yet, so this also checks that the form starts with the domestic
  // one.
  f.NacitajRiadky();
  EXPECT_EQ(kody(f.tblDPH, "SADZBA"), (QStringList{"101|03", "Č1|07"}));
  EXPECT_EQ(kody(f.tblSumar, "REFER"), (QStringList{"101|03", "Č1|07"}));
  f.rbtKodDPHZahr->setChecked(true);
  f.tblParam.Edit();
  f.tblParam.FieldByName(QStringLiteral("KOD_DPH_REFER")).SetAsString(QStringLiteral("EU1"));
  f.tblParam.Post();
  // The posted code takes effect only when the rows are read again.
  f.NacitajRiadky();
  EXPECT_EQ(kody(f.tblDPH, "SADZBA"), QStringList{"EU1|07"});
  EXPECT_EQ(kody(f.tblSumar, "REFER"), QStringList{"EU1|07"});

  f.rbtKodDPHTuz->setChecked(true);
  // setChecked does not emit clicked, so the click handler is called by hand.
  f.rbtKodDPHTuzClick();
  f.chkTlacitCM->setChecked(true);
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-podklady-dph.png"))));
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-podklady-dph.pdf"));
  // A PDF left by an earlier run would satisfy the size check below.
  QFile::remove(sPdf);
  // The answer to the save prompt is queued before FRun asks for it.
  t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  SYS_ReportForm = nullptr;
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_GT(QFileInfo(sPdf).size(), 0);
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("TITUL")).toString(),
            QStringLiteral("Podklady pre opravné priznanie DPH na výstupe - rok 2025"));
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("OBDOBIE")).toString(), QStringLiteral("( mesiac: júl )"));
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("TLACIT_CM")).toInt(), 1);
  // Ticked only after the print, whose OBDOBIE was expected without the coefficient suffix.
  // Obdobie and Titul are then called directly, with a quarter and a kind other than the record's.
  f.chkLenKoef->setChecked(true);
  EXPECT_EQ(f.Obdobie(0, 3), QStringLiteral("( 3. štvrťrok ) - len doklady prepočítané koeficientom"));
  EXPECT_EQ(f.Titul(QStringLiteral("R")), QStringLiteral("Podklady pre priznanie DPH na výstupe - rok 2025"));
}

// A working-papers function the database lacks fails the run with the report's
// failure text and its cause; nothing is printed or exported.
TEST(REP_DPH_Napocet_PodkladyForm, AMissingFunctionIsReportedAndNothingPrinted) {
  TPodkladyDPHClient t;
  // PostgreSQL identifies a function by its argument types as well, so the full signature is
  // given.
  t.s.owner.Exec(QStringLiteral("DROP FUNCTION ksz.up_napocet_dph_podklady_20250701(integer, text, integer, text)"));
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/frx_dph_podklady_2016.xml"),
                          home.File(QStringLiteral("reports/frx_dph_podklady_2016.xml"))));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  TForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(61, 64));
  // Any number will do, as no papers are inserted. Without one FRun would stop at the warning
  // about the missing record and never reach the dropped function.
  f.nSubjektAkt = 1;
  f.bCreatePDF = true;
  f.FRun();
  SYS_ReportForm = nullptr;
  // The run stopped before the export asked where to save.
  EXPECT_TRUE(t.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !"))) << t.s.Messages().toStdString();
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("up_napocet_dph_podklady_20250701"))) << t.s.Messages().toStdString();
  EXPECT_TRUE(f.tblDPH.IsEmpty());
}
