#include "payroll/closing/FNC_MzdObdobieForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The month closing's and its cancellation's dialogs keep the payroll month they
// were opened on and name the months they move between; each refuses the payroll
// month it cannot run in before it is shown, with its text. OK is typed.
TEST(FNC_MzdObdobieForm, TheDialogsStampTheMonthAndNameTheMonths) {
  struct TCase {
    const char* sDialog;
    int nMesiac;
    const char* sAkt;   // nullptr: refused
    const char* sBud;   // nullptr: no such label
    const char* sChyba;
  } const aCases[] = {
      {"TFNC_MzdUzavMesForm", 5, "máj 2026", "jún 2026", nullptr},
      {"TFNC_MzdUzavMesForm", 12, "december 2026", "január 2027", nullptr},
      {"TFNC_MzdUzavMesForm", 13, nullptr, nullptr,
       "Posledný mesiac miezd je uzavretý, uzávierka mesiaca nie je povolená !"},
      {"TFNC_MzdZrusMesForm", 6, "máj 2026", nullptr, nullptr},
      {"TFNC_MzdZrusMesForm", 13, "december 2026", nullptr, nullptr},
      {"TFNC_MzdZrusMesForm", 1, nullptr, nullptr,
       "Prvý mesiac miezd ešte nie je uzavretý, zrušenie uzávierky mesiaca nie je povolené !"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(testing::Message() << c.sDialog << " " << c.nMesiac);
    TClientSession t;
    TMzdyZamestnanci m(t, c.nMesiac);
    const std::unique_ptr<TFNC_ParamForm> p = TFNC_ParamForm::Create(S(c.sDialog), 68);
    auto* d = dynamic_cast<TFNC_MzdObdobieForm*>(p.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->btnCancel->text(), S("Skonči"));
    const bool bOk = d->FInit({});
    EXPECT_EQ(bOk, c.sChyba == nullptr);
    if (c.sChyba) {
      EXPECT_EQ(t.MessageTexts(), QStringList{S(c.sChyba)});
      continue;
    }
    EXPECT_EQ(d->nAktMes, c.nMesiac);
    EXPECT_EQ(d->lblAkt->text(), S(c.sAkt));
    EXPECT_EQ(d->lblBud ? d->lblBud->text() : QString(), c.sBud ? S(c.sBud) : QString());
    ASSERT_TRUE(TKlavesnica::Zobraz(*d));
    d->btnOK->setFocus();
    QTest::keyClick(d->btnOK, Qt::Key_Space);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(t.Messages(), QString());
  }
}
