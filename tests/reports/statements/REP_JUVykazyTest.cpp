#include "reports/statements/REP_JUUctZavForm.h"
#include "reports/statements/REP_JUVykaz101Form.h"
#include "reports/statements/REP_JUVykaz201Form.h"

#include "support/FormularHost.h"
#include "support/JUZavierkaFixture.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The lines of a statement as "line=value" for the lines not 0, in line order.
QString Riadky(const aCurrency& a) {
  QStringList s;
  for (int i = 1; i < a.size(); ++i)
    if (a[i] != Currency())
      s << QStringLiteral("%1=%2").arg(i).arg(a[i].ToNumeric().section(u'.', 0, 0));
  return s.join(u' ');
}

// A dialog of the fixture's client in a program folder of its own with its XML
// folder, the client database named firma_<year>, the file only written (no e-filing
// client started), drawn up on 15.01.2026 at the statement date dKuDnu.
template <class TForm>
struct TJUDialog {
  explicit TJUDialog(const QDate& dKuDnu, int nRok = 2025) : sOldDatabaza(SYS_Global->sDatabaza) {
    if (nRok != 2025)
      PresunRok(nRok);
    SYS_Global->sDatabaza = QStringLiteral("Firma_%1").arg(nRok);
    QDir().mkpath(home.File(QStringLiteral("XML")));
    dialog.FormCreate();
    EXPECT_TRUE(dialog.FInit(51, 53));
    dialog.edtZostavena->setDate(QDate(2026, 1, 15));
    dialog.edtKuDnu->setDate(dKuDnu);
    dialog.edtNace->setText(QStringLiteral("62.01.0"));
    dialog.cmbEDane->setCurrentIndex(2);
  }
  ~TJUDialog() { SYS_Global->sDatabaza = sOldDatabaza; }
  // The journal, the opening state and the firm of 2025 moved into year nRok, the
  // journal's dates too.
  void PresunRok(int nRok) {
    for (const char* s : {"UPDATE ksz.subjekty SET rok = :r WHERE zlozka = 53 AND rok = 2025",
                          "UPDATE ksz.ju_dennik SET datum = datum - make_interval(years => 2025 - CAST(:r AS integer)) "
                          "WHERE datum >= '2025-01-01'",
                          "DELETE FROM ksz.ju_pocstav WHERE rok = :r", "UPDATE ksz.ju_pocstav SET rok = :r WHERE rok = 2025",
                          "DELETE FROM ksz.firma WHERE rok = :r", "UPDATE ksz.firma SET rok = :r WHERE rok = 2025"})
      f.s.owner.Exec(QString::fromLatin1(s), {{QStringLiteral("r"), nRok}});
    SYS_Global->sRok = QString::number(nRok);
  }
  QStringList Subory() const { return QDir(home.File(QStringLiteral("XML"))).entryList(QDir::Files); }
  QByteArray Obsah() const {
    const QStringList a = Subory();
    return a.size() == 1 ? FileContent(home.File(QStringLiteral("XML/") + a[0])) : QByteArray();
  }

  TJUZavierkaFixture f;
  TTempHome home;
  QString sOldDatabaza;
  TForm dialog;
};

const QString sPrijmy = QStringLiteral("1=10250 2=1500 4=11750 5=3200 6=851 11=4051 12=7699");
const QString sZaciatok = QStringLiteral("2=12000 4=10 6=10 9=2500 10=500 11=2000 15=14510 21=14510");
const QString sKoniec = QStringLiteral("2=8333 4=15 6=15 8=1000 9=8401 10=901 11=7500 15=17749 17=300 20=300 21=17449");

} // namespace

