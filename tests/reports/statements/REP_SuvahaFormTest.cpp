/*
 * Drives the balance sheet and the profit and loss dialogs from ledger balances to finished files.
 * Balances and layout rows go in through the fixture, FormCreate and FInit prepare the dialog, and
 * only then are its controls set, because FInit chooses the month itself. The export button writes
 * the XML; FRun writes the FDF and then either prints a page or opens the filled form. The tests
 * read these files back and also watch the messages and the list of opened files.
 */
#include "reports/statements/REP_SuvahaForm.h"
#include "reports/statements/REP_VysledovkaForm.h"
#include "reports/statements/VykazDialog.h"
#include "support/AcroForm.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Global.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The balance sheet of September 2025 of the example firm: an asset row with a
// correction, a liabilities row and a sum row, printed in English.
struct TSuvahaSeptember : TVykazDialog {
  // As a member of the derived struct, the dialog is constructed after the TVykazDialog base and
  // destroyed before it, so the fixture's environment is there for the dialog's whole life.
  TREP_SuvahaForm dialog;
  TSuvahaSeptember() : TVykazDialog(2025) {
    Firma();
    // Opening balance and movement are rounded apart: 2000 + 500 gives gross 2500, and 601 + 100
    // on 081001 gives a correction of 701. Net is 1799, and the previous column, from the openings
    // alone, is 2000 − 601 = 1399.
    k.Zostatok("021001", 2025, "2000.49", "0", 3, "500", "0");
    k.Zostatok("081001", 2025, "0", "600.51", 9, "0", "100");
    // The movement of 50 falls in October, after the statement's month, so row 80 shows 1234 in
    // both the current and the previous column.
    k.Zostatok("411001", 2025, "0", "1234", 10, "0", "50");
    k.Riadok(nZlozkaSuvahy, "SUV", "3", "N", true, {{"021001"}, {"081001", 0, true}});
    k.Riadok(nZlozkaSuvahy, "SUV", "1", "A", true, {{{}, 3}});
    k.Riadok(nZlozkaSuvahy, "SUV", "80", "N", false, {{"411001"}});
    dialog.FormCreate();
    EXPECT_TRUE(dialog.FInit(46, 47));
    // The index counts from zero, so 8 is September.
    dialog.cmbMesiac->setCurrentIndex(8);
    dialog.edtZostaveny->setDate(QDate(2025, 10, 15));
    dialog.edtSchvaleny->setDate(QDate(2025, 10, 20));
    dialog.chkSchvaleny->setChecked(false);
    dialog.cmbJazyk->setCurrentIndex(1);
    dialog.cmbEDane->setCurrentIndex(2); // the file only
  }
};

} // namespace

TEST(REP_SuvahaForm, DefaultsOfTheDialog) {
  TVykazDialog t(2025);
  t.Firma();
  // Month "0" names no month of the year; the dialog is expected to fall back to January.
  SYS_Global->sUctMes = QStringLiteral("0");
  TREP_SuvahaForm dialog;
  dialog.FormCreate();
  ASSERT_TRUE(dialog.FInit(46, 47));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Súvaha (Úč POD 1-01)"));
  EXPECT_EQ(dialog.cmbMesiac->currentText(), QStringLiteral("január"));
  EXPECT_EQ(dialog.cmbZav1->currentText(), QStringLiteral("riadna"));
  EXPECT_EQ(dialog.cmbZav2->currentText(), QStringLiteral("zostavená"));
  EXPECT_TRUE(dialog.chkZostaveny->isChecked());
  EXPECT_EQ(dialog.edtZostaveny->date(), QDate::currentDate());
  EXPECT_EQ(QStringList({dialog.chkZostaveny->text(), dialog.chkSchvaleny->text()}),
            QStringList({QStringLiteral("Zostavený dňa"), QStringLiteral("Schválený dňa")}));
  EXPECT_EQ(dialog.edtNace->text(), QStringLiteral("62.01.0"));
  EXPECT_FALSE(dialog.chkBez->isChecked());
  EXPECT_TRUE(dialog.FCreateFDF());
  // FInit reads the global month on each call, so a second call on the same dialog moves the
  // choice to July.
  SYS_Global->sUctMes = QStringLiteral("7");
  ASSERT_TRUE(dialog.FInit(46, 47));
  EXPECT_EQ(dialog.cmbMesiac->currentText(), QStringLiteral("júl"));
  Currency nHore, nVlavo;
  // Starts as true so that the false checked below can only have been written by FMargins.
  bool bFix = true;
  ASSERT_TRUE(dialog.FMargins(nHore, nVlavo, bFix));
  EXPECT_EQ(nHore, Currency(1));
  EXPECT_FALSE(bFix);
}

