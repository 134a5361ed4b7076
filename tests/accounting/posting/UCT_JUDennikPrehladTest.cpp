/*
 * Writes a small journal straight into the database, then checks it from two sides: as the rows of
 * its folder's list and as the record form of one row. The list part pins the captions, the row
 * order and the disabled new and delete commands. The form part loads a row by its key, changes an
 * amount and expects the save to be refused. Both share the fixture w, whose owner connection
 * inserts the rows and later rereads them, and whose prompter holds the messages.
 */
#include "support/OverviewWindow.h"
#include "support/QStringPrint.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

// The single-entry journal of 2026 in its folder window: three lines of two
// documents under an income kind, their codes written against the order of their
// dates, so that the list's order (date, document, line) is its own; a user can
// neither add nor delete a line, and the line's form shows it but saves nothing.
TEST(UCT_JUDennikPrehlad, ListInDateOrderAndNoSaveFromTheWindow) {
  TOverviewWindow w{0};
  w.owner.ExecScript(QStringLiteral(
      "CREATE TEMP TABLE k AS WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny) "
      "VALUES (50, 'P01', 'Tržby', localtimestamp, localtimestamp) RETURNING cislo_subjektu) SELECT * FROM s;"
      "INSERT INTO ksz.ju_druhpv (cislo_subjektu, riadvyk, typ) SELECT cislo_subjektu, '01', 'P' FROM k;"
      "CREATE TEMP TABLE d AS WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
      "VALUES (54, 2026, 'ID000002', 'Tržba B', localtimestamp, localtimestamp), "
      "(54, 2026, 'ID000001', 'Tržba A', localtimestamp, localtimestamp) RETURNING cislo_subjektu, refer) SELECT * FROM s;"
      "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
      "SELECT 53, 2026, v.refer, v.nazov, localtimestamp, localtimestamp FROM (VALUES ('3', 'Predaj'), ('2', 'DPH'), "
      "('1', 'Neskorší')) v (refer, nazov) RETURNING cislo_subjektu, refer) "
      "INSERT INTO ksz.ju_dennik (cislo_subjektu, datum, prv_doklad, prv_riadok, parznak, pcel, phot, druhpv) "
      "SELECT s.cislo_subjektu, CASE s.refer WHEN '1' THEN timestamp '2026-03-09' ELSE timestamp '2026-03-05' END, "
      "(SELECT cislo_subjektu FROM d WHERE refer = CASE s.refer WHEN '1' THEN 'ID000001' ELSE 'ID000002' END), "
      "CASE s.refer WHEN '3' THEN 1 ELSE 2 END, 'VS' || s.refer, 1234.5, 1234.5, (SELECT cislo_subjektu FROM k) FROM s"));
  ASSERT_TRUE(w.OpenWide(53, 1400));
  TSYS_Grid& grid = *w.Grid();
  EXPECT_EQ(w.Captions(),
            QStringLiteral("Dod.|Popis položky|Dátum|Doklad|Názov dokladu|R.|Párovací znak|Hotovosť - príjmy|"
                           "Hotovosť - výdavky|Banka - príjmy|Banka - výdavky|Celkom - príjmy|Celkom - výdavky|"
                           "Neovp. základ dane|Priebežné - príjmy|Priebežné - výdavky|Úver a pôžičky|Útvar|Okruh|Druh PV|"
                           "Názov druhu PV"));
  ASSERT_EQ(grid.RowCount(), 3);
  // Joins columns 0 to 7 with 19 and 20, the kind's code and name; these are positions in the
  // caption list checked above, so a column added or moved there shifts them.
  const auto riadok = [&](int i) {
    const TExportRow r = grid.Row(i);
    return QStringList{r.aTexts.mid(0, 8) + r.aTexts.mid(19, 2)}.join(u'|');
  };
  EXPECT_EQ(riadok(0), QStringLiteral("3|Predaj|05.03.2026|ID000002|Tržba B|1|VS3|1 234,50|P01|Tržby"));
  // Shares its date and document with the row before, so the line number alone decides between
  // them.
  EXPECT_EQ(riadok(1), QStringLiteral("2|DPH|05.03.2026|ID000002|Tržba B|2|VS2|1 234,50|P01|Tržby"));
  // Would come first by its own code or by its document's; only the later date puts it last.
  EXPECT_EQ(riadok(2), QStringLiteral("1|Neskorší|09.03.2026|ID000001|Tržba A|2|VS1|1 234,50|P01|Tržby"));
  EXPECT_TRUE(w.Windows()[0]->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-dennik.png"))));

  TSYS_PrehladGridForm& prehlad = *w.Window()->GetFormGrid();
  EXPECT_FALSE(prehlad.mniNovy->isEnabled());
  EXPECT_FALSE(prehlad.mniVymaz->isEnabled());
  EXPECT_TRUE(w.NoNewNoDelete()) << w.prompter.aMessages.value(0).sText.toStdString();
  EXPECT_EQ(w.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.ju_dennik")).toInt(), 3);

  const int nRiadok =
      w.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 53 AND refer = '3'")).toInt();
  std::unique_ptr<TSYS_SubjektForm> p;
  // 51 is the class of the form, not the folder, which is 53.
  ASSERT_TRUE(CreateTriedaForm(51, p));
  ASSERT_TRUE(p->FRetrieve(nRiadok));
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Účtovný denník"));
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("druhpv_nazov")).AsString(), QStringLiteral("Tržby"));
  EXPECT_FALSE(p->mniNovy->isEnabled());
  EXPECT_FALSE(p->mniKopia->isEnabled());
  p->show();
  p->Hlavicka.Edit();
  // Setting the field in code bypasses the disabled commands, so the refusal has to come from
  // FUpdate itself. The 8 differs from the stored 1234.5, so a save that got through would show in
  // the query below.
  p->Hlavicka.FieldByName(QStringLiteral("pcel")).SetAsCurrency(Currency(8));
  EXPECT_FALSE(p->FUpdate(true));
  EXPECT_EQ(w.prompter.aMessages.last().sText, QStringLiteral("Ručné nahrávanie a oprava dokladov denníka nie je povolené !"));
  EXPECT_EQ(w.owner.Value(QStringLiteral("SELECT pcel::text FROM ksz.ju_dennik WHERE cislo_subjektu = :n"),
                          {{QStringLiteral("n"), nRiadok}})
                .toString(),
            QStringLiteral("1234.5000"));
  EXPECT_TRUE(p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-dennik-riadok.png"))));
}
