/*
 * Tests that opening an older client database upgrades it to the state of a new one. Each test
 * takes a text snapshot of a new client's catalogue, takes the schema back by SQL and lowers the
 * stored version, then opens the main window and compares a second snapshot with the first. The
 * order matters: the snapshot must precede the script, and the script must precede THlavneOkno,
 * whose constructor already opens the client. Documents stored before the upgrade show that data
 * survives it.
 */
#include "accounting/rules/UCT_StavPenazi.h"
#include "money/HlavneOkno.h"
#include "money/PokladnaClient.h"
#include "money/UCT_PokladnaPrehlad.h"
#include "support/TestVerzia.h"
#include "support/QStringPrint.h"
#include "system/core/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

// What the cash documents need of the catalogue: the columns of their tables, their
// keys and indexes, the class, the template folder, the lookups of the class, the
// relation rows of the template and the functions.
QString Katalog(TSYS_Connection& c) {
  // Each query yields one text, sorted inside the aggregate, so row order in the tables can't
  // cause a difference. Columns are sorted by name and their position is left out, so a column
  // added by ALTER TABLE equals one from CREATE TABLE. Without coalesce, a column with no length
  // or precision would become null and string_agg would drop it. The regclass casts raise an error
  // when a table is missing, so both must exist.
  const char* aDotazy[] = {
      "SELECT string_agg(table_name || '.' || column_name || ' ' || data_type || coalesce(' ' || "
      "character_maximum_length, '') || coalesce(' ' || numeric_precision || ',' || numeric_scale, '') || ' ' || "
      "is_nullable || ' ' || is_identity, E'\\n' ORDER BY table_name, column_name) FROM information_schema.columns "
      "WHERE table_schema = 'ksz' AND table_name IN ('pokladnicne_doklady_hlavicka', 'pokladnicne_doklady_polozka')",
      "SELECT string_agg(conrelid::regclass || ' ' || conname || ' ' || pg_get_constraintdef(oid), E'\\n' "
      "ORDER BY conrelid::regclass::text, conname) FROM pg_constraint WHERE conrelid IN "
      "('ksz.pokladnicne_doklady_hlavicka'::regclass, 'ksz.pokladnicne_doklady_polozka'::regclass)",
      "SELECT string_agg(indexdef, E'\\n' ORDER BY indexname) FROM pg_indexes WHERE schemaname = 'ksz' "
      "AND tablename IN ('pokladnicne_doklady_hlavicka', 'pokladnicne_doklady_polozka')",
      "SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 21",
      "SELECT row_to_json(z)::text FROM ksz.zlozky z WHERE cislo_zlozky = 1",
      "SELECT string_agg(row_to_json(v)::text, E'\\n' ORDER BY cislo_vztahu) FROM ksz.vztahy v WHERE trieda = 21",
      "SELECT string_agg(cislo_vztahu || '>' || cislo_zlozky, ' ' ORDER BY cislo_vztahu, cislo_zlozky) "
      "FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 2101 AND 2111 OR cislo_zlozky = 1",
      "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f WHERE cislo_triedy = 21",
  };
  QStringList a;
  // A null result becomes an empty part, so the separators still keep each query at its place.
  for (const char* s : aDotazy)
    a << c.Value(QString::fromLatin1(s)).toString();
  return a.join(QStringLiteral("\n--\n"));
}

// A folder's class and the relations it is the target of.
QString Zlozka(TSYS_Connection& c, int nZlozka) {
  // A folder of class 21 targeted by relations 2101 and 2102 gives "21:2101 2102"; one with
  // neither class nor relations gives "-:".
  return c.Value(QStringLiteral("SELECT coalesce(trieda::text, '-') || ':' || coalesce((SELECT string_agg(cislo_vztahu::text, "
                                "' ' ORDER BY cislo_vztahu) FROM ksz.vztahy_zlozky WHERE cislo_zlozky = z.cislo_zlozky), '') "
                                "FROM ksz.zlozky z WHERE cislo_zlozky = :z"),
                 {{QStringLiteral("z"), nZlozka}})
      .toString();
}

} // namespace

