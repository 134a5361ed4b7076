/*
 * Compares JSON snapshots of one report's rows: read first, then deleted with the client version
 * set back, they must return identical once the main window is constructed.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Whole rows are joined in order of cislo_zostavy, so a difference in any column changes the text.
QString Zostava(TSYS_Connection& c) {
  return KatalogDotazov(c, {"SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) "
                            "FROM ksz.zostavy z WHERE param_okno = 'TREP_MZDHlasenieZmenaForm'"});
}

} // namespace

// Opening a database of 2.64.75 brings the change-of-payer report into the
// employees' report list as a new database has it; run again, it changes nothing.
TEST(ZmenaUpgrade, BringsTheChangeOfPayerReport) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Zostava(owner);
  ASSERT_TRUE(sNovy.contains(S("Hlásenie o zmene platiteľa ZP"))) << sNovy.toStdString();
  owner.ExecScript(S("DELETE FROM ksz.zostavy WHERE param_okno = 'TREP_MZDHlasenieZmenaForm';"
                     "UPDATE ksz.global_param SET param_value = '2.64.75' WHERE param_name = 'verzia_klienta'"));
  // Proves the delete took effect; otherwise the comparisons below could pass with nothing
  // restored.
  ASSERT_NE(Zostava(owner), sNovy);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(Zostava(owner), sNovy);
    // Lets the second pass upgrade with the rows already present, where a repeated insert would
    // show.
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.75' WHERE param_name = 'verzia_klienta'"));
  }
}
