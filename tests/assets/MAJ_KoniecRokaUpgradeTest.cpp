#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Opening a database of 2.64.62 gives the card list the December recalculation, the
// year closing, the cancel of a month closing, the card print and the cards' import
// dialog as a new database has them.
TEST(MAJ_KoniecRokaUpgrade, BringsTheFunctions) {
  TClientSession t;
  const QString sFunkcie = S("SELECT string_agg(row_to_json(f)::text, ';' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                             "WHERE cislo_funkcie IN (63, 65, 107, 140)");
  const QString sZostava = S("SELECT row_to_json(z)::text FROM ksz.zostavy z WHERE cislo_zostavy = 50801");
  const QString sNove = t.owner.Value(sFunkcie).toString(), sNovaZostava = t.owner.Value(sZostava).toString();
  ASSERT_TRUE(sNovaZostava.contains(S("TREP_MAJKartaDMForm"))) << sNovaZostava.toStdString();
  for (const char* s : {"TFNC_MajPrepUctForm", "TFNC_MajUzavierkaForm", "TFNC_MajZrusSpracovanieForm", "TFNC_MajImportForm"})
    ASSERT_TRUE(sNove.contains(S(s))) << sNove.toStdString();
  t.owner.ExecScript(S("DELETE FROM ksz.funkcie WHERE cislo_funkcie IN (63, 65, 140);"
                       "DELETE FROM ksz.zostavy WHERE cislo_zostavy = 50801;"
                       "UPDATE ksz.funkcie SET param_okno = 'TFNC_ParamForm' WHERE cislo_funkcie = 107;"
                       "UPDATE ksz.global_param SET param_value = '2.64.62' WHERE param_name = 'verzia_klienta'"));
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(t.owner.Value(sFunkcie).toString(), sNove);
  EXPECT_EQ(t.owner.Value(sZostava).toString(), sNovaZostava);
}