// A database of 2.64.08 knew the cash documents only as the dashboard and the
// report functions read them (header and lines with every column, deleted only by
// hand), had no class, template folder or lookups, and its desks' folders were made
// without a class. Opening it brings the cash documents as a new database has them;
// the earlier folders and a folder made after open the cash documents' overview,
// which lists an earlier document and deletes it with its lines.
TEST(UCT_PokladnaUpgrade, BringsTheCashDocumentsToADatabaseMadeBeforeThem) {
  TPokladnaClient t;
  TSYS_Connection& owner = t.s.owner;
  // Taken while the database is still as new; after the script below it would describe the old
  // state.
  const QString sNovy = Katalog(owner);
  const QString sZlozkaNova = Zlozka(owner, t.nZlozkaEUR);
  // A new desk's folder must match template folder 1 in class and relations, which makes this text
  // the expected value for the desks' folders after the upgrade too.
  ASSERT_EQ(sZlozkaNova, Zlozka(owner, 1));
  // Dependent rows and tables go first: the lines table before the headers it references, and the
  // relations' folder rows before the relations, which the subquery still needs to find them. Each
  // arg call fills every place of its marker, so two calls serve both lists of folders. The
  // lowered verzia_klienta is what makes the next opening upgrade the database.
  owner.ExecScript(
      QStringLiteral(
          "DROP TABLE ksz.pokladnicne_doklady_polozka; DROP TABLE ksz.pokladnicne_doklady_hlavicka;"
          "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM ksz.vztahy "
          "WHERE trieda = 21) OR cislo_zlozky IN (1, %1, %2);"
          "DELETE FROM ksz.vztahy WHERE trieda = 21; DELETE FROM ksz.zlozky WHERE cislo_zlozky = 1;"
          "UPDATE ksz.zlozky SET trieda = NULL WHERE cislo_zlozky IN (%1, %2);"
          "DELETE FROM ksz.funkcie WHERE cislo_triedy = 21; DELETE FROM ksz.triedy WHERE cislo_triedy = 21;"
          "CREATE TABLE ksz.pokladnicne_doklady_hlavicka (cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty, "
          "stav char(1), datum date, pokladna integer, datum_kurzu date, kurz numeric(19,4), pocet_meny numeric(19,4), "
          "mena integer, partner integer, p_nazov varchar(255), p_ico varchar(10), p_dic varchar(14), "
          "p_icdph varchar(14), suma_dokl numeric(19,4), suma_dokl_cm numeric(19,4), typ char(1), kod_kv char(2), "
          "datum_kv date, dodatocne_kv char(1), por_cislo_dokladu varchar(40), por_cislo_pov_dokladu varchar(40));"
          "CREATE INDEX pokladnicne_doklady_pokladna ON ksz.pokladnicne_doklady_hlavicka (pokladna) "
          "INCLUDE (typ, suma_dokl, suma_dokl_cm);"
          "CREATE TABLE ksz.pokladnicne_doklady_polozka (cislo_objektu integer GENERATED BY DEFAULT AS IDENTITY "
          "PRIMARY KEY, cislo_subjektu integer NOT NULL REFERENCES ksz.pokladnicne_doklady_hlavicka, riadok integer, "
          "text_r varchar(100), operacia char(1), parznak varchar(10), sadzba integer, odsek char(1), "
          "suma_r numeric(19,4), suma_r_cm numeric(19,4), kontacia integer, parovy integer, zaloha integer, "
          "zal_suma numeric(19,4), ucet integer, utvar integer, okruh integer);"
          "CREATE INDEX pokladnicne_doklady_polozka_subjekt ON ksz.pokladnicne_doklady_polozka (cislo_subjektu);"
          "UPDATE ksz.global_param SET param_value = '2.64.08' WHERE param_name = 'verzia_klienta';"
          "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'")
          .arg(t.nZlozkaEUR)
          .arg(t.nZlozkaCZK));
  // The document is stored only now, in the recreated tables, so it is data the upgrade meets and
  // has to keep. The register row, the header and the line follow the foreign keys.
  const int nStary = t.Zaznam(t.nZlozkaEUR, QStringLiteral("PD0100001"));
  owner.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, stav, typ, suma_dokl) "
                            "VALUES (:d, 'Z', 'P', 25)"),
             {{QStringLiteral("d"), nStary}});
  owner.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_polozka (cislo_subjektu, riadok, text_r, operacia, "
                            "suma_r, suma_r_cm) VALUES (:d, 1, 'Tržba', '+', 25, 25)"),
             {{QStringLiteral("d"), nStary}});
  // Makes sure the script really took the class and the relations away; otherwise the comparison
  // after the upgrade would prove nothing.
  ASSERT_EQ(Zlozka(owner, t.nZlozkaEUR), QStringLiteral("-:"));

  THlavneOkno okno(t.s.db);
  // Stops the test when the client didn't open, since the checks below need the upgraded database
  // and a usable window.
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
  // The whole message text is compared, so an extra warning or error during the upgrade fails the
  // test as well.
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(Katalog(owner), sNovy);
  // Comparing the catalogue covers only template folder 1; the two desks' own folders existed
  // before and must be given the class and relations separately.
  EXPECT_EQ(Zlozka(owner, t.nZlozkaEUR), sZlozkaNova);
  EXPECT_EQ(Zlozka(owner, t.nZlozkaCZK), sZlozkaNova);

  // Removes the upgrade's message, so that the later check for no messages covers only the new
  // desk and the opened overviews.
  t.s.prompter.aMessages.clear();
  // This desk is made after the upgrade, so its folder shows whether the upgraded template works
  // for new desks.
  const int nPokladna = t.s.NovyZaznam(19, 21,
                                       {{QStringLiteral("refer"), QStringLiteral("03")},
                                        {QStringLiteral("nazov"), QStringLiteral("Nová")},
                                        {QStringLiteral("datum"), QDate(2026, 1, 1)},
                                        {QStringLiteral("miesto"), QStringLiteral("Nitra")},
                                        {QStringLiteral("mena"), t.nEUR}});
  ASSERT_GT(nPokladna, 0) << t.s.Messages().toStdString();
  const int nZlozkaNova = owner.Value(QStringLiteral("SELECT zlozka_pk FROM ksz.pokladne WHERE cislo_subjektu = :p"),
                                      {{QStringLiteral("p"), nPokladna}})
                              .toInt();
  EXPECT_EQ(Zlozka(owner, nZlozkaNova), sZlozkaNova);

  for (int nZlozka : {t.nZlozkaEUR, t.nZlozkaCZK, nZlozkaNova}) {
    TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
    // dynamic_cast of null gives null, so a folder that opened no overview fails here just like
    // one with another class. EXPECT lets the loop go on to the remaining folders.
    EXPECT_NE(dynamic_cast<TUCT_PokladnaPrehlad*>(p), nullptr) << nZlozka << ": " << t.s.Messages().toStdString();
  }
  EXPECT_EQ(t.s.Messages(), QString());
  // Opened again because the loop ended on the new desk's folder, and the document is in the euro
  // desk's.
  TSYS_PrehladGridForm* p = okno.Otvor(t.nZlozkaEUR);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->Hlavicka.RecordCount(), 1);
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("refer")).AsString(), QStringLiteral("PD0100001"));
  EXPECT_TRUE(p->FDelete(nStary)) << t.s.Messages().toStdString();
  // The counts can't be negative, so the sum is 0 only when the register row, the header and the
  // line are all gone. With the document still there it would be 1 + 1 + 1 = 3.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d) + "
                                  "(SELECT count(*) FROM ksz.pokladnicne_doklady_hlavicka WHERE cislo_subjektu = :d) + "
                                  "(SELECT count(*) FROM ksz.pokladnicne_doklady_polozka WHERE cislo_subjektu = :d)"),
                   nStary),
            QStringLiteral("0"));
}

