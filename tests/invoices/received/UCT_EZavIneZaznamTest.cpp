#include "invoices/received/UCT_EZavIneZaznam.h"

#include "EZavIneClient.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

const QString sSumy = QStringLiteral(
    "SELECT concat_ws(' ', fakt_suma::numeric(19,2), zaloha_suma::numeric(19,2), suma::numeric(19,2), "
    "neuhr_suma::numeric(19,2), neuhr_suma_cm::numeric(19,2), opravny) FROM ksz.zavazky_hlavicka "
    "WHERE cislo_subjektu = :d");

// The other payables stored: their register rows, headers and lines.
QString Ulozene(TEZavIneClient& c) {
  return c.t.Text(QStringLiteral(
      "SELECT concat_ws(' ', (SELECT count(*) FROM ksz.subjekty WHERE zlozka = 37), "
      "(SELECT count(*) FROM ksz.zavazky_hlavicka WHERE typ = 'I'), "
      "(SELECT count(*) FROM ksz.zavazky_polozka p JOIN ksz.zavazky_hlavicka h USING (cislo_subjektu) "
      "WHERE h.typ = 'I'))"));
}

} // namespace

// A new other payable takes the working date for its dates with the due date two
// weeks on, the main currency at rate 1, typ "I", is not corrective, takes the
// year's code for other payables and, in double-entry books, the year's account of
// other payables. A partner with a VAT number keeps the code, one without gets "XX".
TEST(UCT_EZavIneZaznam, NewPayableDefaultsAndControlStatementCode) {
  TEZavIneClient c;
  TUCT_EZavIneZaznam z;
  z.Vytvor();
  SYS_Global->SetCurDate(QDate(2026, 3, 10));
  const bool bPU = SYS_Global->IsPU();
  SYS_Global->SetPU(true);
  const bool bReset = z.FReset(TEZavIneClient::nZlozka);
  SYS_Global->SetPU(bPU);
  ASSERT_TRUE(bReset) << c.t.s.Messages().toStdString();
  QStringList a;
  for (const char* s : {"D_EVIDENCIE", "D_VYHOTOVENIA", "D_DODANIA", "DATUM_KURZU", "D_SPLATNOSTI"})
    a << z.Pole(s).AsDate().toString(QStringLiteral("d.M."));
  EXPECT_EQ(a.join(QLatin1Char(' ')), QStringLiteral("10.3. 10.3. 10.3. 10.3. 24.3."));
  EXPECT_EQ(z.Pole("MENA").AsInteger(), c.t.nEUR);
  EXPECT_EQ(z.Pole("KURZ").AsCurrency(), Currency(1));
  EXPECT_EQ(z.Pole("POCET_MENY").AsCurrency(), Currency(1));
  EXPECT_EQ(z.Pole("TYP").AsString() + z.Pole("OPRAVNY").AsString() + z.Pole("KOD_KV").AsString() +
                z.Pole("DODATOCNE_KV").AsString(),
            QStringLiteral("INB3N"));
  EXPECT_EQ(z.Pole("UCET_FAKTURY").AsInteger(), c.nZvlZav);

  const int nBezDPH = c.t.Zaznam(11, QStringLiteral("P0003"));
  c.t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, ico, icdph) VALUES (:p, '87654321', ' ')"),
                   {{QStringLiteral("p"), nBezDPH}});
  z.VyberPartnera(nBezDPH);
  EXPECT_EQ(z.Pole("KOD_KV").AsString(), QStringLiteral("XX"));
  z.VyberPartnera(c.t.nPartner);
  EXPECT_EQ(z.Pole("KOD_KV").AsString(), QStringLiteral("B3"));
  // The partner's choice leaves the due date alone.
  EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), QDate(2026, 3, 24));
}

