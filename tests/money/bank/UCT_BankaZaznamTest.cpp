#include "money/BankaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_Folders.h"

#include <gtest/gtest.h>

namespace {

QString Pole(TUCT_BankaZaznam& z, const char* s) { return z.Pole(s).AsString().trimmed(); }

} // namespace

// A new statement takes the account of its folder, that account's currency and the
// working date; in the main currency its rate is 1 for 1 unit, in another currency
// the unit count is the currency's and the rate waits for its date. A folder without
// an account gives a statement without account and currency, which counts as foreign.
TEST(UCT_BankaZaznam, NewStatementTakesTheAccountOfItsFolder) {
  TBankaClient t;
  const int nBezUctu = CreateZlozka(QStringLiteral("Bez účtu"), QStringLiteral("BX#####"), 2, 1, 1,
                                    QStringLiteral("A"), QStringLiteral("N"));
  ASSERT_GT(nBezUctu, 0) << t.s.Messages().toStdString();
  const struct {
    const char* sNazov;
    int nZlozka;
    int nUcet;
    const char *sMena, *sKurz, *sPocet;
    bool bCudzia;
  } aPripady[] = {
      {"euro", t.nZlozkaEUR, t.nUcetEUR, "EUR", "1.0000", "1.0000", false},
      {"koruna", t.nZlozkaCZK, t.nUcetCZK, "CZK", "", "1.0000", true},
      {"no account", nBezUctu, 0, "", "", "0.0000", true},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TUCT_BankaZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(p.nZlozka)) << t.s.Messages().toStdString();
    EXPECT_EQ(z.Pole("UCET").AsInteger(), p.nUcet);
    EXPECT_EQ(Pole(z, "MENA_REFER"), QString::fromLatin1(p.sMena));
    EXPECT_EQ(z.Pole("KURZ").IsNull() ? QString() : z.Pole("KURZ").AsCurrency().ToNumeric(), QString::fromLatin1(p.sKurz));
    EXPECT_EQ(z.Pole("POCET_MENY").AsCurrency().ToNumeric(), QString::fromLatin1(p.sPocet));
    EXPECT_EQ(z.Cudzia(), p.bCudzia);
    EXPECT_EQ(z.Pole("DATUM").AsDate(), QDate(2026, 6, 15));
    EXPECT_EQ(Pole(z, "STAV"), QStringLiteral("Z"));
    for (const char* s : {"PRIJEM", "VYDAJ", "PRIJEM_CM", "VYDAJ_CM"})
      EXPECT_EQ(z.Pole(s).AsCurrency(), Currency()) << s;
  }
}

// No line is started before the header allows it: a date in the working year and,
// in a foreign currency, a rate date, a rate and a unit count. A main-currency
// statement without rate date takes its date as the rate date.
TEST(UCT_BankaZaznam, NewLineNeedsADatedHeaderWithItsRate) {
  TBankaClient t;
  const struct {
    const char* sNazov;
    bool bCZK;
    QDate dDatum, dKurzu;
    const char *sKurz, *sPocet, *sSprava;
  } aPripady[] = {
      {"no date", false, {}, {}, "1", "1", "Evidenčný dátum je povinný údaj !"},
      {"next year", false, QDate(2027, 1, 4), {}, "1", "1", "Evidenčný dátum je mimo účtovného roka !"},
      {"no rate date", true, QDate(2026, 6, 15), {}, "25", "1", "Dátum kurzu je povinný údaj !"},
      {"no rate", true, QDate(2026, 6, 15), QDate(2026, 6, 15), "0", "1", "Kurz je povinný údaj !"},
      {"no unit count", true, QDate(2026, 6, 15), QDate(2026, 6, 15), "25", "0", "Počet meny je povinný údaj !"},
      {"foreign with its rate", true, QDate(2026, 6, 15), QDate(2026, 6, 14), "25", "1", ""},
      {"main currency", false, QDate(2026, 6, 15), {}, "1", "1", ""},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    t.s.prompter.aMessages.clear();
    TUCT_BankaZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(p.bCZK ? t.nZlozkaCZK : t.nZlozkaEUR)) << t.s.Messages().toStdString();
    z.Pole("DATUM").SetValue(p.dDatum.isValid() ? QVariant(p.dDatum) : QVariant());
    z.Pole("DATUM_KURZU").SetValue(p.dKurzu.isValid() ? QVariant(p.dKurzu) : QVariant());
    z.Pole("KURZ").SetAsCurrency(Currency(QString::fromLatin1(p.sKurz)));
    z.Pole("POCET_MENY").SetAsCurrency(Currency(QString::fromLatin1(p.sPocet)));
    const bool bPrijaty = *p.sSprava == 0;
    EXPECT_EQ(z.FResetPolozka(), bPrijaty);
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(p.sSprava));
    if (bPrijaty) {
      EXPECT_EQ(z.Pole("DATUM_KURZU").AsDate(), p.bCZK ? p.dKurzu : p.dDatum);
    }
  }
}