namespace {

// The year column of the cash documents' headers, its index and triggers, as the
// catalogue has them.
QString RokHlavicky(TSYS_Connection& c) {
  // concat_ws leaves out parts that are missing, so a lost trigger or index shortens the text
  // instead of making it null. Function definitions are compared as full text, so the upgrade must
  // create them with the same wording as a new database has.
  return c
      .Value(QStringLiteral(
          "SELECT concat_ws(E'\\n', (SELECT string_agg(column_name || ' ' || data_type, ',') FROM "
          "information_schema.columns WHERE table_schema = 'ksz' AND table_name = 'pokladnicne_doklady_hlavicka' AND "
          "column_name = 'rok'), (SELECT indexdef FROM pg_indexes WHERE schemaname = 'ksz' AND indexname = "
          "'pokladnicne_doklady_pokladna'), (SELECT string_agg(pg_get_triggerdef(oid), E'\\n' ORDER BY tgname) FROM "
          "pg_trigger WHERE tgname LIKE 'pokladnicne_doklady_rok%'), (SELECT string_agg(pg_get_functiondef(p.oid), "
          "E'\\n' ORDER BY proname) FROM pg_proc p WHERE proname LIKE 'pokladnicne_doklady_rok%' OR proname = "
          "'referencia_obsadena'))"))
      .toString();
}

} // namespace

