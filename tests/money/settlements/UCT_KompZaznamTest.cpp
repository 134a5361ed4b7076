#include "MimoClient.h"
#include "money/settlements/UCT_KompZaznam.h"
#include "support/QStringPrint.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

TSYS_Field& P(TSYS_DataSet& p, const char* s) { return p.FieldByName(QString::fromLatin1(s)); }

constexpr int nZlozkaKomp = 42;

// A compensation document of the lines (operation, invoice, amount), each saved as
// it is entered; 0 when one is refused.
struct TKomp : TMimoClient {
  struct TRiadok {
    const char* sOp;
    int nFaktura;
    const char* sSuma;
  };
  int Doklad(TUCT_KompZaznam& z, const QList<TRiadok>& aRiadky) {
    if (!Novy(z, nZlozkaKomp))
      return 0;
    for (const TRiadok& r : aRiadky)
      if (!Riadok(z, r.nFaktura, [&](TSYS_DataSet& p) {
            P(p, "OPERACIA").SetAsString(QString::fromLatin1(r.sOp));
            P(p, "SUMA_R").SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
          }))
        return 0;
    return z.nCislo_subjektu;
  }
  QString Zauctuj(int nDoklad) {
    return TMimoClient::Zauctuj(QStringLiteral("TUCT_KompPrehlad"), TUCT_KompZaznam::nTrieda, nZlozkaKomp, nDoklad);
  }
  QString Stav(int nDoklad) { return Hlavicka("kompenzacne_doklady_hlavicka", "stav", nDoklad); }
};

} // namespace

