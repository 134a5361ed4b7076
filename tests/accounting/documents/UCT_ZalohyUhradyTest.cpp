#include "accounting/documents/UCT_ZalohyUhrady.h"

#include "accounting/documents/UCT_DokladUctZaznam.h"
#include "accounting/documents/UCT_Kurz.h"
#include "accounting/documents/ZalohyClient.h"
#include "support/QStringPrint.h"
#include "support/SMP_UctDokladForm.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <gtest/gtest.h>

// A foreign advance of 1000 USD booked at 921.00 EUR (its rate would give 921.15),
// drawn and given back in parts: a part converts at the advance's rate dividing at
// full precision, the part that takes the rest takes exactly the rest of the main
// currency, and giving everything back leaves zeros.
TEST(UCT_ZalohyUhrady, DrawingAForeignAdvanceInPartsEndsExactly) {
  TZalohyClient t;
  const int nZaloha = t.Zaloha({});
  const int nFaktura = t.Register(9010);
  t.DPHRiadku(nFaktura, 1, "-23");
  const struct {
    const char* sSuma;
    bool bSDPH;
    const char *sSumaTM, *sCerpanie;
  } aKroky[] = {
      // 400 / 1.0856 = 368.4598; through the rounded reciprocal 0.9211 it would be 368.44.
      // The line's VAT -23 is drawn as 23.
      {"400", true, "368.4600", "368.4600|400.0000|23.0000"},
      // Given back: -100 / 1.0856 = -92.1149.
      {"-100", false, "-92.1100", "276.3500|300.0000|23.0000"},
      // The rest of 700 USD takes the rest 921.00 - 276.35 (644.80 by the rate); fully
      // drawn, the advance's whole VAT is drawn.
      {"700", false, "644.6500", "921.0000|1000.0000|100.0000"},
      // All given back: nothing stays drawn, the VAT neither.
      {"-1000", false, "-921.0000", "0.0000|0.0000|0.0000"},
  };
  for (const auto& k : aKroky) {
    Currency nSumaTM;
    ASSERT_TRUE(UpdateCerpanieZalohy(nZaloha, Currency(QString::fromLatin1(k.sSuma)), t.Mena("USD"), k.bSDPH, nFaktura, 1,
                                     nSumaTM))
        << k.sSuma << ": " << t.s.Messages().toStdString();
    EXPECT_EQ(nSumaTM, Currency(QString::fromLatin1(k.sSumaTM))) << k.sSuma;
    EXPECT_EQ(t.Cerpanie(nZaloha), QString::fromLatin1(k.sCerpanie)) << k.sSuma;
  }

  // The whole advance at once is its whole main-currency amount.
  Currency nSumaTM;
  ASSERT_TRUE(UpdateCerpanieZalohy(nZaloha, Currency(1000), t.Mena("USD"), false, nFaktura, 1, nSumaTM));
  EXPECT_EQ(nSumaTM, Currency(921));
  // A main-currency advance draws the amount as it is.
  const int nZalohaEUR = t.Zaloha({.sMena = "EUR", .sSuma = "500", .sSumaCM = "500", .sKurz = "1", .sDPH = "0"});
  ASSERT_TRUE(UpdateCerpanieZalohy(nZalohaEUR, Currency(QStringLiteral("199.99")), t.Mena("EUR"), false, 0, 0, nSumaTM));
  EXPECT_EQ(nSumaTM, Currency(QStringLiteral("199.99")));
  EXPECT_EQ(t.Cerpanie(nZalohaEUR), QStringLiteral("199.9900|199.9900|0.0000"));
}

// A draw that is worth nothing in the main currency, one beyond what the advance
// holds, a give-back of what was never drawn and an advance whose rate or unit count
// is 0 are refused with the reason; nothing is drawn.
TEST(UCT_ZalohyUhrady, RefusedDrawsDrawNothing) {
  const struct {
    TZalohyClient::TZaloha zaloha;
    const char *sSuma, *sDovod;
  } aCases[] = {
      {{}, "0.004", "Interná chyba, nulová suma čerpania !"},
      {{.sKurz = "0"}, "10", "Kurz nemože byť nulový !"},
      {{.sPocet = "0"}, "10", "Počet meny nemôže byť nulový !"},
      {{}, "1000.0001", "Čerpanie presahuje nevyčerpanú sumu zálohy !"},
      {{}, "-0.01", "Vrátenie presahuje vyčerpanú sumu zálohy !"},
  };
  for (const auto& c : aCases) {
    TZalohyClient t;
    const int nZaloha = t.Zaloha(c.zaloha);
    Currency nSumaTM(7);
    EXPECT_FALSE(UpdateCerpanieZalohy(nZaloha, Currency(QString::fromLatin1(c.sSuma)), t.Mena("USD"), false, 0, 0, nSumaTM));
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Chyba pri aktualizácií čerpania zo zálohy !\r\rChybové hlásenie:\r") +
                                  QString::fromUtf8(c.sDovod));
    EXPECT_EQ(t.Cerpanie(nZaloha), QStringLiteral("0.0000|0.0000|0.0000")) << c.sDovod;
    EXPECT_EQ(nSumaTM, Currency(7)) << c.sDovod;
  }
}

