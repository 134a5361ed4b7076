#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The classes of sick leave, children and tax bonus in the catalogue, the payroll's
// menu and the days of an absence the employer pays.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {
             "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
             "WHERE cislo_triedy IN (903, 904, 909)",
             "SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) "
             "FROM ksz.strom s JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = 5",
             "SELECT string_agg(concat_ws('|', rok, kod, hodnota, zdroj), E'\\n' ORDER BY rok, kod) "
             "FROM ksz.mzd_zakonne_hodnoty WHERE kod LIKE 'dpn.%'",
         });
}

// A database as 2.64.33 left it: the three classes without their windows and line
// tables, not in the menu, no delivered days of absence.
void PredoslaVerzia(TSYS_Connection& owner) {
  owner.ExecScript(S(
      "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL, tabulka_polozka = NULL "
      "WHERE cislo_triedy IN (903, 904, 909);"
      "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka IN (903, 904, 909);"
      "DELETE FROM ksz.mzd_zakonne_hodnoty WHERE kod LIKE 'dpn.%';"
      "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
      "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '6')"));
}

} // namespace

// Opening a database of 2.64.33 brings the windows of sick leave, children and the
// tax bonus and the delivered days of absence as a new database has them; the clerk
// opens each from the payroll's menu. Run again, the upgrade changes nothing.
TEST(MZD_DpnDetiUpgrade, BringsTheWindowsAndTheDaysOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("Mzdy:2:909")) && sNovy.contains(S("2026|dpn.platene_dni|14.0000|")))
      << sNovy.toStdString();
  PredoslaVerzia(owner);
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    for (int nTrieda : {909, 904, 903}) {
      TSYS_PrehladGridForm* p = okno.Otvor(nTrieda);
      ASSERT_NE(p, nullptr) << nTrieda << t.Messages().toStdString();
      EXPECT_EQ(p->nTriedaG, nTrieda) << t.Messages().toStdString();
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
