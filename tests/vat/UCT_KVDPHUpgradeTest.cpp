#include "money/HlavneOkno.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/KVDPHClient.h"
#include "vat/UCT_KVDPHPrehlad.h"

#include <gtest/gtest.h>

namespace {

// What the control statement brings to the catalogue: its tables with their keys and
// indexes, the class, the folder and its place in the tree, the function, the
// lookups of the class and of the computation's dialog, and the payment-date function.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {QStringLiteral("kv_dph_hlavicka"), QStringLiteral("kv_dph_polozka")}) +
         QStringLiteral("\n--\n") +
         KatalogDotazov(
             c, {
                    "SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 58",
                    "SELECT row_to_json(z)::text FROM ksz.zlozky z WHERE cislo_zlozky = 60",
                    "SELECT count(*)::text FROM ksz.strom WHERE zlozka = 60",
                    "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f WHERE "
                    "cislo_triedy = 58",
                    "SELECT string_agg(row_to_json(v)::text, E'\\n' ORDER BY cislo_vztahu) FROM ksz.vztahy v "
                    "WHERE trieda = 58 OR cislo_vztahu = 446",
                    "SELECT string_agg(cislo_vztahu || '>' || cislo_zlozky, ' ' ORDER BY cislo_vztahu, cislo_zlozky) "
                    "FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 5801 AND 5813 OR cislo_vztahu = 446",
                    "SELECT string_agg(pg_get_functiondef(p.oid), E'\\n') FROM pg_proc p JOIN pg_namespace n ON n.oid "
                    "= p.pronamespace "
                    "WHERE n.nspname = 'ksz' AND p.proname = 'f_get_datum_uhrady_k'",
                });
}

} // namespace

// A database of the version before the control statement had none of it. Opening
// it brings the control statement as a new database has it; its folder then opens
// the statements' overview, whose function computes a statement.
TEST(UCT_KVDPHUpgrade, BringsTheControlStatementToAnOlderDatabase) {
  TKVDPHClient t;
  TSYS_Connection& owner = t.s.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(QStringLiteral("TUCT_KVDPHForm")));
  owner.ExecScript(QStringLiteral(
      "DROP TABLE ksz.kv_dph_polozka; DROP TABLE ksz.kv_dph_hlavicka; DROP FUNCTION ksz.f_get_datum_uhrady_k;"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 5801 AND 5813 OR cislo_vztahu = 446;"
      "DELETE FROM ksz.vztahy WHERE trieda = 58 OR cislo_vztahu = 446; DELETE FROM ksz.strom WHERE zlozka = 60;"
      "DELETE FROM ksz.zlozky WHERE cislo_zlozky = 60; DELETE FROM ksz.funkcie WHERE cislo_triedy = 58;"
      "DELETE FROM ksz.triedy WHERE cislo_triedy = 58;"
      "UPDATE ksz.global_param SET param_value = '2.64.12' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2025' WHERE param_name = 'uctovny_rok'"));
  ASSERT_NE(Katalog(owner), sNovy);

  THlavneOkno okno(t.s.db);
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(Katalog(owner), sNovy);
  t.s.prompter.aMessages.clear();
  EXPECT_NE(dynamic_cast<TUCT_KVDPHPrehlad*>(okno.Otvor(60)), nullptr) << t.s.Messages().toStdString();
}
