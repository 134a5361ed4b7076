#include "invoices/advances/UCT_EpohZalZaznam.h"

#include "invoices/EpohClient.h"
#include "invoices/PolaQR.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

constexpr int nZlozkaZal = 34;

// A new advance invoice to the partner with lines of the amounts (in its currency),
// each saved as it is entered; fHlavicka changes the header first. False after the
// first refused save.
bool Zalohova(TEpohClient& t, TUCT_EpohZalZaznam& z, const QList<const char*>& aSumy,
              const std::function<void(TUCT_EpohZalZaznam&)>& fHlavicka = {}) {
  if (!z.FReset(nZlozkaZal))
    return false;
  t.Hlavicka(z);
  z.Pole("NAZOV").SetAsString(QStringLiteral("Záloha na tovar"));
  if (fHlavicka)
    fHlavicka(z);
  for (const char* s : aSumy) {
    if (!z.FResetPolozka())
      return false;
    z.Polozka.FieldByName(z.Cudzia() ? QStringLiteral("SUMA_R_CM") : QStringLiteral("SUMA_R"))
        .SetAsCurrency(Currency(QString::fromLatin1(s)));
    if (!z.FUpdate(true))
      return false;
  }
  return !aSumy.isEmpty() || z.FUpdate(true);
}

// "riadok:text:suma_r:suma_r_cm:kontacia" of the document's lines.
QString Riadky(TEpohClient& t, int n) {
  return t.Text(QStringLiteral("SELECT string_agg(concat_ws(':', riadok, text_r, suma_r::numeric(19,2), "
                               "suma_r_cm::numeric(19,2), coalesce(kontacia::text, '-')), ' ' ORDER BY riadok) "
                               "FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d"),
                n);
}

} // namespace

// A new advance invoice on the working date 15 June: delivery, event and issue date
// that day, due in 14 days, constant symbol 0308, the main currency at rate 1, typ
// "Z" and state "Z"; it carries none of the issued invoice's VAT or control-statement
// columns.
TEST(UCT_EpohZalZaznam, ANewAdvanceInvoiceTakesItsDefaults) {
  TEpohClient t;
  TUCT_EpohZalZaznam z;
  z.Vytvor();
  ASSERT_TRUE(z.FReset(nZlozkaZal)) << t.s.Messages().toStdString();
  const auto text = [&z](const char* s) { return z.Pole(s).AsString().trimmed(); };
  EXPECT_EQ(QStringList({text("TYP"), text("STAV"), text("MENA_REFER"), text("KONST_SYM_REFER"), text("OPRAVNY")}),
            QStringList({QStringLiteral("Z"), QStringLiteral("Z"), SYS_Global->GetHlavnaMena(), QStringLiteral("0308"),
                         QStringLiteral("N")}));
  for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
    EXPECT_EQ(z.Pole(s).AsDate(), QDate(2026, 6, 15)) << s;
  EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 29));
  EXPECT_EQ(z.Pole("KURZ").AsCurrency(), Currency(1));
  EXPECT_EQ(z.Pole("UCET_BANKY").AsInteger(), t.nBanka);
  for (const char* s : {"KOD_KV", "SUMA_DPH", "UCET_FAKTURY", "POR_CISLO_FAKTURY", "DPH_PO_PLATBE"})
    EXPECT_EQ(z.Hlavicka.FindField(QString::fromLatin1(s)), nullptr) << s;
  EXPECT_EQ(z.Polozka.FindField(QStringLiteral("KOD_KV")), nullptr);
}

// Leaving the event date with an empty variable symbol proposes year, month, the
// digit 9 and characters 6 to 8 of the number (fewer of a shorter number); a typed
// symbol stays. A partner with 30 days moves the due date and brings no interest.
TEST(UCT_EpohZalZaznam, ProposesTheVariableSymbolAndFollowsThePartner) {
  const struct {
    const char *sCislo, *sSymbol;
    QDate dPripad;
    const char* sVysledok;
  } aPripady[] = {
      {"ZF2501234", "", QDate(2025, 7, 20), "2025079123"},
      {"ZF2400123", "", QDate(2024, 3, 15), "2024039012"},
      {"ZF24012", "", QDate(2024, 3, 15), "202403912"},
      {"ZF24", "", QDate(2024, 3, 15), "2024039"},
      {"ZF2501234", "7777", QDate(2025, 7, 20), "7777"},
  };
  TEpohClient t;
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET penurok = 0.05 WHERE cislo_subjektu = :p"),
                 {{QStringLiteral("p"), t.nPartner}});
  TUCT_EpohZalZaznam z;
  z.Vytvor();
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sCislo);
    ASSERT_TRUE(z.FReset(nZlozkaZal));
    z.Pole("REFER").SetAsString(QString::fromLatin1(c.sCislo));
    z.Pole("PARZNAK").SetAsString(QString::fromLatin1(c.sSymbol));
    z.Pole("D_VYHOTOVENIA").SetAsDate(c.dPripad);
    z.PoDatumePripadu();
    EXPECT_EQ(z.Pole("PARZNAK").AsString(), QString::fromLatin1(c.sVysledok));
    z.FCancel();
  }
  ASSERT_TRUE(z.FReset(nZlozkaZal));
  z.VyberPartnera(t.nPartner);
  EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), QDate(2026, 7, 15));
  EXPECT_TRUE(z.Pole("PENAL").IsNull() || z.Pole("PENAL").AsCurrency() == Currency());
  EXPECT_EQ(z.Pole("P_ICDPH").AsString(), QStringLiteral("SK2020123456"));
}

