#include "ZdravDialog.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportBand.h"
#include "system/report/SYS_ReportObject.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The print of the dialog to a PDF of the test's program folder.
QString Pdf(TZdravDialog& d, const char* sNazov) {
  const QString sPdf = d.k.home.File(S(sNazov));
  d.k.s.prompter.aSaveFiles << sPdf;
  d.f.bCreatePDF = true;
  d.f.FRun();
  return sPdf;
}

// The report variables aMena as "NAME=value".
QStringList Premenne(const TZdravDialog& d, const QStringList& aMena) {
  QStringList a;
  for (const QString& s : aMena) {
    const QVariant v = d.formulare.host.frxReport.Variable(s);
    a << s + u'=' + (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()
                         ? CurrToStrDot(v.value<Currency>(), 2)
                         : v.toString());
  }
  return a;
}

} // namespace

// Insurer 25's main page of November 2026 over its form's picture: the totals, the
// dates in the form's patterns, the account split, the first two work-table rows;
// "aditívny" prints "A". The page's text holds what the template shows.
TEST(REP_MZDZdravPoistTlac, MainPageOverThePicture) {
  TZdravDialog d(2026, 11);
  d.Zamestnanci(11);
  d.f.cmbTyp_Vykazu->setCurrentIndex(2);
  const QString sPdf = Pdf(d, "vykaz.pdf");
  EXPECT_EQ(d.Spravy(), QStringList());
  const TSYS_Report& r = d.formulare.host.frxReport;
  ASSERT_FALSE(r.Pages().empty());
  EXPECT_EQ(r.Pages().front()->Background, d.k.home.File(S("images/25_vszp_0518.jpg")));
  EXPECT_EQ(Premenne(d, {S("KOD"), S("PLATITEL"), S("DRUH_VYKAZU"), S("DENOD"), S("DENDO"), S("MESIAC"), S("ROK"),
                         S("PREDCISLIE"), S("UCET"), S("KOD_BANKY"), S("DATUM_VYSTAVENIA"), S("DATUM_VYPLATY"),
                         S("PRILOHA"), S("ZDR_PRI"), S("ZDR_POC_I"), S("ZDR_DNI"), S("ZDR_Z"), S("ZDR_P_I"),
                         S("P1_PORCIS"), S("P1_RC"), S("P2_RC"), S("P2_PRED_ZAM"), S("P2_OSLOBODENE")}),
            QStringList({S("KOD=2500"), S("PLATITEL=2512345678"), S("DRUH_VYKAZU=A"), S("DENOD=01112026"),
                         S("DENDO=30112026"), S("MESIAC=11"), S("ROK=2026"), S("PREDCISLIE=7"), S("UCET=123"),
                         S("KOD_BANKY=1100"), S("DATUM_VYSTAVENIA=20122026"), S("DATUM_VYPLATY=15"), S("PRILOHA=1"),
                         S("ZDR_PRI=3"), S("ZDR_POC_I=1"), S("ZDR_DNI=90"), S("ZDR_Z=154.20"), S("ZDR_P_I=100.00"),
                         S("P1_PORCIS=1.00"), S("P1_RC=8001011111"), S("P2_RC=9002022222"), S("P2_PRED_ZAM=54.20"),
                         S("P2_OSLOBODENE=500.00")}));
  const QString sText = PdfText(sPdf);
  for (const char* s : {"2500", "2512345678", "01112026", "30112026", "20122026", "Alfa s.r.o.", "3 000,00",
                        "154,20", "8001011111", "9002022222"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-zp-vykaz.png"))));
}

// The main page of each insurer that has a form of its own, over its picture: the
// insurer's identifier, payer number, totals and rows in the text; the dates in the
// form's patterns (the day of issue dotted for 24 and 27); an account without "-" is
// UCET whole. Each value's field lies inside a box of the picture: no line of the
// picture crosses it, and a line closes it on each side a few pixels away.
TEST(REP_MZDZdravPoistTlac, EveryInsurersMainPageHasItsValuesInTheirBoxes) {
  const struct {
    const char *sKod, *sPlatitel, *sObrazok, *sVystavenie;
  } aPripady[] = {{"24", "2400000024", "images/23_dovera_0518.jpg", "20.12.2026"},
                  {"25", "2512345678", "images/25_vszp_0518.jpg", "20122026"},
                  {"27", "2700000027", "images/27_union_0518.jpg", "20.12.2026"}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sKod);
    TZdravDialog d(2026, 11);
    d.k.Konfiguracia({{S("ucet"), S("2612345678901")}});
    const int nZp = p.sKod == QLatin1String("25") ? 0 : d.k.Poistovna(S(p.sKod), S("00"), S(p.sPlatitel));
    d.k.Vypocet(d.k.Zamestnanec(S("Adam Peter"), S("8001011111")), 11, TZdravKlient::Platitel(), nZp);
    d.k.Vypocet(d.k.Zamestnanec(S("Bača Ján"), S("9002022222")), 11, TZdravKlient::Platitel(), nZp);
    d.f.FInit(930, 930);
    d.f.cmbZostava->setCurrentIndex(d.f.cmbZostava->findText(S(p.sKod), Qt::MatchStartsWith));
    ASSERT_TRUE(d.f.cmbZostava->currentText().startsWith(S(p.sKod)));
    const QString sPdf = Pdf(d, "vykaz.pdf");
    EXPECT_EQ(d.Spravy(), QStringList());
    const TSYS_Report& r = d.formulare.host.frxReport;
    ASSERT_FALSE(r.Pages().empty());
    EXPECT_EQ(r.Pages().front()->Background, d.k.home.File(S(p.sObrazok)));
    EXPECT_EQ(Premenne(d, {S("KOD"), S("PREDCISLIE"), S("UCET"), S("DATUM_VYSTAVENIA"), S("DATUM_VYPLATY")}),
              QStringList({S("KOD=%1").arg(S(p.sKod)) + S("00"), S("PREDCISLIE="), S("UCET=2612345678901"),
                           S("DATUM_VYSTAVENIA=") + S(p.sVystavenie), S("DATUM_VYPLATY=15")}));
    const QString sText = PdfText(sPdf);
    for (const QString& s : {S(p.sKod) + S("00"), S(p.sPlatitel), S("2612345678901"), S("2 000,00"), S("200,00"),
                             S("100,00"), S("8001011111"), S("9002022222"), S(p.sVystavenie)})
      EXPECT_TRUE(sText.contains(s)) << s.toStdString() << '\n' << sText.toStdString();
    EXPECT_TRUE(PdfPage(sPdf, 1, 100).save(QDir::temp().filePath(S("kolmarx-zp-vykaz-%1.png").arg(S(p.sKod)))));

    const QImage obrazok = QImage(d.k.home.File(S(p.sObrazok))).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(obrazok.isNull());
    const auto tmava = [&obrazok](int x, int y) { return obrazok.pixelColor(x, y).value() < 128; };
    for (const auto& pBand : r.Pages().front()->Bands())
      for (const auto& pObjekt : pBand->Objects()) {
        const TSYS_ReportObject& o = *pObjekt;
        if (o.Name() == QLatin1String("TSpracoval") || o.Name() == QLatin1String("TCopyright"))
          continue;
        const int x0 = int(o.Left), y0 = int(o.Top), x1 = int(o.Left + o.Width), y1 = int(o.Top + o.Height);
        bool bKrizuje = false;
        for (int y = y0; y < y1 && !bKrizuje; ++y)
          for (int x = x0; x < x1 && !bKrizuje; ++x)
            bKrizuje = tmava(x, y);
        EXPECT_FALSE(bKrizuje) << o.Name().toStdString();
        // A line closes the field a few pixels beyond each of its four sides.
        const auto ciara = [&](bool bVodorovna, int nOkraj, int nKrok) {
          const int nStred = bVodorovna ? (x0 + x1) / 2 : (y0 + y1) / 2;
          for (int n = 0; n < 8; ++n) {
            const int nPoloha = nKrok > 0 ? nOkraj + n : nOkraj - 1 - n;
            if (bVodorovna ? tmava(nStred, nPoloha) : tmava(nPoloha, nStred))
              return true;
          }
          return false;
        };
        EXPECT_TRUE(ciara(true, y0, -1) && ciara(true, y1, 1) && ciara(false, x0, -1) && ciara(false, x1, 1))
            << o.Name().toStdString() << " is not closed by the box's lines";
      }
  }
}

// One reported employee: the second row's variables come from the first blank row.
// An insurer without a template of its code prints an empty report.
TEST(REP_MZDZdravPoistTlac, OneEmployeeAndAnInsurerWithoutTemplate) {
  TZdravDialog d(2026, 11);
  const auto z = d.k.Zamestnanec(S("Adam Peter"), S("8001011111"));
  d.k.Vypocet(z, 11, TZdravKlient::Platitel());
  Pdf(d, "jeden.pdf");
  EXPECT_EQ(Premenne(d, {S("P2_PORCIS"), S("P2_RC"), S("P2_PRIJEM")}),
            QStringList({S("P2_PORCIS=2.00"), S("P2_RC="), S("P2_PRIJEM=0")}));
  d.k.Poistovna(S("23"), S("00"), S("1"));
  d.f.FInit(930, 930);
  d.f.cmbZostava->setCurrentIndex(d.f.cmbZostava->findText(S("23 - Poisťovňa 23")));
  ASSERT_EQ(d.f.cmbZostava->currentText(), S("23 - Poisťovňa 23"));
  Pdf(d, "bez.pdf");
  EXPECT_TRUE(d.formulare.host.frxReport.Pages().empty());
  EXPECT_EQ(d.Spravy().size(), 1);
}

// The attachment of 45 employees: three pages of 22 rows, the last one filled up
// with blank rows numbered 46 to 66, the month, kind and date of issue in the heading.
TEST(REP_MZDZdravPoistTlac, AttachmentPagesOf22Rows) {
  TZdravDialog d(2026, 11);
  for (int i = 1; i <= 45; ++i)
    d.k.Vypocet(d.k.Zamestnanec(S("Zamestnanec %1").arg(i, 2, 10, QLatin1Char('0')), S("80010100%1").arg(i, 2, 10, QLatin1Char('0'))),
                11, TZdravKlient::Platitel());
  d.f.cmbTyp->setCurrentIndex(1);
  const QString sPdf = Pdf(d, "priloha.pdf");
  EXPECT_EQ(d.Spravy(), QStringList());
  const QString sText = PdfText(sPdf);
  EXPECT_EQ(sText.count(u'\f'), 3) << sText.toStdString();
  const QRegularExpression reRiadok(S("^ *(\\d+)(?: +8001010\\d\\d)?"), QRegularExpression::MultilineOption);
  for (int nStrana = 1; nStrana <= 3; ++nStrana) {
    const QString s = PdfText(sPdf, nStrana);
    EXPECT_TRUE(s.contains(S("Obdobie: 202611"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("Strana %1 z 3").arg(nStrana))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("Dňa: 20.12.2026"))) << s.toStdString();
    QList<int> aCisla;
    for (auto it = reRiadok.globalMatch(s); it.hasNext();)
      aCisla << it.next().captured(1).toInt();
    QList<int> aOcakavane;
    for (int i = 1; i <= 22; ++i)
      aOcakavane << (nStrana - 1) * 22 + i;
    EXPECT_EQ(aCisla, aOcakavane) << s.toStdString();
  }
  EXPECT_TRUE(PdfText(sPdf, 3).contains(S("Zamestnanec 45")));
  EXPECT_TRUE(PdfPage(sPdf, 3, 60).save(QDir::temp().filePath(S("kolmarx-zp-priloha.png"))));
}

// The template by period: insurers 24, 25 and 27 print their forms from May 2018 on;
// April 2018 asks for the forms of 2015 to April 2018, which this installation lacks,
// and the missing template is reported as the print's failure.
TEST(REP_MZDZdravPoistTlac, TemplateByInsurerAndPeriod) {
  const struct {
    int nMesiac;
    const char *sKod, *sChyba, *sObrazok;
  } aPripady[] = {{5, "25", nullptr, "images/25_vszp_0518.jpg"},
                  {5, "24", nullptr, "images/23_dovera_0518.jpg"},
                  {5, "27", nullptr, "images/27_union_0518.jpg"},
                  {4, "25", "frx_mzd_mesacny_vykaz_vszp_0115.xml", nullptr},
                  {4, "24", "frx_mzd_mesacny_vykaz_dovera_0115.xml", nullptr}};
  for (const auto& p : aPripady) {
    TZdravDialog d(2018, 12);
    d.k.Poistovna(S("24"), S("00"), S("1"));
    d.k.Poistovna(S("27"), S("00"), S("1"));
    d.f.FInit(930, 930);
    d.f.cmbZostava->setCurrentIndex(d.f.cmbZostava->findText(S(p.sKod) + S(" - Poisťovňa ") + S(p.sKod)));
    d.f.cmbDo->setCurrentIndex(p.nMesiac - 1);
    Pdf(d, "vykaz.pdf");
    const QStringList a = d.Spravy();
    if (!p.sChyba) {
      EXPECT_EQ(a, QStringList()) << p.nMesiac;
      ASSERT_FALSE(d.formulare.host.frxReport.Pages().empty());
      EXPECT_EQ(d.formulare.host.frxReport.Pages().front()->Background, d.k.home.File(S(p.sObrazok)));
      continue;
    }
    // The failed print asks for no file.
    d.k.s.prompter.aSaveFiles.clear();
    ASSERT_EQ(a.size(), 1) << p.sChyba;
    EXPECT_TRUE(a[0].startsWith(S("Chyba pri vytváraní zostavy !"))) << a[0].toStdString();
    EXPECT_TRUE(a[0].contains(S(p.sChyba))) << a[0].toStdString();
  }
}

// Exporting first and then printing the attachment in the same dialog still prints
// the blank rows that fill the last page.
TEST(REP_MZDZdravPoistTlac, AttachmentAfterTheExport) {
  TZdravDialog d(2026, 11);
  d.Zamestnanci(11);
  d.f.btnExportClick();
  EXPECT_EQ(d.Spravy().size(), 1);
  d.f.cmbTyp->setCurrentIndex(1);
  const QString s = PdfText(Pdf(d, "priloha.pdf"));
  EXPECT_EQ(d.Spravy(), QStringList());
  EXPECT_TRUE(QRegularExpression(S("\\n *22 *\\n")).match(s).hasMatch()) << s.toStdString();
}

// From the employees' report list as the user runs it: the attachment chosen by the
// arrow keys, the date of issue cleared refused at the output button, then typed
// again; the preview shows the attachment's rows, printed with its own margins.
TEST(REP_MZDZdravPoistTlac, RunThroughTheLauncher) {
  TZdravDialog d(2026, 11);
  d.Zamestnanci(11);
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDZdravPoistForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    EXPECT_EQ(pLauncher->windowTitle(), S("Parametre zostavy \"Mesačný výkaz preddavkov do ZP\""));
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    ASSERT_TRUE(TKlavesnica::Vyber(f->cmbTyp, S("Prílohu"), TKlavesnica::TOdchod::Tab));
    TKlavesnica::Napis(f->edtDatumVykazu, QString(), TKlavesnica::TOdchod::Tab);
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    EXPECT_EQ(d.Spravy(), QStringList{S("Dátum vystavenia výkazu je povinný údaj !")});
    EXPECT_TRUE(pLauncher->isVisible());
    TKlavesnica::Napis(f->edtDatumVykazu, S("18.12.2026"), TKlavesnica::TOdchod::Enter);
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, 90291, {}, 0);
  ASSERT_TRUE(bUkazany);
  EXPECT_EQ(d.Spravy(), QStringList());
  ASSERT_TRUE(d.formulare.host.pPreview);
  QStringList aTexty;
  for (const auto& sheet : d.formulare.host.pPreview->Report().aSheets)
    for (const auto& item : sheet.aItems)
      aTexty << item.sText;
  const QString sTexty = aTexty.join(u'|');
  for (const char* s : {"Dňa: 18.12.2026", "8001011111", "9002022222", "Bača Ján", "22"})
    EXPECT_TRUE(aTexty.contains(S(s))) << s << '\n' << sTexty.toStdString();
  // The printer's margins of the attachment are 9 mm top and 10 mm left whatever the
  // launcher proposed (5 and 5): the landscape sheet goes through the printer turned,
  // so they are the page's left and bottom margins.
  const TSYS_ReportPage& strana = *d.formulare.host.frxReport.Pages().front();
  EXPECT_EQ(strana.Orientation, QPageLayout::Landscape);
  EXPECT_EQ(strana.MarginLeft, 9);
  EXPECT_EQ(strana.MarginBottom, 10);
  d.formulare.host.pPreview->close();
}
