#include "accounting/rules/UCT_StavPenazi.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/PokladnaClient.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

TSYS_Field& P(TUCT_PokladnaZaznam& z, const char* s) { return z.Polozka.FieldByName(QString::fromLatin1(s)); }

} // namespace

// A new document takes the desk of its folder with the desk's currency, the working
// date and the year's defaults; in the main currency its rate is 1 for 1 unit, in
// the koruna the rate waits for its date. Two desks number apart, receipts and
// expenditures of one desk from one series.
TEST(UCT_PokladnaZaznam, NewDocumentTakesItsDeskAndItsSeries) {
  TPokladnaClient t;
  const struct {
    const char* sNazov;
    int nZlozka, nPokladna;
    const char *sMena, *sKurz;
  } aPripady[] = {{"euro", t.nZlozkaEUR, t.nPokladnaEUR, "EUR", "1.0000"}, {"koruna", t.nZlozkaCZK, t.nPokladnaCZK, "CZK", ""}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TUCT_PokladnaZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(p.nZlozka)) << t.s.Messages().toStdString();
    EXPECT_EQ(z.Pole("POKLADNA").AsInteger(), p.nPokladna);
    EXPECT_EQ(z.Pole("MENA_REFER").AsString().trimmed(), QString::fromLatin1(p.sMena));
    EXPECT_EQ(z.Pole("KURZ").IsNull() ? QString() : z.Pole("KURZ").AsCurrency().ToNumeric(), QString::fromLatin1(p.sKurz));
    EXPECT_EQ(z.Pole("POCET_MENY").AsCurrency(), Currency(1));
    EXPECT_EQ(z.Pole("DATUM").AsDate(), QDate(2026, 6, 15));
    EXPECT_EQ(z.Pole("TYP").AsString(), QStringLiteral("P"));
    EXPECT_EQ(z.Pole("STAV").AsString().trimmed(), QStringLiteral("Z"));
    EXPECT_EQ(z.Pole("DODATOCNE_KV").AsString(), QStringLiteral("N"));
  }
  const int nPrijem = t.Uloz(t.nZlozkaEUR, "P", {{"+", "10"}});
  const int nVydaj = t.Uloz(t.nZlozkaEUR, "V", {{"-", "5"}});
  const int nDruha = t.Uloz(t.nZlozkaCZK, "P", {{"+", "10"}});
  ASSERT_TRUE(nPrijem > 0 && nVydaj > 0 && nDruha > 0) << t.s.Messages().toStdString();
  const auto refer = [&](int n) {
    return t.Text(QStringLiteral("SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = :d"), n);
  };
  EXPECT_EQ(refer(nPrijem), QStringLiteral("PD0100001"));
  EXPECT_EQ(refer(nVydaj), QStringLiteral("PD0100002"));
  EXPECT_EQ(refer(nDruha), QStringLiteral("PD0200001"));
}

// The totals count a line without VAT code by its amount and a line with one by its
// base and VAT: a receipt of a "+" line of 100.00 at 20 % has one VAT record of
// 100.00 / 20.00 on the output side and the total 120.00; an expenditure the same on
// the input side. In the koruna the main-currency amount is the converted one.
TEST(UCT_PokladnaZaznam, TotalsCountBaseAndVat) {
  TPokladnaClient t;
  const struct {
    const char *sNazov, *sTyp, *sOp;
    bool bCZK;
    const char *sSumy, *sDPH;
  } aPripady[] = {
      {"receipt with VAT", "P", "+", false, "170.00|170.00", "100.00|20.00|VYS"},
      {"expenditure with VAT", "V", "-", false, "170.00|170.00", "100.00|20.00|VST"},
      {"koruna receipt", "P", "+", true, "6.80|170.00", "4.00|0.80|VYS"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    const int n = t.Uloz(c.bCZK ? t.nZlozkaCZK : t.nZlozkaEUR, c.sTyp, {{c.sOp, "100", true}, {c.sOp, "50"}});
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Sumy(n), QString::fromLatin1(c.sSumy));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', zaklad::numeric(19,2), dph::numeric(19,2), strana), "
                                    "';') FROM ksz.suma_dph WHERE prv_doklad = :d"),
                     n),
              QString::fromLatin1(c.sDPH));
  }
}

