#include "money/HlavneOkno.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "vat/ObdobieDPHClient.h"
#include "vat/UCT_PodkladyDPHPrehlad.h"

#include <gtest/gtest.h>

namespace {

// What the working papers and the VAT closing need of the catalogue: their tables'
// columns, constraints and indexes, the routine of the claimed part, the class, the
// folder and its place in the menu, and the functions.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {QStringLiteral("podklady_dph_hlavicka"), QStringLiteral("podklady_dph_polozka"),
                             QStringLiteral("uzavierka_dph_log")}) +
         QStringLiteral("\n--\n") +
         KatalogDotazov(c,
                        {
                            "SELECT pg_get_functiondef(to_regproc('ksz.f_podiel_dph'))",
                            "SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 61",
                            "SELECT row_to_json(z)::text FROM ksz.zlozky z WHERE cislo_zlozky = 64",
                            "SELECT count(*)::text FROM ksz.strom WHERE zlozka = 64",
                            "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                            "WHERE cislo_funkcie IN (46, 109, 130)",
                        });
}

} // namespace

// A database of the version before had neither the working papers nor the closing's
// log and functions: opening it brings them as a new database has them, and the
// papers' folder opens its overview.
TEST(UCT_PodkladyDPHUpgrade, BringsThePapersAndTheClosingLog) {
  TObdobieDPHClient t;
  TSYS_Connection& owner = t.s.owner;
  const QString sNovy = Katalog(owner);
  owner.ExecScript(QStringLiteral(
      "DROP TABLE ksz.podklady_dph_polozka; DROP TABLE ksz.podklady_dph_hlavicka; DROP TABLE ksz.uzavierka_dph_log;"
      "DROP SEQUENCE ksz.uzavierka_dph_cislo; DROP FUNCTION ksz.f_podiel_dph;"
      "DELETE FROM ksz.strom WHERE zlozka = 64; DELETE FROM ksz.zlozky WHERE cislo_zlozky = 64;"
      "DELETE FROM ksz.funkcie WHERE cislo_funkcie IN (46, 109, 130); DELETE FROM ksz.triedy WHERE cislo_triedy = 61;"
      "UPDATE ksz.global_param SET param_value = '2.64.10' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  ASSERT_NE(Katalog(owner), sNovy);

  THlavneOkno okno(t.s.db);
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(Katalog(owner), sNovy);
  EXPECT_NE(dynamic_cast<TUCT_PodkladyDPHPrehlad*>(okno.Otvor(64)), nullptr) << t.s.Messages().toStdString();
}