// The export and the print of the same statement, byte for byte.
TEST(REP_SuvahaForm, ExportAndPrintOfSeptember) {
  TSuvahaSeptember t;
  t.dialog.btnExport->click();
  ASSERT_EQ(t.k.s.Messages(), QStringLiteral("UPOZORNENIE ! \r\rCez eDane / portál FSSR treba odoslať súbor: ") +
                                  t.Subor(QStringLiteral("XML")))
      << "the file only, when the e-filing client cannot be started";
  EXPECT_TRUE(t.Subor(QStringLiteral("XML"))
                  .endsWith(QStringLiteral("/XML/firma_uvpod1_2011_") +
                            QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".xml")));
  // An empty result from Vzor counts as a match with the stored sample; any other text fails the
  // test and is printed.
  const QString sXml = TVykazDialog::Vzor(QStringLiteral("uvpod1_2011.xml"), t.Obsah(QStringLiteral("XML")));
  EXPECT_EQ(sXml, QString()) << sXml.toStdString();

  // The export has left its notice here; once it is cleared, the failure text below shows only
  // what FRun reported.
  t.k.s.prompter.aMessages.clear();
  t.Pdf(t.dialog);
  ASSERT_TRUE(t.dialog.FRun()) << t.k.s.Messages().toStdString();
  EXPECT_TRUE(QFileInfo(t.Subor(QStringLiteral("FDF"))).fileName().startsWith(QStringLiteral("uvpod1_2011_")));
  // The FDF holds the path of the fixture's home folder, which is not part of the sample. It is
  // replaced with a fixed one before the bytes are compared.
  const QString sFdf = TVykazDialog::Vzor(QStringLiteral("uvpod1_2011.fdf"),
                                          t.Obsah(QStringLiteral("FDF")).replace(t.home.Path().toUtf8(), "/kolmarx/"));
  EXPECT_EQ(sFdf, QString()) << sFdf.toStdString();
}

// Before 2011: the one old form, liability rows up to 123, and no export.
TEST(REP_SuvahaForm, YearBefore2011) {
  TVykazDialog t(2010);
  TREP_SuvahaForm dialog;
  dialog.FormCreate();
  ASSERT_TRUE(dialog.FInit(46, 47));
  // The language choice makes no difference for this year: the FDF must still point to
  // PDF/uvpod1.pdf, with no language suffix.
  dialog.cmbJazyk->setCurrentIndex(2);
  dialog.btnExport->click();
  EXPECT_EQ(t.Subor(QStringLiteral("XML")), QString());
  t.Pdf(dialog);
  ASSERT_TRUE(dialog.FRun());
  const QByteArray a = t.Obsah(QStringLiteral("FDF"));
  EXPECT_TRUE(QFileInfo(t.Subor(QStringLiteral("FDF"))).fileName().startsWith(QStringLiteral("uvpod1_")));
  // The prefix uvpod1_ also fits the names of the 2011 form, so the check above needs this second
  // one to tell the two apart.
  EXPECT_FALSE(QFileInfo(t.Subor(QStringLiteral("FDF"))).fileName().startsWith(QStringLiteral("uvpod1_2011")));
  EXPECT_TRUE(a.contains("/T (123_5)>>"));
  EXPECT_FALSE(a.contains("/T (124_4)>>"));
  EXPECT_TRUE(a.contains(("     /F (" + t.home.Path() + "PDF/uvpod1.pdf)\r\n").toUtf8()));
}

// A layout whose sum rows never resolve: the configuration's message, no file, and
// the day's earlier export stays as it was.
TEST(REP_SuvahaForm, FailuresWriteNothing) {
  TSuvahaSeptember t;
  // Row 5 waits for row 6 and row 6 for row 5, so no pass can compute either. They are added after
  // FInit and still count, as the layout is read when the statement is generated.
  t.k.Riadok(nZlozkaSuvahy, "SUV", "5", "A", true, {{{}, 6}});
  t.k.Riadok(nZlozkaSuvahy, "SUV", "6", "A", true, {{{}, 5}});
  // This is the name today's export would use, so an export that opened its target before the
  // figures were ready would destroy the old content.
  const QString sStary = XmlExportSubor(QStringLiteral("uvpod1_2011"), QDate::currentDate());
  {
    // The inner scope closes the file, so its bytes are on disk before the export runs.
    QFile f(sStary);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("staré");
  }
  t.dialog.btnExport->click();
  EXPECT_EQ(t.k.s.Messages(), QStringLiteral("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\rChyba pri spracovaní "
                                             "súvahy, kontrolujte prosím konfiguráciu zostavy !"));
  EXPECT_EQ(t.Obsah(QStringLiteral("XML")), QByteArray("staré"));
  EXPECT_FALSE(t.dialog.FRun());
  EXPECT_EQ(t.Subor(QStringLiteral("FDF")), QString());
  EXPECT_TRUE(t.aOtvorene.isEmpty());
}

