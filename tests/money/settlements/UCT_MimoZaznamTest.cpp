#include "MimoClient.h"
#include "money/settlements/UCT_MimoInkForm.h"
#include "money/settlements/UCT_MimoZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

TSYS_Field& P(TSYS_DataSet& p, const char* s) { return p.FieldByName(QString::fromLatin1(s)); }

constexpr int nInk = TUCT_MimoZaznam::nTriedaInkasa, nZlozkaInk = TUCT_MimoZaznam::nZlozkaInkasa;

} // namespace

// A collection line paired with a dollar invoice gets the invoice's unpaid amount at
// the rate of the document's date, its symbol and, only when the line has none, its
// partner. Its payment record settles the whole rest: the invoice's unpaid euro
// amount falls by the payment less its exchange difference, to 0; deleting the line
// gives both amounts back, and the header's total follows every save and deletion.
TEST(UCT_MimoZaznam, APairedLineSettlesTheInvoiceAndItsDeletionGivesItBack) {
  const struct {
    const char* sNazov;
    bool bInyPartner; // the line names another partner before the pick
  } aCases[] = {{"the invoice's partner", false}, {"the line's own partner", true}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TMimoClient t;
    const int nIny = t.Zaznam(11, QStringLiteral("P0002"));
    t.Kurz(t.nUSD, QDate(2026, 6, 15), "1.0420");
    const int nFaktura = t.Faktura({.sSumaCM = "2500", .sSuma = "2380", .sParznak = "2026001", .nMena = t.nUSD,
                                    .sKurz = "1.0504"});
    TUCT_MimoZaznam z(nInk);
    ASSERT_TRUE(t.Novy(z, nZlozkaInk)) << t.s.Messages().toStdString();
    ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
    if (c.bInyPartner)
      P(z.Polozka, "PARTNER").SetAsInteger(nIny);
    ASSERT_TRUE(z.VyberParovy(nFaktura)) << t.s.Messages().toStdString();
    EXPECT_EQ(P(z.Polozka, "SUMA_R").AsCurrency(), Currency(QStringLiteral("2399.23")));
    EXPECT_EQ(P(z.Polozka, "PARZNAK").AsString().trimmed(), QStringLiteral("2026001"));
    EXPECT_EQ(P(z.Polozka, "PARTNER").AsInteger(), c.bInyPartner ? nIny : t.nPartner);
    ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();

    const int nDoklad = z.nCislo_subjektu;
    EXPECT_EQ(t.Uhrady(nDoklad), QStringList{"2399.23|2500.00|19.23|2026-06-15"});
    EXPECT_EQ(t.Neuhradene(nFaktura), QStringLiteral("0.00|0.00"));
    EXPECT_EQ(t.Hlavicka("mimoriadne_doklady_hlavicka", "suma::numeric(19, 2)", nDoklad), QStringLiteral("2399.23"));
    EXPECT_EQ(t.Hlavicka("mimoriadne_doklady_hlavicka", "typ || stav", nDoklad), QStringLiteral("IZ"));

    ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Uhrady(nDoklad), QStringList{});
    EXPECT_EQ(t.Neuhradene(nFaktura), QStringLiteral("2380.00|2500.00"));
    EXPECT_EQ(t.Hlavicka("mimoriadne_doklady_hlavicka", "suma::numeric(19, 2)", nDoklad), QStringLiteral("0.00"));
  }
}