namespace {

// The advance record of line nRiadok of document nDoklad as a bank line's save writes
// it: the paid document nParovy read as the payment reads it, the currency known by
// its code.
bool UlozZalohu(TZalohyClient& t, int nDoklad, int nRiadok, const char* sOperacia, const Currency& nSuma,
                const Currency& nSumaCM, int nMena, const QDate& dDatumKurzu, const Currency& nKurz,
                const Currency& nPocetMeny, int nParovy) {
  const std::optional<TUCT_DokladUctZaznam::TPlatenyDoklad> parovy =
      nParovy > 0 ? TUCT_DokladUctZaznam::PlatenyDoklad(nParovy) : std::nullopt;
  return UpdateZalohaRiadku(nDoklad, nRiadok, t.nPartner, QStringLiteral("2026001"), QDate(2026, 3, 16),
                            QString::fromLatin1(sOperacia), nSuma, nSumaCM, nMena, JeHlavnaMena(nMena), dDatumKurzu,
                            nKurz, nPocetMeny, nParovy, parovy && parovy->Zalohovy());
}

} // namespace

// The advance record of a saved bank or cash line, by its operation and by what the
// line pays; every save replaces the line's earlier record.
TEST(UCT_ZalohyUhrady, AdvanceRecordOfASavedLine) {
  TZalohyClient t;
  const int nZalohovaFaktura = t.Faktura("Z"), nFaktura = t.Faktura("F");
  const int nDoklad = t.Register(9010);
  const QString sStara = QStringLiteral("3|I|10.0000|10.0000|1.0000|1.0000|EUR");
  const struct {
    const char *sOperacia, *sMena, *sKurz;
    int nParovy;
    const char* sZalohy; // the line's records afterwards; "old": the earlier one stays
  } aCases[] = {
      // A paid advance in the main currency: type U at rate 1 for 1 unit, whatever was passed.
      {"Z", "EUR", "25", 0, "3|U|100.0000|100.0000|1.0000|1.0000|EUR"},
      // A received foreign advance keeps its rate.
      {"R", "USD", "1.25", 0, "3|I|80.0000|100.0000|1.2500|1.0000|USD"},
      // A collection that pays an advance invoice keeps its letter.
      {"I", "EUR", "1", nZalohovaFaktura, "3|I|100.0000|100.0000|1.0000|1.0000|EUR"},
      {"U", "EUR", "1", nZalohovaFaktura, "3|U|100.0000|100.0000|1.0000|1.0000|EUR"},
      // Paying an ordinary invoice leaves the advances alone.
      {"I", "EUR", "1", nFaktura, "old"},
      // A collection that pays nothing loses its advance record.
      {"I", "EUR", "1", 0, ""},
      // Direct income and money in transit have none.
      {"+", "EUR", "1", 0, "old"},
      {"P", "EUR", "1", 0, "old"},
  };
  for (const auto& c : aCases) {
    t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.zalohy WHERE prv_doklad = :d"), {{QStringLiteral("d"), nDoklad}});
    const int nStara = t.Zaloha({.sMena = "EUR", .sSuma = "10", .sSumaCM = "10", .sKurz = "1", .nDoklad = nDoklad, .nRiadok = 3});
    const bool bCudzia = QLatin1String(c.sMena) != QLatin1String("EUR");
    EXPECT_TRUE(UlozZalohu(t, nDoklad, 3, c.sOperacia, Currency(bCudzia ? 80 : 100), Currency(100), t.Mena(c.sMena),
                           QDate(2026, 3, 16), Currency(QString::fromLatin1(c.sKurz)), Currency(1), c.nParovy))
        << c.sOperacia << ": " << t.s.Messages().toStdString();
    const bool bStara = QLatin1String(c.sZalohy) == QLatin1String("old");
    EXPECT_EQ(t.ZalohyDokladu(nDoklad), bStara ? sStara : QString::fromLatin1(c.sZalohy)) << c.sOperacia << c.nParovy;
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d"), nStara),
              bStara ? QStringLiteral("1") : QStringLiteral("0"))
        << "the register row of the earlier record: " << c.sOperacia;
  }
  // A new record carries the line's partner, symbol and dates, and nothing drawn.
  ASSERT_TRUE(UlozZalohu(t, nDoklad, 3, "R", Currency(100), Currency(100), t.Mena("EUR"), QDate(2026, 3, 15), Currency(1),
                         Currency(1), 0));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', partner = %1, parznak, d_vystav, datum_kurzu, "
                                  "coalesce(suma_cerp, 0), coalesce(dan_doklad, 0)) FROM ksz.zalohy WHERE prv_doklad = :d")
                       .arg(t.nPartner),
                   nDoklad),
            QStringLiteral("t|2026001|2026-03-16|2026-03-15|0|0"));
}