// A database of 2.64.14 summed a desk's documents by the year of their register
// rows: opening it gives the headers there are their year, and the desk's balance
// stays what it was, with the index, triggers and code check a new database has.
TEST(UCT_PokladnaUpgrade, HeadersGetTheYearOfTheirRegisterRows) {
  TPokladnaClient t;
  TSYS_Connection& owner = t.s.owner;
  const QString sNovy = RokHlavicky(owner);
  // If the names in the query matched nothing, both snapshots would be empty and equal, and the
  // later comparison would pass for nothing.
  ASSERT_FALSE(sNovy.isEmpty());
  ASSERT_GT(t.Uloz(t.nZlozkaEUR, "P", {{"+", "100"}, {"+", "20.5"}}), 0) << t.s.Messages().toStdString();
  ASSERT_GT(t.Uloz(t.nZlozkaEUR, "V", {{"-", "30"}}), 0) << t.s.Messages().toStdString();
  const int nMinuly = t.Uloz(t.nZlozkaEUR, "P", {{"+", "7"}});
  ASSERT_GT(nMinuly, 0) << t.s.Messages().toStdString();
  // Moves the third receipt to an earlier year through its register row alone, so it should count
  // in the opening balance rather than in this year's receipts.
  owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET rok = 2025 WHERE cislo_subjektu = :d"),
             {{QStringLiteral("d"), nMinuly}});
  // Reads the balance anew at each call, so the same lambda serves before and after the upgrade.
  // The order is opening, receipts, expenditure and closing.
  const auto stav = [&] {
    const TUCT_StavPenazi st = GetStavPokladne(t.nZlozkaEUR);
    return QStringLiteral("%1/%2/%3/%4")
        .arg(st.nPocStavTM.ToNumeric(), st.nPrijemTM.ToNumeric(), st.nVydajTM.ToNumeric(), st.nKonStavTM.ToNumeric());
  };
  const QString sStav = stav();
  // Opening is 500 + 7 from the 2025 receipt = 507, receipts are 100 + 20.5 = 120.5 and
  // expenditure is 30, so closing is 507 + 120.5 - 30 = 597.5.
  EXPECT_EQ(sStav, QStringLiteral("507.0000/120.5000/30.0000/597.5000"));
  // The triggers go before their functions, which PostgreSQL won't drop while a trigger uses them.
  // Dropping the rok column also drops the index built on it, which frees the name
  // pokladnicne_doklady_pokladna for the older index created next.
  owner.ExecScript(QStringLiteral(
      "DROP TRIGGER pokladnicne_doklady_rok_subjektu ON ksz.subjekty;"
      "DROP TRIGGER pokladnicne_doklady_rok ON ksz.pokladnicne_doklady_hlavicka;"
      "DROP FUNCTION ksz.pokladnicne_doklady_rok_subjektu(); DROP FUNCTION ksz.referencia_obsadena(integer, integer, text);"
      "ALTER TABLE ksz.pokladnicne_doklady_hlavicka DROP COLUMN rok;"
      "DROP FUNCTION ksz.pokladnicne_doklady_rok();"
      "CREATE INDEX pokladnicne_doklady_pokladna ON ksz.pokladnicne_doklady_hlavicka (pokladna) "
      "INCLUDE (typ, suma_dokl, suma_dokl_cm);"
      "UPDATE ksz.global_param SET param_value = '2.64.14' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));

  THlavneOkno okno(t.s.db);
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(RokHlavicky(owner), sNovy);
  // IS NOT DISTINCT FROM also takes two nulls as equal, so the lower bound of 2000 is needed to
  // shut out headers left without a year. All three documents must count, including the one moved
  // to 2025.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.pokladnicne_doklady_hlavicka h JOIN ksz.subjekty s "
                                  "USING (cislo_subjektu) WHERE h.rok IS NOT DISTINCT FROM s.rok AND h.rok > :d"),
                   2000),
            QStringLiteral("3"));
  // The same text as before the script means the 7 still sits in the opening balance and didn't
  // move into this year's receipts.
  EXPECT_EQ(stav(), sStav);
}
