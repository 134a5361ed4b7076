/*
 * Saves, edits and deletes bank statement lines through TUCT_BankaZaznam and then reads the
 * database to see what each step left in the registers of payments, advances and VAT. A test opens
 * a statement with Vypis, starts a line with Riadok, completes its fields through P or VyberParovy
 * and saves it with FUpdate, in that order. Expected results are single strings joined by SQL,
 * with amounts cast to two decimals so that they compare as text. Refusals are recognised by the
 * text collected in the prompter, which is emptied where an earlier message could be mistaken for
 * a new one.
 */
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/BankaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

// Adds advances to the bank client. The two Zaloha overloads differ by argument only: a type code
// inserts an advance and returns its number, a number reads back what has been drawn from that
// advance.
struct TRegistre : TBankaClient {
  // An advance of the partner in euro of 100.00, nothing drawn, of type sTyp.
  int Zaloha(const char* sTyp) {
    // The counter rises before use, so the advances of one test are named Z1, Z2 and so on. The
    // number returned here is also the key of the row inserted below.
    const int n = Zaznam(29, QStringLiteral("Z%1").arg(++nZaloh));
    // Document and line are 0 because no statement made this advance. Queries that select by
    // prv_doklad therefore pass over it and find only advances that a saved line created.
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                                "d_vystav, mena, datum_kurzu, suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny) "
                                "VALUES (:z, :t, :p, 'Z9', 0, 0, '2026-06-01', :m, '2026-06-01', 100, 0, 100, 0, 1, 1)"),
                 {{QStringLiteral("z"), n}, {QStringLiteral("t"), QString::fromLatin1(sTyp)},
                  {QStringLiteral("p"), nPartner}, {QStringLiteral("m"), nEUR}});
    return n;
  }
  // Drawn amount in the main currency, then in the advance's own, such as "30.00|30.00".
  QString Zaloha(int nZaloha) {
    return Text(QStringLiteral("SELECT concat_ws('|', suma_cerp::numeric(19,2), suma_cerp_cm::numeric(19,2)) "
                               "FROM ksz.zalohy WHERE cislo_subjektu = :d"),
                nZaloha);
  }
  int nZaloh = 0;
};

TSYS_Field& P(TUCT_BankaZaznam& z, const char* s) { return z.Polozka.FieldByName(QString::fromLatin1(s)); }

} // namespace

// One statement over an issued invoice: the collection paired by the typed symbol
// pays the invoice off, the received advance gets its advance record, the direct
// revenue with the 20 % code its VAT record out of its gross amount, the return of
// a provided advance draws from it; the header's sums and the line amounts of
// both currencies agree with the registers.
TEST(UCT_BankaRegistre, SavedLinesKeepTheRegistersInStep) {
  TRegistre t;
  TUCT_EpohZaznam f;
  f.Vytvor();
  ASSERT_TRUE(t.Faktura(f, {{"100", true}})) << t.s.Messages().toStdString();
  const int nPoskytnuta = t.Zaloha("U");
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));

  // The amount is typed as 0 on purpose: VyberParovy replaces it with the unpaid sum of the
  // invoice, 100.00 plus 20 % VAT, so 120.00 is stored.
  ASSERT_TRUE(t.Riadok(z, {"I", "0", "2026060001"}));
  const int nParovy = z.HladajParovy();
  ASSERT_EQ(nParovy, f.nCislo_subjektu) << t.s.Messages().toStdString();
  ASSERT_TRUE(z.VyberParovy(nParovy));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();

  ASSERT_TRUE(t.Riadok(z, {"R", "40", "Z7", true}));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();

  // 120 is the gross amount. With the 20 % code set before the save it splits into a base of 120 /
  // 1.20 = 100.00 and a tax of 20.00.
  ASSERT_TRUE(t.Riadok(z, {"+", "120"}));
  P(z, "SADZBA").SetAsInteger(t.nKod20);
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();

  // An S line has to name the advance it draws from, so ZALOHA is filled in before the save;
  // without it the line check refuses the line.
  ASSERT_TRUE(t.Riadok(z, {"S", "30", "", true}));
  P(z, "ZALOHA").SetAsInteger(nPoskytnuta);
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();

  const int nVypis = z.nCislo_subjektu;
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws(':', riadok, operacia, suma_r::numeric(19,2), "
                                  "suma_r_cm::numeric(19,2), coalesce(zal_suma, 0)::numeric(19,2)), ' ' ORDER BY riadok) "
                                  "FROM ksz.bankove_vypisy_polozka WHERE cislo_subjektu = :d"),
                   nVypis),
            QStringLiteral("1:I:120.00:120.00:0.00 2:R:40.00:40.00:0.00 3:+:120.00:120.00:0.00 4:S:30.00:30.00:30.00"));
  // Inflow and outflow in the main currency, then the same pair in the statement's currency. I, R,
  // + and S all count as inflows: 120 + 40 + 120 + 30 = 310.
  EXPECT_EQ(t.Sumy(nVypis), QStringLiteral("310.00|0.00|310.00|0.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', typ, suma::numeric(19,2), parovy) FROM ksz.uhrady "
                                  "WHERE prv_doklad = :d"),
                   nVypis),
            QStringLiteral("I|120.00|%1").arg(f.nCislo_subjektu));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT neuhr_suma_cm::numeric(19,2)::text FROM ksz.pohladavky_hlavicka "
                                  "WHERE cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("0.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', prv_riadok, typ, suma::numeric(19,2), suma_cm::numeric(19,2), "
                                  "kurz::numeric(19,4), pocet_meny::numeric(19,0), trim(parznak)) FROM ksz.zalohy "
                                  "WHERE prv_doklad = :d"),
                   nVypis),
            QStringLiteral("2|I|40.00|40.00|1.0000|1|Z7"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', prv_riadok, zaklad::numeric(19,2), dph::numeric(19,2), strana) "
                                  "FROM ksz.suma_dph WHERE prv_doklad = :d"),
                   nVypis),
            QStringLiteral("3|100.00|20.00|VYS"));
  EXPECT_EQ(t.Zaloha(nPoskytnuta), QStringLiteral("30.00|30.00"));

  // Deleting the return gives the drawn amount back.
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 4));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Zaloha(nPoskytnuta), QStringLiteral("0.00|0.00"));
  EXPECT_EQ(t.Sumy(nVypis), QStringLiteral("280.00|0.00|280.00|0.00"));
}

