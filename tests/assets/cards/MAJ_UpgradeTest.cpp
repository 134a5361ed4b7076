/*
 * Checks the upgrade of an older database by comparing text snapshots. The catalogue of a new
 * database is recorded first, the fixed assets are then stripped back to their earlier state, and
 * opening the main window has to restore the same snapshot. A card inserted between the stripping
 * and the upgrade shows that existing data survives. The second pass resets only the stored
 * version number, so the upgrade runs again over tables that are already complete.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Every table listed here goes into the snapshot. A new table of the module must be added, or its
// upgrade is not compared.
const QStringList aTabulky{S("maj_karty"), S("maj_odpisy"), S("maj_archiv"), S("maj_uctovne_doklady"),
                           S("maj_odpisove_sadzby"), S("maj_odbory"), S("maj_kp"), S("maj_stavby"),
                           S("maj_pohyby"), S("maj_uctovanie_pohybov")};

// The module's tables, its catalogue rows and its delivered rows.
QString Katalog(TSYS_Connection& c) {
  // Each query folds its rows into one text in a fixed order, so two snapshots differ only when
  // the content does, not because rows came back in another order.
  return KatalogTabuliek(c, aTabulky) + S("\n--\n") +
         KatalogDotazov(
             c, {
                    "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                    "WHERE cislo_triedy BETWEEN 500 AND 509",
                    "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zlozky) FROM ksz.zlozky z "
                    "WHERE cislo_zlozky BETWEEN 500 AND 509",
                    "SELECT string_agg(s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) FROM ksz.strom s "
                    "WHERE s.modul = 20",
                    "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                    "WHERE cislo_triedy = 506",
                    "SELECT string_agg(v.cislo_vztahu || ':' || v.atribut || '>' || z.cislo_zlozky, E'\\n' "
                    "ORDER BY v.cislo_vztahu) FROM ksz.vztahy v JOIN ksz.vztahy_zlozky z USING (cislo_vztahu) "
                    "WHERE v.trieda BETWEEN 500 AND 509",
                    "SELECT string_agg(concat_ws(':', s.zlozka, s.refer, s.nazov, g.doba, g.z2, k.polozka, k.ochrana, "
                    "k.platnost_od, gs.refer, b.popis), E'\\n' ORDER BY s.zlozka, s.refer) FROM ksz.subjekty s "
                    "LEFT JOIN ksz.maj_odpisove_sadzby g USING (cislo_subjektu) "
                    "LEFT JOIN ksz.maj_kp k USING (cislo_subjektu) LEFT JOIN ksz.maj_stavby b USING (cislo_subjektu) "
                    "LEFT JOIN ksz.subjekty gs ON gs.cislo_subjektu = coalesce(k.odp_skupina, b.odp_skupina) "
                    "WHERE s.zlozka BETWEEN 500 AND 509",
                });
}

// A database as 2.64.33 left it: of the fixed assets only the card's two columns the
// single-entry booking reads.
void PredoslaVerzia(TSYS_Connection& owner) {
  // Order matters here: the rows of vztahy_zlozky are found through vztahy and so must go before
  // it. The loop drops every column of maj_karty except the three named, whatever the current
  // table contains. The closing statements set the old client version and the 2026 working year
  // with its open closing row.
  owner.ExecScript(S(
      "DROP TABLE ksz.maj_odpisy, ksz.maj_archiv, ksz.maj_uctovne_doklady, ksz.maj_odpisove_sadzby, ksz.maj_odbory, "
      "ksz.maj_kp, ksz.maj_stavby, ksz.maj_pohyby, ksz.maj_uctovanie_pohybov;"
      "DO $$ DECLARE s text; BEGIN FOR s IN SELECT column_name FROM information_schema.columns "
      "WHERE table_schema = 'ksz' AND table_name = 'maj_karty' AND column_name NOT IN ('cislo_subjektu', 'd_odpis', "
      "'datum_vyr') LOOP EXECUTE format('ALTER TABLE ksz.maj_karty DROP COLUMN %I', s); END LOOP; END $$;"
      "DELETE FROM ksz.subjekty WHERE zlozka BETWEEN 500 AND 509;"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM ksz.vztahy "
      "WHERE trieda BETWEEN 500 AND 509);"
      "DELETE FROM ksz.vztahy WHERE trieda BETWEEN 500 AND 509;"
      "DELETE FROM ksz.funkcie WHERE cislo_triedy = 506;"
      "DELETE FROM ksz.strom WHERE modul = 20;"
      "DELETE FROM ksz.modul WHERE cislo_modulu = 20;"
      "DELETE FROM ksz.zlozky WHERE cislo_zlozky BETWEEN 500 AND 509;"
      "DELETE FROM ksz.triedy WHERE cislo_triedy BETWEEN 500 AND 509;"
      "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
      "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
}

} // namespace

// Opening a database of 2.64.33 brings the fixed assets as a new database has them;
// a card of the single-entry books keeps its tax depreciation; run again, the
// upgrade changes nothing.
TEST(MAJ_Upgrade, BringsTheFixedAssetsOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  // Must be taken before PredoslaVerzia removes the tables, since this is the state the upgrade is
  // measured against.
  const QString sNovy = Katalog(owner);
  // Guards against a hollow comparison: two snapshots that both lacked the card's columns would
  // still be equal.
  ASSERT_TRUE(sNovy.contains(S("maj_karty.u_zost_cena numeric"))) << sNovy.toStdString();
  PredoslaVerzia(owner);
  // The card goes into the lowest remaining folder, because the module's own folders 500 to 509
  // have just been deleted.
  owner.ExecScript(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT min(cislo_zlozky), 2026, 'K1', "
                     "'Karta' FROM ksz.zlozky;"
                     "INSERT INTO ksz.maj_karty (cislo_subjektu, d_odpis) SELECT cislo_subjektu, 123.45 "
                     "FROM ksz.subjekty WHERE refer = 'K1'"));
  // Makes sure the stripping worked; otherwise the first pass would have nothing to bring back.
  ASSERT_FALSE(owner.Value(S("SELECT to_regclass('ksz.maj_kp') IS NOT NULL")).toBool());
  for (int i = 0; i < 2; ++i) {
    // Building the main window is what runs the upgrade, so its message and the new catalogue can
    // be checked straight afterwards.
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    // The clerk opens the module's lists from its menu.
    for (int nZlozka : {500, 501, 502, 503, 504, 505, 506}) {
      TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
      ASSERT_NE(p, nullptr) << nZlozka << t.Messages().toStdString();
      EXPECT_EQ(p->nTriedaG, nZlozka);
      // The accounting records are written by the movements alone, never typed in nor deleted here.
      EXPECT_EQ(p->mniNovy->isEnabled(), nZlozka != 506);
      EXPECT_EQ(p->mniVymaz->isEnabled(), nZlozka != 506);
    }
    // Pictures are taken in the first pass only. The active window is the one opened last, which
    // after the loop is list 506; list 501 is then opened again to become the active one.
    if (i == 0) {
      QMdiSubWindow* pOkno = okno.form->mdiArea->activeSubWindow();
      ASSERT_NE(pOkno, nullptr);
      pOkno->resize(1250, 300);
      EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-uctovne-doklady-majetku.png"))));
      okno.Otvor(501);
      pOkno = okno.form->mdiArea->activeSubWindow();
      pOkno->resize(1250, 400);
      EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-kody-produkcie-prehlad.png"))));
    }
    // Puts back just the version number, which makes the next window upgrade again while tables
    // and rows stay as they are.
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
    // The message is compared for equality, so the text of the first pass must not remain for the
    // second.
    t.prompter.aMessages.clear();
  }
  // The 123.45 inserted before the upgrade reads as 123.4500 because the column keeps four
  // decimals. It is checked after both passes, so neither of them may touch it.
  EXPECT_EQ(owner.Value(S("SELECT d_odpis::text FROM ksz.maj_karty")).toString(), S("123.4500"));
}
