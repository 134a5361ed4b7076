/*
 * Runs the overview of class 936 inside the real main window, driven by key presses and its delete
 * action. Two records are seeded by SQL before the window opens; each step then compares what the
 * grid shows or has selected with what the table holds. The session's prompter carries the answers
 * given in advance and collects the messages that are checked.
 */
#include "money/HlavneOkno.h"
#include "payroll/inputs/MZD_NpPrehlad.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// In payroll month March the overview shows the records of March; with "zobraziť
// len aktuálny mesiac" unticked also February's. The clerk moves to February's
// record and deletes it: refused, it stays; March's is deleted.
TEST(MZD_NpPrehlad, RecordOfAClosedMonthIsNotDeleted) {
  TClientSession t;
  TMzdyZamestnanci m{t, 3};
  // Gives the employee and the record the same reference; the returned subject number is what the
  // selection and Existuje are later compared with.
  const auto Zaznam = [&](const char* sRefer, int nMesiac) {
    const auto z = m.Zamestnanec(S(sRefer));
    const int n = m.Register(936, 2026, S(sRefer));
    t.owner.Exec(S("INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES (:n, :p, 1, :m)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}});
    return n;
  };
  const int nFebruar = Zaznam("00001", 2), nMarec = Zaznam("00002", 3);
  const auto Existuje = [&](int n) {
    return t.owner.Value(S("SELECT count(*) FROM ksz.mzd_np_hlavicka WHERE cislo_subjektu = :n"), {{S("n"), n}})
               .toInt() == 1;
  };
  t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  THlavneOkno okno(t.db);
  t.prompter.aMessages.clear();
  TSYS_PrehladGridForm* p = okno.Otvor(936);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  // The month filter's check box is reached through the derived type; the grid and the delete
  // action through the base pointer.
  auto* pNp = dynamic_cast<TMZD_NpPrehlad*>(p);
  ASSERT_NE(pNp, nullptr);
  ASSERT_TRUE(TKlavesnica::Zobraz(*okno.form));
  QTreeView& grid = p->DevGrid->View();
  EXPECT_EQ(grid.model()->rowCount(), 1) << t.Messages().toStdString();

  pNp->chkAkt->setFocus();
  QTest::keyClick(pNp->chkAkt, Qt::Key_Space);
  EXPECT_FALSE(pNp->chkAkt->isChecked());
  // Both rows must be there before Home and End can stand for February and March.
  ASSERT_EQ(grid.model()->rowCount(), 2);

  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_Home);
  // Makes sure the deletion that follows is aimed at February's record.
  ASSERT_EQ(p->OznaceneZaznamy(QString()), QList<int>{nFebruar});
  t.prompter.Expect(S("vymazať"), TAnswer::Yes);
  p->mniVymaz->trigger();
  EXPECT_TRUE(t.Messages().contains(S("Záznam je v uzavretom období, vymazanie nie je povolené !")))
      << t.Messages().toStdString();
  // Asks the table itself, so a row merely left in the grid would not pass.
  EXPECT_TRUE(Existuje(nFebruar));

  QTest::keyClick(&grid, Qt::Key_End);
  ASSERT_EQ(p->OznaceneZaznamy(QString()), QList<int>{nMarec});
  // Drops February's refusal, so a failure below prints only messages of this deletion.
  t.prompter.aMessages.clear();
  t.prompter.Expect(S("vymazať"), TAnswer::Yes);
  p->mniVymaz->trigger();
  EXPECT_FALSE(Existuje(nMarec)) << t.Messages().toStdString();
  // The filter is still off, so the one row left is February's.
  EXPECT_EQ(grid.model()->rowCount(), 1);

  QMdiSubWindow* pOkno = okno.form->mdiArea->activeSubWindow();
  ASSERT_NE(pOkno, nullptr);
  pOkno->resize(700, 300);
  EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-np-prehlad.png"))));
}
