#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The vacation records in the catalogue: their class, their place in the payroll's
// menu and the recalculation's function.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(c, {"SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 910",
                            "SELECT count(*)::text FROM ksz.strom WHERE modul = 5 AND zlozka = 910",
                            "SELECT row_to_json(f)::text FROM ksz.funkcie f WHERE cislo_funkcie = 75"});
}

} // namespace

// A database of 2.64.73, whose vacation records have no windows, no place in the
// menu and no recalculation dialog, gets them as a new database has them, and the
// clerk opens the records from the menu.
TEST(MZD_DovolenkyUpgrade, BringsTheVacationRecordsOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("TMZD_DovolenkaPrehlad")) && sNovy.contains(S("TFNC_MzdPrepDovForm"))) << sNovy.toStdString();
  owner.ExecScript(S("UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL WHERE cislo_triedy = 910;"
                     "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka = 910;"
                     "UPDATE ksz.funkcie SET param_okno = NULL WHERE cislo_funkcie = 75;"
                     "UPDATE ksz.global_param SET param_value = '2.64.73' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    t.prompter.aMessages.clear();
    EXPECT_NE(okno.Otvor(910), nullptr) << t.Messages().toStdString();
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}