// Unequal totals: the save tells the user both totals and the document stays saved;
// its posting is refused with them and writes nothing.
TEST(UCT_KompZaznam, UnequalTotalsSaveWithTheInformationAndArePostedNever) {
  TKomp t;
  const int nPohladavka = t.Faktura({.sSumaCM = "300", .sSuma = "300", .sParznak = "VS1"});
  const int nZavazok = t.Faktura({.bPohladavka = false, .sSumaCM = "250", .sSuma = "250", .sParznak = "VS2"});
  TUCT_KompZaznam z;
  const int nDoklad = t.Doklad(z, {{"I", nPohladavka, "300"}, {"U", nZavazok, "250"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.MessageTexts().last(),
            QStringLiteral("Suma inkás je 300,00, suma úhrad je 250,00 !\r\rSumy musia byť rovnaké !"));
  EXPECT_EQ(t.Hlavicka("kompenzacne_doklady_hlavicka", "suma::numeric(19, 2)", nDoklad), QStringLiteral("550.00"));
  EXPECT_EQ(t.Neuhradene(nPohladavka) + QLatin1Char(' ') + t.Neuhradene(nZavazok), QStringLiteral("0.00|0.00 0.00|0.00"));

  const QString sLog = t.Zauctuj(nDoklad);
  EXPECT_TRUE(sLog.contains(QStringLiteral("E|Suma inkás je 300,00, suma úhrad je 250,00 !  Sumy musia byť rovnaké, "
                                           "rozúčtovanie dokladu nie je povolené !")))
      << sLog.toStdString();
  EXPECT_EQ(t.Dennik(nDoklad), QStringList{});
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("Z"));
}

// Balanced totals: every line moves its amount through the internal settlement
// account, and a payment whose record carries an exchange difference of -0.80 adds
// 0.80 from the payable to the exchange gains.
TEST(UCT_KompZaznam, BalancedLinesPostThroughTheInternalSettlementAccount) {
  TKomp t;
  const int nPohladavka = t.Faktura({.sSumaCM = "300", .sSuma = "300", .sParznak = "VS1"});
  const int nZavazok = t.Faktura({.bPohladavka = false, .sSumaCM = "250", .sSuma = "250", .sParznak = "VS2"});
  TUCT_KompZaznam z;
  const int nDoklad = t.Doklad(z, {{"I", nPohladavka, "250"}, {"U", nZavazok, "250"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.uhrady SET kurz_roz = -0.80 WHERE prv_doklad = :d AND prv_riadok = 2"),
                 {{QStringLiteral("d"), nDoklad}});

  const QString sLog = t.Zauctuj(nDoklad);
  EXPECT_EQ(t.Dennik(nDoklad), (QStringList{"1|395001////|311001///P0001/VS1|250.00",
                                            "2|321001///P0001/VS2|395001////|250.00",
                                            "2|321001///P0001/VS2|663001/KURZ/FIN//|0.80"}))
      << sLog.toStdString();
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R"));
}

// A new line starts with the partner of the stored line 1; a line's operation is
// checked before anything else, then as on every settlement line.
// A new document is entered, dated with the working date (not the clock's), total 0.
TEST(UCT_KompZaznam, NewDocumentTakesTheWorkingDate) {
  TKomp t;
  TUCT_KompZaznam z;
  z.Vytvor();
  ASSERT_TRUE(z.FReset(nZlozkaKomp)) << t.s.Messages().toStdString();
  EXPECT_EQ(z.Pole("STAV").AsString().trimmed(), QStringLiteral("Z"));
  EXPECT_EQ(z.Pole("DATUM").AsDate(), QDate(2026, 6, 15));
  EXPECT_EQ(z.Pole("SUMA").AsCurrency(), Currency());
}

TEST(UCT_KompZaznam, NewLinePartnerAndOperationCheck) {
  TKomp t;
  const int nPohladavka = t.Faktura({});
  TUCT_KompZaznam z;
  ASSERT_GT(t.Doklad(z, {{"I", nPohladavka, "10"}}), 0) << t.s.Messages().toStdString();
  ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
  EXPECT_EQ(P(z.Polozka, "PARTNER").AsInteger(), t.nPartner);
  EXPECT_EQ(P(z.Polozka, "PARTNER_REFER").AsString().trimmed(), QStringLiteral("P0001"));
  P(z.Polozka, "OPERACIA").SetAsString(QStringLiteral("X"));
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_EQ(t.s.MessageTexts().last(), QStringLiteral("Neplatný kód operácie !"));
  P(z.Polozka, "OPERACIA").SetAsString(QStringLiteral("U"));
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_EQ(t.s.MessageTexts().last(), QStringLiteral("Variabilný symbol je povinný údaj !"));
}

// A line paying an advance invoice keeps an advance record of its operation's type.
// Once the advance was drawn from, neither the line's change nor the document's
// deletion is allowed, and nothing is touched; an undrawn document is deleted with
// its advance and payment records.
TEST(UCT_KompZaznam, ADrawnAdvanceGuardsTheLineAndTheDocument) {
  TKomp t;
  const int nZalohova = t.Faktura({.sSumaCM = "80", .sSuma = "80", .sParznak = "ZF1", .sTyp = "Z"});
  const int nZavazok = t.Faktura({.bPohladavka = false, .sSumaCM = "80", .sSuma = "80", .sParznak = "VS2"});
  TUCT_KompZaznam z;
  const int nDoklad = t.Doklad(z, {{"I", nZalohova, "80"}, {"U", nZavazok, "80"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', typ, prv_riadok, suma::numeric(19, 2)), ' ') "
                                  "FROM ksz.zalohy WHERE prv_doklad = :d"),
                   nDoklad),
            QStringLiteral("I|1|80.00"));

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = 10, suma_cerp_cm = 10 WHERE prv_doklad = :d"),
                 {{QStringLiteral("d"), nDoklad}});
  z.Polozka.First();
  z.Polozka.Edit();
  P(z.Polozka, "SUMA_R").SetAsCurrency(Currency(70));
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_TRUE(t.s.MessageTexts().contains(QStringLiteral("Zo zálohy už bolo čerpané, alebo na ňu už bol vystavený "
                                                         "daňový doklad - oprava nie je povolená !")))
      << t.s.Messages().toStdString();
  EXPECT_FALSE(DeleteSubjekt(nDoklad)) << t.s.Messages().toStdString();
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Doklad má zálohu, z ktorej už bolo čerpané, alebo na ňu už bol "
                                                     "vystavený daňový doklad - vymazanie nie je povolené !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Uhrady(nDoklad), (QStringList{"80.00|80.00|0.00|2026-06-15", "80.00|80.00|0.00|2026-06-15"}));
  EXPECT_EQ(t.Neuhradene(nZalohova), QStringLiteral("0.00|0.00"));

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = 0, suma_cerp_cm = 0 WHERE prv_doklad = :d"),
                 {{QStringLiteral("d"), nDoklad}});
  ASSERT_TRUE(DeleteSubjekt(nDoklad)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.zalohy WHERE prv_doklad = :d) + "
                                  "(SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d)"),
                   nDoklad),
            QStringLiteral("0"));
  EXPECT_EQ(t.Neuhradene(nZalohova) + QLatin1Char(' ') + t.Neuhradene(nZavazok), QStringLiteral("80.00|80.00 80.00|80.00"));
}
