/*
 * Removes function 62 from a fresh database, sets the stored client version back to 2.64.55 and
 * constructs the main window. The upgrade this triggers must restore a row whose JSON equals the
 * one read before the delete.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Opening a database of 2.64.55 gives the card list its monthly processing as a new
// database has it.
TEST(MAJ_MesacneSpracovanieUpgrade, BringsTheFunction) {
  TClientSession t;
  const QString sFunkcia = S("SELECT row_to_json(f)::text FROM ksz.funkcie f WHERE cislo_funkcie = 62");
  const QString sNova = t.owner.Value(sFunkcia).toString();
  ASSERT_TRUE(sNova.contains(S("TFNC_MajSpracovanieForm"))) << sNova.toStdString();
  t.owner.ExecScript(S("DELETE FROM ksz.funkcie WHERE cislo_funkcie = 62;"
                       "UPDATE ksz.global_param SET param_value = '2.64.55' WHERE param_name = 'verzia_klienta'"));
  {
    // Constructing the window is the only step between the delete and the final check, so the
    // restored row must come from it.
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(t.owner.Value(sFunkcia).toString(), sNova);
}