// The financial statements at 31.12.2025: both statements' lines, and the file of
// the export byte for byte (the closing date, the previous year as the previous
// period, lines of 0 empty, the firm's name escaped), only written.
TEST(REP_JUUctZavForm, StatementsAndTheirFile) {
  TJUDialog<TREP_JUUctZavForm> t(QDate(2025, 12, 31));
  EXPECT_EQ(t.dialog.windowTitle(), QStringLiteral("Účtovná závierka v JÚ"));
  t.dialog.btnExport->click();
  EXPECT_FALSE(SYS_Error->Failed()) << t.f.s.Messages().toStdString();
  EXPECT_EQ(Riadky(t.dialog.nRiadky), sPrijmy);
  EXPECT_EQ(Riadky(t.dialog.nRiadky_Z), sZaciatok);
  EXPECT_EQ(Riadky(t.dialog.nRiadky_K), sKoniec);
  EXPECT_EQ(t.Subory(), QStringList{QStringLiteral("firma_uctovna_zavierka_ju_") +
                                    QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".xml")});
  const QString sVzor = GoldenDiff(QStringLiteral("tests/reports/statements/golden/uctovna_zavierka_ju.xml"), t.Obsah());
  EXPECT_EQ(sVzor, QString()) << sVzor.toStdString();
}

// The typed lines of the assets statement as a user types them, each rounded to
// whole euros (halves away from zero) before the sums; line 2 follows the date and
// cannot be typed.
TEST(REP_JUUctZavForm, TypedLinesRoundedBeforeTheSums) {
  const QString s = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TJUDialog<TREP_JUUctZavForm> t(QDate(2025, 12, 31));
    ASSERT_TRUE(TKlavesnica::Zobraz(t.dialog));
    const auto editor = [&t](const char* s) { return t.dialog.PanelClient->template findChild<QWidget*>(QString::fromLatin1(s)); };
    TKlavesnica::Napis(editor("R16_K"), QStringLiteral("12,50"), odchod);
    TKlavesnica::Napis(editor("R01_Z"), QStringLiteral("-12,50"), odchod);
    TKlavesnica::Napis(editor("R02_K"), QStringLiteral("1"), odchod);
    EXPECT_EQ(t.dialog.tblParam.FieldByName(QStringLiteral("R02_K")).AsCurrency(), Currency(QStringLiteral("8333.30")));
    t.dialog.edtKuDnu->setDate(QDate(2025, 1, 1));
    ASSERT_TRUE(t.dialog.Vypocet(true)) << t.f.s.Messages().toStdString();
    sVysledok = QStringLiteral("%1 | %2 | %3 %4")
                    .arg(t.dialog.nRiadky_Z[1].ToNumeric(), t.dialog.nRiadky_K[16].ToNumeric(),
                         t.dialog.nRiadky_K[2].ToNumeric(), t.dialog.nRiadky_K[21].ToNumeric());
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(t.dialog.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-uctzav.png"))));
    }
  });
  // At 1.1.2025 the card's depreciation of the whole year counts already.
  EXPECT_EQ(s, QStringLiteral("-13.0000 | 13.0000 | 8333.0000 10830.0000"));
}

// The statements up to 2014 in working year 2013 with the journal of the fixture:
// twelve lines, and the assets statement with its indicators; before 2013 eleven
// lines, line 10 the expenses and 11 the difference, every text in CDATA.
TEST(REP_JUVykaz101Form, LayoutsByWorkingYear) {
  {
    TJUDialog<TREP_JUVykaz101Form> t(QDate(2013, 12, 31), 2013);
    t.dialog.btnExport->click();
    EXPECT_EQ(Riadky(t.dialog.nRiadky), sPrijmy) << t.f.s.Messages().toStdString();
    const QString sXml = QString::fromUtf8(t.Obsah());
    for (const char* s : {"<r01 ukazovatel=\"681\">10250</r01>", "<r03 ukazovatel=\"683\"></r03>",
                          "<r12 ukazovatel=\"692\">7699</r12>", "<riadok>Alfa &amp; syn</riadok>", "<ico>12345678</ico>",
                          "<k1>62</k1>", "<k2>01</k2>", "<k3>0</k3>", "<zostaveneDna>15.01.2026</zostaveneDna>"})
      EXPECT_TRUE(sXml.contains(QString::fromUtf8(s))) << s << sXml.toStdString();
  }
  {
    TJUDialog<TREP_JUVykaz101Form> t(QDate(2012, 12, 31), 2012);
    t.dialog.rbtVykaz2->setChecked(true);
    t.dialog.btnExport->click();
    EXPECT_EQ(Riadky(t.dialog.nRiadky), QStringLiteral("1=10250 2=1500 4=11750 5=3200 6=851 10=4051 11=7699"));
    const QString sXml = QString::fromUtf8(t.Obsah());
    for (const char* s : {"<r10 ukazovatel=\"13\"><![CDATA[4051]]></r10>", "<r11 ukazovatel=\"14\"><![CDATA[7699]]></r11>",
                          "<r04 ukazovatel=\"5\"><![CDATA[11750]]></r04>", "<r03 ukazovatel=\"3\"><![CDATA[]]></r03>",
                          "<riadok><![CDATA[Alfa & syn]]></riadok>", "<mimoriadna><![CDATA[1]]></mimoriadna>",
                          "<mesiac><![CDATA[01]]></mesiac>"})
      EXPECT_TRUE(sXml.contains(QString::fromUtf8(s))) << s << sXml.toStdString();
    EXPECT_FALSE(sXml.contains(QStringLiteral("<r12")));
  }
  {
    TJUDialog<TREP_JUVykaz201Form> t(QDate(2013, 12, 31), 2013);
    t.dialog.btnExport->click();
    EXPECT_EQ(Riadky(t.dialog.nRiadky_K), QStringLiteral("9=8401 10=901 11=7500 15=8401 21=8401"))
        << t.f.s.Messages().toStdString();
    const QString sXml = QString::fromUtf8(t.Obsah());
    for (const char* s : {"<s1 ukazovatel=\"34\">2000</s1>", "<s2 ukazovatel=\"35\">7500</s2>",
                          "<s1 ukazovatel=\"32\"></s1>", "<s2 ukazovatel=\"57\">8401</s2>"})
      EXPECT_TRUE(sXml.contains(QString::fromUtf8(s))) << s << sXml.toStdString();
    EXPECT_TRUE(t.Subory().value(0).startsWith(QStringLiteral("firma_uvfo2_")));
  }
}