// A new document is entered, dated with the working date, of its kind; the header
// needs its text, then its date, and a new line the header's date.
TEST(UCT_MimoZaznam, HeaderDefaultsAndChecks) {
  TMimoClient t;
  TUCT_MimoZaznam z(TUCT_MimoZaznam::nTriedaUhrady);
  z.Vytvor();
  ASSERT_TRUE(z.FReset(TUCT_MimoZaznam::nZlozkaUhrady)) << t.s.Messages().toStdString();
  EXPECT_EQ(z.Pole("TYP").AsString() + z.Pole("STAV").AsString(), QStringLiteral("UZ"));
  EXPECT_EQ(z.Pole("DATUM").AsDate(), QDate(2026, 6, 15));
  EXPECT_EQ(z.Pole("SUMA").AsCurrency(), Currency());

  z.Pole("DATUM").Clear();
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_EQ(t.s.MessageTexts().last(), QStringLiteral("Text dokladu je povinný údaj !"));
  z.Pole("NAZOV").SetAsString(QStringLiteral("Odpis"));
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_EQ(t.s.MessageTexts().last(), QStringLiteral("Dátum evidencie je povinný údaj !"));
  EXPECT_FALSE(z.FResetPolozka());
  EXPECT_EQ(t.s.MessageTexts().last(), QStringLiteral("Dátum evidencie je povinný údaj !"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.mimoriadne_doklady_hlavicka")), QStringLiteral("0"));
}

// A line needs its symbol, partner, paired document and a non-zero amount, asked in
// this order, so that a line missing both partner and amount reports the partner;
// a refused line writes nothing.
TEST(UCT_MimoZaznam, LineChecksComeInTheirOrderAndWriteNothing) {
  const struct {
    bool bSymbol, bPartner, bParovy;
    const char* sSuma;
    const char* sSprava;
  } aCases[] = {
      {false, true, true, "10", "Variabilný symbol je povinný údaj !"},
      {true, false, true, "0", "Obchodný partner je povinný údaj !"},
      {true, true, false, "10", "Párový doklad je povinný údaj !"},
      {true, true, true, "0", "Suma riadku je povinný údaj !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sSprava);
    TMimoClient t;
    const int nFaktura = t.Faktura({});
    TUCT_MimoZaznam z(nInk);
    ASSERT_TRUE(t.Novy(z, nZlozkaInk));
    ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
    P(z.Polozka, "PARZNAK").SetAsString(c.bSymbol ? QStringLiteral("VS1") : QStringLiteral("  "));
    P(z.Polozka, "PARTNER").SetAsInteger(c.bPartner ? t.nPartner : 0);
    P(z.Polozka, "PAROVY").SetAsInteger(c.bParovy ? nFaktura : 0);
    P(z.Polozka, "SUMA_R").SetAsCurrency(Currency(QString::fromLatin1(c.sSuma)));
    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_EQ(t.s.MessageTexts().last(), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.mimoriadne_doklady_polozka) + "
                                    "(SELECT count(*) FROM ksz.uhrady)")),
              QStringLiteral("0"));
    EXPECT_EQ(t.Neuhradene(nFaktura), QStringLiteral("100.00|100.00"));
  }
}

// A posted document: a line is neither edited nor added; its header is edited after
// the information.
TEST(UCT_MimoZaznam, APostedDocumentRefusesLineEdits) {
  TMimoClient t;
  const int nFaktura = t.Faktura({});
  TUCT_MimoZaznam z(nInk);
  ASSERT_TRUE(t.Novy(z, nZlozkaInk));
  ASSERT_TRUE(t.Riadok(z, nFaktura)) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.mimoriadne_doklady_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), z.nCislo_subjektu}});

  TUCT_MimoInkForm f;
  ASSERT_TRUE(f.FRetrieve(z.nCislo_subjektu)) << t.s.Messages().toStdString();
  EXPECT_FALSE(f.FCanEdit(true));
  EXPECT_EQ(f.sCanEditMessage, QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! Pred "
                                              "opravou doklad najskôr stornujte !"));
  EXPECT_TRUE(f.FCanEdit(false));
  EXPECT_EQ(t.s.MessageTexts().last(), QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! Pred "
                                                      "celkovou opravou doklad najskôr stornujte !"));
  EXPECT_FALSE(f.FResetPolozka());
  EXPECT_EQ(t.s.MessageTexts().last(),
            QStringLiteral("Doklad je v stave \"Rozúčtovaný\", nahrávanie riadkov nie je povolené !"));
}

// A new header date dates every line's payment record. Deleting the document takes
// every line's payment record along: the invoices are open again as before.
TEST(UCT_MimoZaznam, DeletingTheDocumentGivesEveryInvoiceBack) {
  TMimoClient t;
  const int nPrva = t.Faktura({.sParznak = "VS1"}), nDruha = t.Faktura({.sSumaCM = "50", .sSuma = "50", .sParznak = "VS2"});
  TUCT_MimoZaznam z(nInk);
  ASSERT_TRUE(t.Novy(z, nZlozkaInk));
  ASSERT_TRUE(t.Riadok(z, nPrva)) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Riadok(z, nDruha, [](TSYS_DataSet& p) { P(p, "SUMA_R").SetAsCurrency(Currency(20)); }))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Neuhradene(nPrva) + QLatin1Char(' ') + t.Neuhradene(nDruha), QStringLiteral("0.00|0.00 30.00|30.00"));
  EXPECT_EQ(t.Hlavicka("mimoriadne_doklady_hlavicka", "suma::numeric(19, 2)", z.nCislo_subjektu),
            QStringLiteral("120.00"));

  z.Hlavicka.Edit();
  z.Pole("DATUM").SetAsDate(QDate(2026, 6, 20));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Uhrady(z.nCislo_subjektu), (QStringList{"100.00|100.00|0.00|2026-06-20", "20.00|20.00|0.00|2026-06-20"}));

  ASSERT_TRUE(DeleteSubjekt(z.nCislo_subjektu)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Neuhradene(nPrva) + QLatin1Char(' ') + t.Neuhradene(nDruha), QStringLiteral("100.00|100.00 50.00|50.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.uhrady")), QStringLiteral("0"));
}
