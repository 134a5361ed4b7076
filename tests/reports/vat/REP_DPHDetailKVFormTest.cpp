/*
 * Writes a VAT control statement into a test database, prints it through the dialog to a PDF, and
 * checks the template chosen, the rows handed to the report and the text on the pages. TVykaz
 * supplies the records, Tlac drives the form from creation to the finished run, and Data reads the
 * rows back from the host the form printed through. The statement and the templates have to be in
 * place before Tlac is called, and the host has to stay alive until its datasets have been read.
 * The period in the statement's header selects the template; the lines are the same for every
 * period.
 */
#include "reports/vat/KVDPHTlacClient.h"
#include "reports/vat/REP_DPHDetailKVForm.h"

#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using TForm = TREP_DPHDetailKVForm;

namespace {

// A statement of June 2026 with a line of every section: B3 lines of each subtype
// and one without, an A2 line with customs-tariff and goods-kind codes longer than
// the form takes, C1 lines with the uncollectible flag set, cleared and missing.
struct TVykaz : TKVDPHTlacClient {
  // Record number of the statement; Riadok writes it into each line as cislo_subjektu, and the
  // tests hand it to the form as the record to print.
  int nVykaz = 0;
  // Last line number given out. It is raised before use, so the first line gets 1 and the numbers
  // follow the order of the calls.
  int nRiadok = 0;
  // Writes only the header, for a single month: mesiac_od and mesiac_do are equal. The lines need
  // a separate call of VsetkyOddiely.
  explicit TVykaz(int nRok = 2026, int nMesiacOd = 6) {
    nVykaz = Vykaz(QStringLiteral("KV000001"), {{QStringLiteral("druh_vykazu"), QStringLiteral("R")},
                                                 {QStringLiteral("obdobie_mesiac"), nMesiacOd},
                                                 {QStringLiteral("obdobie_rok"), nRok},
                                                 {QStringLiteral("mesiac_od"), nMesiacOd},
                                                 {QStringLiteral("mesiac_do"), nMesiacOd}});
  }
  // Puts the key fields (statement, line number, section) in front of the caller's fields, so a
  // caller passes only what the section itself needs.
  void Riadok(const char* sTyp, const TPolia& aPolia) {
    Vloz(QStringLiteral("kv_dph_polozka"), TPolia{{QStringLiteral("cislo_subjektu"), nVykaz},
                                                   {QStringLiteral("riadok"), ++nRiadok},
                                                   {QStringLiteral("typ_riadku"), QLatin1String(sTyp)}} +
                                               aPolia);
  }
  // The line dates stay at 15 June 2026 whatever period the constructor was given, so a statement
  // of January 2016 also carries them. Changing an amount or code here means changing the expected
  // rows in SectionDatasets too.
  void VsetkyOddiely() {
    // Longer than the printed code on purpose: 84713000 has to arrive as 8471, and MT01 below as
    // MT.
    const int nClo = Zaznam(58, QStringLiteral("84713000"));
    const int nDruh = Zaznam(56, QStringLiteral("MT01"));
    const QDate d(2026, 6, 15);
    Riadok("A1", {{"icdph", "SK1111111111"}, {"cislo_faktury", "F1"}, {"datum", d}, {"zaklad", Suma("100")},
                  {"dan", Suma("23")}, {"sadzba", Suma("23")}});
    Riadok("A2", {{"icdph", "SK2222222222"}, {"cislo_faktury", "F2"}, {"datum", d}, {"zaklad", Suma("200")},
                  {"kod_clo", nClo}, {"kod_druh", nDruh}, {"mnozstvo", Suma("3.5")}, {"mj", "t"}});
    Riadok("B1", {{"icdph", "DE123"}, {"cislo_faktury", "F3"}, {"datum", d}, {"zaklad", Suma("300")},
                  {"dan", Suma("69")}, {"sadzba", Suma("23")}, {"odp_dan", Suma("69")}});
    Riadok("B2", {{"icdph", "SK3333333333"}, {"cislo_faktury", "F4"}, {"datum", d}, {"zaklad", Suma("400")},
                  {"dan", Suma("92")}, {"sadzba", Suma("23")}, {"odp_dan", Suma("46")}});
    Riadok("B3", {{"subtyp_riadku", "1"}, {"zaklad", Suma("10")}, {"dan", Suma("2.3")}, {"odp_dan", Suma("2.3")}});
    Riadok("B3", {{"subtyp_riadku", "2"}, {"icdph", "SK4444444444"}, {"zaklad", Suma("20")}, {"dan", Suma("4.6")},
                  {"odp_dan", Suma("4.6")}});
    // With no subtyp_riadku this line belongs in B3Data but in neither B31Data nor B32Data, which
    // is how the tests tell the full list from the two split ones.
    Riadok("B3", {{"zaklad", Suma("30")}, {"dan", Suma("6.9")}, {"odp_dan", Suma("6.9")}});
    Riadok("C1", {{"icdph", "SK1111111111"}, {"cislo_opr_faktury", "OF1"}, {"cislo_faktury", "F1"},
                  {"rozdiel_zaklad", Suma("-10")}, {"rozdiel_dan", Suma("-2.3")}, {"sadzba", Suma("23")},
                  {"kod_clo", nClo}, {"kod_druh", nDruh}, {"nevymahatelna_pohladavka", "A"}});
    Riadok("C1", {{"icdph", "SK1111111111"}, {"cislo_opr_faktury", "OF2"}, {"cislo_faktury", "F1"},
                  {"rozdiel_zaklad", Suma("-1")}, {"nevymahatelna_pohladavka", "N"}});
    Riadok("C1", {{"icdph", "SK1111111111"}, {"cislo_opr_faktury", "OF3"}, {"cislo_faktury", "F1"},
                  {"rozdiel_zaklad", Suma("-2")}});
    Riadok("C2", {{"icdph", "SK3333333333"}, {"cislo_opr_faktury", "DOF1"}, {"cislo_faktury", "F4"},
                  {"rozdiel_zaklad", Suma("-40")}, {"rozdiel_dan", Suma("-9.2")}, {"sadzba", Suma("23")},
                  {"rozdiel_odp_dan", Suma("-9.2")}, {"nevymahatelna_pohladavka", "A"}});
    Riadok("D1", {{"celkom", Suma("1230")}, {"zaklad", Suma("1000")}, {"dan", Suma("230")}});
    Riadok("D2", {{"zaklad", Suma("50")}, {"dan", Suma("11.5")}, {"zaklad_znizena", Suma("20")},
                  {"dan_znizena", Suma("1")}});
  }
};

// Runs the dialog on record nCislo with the output to a PDF; the host keeps the
// report and its datasets, the PDF's path is given back.
QString Tlac(TVykaz& t, TSYS_ReportForm& host, TForm& f, int nCislo, const QString& sMeno) {
  // The form finds its host through this global, so it is set before FormCreate and cleared at the
  // end, because the host is a local variable of the calling test.
  SYS_ReportForm = &host;
  f.FormCreate();
  f.nSubjektAkt = nCislo;
  // The checks in this function are EXPECT, not ASSERT: a fatal assertion cannot be used in a
  // function that returns a value, and going on after a failure also makes sure the global is
  // cleared.
  EXPECT_TRUE(f.FInit(58, 60));
  const QString sPdf = QDir::temp().filePath(sMeno);
  // A PDF left by an earlier run would otherwise satisfy the later size check.
  QFile::remove(sPdf);
  // Queued before the run as the answer to the question for a file name.
  t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  SYS_ReportForm = nullptr;
  return sPdf;
}

// A missing dataset fails the test here. Without that, a caller expecting no rows could not tell
// an absent dataset from an empty one.
QStringList Data(TSYS_ReportForm& host, const char* sDataSet) {
  TSYS_DataSet* p = host.frxReport.FindDataSet(QLatin1String(sDataSet));
  EXPECT_TRUE(p) << sDataSet;
  return p ? TKVDPHTlacClient::Riadky(*p) : QStringList();
}

} // namespace

