#include "invoices/issued/UCT_EpohIneZaznam.h"

#include "EpohIneClient.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

// "fakt_suma zaloha_suma suma neuhr_suma opravny typ" of the document, and the same in its currency.
const QString sSumy = QStringLiteral(
    "SELECT concat_ws(' ', fakt_suma::numeric(19,2), zaloha_suma::numeric(19,2), suma::numeric(19,2), "
    "neuhr_suma::numeric(19,2), opravny, typ, '/', fakt_suma_cm::numeric(19,2), suma_cm::numeric(19,2), "
    "neuhr_suma_cm::numeric(19,2)) FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d");
// "riadok|strana|zaklad|dph" of the document's VAT records.
const QString sZaznamyDPH = QStringLiteral(
    "SELECT coalesce(string_agg(concat_ws('|', prv_riadok, strana, zaklad::numeric(19,2), dph::numeric(19,2)), ';' "
    "ORDER BY prv_riadok), '') FROM ksz.suma_dph WHERE prv_doklad = :d");
// How many lines of the document are rounding lines, and whether it keeps a payment text.
const QString sBezZaokruhlenia = QStringLiteral(
    "SELECT (SELECT count(*) FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d AND text_r = 'Zaokrúhlenie') "
    "|| ' ' || (SELECT qr_kod IS NULL FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d)");

} // namespace

// A new document in the main currency: rate and units 1, due 14 days after the
// working date, the year's control-statement code of other receivables, the year's
// other-receivables account, nothing of a payment (no constant symbol).
TEST(UCT_EpohIneZaznam, NewDocumentDefaults) {
  TEpohIneClient c(true, "XX|XX|XX|XX|A1|A2|XX|XX|A");
  TUCT_EpohIneZaznam z;
  z.Vytvor();
  ASSERT_TRUE(z.FReset(TEpohIneClient::nZlozka)) << c.t.s.Messages().toStdString();
  QStringList a;
  for (const char* s : {"KURZ", "POCET_MENY"})
    a << z.Pole(s).AsString();
  for (const char* s : {"KOD_KV", "TYP", "OPRAVNY", "DODATOCNE_KV", "MENA_REFER", "KONST_SYM"})
    a << z.Pole(s).AsString().trimmed();
  EXPECT_EQ(a, QStringList({"1", "1", "A2", "I", "N", "N", "EUR", ""}));
  EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 29));
  EXPECT_EQ(z.Pole("D_VYHOTOVENIA").AsDate(), QDate(2026, 6, 15));
  EXPECT_EQ(z.Pole("UCET_FAKTURY").AsInteger(), c.nZvlpoh);
  EXPECT_EQ(z.Pole("UCET_FAKTURY_REFER").AsString().trimmed(), QStringLiteral("315001"));
}

// The partner's numbers decide the control-statement section: a partner without
// company, tax and VAT number is put into D2, one with any of them takes the year's
// code of other receivables; a year that keeps them out ("XX") leaves the code as it
// stands. Its VAT number is shown; nothing else of it is copied in.
TEST(UCT_EpohIneZaznam, PartnerWithoutNumbersIsControlStatementD2) {
  const struct {
    const char* sKodyKV;
    const char* sIco; // the partner's numbers (all three the same), blank: none
    const char* sKod;
  } aCases[] = {
      {"XX|XX|XX|XX|XX|A1|XX|XX|A", " ", "D2"},
      {"XX|XX|XX|XX|XX|A1|XX|XX|A", "SK1", "A1"},
      {"XX|XX|XX|XX|A1|XX|XX|XX|A", " ", "A2"},
      {"XX|XX|XX|XX|A1|XX|XX|XX|A", "SK1", "A2"},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(std::string(k.sKodyKV) + " '" + k.sIco + "'");
    TEpohIneClient c(true, k.sKodyKV);
    c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET ico = :i, dic = :i, icdph = :i "
                                    "WHERE cislo_subjektu = :p"),
                     {{QStringLiteral("i"), QString::fromLatin1(k.sIco)}, {QStringLiteral("p"), c.t.nPartner}});
    TUCT_EpohIneZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TEpohIneClient::nZlozka)) << c.t.s.Messages().toStdString();
    z.Pole("KOD_KV").SetAsString(QStringLiteral("A2"));
    z.VyberPartnera(c.t.nPartner);
    EXPECT_EQ(z.Pole("KOD_KV").AsString(), QString::fromLatin1(k.sKod));
    EXPECT_EQ(z.Pole("P_ICDPH").AsString().trimmed(), QString::fromLatin1(k.sIco).trimmed());
    EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), QDate(2026, 7, 15)) << "the partner's 30 days";
  }
}

