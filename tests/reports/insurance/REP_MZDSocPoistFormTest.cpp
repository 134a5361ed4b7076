#include "SocPoistDialog.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TStlpce = TSocPoistKlient::TStlpce;

QDate DenVyplaty(const TSocPoistDialog& d) { return d.f.tblParam.FieldByName(S("DEN_VYPLATY")).AsDate(); }

// n employees of month nMesiac, each with a contract of kind "001" and its payslip.
void Zamestnanci(TSocPoistKlient& k, int nMesiac, int n, const TStlpce& aStlpce) {
  for (int i = 1; i <= n; ++i) {
    const auto z = k.Zamestnanec(S("Zamestnanec %1").arg(i), S("80010100%1").arg(i, 2, 10, QLatin1Char('0')));
    k.Zmluva(z, 1, S("001"));
    k.Uvazok(z, nMesiac, 1, S("001"), aStlpce);
    k.Vypocet(z, nMesiac, 1);
  }
}

// The print of the dialog to a PDF of the test's program folder.
QString Pdf(TSocPoistDialog& d, const char* sNazov) {
  const QString sPdf = d.k.home.File(S(sNazov));
  d.k.s.prompter.aSaveFiles << sPdf;
  d.f.bCreatePDF = true;
  d.f.FRun();
  return sPdf;
}

} // namespace

// The pay day: the configured day of the month after the report month, else that
// month's last day.
TEST(REP_MZDSocPoistForm, PayDay) {
  const struct {
    int nRok, nMesiac;
    const char* sDen;
    QDate d;
  } aPripady[] = {{2026, 6, "31", QDate(2026, 7, 31)},  {2026, 3, "31", QDate(2026, 4, 30)},
                  {2026, 12, "", QDate(2027, 1, 31)},   {2025, 12, "15", QDate(2026, 1, 15)},
                  {2026, 1, "x", QDate(2026, 2, 28)},   {2026, 1, "29", QDate(2026, 2, 28)},
                  {2026, 5, " 7 ", QDate(2026, 6, 7)}};
  for (const auto& p : aPripady)
    EXPECT_EQ(TREP_MZDSocPoistForm::DenVyplaty(p.nRok, p.nMesiac, S(p.sDen)), p.d) << p.nMesiac << " " << p.sDen;
}

