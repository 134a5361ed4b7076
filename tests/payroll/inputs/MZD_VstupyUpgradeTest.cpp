/*
 * Takes a catalogue snapshot of two payroll line tables in a new database, sets their foreign keys
 * and the stored version back, and lets the main window upgrade them. The catalogue must then
 * equal the snapshot, and a transaction storing lines before headers must commit.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QStringList aTabulky{S("mzd_prijem_polozka"), S("mzd_zrazky_polozka")};

} // namespace

// A database of the version before it gets the lines of the incomes and deductions
// referring to their header checked at the commit, as a new database has them; a
// header and its lines written in one transaction, lines first, then store.
TEST(MZD_VstupyUpgrade, TheLinesReferToTheirHeaderAtTheCommit) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = KatalogTabuliek(owner, aTabulky);
  // Without deferral in the new database, the later comparison with this snapshot would prove
  // nothing about it.
  ASSERT_TRUE(sNovy.contains(S("DEFERRABLE INITIALLY DEFERRED"))) << sNovy.toStdString();
  owner.ExecScript(S("ALTER TABLE ksz.mzd_prijem_polozka ALTER CONSTRAINT mzd_prijem_polozka_cislo_subjektu_fkey "
                     "NOT DEFERRABLE;"
                     "ALTER TABLE ksz.mzd_zrazky_polozka ALTER CONSTRAINT mzd_zrazky_polozka_cislo_subjektu_fkey "
                     "NOT DEFERRABLE;"
                     "UPDATE ksz.global_param SET param_value = '2.64.80' WHERE param_name = 'verzia_klienta'"));
  // Shows that the snapshot notices the altered keys; otherwise the equality after the upgrade
  // could hold with nothing upgraded.
  ASSERT_NE(KatalogTabuliek(owner, aTabulky), sNovy);
  {
    // Constructing the window runs the upgrade, and the block destroys it before the catalogue is
    // read again.
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(KatalogTabuliek(owner, aTabulky), sNovy);
  owner.ExecScript(S("BEGIN;"
                     "INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov, vytvoril, zmenil) "
                     "VALUES (987654, 926, 2026, 'X', 'X', 0, 0), (987655, 934, 2026, 'Y', 'Y', 0, 0);"
                     "INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok) VALUES (987654, 1);"
                     "INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok) VALUES (987655, 1);"
                     "INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, mesiac, stale) VALUES (987654, 4, 'A');"
                     "INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, mesiac, stale) VALUES (987655, 4, 'A');"
                     "COMMIT"));
  // One line under each header gives 1 + 1 = 2; a rolled back transaction would leave 0.
  EXPECT_EQ(owner.Value(S("SELECT (SELECT count(*) FROM ksz.mzd_prijem_polozka WHERE cislo_subjektu = 987654) + "
                          "(SELECT count(*) FROM ksz.mzd_zrazky_polozka WHERE cislo_subjektu = 987655)"))
                .toInt(),
            2);
}
