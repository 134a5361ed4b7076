#include "DokumentyKlient.h"
#include "reports/payroll/documents/REP_MZDDokumentZamestnanca.h"
#include "reports/payroll/documents/REP_MZDPracovnaZmluvaForm.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/dialogs/SYS_PoznamkaForm.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

constexpr int nZostava = 90250;

// The contract's dialog for employee nZamestnanec, made and initialised as the
// launcher does.
struct TZmluva {
  TZmluva(TDokumentyKlient& k, int nZamestnanec) : k(k) {
    f.FormCreate();
    f.nSubjektAkt = nZamestnanec;
    bInit = f.FInit(902, 902);
  }
  // Runs it with "Tlač do PDF"; the file, asked for unless the run fails before.
  QString Pdf(bool bOpyta = true) {
    const QString sPdf = k.home.File(S("zmluva.pdf"));
    QFile::remove(sPdf);
    if (bOpyta)
      k.s.prompter.aSaveFiles << sPdf;
    f.bCreatePDF = true;
    f.FRun();
    return sPdf;
  }
  // The pages the template printed, with their pictures' file names.
  QStringList Strany() const {
    QStringList a;
    for (const auto& p : k.formulare.host.frxReport.Pages())
      if (p->Visible)
        a << p->Name() + u'=' + QFileInfo(p->Background).fileName();
    return a;
  }
  TDokumentyKlient& k;
  TREP_MZDPracovnaZmluvaForm f;
  bool bInit = false;
};

int Strany(const QString& sPdf) { return int(PdfText(sPdf).count(u'\f')); }

// Types sText at the cursor of p, a Slovak letter as the text of a key.
void Pis(QWidget* p, const QString& sText) {
  for (const QChar c : sText)
    if (c.unicode() < 0x80)
      QTest::keyClick(p, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, p, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Ticks or clears a check box by its key, as a user tabbing through the dialog.
void Zaskrtni(QAbstractButton* p) {
  p->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p, Qt::Key_Space);
}

// The text that closes the row of pEditor on its grid; empty without one.
QString ZaEditorom(QWidget* pEditor) {
  auto* pGrid = qobject_cast<QGridLayout*>(pEditor->parentWidget()->layout());
  const int i = pGrid ? pGrid->indexOf(pEditor) : -1;
  if (i < 0)
    return QString();
  int nRow = 0, nColumn = 0, nRows = 0, nColumns = 0;
  pGrid->getItemPosition(i, &nRow, &nColumn, &nRows, &nColumns);
  QLayoutItem* pItem = pGrid->itemAtPosition(nRow, nColumn + nColumns);
  auto* pLabel = pItem ? qobject_cast<QLabel*>(pItem->widget()) : nullptr;
  return pLabel ? pLabel->text() : QString();
}

} // namespace

// Each term stands under the label of the paper form, and the terms counted in days,
// weeks or hours say so after their edit.
TEST(REP_MZDPracovnaZmluvaForm, EachTermUnderItsLabel) {
  TDokumentyKlient k;
  TZmluva d(k, 0);
  ASSERT_TRUE(d.bInit);
  const struct {
    const char *sMeno, *sPopis, *sZa;
  } aPolia[] = {{"edtZaciatokPPV", "Začiatok PPV:", ""},
                {"edtPraca", "Druh práce:", ""},
                {"edtMiesto", "Miesto práce:", ""},
                {"edtSkusobnaDoba", "Skúšobná doba:", ""},
                {"edtDojednanie", "Mzdové dojednanie:", ""},
                {"edtVyplatnyTermin", "Výplatný termín je do:", "dňa nasledujúceho mesiaca"},
                {"edtDovolenka", "Výmera dovolenky je:", "týždňov"},
                {"edtPodmienky", "Ďalšie prac. podm.:", ""},
                {"edtVypovednaDoba", "Výpovedná doba:", ""},
                {"edtPracovnyCas", "Pracovný čas:", "hod / týždeň"},
                {"edtCisloDodatku", "Číslo dodatku:", ""},
                {"edtZmluvaZoDna", "pracovná zmluva zo dňa:", ""}};
  for (const auto& p : aPolia) {
    QWidget* pEditor = d.f.Editor(p.sMeno);
    ASSERT_TRUE(pEditor) << p.sMeno;
    QLabel* pStitok = TSYS_FormLayout::Stitok(pEditor);
    ASSERT_TRUE(pStitok) << p.sMeno;
    EXPECT_EQ(pStitok->text(), S(p.sPopis)) << p.sMeno;
    EXPECT_EQ(ZaEditorom(pEditor), S(p.sZa)) << p.sMeno;
  }
}

