#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the gross wages and the standing incomes are in the catalogue: their
// classes, the payroll's menu and their lines' lookups.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {
             "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
             "WHERE cislo_triedy IN (925, 926)",
             "SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) "
             "FROM ksz.strom s JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = 5",
             "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',' "
             "ORDER BY cislo_zlozky) FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' "
             "ORDER BY cislo_vztahu) FROM ksz.vztahy v WHERE v.trieda IN (925, 926)",
         });
}

// A database as 2.64.33 left it: the income classes without windows, line table,
// menu entries or lookups.
void PredoslaVerzia(TSYS_Connection& owner) {
  owner.ExecScript(S(
      "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL, tabulka_polozka = NULL "
      "WHERE cislo_triedy IN (925, 926);"
      "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka IN (925, 926);"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM ksz.vztahy "
      "WHERE trieda IN (925, 926));"
      "DELETE FROM ksz.vztahy WHERE trieda IN (925, 926);"
      "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
      "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '5')"));
}

} // namespace

// Opening a database of 2.64.33 brings the gross wages and the standing incomes as
// a new database has them, and the clerk opens both from the payroll's menu; run
// again, the upgrade changes nothing.
TEST(MZD_PrijmyUpgrade, BringsTheIncomeWindowsOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("Mzdy:2:925 Mzdy:2:926"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(S("TMZD_HrubeMzdyForm"))) << sNovy.toStdString();
  PredoslaVerzia(owner);
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    for (const int nTrieda : {925, 926}) {
      TSYS_PrehladGridForm* p = okno.Otvor(nTrieda);
      ASSERT_NE(p, nullptr) << t.Messages().toStdString();
      EXPECT_EQ(p->nTriedaG, nTrieda);
    }
  }
  owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
  t.prompter.aMessages.clear();
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}
