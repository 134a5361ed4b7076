#include "reports/vat/REP_SuhrnnyFdf.h"
#include "reports/vat/REP_SuhrnnyForm.h"
#include "reports/vat/REP_SuhrnnyUdaje.h"
#include "reports/vat/REP_SuhrnnyXml.h"
#include "support/AcroForm.h"
#include "support/FormularHost.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "vat/SuhrnnyClient.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Is aObsah the golden file sNazov of tests/reports/vat/golden? Empty when it is.
QString Vzor(const QString& sNazov, const QByteArray& aObsah) {
  return GoldenDiff(S("tests/reports/vat/golden/") + sNazov, aObsah);
}

QByteArray Subor(const QString& sCesta) {
  QFile f(sCesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The EC sales list dialog of the working year nRok in a program folder of its own
// (XML, FDF, the templates and the pictures, the report host of official forms), its client database "firma_<year>";
// what is handed to the viewer is kept, the clock stands at 5 June nRok 10:20:30.
struct TSuhrnnyDialog {
  explicit TSuhrnnyDialog(int nRok) : sOldRok(SYS_Global->sRok), sOldDatabaza(SYS_Global->sDatabaza) {
    SYS_Global->sRok = QString::number(nRok);
    SYS_Global->sDatabaza = S("Firma_%1").arg(nRok);
    t.Firma(nRok);
    for (const char* s : {"XML", "FDF", "reports", "images"})
      QDir().mkpath(home.File(S(s)));
    for (const char* s : {"reports/frx_suhrnny_detail_vykaz.xml", "reports/frx_suhrnny_vykaz.xml", "images/suhrnny1.jpg",
                          "images/suhrnny2.jpg"})
      QFile::copy(SourceDir() + u'/' + S(s), home.File(S(s)));
    fOldOpener = SYS_DocumentOpener();
    SYS_DocumentOpener() = [this](const QUrl& url) {
      aOtvorene << url.toLocalFile();
      return true;
    };
    TSYS_Hodiny::Nastav([nRok] { return QDateTime(QDate(nRok, 6, 5), QTime(10, 20, 30)); });
    f.FormCreate();
    f.FInit(47, 48);
    f.edtDPH_Zost->setDate(QDate(nRok, 6, 5));
    f.edtDPH_Osoba->setText(S("Ján <Novák>"));
    f.cmbEDane->setCurrentIndex(f.cmbEDane->count() - 1); // the file only
  }
  ~TSuhrnnyDialog() {
    TSYS_Hodiny::Nastav({});
    SYS_DocumentOpener() = fOldOpener;
    SYS_Global->sRok = sOldRok;
    SYS_Global->sDatabaza = sOldDatabaza;
  }
  // The one file of folder sPriecinok, or every file's name when there are more.
  QStringList Subory(const char* sPriecinok) const {
    QStringList a;
    for (const QString& s : QDir(home.File(S(sPriecinok))).entryList(QDir::Files, QDir::Name))
      a << home.File(S(sPriecinok) + u'/' + s);
    return a;
  }
  // nPocet groups of nRok's second quarter, each one invoice row of partner
  // AT000000001... with amount 100 + its number.
  void Skupiny(int nRok, int nPocet) {
    for (int i = 1; i <= nPocet; ++i) {
      const int nDoklad = t.Faktura(QDate(nRok, 5, 1 + i % 28));
      t.Riadok(nDoklad, S("AT%1").arg(i, 9, 10, QLatin1Char('0')), S("1"), qPrintable(QString::number(100 + i)));
    }
  }

  TSuhrnnyClient t;
  TTempHome home;
  TFormularHost formulare{home};
  TSYS_ReportForm& host = formulare.host;
  TREP_SuhrnnyForm f;
  QStringList aOtvorene;
  TSYS_DocumentOpener fOldOpener;
  QString sOldRok, sOldDatabaza;
};

QStringList Skupiny(const TREP_SuhrnnyVykaz& v) {
  QStringList a;
  for (const TREP_SuhrnnaSkupina& g : v.aSkupiny)
    a << g.sICDPH + u'|' + g.sKod + u'|' + TREP_SuhrnnyXml::Suma(g.nZaklad);
  return a;
}

} // namespace

// The period's rows by their documents' dates, rounded row by row to whole euros
// (halves away from zero) and grouped by partner and kind in their order; a group
// that cancels out is left out and so is its share of the total.
TEST(REP_SuhrnnyForm, SelectsRoundsAndGroupsThePeriodsRows) {
  TSuhrnnyDialog d(2026);
  TSuhrnnyClient& t = d.t;
  const auto riadok = [&t](int nDoklad, const char* sICDPH, const char* sKod, const char* sSuma) {
    t.Riadok(nDoklad, S(sICDPH), S(sKod), sSuma);
  };
  riadok(t.Faktura(QDate(2026, 4, 2)), "DE123456789", "", "50.49");
  riadok(t.Faktura(QDate(2026, 6, 30)), "DE123456789", "", "50.49");
  riadok(t.Faktura(QDate(2026, 5, 3)), "CZ12345678", "2", "100.5");
  riadok(t.Pokladnicny("P", QDate(2026, 5, 4)), "CZ12345678", "2", "-0.5");
  riadok(t.Preddavok(QDate(2026, 6, 1)), "AT000000001", "1", "250");
  riadok(t.Faktura(QDate(2026, 6, 2)), "AT000000001", "1", "-250");
  riadok(t.Preddavok(QDate(2026, 4, 20)), "123456789", "", "-300.2");
  // Outside the quarter: March, July, supplied the year before, no dated document.
  riadok(t.Faktura(QDate(2026, 3, 31)), "DE123456789", "", "1000");
  riadok(t.Pokladnicny("P", QDate(2026, 7, 1)), "DE123456789", "", "1000");
  riadok(t.Faktura(QDate(2025, 5, 10)), "DE123456789", "", "1000");
  riadok(t.Zaznam(30, S("BEZDATUMU")), "DE123456789", "", "1000");
  d.f.rbtSuhr2->setChecked(true);
  const TREP_SuhrnnyVykaz v = d.f.Vykaz(false);
  EXPECT_EQ(Skupiny(v), QStringList({S("123456789||-300"), S("CZ12345678|2|100"), S("DE123456789||100")}));
  EXPECT_EQ(TREP_SuhrnnyXml::Suma(v.nCelkom), S("-100"));
  EXPECT_EQ(v.Obdobie(), S("2026Q2"));
  // A month: April alone.
  d.f.rbtMesiac->setChecked(true);
  d.f.cmbMesiac->setCurrentIndex(3);
  EXPECT_EQ(Skupiny(d.f.Vykaz(false)), QStringList({S("123456789||-300"), S("DE123456789||50")}));
  EXPECT_EQ(d.f.Vykaz(false).Obdobie(), S("2026M04"));
  // The list before 2010 takes the bases of the documents' VAT records, summed
  // before rounding.
  const int nDoklad = t.Faktura(QDate(2026, 4, 5));
  riadok(nDoklad, "FR00000000001", "", "1");
  t.DPH(nDoklad, 1, "10.3");
  t.DPH(nDoklad, 2, "10.3");
  EXPECT_EQ(Skupiny(d.f.Vykaz(true)), QStringList({S("FR00000000001||21")}));
}

// The XML from 2020: 14 groups give two pages of 12 records (the second with 2
// records and 10 empty ones), each with its 12 second-section parts; a VAT number
// without country prefix gives an empty code; texts are escaped; a month period
// writes "04". Golden, and valid by the published schema.
TEST(REP_SuhrnnyForm, Xml2020IsGoldenAndValid) {
  TSuhrnnyDialog d(2026);
  d.Skupiny(2026, 12);
  d.t.Riadok(d.t.Faktura(QDate(2026, 4, 30)), S("DE123456789"), QString(), "1999.5");
  d.t.Riadok(d.t.Faktura(QDate(2026, 4, 30)), S("123456789"), S("2"), "-12.5");
  d.f.rbtMesiac->setChecked(true);
  d.f.cmbMesiac->setCurrentIndex(3);
  d.f.cmbDPH_Druh->setCurrentIndex(1);
  // The April groups only: the twelve of the fixture lie in May.
  d.f.btnHR_Export->click();
  QStringList a = d.Subory("XML");
  ASSERT_EQ(a.size(), 1);
  // The file only: the user is told which file to send.
  EXPECT_TRUE(d.t.s.Messages().contains(S("treba odoslať súbor"))) << d.t.s.Messages().toStdString();
  EXPECT_TRUE(d.t.s.Messages().endsWith(a[0])) << d.t.s.Messages().toStdString();
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("firma_suhrnny_05-06-2026_2026M04_O.xml"));
  EXPECT_EQ(Vzor(S("suhrnny_2020_mesiac.xml"), Subor(a[0])), QString());
  EXPECT_EQ(XsdError(a[0], S("svdph20.xsd")), QString());
  QFile::remove(a[0]);
  // The quarter of all 14 groups: two pages.
  d.f.rbtSuhr2->setChecked(true);
  d.f.cmbDPH_Druh->setCurrentIndex(0);
  d.f.btnHR_Export->click();
  a = d.Subory("XML");
  ASSERT_EQ(a.size(), 1);
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("firma_suhrnny_05-06-2026_2026Q2_R.xml"));
  EXPECT_EQ(Vzor(S("suhrnny_2020.xml"), Subor(a[0])), QString());
  EXPECT_EQ(XsdError(a[0], S("svdph20.xsd")), QString());
  const QString sXml = QString::fromUtf8(Subor(a[0]));
  EXPECT_EQ(sXml.count(S("<strana>")), 2);
  EXPECT_EQ(sXml.count(S("<zaznamCast2>")), 24);
  EXPECT_TRUE(sXml.contains(S("<riadok>Alfa &amp; Beta s.r.o.</riadok>")));
  EXPECT_TRUE(sXml.contains(S("<konatel>Ján Novák</konatel>")));
}