// Which pages print follows the two addendum boxes: the contract alone, the contract
// with its two-page addendum, and the separate addendum alone, also when both boxes
// are ticked; each page over its own picture, the separate one with the typed body.
TEST(REP_MZDPracovnaZmluvaForm, PagesFollowTheAddendumBoxes) {
  const struct {
    bool bDodatok, bSamostatny;
    QStringList aStrany;
  } aPripady[] = {
      {false, false, {S("Page1=mz_pracovna_zmluva.jpg")}},
      {true, false,
       {S("Page1=mz_pracovna_zmluva.jpg"), S("Page2=mz_pracovna_zmluva_dodatok_1.jpg"),
        S("Page3=mz_pracovna_zmluva_dodatok_2.jpg")}},
      {true, true, {S("Page4=mz_pracovna_zmluva_dodatok_samostatne.jpg")}},
      {false, true, {S("Page4=mz_pracovna_zmluva_dodatok_samostatne.jpg")}},
  };
  TDokumentyKlient k;
  const int n = k.Zamestnanec(S("Novák Ján"), {{S("rodne_cislo"), S("8001011111")}});
  for (const auto& p : aPripady) {
    TZmluva d(k, n);
    ASSERT_TRUE(d.bInit);
    d.f.chkDodatok->setChecked(p.bDodatok);
    d.f.chkSamostatnyDodatok->setChecked(p.bSamostatny);
    d.f.RTFTextEditor->setHtml(S("<p>Mzda sa zvyšuje na <b>1 500 €</b>.</p>"));
    const QString sPdf = d.Pdf();
    EXPECT_EQ(k.s.MessageTexts(), QStringList());
    EXPECT_EQ(d.Strany(), p.aStrany) << p.bDodatok << p.bSamostatny;
    EXPECT_EQ(Strany(sPdf), p.aStrany.size());
    const QString sText = PdfText(sPdf).simplified();
    EXPECT_TRUE(sText.contains(S("Novák Ján"))) << sText.toStdString();
    EXPECT_EQ(sText.contains(S("Mzda sa zvyšuje na 1 500 €.")), p.bSamostatny) << sText.toStdString();
  }
}

// The employee's row: the birth number as "six/four" (empty without one, "/" for an
// empty one), the permanent address with every separator kept when a part is
// missing; nothing for an employee who is not there.
TEST(REP_MZDPracovnaZmluvaForm, EmployeeRowFromTheMasterRecord) {
  const struct {
    QVariant vRc, vUlica, vCislo;
    const char *sRc, *sPobyt;
  } aPripady[] = {
      {S("8001011111"), S(" Dlhá "), S("7"), "800101/1111", "Dlhá 7, 94901 Nitra"},
      {QVariant(), QVariant(), S("7"), "", " 7, 94901 Nitra"},
      {S(""), S("Dlhá"), QVariant(), "/", "Dlhá , 94901 Nitra"},
  };
  TDokumentyKlient k;
  for (const auto& p : aPripady) {
    const int n = k.Zamestnanec(S("Novák Ján"), {{S("rodne_cislo"), p.vRc},
                                                  {S("ulica"), p.vUlica},
                                                  {S("cislo"), p.vCislo},
                                                  {S("psc"), S("94901")},
                                                  {S("obec"), S("Nitra")},
                                                  {S("cislo_op"), S("EA123456")}});
    const auto q = TREP_MZDDokumentZamestnanca::Zamestnanec(n);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(S("rc")).AsString(), S(p.sRc));
    EXPECT_EQ(q->FieldByName(S("trvaly_pobyt")).AsString(), S(p.sPobyt));
    EXPECT_EQ(q->FieldByName(S("zamestnanec")).AsString(), S("Novák Ján"));
    EXPECT_EQ(q->FieldByName(S("cislo_op")).AsString(), S("EA123456"));
  }
  EXPECT_EQ(TREP_MZDDokumentZamestnanca::Zamestnanec(0)->RecordCount(), 0);
}