// Once an invoice drew from the advance an R line made, the line can be neither
// changed nor deleted.
TEST(UCT_BankaRegistre, DrawnAdvanceFreezesItsLine) {
  TRegistre t;
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
  ASSERT_TRUE(t.Riadok(z, {"R", "40", "Z7", true}));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  // Stands in for the drawing invoice by writing 10 of the 40 as drawn, directly into the advance
  // that the R line made.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = 10, suma_cerp_cm = 10 WHERE prv_doklad = :d"),
                 {{QStringLiteral("d"), z.nCislo_subjektu}});
  z.Polozka.Edit();
  // 50 would still cover the 10 already drawn, so the refusal comes from the drawing itself and
  // not from too small an amount.
  P(z, "SUMA_R").SetAsCurrency(Currency(50));
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_TRUE(t.s.Messages().startsWith(QStringLiteral(
      "Zo zálohy už bolo čerpané, alebo na ňu už bol vystavený daňový doklad - oprava nie je povolená !")))
      << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  // Drops the refused edit and reloads the stored statement, so that the deletion is tried on the
  // line as saved, with 40.
  z.FCancel();
  ASSERT_TRUE(z.FRetrieve(z.nCislo_subjektu));
  EXPECT_FALSE(z.FDeletePolozka(true));
  EXPECT_TRUE(t.s.Messages().contains(
      QStringLiteral("Riadok č. 1 - zo sumy zálohy už bolo čerpané, vymazanie nie je povolené !")))
      << t.s.Messages().toStdString();
  // The sum is still 40.00: neither the edit to 50 nor the deletion got through.
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu), QStringLiteral("40.00|0.00|40.00|0.00"));
}