// Another user saves a line of the receipt while its header is saved: the rounding
// line waits for the other's line lock and is numbered after the other's line, not
// alongside it.
TEST(UCT_PokladnaZaznam, RoundingLineWaitsForAnotherUsersLine) {
  TPokladnaClient t;
  const int n = t.Uloz(t.nZlozkaEUR, "P", {{"+", "7.12"}});
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  t.Zaokruhlovanie("111");
  const int nPid = t.s.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  // What the other user's line save holds until it commits: the lock and line 2.
  THoldingSession druhy(t.s.db, nPid, [&] {
    TSYS_Connection& spojenie = SYS_ConnectionForm->SQLConnect;
    spojenie.AdvisoryLock(TLockKind::Riadky, n);
    spojenie.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_polozka (cislo_subjektu, riadok, text_r, "
                                 "operacia, suma_r_cm, suma_r) VALUES (:d, 2, 'Druhý', '+', 0, 0)"),
                  {{QStringLiteral("d"), n}});
  });
  ASSERT_TRUE(druhy.Holding());
  TUCT_PokladnaZaznam z;
  z.Vytvor();
  ASSERT_TRUE(z.FRetrieve(n)) << t.s.Messages().toStdString();
  z.Hlavicka.Edit();
  z.Pole("NAZOV").SetAsString(QStringLiteral("Hotovosť"));
  EXPECT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_TRUE(druhy.SawWait()) << "the rounding did not wait for the other user";
  EXPECT_EQ(t.Riadky(n),
            (QStringList{"1|Hotovosť|+|7.12|7.12", "2|Druhý|+|0.00|0.00", "3|Zaokrúhlenie|+|-0.02|-0.02"}));
}

// With rounding to tens of cents mathematically a receipt of 7.12 gets a "+" line
// "Zaokrúhlenie" of -0.02 with the year's template and the total 7.10; an edit that
// makes the total round keeps the line at 0.00, a further save leaves one line; an
// expenditure is never rounded. A receipt in a year without the template is not
// saved, even with rounding switched off; an expenditure is.
TEST(UCT_PokladnaZaznam, ReceiptsAreRoundedByTheirRoundingLine) {
  TPokladnaClient t;
  t.Zaokruhlovanie("111");
  TUCT_PokladnaZaznam z;
  ASSERT_TRUE(t.Doklad(z, t.nZlozkaEUR));
  ASSERT_TRUE(t.Riadok(z, {"+", "7.12"}));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  EXPECT_EQ(t.Riadky(n), (QStringList{"1|Hotovosť|+|7.12|7.12", "2|Zaokrúhlenie|+|-0.02|-0.02"}));
  EXPECT_EQ(t.Sumy(n), QStringLiteral("7.10|7.10"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.pokladnicne_doklady_polozka p JOIN ksz.spolocne_ucty s "
                                  "ON s.rok = 2026 AND s.kont_zaokr = p.kontacia WHERE p.cislo_subjektu = :d"),
                   n),
            QStringLiteral("1"));

  // The first line becomes 7.20: the rounding line stays at 0.00.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pokladnicne_doklady_polozka SET suma_r = 7.20, suma_r_cm = 7.20 "
                                "WHERE cislo_subjektu = :d AND riadok = 1"),
                 {{QStringLiteral("d"), n}});
  for (int i = 0; i < 2; ++i) {
    TUCT_PokladnaZaznam e;
    e.Vytvor();
    ASSERT_TRUE(e.FRetrieve(n)) << t.s.Messages().toStdString();
    e.Hlavicka.Edit();
    e.Pole("NAZOV").SetAsString(QStringLiteral("Hotovosť %1").arg(i));
    ASSERT_TRUE(e.FUpdate(true)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(n), (QStringList{"1|Hotovosť|+|7.20|7.20", "2|Zaokrúhlenie|+|0.00|0.00"}));
    EXPECT_EQ(t.Sumy(n), QStringLiteral("7.20|7.20"));
  }

  const int nVydaj = t.Uloz(t.nZlozkaEUR, "V", {{"-", "7.12"}});
  ASSERT_GT(nVydaj, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(nVydaj).size(), 1);
  EXPECT_EQ(t.Sumy(nVydaj), QStringLiteral("7.12|7.12"));

  t.Zaokruhlovanie("011");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET kont_zaokr = NULL WHERE rok = 2026"));
  t.s.prompter.aMessages.clear();
  const int nPred = t.Text(QStringLiteral("SELECT count(*) FROM ksz.pokladnicne_doklady_hlavicka")).toInt();
  EXPECT_EQ(t.Uloz(t.nZlozkaEUR, "P", {{"+", "5"}}), 0);
  EXPECT_TRUE(t.s.Messages().contains(
      QStringLiteral("Nie je nastavená kontácia pre zaokrúhlovanie pokladničných dokladov !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.pokladnicne_doklady_hlavicka")).toInt(), nPred);
  EXPECT_GT(t.Uloz(t.nZlozkaEUR, "V", {{"-", "5"}}), 0) << t.s.Messages().toStdString();
}

