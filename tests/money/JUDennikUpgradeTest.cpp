#include "money/HlavneOkno.h"
#include "money/PokladnaClient.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

// What the single-entry journal's overview, its year closing and its statements need
// of the catalogue: class 51, its folder offered in the tree, function 83 and the reports, and
// the index of the stock cards' item numbers.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {QStringLiteral("ju_karty_hlavicka")}) + QStringLiteral("\n--\n") + KatalogDotazov(
      c, {
             "SELECT string_agg(row_to_json(t)::text, E'\\n') FROM ksz.triedy t WHERE cislo_triedy = 51",
             "SELECT string_agg(row_to_json(z)::text, E'\\n') FROM ksz.zlozky z WHERE cislo_zlozky = 53",
             "SELECT string_agg(modul || ':' || typ || ':' || zlozka, ' ' ORDER BY modul) FROM ksz.strom WHERE zlozka = 53",
             "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
             "WHERE cislo_triedy = 51",
             "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
             "WHERE cislo_triedy = 51",
         });
}

} // namespace

// A database of 2.64.47 had the single-entry journal's lines with no overview, no
// year closing and no statements, and its stock cards no index of their item numbers; opening it brings them as a new database has
// them, and the journal's folder opens in its overview.
TEST(UCT_JUDennikUpgrade, BringsTheJournalsOverviewClosingAndStatements) {
  TPokladnaClient t;
  TSYS_Connection& owner = t.s.owner;
  const QString sNovy = Katalog(owner);
  owner.ExecScript(QStringLiteral(
      "UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy = 51;"
      "UPDATE ksz.zlozky SET neponukat = 'A' WHERE cislo_zlozky = 53;"
      "DELETE FROM ksz.strom WHERE zlozka = 53; DELETE FROM ksz.funkcie WHERE cislo_funkcie = 83;"
      "DELETE FROM ksz.zostavy WHERE cislo_triedy = 51; DROP INDEX ksz.ju_karty_hlavicka_skladpol;"
      "UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  ASSERT_NE(Katalog(owner), sNovy);

  THlavneOkno okno(t.s.db);
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(Katalog(owner), sNovy);

  t.s.prompter.aMessages.clear();
  TSYS_PrehladGridForm* p = okno.Otvor(53);
  ASSERT_NE(p, nullptr) << t.s.Messages().toStdString();
  EXPECT_EQ(p->metaObject()->className(), QByteArray("TUCT_JUDennikPrehlad"));
  EXPECT_EQ(p->Hlavicka.RecordCount(), 0);
  EXPECT_EQ(t.s.Messages(), QString());
}
