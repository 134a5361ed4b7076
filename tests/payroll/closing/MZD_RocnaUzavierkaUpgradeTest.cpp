#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the payroll's year work is in the catalogue: the classes of the vacation
// records, the calendar and the annual tax settlement, the payroll's menu, and the
// dialogs of the year closing, the calendar, the sick-pay tariffs, the vacations'
// recalculation, the settlement's deductions and the imports.
QString Katalog(TSYS_Connection& c) {
  return QStringList{KatalogTried(c, {910, 920, 927}), KatalogMenu(c, 5),
                     KatalogDotazov(c, {"SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) "
                                        "FROM ksz.funkcie f WHERE cislo_funkcie IN (69, 70, 74, 75, 101, 102, 121)"})}
      .join(QLatin1Char('\n'));
}

} // namespace

// A database of the version before them gets them as a new one has them, and the
// clerk opens the vacation records from the menu.
TEST(MZD_RocnaUzavierkaUpgrade, BringsTheYearsWorkOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  for (const char* s : {"TFNC_MzdVypTarifForm", "TFNC_MzdUzavRokForm", "TFNC_MzdKalendarForm", "TMZD_KalendarPrehlad",
                        "Mzdy:2:920", "Mzdy:2:927", "TMZD_RocZucPrehlad", "TMZD_RocZucForm", "TFNC_MzdGenZrazkyRzdForm",
                        "TFNC_MzdImportZakladneForm", "TMZD_DovolenkaPrehlad", "TFNC_MzdPrepDovForm", "Mzdy:2:910"})
    ASSERT_TRUE(sNovy.contains(S(s))) << s;
  owner.ExecScript(S("UPDATE ksz.funkcie SET param_okno = NULL WHERE cislo_funkcie IN (69, 70, 74, 75, 101, 102, 121);"
                     "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL WHERE cislo_triedy IN (910, 920, 927);"
                     "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka IN (910, 920, 927);"
                     "UPDATE ksz.global_param SET param_value = '2.64.71' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    t.prompter.aMessages.clear();
    EXPECT_NE(okno.Otvor(910), nullptr) << t.Messages().toStdString();
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}
