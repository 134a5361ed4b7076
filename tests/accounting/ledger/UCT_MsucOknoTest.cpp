/*
 * Drives the ledger overview, its record form and the balance-sheet layout form through real
 * widgets, and checks row counts, menu texts, enabled actions and formatted amounts. The fixture
 * seeds rows straight into the tables through the owner connection, so the windows opened later
 * have data to read. Both tests show a window, let the event loop run and then grab a picture of
 * it; a picture that cannot be saved fails the test.
 */
#include "accounting/ledger/UCT_KonfSuvForm.h"
#include "accounting/ledger/UCT_MsucForm.h"

#include "support/OverviewWindow.h"
#include "support/QStringPrint.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QMenu>
#include "system/ui/editors/SYS_DBEditors.h"
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The ledger and a balance-sheet layout in their windows, as the user sees them;
// KOLMARX_SHOTS names a folder to keep the pictures in.
class UCT_MsucOknoTest : public testing::Test {
protected:
  // The three accounts balance: 211 and 311 open with 1234.5 debit each, 411 with 2469 credit.
  // Each total is opening plus movements, so the first row has md 1234.5 + 100 = 1334.5 and dal
  // 40.25, the third dal 2469 + 40.25 = 2509.25. The last digit of refer picks the account from
  // the array, 1 giving 211.
  UCT_MsucOknoTest() {
    // A single arg() call replaces just the lowest-numbered marker, %1, which leaves the LIKE '%3'
    // patterns intact. A second arg() would overwrite them.
    w.owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2025, 'A', '%1');"
        "CREATE TEMP TABLE u AS SELECT cislo_subjektu, refer FROM ksz.subjekty WHERE zlozka = 17;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, datum_vzniku, datum_zmeny) SELECT 24, 2026, "
        "'0000000' || g, localtimestamp, localtimestamp FROM generate_series(1, 3) g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.msuc (cislo_subjektu, ucet, md_poc, dal_poc, md1, dal2, md, dal) SELECT s.cislo_subjektu, "
        "(SELECT cislo_subjektu FROM u WHERE u.refer = (ARRAY['211...', '311...', '411...'])[right(s.refer, 1)::int]), "
        "CASE WHEN s.refer LIKE '%3' THEN 0 ELSE 1234.5 END, CASE WHEN s.refer LIKE '%3' THEN 2469 ELSE 0 END, "
        "100, 40.25, CASE WHEN s.refer LIKE '%3' THEN 100 ELSE 1334.5 END, CASE WHEN s.refer LIKE '%3' THEN "
        "2509.25 ELSE 40.25 END FROM s")
                           .arg(QStringLiteral("7")));
  }
  // Without the variable the pictures land in the temporary folder and vanish with the fixture. A
  // folder named by the variable must already exist, since saving does not create it.
  QString Obrazok(const QString& sName) const { return QDir(qEnvironmentVariable("KOLMARX_SHOTS", dir.path())).filePath(sName); }

  TOverviewWindow w{0};
  QTemporaryDir dir;
};