// A foreign advance line at a rate or a unit count of 0 is refused by the advance's
// form: the line's save rolls back and its earlier record stays.
TEST(UCT_ZalohyUhrady, AdvanceLineAtARateOfZeroIsRefused) {
  for (const auto& [sKurz, sPocet, sDovod] :
       {std::tuple{"0", "1", "Kurz nemože byť nulový !"}, std::tuple{"1.25", "0", "Počet meny nemôže byť nulový !"}}) {
    TZalohyClient t;
    const int nDoklad = t.Register(9010);
    t.Zaloha({.sMena = "EUR", .sSuma = "10", .sSumaCM = "10", .sKurz = "1", .nDoklad = nDoklad, .nRiadok = 1});
    const QString sPred = t.ZalohyDokladu(nDoklad);
    const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& s) { return s; }, [&] {
      if (!UlozZalohu(t, nDoklad, 1, "R", Currency(80), Currency(100), t.Mena("USD"), QDate(2026, 3, 16),
                      Currency(QString::fromLatin1(sKurz)), Currency(QString::fromLatin1(sPocet)), 0))
        throw EAbort();
    });
    EXPECT_FALSE(bOk);
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(sDovod) +
                                  QStringLiteral(" | Chyba pri aktualizácií dokladu zálohy !\r\rChybové hlásenie:\r"
                                                 "Uloženie dokladu zálohy nebolo úspešné !"));
    EXPECT_EQ(t.ZalohyDokladu(nDoklad), sPred);
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 29 AND :d > 0"), nDoklad),
              QStringLiteral("1"));
  }
}

// A line's advance is deleted with it only while nothing has been drawn from it and
// no tax document has been issued for it; the drawn test comes first.
TEST(UCT_ZalohyUhrady, DeletingTheAdvanceOfALine) {
  const struct {
    const char* sOperacia;
    const char* sCerp;
    int nDanDoklad;
    bool bVymazana;
    const char* sSprava;
  } aCases[] = {
      {"R", "0.01", 0, false, "Riadok č. 3 - zo sumy zálohy už bolo čerpané, vymazanie nie je povolené !"},
      {"R", "0.01", 1, false, "Riadok č. 3 - zo sumy zálohy už bolo čerpané, vymazanie nie je povolené !"},
      {"Z", "0", 1, false, "Riadok č. 3 - pre zálohu už bol vystavený daňový doklad, vymazanie nie je povolené !"},
      {"R", "0", 0, true, ""},
      // Not an advance operation: nothing is asked and nothing goes.
      {"+", "0.01", 0, false, ""},
  };
  for (const auto& c : aCases) {
    TZalohyClient t;
    const int nDoklad = t.Register(9010);
    const int nDan = c.nDanDoklad ? t.Register(9010) : 0;
    const int nZaloha = t.Zaloha({.nDoklad = nDoklad, .nRiadok = 3, .sCerp = c.sCerp, .nDanDoklad = nDan});
    const bool bZamrazena = QLatin1String(c.sCerp) != QLatin1String("0") || nDan != 0;
    EXPECT_EQ(JeZalohaNecerpana(nDoklad, 3), !bZamrazena) << c.sSprava;
    EXPECT_EQ(JeZalohaNecerpana(nDoklad, 0), !bZamrazena) << "every line: " << c.sSprava;
    EXPECT_EQ(JeZalohaNecerpana(nDoklad, 4), true) << "another line: " << c.sSprava;
    EXPECT_EQ(DeleteZaloha(nDoklad, 3, QString::fromLatin1(c.sOperacia)), c.bVymazana || !*c.sSprava) << c.sSprava;
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d"), nZaloha),
              c.bVymazana ? QStringLiteral("0") : QStringLiteral("1"))
        << c.sSprava;
  }
}