// What the checks refuse, each with its message and nothing written.
TEST(UCT_PokladnaZaznam, BadLinesAndHeadersAreRefused) {
  TPokladnaClient t;
  const struct {
    const char *sNazov, *sTyp, *sOp, *sSprava;
    QDate dDatum;
    bool bJU;
  } aPripady[] = {
      {"U on a receipt", "P", "U", "Neplatný kód operácie !", QDate(2026, 6, 15), false},
      {"I on an expenditure", "V", "I", "Neplatný kód operácie !", QDate(2026, 6, 15), false},
      {"date outside the year", "P", "+", "Dátum vyhotovenia je mimo účtovného roka !", QDate(2027, 1, 5), false},
      {"no income kind in single entry", "P", "+", "Druh príjmov a výdavkov je povinný údaj !", QDate(2026, 6, 15), true},
      {"R without partner", "P", "R", "Pre prijatú zálohu partner je povinný údaj !", QDate(2026, 6, 15), false},
  };
  const int nPred = t.Text(QStringLiteral("SELECT count(*) FROM ksz.pokladnicne_doklady_polozka")).toInt();
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    const bool bJU = SYS_Global->IsJU();
    SYS_Global->SetJU(c.bJU);
    t.s.prompter.aMessages.clear();
    TUCT_PokladnaZaznam z;
    ASSERT_TRUE(t.Doklad(z, t.nZlozkaEUR, c.sTyp));
    z.Pole("DATUM").SetAsDate(c.dDatum);
    const bool bRiadok = t.Riadok(z, {c.sOp, "10"});
    EXPECT_FALSE(bRiadok && z.FUpdate(true));
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    SYS_Global->SetJU(bJU);
  }
  // A koruna document without its rate adds no line.
  t.s.prompter.aMessages.clear();
  TUCT_PokladnaZaznam k;
  ASSERT_TRUE(t.Doklad(k, t.nZlozkaCZK));
  k.Pole("KURZ").SetAsCurrency(Currency());
  EXPECT_FALSE(k.FResetPolozka());
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Kurz je povinný údaj !"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.pokladnicne_doklady_polozka")).toInt(), nPred);
}