// Opened with payroll month 5 of 2026: May, its pay day, the payroll office's person
// and today; the user choosing the last month is kept at May. Payroll month 13
// opens on December and keeps any month; the configured day 31 in March gives the
// last of April.
TEST(REP_MZDSocPoistForm, OpensOnThePayrollMonthAndKeepsTheChoiceAtIt) {
  TSocPoistDialog d(2026, 5);
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  EXPECT_EQ(d.f.windowTitle(), S("Mesačný výkaz poistného a príspevkov do SP"));
  EXPECT_EQ(d.f.cmbZostava->currentText(), S("Sumárna strana"));
  EXPECT_EQ(d.f.cmbZostava->count(), 2);
  EXPECT_EQ(d.f.cmbTyp_Vykazu->currentText(), S("riadny"));
  EXPECT_EQ(d.f.cmbDo->currentText(), S("máj"));
  EXPECT_EQ(DenVyplaty(d), QDate(2026, 6, 15));
  EXPECT_EQ(d.f.tblParam.FieldByName(S("VYPLNENIE")).AsDate(), QDate::currentDate());
  QStringList aOsoba;
  for (QLineEdit* p : {static_cast<QLineEdit*>(d.f.DBFO_Priezvisko), static_cast<QLineEdit*>(d.f.DBFO_Meno),
                       static_cast<QLineEdit*>(d.f.DBFO_Tel), static_cast<QLineEdit*>(d.f.DBFO_Mail)})
    aOsoba << p->text();
  EXPECT_EQ(aOsoba, QStringList({S("Mzdárová"), S("Eva"), S("02/12345678"), S("mzdy@vzor.sk")}));
  EXPECT_EQ(d.f.edtVyplnil->text(), SYS_Global->sUserLogin);
  // Margins of 5, not fixed: the report's stored margins still win.
  Currency nHore(1), nVlavo(1);
  bool bFix = true;
  EXPECT_TRUE(d.f.FMargins(nHore, nVlavo, bFix));
  EXPECT_EQ(std::tuple(nHore, nVlavo, bFix), std::tuple(Currency(5), Currency(5), false));
  EXPECT_FALSE(d.f.FCreateFDF());
  d.f.cmbDo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.f.cmbDo, Qt::Key_End);
  EXPECT_EQ(d.f.cmbDo->currentText(), S("máj"));
  QTest::keyClick(d.f.cmbDo, Qt::Key_Up);
  EXPECT_EQ(d.f.cmbDo->currentText(), S("apríl"));
  EXPECT_EQ(DenVyplaty(d), QDate(2026, 5, 15));
  EXPECT_TRUE(d.f.grab().save(QDir::temp().filePath(S("kolmarx-mvpp-dialog.png"))));

  TSocPoistDialog z(2026, 13);
  z.k.Konfiguracia({{S("denvyp"), S("31")}});
  z.Mesiac(1);
  ASSERT_TRUE(TKlavesnica::Zobraz(z.f));
  EXPECT_TRUE(TKlavesnica::Vyber(z.f.cmbDo, S("marec"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(DenVyplaty(z), QDate(2026, 4, 30));
  z.f.cmbDo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(z.f.cmbDo, Qt::Key_End);
  EXPECT_EQ(z.f.cmbDo->currentText(), S("december"));
  EXPECT_EQ(DenVyplaty(z), QDate(2027, 1, 31));
}

// The user empties the telephone and presses "Export ...": its message, no file; the
// pay day typed empty is named first; typed back, the file is written, valid against
// the agency's schema.
TEST(REP_MZDSocPoistForm, TypedEmptyFieldsStopTheExport) {
  TSocPoistDialog d(2026, 13);
  d.k.Konfiguracia({{S("icz"), S("1234567890")}});
  const auto z = d.k.Zamestnanec(S("Adamová Anna"), S("8551011234"));
  d.k.Zmluva(z, 1, S("001"));
  d.k.Uvazok(z, 2, 1, S("001"), {{S("zakfond_nem"), 1000}, {S("fond_nem"), 14}, {S("typ_zam"), S("ZEC")}});
  d.k.Vypocet(z, 2, 1);
  d.Mesiac(2);
  d.f.edtVyplnil->setText(S("Eva Mzdárová"));
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  const auto export_ = [&d] {
    d.f.btnExport->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.f.btnExport, Qt::Key_Space);
    QApplication::processEvents();
  };
  TKlavesnica::Napis(d.f.DBFO_Tel, QString(), TKlavesnica::TOdchod::Tab);
  export_();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Telefón osoby, ktorá plní povinnosti voči SP, je povinný údaj !")});
  TKlavesnica::Napis(d.f.DBDen_vyplaty, QString(), TKlavesnica::TOdchod::Enter);
  export_();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Deň výplaty je povinný údaj !")});
  EXPECT_TRUE(QDir(d.k.home.File(S("XML"))).isEmpty());
  TKlavesnica::Napis(d.f.DBDen_vyplaty, S("10.03.2026"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(d.f.DBFO_Tel, S("0905 111 222"), TKlavesnica::TOdchod::Enter);
  export_();
  const QString sXml = QString::fromUtf8(CitajSubor(d.Xml(S("vzor_MVPP_202602_R.xml"))));
  EXPECT_TRUE(sXml.contains(S("<denVyplaty>10.03.2026</denVyplaty>"))) << sXml.toStdString();
  EXPECT_TRUE(sXml.contains(S("<tel>0905 111 222</tel>"))) << sXml.toStdString();
  EXPECT_EQ(d.Schema2026(S("vzor_MVPP_202602_R.xml")), QString());
}

// The agency's page is the delivered address, opened when the user clicks it;
// without an address the link is hidden.
TEST(REP_MZDSocPoistForm, TheAgencysLinkOpensItsPage) {
  {
    TSocPoistKlient k(2026, 13);
    k.s.AsOwner(S("DELETE FROM ksz.vykaz_adresy WHERE vykaz = 'MVPP_PORTAL'"));
    TREP_MZDSocPoistForm f;
    f.FormCreate();
    f.FInit(930, 930);
    f.show();
    EXPECT_FALSE(f.Label2->isVisible());
  }
  TSocPoistDialog d(2026, 13);
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  ASSERT_TRUE(d.f.Label2->isVisible());
  EXPECT_EQ(d.f.Label2->toolTip(), S("https://www.socpoist.sk"));
  QTest::mouseClick(d.f.Label2, Qt::LeftButton, {}, QPoint(8, d.f.Label2->height() / 2));
  EXPECT_EQ(d.aOtvorene, QStringList{S("https://www.socpoist.sk")});
}

// The summary page over its picture: each total as euros and cents (a million
// without separators), the counts, the sheets of eight rows and the grand total.
TEST(REP_MZDSocPoistForm, SummaryPageOverItsPicture) {
  TSocPoistDialog d(2026, 13);
  d.Mesiac(6);
  d.f.cmbTyp_Vykazu->setCurrentIndex(1);
  Zamestnanci(d.k, 6, 8,
              {{S("zakfond_nem"), 1000}, {S("fond_nem"), S("1.5")}, {S("fond_nem_pod"), S("125000.125")},
               {S("fond_sta_pod"), S("-0.9")}, {S("zakfond_pfp"), 10}, {S("fond_pfp_pod"), S("0.25")}});
  const QString sPdf = Pdf(d, "sumar.pdf");
  EXPECT_EQ(d.Spravy(), QStringList());
  const TSYS_Report& r = d.formulare.host.frxReport;
  ASSERT_FALSE(r.Pages().empty());
  EXPECT_EQ(r.Pages().front()->Background, d.k.home.File(S("images/socvyk_0322.jpg")));
  QStringList a;
  for (const char* s : {"OBDOBIE", "RIADNY", "NEM_POC", "STA_POC", "PFP_POC", "NEM_Z", "D_NEM_Z", "NEM_P", "D_NEM_P",
                        "STA_P", "D_STA_P", "PFP_P", "D_PFP_P", "SPOLU_FONDY", "D_SPOLU_FONDY", "PRILOHA", "DEN_VYPLATY"})
    a << S(s) + u'=' + r.Variable(S(s)).toString();
  EXPECT_EQ(a, QStringList({S("OBDOBIE=062026"), S("RIADNY=false"), S("NEM_POC=8"), S("STA_POC=0"), S("PFP_POC=8"),
                            S("NEM_Z=12"), S("D_NEM_Z=00"), S("NEM_P=1000001"), S("D_NEM_P=00"), S("STA_P=-7"),
                            S("D_STA_P=20"), S("PFP_P=2"), S("D_PFP_P=00"), S("SPOLU_FONDY=1000007"),
                            S("D_SPOLU_FONDY=80"), S("PRILOHA=3"), S("DEN_VYPLATY=15072026")}));
  const QString sText = PdfText(sPdf);
  for (const char* s : {"062026", "1000001", "1000007", "Mzdárová", "Alfa s.r.o."})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("1 000 001"))) << sText.toStdString();
  // The count, then the euros and the cents of each total in boxes of their own, on
  // the line of the fund (the sickness, the old-age fund, the grand total).
  for (const char* s : {"\\b8 +12 +00 +1000001 +00\\b", "\\b0 +0 +00 +-7 +20\\b", "\\n +1000007 +80\\n"})
    EXPECT_TRUE(sText.contains(QRegularExpression(S(s)))) << s << '\n' << sText.toStdString();
  EXPECT_FALSE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-mvpp-sumar.png"))) == false);
}

// The attachment sheets over their picture: eight rows on three sheets, in the
// order of the names, under the heading of the month.
TEST(REP_MZDSocPoistForm, AttachmentSheetsOverTheirPicture) {
  TSocPoistDialog d(2026, 13);
  d.Mesiac(6);
  d.f.cmbZostava->setCurrentIndex(1);
  Zamestnanci(d.k, 6, 8, {{S("zakfond_nem"), S("1234.5")}, {S("fond_nem"), S("17.28")}, {S("d_kal"), 30}});
  const QString sPdf = Pdf(d, "priloha.pdf");
  EXPECT_EQ(d.Spravy(), QStringList());
  EXPECT_EQ(d.formulare.host.frxReport.Pages().front()->Background, d.k.home.File(S("images/socpri_0322.jpg")));
  const QString sText = PdfText(sPdf);
  EXPECT_EQ(sText.count(u'\f'), 3) << sText.toStdString();
  for (int nStrana = 1; nStrana <= 3; ++nStrana) {
    const QString s = PdfText(sPdf, nStrana);
    EXPECT_TRUE(s.contains(S("062026"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("Zamestnanec %1").arg(nStrana * 3 - 2))) << s.toStdString();
  }
  EXPECT_TRUE(PdfText(sPdf, 3).contains(S("Zamestnanec 8")));
  EXPECT_FALSE(PdfText(sPdf, 3).contains(S("Zamestnanec 6")));
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-mvpp-priloha.png"))));
}

// "Na obrazovku": the summary page in the preview (its picture kept to be looked at).
TEST(REP_MZDSocPoistForm, SummaryPageInThePreview) {
  TSocPoistDialog d(2026, 13);
  d.Mesiac(6);
  Zamestnanci(d.k, 6, 2, {{S("zakfond_nem"), 1000}, {S("fond_nem"), S("14.40")}, {S("fond_nem_pod"), S("14.40")}});
  d.formulare.host.nTyp = 1;
  d.f.FRun();
  EXPECT_EQ(d.Spravy(), QStringList());
  ASSERT_TRUE(d.formulare.host.pPreview);
  d.formulare.host.pPreview->resize(900, 1000);
  d.formulare.host.pPreview->show();
  QApplication::processEvents();
  EXPECT_TRUE(d.formulare.host.pPreview->grab().save(QDir::temp().filePath(S("kolmarx-mvpp-nahlad.png"))));
  d.formulare.host.pPreview->close();
}

// What the print and the export cannot do is reported and the dialog stays usable: a
// page picture that cannot be read; the form of February 2022 (version 0121),
// whose template the program does not have; a year of the text templates without
// its template.
TEST(REP_MZDSocPoistForm, FailuresAreReportedAndTheDialogStaysUsable) {
  {
    TSocPoistDialog d(2026, 13);
    QFile::remove(d.k.home.File(S("images/socvyk_0322.jpg")));
    Pdf(d, "bez-obrazka.pdf");
    const QStringList a = d.Spravy();
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(a[0].startsWith(S("E: Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r"))) << a[0].toStdString();
    EXPECT_TRUE(QFile::copy(SourceDir() + S("/images/socvyk_0322.jpg"), d.k.home.File(S("images/socvyk_0322.jpg"))));
    Pdf(d, "s-obrazkom.pdf");
    EXPECT_EQ(d.Spravy(), QStringList());
  }
  TSocPoistDialog d(2022, 13);
  d.Mesiac(2);
  d.f.bCreatePDF = true;
  d.f.FRun();
  EXPECT_EQ(d.f.sTypVykazu, S("0121"));
  const QStringList a = d.Spravy();
  ASSERT_EQ(a.size(), 1);
  EXPECT_TRUE(a[0].startsWith(S("E: Chyba pri vytváraní zostavy !"))) << a[0].toStdString();
  SYS_Global->sRok = S("2012");
  d.f.btnExportClick();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Šablóna výkazu %1 sa nedá otvoriť !")
                                        .arg(d.k.home.File(S("images/socpoist_0111.sbl")))});
  EXPECT_TRUE(QDir(d.k.home.File(S("XML"))).isEmpty());
}

