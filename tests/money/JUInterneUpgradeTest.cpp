#include "money/HlavneOkno.h"
#include "money/PokladnaClient.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

// What the documents of 2.64.10 need of the catalogue: the columns, keys and
// indexes of the single-entry internal documents' tables; the classes 28 and 52
// with their folders, menu entries, lookups and functions; the functions and the
// dialog lookups of the self-assessment, the renumbering and the split of expenses.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {QStringLiteral("ju_interne_hlavicka"), QStringLiteral("ju_interne_polozka")}) +
         QStringLiteral("\n--\n") +
         KatalogDotazov(
             c, {
                    "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                    "WHERE cislo_triedy IN (28, 52)",
                    "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zlozky) FROM ksz.zlozky z "
                    "WHERE cislo_zlozky IN (54, 401)",
                    "SELECT string_agg(modul || ':' || typ || ':' || zlozka, ' ' ORDER BY zlozka) FROM ksz.strom "
                    "WHERE zlozka IN (54, 401)",
                    "SELECT string_agg(row_to_json(v)::text, E'\\n' ORDER BY cislo_vztahu) FROM ksz.vztahy v "
                    "WHERE trieda IN (28, 52) OR cislo_vztahu IN (82, 159, 170, 362, 364, 367)",
                    "SELECT string_agg(z.cislo_vztahu || '>' || z.cislo_zlozky, ' ' ORDER BY z.cislo_vztahu, "
                    "z.cislo_zlozky) "
                    "FROM ksz.vztahy_zlozky z JOIN ksz.vztahy v USING (cislo_vztahu) "
                    "WHERE v.trieda IN (28, 52) OR v.cislo_vztahu IN (82, 159, 170, 362, 364, 367)",
                    "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                    "WHERE cislo_funkcie IN (30, 87, 89, 90, 124, 136, 141, 142) OR cislo_triedy IN (28, 29)",
                });
}

} // namespace

// A database of 2.64.09 knew the single-entry internal documents only as the warning
// of unposted documents counted them (a header of its state, deleted only by hand),
// and had neither the received advances' tax documents nor the functions of the
// self-assessment of cash documents and invoices, the renumbering of cash documents
// and invoices and the split of expenses. Opening it brings them as a new database
// has them; an earlier header keeps its row and goes with its register row.
TEST(UCT_JUInterneUpgrade, BringsTheInternalDocumentsAndFunctionsToADatabaseMadeBeforeThem) {
  TPokladnaClient t;
  TSYS_Connection& owner = t.s.owner;
  const QString sNovy = Katalog(owner);
  owner.ExecScript(QStringLiteral(
      "DROP TABLE ksz.ju_interne_polozka; DROP TABLE ksz.ju_interne_hlavicka;"
      "CREATE TABLE ksz.ju_interne_hlavicka (cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty, stav char(1));"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM ksz.vztahy WHERE trieda IN (28, 52)) "
      "OR cislo_vztahu IN (82, 159, 362, 364) OR (cislo_vztahu = 170 AND cislo_zlozky = 51);"
      "DELETE FROM ksz.vztahy WHERE trieda IN (28, 52) OR cislo_vztahu IN (82, 159, 362, 364);"
      "DELETE FROM ksz.strom WHERE zlozka IN (54, 401); DELETE FROM ksz.zlozky WHERE cislo_zlozky IN (54, 401);"
      "DELETE FROM ksz.funkcie WHERE cislo_funkcie IN (30, 87, 89, 90, 124, 136, 141, 142) OR cislo_triedy = 28 "
      "OR cislo_funkcie BETWEEN 2901 AND 2903;"
      "DELETE FROM ksz.triedy WHERE cislo_triedy IN (28, 52);"
      "UPDATE ksz.global_param SET param_value = '2.64.09' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  // A header the dashboard counted, of a register row in a folder of the test's own.
  owner.Exec(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (9102, 'Záznamy testu')"));
  const int nStary = t.Zaznam(9102, QStringLiteral("ID000007"));
  owner.Exec(QStringLiteral("INSERT INTO ksz.ju_interne_hlavicka (cislo_subjektu, stav) VALUES (:d, 'Z')"),
             {{QStringLiteral("d"), nStary}});

  THlavneOkno okno(t.s.db);
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(Katalog(owner), sNovy);

  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', stav, coalesce(suma_pri::text, '-')) FROM ksz.ju_interne_hlavicka "
                                  "WHERE cislo_subjektu = :d"),
                   nStary),
            QStringLiteral("Z|-"));

  t.s.prompter.aMessages.clear();
  TSYS_PrehladGridForm* p = okno.Otvor(54);
  ASSERT_NE(p, nullptr) << t.s.Messages().toStdString();
  EXPECT_EQ(p->metaObject()->className(), QByteArray("TUCT_JUInternePrehlad"));
  EXPECT_EQ(p->Hlavicka.RecordCount(), 0);
  // Its register row goes first; the header goes with it.
  owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :d"), {{QStringLiteral("d"), nStary}});
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_interne_hlavicka WHERE cislo_subjektu = :d"), nStary),
            QStringLiteral("0"));
}