// With rounding to whole units on and no rounding template in the year, lines of
// 100.40 save without a window: a rounding line of -0.40 without template, the total
// 100.00 unpaid, no VAT record, and the payment text (read by an independent decoder)
// asks 100 EUR with the document's symbols. Once the lines make 100.00 the rounding
// line goes at the next save.
TEST(UCT_EpohZalZaznam, SavesWithoutVatOrRoundingTemplate) {
  TEpohClient t;
  t.Zaokruhlovanie("121");
  t.s.AsOwner(QStringLiteral("UPDATE ksz.spolocne_ucty SET kont_zaokr = NULL WHERE rok = 2026"));
  const TCreatedWidgets created;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_EpohZalZaznam::nTrieda);
  auto* z = dynamic_cast<TUCT_EpohZalZaznam*>(p.get());
  ASSERT_TRUE(z);
  ASSERT_TRUE(Zalohova(t, *z, {"60.40", "40"})) << t.s.Messages().toStdString();
  const int n = z->nCislo_subjektu;
  EXPECT_EQ(created.Count(), 0);
  // The first line's save made the rounding line, which the second's kept.
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Záloha na tovar:60.40:60.40:- 2:Zaokrúhlenie:-0.40:-0.40:- "
                                         "3:Záloha na tovar:40.00:40.00:-"));
  EXPECT_EQ(t.Invarianty(n), QString());
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws(' ', typ, stav, fakt_suma::numeric(19,2), suma::numeric(19,2), "
                                  "neuhr_suma_cm::numeric(19,2), (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = "
                                  ":d)) FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                   n),
            QStringLiteral("Z Z 100.00 100.00 100.00 0"));
  const QStringList aQR =
      PolaQR(t.Text(QStringLiteral("SELECT qr_kod FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n));
  ASSERT_GE(aQR.size(), 17) << aQR.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(QStringList({aQR[3], aQR[4], aQR[6], aQR[7], aQR[12]}),
            QStringList({QStringLiteral("100"), QStringLiteral("EUR"), QStringLiteral("2026060001"),
                         QStringLiteral("0308"), QStringLiteral("SK3111000000002612345678")}));

  ASSERT_TRUE(z->Polozka.Locate(QStringLiteral("RIADOK"), 1));
  z->Hlavicka.Edit();
  z->Polozka.Edit();
  z->Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(60));
  ASSERT_TRUE(z->FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Záloha na tovar:60.00:60.00:- 3:Záloha na tovar:40.00:40.00:-"));
  EXPECT_EQ(t.Invarianty(n), QString());
}

// A foreign advance invoice at rate 25 keeps 4.00 in euro for a line of 100.00 CZK;
// without own bank account 1 it keeps no payment text.
TEST(UCT_EpohZalZaznam, ForeignCurrencyAndNoBankAccount) {
  TEpohClient t;
  TUCT_EpohZalZaznam z;
  z.Vytvor();
  ASSERT_TRUE(Zalohova(t, z, {"100"}, [&t](TUCT_EpohZalZaznam& h) {
    t.VCZK(h, "25");
    h.Pole("UCET_BANKY").Clear();
  })) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Záloha na tovar:4.00:100.00:-"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(qr_kod, 'NULL') FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("NULL"));
  EXPECT_EQ(t.Invarianty(n), QString());
}

// What the save refuses, before anything is written.
TEST(UCT_EpohZalZaznam, HeaderChecks) {
  const struct {
    const char* sPole;
    const char* sSprava;
  } aPripady[] = {
      {"PARTNER", "Obchodní partner je povinný údaj ! !"},
      {"PARZNAK", "Variabilný symbol je povinný údaj !"},
      {"D_VYHOTOVENIA", "Dátum prípadu je povinný údaj !"},
      {"NAZOV", "Text do knihy je povinný údaj !"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sPole);
    TEpohClient t;
    TUCT_EpohZalZaznam z;
    z.Vytvor();
    EXPECT_FALSE(Zalohova(t, z, {}, [&c](TUCT_EpohZalZaznam& h) { h.Pole(c.sPole).Clear(); }));
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 34")), QStringLiteral("0"));
  }
}
