#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Adresy(TSYS_Connection& c) {
  return KatalogDotazov(c, {"SELECT string_agg(row_to_json(a)::text, E'\\n' ORDER BY vykaz, verzia) "
                            "FROM ksz.vykaz_adresy a"});
}

} // namespace

// Opening a database of 2.64.60 brings the agency's addresses of the monthly premium
// report as a new database has them; run again, it changes nothing.
TEST(SocPoistUpgrade, BringsTheAgencysAddresses) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Adresy(owner);
  ASSERT_TRUE(sNovy.contains(S("\"mvpp2026\""))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(S("MVPP_PORTAL"))) << sNovy.toStdString();
  owner.ExecScript(S("DELETE FROM ksz.vykaz_adresy WHERE vykaz LIKE 'MVPP%';"
                     "UPDATE ksz.global_param SET param_value = '2.64.60' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Adresy(owner), sNovy);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(Adresy(owner), sNovy);
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.60' WHERE param_name = 'verzia_klienta'"));
  }
}

// Opening a database of 2.64.67 brings the namespace host of the schemas before 2021
// as a new database has it.
TEST(SocPoistUpgrade, BringsTheOlderSchemasNamespaces) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Adresy(owner);
  for (const char* s : {"\"mvpp2013\"", "\"mvpp2016\"", "\"mvpp2018\"", "\"mvpp2019\""})
    ASSERT_TRUE(sNovy.contains(S(s))) << s;
  owner.ExecScript(S("DELETE FROM ksz.vykaz_adresy WHERE verzia IN ('mvpp2013', 'mvpp2016', 'mvpp2018', 'mvpp2019');"
                     "UPDATE ksz.global_param SET param_value = '2.64.67' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Adresy(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Adresy(owner), sNovy);
}

// Opening a database of 2.64.87 brings the report of irregular incomes to the
// employees' overview and the agency's namespace host of its schemas (2013 to
// 2026) and its filing page, as a new database has them; run again, it changes
// nothing.
TEST(SocPoistUpgrade, BringsTheIrregularIncomesReport) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const auto stav = [&owner] {
    return Adresy(owner) + u'\n' +
           KatalogDotazov(owner, {"SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) "
                                  "FROM ksz.zostavy z WHERE param_okno = 'TREP_MZDNpForm'"});
  };
  const QString sNovy = stav();
  for (const char* s : {"\"vpp2013\"", "\"vpp2016\"", "\"vpp2018\"", "\"vpp2019\"", "\"vpp2021\"", "\"vpp2022\"",
                        "\"vpp2023\"", "\"vpp2026\"", "VPP_PORTAL", "TREP_MZDNpForm"})
    ASSERT_TRUE(sNovy.contains(S(s))) << s;
  owner.ExecScript(S("DELETE FROM ksz.vykaz_adresy WHERE vykaz LIKE 'VPP%'; "
                     "DELETE FROM ksz.zostavy WHERE param_okno = 'TREP_MZDNpForm'; "
                     "UPDATE ksz.global_param SET param_value = '2.64.87' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(stav(), sNovy);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(stav(), sNovy);
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.87' WHERE param_name = 'verzia_klienta'"));
  }
}