// The VAT and payment records of a deleted line go with it, through their classes.
TEST(UCT_ZalohyUhrady, DeletingTheVatAndPaymentRecordsOfALine) {
  TZalohyClient t;
  const int nFaktura = t.Doklad(QStringLiteral("EUR"), "1", {0, "500", "500"});
  t.Neuhradene(nFaktura, "500", "500");
  const int nDoklad = t.Doklad(QStringLiteral("EUR"), "1", {t.nKod, "100", "100", true, nFaktura});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  const auto pocet = [&](const char* sTabulka) {
    return t.Text(QStringLiteral("SELECT count(*) FROM %1 WHERE prv_doklad = :d").arg(QLatin1String(sTabulka)), nDoklad);
  };
  ASSERT_EQ(pocet("ksz.suma_dph"), QStringLiteral("1"));
  ASSERT_EQ(pocet("ksz.uhrady"), QStringLiteral("1"));
  EXPECT_TRUE(JeUhradaFaktury(nFaktura));
  // Another line, or an operation that pays nothing, deletes nothing.
  EXPECT_TRUE(TUCT_DokladUctZaznam::DeleteSumaDPH(nDoklad, 2));
  EXPECT_TRUE(DeleteUhrada(nDoklad, 1, QStringLiteral("R")));
  EXPECT_EQ(pocet("ksz.suma_dph"), QStringLiteral("1"));
  EXPECT_EQ(pocet("ksz.uhrady"), QStringLiteral("1"));
  EXPECT_TRUE(TUCT_DokladUctZaznam::DeleteSumaDPH(nDoklad, 1)) << t.s.Messages().toStdString();
  EXPECT_TRUE(DeleteUhrada(nDoklad, 1, QStringLiteral("I"))) << t.s.Messages().toStdString();
  EXPECT_EQ(pocet("ksz.suma_dph"), QStringLiteral("0"));
  EXPECT_EQ(pocet("ksz.uhrady"), QStringLiteral("0"));
  EXPECT_FALSE(JeUhradaFaktury(nFaktura));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka IN (25, 32) AND :d > 0"), nDoklad),
            QStringLiteral("0"));
}

// A partner's advances not fully drawn, by currency and type.
TEST(UCT_ZalohyUhrady, UndrawnAdvancesOfAPartner) {
  TZalohyClient t;
  t.Zaloha({.sCerp = "921", .sCerpCM = "1000"});          // USD, fully drawn
  t.Zaloha({.sMena = "EUR", .sSuma = "50", .sSumaCM = "50", .sCerp = "20"}); // EUR, partly drawn
  EXPECT_TRUE(JeNevycerpanaZaloha(t.nPartner, t.Mena("EUR"), QStringLiteral("I")));
  EXPECT_FALSE(JeNevycerpanaZaloha(t.nPartner, t.Mena("EUR"), QStringLiteral("U")));
  EXPECT_FALSE(JeNevycerpanaZaloha(t.nPartner, t.Mena("USD"), QStringLiteral("I")));
  EXPECT_FALSE(JeNevycerpanaZaloha(t.nPartner + 1, t.Mena("EUR"), QStringLiteral("I")));
}

// Linking a tax document gives the advance that document's VAT; 0 unlinks it.
TEST(UCT_ZalohyUhrady, LinkingTheTaxDocument) {
  TZalohyClient t;
  const int nZaloha = t.Zaloha({.sDPH = "0"});
  const int nDan = t.Register(9010);
  t.DPHRiadku(nDan, 1, "18.40");
  const QString sStav = QStringLiteral("SELECT concat_ws('|', dan_doklad = %1, suma_dph, sadzba = %2) FROM ksz.zalohy "
                                       "WHERE cislo_subjektu = :d");
  ASSERT_TRUE(SetDanDokladZalohy(nZaloha, nDan, t.nKod)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sStav.arg(nDan).arg(t.nKod), nZaloha), QStringLiteral("t|18.4000|t"));
  ASSERT_TRUE(SetDanDokladZalohy(nZaloha, 0, 0)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sStav.arg(0).arg(0), nZaloha), QStringLiteral("t|0.0000|t"));
}

