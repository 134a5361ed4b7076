/*
 * Drives the dialog for the notice in two ways and then reads the result back from the report
 * host. The first test goes through the launcher with key and mouse events, so refusals and box
 * changes happen as they do for a user. The second builds the form itself and calls its steps in
 * order, FormCreate, FInit, FBeforeOK and FRun, to reach a PDF. In both, the client k supplies the
 * employee, collects the messages and holds the host, so it is created first.
 */
#include "DokumentyKlient.h"
#include "reports/payroll/documents/REP_MZDVyhlasenieOOPForm.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/ReportTools.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Ticks or clears a box by its key, as a user does.
void Stlac(QAbstractButton* p) {
  p->setFocus(Qt::TabFocusReason);
  // Space goes through the button's click path, so clicked handlers run too; setChecked would emit
  // only toggled.
  QTest::keyClick(p, Qt::Key_Space);
}

// The boxes as "name=1/0".
QStringList Policka(const TREP_MZDVyhlasenieOOPForm& f) {
  QStringList a;
  // The order here is the order of the expected lists in the test below.
  for (QCheckBox* p : {f.chkOOPDochodca, f.chkOOPStudent, f.chkVykonaniePrace, f.chkPracovnaCinnost})
    a << p->objectName() + (p->isChecked() ? S("=1") : S("=0"));
  return a;
}

} // namespace

// In the launcher: the checks refuse the run in their order and keep the dialog
// open; the boxes exclude one another as they are ticked; ending the application
// with the agreement of 01.03.2026 prints the pensioners' notice with the date as
// the agreement's of the end and "x" for the end.
TEST(REP_MZDVyhlasenieOOPForm, ChecksBoxesAndTheEndOfOOP) {
  TDokumentyKlient k;
  InstallSYS_ZostavyForm();
  const int n = k.Zamestnanec(S("Starý Jozef"), {});
  // An ASSERT inside the handler leaves only the lambda, so this flag tells the test body that the
  // form was really reached.
  bool bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDVyhlasenieOOPForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    EXPECT_EQ(Policka(*f), (QStringList{S("chkOOPDochodca=1"), S("chkOOPStudent=0"), S("chkVykonaniePrace=1"),
                                        S("chkPracovnaCinnost=0")}));
    // The pensioners' box is ticked but the date is empty, so the date is refused first.
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    EXPECT_EQ(k.s.MessageTexts(), QStringList{S("Dátum vzniku dohody je povinný údaj !")});
    TKlavesnica::Napis(f->Editor("edtDatumVzniku"), S("01.03.2026"), TKlavesnica::TOdchod::Tab);
    // Clears the box ticked at the start, leaving neither type chosen while the date is now valid.
    Stlac(f->chkOOPDochodca);
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    EXPECT_EQ(k.s.MessageTexts().last(), S("Typ oznámenia je povinný údaj !"));
    EXPECT_TRUE(pLauncher->isVisible());
    Stlac(f->chkOOPStudent);
    EXPECT_EQ(Policka(*f), (QStringList{S("chkOOPDochodca=0"), S("chkOOPStudent=1"), S("chkVykonaniePrace=0"),
                                        S("chkPracovnaCinnost=0")}));
    // Both flags are ticked in turn and only the later one stays.
    Stlac(f->chkPracovnaCinnost);
    Stlac(f->chkVykonaniePrace);
    EXPECT_EQ(Policka(*f), (QStringList{S("chkOOPDochodca=0"), S("chkOOPStudent=1"), S("chkVykonaniePrace=1"),
                                        S("chkPracovnaCinnost=0")}));
    // With both flags off again, the VykonaniePrace=1 expected next can only come from ticking the
    // pensioners' box.
    Stlac(f->chkVykonaniePrace);
    Stlac(f->chkOOPDochodca);
    EXPECT_EQ(Policka(*f), (QStringList{S("chkOOPDochodca=1"), S("chkOOPStudent=0"), S("chkVykonaniePrace=1"),
                                        S("chkPracovnaCinnost=0")}));
    // The day has an initial value, so it must be emptied to provoke the third refusal.
    TKlavesnica::Napis(f->Editor("edtDnaOzn"), QString(), TKlavesnica::TOdchod::Tab);
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    EXPECT_EQ(k.s.MessageTexts().last(), S("Deň oznámenia je povinný údaj !"));
    TKlavesnica::Napis(f->Editor("edtDnaOzn"), S("05.03.2026"), TKlavesnica::TOdchod::Tab);
    f->rbtUkoncitOOP->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->rbtUkoncitOOP, Qt::Key_Space);
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    // If the last press was refused too, the dialog is still open and has to be closed for the
    // launcher call to return.
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, 90257, {}, n);
  ASSERT_TRUE(bUkazany);
  // One message for each refused press; the fourth press added none.
  EXPECT_EQ(k.s.MessageTexts().size(), 3);
  ASSERT_TRUE(k.formulare.host.pPreview);
  const TSYS_Report& report = k.formulare.host.frxReport;
  EXPECT_EQ(QFileInfo(report.Pages().front()->Background).fileName(), S("oop_dochodca.jpg"));
  QStringList aHodnoty;
  for (const char* s : {"DATUM_VZNIKU1", "DATUM_VZNIKU2", "VZNIK", "ZANIK", "OOP_ZANIK", "OOP_OD_NASL",
                        "VYKONANIE_PRACE", "PRACOVNA_CINNOSTI", "DNA_OZN"})
    aHodnoty << S(s) + u'=' + k.Premenna(s);
  EXPECT_EQ(aHodnoty, (QStringList{S("DATUM_VZNIKU1="), S("DATUM_VZNIKU2=01.03.2026"), S("VZNIK="), S("ZANIK=x"),
                                   S("OOP_ZANIK=1"), S("OOP_OD_NASL=0"), S("VYKONANIE_PRACE=1"),
                                   S("PRACOVNA_CINNOSTI=0"), S("DNA_OZN=05.03.2026")}));
  const QString sDump = k.formulare.host.pPreview->Report().TextDump();
  EXPECT_TRUE(sDump.contains(S("Starý Jozef"))) << sDump.toStdString();
  k.formulare.host.pPreview->close();
}

