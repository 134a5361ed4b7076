#include "support/OverviewWindow.h"
#include "support/QStringPrint.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The journal of 2026 in its folder window: three lines of one internal document,
// the first taken over, written in the order 2, 3, 1 of their codes so that the
// list's order is its own. KOLMARX_SHOTS names a folder to keep the picture in.
class UCT_DennikOknoTest : public testing::Test {
protected:
  UCT_DennikOknoTest() {
    w.owner.ExecScript(QStringLiteral(
        "CREATE TEMP TABLE u AS SELECT cislo_subjektu, refer FROM ksz.subjekty WHERE zlozka = 17;"
        "CREATE TEMP TABLE d AS WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, datum_vzniku, datum_zmeny) "
        "VALUES (230, 2026, 'ID000007', localtimestamp, localtimestamp) RETURNING cislo_subjektu) SELECT * FROM s;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, datum_vzniku, datum_zmeny) SELECT 23, 2026, "
        "'000000000' || g, localtimestamp, localtimestamp FROM unnest(ARRAY[2, 3, 1]) g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, md_parznak, dal_ucet, suma, datum, "
        "d_odovzd, prevzaty, typ_riadku, mesiac) SELECT s.cislo_subjektu, (SELECT cislo_subjektu FROM d), "
        "right(s.refer, 1)::int, (SELECT cislo_subjektu FROM u WHERE refer = '311...'), "
        "CASE WHEN s.refer LIKE '%1' THEN 'F2026-1' ELSE '' END, (SELECT cislo_subjektu FROM u WHERE refer = '602...'), "
        "CASE WHEN s.refer LIKE '%1' THEN 1234.5 ELSE -10 END, timestamp '2026-03-05', "
        "CASE WHEN s.refer LIKE '%1' THEN timestamp '2026-04-01' END, CASE WHEN s.refer LIKE '%1' THEN 'A' ELSE 'N' END, "
        "CASE WHEN s.refer LIKE '%3' THEN 'S' ELSE 'Z' END, 3 FROM s"));
  }
  QString Obrazok(const QString& sName) const { return QDir(qEnvironmentVariable("KOLMARX_SHOTS", dir.path())).filePath(sName); }

  TOverviewWindow w{0};
  QTemporaryDir dir;
};

TEST_F(UCT_DennikOknoTest, JournalOverview) {
  ASSERT_TRUE(w.OpenWide(23, 1250));
  TSYS_Grid& grid = *w.Grid();
  // The line's type and its record number are not shown.
  EXPECT_EQ(w.Captions(),
            QStringLiteral("Položka|Prv. doklad|R.|Suma|Účt. mesiac|MD účet|Útvar|Okruh|Partner|Pár. znak|Pracovník|"
                           "Stroj|Skp. mat.|DAL účet|Útvar|Okruh|Partner|Pár. znak|Pracovník|Stroj|Skp. mat.|Dátum|"
                           "Prevzatý|Dát. prevzatia"));
  for (const char* s : {"suma", "md_ucet_refer", "dal_ucet_refer"})
    EXPECT_TRUE(grid.Model().Column(grid.FindColumn(QString::fromLatin1(s))).bBold) << s;
  EXPECT_FALSE(grid.Model().Column(grid.FindColumn(QStringLiteral("md_utvar_refer"))).bBold);

  ASSERT_EQ(grid.RowCount(), 3);
  const auto riadok = [&](int i) {
    const TExportRow r = grid.Row(i);
    return QStringList{r.aTexts.mid(0, 6) + r.aTexts.mid(9, 1) + r.aTexts.mid(13, 1) + r.aTexts.mid(21, 3)}.join(
        QLatin1Char('|'));
  };
  // Ordered by code; amounts with a blank between thousands, taken over as "Ano" on
  // the day of the take-over.
  EXPECT_EQ(riadok(0), QStringLiteral("0000000001|ID000007|1|1 234,50|3|311...|F2026-1|602...|05.03.2026|Ano|01.04.2026"));
  EXPECT_EQ(riadok(1), QStringLiteral("0000000002|ID000007|2|-10,00|3|311...||602...|05.03.2026|Nie|"));
  EXPECT_EQ(riadok(2), QStringLiteral("0000000003|ID000007|3|-10,00|3|311...||602...|05.03.2026|Nie|"));

  EXPECT_TRUE(w.Windows()[0]->grab().save(Obrazok(QStringLiteral("uctovny_dennik.png"))));

  // Lines come only from posting: neither the menu nor the buttons add or delete one.
  TSYS_PrehladGridForm& prehlad = *w.Window()->GetFormGrid();
  EXPECT_FALSE(prehlad.mniNovy->isEnabled());
  EXPECT_FALSE(prehlad.mniVymaz->isEnabled());
  for (const char* s : {"btnChildNew", "btnChildDelete"}) {
    const QAction* a = w.Window()->findChild<QAction*>(QString::fromLatin1(s));
    ASSERT_NE(a, nullptr) << s;
    EXPECT_FALSE(a->isEnabled()) << s;
  }
  EXPECT_TRUE(w.NoNewNoDelete()) << w.prompter.aMessages.value(0).sText.toStdString();
  EXPECT_EQ(w.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.dennik")).toInt(), 3);
}

} // namespace