// An invoice of 100 USD booked at 80.00 EUR and two payments of its partner and
// symbol, 60 and 100 USD at the day's rate 1.2, each recorded by a line of a
// document of its own: the candidates are offered in the order they were recorded.
TEST(UCT_ZalohyUhrady, PairingPaymentsOffersThemInRecordOrder) {
  const struct {
    TAnswer nPrva, nDruha;
    int nVysledok;
    const char *sPrva, *sDruha; // parovy = the invoice | kurz_roz of each payment afterwards
  } aCases[] = {
      // 60 USD is 48.00 at the invoice's rate: paid 50.00, a difference of 2.00; 100 USD
      // is the whole unpaid rest, 80.00: paid 83.33, a difference of 3.33.
      {TAnswer::Yes, TAnswer::Yes, 2, "t|2.0000", "t|3.3300"},
      {TAnswer::No, TAnswer::Yes, 2, "f|0.0000", "t|3.3300"},
      {TAnswer::No, TAnswer::No, 1, "f|0.0000", "f|0.0000"},
  };
  for (const auto& c : aCases) {
    TZalohyClient t;
    t.Kurz(QStringLiteral("USD"), QDate(2026, 3, 16), "1.2");
    int aPlatby[2];
    for (int i = 0; i < 2; ++i) {
      aPlatby[i] = t.Doklad(QStringLiteral("USD"), "1.2", {0, i == 0 ? "60" : "100", "0", true, 0});
      ASSERT_GT(aPlatby[i], 0) << t.s.Messages().toStdString();
    }
    const int nFaktura = t.Doklad(QStringLiteral("USD"), "1.25", {0, "100", "80"});
    ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
    t.Neuhradene(nFaktura, "80", "100");
    ASSERT_TRUE(t.Form().FRetrieve(nFaktura));
    t.s.prompter.Expect(QStringLiteral("Doklad ") + t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), aPlatby[0]) +
                            QStringLiteral(" riadok 1 na sumu 50"),
                        c.nPrva);
    t.s.prompter.Expect(QStringLiteral(" riadok 1 na sumu 83"), c.nDruha);
    EXPECT_EQ(ParujUhrady(t.Form(), QStringLiteral("I")), c.nVysledok) << t.s.Messages().toStdString();
    ASSERT_EQ(t.s.prompter.aQuestions.size(), 2);
    EXPECT_TRUE(t.s.prompter.aQuestions[0].endsWith(QStringLiteral(" USD ) je úhradou uvedenej faktúry ?")))
        << t.s.prompter.aQuestions[0].toStdString();
    for (int i = 0; i < 2; ++i) {
      const QString sZaznam = QStringLiteral("concat_ws('|', parovy = %1, kurz_roz)").arg(nFaktura);
      EXPECT_EQ(t.Text(QStringLiteral("SELECT %1 FROM ksz.uhrady WHERE prv_doklad = :d").arg(sZaznam), aPlatby[i]),
                QString::fromLatin1(i == 0 ? c.sPrva : c.sDruha))
          << "payment " << i;
      // The paying line names the invoice it pays when its payment was paired.
      EXPECT_EQ(t.Text(QStringLiteral("SELECT (parovy = %1)::text FROM ksz.smp_uct_doklad_polozka WHERE cislo_subjektu = :d")
                           .arg(nFaktura),
                       aPlatby[i]),
                QString::fromLatin1(i == 0 ? c.sPrva : c.sDruha).left(1) == QLatin1String("t") ? QStringLiteral("true")
                                                                                               : QStringLiteral("false"))
          << "line of payment " << i;
    }
  }
}

// Without candidates nothing is asked; a payment of another symbol, of another
// type or paired already is no candidate.
TEST(UCT_ZalohyUhrady, PairingWithoutCandidatesAsksNothing) {
  TZalohyClient t;
  const int nPlatba = t.Doklad(QStringLiteral("EUR"), "1", {0, "60", "60", true, 0});
  ASSERT_GT(nPlatba, 0) << t.s.Messages().toStdString();
  const int nFaktura = t.Doklad(QStringLiteral("EUR"), "1", {0, "100", "100"});
  ASSERT_GT(nFaktura, 0);
  EXPECT_EQ(ParujUhrady(t.Form(), QStringLiteral("U")), 1);
  t.Form().Hlavicka.Edit();
  t.Form().Hlavicka.FieldByName(QStringLiteral("PARZNAK")).SetAsString(QStringLiteral("2026002"));
  EXPECT_EQ(ParujUhrady(t.Form(), QStringLiteral("I")), 1);
  EXPECT_TRUE(t.s.prompter.aQuestions.isEmpty()) << t.s.prompter.aQuestions.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT parovy FROM ksz.uhrady WHERE prv_doklad = :d"), nPlatba), QStringLiteral("0"));
}