// A line is checked before anything is written, in the order of the checks: its
// date, its operation code, the symbol of a payment, its amount, the partner and
// symbol of an advance, the partner of a payment, the advance an S or T line draws.
// A refused line leaves neither the statement nor the line behind.
TEST(UCT_BankaZaznam, LineChecksRefuseBeforeAnythingIsWritten) {
  TBankaClient t;
  using R = TBankaClient::TRiadok;
  const struct {
    const char* sNazov;
    R r;
    const char* sSprava;
    bool bCZK = false;
  } aPripady[] = {
      {"unknown operation", {"X"}, "Neplatný kód operácie !"},
      {"no operation", {""}, "Neplatný kód operácie !"},
      {"lower case", {"i", "100", "7", true}, "Neplatný kód operácie !"},
      {"no turnover date", {"+", "100", "", false, QDate()}, "Dátum obratu je povinný údaj !"},
      // Next year is outside the year before it is after the statement's date.
      {"next year", {"+", "100", "", false, QDate(2027, 1, 5)}, "Uvedený dátum je mimo účtovného roka !"},
      {"after the statement", {"+", "100", "", false, QDate(2026, 6, 16)},
       "Dátum obratu nemôže byť väčší ako dátum evidencie! "},
      {"collection without symbol", {"I", "100", "", true}, "Variabilný symbol je povinný údaj !"},
      {"collection without partner", {"I", "100", "77"}, "Pre inkaso/úhradu bez párového dokladu obchodný partner je povinný údaj !"},
      {"payment without partner", {"U", "100", "77"}, "Pre inkaso/úhradu bez párového dokladu obchodný partner je povinný údaj !"},
      {"no amount", {"+", "0"}, "Suma riadku je povinný údaj !"},
      {"received advance without partner", {"R", "100", "77"}, "Pre prijatú zálohu partner je povinný údaj !"},
      {"received advance without symbol", {"R", "100", "", true},
       "Pre prijatú zálohu variabilný symbol je povinný údaj !"},
      {"given advance without symbol", {"Z", "100", " ", true},
       "Pre poskytnutú zálohu variabilný symbol je povinný údaj !"},
      {"return of a given advance", {"S", "100", "", true},
       "Pre vrátenie poskytnutej zálohy vyberte prosím zálohový doklad !"},
      {"return of a received advance", {"T", "100", "", true},
       "Pre vrátenie prijatej zálohy vyberte prosím zálohový doklad !"},
      {"foreign advance without amount", {"R", "0", "77", true}, "Suma riadku je povinný údaj !", true},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    t.s.prompter.aMessages.clear();
    TUCT_BankaZaznam z;
    ASSERT_TRUE(t.Vypis(z, p.bCZK ? t.nZlozkaCZK : t.nZlozkaEUR));
    ASSERT_TRUE(t.Riadok(z, p.r)) << t.s.Messages().toStdString();
    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(p.sSprava));
  }
  EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.bankove_vypisy_polozka) + (SELECT count(*) FROM "
                                  "ksz.bankove_vypisy_hlavicka)")),
            QStringLiteral("0"));
}

// A direct line without VAT code of a foreign statement may move main-currency money
// only (an exchange difference): its zero amount in the statement's currency passes,
// and what it would be booked to is cleared (its main-currency amount is typed in
// the shown form's conversion dialog). The rate date of a main-currency line
// is its date; a transaction type stays only on money going out.
TEST(UCT_BankaZaznam, AcceptedLinesAreCompletedByTheirCheck) {
  TBankaClient t;
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaCZK));
  ASSERT_TRUE(t.Riadok(z, {"+", "0"}));
  z.Polozka.FieldByName(QStringLiteral("DATUM_KURZU_O")).SetAsDate(QDate(2026, 6, 15));
  z.Polozka.FieldByName(QStringLiteral("UCET")).SetAsInteger(t.s.Ucet(QStringLiteral("663001"), 2025));
  z.Polozka.FieldByName(QStringLiteral("TYP_TRANSAKCIE")).SetAsString(QStringLiteral("P"));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', coalesce(ucet, 0), coalesce(typ_transakcie, '-'), "
                                  "suma_r_cm::numeric(19,2)) FROM ksz.bankove_vypisy_polozka WHERE cislo_subjektu = :d"),
                   z.nCislo_subjektu),
            QStringLiteral("0|-|0.00"));

  TUCT_BankaZaznam e;
  ASSERT_TRUE(t.Vypis(e, t.nZlozkaEUR));
  ASSERT_TRUE(t.Riadok(e, {"-", "30"}));
  e.Polozka.FieldByName(QStringLiteral("DATUM_KURZU_O")).Clear();
  e.Polozka.FieldByName(QStringLiteral("TYP_TRANSAKCIE")).SetAsString(QStringLiteral("K"));
  ASSERT_TRUE(e.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', datum_kurzu_o, typ_transakcie) FROM ksz.bankove_vypisy_polozka "
                                  "WHERE cislo_subjektu = :d"),
                   e.nCislo_subjektu),
            QStringLiteral("2026-06-15|K"));
}