// The cases sit on both sides of each change: 2020/12 and 2021/1, 2016/12 and 2017/1, 2016/3 and
// 2016/4. The pair 0/0 stands for a record without a period and falls to the oldest template.
// Names here lack the frx_ prefix and the .xml ending.
TEST(REP_DPHDetailKVForm, TemplateByPeriod) {
  struct TCase {
    int nRok, nMesiacOd;
    const char* sSablona;
  } const aCases[] = {
      {2026, 1, "dph_detail_kv_20210101"}, {2025, 4, "dph_detail_kv_20210101"}, {2023, 11, "dph_detail_kv_20210101"},
      {2021, 1, "dph_detail_kv_20210101"}, {2020, 12, "dph_detail_kv_20170101"}, {2017, 1, "dph_detail_kv_20170101"},
      {2016, 12, "dph_detail_kv_20160401"}, {2016, 6, "dph_detail_kv_20160401"}, {2016, 4, "dph_detail_kv_20160401"},
      {2016, 3, "dph_detail_kv"},           {2016, 1, "dph_detail_kv"},           {2015, 10, "dph_detail_kv"},
      {2014, 1, "dph_detail_kv"},           {0, 0, "dph_detail_kv"},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(TForm::Sablona(c.nRok, c.nMesiacOd), QLatin1String(c.sSablona)) << c.nRok << "/" << c.nMesiacOd;
}

// Every section reaches its dataset with the fields in the order the templates
// know them: the B3 lines by subtype, the codes cut to the form's widths, the
// uncollectible mark as "x" only for a set flag.
TEST(REP_DPHDetailKVForm, SectionDatasets) {
  TVykaz t;
  t.VsetkyOddiely();
  t.Sablony();
  TSYS_ReportForm host;
  TForm f;
  const QString sPdf = Tlac(t, host, f, t.nVykaz, QStringLiteral("kolmarx-kv-detail-data.pdf"));
  // FRun returns true even when the template fails to load, so an empty message list is what shows
  // that the run went well.
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_EQ(host.frxReport.TemplateName(), QStringLiteral("frx_dph_detail_kv_20210101.xml"));
  // Fields are joined by "|", so a trailing bar means the last field is empty. The second row
  // comes from the subtype 2 line, yet its VAT number appears only in B32Data.
  EXPECT_EQ(Data(host, "B3Data"), (QStringList{"10|2,3|2,3|", "20|4,6|4,6|", "30|6,9|6,9|"}));
  EXPECT_EQ(Data(host, "B31Data"), QStringList{"10|2,3|2,3|"});
  EXPECT_EQ(Data(host, "B32Data"), QStringList{"SK4444444444|20|4,6|4,6|"});
  EXPECT_EQ(Data(host, "A1Data"), QStringList{"SK1111111111|F1|15.06.2026|100|23|23|"});
  EXPECT_EQ(Data(host, "A2Data"), QStringList{"SK2222222222|F2|15.06.2026|200|8471|MT|3,5|t|"});
  EXPECT_EQ(Data(host, "B1Data"), QStringList{"DE123|F3|15.06.2026|300|69|23|69|"});
  EXPECT_EQ(Data(host, "B2Data"), QStringList{"SK3333333333|F4|15.06.2026|400|92|23|46|"});
  // Only the flag "A" becomes "x"; "N" and a missing flag both leave the last field empty.
  EXPECT_EQ(Data(host, "C1Data"), (QStringList{"SK1111111111|OF1|F1|-10|-2,3|23|8471|MT||||x",
                                               "SK1111111111|OF2|F1|-1||||||||", "SK1111111111|OF3|F1|-2||||||||"}));
  EXPECT_EQ(Data(host, "C2Data"), QStringList{"SK3333333333|DOF1|F4|-40|-9,2|23|-9,2||x"});
  EXPECT_EQ(Data(host, "D1Data"), QStringList{"1230|1000|230|||"});
  EXPECT_EQ(Data(host, "D2Data"), QStringList{"50|11,5|20|1|"});
  // The size is 0 for a missing file too, so this covers both existence and content.
  EXPECT_GT(QFileInfo(sPdf).size(), 0);
}

// The firm's row of the working year gives the header; its mobile number stands in
// for a missing telephone; without a firm row the statement's own row stays.
TEST(REP_DPHDetailKVForm, HeaderOfTheFirm) {
  struct TCase {
    bool bFirma;
    QVariant vTelefon, vMobil;
    const char* sHlavicka;
  } const aCases[] = {
      {true, QVariant(), QStringLiteral("0905111222"),
       "SK2020202020|R|6||2026|Firma & syn|s.r.o.|Hlavná|1|81101|Bratislava|0905111222|f@f.sk|KV000001"},
      {true, QStringLiteral("02/111"), QStringLiteral("0905111222"),
       "SK2020202020|R|6||2026|Firma & syn|s.r.o.|Hlavná|1|81101|Bratislava|02/111|f@f.sk|KV000001"},
      {true, QVariant(), QVariant(), "SK2020202020|R|6||2026|Firma & syn|s.r.o.|Hlavná|1|81101|Bratislava||f@f.sk|KV000001"},
      {false, QVariant(), QVariant(), "|R|6||2026|||||||||KV000001"},
  };
  for (const TCase& c : aCases) {
    TVykaz t;
    // The 2025 row below is written in every case. In the last one it is the only firm row, so a
    // lookup that ignored the year would show SK9999999999 instead of an empty header.
    if (c.bFirma)
      t.Vloz(QStringLiteral("firma"), {{"rok", 2026}, {"icdph", "SK2020202020"}, {"firma_nazov", "Firma & syn"},
                                       {"firma_nazov2", "s.r.o."}, {"ulica", "Hlavná"}, {"cislo", "1"}, {"psc", "81101"},
                                       {"obec", "Bratislava"}, {"telefon", c.vTelefon}, {"mobil", c.vMobil},
                                       {"email", "f@f.sk"}});
    // Another year's firm row is not the working year's.
    t.Vloz(QStringLiteral("firma"), {{"rok", 2025}, {"icdph", "SK9999999999"}, {"telefon", "9"}});
    t.Sablony();
    TSYS_ReportForm host;
    TForm f;
    Tlac(t, host, f, t.nVykaz, QStringLiteral("kolmarx-kv-detail-hlavicka.pdf"));
    // The expected text holds "Hlavná" in UTF-8, so it is converted with fromUtf8 and not read as
    // Latin-1.
    EXPECT_EQ(Data(host, "Master Data"), QStringList{QString::fromUtf8(c.sHlavicka)}) << c.sHlavicka;
    EXPECT_EQ(t.s.Messages(), QString());
  }
}

// A record that is no control statement prints empty sections with the oldest
// template; a template that cannot be loaded is reported and the run still ends.
TEST(REP_DPHDetailKVForm, NoStatementAndAMissingTemplate) {
  TVykaz t;
  t.VsetkyOddiely();
  t.Sablony();
  // The full statement is in the database as well, so empty sections prove that lines are picked
  // by the record's number.
  const int nIny = t.Zaznam(30, QStringLiteral("OF000001"));
  {
    TSYS_ReportForm host;
    TForm f;
    const QString sPdf = Tlac(t, host, f, nIny, QStringLiteral("kolmarx-kv-detail-prazdny.pdf"));
    EXPECT_EQ(t.s.Messages(), QString());
    EXPECT_EQ(host.frxReport.TemplateName(), QStringLiteral("frx_dph_detail_kv.xml"));
    for (const TForm::TCast& c : TForm::aCasti)
      EXPECT_TRUE(Data(host, c.sDataSet).isEmpty()) << c.sDataSet;
    EXPECT_GT(QFileInfo(sPdf).size(), 0);
  }
  // If the file stayed in place, the second run would load it and report nothing.
  ASSERT_TRUE(QFile::remove(t.home.File(QStringLiteral("reports/frx_dph_detail_kv_20210101.xml"))));
  TSYS_ReportForm host;
  TForm f;
  SYS_ReportForm = &host;
  f.FormCreate();
  f.nSubjektAkt = t.nVykaz;
  ASSERT_TRUE(f.FInit(58, 60));
  f.bCreatePDF = true;
  // The first run left no messages, so what is checked below comes from this one.
  EXPECT_TRUE(f.FRun());
  SYS_ReportForm = nullptr;
  EXPECT_TRUE(t.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !"))) << t.s.Messages().toStdString();
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("frx_dph_detail_kv_20210101.xml"))) << t.s.Messages().toStdString();
}

