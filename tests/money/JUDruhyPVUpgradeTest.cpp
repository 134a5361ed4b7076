#include "money/HlavneOkno.h"
#include "money/PokladnaClient.h"
#include "support/KatalogKlienta.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

// What the kinds of income and expense, the stock cards, the opening state's card,
// the low-value assets and the internal documents' posting need of the catalogue:
// the kinds', the cards' and the register's tables, classes 49, 53, 174 and 356 with
// their folders and their place in the menu, their lookups, the internal documents'
// functions.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {QStringLiteral("ju_druhpv"), QStringLiteral("ju_karty_hlavicka"),
                             QStringLiteral("ju_karty_polozka"), QStringLiteral("ju_km")}) +
         QStringLiteral("\n--\n") +
         KatalogDotazov(c, {
                               "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                               "WHERE cislo_triedy IN (49, 53, 174, 356)",
                               "SELECT string_agg(row_to_json(v)::text, E'\\n' ORDER BY cislo_vztahu) FROM ksz.vztahy v "
                               "WHERE trieda IN (53, 356)",
                               "SELECT string_agg(cislo_vztahu || '>' || cislo_zlozky, ' ' ORDER BY cislo_vztahu) "
                               "FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (5301, 35601, 35602)",
                               "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zlozky) FROM ksz.zlozky z "
                               "WHERE cislo_zlozky IN (50, 51, 55, 174, 356)",
                               "SELECT string_agg(modul || ':' || typ || ':' || zlozka, ' ' ORDER BY zlozka) "
                               "FROM ksz.strom WHERE zlozka IN (50, 51, 55, 174, 356)",
                               "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                               "WHERE cislo_triedy IN (52, 53)",
                           });
}

} // namespace

// A database of 2.64.43 had kinds without statement line, section or direction,
// their codes unique in their folder, no overview or form, no place in the menu,
// stock cards of an item and opening state only, no movements, no card of the
// single-entry opening state, no register of low-value assets and no posting runs of
// the internal documents. Opening it brings them as a new
// database has them; a kind kept takes its direction from its folder and no
// statement line.
TEST(UCT_JUDruhyPVUpgrade, BringsTheKindsStockCardsAndPostingRuns) {
  TPokladnaClient t;
  TSYS_Connection& owner = t.s.owner;
  const QString sNovy = Katalog(owner);
  owner.ExecScript(QStringLiteral(
      "ALTER TABLE ksz.ju_druhpv DROP COLUMN riadvyk, DROP COLUMN paragraf, DROP COLUMN typ;"
      "DELETE FROM ksz.funkcie WHERE cislo_triedy IN (52, 53);"
      "DROP TABLE ksz.ju_karty_polozka;"
      "ALTER TABLE ksz.ju_karty_hlavicka DROP COLUMN mj, DROP COLUMN datum, DROP COLUMN cena_ks, DROP COLUMN stav_ks;"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu = 5301; DELETE FROM ksz.vztahy WHERE trieda = 53;"
      "DELETE FROM ksz.strom WHERE zlozka = 55; DELETE FROM ksz.zlozky WHERE cislo_zlozky = 55;"
      "DELETE FROM ksz.triedy WHERE cislo_triedy = 53;"
      "DELETE FROM ksz.strom WHERE zlozka = 174; DELETE FROM ksz.zlozky WHERE cislo_zlozky = 174;"
      "DELETE FROM ksz.triedy WHERE cislo_triedy = 174;"
      "DROP TABLE ksz.ju_km; DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (35601, 35602);"
      "DELETE FROM ksz.vztahy WHERE trieda = 356; DELETE FROM ksz.strom WHERE zlozka = 356;"
      "DELETE FROM ksz.zlozky WHERE cislo_zlozky = 356; DELETE FROM ksz.triedy WHERE cislo_triedy = 356;"
      "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL WHERE cislo_triedy = 49;"
      "UPDATE ksz.zlozky SET jednoznacna_referencia = 'A' WHERE cislo_zlozky IN (50, 51);"
      "DELETE FROM ksz.strom WHERE zlozka IN (50, 51);"
      "UPDATE ksz.global_param SET param_value = '2.64.43' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  const int nVydavok = t.Zaznam(51, QStringLiteral("V01"), 0), nPrijem = t.Zaznam(50, QStringLiteral("P01"), 0);
  for (int n : {nVydavok, nPrijem})
    owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu) VALUES (:c)"), {{QStringLiteral("c"), n}});

  THlavneOkno okno(t.s.db);
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(Katalog(owner), sNovy);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', riadvyk, typ), ';' ORDER BY cislo_subjektu) "
                                  "FROM ksz.ju_druhpv")),
            QStringLiteral("00|V;00|P"));
}