// The header's inflows and outflows are the sums of the stored lines by direction,
// after each saved line and after each deleted one; the last line deleted leaves
// all four at 0.
TEST(UCT_BankaZaznam, HeaderSumsFollowTheLines) {
  TBankaClient t;
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
  using R = TBankaClient::TRiadok;
  for (const R& r : {R{"+", "100"}, R{"P", "50.25"}, R{"R", "40", "Z7", true}, R{"-", "30"}, R{"V", "20"},
                     R{"Z", "5", "Z8", true}}) {
    ASSERT_TRUE(t.Riadok(z, r));
    ASSERT_TRUE(z.FUpdate(true)) << r.sOperacia << t.s.Messages().toStdString();
  }
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu).section(QLatin1Char('|'), 0, 1), QStringLiteral("190.25|55.00"));
  while (z.Polozka.RecordCount() > 0) {
    z.Polozka.First();
    ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
    if (z.Polozka.RecordCount() == 5) {
      EXPECT_EQ(t.Sumy(z.nCislo_subjektu).section(QLatin1Char('|'), 0, 1), QStringLiteral("90.25|55.00"));
    }
  }
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu), QStringLiteral("0.00|0.00|0.00|0.00"));
}

// Each save moves the header's sums by what it changes in the lines, and they stay
// the sums of the stored lines: an edited amount counts by its difference; a line the
// database refuses in the middle of the statement leaves the header and the earlier
// lines as they were, and the next line counts from there.
TEST(UCT_BankaZaznam, HeaderSumsMoveByWhatTheSaveChanges) {
  TBankaClient t;
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
  const auto riadkami = [&t, &z] {
    return t.Text(QStringLiteral("SELECT concat_ws('|', sum(suma_r) FILTER (WHERE operacia IN ('I', '+', 'P', 'R', 'S'))"
                                 "::numeric(19,2), sum(suma_r) FILTER (WHERE operacia IN ('U', '-', 'V', 'Z', 'T'))::numeric(19,2), "
                                 "sum(suma_r_cm) FILTER (WHERE operacia IN ('I', '+', 'P', 'R', 'S'))::numeric(19,2), "
                                 "sum(suma_r_cm) FILTER (WHERE operacia IN ('U', '-', 'V', 'Z', 'T'))::numeric(19,2)) "
                                 "FROM ksz.bankove_vypisy_polozka WHERE cislo_subjektu = :d"),
                  z.nCislo_subjektu);
  };
  using R = TBankaClient::TRiadok;
  for (const R& r : {R{"+", "100"}, R{"-", "30"}, R{"P", "7.50"}}) {
    ASSERT_TRUE(t.Riadok(z, r));
    ASSERT_TRUE(z.FUpdate(true)) << r.sOperacia << t.s.Messages().toStdString();
  }
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 1));
  z.Polozka.Edit();
  z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QStringLiteral("120")));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu).section(QLatin1Char('|'), 0, 1), QStringLiteral("127.50|30.00"));
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu), riadkami());

  t.s.AsOwner(QStringLiteral("ALTER TABLE ksz.bankove_vypisy_polozka ADD CONSTRAINT odmietnuty CHECK (suma_r <> 66)"));
  ASSERT_TRUE(t.Riadok(z, {"-", "66"}));
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu), QStringLiteral("127.50|30.00|127.50|30.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.bankove_vypisy_polozka WHERE cislo_subjektu = :d"),
                   z.nCislo_subjektu),
            QStringLiteral("3"));
  if (z.Polozka.Editing())
    z.Polozka.Cancel();
  ASSERT_TRUE(t.Riadok(z, {"V", "12"}));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu), QStringLiteral("127.50|42.00|127.50|42.00"));
  EXPECT_EQ(t.Sumy(z.nCislo_subjektu), riadkami());
}

