#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the annual tax settlement and the imports of employees are in the catalogue:
// the settlement's class, the payroll's menu and the functions of both classes.
QString Katalog(TSYS_Connection& c) {
  return QStringList{KatalogTried(c, {927}), KatalogMenu(c, 5), KatalogFunkcii(c, {902, 927})}.join(QLatin1Char('\n'));
}

} // namespace

// A database of the version before gets the settlement's windows and folder and the
// dialogs of its deductions and of the imports as a new one has them.
TEST(MZD_RocZucUpgrade, BringsTheSettlementOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  for (const char* s : {"Mzdy:2:927", "TMZD_RocZucPrehlad", "TMZD_RocZucForm", "TFNC_MzdGenZrazkyRzdForm",
                        "TFNC_MzdImportZakladneForm"})
    ASSERT_TRUE(sNovy.contains(S(s))) << s;
  owner.ExecScript(S("DELETE FROM ksz.strom WHERE modul = 5 AND zlozka = 927;"
                     "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL WHERE cislo_triedy = 927;"
                     "UPDATE ksz.funkcie SET param_okno = NULL WHERE cislo_funkcie IN (101, 102, 121);"
                     "UPDATE ksz.global_param SET param_value = '2.64.71' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}