// Each of the four templates prints a statement of its period with every section
// it knows, its lines and totals; the first page is kept as a picture to look at.
TEST(REP_DPHDetailKVForm, EachTemplatePrints) {
  struct TCase {
    int nRok, nMesiacOd;
    const char* sSablona;
    bool bB3Podla; // B.3 split into B.3.1 and B.3.2
  } const aCases[] = {
      {2026, 6, "frx_dph_detail_kv_20210101.xml", true},
      {2019, 3, "frx_dph_detail_kv_20170101.xml", true},
      {2016, 6, "frx_dph_detail_kv_20160401.xml", true},
      {2016, 1, "frx_dph_detail_kv.xml", false},
  };
  for (const TCase& c : aCases) {
    // Only the header's period differs between the cases, so any difference in the print comes
    // from the template.
    TVykaz t(c.nRok, c.nMesiacOd);
    t.VsetkyOddiely();
    t.Sablony();
    TSYS_ReportForm host;
    TForm f;
    // The period makes the file name distinct: 2016 and 1 give 201601.
    const QString sPdf = Tlac(t, host, f, t.nVykaz, QStringLiteral("kolmarx-kv-detail-%1.pdf").arg(c.nRok * 100 + c.nMesiacOd));
    EXPECT_EQ(t.s.Messages(), QString()) << c.sSablona;
    EXPECT_EQ(host.frxReport.TemplateName(), QLatin1String(c.sSablona));
    const QString sText = PdfText(sPdf);
    for (const char* s : {"Detailný výpis KV DPH", "KV000001", "A.1.", "A.2.", "B.1.", "B.2.", "C.1.", "C.2.", "D.1.",
                          "D.2.", "8471", "DOF1"})
      EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << c.sSablona << ": " << s;
    EXPECT_EQ(sText.contains(QStringLiteral("B.3.1.")), c.bB3Podla) << c.sSablona;
    EXPECT_EQ(sText.contains(QStringLiteral("B.3.2.")), c.bB3Podla) << c.sSablona;
    // The space after the last dot matters: it keeps the search to the undivided section's own
    // heading.
    EXPECT_EQ(sText.contains(QStringLiteral("B.3. ")), !c.bB3Podla) << c.sSablona;
    // This VAT number occurs only on the subtype 2 line, so it is printed only where B.3.2 exists.
    EXPECT_EQ(sText.contains(QStringLiteral("SK4444444444")), c.bB3Podla) << c.sSablona;
    EXPECT_FALSE(PdfPage(sPdf, 1, 60).isNull());
    PdfPage(sPdf, 1, 80).save(QDir::temp().filePath(QStringLiteral("kolmarx-kv-detail-%1.png").arg(c.nRok * 100 + c.nMesiacOd)));
  }
}
