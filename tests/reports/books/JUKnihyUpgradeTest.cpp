#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

// The reports of single-entry books and what the report filter offers over them.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {"SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
          "WHERE param_okno LIKE 'TREP\\_JU%'",
          "SELECT string_agg(form_name || '|' || vyraz_text || '|' || expression || '|' || typ, E'\\n' "
          "ORDER BY form_name, vyraz_text) FROM ksz.filter_report WHERE form_name LIKE 'TREP\\_JU%'"});
}

} // namespace

// A database of the version before the books of single-entry books gets their
// reports and filter expressions as a new database has them; the statements listed
// before stay as they were.
TEST(JUKnihyUpgrade, BringsTheBooksOfSingleEntryBooks) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  for (const char* s : {"TREP_JUDennikForm", "TREP_JUVysledovkaForm", "TREP_JUZoznamMajForm", "TREP_JUPrijmyForm|Doklad"})
    ASSERT_TRUE(sNovy.contains(QLatin1String(s))) << s;
  owner.ExecScript(QStringLiteral(
      "DELETE FROM ksz.zostavy WHERE param_okno LIKE 'TREP\\_JU%' AND cislo_zostavy NOT IN (5111, 5112, 5113);"
      "DELETE FROM ksz.filter_report WHERE form_name LIKE 'TREP\\_JU%';"
      "UPDATE ksz.global_param SET param_value = '2.64.64' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}
