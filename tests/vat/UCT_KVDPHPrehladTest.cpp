/*
 * Enters two statements, opens their folder 60 through the main window and compares the grid's
 * captions and row texts with what a user should see. The statements go in before the window opens
 * the folder, so the overview finds them on its first load. The last step saves the window as a
 * picture for a person to look at; the test itself checks just that the saving worked.
 */
#include "money/HlavneOkno.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/KVDPHClient.h"
#include "vat/UCT_KVDPHPrehlad.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

// The statements' folder lists them by code with their kind, month or quarter and
// year as the user reads them, and the days they were made and last changed
// (looked at as a picture).
TEST(UCT_KVDPHPrehlad, ListsTheStatementsAsTheUserReadsThem) {
  TKVDPHClient t;
  // The higher code is entered first, so finding KV000001 in row 0 shows that the overview sorts
  // by code and does not keep the order of entry.
  const struct {
    const char* sRefer;
    const char* sDruh;
    int nMesiac, nStvrtrok;
    const char* sZmena;
  } aVykazy[] = {{"KV000002", "D", 0, 2, "2025-06-01"}, {"KV000001", "R", 5, 0, nullptr}};
  for (const auto& v : aVykazy) {
    const int n = t.Zaznam(60, QString::fromLatin1(v.sRefer));
    // A month or quarter of 0 and a missing change date are passed as an empty QVariant, not as 0,
    // because a statement covers either a month or a quarter.
    t.Vloz(QStringLiteral("kv_dph_hlavicka"),
           {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("druh_vykazu"), QString::fromLatin1(v.sDruh)},
            {QStringLiteral("obdobie_mesiac"), v.nMesiac ? QVariant(v.nMesiac) : QVariant()},
            {QStringLiteral("obdobie_stvrtrok"), v.nStvrtrok ? QVariant(v.nStvrtrok) : QVariant()},
            {QStringLiteral("obdobie_rok"), 2025}, {QStringLiteral("datum_vytvorenia"), QDate(2025, 5, 31)},
            {QStringLiteral("datum_zmeny"), v.sZmena ? QVariant(QDate::fromString(QString::fromLatin1(v.sZmena), Qt::ISODate))
                                                     : QVariant()}});
  }
  // The main window opens the client in its own working year.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.global_param SET param_value = '2025' WHERE param_name = 'uctovny_rok'"));
  THlavneOkno okno(t.s.db);
  auto* p = dynamic_cast<TUCT_KVDPHPrehlad*>(okno.Otvor(60));
  ASSERT_NE(p, nullptr) << t.s.Messages().toStdString();
  QStringList aStlpce;
  for (const TExportColumn& c : p->DevGrid->Columns())
    aStlpce << c.sCaption;
  EXPECT_EQ(aStlpce, QStringList({QStringLiteral("Číslo výkazu"), QStringLiteral("Popis"), QStringLiteral("Druh výkazu"),
                                  QStringLiteral("Mesiac"), QStringLiteral("Štvrťrok"), QStringLiteral("Rok"),
                                  QStringLiteral("Dátum vytvorenia"), QStringLiteral("Dátum zmeny")}));
  ASSERT_EQ(p->DevGrid->RowCount(), 2);
  // Month 5 reads as "máj", the empty text after it is the missing quarter, and the empty end is
  // the missing change date.
  EXPECT_EQ(p->DevGrid->Row(0).aTexts.join(u'|'), QStringLiteral("KV000001|KV000001|Riadny|máj||2025|31.05.2025|"));
  EXPECT_EQ(p->DevGrid->Row(1).aTexts.join(u'|'),
            QStringLiteral("KV000002|KV000002|Dodatočný||2. štvrťrok|2025|31.05.2025|01.06.2025"));
  QWidget* pOkno = p->DevGrid;
  // Climbs from the grid to its MDI window; without one the loop stops at the topmost widget, so
  // pOkno is never null.
  while (pOkno->parentWidget() && !qobject_cast<QMdiSubWindow*>(pOkno))
    pOkno = pOkno->parentWidget();
  pOkno->resize(1000, 300);
  QCoreApplication::processEvents();
  EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-kv-dph-prehlad.png"))));
}
