#include "DokumentyKlient.h"
#include "reports/payroll/documents/REP_MZDVypovedForm.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/ReportTools.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/dialogs/SYS_PoznamkaForm.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QString sParagraf = S("o skončenie pracovného pomeru dohodou podľa §60 Zákonníka práce");

// Runs the launcher of the termination for employee n; fDialog types into its dialog
// and presses a button.
bool Spusti(int n, const std::function<void(TSYS_ZostavyForm&, TREP_MZDVypovedForm&)>& fDialog) {
  bool bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDVypovedForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    fDialog(*pLauncher, *f);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, 90254, {}, n);
  return bUkazany;
}

} // namespace

// The ground starts as the termination by agreement; another ground typed and saved
// with a body written in the larger editor comes back at the next launch, and the
// letter prints both with the employer, the employee and today's date.
TEST(REP_MZDVypovedForm, SavedGroundAndBodyComeBackAndPrint) {
  TDokumentyKlient k;
  InstallSYS_ZostavyForm();
  const int n = k.Zamestnanec(S("Novák Ján"), {{S("rodne_cislo"), S("8001011111")}});
  ASSERT_TRUE(Spusti(n, [&](TSYS_ZostavyForm& launcher, TREP_MZDVypovedForm& f) {
    EXPECT_EQ(f.lblZamestnanec->text(), S("Z0001 - Novák Ján"));
    auto* pTyp = qobject_cast<QLineEdit*>(f.Editor("edtTyp"));
    ASSERT_NE(pTyp, nullptr);
    EXPECT_EQ(pTyp->text(), sParagraf);
    TKlavesnica::Napis(pTyp, S("o skončenie pracovného pomeru dohodou k 31.03.2026"), TKlavesnica::TOdchod::Tab);
    OnModalWindow([&](QWidget* e) {
      auto* pEditor = qobject_cast<TSYS_PoznamkaForm*>(e);
      ASSERT_NE(pEditor, nullptr);
      EXPECT_EQ(pEditor->windowTitle(), S("Text pre výpoveď dohodou"));
      TKlavesnica::Prepis(pEditor->RTFTextEditor, S("Dôvodom sú organizačné zmeny."));
      pEditor->btnOK->click();
    });
    QTest::mouseDClick(f.RTFTextEditor->viewport(), Qt::LeftButton);
    launcher.btnSaveParams->click();
  }));
  EXPECT_EQ(k.s.MessageTexts(), QStringList{S("Parametre zostavy boli uložené !")});
  ASSERT_TRUE(Spusti(n, [&](TSYS_ZostavyForm& launcher, TREP_MZDVypovedForm& f) {
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.Editor("edtTyp"))->text(),
              S("o skončenie pracovného pomeru dohodou k 31.03.2026"));
    EXPECT_EQ(f.RTFTextEditor->toPlainText(), S("Dôvodom sú organizačné zmeny."));
    QTest::mouseClick(launcher.btnObrazovka, Qt::LeftButton);
  }));
  ASSERT_TRUE(k.formulare.host.pPreview);
  const QString sPdf = k.home.File(S("vypoved.pdf"));
  k.formulare.host.pPreview->Report().SavePdf(sPdf);
  k.formulare.host.pPreview->close();
  const QString sText = PdfText(sPdf).simplified();
  for (const char* s : {"o skončenie pracovného pomeru dohodou k 31.03.2026", "Dôvodom sú organizačné zmeny.",
                        "Zamestnanec: Novák Ján", "Zamestnávateľ: Alfa s.r.o., Hlavná 5, 81101 Bratislava, IČO: 36123456",
                        "Dňa: 03.03.2026"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("800101/1111")));
}

// Without a current employee and with an empty body the letter still prints, with
// the ground and the employer only; a template without the body's object fails it
// with the cause and writes nothing.
TEST(REP_MZDVypovedForm, EmptyLetterAndTemplateWithoutItsBody) {
  TDokumentyKlient k;
  for (const bool bPokazena : {false, true}) {
    if (bPokazena) {
      const QString sSablona = k.home.File(S("reports/frx_mzd_vypoved.xml"));
      QFile f(sSablona);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      const QByteArray a = f.readAll().replace("RTFVypovedText", "Telo");
      f.resize(0);
      f.write(a);
    }
    TREP_MZDVypovedForm f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(902, 902));
    EXPECT_EQ(f.lblZamestnanec->text(), S("( lblZamestnanec )"));
    const QString sPdf = k.home.File(S("vypoved.pdf"));
    if (!bPokazena)
      k.s.prompter.aSaveFiles << sPdf;
    f.bCreatePDF = true;
    EXPECT_TRUE(f.FRun());
    if (bPokazena) {
      ASSERT_EQ(k.s.MessageTexts().size(), 1);
      EXPECT_TRUE(k.s.MessageTexts().last().startsWith(S("Chyba pri vytváraní zostavy !")));
      EXPECT_TRUE(k.s.MessageTexts().last().contains(S("RTFVypovedText")));
    } else {
      EXPECT_EQ(k.s.MessageTexts(), QStringList());
      const QString sText = PdfText(sPdf).simplified();
      EXPECT_TRUE(sText.contains(sParagraf)) << sText.toStdString();
      EXPECT_TRUE(sText.contains(S("Zamestnávateľ: Alfa s.r.o."))) << sText.toStdString();
      QFile::remove(sPdf);
    }
  }
  EXPECT_FALSE(QFile::exists(k.home.File(S("vypoved.pdf"))));
}
