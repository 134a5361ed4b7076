/*
 * Drives the declaration dialog twice over one employee's children in the database, first with two
 * bonus children through to the printed report, then with seven to overflow its name fields. Both
 * dialogs read the rows that the test has written before FInit, so each change of the children
 * comes before a new dialog.
 */
#include "reports/certificates/REP_MZDVyhlasenieNCZDForm.h"
#include "reports/certificates/TlacivoKlient.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/report/SYS_ReportPage.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The declaration: the children with a bonus in name order, one without left out,
// the box of the bonus ticked; the print over both pages' pictures. Six children
// with a bonus: the sixth is named in a warning.
TEST(REP_MZDVyhlasenieNCZDForm, ChildrenWithTheBonus) {
  TTlacivo t;
  const int a = t.h.Zamestnanec("Adamová", "Jana", "8555141234");
  t.h.Dieta(a, 1, "Zuzana Adamová", QDate(2016, 11, 5), "5678", 'Z', {});
  t.h.Dieta(a, 2, "Bez bonusu", QDate(2010, 1, 1), "0011", 'M', {});
  t.h.Dieta(a, 3, "Adam Adam", QDate(2018, 1, 2), "0022", 'M', {});
  t.h.k.t.owner.Exec(S("UPDATE ksz.mzd_deti_polozka SET bonus = CASE WHEN meno = 'Bez bonusu' THEN 'N' ELSE 'A' END"));
  {
    TREP_MZDVyhlasenieNCZDForm f;
    f.FormCreate();
    f.nSubjektAkt = a;
    ASSERT_TRUE(f.FInit(902, 902));
    EXPECT_EQ(t.h.k.t.Messages(), QString());
    EXPECT_TRUE(f.chkBonus->isChecked());
    // Adam has row 3 and Zuzana row 1, so this order can only come from the names.
    EXPECT_EQ(f.edtDietaMeno[0]->text(), S("Adam Adam"));
    EXPECT_EQ(f.edtDietaMeno[1]->text(), S("Zuzana Adamová"));
    EXPECT_EQ(f.edtDietaMeno[2]->text(), QString());
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    f.chkUplNCZD->setFocus();
    QTest::keyClick(f.chkUplNCZD, Qt::Key_Space);
    f.FRun();
    EXPECT_EQ(t.h.k.t.Messages(), QString());
    const TSYS_Report& r = t.formulare.host.frxReport;
    ASSERT_EQ(r.Pages().size(), 2u);
    EXPECT_EQ(r.Pages()[1]->Background, t.h.k.home.File(S("images/mz_vyhlasenie_nczd_2.jpg")));
    EXPECT_EQ(t.Premenna("NCZD"), S("x"));
    // The report's variables count children from 1, the dialog's fields from 0: DIETA_DATUM1
    // belongs to edtDietaMeno[0].
    EXPECT_EQ(t.Premenna("DIETA_DATUM1"), S("02.01.2018"));
    EXPECT_EQ(t.Premenna("DIETA_DATUM3"), QString());
    EXPECT_EQ(t.Strany(), 2);
  }
  for (int i = 4; i <= 7; ++i)
    t.h.Dieta(a, i, QStringLiteral("Dieťa %1").arg(i).toUtf8().constData(), QDate(2020, 1, i), "0033", 'M', {});
  // This includes "Bez bonusu", so seven children now qualify.
  t.h.k.t.owner.Exec(S("UPDATE ksz.mzd_deti_polozka SET bonus = 'A'"));
  TREP_MZDVyhlasenieNCZDForm f;
  f.FormCreate();
  f.nSubjektAkt = a;
  ASSERT_TRUE(f.FInit(902, 902));
  // By name: Adam, Bez bonusu, Dieťa 4, 5, 6 fill indexes 0 to 4; Dieťa 7 and Zuzana are left for
  // the warning.
  EXPECT_EQ(f.edtDietaMeno[4]->text(), S("Dieťa 6"));
  EXPECT_TRUE(t.h.k.t.Messages().contains(S("Dieťa 7, Zuzana Adamová"))) << t.h.k.t.Messages().toStdString();
}