// Either start option puts the agreement's date and "x" on the start's side and
// leaves the end's empty; the students' notice prints over its own picture with the
// agreement flags as they stand.
TEST(REP_MZDVyhlasenieOOPForm, StartOptionsAndTheStudentsNotice) {
  TDokumentyKlient k;
  const int n = k.Zamestnanec(S("Mladý Ján"), {});
  for (const bool bOdVzniku : {true, false}) {
    TREP_MZDVyhlasenieOOPForm f;
    f.FormCreate();
    f.nSubjektAkt = n;
    ASSERT_TRUE(f.FInit(902, 902));
    f.chkOOPStudent->click();
    (bOdVzniku ? f.rbtOdVzniku : f.rbtOdNasledujucehoMesiaca)->click();
    f.tblParam.FieldByName(S("edtDatumVzniku")).SetAsDate(QDate(2026, 2, 1));
    ASSERT_TRUE(f.FBeforeOK());
    const QString sPdf = k.home.File(S("oop.pdf"));
    // The file name is queued before FRun, one for each pass, as the PDF run asks for it.
    k.s.prompter.aSaveFiles << sPdf;
    f.bCreatePDF = true;
    f.FRun();
    EXPECT_EQ(k.s.MessageTexts(), QStringList());
    EXPECT_EQ(QFileInfo(k.formulare.host.frxReport.Pages().front()->Background).fileName(), S("oop_student.jpg"));
    EXPECT_EQ(k.Premenna("DATUM_VZNIKU1"), S("01.02.2026"));
    EXPECT_EQ(k.Premenna("DATUM_VZNIKU2"), QString());
    EXPECT_EQ(k.Premenna("VZNIK"), S("x"));
    EXPECT_EQ(k.Premenna("ZANIK"), QString());
    // Of the variables checked here, only this one differs between the two options: 1 in the first
    // pass, 0 in the second.
    EXPECT_EQ(k.Premenna("OOP_OD_VZNIKU"), bOdVzniku ? S("1") : S("0"));
    EXPECT_EQ(k.Premenna("VYKONANIE_PRACE"), S("0"));
    // Nothing in this test sets the day, so this is the form's own initial value.
    EXPECT_EQ(k.Premenna("DNA_OZN"), S("03.03.2026"));
    EXPECT_TRUE(PdfText(sPdf).contains(S("Mladý Ján")));
    // Both passes use the same name; a leftover file could let the second pass read the first
    // one's text.
    QFile::remove(sPdf);
  }
}
