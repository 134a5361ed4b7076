#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the asset year's processing needs of the catalogue: the card list's functions
// and report, and the indexes of the asset records' references.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {S("maj_uctovne_doklady")}) + S("\n--\n") +
         KatalogDotazov(c, {"SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                            "WHERE cislo_triedy = 508",
                            "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
                            "WHERE cislo_triedy = 508"});
}

} // namespace

// Opening a database of 2.64.62 gives the card list the December recalculation, the
// year closing, the cancel of a month closing, the card print and the cards' import
// dialog, and the asset records the indexes of their references, as a new database
// has them.
TEST(MAJ_KoniecRokaUpgrade, BringsTheFunctions) {
  TClientSession t;
  const QString sNovy = Katalog(t.owner);
  for (const char* s : {"TFNC_MajPrepUctForm", "TFNC_MajUzavierkaForm", "TFNC_MajZrusSpracovanieForm",
                        "TFNC_MajImportForm", "TREP_MAJKartaDMForm", "maj_uctovne_doklady_md"})
    ASSERT_TRUE(sNovy.contains(S(s))) << s << "\n" << sNovy.toStdString();
  t.owner.ExecScript(S("DELETE FROM ksz.funkcie WHERE cislo_funkcie IN (63, 65, 140);"
                       "DELETE FROM ksz.zostavy WHERE cislo_zostavy = 50801;"
                       "UPDATE ksz.funkcie SET param_okno = 'TFNC_ParamForm' WHERE cislo_funkcie = 107;"
                       "DROP INDEX ksz.maj_uctovne_doklady_maj_pohyb, ksz.maj_uctovne_doklady_md, "
                       "ksz.maj_uctovne_doklady_dal, ksz.maj_uctovne_doklady_maj_odbor, ksz.maj_uctovne_doklady_utvar, "
                       "ksz.maj_uctovne_doklady_okruh, ksz.maj_uctovne_doklady_pracovnik, ksz.maj_uctovne_doklady_stroj;"
                       "UPDATE ksz.global_param SET param_value = '2.64.62' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(t.owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(t.owner), sNovy);
}
