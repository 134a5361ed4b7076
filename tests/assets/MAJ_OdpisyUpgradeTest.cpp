/*
 * Checks an upgrade by comparing text: the catalogue rows of a new database are read first, then
 * removed and the stored version set back, and opening the main window must restore exactly the
 * same text. The comparison covers whole rows as JSON, so a difference in one column is enough to
 * fail.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The depreciation rows' class and the functions of the cards and their rows.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(c, {
                               "SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 507",
                               "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) "
                               "FROM ksz.funkcie f WHERE cislo_triedy BETWEEN 507 AND 508",
                           });
}

} // namespace

// Opening a database of 2.64.47 gives the depreciation rows their overview and
// function 85 as a new database has them; run again, the upgrade changes nothing.
TEST(MAJ_OdpisyUpgrade, BringsTheRowsOverviewAndItsBooking) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  // Read before anything is removed; the two checks below make sure the model itself holds the
  // expected entries.
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("TFNC_JUUctOdpisForm"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(S("TMAJ_OdpisyPrehlad"))) << sNovy.toStdString();
  owner.ExecScript(S("UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy = 507;"
                     "DELETE FROM ksz.funkcie WHERE cislo_triedy BETWEEN 507 AND 508;"
                     "UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta';"
                     "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                     "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                     "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
  // If the script had removed nothing, the comparison after the upgrade would hold without proving
  // anything.
  ASSERT_NE(Katalog(owner), sNovy);
  // The second round starts with the rows already there, so a duplicate or changed row would show.
  for (int i = 0; i < 2; ++i) {
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(Katalog(owner), sNovy);
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta'"));
    // The message is compared as a whole, so the first round's text must not remain.
    t.prompter.aMessages.clear();
  }
}