// The XML of 2010 to 2019: 30 groups give two pages of 27 records, the second with 3
// records and 24 empty ones, each opened by its page mark; the second quarter is
// "II"; texts inside CDATA as written. Golden, and valid by the published schema.
TEST(REP_SuhrnnyForm, Xml2010IsGoldenAndValid) {
  TSuhrnnyDialog d(2015);
  d.Skupiny(2015, 30);
  d.f.rbtSuhr2->setChecked(true);
  d.f.btnHR_Export->click();
  const QStringList a = d.Subory("XML");
  ASSERT_EQ(a.size(), 1);
  EXPECT_TRUE(d.t.s.Messages().contains(S("treba odoslať súbor"))) << d.t.s.Messages().toStdString();
  EXPECT_TRUE(d.t.s.Messages().endsWith(a[0])) << d.t.s.Messages().toStdString();
  EXPECT_EQ(Vzor(S("suhrnny_2015.xml"), Subor(a[0])), QString());
  EXPECT_EQ(XsdError(a[0], S("svdph2010.xsd")), QString());
  const QString sXml = QString::fromUtf8(Subor(a[0]));
  EXPECT_TRUE(sXml.contains(S("<pocet2Stran><![CDATA[2]]></pocet2Stran>")));
  EXPECT_TRUE(sXml.contains(S("<stvrtrok><![CDATA[II]]></stvrtrok>")));
  EXPECT_TRUE(sXml.contains(S("<riadok><![CDATA[Alfa & Beta s.r.o.]]></riadok>")));
  EXPECT_EQ(sXml.count(S("<zaznam>")), 54);
}