// A typed symbol pairs only when exactly one open invoice fits it: the symbol
// without trailing blanks, letters as typed, of the line's partner when it has one,
// never a paid invoice or an advance invoice, and only on I, U, + and - lines.
TEST(UCT_BankaZaznam, TypedSymbolPairsExactlyOneOpenInvoice) {
  TBankaClient t;
  const auto faktura = [&t](const char* sParznak) {
    TUCT_EpohZaznam f;
    f.Vytvor();
    EXPECT_TRUE(t.Faktura(f, {{"100", true}})) << t.s.Messages().toStdString();
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET parznak = :p WHERE cislo_subjektu = :d"),
                   {{QStringLiteral("p"), QString::fromLatin1(sParznak)}, {QStringLiteral("d"), f.nCislo_subjektu}});
    return f.nCislo_subjektu;
  };
  const int nJedna = faktura("1001  ");
  faktura("2002");
  faktura("2002");
  const int nUhradena = faktura("3003");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET neuhr_suma = 0, neuhr_suma_cm = 0 "
                                "WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nUhradena}});
  const int nZalohova = faktura("4004");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET typ = 'Z' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nZalohova}});
  const int nCudzi = t.Zaznam(11, QStringLiteral("P0002"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu) VALUES (:p)"),
                 {{QStringLiteral("p"), nCudzi}});
  const struct {
    const char *sOperacia, *sParznak;
    int nPartner, nVysledok;
  } aPripady[] = {
      {"I", "1001", 0, nJedna},        {"+", " 1001 ", t.nPartner, nJedna}, {"I", "100", 0, 0},
      {"I", "2002", 0, 0},             {"I", "3003", 0, 0},                 {"I", "4004", 0, 0},
      {"I", "1001", nCudzi, 0},        {"P", "1001", 0, 0},                 {"R", "1001", 0, 0},
      {"U", "1001", 0, 0},             {"I", "", 0, 0},
  };
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
  ASSERT_TRUE(z.FResetPolozka());
  for (const auto& p : aPripady) {
    SCOPED_TRACE(std::string(p.sOperacia) + " '" + p.sParznak + "'");
    z.Polozka.FieldByName(QStringLiteral("OPERACIA")).SetAsString(QString::fromLatin1(p.sOperacia));
    z.Polozka.FieldByName(QStringLiteral("PARZNAK")).SetAsString(QString::fromLatin1(p.sParznak));
    z.Polozka.FieldByName(QStringLiteral("PARTNER")).SetAsInteger(p.nPartner);
    EXPECT_EQ(z.HladajParovy(), p.nVysledok);
  }
  EXPECT_EQ(t.s.Messages(), QString());
}

// Choosing the paid invoice fills the line from it: the unpaid sum in both
// currencies, its symbol, its name as the text and its partner; a direct revenue
// becomes a collection and loses what only a direct line carries.
TEST(UCT_BankaZaznam, ChosenInvoiceTurnsADirectLineIntoAPayment) {
  TBankaClient t;
  TUCT_EpohZaznam f;
  f.Vytvor();
  ASSERT_TRUE(t.Faktura(f, {{"100", true}})) << t.s.Messages().toStdString();
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
  ASSERT_TRUE(t.Riadok(z, {"+", "7"}));
  const auto pole = [&z](const char* s) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(s)); };
  pole("SADZBA").SetAsInteger(t.nKod20);
  pole("KONTACIA").SetAsInteger(t.nKontZaokr);
  ASSERT_TRUE(z.VyberParovy(f.nCislo_subjektu)) << t.s.Messages().toStdString();
  EXPECT_EQ(QStringList({pole("OPERACIA").AsString(), pole("SUMA_R").AsCurrency().ToNumeric(),
                         pole("SUMA_R_CM").AsCurrency().ToNumeric(), pole("PARZNAK").AsString().trimmed(),
                         pole("TEXT_R").AsString(), QString::number(pole("PARTNER").AsInteger()),
                         QString::number(pole("PAROVY").AsInteger()), QString::number(pole("SADZBA").AsInteger()),
                         QString::number(pole("KONTACIA").AsInteger())})
                .join(QLatin1Char('|')),
            QStringLiteral("I|120.0000|120.0000|2026060001|Predaj tovaru|%1|%2|0|0")
                .arg(t.nPartner)
                .arg(f.nCislo_subjektu));
  EXPECT_FALSE(z.VyberParovy(0));
  EXPECT_EQ(pole("PAROVY").AsInteger(), 0);
  EXPECT_EQ(pole("SUMA_R").AsCurrency(), Currency());
}