// Each statement serves its dates only: the statements up to 2014 refuse 31.12.2014,
// the financial statements 30.12.2014, the export with its message alone and
// without a file, the print with the report's failure.
TEST(REP_JUVykazForm, DateLimits) {
  const QString sOd2014 = QStringLiteral("Od dátumu 31.12.2014 používajte prosím zostavu \"Účtovná závierka v JÚ\" !");
  {
    TJUDialog<TREP_JUVykaz101Form> t(QDate(2014, 12, 31));
    t.dialog.btnExport->click();
    EXPECT_EQ(t.f.s.Messages(), sOd2014);
    EXPECT_EQ(t.Subory(), QStringList());
  }
  {
    TJUDialog<TREP_JUVykaz201Form> t(QDate(2014, 12, 31));
    t.dialog.btnExport->click();
    EXPECT_EQ(t.f.s.Messages(), sOd2014);
    t.f.s.prompter.aMessages.clear();
    t.dialog.FRun();
    EXPECT_EQ(t.f.s.Messages(), QStringLiteral("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r") + sOd2014);
    EXPECT_EQ(t.Subory(), QStringList());
  }
  {
    TJUDialog<TREP_JUUctZavForm> t(QDate(2014, 12, 30));
    t.dialog.btnExport->click();
    EXPECT_EQ(t.f.s.Messages(), QStringLiteral("Zostavu je povolené vyexportovať len od dátumu 31.12.2014 !"));
    EXPECT_EQ(t.Subory(), QStringList());
  }
  {
    TJUDialog<TREP_JUVykaz101Form> t(QDate(2014, 12, 30));
    t.dialog.btnExport->click();
    EXPECT_EQ(t.Subory().size(), 1) << t.f.s.Messages().toStdString();
  }
  {
    TJUDialog<TREP_JUUctZavForm> t(QDate(2014, 12, 31));
    t.dialog.btnExport->click();
    EXPECT_EQ(t.Subory().size(), 1) << t.f.s.Messages().toStdString();
  }
}

