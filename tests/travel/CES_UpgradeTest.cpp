/*
 * Takes a text snapshot of the travel orders' catalogue from a new database, strips the database
 * down to its earlier state, and lets the main window upgrade it, so that the two snapshots can be
 * compared as strings. A second test keeps one main window open while a vehicle is saved, renamed
 * and deleted, and reads the window's trees after each step. Both tests start from their own
 * client session, whose owner connection reads and alters the database directly and whose
 * collected messages explain a failed step.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/shell/SYS_MainForm.h"
#include "travel/CES_VozidloForm.h"

#include <QTreeWidget>
#include <functional>

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The same five tables are dropped by PredoslaVerzia, so a table added here has to be added there
// too.
const QStringList aTabulky{S("ces_vozidlo"), S("ces_vzdialenosti"), S("ces_ucel"),
                           S("ces_cesty_hlavicka"), S("ces_cesty_polozka")};

// What the travel orders are in the catalogue: their tables, classes, folders, menu,
// lookups, functions, print and the print's functions.
QString Katalog(TSYS_Connection& c) {
  // Each query folds its rows into one string under an explicit ORDER BY. Without it PostgreSQL
  // may return equal rows in another order, and equal catalogues would compare as different.
  return KatalogTabuliek(c, aTabulky) +
         KatalogDotazov(
             c, {
                    "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                    "WHERE cislo_triedy BETWEEN 400 AND 403",
                    "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zlozky) FROM ksz.zlozky z "
                    "WHERE cislo_zlozky BETWEEN 402 AND 405",
                    "SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) "
                    "FROM ksz.strom s JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = 14",
                    "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
                    "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
                    "FROM ksz.vztahy v WHERE v.cislo_vztahu IN (40301, 40302, 406)",
                    "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                    "WHERE cislo_triedy BETWEEN 400 AND 403",
                    "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
                    "WHERE cislo_triedy = 403",
                    "SELECT string_agg(p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')', ' ' "
                    "ORDER BY p.proname) FROM pg_proc p WHERE p.pronamespace = 'ksz'::regnamespace "
                    "AND p.proname LIKE 'up_cestovny%'",
                });
}

// A database as 2.64.33 left it: no travel orders at all.
void PredoslaVerzia(TSYS_Connection& owner) {
  // One DROP TABLE names all five tables, so references among them do not dictate an order. The
  // functions are dropped without argument types, which PostgreSQL accepts only while each name
  // has a single overload. The rows go from the dependent tables first, such as vztahy_zlozky
  // before vztahy, and the number ranges match those read by Katalog.
  owner.ExecScript(S("DROP TABLE ksz.ces_cesty_polozka, ksz.ces_cesty_hlavicka, ksz.ces_ucel, ksz.ces_vzdialenosti, "
                     "ksz.ces_vozidlo;"
                     "DROP FUNCTION IF EXISTS ksz.up_cestovny_prikaz, ksz.up_cestovny_pol_prikaz;"
                     "DELETE FROM ksz.zostavy WHERE cislo_triedy = 403;"
                     "DELETE FROM ksz.funkcie WHERE cislo_triedy BETWEEN 400 AND 403;"
                     "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (40301, 40302, 406);"
                     "DELETE FROM ksz.vztahy WHERE cislo_vztahu IN (40301, 40302, 406);"
                     "DELETE FROM ksz.strom WHERE modul = 14;"
                     "DELETE FROM ksz.modul WHERE cislo_modulu = 14;"
                     "DELETE FROM ksz.zlozky WHERE cislo_zlozky BETWEEN 402 AND 405;"
                     "DELETE FROM ksz.triedy WHERE cislo_triedy BETWEEN 400 AND 403;"
                     "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
}

} // namespace

// Opening a database of 2.64.33 brings the travel orders as a new database has
// them, and the clerk opens the vehicles from the menu; run again, the upgrade
// changes nothing.
TEST(CES_Upgrade, BringsTheTravelOrdersOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  // The expected state has to be read before PredoslaVerzia removes it.
  const QString sNovy = Katalog(owner);
  // Module 14 is written as name:type:folder, here type 1 and folder 405. Finding it proves that
  // the snapshot is not empty, as two empty ones would also be equal.
  ASSERT_TRUE(sNovy.contains(S("Cestovné príkazy:1:405"))) << sNovy.toStdString();
  PredoslaVerzia(owner);
  // Shows that the snapshot notices the removal; otherwise the equality below could hold without
  // any upgrade.
  ASSERT_NE(Katalog(owner), sNovy);
  {
    // Constructing the window is enough to run the upgrade, and the block closes this window
    // before the next one is built.
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    TSYS_PrehladGridForm* p = okno.Otvor(405);
    ASSERT_NE(p, nullptr) << t.Messages().toStdString();
    EXPECT_EQ(p->nTriedaG, 401);
  }
  // Only the version goes back while the travel orders stay, so this time the upgrade meets
  // objects that already exist.
  owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
  // Messages() is compared as a whole below, so the first run's message must not remain in it.
  t.prompter.aMessages.clear();
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}

namespace {
// Every node text of the main window's navigation trees.
QStringList Strom(THlavneOkno& okno) {
  // Walks each tree depth first, a parent before its children, and takes the text of column 0.
  // Equal texts are kept, and findChildren also reaches trees nested deeper in the form.
  QStringList a;
  for (auto* pStrom : okno.form->findChildren<QTreeWidget*>()) {
    // A std::function is used because the lambda calls itself by name, which a lambda held in auto
    // cannot do.
    std::function<void(QTreeWidgetItem*)> fUzol = [&](QTreeWidgetItem* p) {
      a << p->text(0);
      for (int i = 0; i < p->childCount(); ++i)
        fUzol(p->child(i));
    };
    for (int i = 0; i < pStrom->topLevelItemCount(); ++i)
      fUzol(pStrom->topLevelItem(i));
  }
  return a;
}
} // namespace

// A vehicle saved in its shown form appears in the menu as its folder "BA123XY (3)",
// a new registration renames it there, and deleting it from its overview takes it
// out of the menu.
TEST(CES_Menu, TheMenuFollowsTheVehiclesFolder) {
  TClientSession t;
  THlavneOkno okno(t.db);
  // An empty list would let the "not contained" checks pass for nothing.
  ASSERT_FALSE(Strom(okno).isEmpty()) << t.Messages().toStdString();
  EXPECT_FALSE(Strom(okno).contains(S("BA123XY (3)")));
  TCES_VozidloForm f;
  ASSERT_TRUE(f.FReset(405)) << t.Messages().toStdString();
  f.show();
  // The folder's name is built from nazov and refer: "BA123XY" and "3" give "BA123XY (3)".
  const std::pair<const char*, const char*> aPolia[] = {{"refer", "3"}, {"nazov", "BA123XY"}, {"typ_vozidla", "Octavia"},
                                                        {"kod_auta", "AUS"}, {"meno", "Novák"}, {"bydlisko", "Nitra"},
                                                        {"odchod", "Nitra"}};
  for (const auto& [sPole, sHodnota] : aPolia)
    f.Hlavicka.FieldByName(S(sPole)).SetAsString(S(sHodnota));
  ASSERT_TRUE(f.FUpdate(true)) << t.Messages().toStdString();
  EXPECT_TRUE(Strom(okno).contains(S("BA123XY (3)"))) << Strom(okno).join(S(", ")).toStdString();
  // The record is put back into editing after the save, before its field is written again.
  f.Hlavicka.Edit();
  f.Hlavicka.FieldByName(S("nazov")).SetAsString(S("NR555AB"));
  ASSERT_TRUE(f.FUpdate(true)) << t.Messages().toStdString();
  // The old name must be gone as well as the new one present, which tells a rename from a second
  // folder.
  EXPECT_FALSE(Strom(okno).contains(S("BA123XY (3)")));
  EXPECT_TRUE(Strom(okno).contains(S("NR555AB (3)")));
  // The overview deletes by record number, so it is taken from the form that saved the vehicle.
  const int nVozidlo = f.nCislo_subjektu;
  f.hide();
  TSYS_PrehladGridForm* p = okno.Otvor(405);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  ASSERT_TRUE(p->FDelete(nVozidlo)) << t.Messages().toStdString();
  EXPECT_FALSE(Strom(okno).contains(S("NR555AB (3)")));
}