// What code saves: the sums keep with the lines and VAT records after every save
// (checked by SQL), a line with a VAT code writes its record of output VAT, a foreign
// document converts at its rate; there is no rounding line even where invoices are
// rounded and no rounding template is set, no payment text, and a negative document
// is not marked corrective.
TEST(UCT_EpohIneZaznam, SavesTotalsWithoutRoundingOrCorrectiveFlag) {
  const struct {
    const char* sNazov;
    bool bCZK;
    QList<TEpohClient::TRiadok> aRiadky;
    const char* sSumy;
    const char* sDPH;
  } aCases[] = {
      {"VAT and plain line", false, {{"100", true}, {"50.40"}}, "170.40 0.00 170.40 170.40 N I / 170.40 170.40 170.40",
       "1|VYS|100.00|20.00"},
      {"negative", false, {{"-80"}}, "-80.00 0.00 -80.00 -80.00 N I / -80.00 -80.00 -80.00", ""},
      {"CZK at 25", true, {{"1000", true}, {"10.10"}}, "48.40 0.00 48.40 48.40 N I / 1210.10 1210.10 1210.10",
       "1|VYS|40.00|8.00"},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sNazov);
    TEpohIneClient c;
    c.t.Zaokruhlovanie("121");
    c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET kont_zaokr = NULL WHERE rok = 2026"));
    TUCT_EpohIneZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TEpohIneClient::nZlozka));
    c.t.Hlavicka(z);
    if (k.bCZK)
      c.t.VCZK(z, "25");
    for (const TEpohClient::TRiadok& r : k.aRiadky) {
      ASSERT_TRUE(z.FResetPolozka()) << c.t.s.Messages().toStdString();
      z.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(r.bDPH ? c.t.nKod20 : 0);
      z.Polozka.FieldByName(k.bCZK ? QStringLiteral("SUMA_R_CM") : QStringLiteral("SUMA_R"))
          .SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
      ASSERT_TRUE(z.FUpdate(true)) << c.t.s.Messages().toStdString();
      EXPECT_EQ(c.t.Invarianty(z.nCislo_subjektu, {}, {}, false), QString());
    }
    const int n = z.nCislo_subjektu;
    EXPECT_EQ(c.t.Text(sSumy, n), QString::fromLatin1(k.sSumy));
    EXPECT_EQ(c.t.Text(sZaznamyDPH, n), QString::fromLatin1(k.sDPH));
    EXPECT_EQ(c.t.Text(sBezZaokruhlenia, n), QStringLiteral("0 true"));
  }
}

