/*
 * Takes the rows of class 508 in ksz.funkcie and ksz.zostavy as the expected text, deletes a part
 * of them, sets the stored client version back and opens the main window, after which the same
 * text has to be there again.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Each row goes in with all its columns and sorted by its number, so a restored row that differs
// in a single column already makes the texts unequal.
QString Funkcie(TSYS_Connection& c) {
  return KatalogDotazov(c, {"SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                            "WHERE cislo_triedy = 508",
                            "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
                            "WHERE cislo_triedy = 508"});
}

} // namespace

// Opening a database of 2.64.70 gives the card list the movement of a card and the plan of
// the accounting depreciation as a new database has them.
TEST(MAJ_PohybKartyUpgrade, BringsTheMovement) {
  TClientSession t;
  const QString sNovy = Funkcie(t.owner);
  for (const char* s : {"TFNC_MajPohybyForm", "TREP_MAJPlanUctOdpForm", "TREP_MAJDanVyrForm", "TREP_MAJKPDanForm",
                        "TREP_MAJPredpokladDanOdpForm", "TREP_MAJInventuraForm", "TREP_MAJZarForm", "TREP_MAJRozuctForm"})
    ASSERT_TRUE(sNovy.contains(S(s))) << s << "\n" << sNovy.toStdString();
  t.owner.ExecScript(S("DELETE FROM ksz.funkcie WHERE cislo_funkcie = 66;"
                       "DELETE FROM ksz.zostavy WHERE cislo_zostavy BETWEEN 50802 AND 50811;"
                       "UPDATE ksz.global_param SET param_value = '2.64.70' WHERE param_name = 'verzia_klienta'"));
  // Without this check a DELETE that matched no row would let the last comparison pass with
  // nothing restored.
  ASSERT_NE(Funkcie(t.owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Funkcie(t.owner), sNovy);
}