// An advance typed by hand: only in the client's first year, with its partner,
// pairing symbol, date and type, in this order; a main-currency record gets the
// rate 1 for 1 unit and currency amounts equal to the main ones, and is no line's.
TEST(UCT_ZalohyUhrady, TypedAdvanceRecords) {
  TZalohyClient t;
  std::unique_ptr<TSYS_SubjektForm> pForm;
  // Each record in a form of its own, saved as the user saves a shown form.
  const auto novy = [&](const QList<std::pair<const char*, QVariant>>& aPolia) {
    t.s.prompter.aMessages.clear();
    FreeTriedaForm(pForm);
    EXPECT_TRUE(CreateTriedaForm(30, pForm) && pForm->FReset(29));
    pForm->bVizualny = true;
    for (const auto& [s, v] : aPolia)
      pForm->Hlavicka.FieldByName(QString::fromLatin1(s)).SetValue(v);
    const bool bOk = pForm->FUpdate(true);
    pForm->bVizualny = false;
    return bOk;
  };
  const QList<std::pair<const char*, QVariant>> aUplne{{"partner", t.nPartner},
                                                       {"parznak", QStringLiteral("Z7")},
                                                       {"d_vystav", QDate(2025, 12, 1)},
                                                       {"typ", QStringLiteral("I")},
                                                       {"suma", QStringLiteral("250")},
                                                       {"suma_cerp", QStringLiteral("50")},
                                                       {"cerp_11", QStringLiteral("5")},
                                                       {"prv_doklad", 77},
                                                       {"prv_riadok", 3}};
  // 2026 is not the client's first year.
  EXPECT_FALSE(novy(aUplne));
  EXPECT_EQ(t.s.Messages(),
            QStringLiteral("Ručné nahrávanie a oprava záloh je povolené len v prvom roku (počiatočný stav) klienta !"));

  t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.lokal_param WHERE rok = 2025;"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N')"));
  const struct {
    const char *sVynechane, *sSprava;
  } aChyby[] = {
      {"partner", "Partner je povinný údaj!"},
      {"parznak", "Párovací znak je povinný údaj!"},
      {"d_vystav", "Dátum vystavenia je povinný údaj!"},
      {"typ", "Typ zálohy je povinný údaj!"},
  };
  for (const auto& c : aChyby) {
    QList<std::pair<const char*, QVariant>> aPolia;
    for (const auto& p : aUplne)
      if (QLatin1String(p.first) != QLatin1String(c.sVynechane))
        aPolia.append(p);
    EXPECT_FALSE(novy(aPolia)) << c.sVynechane;
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava));
  }
  ASSERT_TRUE(novy(aUplne)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', z.prv_doklad, z.prv_riadok, z.suma_cm, z.suma_cerp_cm, "
                                  "z.cerp_11_cm, m.refer, z.datum_kurzu, z.kurz, z.pocet_meny) FROM ksz.zalohy z "
                                  "JOIN ksz.subjekty m ON m.cislo_subjektu = z.mena WHERE z.cislo_subjektu = :d"),
                   pForm->nCislo_subjektu),
            QStringLiteral("0|0|250.0000|50.0000|5.0000|EUR|2025-12-01|1.0000|1.0000"));
  // A foreign record keeps what was typed, but not a rate of 0.
  const auto cudzia = [&](const char* sKurz) {
    auto a = aUplne;
    a.append({{"mena", t.Mena("USD")}, {"suma_cm", QStringLiteral("300")}, {"kurz", QString::fromLatin1(sKurz)},
              {"pocet_meny", QStringLiteral("1")}});
    return a;
  };
  EXPECT_FALSE(novy(cudzia("0")));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Kurz nemože byť nulový !"));
  const auto aCudzia = cudzia("1.2");
  ASSERT_TRUE(novy(aCudzia)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', suma, suma_cm, kurz) FROM ksz.zalohy WHERE cislo_subjektu = :d"),
                   pForm->nCislo_subjektu),
            QStringLiteral("250.0000|300.0000|1.2000"));
  FreeTriedaForm(pForm);
}