// The header's refusals in their order, each naming the first missing item, with
// nothing written; an invalid IBAN is refused after the check's own warning, and a
// partner's IBAN needs its bank: the document is saved once the bank is chosen. The
// issue date may lie outside the accounting year.
TEST(UCT_EZavIneZaznam, HeaderChecks) {
  const struct {
    const char* sNazov;
    std::function<void(TUCT_EZavZaznam&)> fZmena;
    bool bUlozene;
    const char* sSprava; // null: not checked
  } aCases[] = {
      {"bez partnera", [](TUCT_EZavZaznam& z) { z.Pole("PARTNER").Clear(); }, false,
       "Obchodní partner je povinný údaj ! !"},
      {"bez VS", [](TUCT_EZavZaznam& z) { z.Pole("PARZNAK").SetAsString(QStringLiteral(" ")); }, false,
       "Variabilný symbol je povinný údaj !"},
      {"bez dátumu vyhotovenia", [](TUCT_EZavZaznam& z) { z.Pole("D_VYHOTOVENIA").Clear(); }, false,
       "Dátum vyhotovenia je povinný údaj !"},
      {"bez dátumu evidencie", [](TUCT_EZavZaznam& z) { z.Pole("D_EVIDENCIE").Clear(); }, false,
       "Dátum evidencie je povinný údaj !"},
      {"bez textu", [](TUCT_EZavZaznam& z) { z.Pole("NAZOV").Clear(); }, false, "Text do knihy je povinný údaj !"},
      {"neplatný IBAN",
       [](TUCT_EZavZaznam& z) { z.Pole("P_IBAN").SetAsString(QStringLiteral("SK0011000000002612345607")); }, false,
       nullptr},
      {"IBAN bez banky", [](TUCT_EZavZaznam& z) { z.Pole("P_KOD_B").Clear(); }, false, "Kód banky je povinný údaj !"},
      {"vyhotovený v minulom roku",
       [](TUCT_EZavZaznam& z) { z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2024, 12, 20)); }, true, nullptr},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sNazov);
    TEZavIneClient c;
    TUCT_EZavIneZaznam z;
    z.Vytvor();
    EXPECT_EQ(c.t.Faktura(z, {}, k.fZmena, TEZavIneClient::nZlozka), k.bUlozene) << c.t.s.Messages().toStdString();
    if (!k.bUlozene) {
      EXPECT_FALSE(c.t.s.MessageTexts().isEmpty());
    }
    if (k.sSprava) {
      EXPECT_EQ(c.t.s.MessageTexts().value(0), QString::fromUtf8(k.sSprava));
    }
    EXPECT_EQ(Ulozene(c), k.bUlozene ? QStringLiteral("1 1 0") : QStringLiteral("0 0 0"));
    if (QLatin1String(k.sNazov) == QLatin1String("IBAN bez banky")) {
      z.Pole("P_KOD_B").SetAsInteger(c.t.nBanka);
      EXPECT_TRUE(z.FUpdate(true)) << c.t.s.Messages().toStdString();
      EXPECT_EQ(Ulozene(c), QStringLiteral("1 1 0"));
    }
  }
}

// A line needs an amount in the document's currency (a negative one is an amount);
// a line with a VAT code a deduction code "1", "2" or "3", where the code's choice
// proposes "1". A refused line is not stored; an accepted one with VAT writes its
// input VAT with its deduction code.
TEST(UCT_EZavIneZaznam, LineChecks) {
  const struct {
    TEZavClient::TRiadok r;
    const char* sSprava;  // null: saved
    const char* sZaznam;  // the stored line: "amount odsek | VAT deductible-VAT strana"
  } aCases[] = {
      {{"0.00", false}, "Suma riadku je povinný údaj !", nullptr},
      {{"100", true, "4"}, "Neplatný kód podľa §20 !", nullptr},
      {{"100", true, "X"}, "Neplatný kód podľa §20 !", nullptr},
      {{"100", true, ""}, nullptr, "100.00 1 | 20.00 20.00 VST"},
      {{"100", true, "3"}, nullptr, "100.00 3 | 20.00 12.00 VST"},
      {{"-30", false}, nullptr, "-30.00  | "},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(std::string(k.r.sSuma) + " " + k.r.sOdsek);
    TEZavIneClient c;
    const int n = c.Zavazok({k.r});
    EXPECT_EQ(n > 0, !k.sSprava) << c.t.s.Messages().toStdString();
    if (k.sSprava) {
      EXPECT_TRUE(c.t.s.MessageTexts().contains(QString::fromUtf8(k.sSprava))) << c.t.s.Messages().toStdString();
      EXPECT_EQ(Ulozene(c), QStringLiteral("0 0 0"));
      continue;
    }
    EXPECT_EQ(c.t.Text(QStringLiteral("SELECT p.suma_r::numeric(19,2) || ' ' || coalesce(p.odsek, '') || ' | ' || "
                                      "coalesce(d.dph::numeric(19,2) || ' ' || d.upr_dph::numeric(19,2) || ' ' || d.strana, '') "
                                      "FROM ksz.zavazky_polozka p LEFT JOIN ksz.suma_dph d ON d.prv_doklad = "
                                      "p.cislo_subjektu AND d.prv_riadok = p.riadok WHERE p.cislo_subjektu = :d"),
                       n),
              QString::fromUtf8(k.sZaznam));
    // Never corrective, also below zero.
    EXPECT_EQ(c.t.Invarianty(n, {}, false), QString());
  }
}