// Through the report launcher as a catalogue row starts it: the caption, no "Tlač do
// PDF"; "Na obrazovku" with the telephone typed empty shows its message and keeps
// the launcher open; typed back, the summary page is shown and the launcher closes.
TEST(REP_MZDSocPoistForm, RunThroughTheLauncher) {
  TSocPoistKlient k(2026, 13);
  k.s.AsOwner(S("INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny) "
                "VALUES (93099, 930, 'Mesačný výkaz poistného a príspevkov do SP', 'TREP_MZDSocPoistForm', 'N')"));
  TFormularHost formulare(k.home);
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDSocPoistForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    EXPECT_EQ(pLauncher->windowTitle(), S("Parametre zostavy \"Mesačný výkaz poistného a príspevkov do SP\""));
    EXPECT_FALSE(pLauncher->btnDesign->isEnabled());
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    TKlavesnica::Napis(f->DBFO_Tel, QString(), TKlavesnica::TOdchod::Tab);
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    EXPECT_EQ(k.s.Messages(), S("Telefón osoby, ktorá plní povinnosti voči SP, je povinný údaj !"));
    EXPECT_TRUE(pLauncher->isVisible());
    TKlavesnica::Napis(f->DBFO_Tel, S("02/7654321"), TKlavesnica::TOdchod::Tab);
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(930, 930, 93099, {}, 0);
  ASSERT_TRUE(bUkazany);
  EXPECT_EQ(k.s.Messages(), S("Telefón osoby, ktorá plní povinnosti voči SP, je povinný údaj !"));
  ASSERT_TRUE(formulare.host.pPreview);
  QStringList aTexty;
  for (const auto& sheet : formulare.host.pPreview->Report().aSheets)
    for (const auto& item : sheet.aItems)
      aTexty << item.sText;
  EXPECT_TRUE(aTexty.contains(S("02/7654321"))) << aTexty.join(u'|').toStdString();
  formulare.host.pPreview->close();
}