// Printed to PDF in 2015, the same 30 groups fill the official form through two FDF
// files in code page 1250: the first page's fields with the print line after its
// tab, and the list of two page nodes. Golden byte for byte. Without the official
// forms the groups print on a page of our own and no file goes to the viewer.
TEST(REP_SuhrnnyForm, FdfFilesOf2015AreGolden) {
  TSuhrnnyDialog d(2015);
  d.Skupiny(2015, 30);
  d.f.rbtSuhr2->setChecked(true);
  EXPECT_TRUE(d.f.FCreateFDF());
  const QString sPdf = d.formulare.Pdf(d.f, d.t.s.prompter);
  d.f.FRun();
  EXPECT_EQ(d.t.s.Messages(), QString());
  const QStringList a = d.Subory("FDF");
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("suhrnny1_050615102030.fdf"));
  EXPECT_EQ(QFileInfo(a[1]).fileName(), S("suhrnny2_050615102030.fdf"));
  EXPECT_TRUE(d.aOtvorene.isEmpty());
  const QStringList aStrana = {S("Súhrnný výkaz DPH"), S("1 AT000000001 1 101"), S("30 AT000000030 1 130"),
                               S("Spolu 3465")};
  EXPECT_EQ(TFormularHost::Riadky(sPdf, aStrana), aStrana) << PdfText(sPdf).toStdString();
  // The form's path stands for the program folder the test made.
  const auto vzor = [&d](const QByteArray& aObsah) {
    return QByteArray(aObsah).replace(d.home.Path().toUtf8(), "/opt/kolmarx/");
  };
  EXPECT_EQ(Vzor(S("suhrnny1_2015.fdf"), vzor(Subor(a[0]))), QString());
  EXPECT_EQ(Vzor(S("suhrnny2_2015.fdf"), vzor(Subor(a[1]))), QString());
  EXPECT_TRUE(Subor(a[0]).contains("\r\n\t<< /V (Tla\\226ivo vytla\\226en\\351 z KOLMAR.VEXO)/T (print)>>\r\n"));
  EXPECT_EQ(Subor(a[1]).count("/Kids ["), 2);
  EXPECT_TRUE(Subor(a[0]).contains("/V (ALFA & BETA S.R.O.)/T (obch_meno_1)"));
}

