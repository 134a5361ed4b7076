/*
 * Takes a text snapshot of the payroll catalogue, strips rows and columns from it, constructs the
 * main window and expects the second snapshot to equal the first. The snapshot serves as its own
 * reference, so no expected catalogue text is kept here.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The dialogs of the year closing, the calendar and the sick-pay tariffs, and the
// calendar's class and menu place.
QString Katalog(TSYS_Connection& c) {
  // The ORDER BY inside each aggregate keeps the text comparable between runs. The menu query
  // takes the whole of module 5, so a stray or doubled entry also breaks the equality.
  return KatalogDotazov(
      c, {
             "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
             "WHERE cislo_funkcie IN (69, 70, 74)",
             "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
             "WHERE cislo_triedy = 920",
             "SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) "
             "FROM ksz.strom s JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = 5",
         });
}

} // namespace

// A database of the version before them gets them as a new one has them.
TEST(MZD_RocnaUzavierkaUpgrade, BringsTheDialogsOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  // Guards against a reference that already lacks the entries; "Mzdy:2:920" is module name, typ
  // and zlozka.
  for (const char* s : {"TFNC_MzdVypTarifForm", "TFNC_MzdUzavRokForm", "TFNC_MzdKalendarForm", "TMZD_KalendarPrehlad", "Mzdy:2:920"})
    ASSERT_TRUE(sNovy.contains(S(s))) << s;
  owner.ExecScript(S("UPDATE ksz.funkcie SET param_okno = NULL WHERE cislo_funkcie IN (69, 70, 74);"
                     "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL WHERE cislo_triedy = 920;"
                     "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka = 920;"
                     "UPDATE ksz.global_param SET param_value = '2.64.71' WHERE param_name = 'verzia_klienta'"));
  // Without a visible difference here the final comparison would pass even if nothing were
  // restored.
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}