// The terms typed by keys reach the document as typed: an apostrophe unchanged, the
// fixed term chosen, the employer's data of the working year, an empty signing date
// as an empty DNA; the birth number only when "tlačiť rodné číslo" is ticked.
TEST(REP_MZDPracovnaZmluvaForm, TypedTermsReachTheDocument) {
  TDokumentyKlient k;
  const int n = k.Zamestnanec(S("O'Brien Ján"), {{S("rodne_cislo"), S("8001011111")}});
  for (const bool bRc : {false, true}) {
    TZmluva d(k, n);
    ASSERT_TRUE(d.bInit);
    EXPECT_EQ(d.f.lblZamestnanec->text(), S("Z0001 - O'Brien Ján"));
    ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
    TKlavesnica::Napis(d.f.Editor("edtZaciatokPPV"), S("01.04.2026"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(d.f.Editor("edtPraca"), S("murár 'pomocník'"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(d.f.Editor("edtMiesto"), S("Nitra"), TKlavesnica::TOdchod::Enter);
    QTest::mouseClick(d.f.rbtDobaUrcita, Qt::LeftButton);
    TKlavesnica::Napis(d.f.Editor("edtDobaUrcita"), S("31.03.2027"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(d.f.Editor("edtDojednanie"), S("1 200 € mesačne"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(d.f.Editor("edtMesto"), S("Bratislava"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(d.f.Editor("edtDna"), QString(), TKlavesnica::TOdchod::Tab);
    if (bRc)
      Zaskrtni(d.f.chkTlacitRC);
    const QString sPdf = d.Pdf();
    EXPECT_EQ(k.s.MessageTexts(), QStringList());
    EXPECT_EQ(k.Premenna("PRACA"), S("murár 'pomocník'"));
    EXPECT_EQ(k.Premenna("DOBA_URCITA"), S("1"));
    EXPECT_EQ(k.Premenna("DOBA_URCITA_TEXT"), S("31.03.2027"));
    EXPECT_EQ(k.Premenna("DNA"), QString());
    EXPECT_EQ(k.Premenna("TLACIT_RC"), bRc ? S("1") : S("0"));
    EXPECT_EQ(k.Premenna("FIRMA"), S("Alfa s.r.o., Hlavná 5, 81101 Bratislava, IČO: 36123456"));
    EXPECT_EQ(k.Premenna("S_SIDLO"), S("Hlavná 5, 81101 Bratislava"));
    const QString sText = PdfText(sPdf).simplified();
    for (const char* s : {"murár 'pomocník'", "O'Brien Ján", "01.04.2026", "určitú do 31.03.2027",
                          "1 200 € mesačne", "Alfa s.r.o., Hlavná 5, 81101 Bratislava, IČO: 36123456"})
      EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
    EXPECT_EQ(sText.contains(S("800101/1111")), bRc) << sText.toStdString();
    EXPECT_FALSE(sText.contains(S("03.03.2026"))) << "the cleared signing date";
  }
}

// Without a firm row of the working year the employer's values hold only their
// separators, and without a current employee the label keeps its design text; the
// contract still prints.
TEST(REP_MZDPracovnaZmluvaForm, WithoutFirmAndEmployee) {
  TDokumentyKlient k;
  k.s.owner.Exec(S("DELETE FROM ksz.firma WHERE rok = 2026"));
  TZmluva d(k, 0);
  ASSERT_TRUE(d.bInit);
  EXPECT_EQ(d.f.lblZamestnanec->text(), S("( lblZamestnanec )"));
  const QString sPdf = d.Pdf();
  EXPECT_EQ(k.Premenna("FIRMA"), S(",  ,  , IČO: "));
  EXPECT_EQ(k.Premenna("S_SIDLO"), S(" ,  "));
  EXPECT_EQ(k.Premenna("DNA"), S("03.03.2026"));
  EXPECT_EQ(Strany(sPdf), 1);
}

// A template without the rich-text object, or a missing picture, fails the print
// with "Chyba pri vytváraní zostavy !" and its cause, and no file is written (the
// missing object before the file is asked for).
TEST(REP_MZDPracovnaZmluvaForm, BrokenTemplateOrPictureWritesNothing) {
  TDokumentyKlient k;
  const int n = k.Zamestnanec(S("Novák Ján"), {});
  const QString sSablona = k.home.File(S("reports/frx_mzd_pracovna_zmluva.xml"));
  QFile file(sSablona);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray aSablona = file.readAll();
  file.close();
  const struct {
    const char* sPripad;
    std::function<void()> fPokaz;
    bool bSamostatny;
    const char* sPricina;
    bool bOpyta; // the file is asked for before the pictures are read
  } aPripady[] = {
      {"bez objektu",
       [&] {
         QFile f(sSablona);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write(QByteArray(aSablona).replace("rich-text name=\"RTFZmluvaText\"", "rich-text name=\"Iny\""));
       },
       true, "RTFZmluvaText", false},
      {"bez obrázka", [&] { QFile::remove(k.home.File(S("images/mz_pracovna_zmluva_dodatok_1.jpg"))); }, false,
       "mz_pracovna_zmluva_dodatok_1.jpg", true},
  };
  for (const auto& p : aPripady) {
    p.fPokaz();
    TZmluva d(k, n);
    d.f.chkDodatok->setChecked(true);
    d.f.chkSamostatnyDodatok->setChecked(p.bSamostatny);
    const QString sPdf = d.Pdf(p.bOpyta);
    const QStringList aSpravy = k.s.MessageTexts();
    ASSERT_FALSE(aSpravy.isEmpty()) << p.sPripad;
    EXPECT_TRUE(aSpravy.last().startsWith(S("Chyba pri vytváraní zostavy !"))) << aSpravy.last().toStdString();
    EXPECT_TRUE(aSpravy.last().contains(S(p.sPricina))) << aSpravy.last().toStdString();
    EXPECT_FALSE(QFile::exists(sPdf)) << p.sPripad;
  }
}

// A company value that cannot be read is reported with its cause and left empty; the
// other values and the contract itself still come out.
TEST(REP_MZDPracovnaZmluvaForm, FailedCompanyReadLeavesTheValueEmpty) {
  TDokumentyKlient k;
  const int n = k.Zamestnanec(S("Novák Ján"), {});
  k.s.owner.Exec(S("ALTER TABLE ksz.firma RENAME COLUMN ico TO ico_stare"));
  TZmluva d(k, n);
  ASSERT_TRUE(d.bInit);
  const QString sPdf = d.Pdf();
  const QStringList aSpravy = k.s.MessageTexts();
  ASSERT_FALSE(aSpravy.isEmpty());
  EXPECT_TRUE(aSpravy.first().startsWith(S("Chyba pri načítaní firemných údajov !"))) << aSpravy.first().toStdString();
  for (const QString& s : aSpravy)
    EXPECT_FALSE(s.startsWith(S("Chyba pri vytváraní zostavy !"))) << s.toStdString();
  EXPECT_EQ(k.Premenna("S_ICO"), QString());
  EXPECT_EQ(k.Premenna("S_FIRMA"), S("Alfa s.r.o."));
  EXPECT_EQ(k.Premenna("FIRMA"), S("Alfa s.r.o., Hlavná 5, 81101 Bratislava, IČO: "));
  EXPECT_EQ(Strany(sPdf), 1);
  EXPECT_TRUE(PdfText(sPdf).simplified().contains(S("Novák Ján")));
}

// Through the launcher as a user: the addendum's body is written in the larger editor
// (opened by a double click) with a bold word by Ctrl+B and a bulleted list, the
// parameters are saved, and at the next launch the terms and the body come back and
// print on the separate addendum's page, which shows the text.
TEST(REP_MZDPracovnaZmluvaForm, SavedBodyComesBackAndPrints) {
  TDokumentyKlient k;
  k.s.owner.Exec(S("DELETE FROM ksz.zostavy_params WHERE form_name = 'REP_MZDPracovnaZmluvaForm'"));
  const int n = k.Zamestnanec(S("Novák Ján"), {});
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDPracovnaZmluvaForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    TKlavesnica::Napis(f->Editor("edtPraca"), S("účtovník"), TKlavesnica::TOdchod::Tab);
    Zaskrtni(f->chkSamostatnyDodatok);
    TKlavesnica::Napis(f->Editor("edtCisloSamostatnehoDodatku"), S("2"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f->Editor("edtZmluvaZoDna"), S("01.02.2025"), TKlavesnica::TOdchod::Tab);
    OnModalWindow([&](QWidget* e) {
      auto* pEditor = qobject_cast<TSYS_PoznamkaForm*>(e);
      ASSERT_NE(pEditor, nullptr);
      EXPECT_EQ(pEditor->windowTitle(), S("Text dodatku ku zmluve"));
      ASSERT_TRUE(TKlavesnica::Zobraz(*e));
      QTextEdit* t = pEditor->RTFTextEditor;
      t->setFocus();
      Pis(t, S("Mzda sa mení na "));
      QTest::keyClick(t, Qt::Key_B, Qt::ControlModifier);
      Pis(t, S("1 500 eur"));
      QTest::keyClick(t, Qt::Key_B, Qt::ControlModifier);
      QTest::keyClick(t, Qt::Key_Return);
      auto* pOdrazky = pEditor->findChild<QAction*>(S("actNumberingBullet"));
      ASSERT_NE(pOdrazky, nullptr);
      QTest::mouseClick(pEditor->Toolbar->widgetForAction(pOdrazky), Qt::LeftButton);
      Pis(t, S("prémia štvrťročne"));
      pEditor->btnOK->click();
    });
    QTest::mouseDClick(f->RTFTextEditor->viewport(), Qt::LeftButton);
    EXPECT_TRUE(f->RTFTextEditor->toPlainText().contains(S("prémia štvrťročne")));
    pLauncher->btnSaveParams->click();
    pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, nZostava, {}, n);
  ASSERT_TRUE(bUkazany);
  EXPECT_EQ(k.s.MessageTexts(), QStringList{S("Parametre zostavy boli uložené !")});
  const QString sUlozene = k.s.owner
                               .Value(S("SELECT obj_value FROM ksz.zostavy_params WHERE form_name = "
                                        "'REP_MZDPracovnaZmluvaForm' AND obj_name = 'RTFTextEditor'"))
                               .toString();
  EXPECT_TRUE(sUlozene.contains(S("font-weight")) && sUlozene.contains(S("<ul"))) << sUlozene.toStdString();

  bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDPracovnaZmluvaForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    EXPECT_TRUE(f->chkSamostatnyDodatok->isChecked());
    EXPECT_EQ(f->RTFTextEditor->toHtml(), sUlozene);
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, nZostava, {}, n);
  ASSERT_TRUE(bUkazany);
  EXPECT_EQ(k.s.MessageTexts(), QStringList{S("Parametre zostavy boli uložené !")});
  ASSERT_TRUE(k.formulare.host.pPreview);
  const TSYS_PreparedReport& report = k.formulare.host.pPreview->Report();
  ASSERT_EQ(report.PageCount(), 1);
  const QString sDump = report.TextDump();
  for (const char* s : {"RTFZmluvaText", "Mzda sa mení na 1 500 eur", "prémia štvrťročne", "01.02.2025", "Novák Ján"})
    EXPECT_TRUE(sDump.contains(S(s))) << s << '\n' << sDump.toStdString();
  const QString sPdf = k.home.File(S("dodatok.pdf"));
  report.SavePdf(sPdf);
  const QString sText = PdfText(sPdf).simplified();
  EXPECT_TRUE(sText.contains(S("Mzda sa mení na 1 500 eur"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(S("prémia štvrťročne"))) << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-dodatok-zmluvy.png"))));
  k.formulare.host.pPreview->close();
}