// Lines that cannot keep their records are refused and leave nothing: a return
// drawn from an advance with a tax document, an advance kept in a third currency,
// and a foreign advance whose main-currency amount comes to 0.00.
TEST(UCT_BankaRegistre, LinesThatCannotKeepTheirRecordsAreRefused) {
  TRegistre t;
  const int nUSD = t.Zaznam(15, QStringLiteral("USD"));
  const int nSDokladom = t.Zaloha("U");
  // The advance's own number serves as its tax document, since the case needs only a filled
  // dan_doklad.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET dan_doklad = :z WHERE cislo_subjektu = :z"),
                 {{QStringLiteral("z"), nSDokladom}});
  // A 0 in nZaloha or nMenaR leaves that field of the line untouched. In the last case 0.01 koruna
  // converts to less than half a cent, which rounds to 0.00 euro and leaves no amount to derive a
  // rate from.
  const struct {
    const char* sNazov;
    bool bCZK;
    TBankaClient::TRiadok r;
    int nZaloha, nMenaR;
    const char* sSprava;
  } aPripady[] = {
      {"return of an advance with a tax document", false, {"S", "30", "", true}, nSDokladom, 0,
       "Na zálohu už bol vystavený daňový doklad, čerpanie je možné cez faktúru !"},
      {"advance in a third currency", true, {"R", "100", "Z7", true}, 0, nUSD,
       "Čerpanie v inej cudzej mene ako mena dokladu nie možné !"},
      {"advance worth nothing in euro", true, {"R", "0.01", "Z7", true}, 0, 0,
       "Suma riadku v tuzemskej mene je nulová, kurz zálohy nie je možné určiť !"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    t.s.prompter.aMessages.clear();
    TUCT_BankaZaznam z;
    ASSERT_TRUE(t.Vypis(z, c.bCZK ? t.nZlozkaCZK : t.nZlozkaEUR));
    ASSERT_TRUE(t.Riadok(z, c.r));
    // Set in each case, so that a missing rate date cannot be what refuses the line.
    P(z, "DATUM_KURZU_O").SetAsDate(QDate(2026, 6, 15));
    if (c.nZaloha)
      P(z, "ZALOHA").SetAsInteger(c.nZaloha);
    if (c.nMenaR)
      P(z, "MENA_R").SetAsInteger(c.nMenaR);
    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
  }
  // Counted once after the loop, over the whole tables, so a leftover of any case would show. The
  // advance inserted above has prv_doklad 0 and stays out of the second count, while its untouched
  // suma_cerp gives the 0.00.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', (SELECT count(*) FROM ksz.bankove_vypisy_hlavicka), "
                                  "(SELECT count(*) FROM ksz.zalohy WHERE prv_doklad > 0), "
                                  "(SELECT sum(suma_cerp)::numeric(19,2) FROM ksz.zalohy))")),
            QStringLiteral("0|0|0.00"));
}

// A payment of a received advance invoice, picked on its line, pays the invoice off
// and makes a provided advance of the supplier with the invoice's symbol, which a
// final invoice will draw; deleting the line takes the advance away and opens the
// invoice again.
TEST(UCT_BankaRegistre, PaidAdvanceInvoiceBecomesAProvidedAdvance) {
  TRegistre t;
  const int nZalohova = t.Zaznam(35, QStringLiteral("ZF0001"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zavazky_hlavicka (cislo_subjektu, partner, parznak, d_dodania, "
                                "d_vyhotovenia, d_evidencie, d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, "
                                "zaloha_suma_cm, suma, suma_cm, neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, "
                                "opravny, mena, datum_kurzu) VALUES (:z, :p, 'ZAL77', '2026-06-01', '2026-06-01', "
                                "'2026-06-01', '2026-06-20', 'Z', 200, 200, 0, 0, 200, 200, 200, 200, 1, 1, 'Z', 'N', "
                                ":m, '2026-06-01')"),
                 {{QStringLiteral("z"), nZalohova}, {QStringLiteral("p"), t.nPartner}, {QStringLiteral("m"), t.nEUR}});
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
  // Starts as a plain expense of 0; picking the invoice turns it into a U line and brings in the
  // unpaid 200.00.
  ASSERT_TRUE(t.Riadok(z, {"-", "0"}));
  ASSERT_TRUE(z.VyberParovy(nZalohova)) << t.s.Messages().toStdString();
  EXPECT_EQ(P(z, "OPERACIA").AsString(), QStringLiteral("U"));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();

  // The partner is compared inside the query, so the expected text holds "true" and not a number
  // that depends on the database.
  const QString sZalohy = QStringLiteral("SELECT concat_ws('|', typ, (partner = :p)::text, trim(parznak), "
                                         "suma::numeric(19,2), coalesce(suma_cerp, 0)::numeric(19,2)) FROM ksz.zalohy WHERE prv_doklad = :d");
  // Reads the statement number at the time of each call, so the same query serves before and after
  // the deletion.
  const auto zalohy = [&] {
    return t.s.owner.Value(sZalohy, {{QStringLiteral("p"), t.nPartner}, {QStringLiteral("d"), z.nCislo_subjektu}})
        .toString();
  };
  EXPECT_EQ(zalohy(), QStringLiteral("U|true|ZAL77|200.00|0.00"));
  const QString sNeuhradene = QStringLiteral("SELECT neuhr_suma::numeric(19,2)::text FROM ksz.zavazky_hlavicka "
                                             "WHERE cislo_subjektu = :d");
  EXPECT_EQ(t.Text(sNeuhradene, nZalohova), QStringLiteral("0.00"));
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu), QStringLiteral("0.00|200.00|0.00|200.00"));

  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 1));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  // An existing row would give at least the separators of concat_ws, so an empty string means that
  // the advance row itself is gone, not merely set to zero.
  EXPECT_EQ(zalohy(), QString());
  EXPECT_EQ(t.Text(sNeuhradene, nZalohova), QStringLiteral("200.00"));
}