TEST_F(UCT_MsucOknoTest, LedgerOverviewAndForm) {
  w.Open(24);
  ASSERT_EQ(w.Windows().size(), 1) << w.prompter.aMessages.value(0).sText.toStdString();
  w.Windows()[0]->resize(1250, 500);
  QApplication::processEvents();
  EXPECT_EQ(w.Grid()->DataSet()->RecordCount(), 3);
  // The functions of the ledger, among them the opening of a new year and the
  // reset of window layouts, are in the overview's function menu.
  QStringList aFunkcie;
  for (const QAction* a : w.Window()->GetFormGrid()->mniFunkcie->actions())
    aFunkcie << a->text();
  for (const char* s : {"Otvorenie nového roka", "Nastavenie okien", "Úprava hlavnej knihy",
                        "Kontrola počiatočného stavu hlavnej knihy", "Prevzatie počiatočného stavu pohľadávok a záväzkov"})
    EXPECT_TRUE(aFunkcie.contains(QString::fromUtf8(s))) << s << " in " << aFunkcie.join(QStringLiteral(", ")).toStdString();
  // Step 7 of the previous year: balances may be entered and deleted.
  EXPECT_TRUE(w.Window()->GetFormGrid()->mniNovy->isEnabled());
  EXPECT_TRUE(w.Windows()[0]->grab().save(Obrazok(QStringLiteral("stav_uctov.png"))));
  // Once the previous year's closing moved on, the list offers neither.
  w.owner.ExecScript(QStringLiteral("UPDATE ksz.uzavierky SET krok = '99' WHERE rok = 2025"));
  // The step was changed directly in the database, so the list is read again before its actions
  // are checked.
  ASSERT_TRUE(w.Window()->GetFormGrid()->FReRetrieve());
  EXPECT_FALSE(w.Window()->GetFormGrid()->mniNovy->isEnabled());
  EXPECT_FALSE(w.Window()->GetFormGrid()->mniVymaz->isEnabled());

  TUCT_MsucForm form;
  // The lowest record number belongs to the first seeded row, which the account and amounts
  // expected below rely on.
  ASSERT_TRUE(form.FRetrieve(w.owner.Value(QStringLiteral("SELECT min(cislo_subjektu) FROM ksz.msuc")).toInt()));
  form.show();
  form.resize(600, 720);
  QApplication::processEvents();
  EXPECT_EQ(form.DBUcet->text(), QStringLiteral("211..."));
  // Amounts with two decimals and a blank between thousands.
  EXPECT_EQ(form.findChild<TSYS_DBCalcEdit*>(QStringLiteral("md_poc"))->text(), QStringLiteral("1 234,50"));
  EXPECT_EQ(form.findChild<TSYS_DBCalcEdit*>(QStringLiteral("dal2"))->text(), QStringLiteral("40,25"));
  EXPECT_TRUE(form.grab().save(Obrazok(QStringLiteral("stav_uctov_form.png"))));
  form.hide();
}

TEST_F(UCT_MsucOknoTest, BalanceSheetLayout) {
  TUCT_KonfSuvForm f;
  ASSERT_TRUE(f.FReset(47));
  f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("A."));
  f.Hlavicka.FieldByName(QStringLiteral("riadok")).SetAsString(QStringLiteral("002"));
  f.Hlavicka.FieldByName(QStringLiteral("popis")).SetAsString(QStringLiteral("Neobežný majetok"));
  f.Hlavicka.FieldByName(QStringLiteral("zvyrazneny")).SetAsString(QStringLiteral("A"));
  // The header is saved before the first line is started, so that the lines have a record to
  // belong to.
  ASSERT_TRUE(f.FUpdate(true)) << w.prompter.aMessages.value(0).sText.toStdString();
  for (const char* s : {"013...", "021...", "022..."}) {
    ASSERT_TRUE(f.FResetPolozka());
    // The line refers to its account by record number, so the code is looked up first.
    f.FillLookup(&f.Polozka, QStringLiteral("ucet"),
                 w.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = '%1'")
                                   .arg(QString::fromLatin1(s)))
                     .toInt());
    ASSERT_TRUE(f.FUpdate(true));
  }
  f.show();
  f.resize(800, 520);
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(Obrazok(QStringLiteral("konf_suvaha_form.png"))));
  f.hide();

  w.Open(47);
  ASSERT_EQ(w.Windows().size(), 1);
  w.Windows()[0]->resize(900, 400);
  QApplication::processEvents();
  // One layout row with three account lines still counts as one record in the list.
  EXPECT_EQ(w.Grid()->DataSet()->RecordCount(), 1);
  EXPECT_NE(w.Window()->findChild<QWidget*>(QStringLiteral("btnSkript")), nullptr);
  EXPECT_TRUE(w.Windows()[0]->grab().save(Obrazok(QStringLiteral("konf_suvaha.png"))));
}

} // namespace