TEST(REP_SuvahaForm, WorkFolderThatCannotTakeTheFile) {
  TSuvahaSeptember u;
  // The folder has to go first, or the plain file could not take its name. With a file in that
  // place no path below it can be opened, whatever rights the user has.
  QDir(u.home.File(QStringLiteral("FDF"))).removeRecursively();
  QFile(u.home.File(QStringLiteral("FDF"))).open(QIODevice::WriteOnly); // a file where the folder should be
  EXPECT_FALSE(u.dialog.FRun());
  EXPECT_TRUE(u.k.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\rSúbor")))
      << u.k.s.Messages().toStdString();
  EXPECT_TRUE(u.aOtvorene.isEmpty());
}

// The profit and loss account of June 2026 beside January to March 2025.
TEST(REP_VysledovkaForm, PreviousPeriodOfItsOwn) {
  TVykazDialog t(2026);
  t.Firma();
  t.k.Zostatok("501001", 2026, "0", "0", 6, "100", "0");
  t.k.Zostatok("501001", 2025, "0", "0", 3, "30", "0");
  // April lies outside the previous period of January to March, so the second column must be 30
  // and not 70.
  t.k.Zostatok("501001", 2025, "0", "0", 4, "40", "0");
  t.k.Riadok(nZlozkaVysledovky, "VYS", "3", "N", false, {{"501001"}});
  TREP_VysledovkaForm dialog;
  dialog.FormCreate();
  ASSERT_TRUE(dialog.FInit(45, 46));
  dialog.cmbMesiac->setCurrentIndex(5);
  dialog.cmbMesiacPred->setCurrentIndex(2);
  dialog.btnExport->click();
  const QString sXml = QString::fromUtf8(t.Obsah(QStringLiteral("XML")));
  EXPECT_TRUE(sXml.contains(QStringLiteral("\t<bPredObdobie>\r\n\t\t<od>\r\n\t\t\t<mesiac><![CDATA[01]]></mesiac>\r\n"
                                           "\t\t\t<rok><![CDATA[2025]]></rok>\r\n\t\t</od>\r\n\t\t<do>\r\n"
                                           "\t\t\t<mesiac><![CDATA[03]]></mesiac>\r\n")))
      << sXml.toStdString();
  EXPECT_TRUE(sXml.contains(QStringLiteral("\t<r03>\r\n\t\t<s1 ukazovatel=\"3405\"><![CDATA[100]]></s1>\r\n"
                                           "\t\t<s2 ukazovatel=\"3406\"><![CDATA[30]]></s2>\r\n\t</r03>\r\n")));
  // Code 3411 is the first column of row 6, which has no layout row here: an amount of zero is
  // exported as empty text, not as 0.
  EXPECT_TRUE(sXml.contains(QStringLiteral("<s1 ukazovatel=\"3411\"><![CDATA[]]></s1>")));
  EXPECT_TRUE(sXml.contains(QStringLiteral("<r61>\r\n\t\t<s1 ukazovatel=\"3521\">")));
  // Inside CDATA the ampersand stays as it is; an escaped form would be read back literally.
  EXPECT_TRUE(sXml.contains(QStringLiteral("<riadok><![CDATA[ALFA & BETA S.R.O.]]></riadok>")));
  ASSERT_TRUE(dialog.FRun());
  const QByteArray aFdf = t.Obsah(QStringLiteral("FDF"));
  // The form takes the year in two digits, 25, while the XML above carries 2025.
  EXPECT_TRUE(aFdf.contains("<< /V (03)/T (bpo_do_mes)>>\r\n        << /V (25)/T (bpo_do_rok)>>"));
  EXPECT_TRUE(aFdf.contains("<< /V (100)/T (r03_1)>>\r\n        << /V (30)/T (r03_2)>>"));
  EXPECT_TRUE(aFdf.contains(("/F (" + t.home.Path() + "PDF/uvpod2_2011.pdf)").toUtf8()));
  EXPECT_TRUE(aFdf.contains("<30cdb3334b22c50b5d9bd4f2d4345d22>]"));
}

// Rows 3, 4, 6 and 61 fit 3399 + 2 × row, for example 3399 + 122 = 3521 for row 61. Rows 1, 2 and
// 5 stand outside that series and take 3523, 3525 and 3527, so one formula cannot serve all rows.
// The second column is one higher in each case.
TEST(REP_VysledovkaForm, IndicatorsOfTheRows) {
  const struct {
    int r, s1;
  } aCases[] = {{1, 3523}, {2, 3525}, {3, 3405}, {4, 3407}, {5, 3527}, {6, 3411}, {61, 3521}};
  for (const auto& c : aCases) {
    EXPECT_EQ(TREP_VysledovkaForm::Ukazovatel(c.r, 1), c.s1) << c.r;
    EXPECT_EQ(TREP_VysledovkaForm::Ukazovatel(c.r, 2), c.s1 + 1) << c.r;
  }
}

// Without the official form the balance sheet prints its rows on a page of our own
// (here to PDF), nothing goes to the viewer, and the FDF is written all the same;
// with the form in the program folder's PDF/ the program fills it from that FDF
// and opens the filled form, and prints no page.
TEST(REP_SuvahaForm, PrintsAPageOrFillsTheOfficialForm) {
  {
    TSuvahaSeptember t;
    const QString sPdf = t.Pdf(t.dialog);
    ASSERT_TRUE(t.dialog.FRun()) << t.k.s.Messages().toStdString();
    EXPECT_EQ(t.k.s.Messages(), QString());
    EXPECT_TRUE(t.aOtvorene.isEmpty());
    EXPECT_TRUE(t.Subor(QStringLiteral("FDF")).endsWith(QStringLiteral(".fdf")));
    // Row 1 sums row 3 alone and so repeats its four amounts. A liabilities row prints only two,
    // net and previous.
    const QStringList aRiadky = {QStringLiteral("Súvaha (Úč POD 1-01)"),
                                 QStringLiteral("ALFA & BETA S.R.O. ÚČTOVNÁ KANCELÁRIA"),
                                 QStringLiteral("IČO: 35123456 DIČ: 2020123456 Šancová 12, 81105 Bratislava"),
                                 QStringLiteral("01 1 2500 701 1799 1399"), QStringLiteral("03 3 2500 701 1799 1399"),
                                 QStringLiteral("80 80 1234 1234")};
    EXPECT_EQ(TFormularHost::Riadky(sPdf, aRiadky), aRiadky) << PdfText(sPdf).toStdString();
  }
  TSuvahaSeptember t;
  // The form's name carries EN because the fixture chose the second language. It has only these
  // six fields, so the comparison below sees six values although the FDF holds more.
  t.formulare.Formular(QStringLiteral("uvpod1_2011_EN.pdf"),
             {QStringLiteral("dic"), QStringLiteral("ucto1"), QStringLiteral("003_1_1"), QStringLiteral("003_1_2"),
              QStringLiteral("080_4"), QStringLiteral("print")});
  ASSERT_TRUE(t.dialog.FRun()) << t.k.s.Messages().toStdString();
  // Stops the test here when nothing was opened, since the lines below index the first entry.
  ASSERT_EQ(t.aOtvorene.size(), 1);
  EXPECT_TRUE(t.aOtvorene[0].endsWith(QStringLiteral(".pdf")));
  const QFileInfo vyplneny(t.aOtvorene[0]);
  EXPECT_TRUE(QFileInfo::exists(vyplneny.path() + u'/' + vyplneny.completeBaseName() + QStringLiteral(".fdf")))
      << "beside its FDF file";
  EXPECT_EQ(PolaPdf(t.aOtvorene[0]),
            (QList<std::pair<QString, QString>>{{QStringLiteral("dic"), QStringLiteral("2020123456")},
                                                {QStringLiteral("ucto1"), QStringLiteral("ALFA & BETA S.R.O.")},
                                                {QStringLiteral("003_1_1"), QStringLiteral("2500")},
                                                {QStringLiteral("003_1_2"), QStringLiteral("701")},
                                                {QStringLiteral("080_4"), QStringLiteral("1234")},
                                                {QStringLiteral("print"), QStringLiteral("Tlačivo vytlačené z KOLMAR.VEXO")}}));
}