// The main-currency unpaid sum leaves out the rate residues of the lines that draw an
// advance, once however often the document is saved, beside what was paid; a line
// that goes takes its residue along.
TEST(UCT_EpohIneZaznam, UnpaidSumLeavesOutTheResiduesOnce) {
  TEpohIneClient c;
  const int nZaloha = c.t.Zaloha("EUR", "50", "50", "50", "50", "1");
  ASSERT_GT(nZaloha, 0) << c.t.s.Messages().toStdString();
  TUCT_EpohIneZaznam z;
  z.Vytvor();
  const int n = c.Doklad(z, {{"100"}, {"-50"}});
  ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
  // The second line drew the advance with a residue of 0.50, which the unpaid sum left out, as a document
  // taken over from elsewhere stands (the form has no drawing).
  c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_polozka SET zaloha = :z, zal_suma = -50, zal_rozdiel = 0.50 "
                                  "WHERE cislo_subjektu = :d AND riadok = 2"),
                   {{QStringLiteral("z"), nZaloha}, {QStringLiteral("d"), n}});
  c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET zaloha_suma = -50, zaloha_suma_cm = -50, "
                                  "fakt_suma = 100, fakt_suma_cm = 100, neuhr_suma = 49.50 WHERE cislo_subjektu = :d"),
                   {{QStringLiteral("d"), n}});
  const auto ulozHlavicku = [&] {
    ASSERT_TRUE(z.FRetrieve(n)) << c.t.s.Messages().toStdString();
    z.Hlavicka.Edit();
    z.Pole("NAZOV").SetAsString(z.Pole("NAZOV").AsString() + QLatin1Char('.'));
    ASSERT_TRUE(z.FUpdate(true)) << c.t.s.Messages().toStdString();
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ulozHlavicku();
    EXPECT_EQ(c.t.Text(sSumy, n), QStringLiteral("100.00 -50.00 50.00 49.50 N I / 100.00 50.00 50.00"));
    EXPECT_EQ(c.t.Invarianty(n, {}, {}, false), QString());
  }
  c.t.ParovanaUhrada100(n);
  ulozHlavicku();
  EXPECT_EQ(c.t.Text(sSumy, n), QStringLiteral("100.00 -50.00 50.00 -50.50 N I / 100.00 50.00 -50.00"));
  EXPECT_EQ(c.t.Invarianty(n, Currency(100), Currency(100), false), QString());

  ASSERT_TRUE(z.FRetrieve(n));
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 2));
  ASSERT_TRUE(z.FDeletePolozka(true)) << c.t.s.Messages().toStdString();
  EXPECT_EQ(c.t.Text(sSumy, n), QStringLiteral("100.00 0.00 100.00 0.00 N I / 100.00 100.00 0.00"));
  EXPECT_EQ(c.t.Invarianty(n, Currency(100), Currency(100), false), QString());
}

// Bad input is refused with the first missing item's message and writes nothing.
TEST(UCT_EpohIneZaznam, BadInputWritesNothing) {
  const struct {
    const char* sNazov;
    bool bPrvyRok;
    std::function<void(TUCT_EpohIneZaznam&)> fHlavicka;
    const char* sSprava;
  } aCases[] = {
      {"no partner", true,
       [](TUCT_EpohIneZaznam& z) {
         for (const char* s : {"PARTNER", "PARTNER_REFER", "PARTNER_NAZOV"})
           z.Pole(s).Clear();
       },
       "Obchodní partner je povinný údaj ! !"},
      {"no event date", true, [](TUCT_EpohIneZaznam& z) { z.Pole("D_VYHOTOVENIA").Clear(); },
       "Dátum prípadu je povinný údaj !"},
      {"event date of the year before, not the first year", false,
       [](TUCT_EpohIneZaznam& z) { z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2025, 12, 20)); },
       "Dátum prípadu je mimo účtovného roka !"},
      {"event date of the next year, first year", true,
       [](TUCT_EpohIneZaznam& z) { z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2027, 1, 4)); },
       "Dátum prípadu je mimo účtovného roka !"},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sNazov);
    TEpohIneClient c(k.bPrvyRok);
    TUCT_EpohIneZaznam z;
    z.Vytvor();
    const int nPred = int(c.t.s.prompter.aMessages.size());
    EXPECT_EQ(c.Doklad(z, {{"100", true}}, {}, k.fHlavicka), 0);
    EXPECT_TRUE(c.t.s.MessageTexts().mid(nPred).contains(QString::fromUtf8(k.sSprava)))
        << c.t.s.Messages().toStdString();
    EXPECT_EQ(c.t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.pohladavky_hlavicka) + (SELECT count(*) FROM "
                                      "ksz.pohladavky_polozka) + (SELECT count(*) FROM ksz.suma_dph) + (SELECT count(*) "
                                      "FROM ksz.subjekty WHERE zlozka = 36)")),
              QStringLiteral("0"));
  }
}