// An empty variable symbol takes the digits of the serial number for the control
// statement, the first ten of more; a typed symbol stays.
TEST(UCT_EZavIneZaznam, VariableSymbolFromTheSerialNumber) {
  const struct {
    const char* sParznak;
    const char* sPoradove;
    const char* sVysledok;
  } aCases[] = {
      {"", "FV-2025/0042", "20250042"},
      {"", "Fa 12-345/678.901 23", "1234567890"},
      {"777", "FV-2025/0042", "777"},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sPoradove);
    TEZavIneClient c;
    const int n = c.Zavazok({{"100"}}, [&k](TUCT_EZavZaznam& z) {
      z.Pole("PARZNAK").SetAsString(QString::fromLatin1(k.sParznak));
      z.Pole("POR_CISLO_FAKTURY").SetAsString(QString::fromLatin1(k.sPoradove));
      z.PoPoradovomCisle();
    });
    ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
    EXPECT_EQ(c.t.Text(QStringLiteral("SELECT rtrim(parznak) FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"), n),
              QString::fromLatin1(k.sVysledok));
  }
}

// The sums follow the lines and VAT records at every save. A line carried with a
// drawn advance and a rate residue counts in the advances' sum, and the residue stays
// out of the main-currency unpaid sum; what a payment settled stays settled. A
// payable below zero is not marked corrective.
TEST(UCT_EZavIneZaznam, SumsLeaveTheRateResidueOutOfTheUnpaidSum) {
  TEZavIneClient c;
  const int n = c.Zavazok({{"100", true}, {"50"}});
  ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
  EXPECT_EQ(c.t.Text(sSumy, n), QStringLiteral("170.00 0.00 170.00 170.00 170.00 N"));
  EXPECT_EQ(c.t.Invarianty(n), QString());

  // A line drawing an advance as an import leaves it, its residue already left out of
  // the unpaid sum, and a payment of 10.00. Each later save leaves the residue out
  // once, never again.
  c.t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zavazky_polozka (cislo_subjektu, riadok, text_r, zaloha, suma_r, "
                                  "suma_r_cm, zal_suma, zal_rozdiel) VALUES (:d, 3, 'Záloha', :z, -60, -60, -60, 0.25)"),
                   {{QStringLiteral("d"), n}, {QStringLiteral("z"), c.t.Zaloha("300", "60")}});
  c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET neuhr_suma = neuhr_suma - 10.25, "
                                  "neuhr_suma_cm = neuhr_suma_cm - 10 WHERE cislo_subjektu = :d"),
                   {{QStringLiteral("d"), n}});
  for (const char* sText : {"Iný záväzok", "Iný záväzok 2"}) {
    TUCT_EZavIneZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FRetrieve(n)) << c.t.s.Messages().toStdString();
    z.Hlavicka.Edit();
    z.Pole("NAZOV").SetAsString(QString::fromUtf8(sText));
    ASSERT_TRUE(z.FUpdate(true)) << c.t.s.Messages().toStdString();
    EXPECT_EQ(c.t.Text(sSumy, n), QStringLiteral("170.00 -60.00 110.00 99.75 100.00 N")) << sText;
    EXPECT_EQ(c.t.Invarianty(n, Currency(10)), QString()) << sText;
  }

  const int nZaporny = c.Zavazok({{"-80"}});
  ASSERT_GT(nZaporny, 0) << c.t.s.Messages().toStdString();
  EXPECT_EQ(c.t.Text(sSumy, nZaporny), QStringLiteral("-80.00 0.00 -80.00 -80.00 -80.00 N"));
  EXPECT_EQ(c.t.Invarianty(nZaporny, {}, false), QString());
}