// An I line collecting an invoice lowers its unpaid sum by the payment and, being no
// direct line, files the document under "XX" of the control statement; deleting the
// line gives the invoice its unpaid sum back. The payment is dated by the document.
TEST(UCT_PokladnaZaznam, CollectionLowersTheInvoiceAndItsDeletionRestoresIt) {
  TPokladnaClient t;
  // The year uses the control statement and files cash documents under its section
  // "D2" by default.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET konfig_kod_kv = 'XX|D2|XX|XX|XX|XX|XX|XX|A' WHERE rok = 2026"));
  TUCT_EpohZaznam f;
  f.Vytvor();
  ASSERT_TRUE(t.Faktura(f, {{"100", true}})) << t.s.Messages().toStdString();
  const auto neuhradene = [&] {
    return t.Text(QStringLiteral("SELECT neuhr_suma_cm::numeric(19,2)::text FROM ksz.pohladavky_hlavicka "
                                 "WHERE cislo_subjektu = :d"),
                  f.nCislo_subjektu);
  };
  ASSERT_EQ(neuhradene(), QStringLiteral("120.00"));
  TUCT_PokladnaZaznam z;
  ASSERT_TRUE(t.Doklad(z, t.nZlozkaEUR));
  EXPECT_EQ(z.Pole("KOD_KV").AsString(), QStringLiteral("D2"));
  ASSERT_TRUE(t.Riadok(z, {"+", "0", false, "2026060001"}));
  const int nParovy = z.HladajParovy();
  ASSERT_EQ(nParovy, f.nCislo_subjektu);
  ASSERT_TRUE(z.VyberParovy(nParovy));
  EXPECT_EQ(P(z, "OPERACIA").AsString(), QStringLiteral("I"));
  EXPECT_EQ(z.Pole("PARTNER").AsInteger(), t.nPartner);
  P(z, "SUMA_R").SetAsCurrency(Currency(50));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(neuhradene(), QStringLiteral("70.00"));
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu), QStringLiteral("50.00|50.00"));
  // The header's control statement code of a line that is no direct one.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT kod_kv FROM ksz.pokladnicne_doklady_hlavicka WHERE cislo_subjektu = :d"),
                   z.nCislo_subjektu),
            QStringLiteral("XX"));
  // A new date of the document is the payment's date.
  const QString sDatumUhrady =
      QStringLiteral("SELECT to_char(datum_uhrady, 'DD.MM') FROM ksz.uhrady WHERE prv_doklad = :d");
  EXPECT_EQ(t.Text(sDatumUhrady, z.nCislo_subjektu), QStringLiteral("15.06"));
  z.Hlavicka.Edit();
  z.Pole("DATUM").SetAsDate(QDate(2026, 6, 12));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sDatumUhrady, z.nCislo_subjektu), QStringLiteral("12.06"));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(neuhradene(), QStringLiteral("120.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d"), z.nCislo_subjektu),
            QStringLiteral("0"));
}

// A desk that spent more than it took shows a negative closing balance, and a
// further expenditure still saves.
TEST(UCT_PokladnaZaznam, ADeskMayGoNegative) {
  TPokladnaClient t;
  ASSERT_GT(t.Uloz(t.nZlozkaEUR, "P", {{"+", "100"}}), 0) << t.s.Messages().toStdString();
  ASSERT_GT(t.Uloz(t.nZlozkaEUR, "V", {{"-", "700"}}), 0) << t.s.Messages().toStdString();
  const TUCT_StavPenazi st = GetStavPokladne(t.nZlozkaEUR);
  EXPECT_EQ(st.nKonStavTM, Currency(-100));
  EXPECT_GT(t.Uloz(t.nZlozkaEUR, "V", {{"-", "1"}}), 0) << t.s.Messages().toStdString();
}

// The control statement code stays within the codes of the type.
TEST(UCT_PokladnaZaznam, ControlStatementCodeFollowsTheType) {
  const struct {
    const char* sKod;
    bool bPrijmovy;
    const char* sVysledok;
  } aPripady[] = {{"D1", true, "D1"}, {"D2", true, "D2"}, {"XX", true, "XX"}, {"B3", true, "D2"},
                  {"B3", false, "B3"}, {"C2", false, "C2"}, {"D1", false, "B3"}, {"XX", false, "XX"}};
  for (const auto& c : aPripady)
    EXPECT_EQ(TUCT_PokladnaZaznam::KodKVTypu(QString::fromLatin1(c.sKod), c.bPrijmovy), QString::fromLatin1(c.sVysledok))
        << c.sKod << c.bPrijmovy;
}
