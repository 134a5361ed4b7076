#include "system/ui/report/LauncherFixture.h"
#include "system/ui/report/TestFormularForm.h"

#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {
constexpr int nFormular = 9061;

struct THooks : TLauncherFixture {
  THooks() {
    TTST_FormularForm::answers = {};
    session.AsOwner(QStringLiteral("INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, okraj_hore, "
                                   "okraj_vlavo) VALUES (9061, 9001, 'Úradný formulár', 'TTST_FormularForm', 3, 4)"));
  }
};
} // namespace

// What the dialog answers decides the margins shown and the outputs offered: a
// dialog with fixed margins ignores the stored ones (its 20.5 mm shown as 21); an
// official form offers only "Tlač do PDF" unless it wants all outputs.
TEST(SYS_ZostavyFormHooks, MarginsAndOutputsFollowTheDialog) {
  const struct {
    bool bFixOkraj, bFdf, bVisibleAll;
    int nHore, nVlavo;
    bool bObrazovka, bTlaciaren, bPdf;
  } aCases[] = {
      {false, false, false, 3, 4, true, true, false},
      {true, false, false, 15, 21, true, true, false},
      {false, true, false, 3, 4, false, false, true},
      {false, true, true, 3, 4, true, true, true},
      {false, false, true, 3, 4, true, true, true},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(testing::Message() << c.bFixOkraj << c.bFdf << c.bVisibleAll);
    THooks t;
    TTST_FormularForm::answers.bFixOkraj = c.bFixOkraj;
    TTST_FormularForm::answers.bFdf = c.bFdf;
    TTST_FormularForm::answers.bVisibleAll = c.bVisibleAll;
    ASSERT_TRUE(t.Run(nFormular, [&](TSYS_ZostavyForm& f) {
      EXPECT_EQ(f.edtHore->value(), c.nHore);
      EXPECT_EQ(f.edtVlavo->value(), c.nVlavo);
      EXPECT_EQ(f.btnObrazovka->isEnabled(), c.bObrazovka);
      EXPECT_EQ(f.btnTlaciaren->isEnabled(), c.bTlaciaren);
      EXPECT_EQ(f.btnDesign->isEnabled(), c.bPdf);
      EXPECT_FALSE(f.btnSaveParams->isEnabled()) << "the dialog saves no parameters";
      f.btnSkoncit->click();
    }));
    EXPECT_EQ(t.Messages(), QString());
  }
}

// A refused FBeforeOK keeps the launcher open with the values as entered and runs
// nothing; the next accepted output runs the report once, with the print
// parameters of the edits.
TEST(SYS_ZostavyFormHooks, RefusedBeforeOKKeepsTheLauncherOpen) {
  THooks t;
  TTST_FormularForm::answers.bBeforeOK = false;
  ASSERT_TRUE(t.Run(nFormular, [](TSYS_ZostavyForm& f) {
    f.edtPocet->setValue(2);
    f.edtStranaOd->setValue(2);
    f.btnTlaciarenClick();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(TTST_FormularForm::answers.nRuns, 0);
    EXPECT_EQ(f.edtPocet->value(), 2);
    EXPECT_EQ(f.edtStranaOd->value(), 2);
    TTST_FormularForm::answers.bBeforeOK = true;
    f.btnTlaciarenClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.frmZost->bCreatePDF);
  }));
  EXPECT_EQ(TTST_FormularForm::answers.nRuns, 1);
  EXPECT_EQ(t.host.nTyp, 2);
  EXPECT_EQ(t.host.pParam.pPocet, 2);
  EXPECT_EQ(t.host.pParam.pOd, 2);
  EXPECT_EQ(t.host.pParam.pDo, 9999);
  EXPECT_EQ(t.host.pParam.pHore, 3);
  EXPECT_EQ(t.host.pParam.pVlavo, 4);
}

// A failing FInit ends the launcher before it is shown, with one message, and
// leaves the stored margins alone.
TEST(SYS_ZostavyFormHooks, FailingInitIsReported) {
  THooks t;
  TTST_FormularForm::answers.bInit = false;
  SYS_ZostavaLauncher()(9001, 9001, nFormular, {}, 0);
  EXPECT_EQ(t.Messages(),
            QStringLiteral("Chyba pri zobrazení zostavy !\r\rChybové hlásenie:\rChyba pri inicializácií zostavy !"));
  EXPECT_EQ(t.host.frmParam, nullptr);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT okraj_hore || '/' || okraj_vlavo FROM ksz.zostavy WHERE cislo_zostavy = 9061")),
            QStringLiteral("3/4"));
}