// A kind whose statement line is no number and an XML folder that cannot be written
// stop the export with the report's failure: no file and nothing handed on.
TEST(REP_JUVykazForm, BadInputWritesNoFile) {
  {
    TJUDialog<TREP_JUUctZavForm> t(QDate(2025, 12, 31));
    t.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_druhpv SET riadvyk = 'x1' WHERE cislo_subjektu = :k"),
                     {{QStringLiteral("k"), t.f.nVydaj06}});
    t.dialog.btnExport->click();
    EXPECT_EQ(t.f.s.Messages(), QStringLiteral("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\rČíslo riadku výkazu "
                                               "\"x1\" nie je celé číslo !"));
    EXPECT_EQ(t.Subory(), QStringList());
  }
  {
    TJUDialog<TREP_JUUctZavForm> t(QDate(2025, 12, 31));
    QDir(t.home.File(QString())).rmdir(QStringLiteral("XML"));
    QFile subor(t.home.File(QStringLiteral("XML")));
    ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
    subor.write("stary");
    subor.close();
    t.dialog.btnExport->click();
    EXPECT_TRUE(t.f.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
        << t.f.s.Messages().toStdString();
    EXPECT_FALSE(t.f.s.Messages().contains(QStringLiteral("UPOZORNENIE")));
    EXPECT_EQ(FileContent(t.home.File(QStringLiteral("XML"))), QByteArray("stary"));
  }
}

// The print to PDF from the templates of the statements: the lines with their
// amounts in whole euros, the firm and the year, after the warning that the
// original form is filed through the export.
TEST(REP_JUUctZavForm, PrintFromTheTemplate) {
  TJUDialog<TREP_JUUctZavForm> t(QDate(2025, 12, 31));
  TFormularHost host(t.home);
  QFile::copy(SourceDir() + QStringLiteral("/reports/frx_ju_uctzav_2014.xml"),
              t.home.File(QStringLiteral("reports/frx_ju_uctzav_2014.xml")));
  const QString sPdf = host.Pdf(t.dialog, t.f.s.prompter);
  ASSERT_TRUE(t.dialog.FRun());
  EXPECT_EQ(t.f.s.Messages(), QStringLiteral("Pre tlač originálneho výkazu \"Účtovná závierka v JÚ\" používajte prosím "
                                             "tlačítko \"Export...\" a program \"eDane\" ..."));
  EXPECT_EQ(TFormularHost::Riadky(sPdf, {QStringLiteral("04 Príjmy spolu 11 750"),
                                         QStringLiteral("12 Rozdiel príjmov a výdavkov 7 699"),
                                         QStringLiteral("02 Dlhodobý hmotný majetok 12 000 8 333"),
                                         QStringLiteral("21 Rozdiel majetku a záväzkov 14 510 17 449")}),
            (QStringList{QStringLiteral("04 Príjmy spolu 11 750"), QStringLiteral("12 Rozdiel príjmov a výdavkov 7 699"),
                         QStringLiteral("02 Dlhodobý hmotný majetok 12 000 8 333"),
                         QStringLiteral("21 Rozdiel majetku a záväzkov 14 510 17 449")}));
  EXPECT_TRUE(PdfText(sPdf).contains(QStringLiteral("za rok 2025")));
}

namespace {

// The lines as "line=value" with their decimals, for the lines not 0.
QString RiadkyPresne(const aCurrency& a) {
  QStringList s;
  for (int i = 1; i < a.size(); ++i)
    if (a[i] != Currency())
      s << QStringLiteral("%1=%2").arg(i).arg(a[i].ToNumeric());
  return s.join(u' ');
}

} // namespace

// Where a kind's amounts go: the line its kind names, income kinds with their
// income and expense kinds with their expense whatever line they name; the income
// lines are rounded before the expenses are added, the expense lines after, and the
// sum lines replace what a kind put there; a kind without a line or above the
// layout's lines shows nowhere.
TEST(REP_JUVykazy, LinesOfTheStatementOfIncomeAndExpenses) {
  const struct {
    const char *sPripad, *sDruh, *sRiadok, *sSumy, *sRiadky;
    bool b2013;
  } aPripady[] = {
      {"a kind on the sum line", "P", "04", "pcel=100,vcel=7", "1=10250 2=1500 4=11750 5=3200 6=851 11=4051 12=7699", true},
      {"an expense kind on an income line", "V", "02", "pcel=5,vcel=0.40",
       "1=10250 2=1500.4000 4=11750.4000 5=3200 6=851 11=4051 12=7699.4000", true},
      {"an income kind on an expense line", "P", "06", "pcel=1,vcel=9", "1=10250 2=1500 4=11750 5=3200 6=852 11=4052 12=7698",
       true},
      {"a kind without a line", "P", "  ", "pcel=1000", "1=10250 2=1500 4=11750 5=3200 6=851 11=4051 12=7699", true},
      {"a kind above the layout", "V", "15", "vcel=33.3", "1=10250 2=1500 4=11750 5=3200 6=851 11=4051 12=7699 15=33.3000",
       true},
      {"the layout up to 2012", "V", "10", "vcel=20", "1=10250 2=1500 4=11750 5=3200 6=851 10=4051 11=7699", false},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sPripad);
    TJUZavierkaFixture t;
    const int nDruh = t.Druh(*p.sDruh == 'P' ? 50 : 51, QStringLiteral("X"), QString::fromLatin1(p.sRiadok));
    t.Riadok(2025, QDate(2025, 9, 1), nDruh, QString::fromLatin1(p.sSumy));
    QString s = RiadkyPresne(PrijmyVydavkyJU(QDate(2025, 12, 31), p.b2013));
    s.replace(QStringLiteral(".0000 "), QStringLiteral(" "));
    if (s.endsWith(QStringLiteral(".0000")))
      s.chop(5);
    EXPECT_EQ(s, QString::fromLatin1(p.sRiadky));
  }
}

