/*
 * Checks that opening an older database restores the report rows, lookup rows and address table of
 * the letters. Katalog renders them as one text, so the new, the stripped and the upgraded state
 * can be compared as strings. The test strips a new database, sets its version back and lets the
 * main window upgrade it.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The letters in the catalogue: their reports, their lookups and the delivered
// addresses of the postal submission sheet.
QString Katalog(TSYS_Connection& c) {
  // to_regclass gives NULL for a missing table instead of an error, so this also works after the
  // table is dropped, when the queries below would fail.
  if (!c.Value(S("SELECT to_regclass('ksz.vykaz_adresy') IS NOT NULL")).toBool())
    return S("bez adries");
  // The rows are ordered by key to make the texts comparable. The privileges come last: no INSERT
  // but SELECT for app gives the ending "falsetrue".
  return KatalogTabuliek(c, {S("vykaz_adresy")}) + u'\n' +
         KatalogDotazov(
             c, {
                    "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
                    "WHERE cislo_zostavy IN (1171, 1172, 1173, 1174, 1175, 3171, 3172)",
                    "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
                    "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
                    "FROM ksz.vztahy v WHERE v.cislo_vztahu IN (4, 64, 65, 86)",
                    "SELECT string_agg(row_to_json(a)::text, E'\\n' ORDER BY vykaz, verzia) FROM ksz.vykaz_adresy a",
                    "SELECT has_table_privilege('app', 'ksz.vykaz_adresy', 'INSERT')::text || "
                    "has_table_privilege('app', 'ksz.vykaz_adresy', 'SELECT')::text",
                });
}

} // namespace

// Opening a database of 2.64.47 brings the letters' reports and lookups and the
// delivered addresses as a new database has them; run again, it changes nothing.
TEST(ListyUpgrade, BringsTheLettersOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  // These checks keep the later comparisons from passing on a catalogue that lacks the letters.
  ASSERT_TRUE(sNovy.contains(S("TREP_UpomienkyForm"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(S("Podaj")) || sNovy.contains(S("EPH"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.endsWith(S("falsetrue"))) << sNovy.toStdString();
  owner.ExecScript(S("DELETE FROM ksz.zostavy WHERE cislo_zostavy IN (1171, 1172, 1173, 1174, 1175, 3171, 3172);"
                     "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (4, 64, 65, 86);"
                     "DELETE FROM ksz.vztahy WHERE cislo_vztahu IN (4, 64, 65, 86);"
                     "DROP TABLE ksz.vykaz_adresy;"
                     "UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(owner), sNovy);
  // The second round upgrades a database that is already complete, because each round ends by
  // setting the version back.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      // Constructing the window runs the upgrade; the block destroys it before the catalogue is
      // read again.
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(Katalog(owner), sNovy);
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta'"));
  }
}
