#include "SuhrnnyDialog.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The report variables aMena as "NAME=value".
QStringList Premenne(const TSuhrnnyDialog& d, const QStringList& aMena) {
  QStringList a;
  for (const QString& s : aMena) {
    const QVariant v = d.formulare.host.frxReport.Variable(s);
    a << s + u'=' +
             (v.userType() == qMetaTypeId<Currency>() ? CurrToStrDot(v.value<Currency>(), 2)
              : v.userType() == QMetaType::QDate      ? v.toDate().toString(S("dd.MM.yyyy"))
                                                      : v.toString());
  }
  return a;
}

// Employees sPriezvisko ... of insurer 25, each with a period of the whole year and
// the payslips of November and December.
void Zamestnanci(TSuhrnnyDialog& d, const QStringList& aPriezviska) {
  int i = 0;
  for (const QString& s : aPriezviska) {
    const auto z = d.Zamestnanec(s, S("Ján"), S("80010100%1").arg(++i, 2, 10, QLatin1Char('0')));
    d.Obdobie(z, S("001"), QDate(2026, 1, 1));
    d.Mesiac(z, 11);
    d.Mesiac(z, 12, {{S("invalidita"), i == 2 ? 1 : 0}});
  }
}

} // namespace

// Three employees on insurer 25's form of two employees: the warning naming the
// limit, the first two by surname; the counts of December, the months' variables
// of both and their periods on the pages over the form's two pictures.
TEST(REP_MZDSuhrnnyZPTlac, TwoOfThreeOverTheForm) {
  TSuhrnnyDialog d;
  Zamestnanci(d, {S("Cyril"), S("Bartoš"), S("Adam")});
  d.Poistovna(S("25"));
  d.f.cmbTyp_Vykazu->setCurrentIndex(1);
  const QString sPdf = d.Pdf(S("rzzp.pdf"));
  EXPECT_EQ(d.Spravy(),
            QStringList{S("Počet zamestnancov vo výkaze je väčší ako 2, výkaz treba odovzdať elektronicky !")});
  const TSYS_Report& r = d.formulare.host.frxReport;
  ASSERT_EQ(r.Pages().size(), 2u);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(r.Pages()[i]->Background, d.k.home.File(S("images/rzzp_25_%1.jpg").arg(i + 1)));
  EXPECT_EQ(Premenne(d, {S("KOD"),
                         S("PLATITEL"),
                         S("DRUH_VYKAZU"),
                         S("ROK"),
                         S("DATUM"),
                         S("ZDR_PRI"),
                         S("ZDR_POC"),
                         S("ZDR_POC_I"),
                         S("ZDR_VSETCI"),
                         S("RC1"),
                         S("RC2"),
                         S("OBD1_11"),
                         S("DNI1_11"),
                         S("OBD2_10"),
                         S("DNI2_10"),
                         S("PRIJEM2_12"),
                         S("SADZBA_POD2_12"),
                         S("SADZBA_ZAM1_12"),
                         S("PRED_SPOLU1_11"),
                         S("PRED_POD1_1")}),
            QStringList({S("KOD=2500"),
                         S("PLATITEL=2512345678"),
                         S("DRUH_VYKAZU=O"),
                         S("ROK=2026"),
                         S("DATUM=20.01.2027"),
                         S("ZDR_PRI=3"),
                         S("ZDR_POC=3"),
                         S("ZDR_POC_I=1"),
                         S("ZDR_VSETCI=3"),
                         S("RC1=8001010003"),
                         S("RC2=8001010002"),
                         S("OBD1_11=202611"),
                         S("DNI1_11=30"),
                         S("OBD2_10=0"),
                         S("DNI2_10=31"),
                         S("PRIJEM2_12=1000.00"),
                         S("SADZBA_POD2_12=5.00"),
                         S("SADZBA_ZAM1_12=5.00"),
                         S("PRED_SPOLU1_11=150.00"),
                         S("PRED_POD1_1=0.00")}));
  const QString sText = PdfText(sPdf);
  EXPECT_EQ(sText.count(u'\f'), 2) << sText.toStdString();
  for (const char* s : {"Adam Ján", "Bartoš Ján", "01.01.2026", "31.12.2026", "2 000,00", "Alfa s.r.o.", "2512345678"})
    EXPECT_TRUE(PdfText(sPdf, 1).contains(S(s))) << s << '\n' << PdfText(sPdf, 1).toStdString();
  EXPECT_FALSE(sText.contains(S("Cyril"))) << sText.toStdString();
  for (const char* s : {"8001010003", "202612", "150,00", "20.01.2027"})
    EXPECT_TRUE(PdfText(sPdf, 2).contains(S(s))) << s << '\n' << PdfText(sPdf, 2).toStdString();
  for (int i = 1; i <= 2; ++i)
    EXPECT_TRUE(PdfPage(sPdf, i, 60).save(QDir::temp().filePath(S("kolmarx-rzzp-25-%1.png").arg(i))));
}