// The stock line at the start of the year falls back to the opening state when the
// cards' opening values sum to 0, at the date it never does; typed amounts are
// rounded half away from zero.
TEST(REP_JUVykazy, StockFallbackAndTypedLines) {
  TJUZavierkaFixture t;
  t.s.AsOwner(QStringLiteral("UPDATE ksz.ju_karty_hlavicka SET stav_ps = 0; DELETE FROM ksz.ju_karty_polozka"));
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_pocstav SET zas_ps = 1234.56 WHERE rok = 2025"));
  aCurrency aZ, aK;
  MajetokZavazkyJU(QDate(2025, 12, 31),
                   {{16, {Currency(QStringLiteral("12.50")), Currency(QStringLiteral("-12.50"))}},
                    {2, {Currency(QStringLiteral("12000")), Currency(QStringLiteral("8333.30"))}}},
                   aZ, aK);
  EXPECT_EQ(Riadky(aZ), QStringLiteral("2=12000 4=1235 9=2500 10=500 11=2000 15=15735 16=13 20=13 21=15722"));
  EXPECT_EQ(Riadky(aK), QStringLiteral("2=8333 8=1000 9=8401 10=901 11=7500 15=17734 16=-13 17=300 20=287 21=17447"));
}

// The statements up to 2014 print from their own templates in working year 2013,
// each after its own warning.
TEST(REP_JUVykaz101Form, PrintFromTheTemplates) {
  const auto tlac = [](auto& t, const char* sSablona, const QString& sVarovanie, const QStringList& aRiadky) {
    TFormularHost host(t.home);
    QFile::copy(SourceDir() + QStringLiteral("/reports/frx_%1.xml").arg(QLatin1String(sSablona)),
                t.home.File(QStringLiteral("reports/frx_%1.xml").arg(QLatin1String(sSablona))));
    const QString sPdf = host.Pdf(t.dialog, t.f.s.prompter);
    ASSERT_TRUE(t.dialog.FRun());
    EXPECT_EQ(t.f.s.Messages(), QStringLiteral("Pre tlač originálneho výkazu %1 používajte prosím tlačítko \"Export...\" "
                                               "a program \"eDane\" ...")
                                    .arg(sVarovanie));
    EXPECT_EQ(TFormularHost::Riadky(sPdf, aRiadky), aRiadky);
    EXPECT_TRUE(PdfText(sPdf).contains(QStringLiteral("za rok 2013")));
  };
  {
    TJUDialog<TREP_JUVykaz101Form> t(QDate(2013, 12, 31), 2013);
    tlac(t, "ju_vykaz101", QStringLiteral("ÚČ FO 1-01"),
         {QStringLiteral("06 Výdavky na služby 851"), QStringLiteral("12 Rozdiel príjmov a výdavkov 7 699")});
  }
  {
    TJUDialog<TREP_JUVykaz201Form> t(QDate(2013, 12, 31), 2013);
    tlac(t, "ju_vykaz201", QStringLiteral("ÚČ FO 2-01"),
         {QStringLiteral("11 Účty v bankách 2 000 7 500"), QStringLiteral("21 Rozdiel majetku a záväzkov 14 500 8 401")});
  }
}