// The print before 2010: the groups from the VAT records and the form's variables,
// the second quarter "2 " with its blank, over the pictures of the form's pages.
TEST(REP_SuhrnnyForm, PrintBefore2010SetsTheFormsVariables) {
  TSuhrnnyDialog d(2008);
  const int nDoklad = d.t.Faktura(QDate(2008, 5, 10));
  d.t.Riadok(nDoklad, S("DE123456789"), S("1"), "1");
  d.t.DPH(nDoklad, 1, "1234.4");
  d.f.rbtSuhr2->setChecked(true);
  d.f.edtDPH_Osoba->setText(S("Ján Novák"));
  const QString sPdf = QDir::temp().filePath(S("kolmarx-suhrnny-vykaz-2008.pdf"));
  QFile::remove(sPdf);
  d.t.s.prompter.aSaveFiles << sPdf;
  d.f.bCreatePDF = true;
  d.f.FRun();
  EXPECT_EQ(d.t.s.Messages(), QString());
  const TSYS_Report& r = d.host.frxReport;
  QStringList aPremenne;
  for (const char* s : {"DIC", "DRUH", "STVRTROK", "ROK", "NAZOV", "ULICA", "CISLO", "PSC", "OBEC", "TELEFON1", "TELEFON2",
                        "MOBIL1", "MOBIL2", "FAX1", "MENO", "SUMA", "STRANY"})
    aPremenne << S(s) + u'=' + r.Variable(S(s)).toString();
  EXPECT_EQ(aPremenne, QStringList({S("DIC=2020123456"), S("DRUH=0"), S("STVRTROK=2 "), S("ROK=2008"),
                                    S("NAZOV=ALFA & BETA S.R.O."), S("ULICA=ŠANCOVÁ"), S("CISLO=12"), S("PSC=81105"),
                                    S("OBEC=BRATISLAVA"), S("TELEFON1=02"), S("TELEFON2=44556677"), S("MOBIL1=0905"),
                                    S("MOBIL2=12345678"), S("FAX1="), S("MENO=JÁN NOVÁK"), S("SUMA=1234"),
                                    S("STRANY=1")}));
  EXPECT_EQ(r.Variable(S("ZOSTAVENA")).toDate(), QDate(2008, 6, 5));
  ASSERT_TRUE(r.FindPage(S("Page1")));
  EXPECT_EQ(r.FindPage(S("Page1"))->Background, d.home.File(S("images/suhrnny1.jpg")));
  EXPECT_EQ(r.FindPage(S("Page2"))->Background, d.home.File(S("images/suhrnny2.jpg")));
  EXPECT_TRUE(PdfText(sPdf).contains(S("1 234"))) << PdfText(sPdf).toStdString();
  EXPECT_TRUE(PdfText(sPdf, 2).contains(S("DE123456789"))) << PdfText(sPdf, 2).toStdString();
  EXPECT_FALSE(PdfPage(sPdf, 1, 50).isNull());
  // In the quarters the field takes the number alone, a month counts as the fourth.
  for (const auto& [p, s] : {std::pair{d.f.rbtSuhr1, "1"}, std::pair{d.f.rbtSuhr3, "3"}, std::pair{d.f.rbtMesiac, "4"}}) {
    p->setChecked(true);
    d.t.s.prompter.aSaveFiles << QDir::temp().filePath(S("kolmarx-suhrnny-vykaz-2008-%1.pdf").arg(QLatin1String(s)));
    d.f.FRun();
    EXPECT_EQ(d.host.frxReport.Variable(S("STVRTROK")).toString(), S(s));
  }
}