// Insurers 24 and 27 print their forms of two and four pages, each over its own
// picture; one employee leaves the second form's place empty, with no warning.
TEST(REP_MZDSuhrnnyZPTlac, FormsOfTheOtherInsurers) {
  for (const auto& [sKod, nStran] : {std::pair{"24", 2}, {"27", 4}}) {
    TSuhrnnyDialog d;
    const int nZp = d.k.Poistovna(S(sKod), S("00"), S("1234"));
    const auto z = d.Zamestnanec(S("Adam"), S("Ján"), S("8001010001"));
    d.Obdobie(z, S("001"), QDate(2026, 4, 1));
    d.Mesiac(z, 12, {}, nZp);
    d.Poistovna(S(sKod));
    const QString sPdf = d.Pdf(S("rzzp_%1.pdf").arg(S(sKod)));
    EXPECT_EQ(d.Spravy(), QStringList()) << sKod;
    const TSYS_Report& r = d.formulare.host.frxReport;
    ASSERT_EQ(int(r.Pages().size()), nStran) << sKod;
    for (int i = 0; i < nStran; ++i)
      EXPECT_EQ(r.Pages()[i]->Background, d.k.home.File(S("images/rzzp_%1_%2.jpg").arg(S(sKod)).arg(i + 1))) << sKod;
    EXPECT_EQ(Premenne(d, {S("RC1"), S("RC2"), S("DNI1_4"), S("DNI2_4"), S("PRIJEM2_12")}),
              QStringList({S("RC1=8001010001"), S("RC2="), S("DNI1_4=30"), S("DNI2_4=0"), S("PRIJEM2_12=0.00")}))
        << sKod;
    const QString sText = PdfText(sPdf);
    EXPECT_EQ(sText.count(u'\f'), nStran) << sKod;
    for (const char* s : {"Adam Ján", "01.04.2026", "8001010001", "202612"})
      EXPECT_TRUE(sText.contains(S(s))) << sKod << ' ' << s << '\n' << sText.toStdString();
    for (int i = 1; i <= nStran; ++i)
      EXPECT_TRUE(PdfPage(sPdf, i, 60).save(QDir::temp().filePath(S("kolmarx-rzzp-%1-%2.png").arg(S(sKod)).arg(i))));
  }
}

// An insurer without a form of its own: the review is shown, then the print fails
// with the report's message and nothing is printed; the batch is still written.
TEST(REP_MZDSuhrnnyZPTlac, InsurerWithoutItsForm) {
  TSuhrnnyDialog d;
  const int nZp = d.k.Poistovna(S("21"), S("00"), S("1234"));
  const auto z = d.Zamestnanec(S("Adam"), S("Ján"), S("8001010001"));
  d.Obdobie(z, S("001"), QDate(2026, 4, 1));
  d.Mesiac(z, 12, {}, nZp);
  d.Poistovna(S("21"));
  const QString sPdf = d.Pdf(S("rzzp_21.pdf"));
  EXPECT_EQ(d.Spravy(), QStringList{S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r"
                                      "Pre túto ZP zostava nie je podporovaná !")});
  EXPECT_FALSE(QFileInfo::exists(sPdf));
  // The print failed before asking where to write the PDF.
  EXPECT_EQ(d.k.s.prompter.aSaveQuestions, QStringList());
  d.k.s.prompter.aSaveFiles.clear();
  d.Uprava();
  d.f.btnExportClick();
  EXPECT_TRUE(QFileInfo::exists(d.k.home.File(S("ZP/vzor/21/N5802026.001"))));
}

// From the employees' report list as the user runs it: the insurer and the kind
// picked by the arrow keys, the date typed, "Export ..." pressed by the space bar
// writes the batch after the review; the screen output then shows the form with
// the employee over its pictures.
TEST(REP_MZDSuhrnnyZPTlac, RunThroughTheLauncher) {
  TSuhrnnyDialog d;
  d.k.Poistovna(S("24"), S("00"), S("1234"));
  Zamestnanci(d, {S("Adam")});
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDSuhrnnyZPForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    EXPECT_EQ(pLauncher->windowTitle(), S("Parametre zostavy \"Súhrnný výkaz do ZP za účely RZZP\""));
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    EXPECT_EQ(f->cmbZostava->currentText(), S("24 - Poisťovňa 24"));
    ASSERT_TRUE(TKlavesnica::Vyber(f->cmbZostava, S("25 - Poisťovňa 25"), TKlavesnica::TOdchod::Tab));
    ASSERT_TRUE(TKlavesnica::Vyber(f->cmbTyp_Vykazu, S("opravný"), TKlavesnica::TOdchod::Enter));
    TKlavesnica::Napis(f->edtDatum, S("05.02.2027"), TKlavesnica::TOdchod::Tab);
    d.Uprava();
    f->btnExport->setFocus();
    QTest::keyClick(f->btnExport, Qt::Key_Space);
    EXPECT_TRUE(d.bUpravene);
    d.Uprava();
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    EXPECT_TRUE(d.bUpravene);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, 90294, {}, 0);
  ASSERT_TRUE(bUkazany);
  EXPECT_EQ(d.Spravy(), QStringList{S("Bol vytvorený súbor \r\r") + d.Cesta(S("O5802026.001")) +
                                    S("\r\r( treba ho poslať do zdravotnej poisťovne )")});
  EXPECT_TRUE(d.Subor(S("O5802026.001")).startsWith("O|580|36123456|2512345678|2500|20270205|1|1|1|1|\r\n"));
  ASSERT_TRUE(d.formulare.host.pPreview);
  QStringList aTexty;
  for (const auto& sheet : d.formulare.host.pPreview->Report().aSheets)
    for (const auto& item : sheet.aItems)
      aTexty << item.sText;
  for (const char* s : {"Adam Ján", "8001010001", "05.02.2027", "2500", "O"})
    EXPECT_TRUE(aTexty.contains(S(s))) << s << '\n' << aTexty.join(u'|').toStdString();
  EXPECT_EQ(d.formulare.host.pPreview->Report().PageCount(), 2);
  d.formulare.host.pPreview->close();
}