// The print of the documents from 2020: the groups with their rows under them and
// the period over them.
TEST(REP_SuhrnnyForm, PrintOfTheDocuments) {
  TSuhrnnyDialog d(2026);
  const int nDoklad = d.t.Faktura(QDate(2026, 5, 10));
  d.t.Riadok(nDoklad, S("DE123456789"), S("1"), "1234.4");
  d.f.rbtSuhr2->setChecked(true);
  const QString sPdf = QDir::temp().filePath(S("kolmarx-suhrnny-vykaz-zoznam.pdf"));
  QFile::remove(sPdf);
  d.t.s.prompter.aSaveFiles << sPdf;
  d.f.bCreatePDF = true;
  d.f.FRun();
  EXPECT_EQ(d.t.s.Messages(), QString());
  const QString sText = PdfText(sPdf);
  EXPECT_TRUE(sText.contains(S("Obdobie: 2. štvrťrok 2026"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(S("DE123456789"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(S("1 234,40"))) << sText.toStdString();
}

// An XML folder that cannot be written: the reason, no file.
TEST(REP_SuhrnnyForm, AnUnwritableXmlFolderWritesNothing) {
  TSuhrnnyDialog d(2026);
  d.Skupiny(2026, 2);
  d.f.rbtSuhr2->setChecked(true);
  ASSERT_TRUE(SuborNamiestoPriecinka(d.home.File(S("XML"))));
  d.f.btnHR_Export->click();
  EXPECT_TRUE(d.t.s.Messages().startsWith(S("Chyba pri vytváraní zostavy !"))) << d.t.s.Messages().toStdString();
  EXPECT_TRUE(QFileInfo(d.home.File(S("XML"))).isFile());
}

// Shown: the dialog with its defaults (looked at as a picture).
TEST(REP_SuhrnnyForm, ShownDialogWithItsDefaults) {
  TSuhrnnyDialog d(2026);
  EXPECT_EQ(d.f.windowTitle(), S("Súhrnný výkaz"));
  EXPECT_EQ(d.f.cmbDPH_Druh->currentText(), S("riadne"));
  EXPECT_TRUE(d.f.rbtSuhr1->isChecked());
  EXPECT_EQ(d.f.cmbMesiac->currentText(), S("január"));
  EXPECT_EQ(d.f.cmbMesiac->count(), 12);
  EXPECT_FALSE(d.f.FCreateFDF());
  d.f.resize(620, 440);
  d.f.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(d.f.grab().save(QDir::temp().filePath(S("kolmarx-suhrnny-vykaz-zostava.png"))));
}

// With the official forms in the program folder's PDF/ the program fills both from
// their FDF files, the page's fields under their page node among them, and opens
// the two filled forms.
TEST(REP_SuhrnnyForm, FillsTheOfficialFormsOf2015) {
  TSuhrnnyDialog d(2015);
  d.Skupiny(2015, 2);
  d.f.rbtSuhr2->setChecked(true);
  d.formulare.Formular(S("suhrnny1.pdf"), {S("dic"), S("obch_meno_1"), S("celkova_hodnota")});
  d.formulare.Formular(S("suhrnny2.pdf"), {S("DIC"), S("1.Strana"), S("1.1IC"), S("1.2HDT")});
  d.f.bCreatePDF = true;
  d.f.FRun();
  EXPECT_EQ(d.t.s.Messages(), QString());
  ASSERT_EQ(d.aOtvorene, QStringList({d.home.File(S("FDF/suhrnny1_050615102030.pdf")),
                                      d.home.File(S("FDF/suhrnny2_050615102030.pdf"))}));
  using TPolia = QList<std::pair<QString, QString>>;
  EXPECT_EQ(PolaPdf(d.aOtvorene[0]), TPolia({{S("dic"), S("2020123456")}, {S("obch_meno_1"), S("ALFA & BETA S.R.O.")},
                                            {S("celkova_hodnota"), S("203")}}));
  EXPECT_EQ(PolaPdf(d.aOtvorene[1]), TPolia({{S("DIC"), S("2020123456")}, {S("1.Strana"), S("1")},
                                            {S("1.1IC"), S("000000001")}, {S("1.2HDT"), S("102")}}));
}
