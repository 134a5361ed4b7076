#include "money/HlavneOkno.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/SkladDoklady.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }
// The text holds the part, or says what it holds.
::testing::AssertionResult Obsahuje(const QString& sText, const QString& sCast) {
  if (sText.contains(sCast))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << sCast.toStdString() << "\" not in:\n" << sText.toStdString();
}

struct SKL_Doklady : ::testing::Test, TSkladDoklady {
  // The card lines of the material as "prijem/vydaj/zostatok/zmena_ceny" in line order.
  QString RiadkyKarty(int nMat) {
    return Owner(S("SELECT coalesce(string_agg(concat_ws('/', p.prijem, p.vydaj, p.zostatok, p.zmena_ceny), ' ' "
                   "ORDER BY p.riadok), '') FROM ksz.skl_karty_polozka p JOIN ksz.skl_karty_hlavicka k "
                   "USING (cislo_subjektu) WHERE k.material = %1")
                     .arg(nMat))
        .toString();
  }
  QString StavDokladov() {
    return Owner(S("SELECT string_agg(stavdokl, '' ORDER BY cislo_subjektu) FROM ksz.skl_doklady_hlavicka")).toString();
  }
  QString Refer(int n) { return Owner(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(n)).toString(); }
  // A receipt of nMnozstvo at sCena realised onto an empty card.
  int Prijem(const char* sMnozstvo, const char* sCena, const QDate& d = QDate(2026, 3, 2)) {
    const int n = Doklad(nNakup, d, {{nMaterial, sMnozstvo, sCena}});
    EXPECT_GT(n, 0) << t.Messages().toStdString();
    return n;
  }
};

} // namespace

// Receipts move the moving average towards their own price; an issue takes quantity
// × the card's unit price in cents and so leaves the unit price as it was but for
// rounding; an issue of the whole stock takes the card's whole value, also when the
// document is saved by code, and leaves the card at nothing.
TEST_F(SKL_Doklady, MovingAverageOverReceiptsAndIssues) {
  const struct {
    bool bVydaj;
    const char *sMnozstvo, *sJednCena, *sKarta;
  } aKroky[] = {
      {false, "10", "2.5000", "10.0000|25.0000|2.5000"},
      {false, "4", "3.1000", "14.0000|37.4000|2.6714"},
      {false, "6", "2.9500", "20.0000|55.1000|2.7550"},
      {true, "7", "", "13.0000|35.8100|2.7546"},
      {true, "13", "", "0.0000|0.0000|0.0000"},
  };
  for (const auto& k : aKroky) {
    SCOPED_TRACE(std::string(k.bVydaj ? "issue " : "receipt ") + k.sMnozstvo);
    const int n = Doklad(k.bVydaj ? nManko : nNakup, QDate(2026, 3, 2), {{nMaterial, k.sMnozstvo, k.sJednCena}});
    ASSERT_GT(n, 0) << t.Messages().toStdString();
    EXPECT_TRUE(Obsahuje(Realizuj({n}), S("Realizácia skladových dokladov bola úspešne vykonaná !")));
    EXPECT_EQ(Karta(nMaterial), S(k.sKarta));
  }
  EXPECT_EQ(RiadkyKarty(nMaterial),
            S("10.0000/0.0000/10.0000/25.0000 4.0000/0.0000/14.0000/12.4000 6.0000/0.0000/20.0000/17.7000 "
              "0.0000/7.0000/13.0000/19.2900 0.0000/13.0000/0.0000/35.8100"));
  EXPECT_EQ(StavDokladov(), S("RRRRR"));
  EXPECT_EQ(Owner(S("SELECT string_agg(skl_cena::text, ' ' ORDER BY cislo_subjektu) FROM ksz.skl_doklady_hlavicka")),
            S("25.0000 12.4000 17.7000 19.2900 35.8100"));
}

// The line's value: quantity × unit price kept to four decimals with ties to even,
// then to the cent; the sale block: the discount in cents off the sale price, VAT on
// the price after it (four decimals, then cents), the price with VAT. A value set by
// code stays as it was set; the stock value is the sum of the lines' values.
TEST_F(SKL_Doklady, LineValueAndSalePrice) {
  const struct {
    const char *sMnozstvo, *sJednCena, *sCena;
  } aHodnoty[] = {{"0.5", "2.4699", "1.24"}, {"3", "0.3333", "1.00"}, {"7", "2.755", "19.29"}, {"2", "0.00125", "0.00"}};
  for (const auto& h : aHodnoty)
    EXPECT_EQ(TSKL_DokladyZaznam::Hodnota(C(h.sMnozstvo), C(h.sJednCena)), C(h.sCena)) << h.sMnozstvo << " x " << h.sJednCena;
  EXPECT_EQ(Currency::Multiply(C("0.5"), C("2.4699"), 4, Currency::TRound::HalfEven), C("1.235"));

  const struct {
    const char *sPredCena, *sZlava, *sSadzba, *sPoZlave, *sDph, *sCelkom;
  } aPredaj[] = {{"12.3450", "10", "23", "11.1150", "2.56", "13.6750"},
                 {"10.0000", "15", "20", "8.5000", "1.70", "10.2000"},
                 {"10.0000", "0", "20", "10.0000", "2.00", "12.0000"}};
  for (const auto& p : aPredaj) {
    const TSKL_DokladyZaznam::TPredaj r = TSKL_DokladyZaznam::Predaj(C(p.sPredCena), C(p.sZlava), C(p.sSadzba));
    EXPECT_EQ(r.nPoZlave, C(p.sPoZlave)) << p.sPredCena;
    EXPECT_EQ(r.nSumaDph, C(p.sDph)) << p.sPredCena;
    EXPECT_EQ(r.nCelkom, C(p.sCelkom)) << p.sPredCena;
  }

  const int n = Doklad(nNakup, QDate(2026, 3, 2), {{nMaterial, "3", "0.3333", "0.99"}, {nMaterial2, "0.5", "2.4699"}});
  ASSERT_GT(n, 0) << t.Messages().toStdString();
  EXPECT_EQ(Owner(S("SELECT string_agg(concat_ws('/', mnozstvo, cena), ' ' ORDER BY riadok) FROM ksz.skl_doklady_polozka")),
            S("3.0000/0.9900 0.5000/1.2400"));
  EXPECT_EQ(Owner(S("SELECT skl_cena::text FROM ksz.skl_doklady_hlavicka")).toString(), S("2.2300"));
  // A deleted line leaves the stock value of the others.
  std::unique_ptr<TSYS_Zaznam> pZ = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
  auto& z = static_cast<TSKL_DokladyZaznam&>(*pZ);
  ASSERT_TRUE(z.FRetrieve(n));
  z.Polozka.First();
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.Messages().toStdString();
  EXPECT_EQ(Owner(S("SELECT skl_cena::text FROM ksz.skl_doklady_hlavicka")).toString(), S("1.2400"));
}

// Realisation is one transaction for all marked documents: the second making the card
// negative leaves both entered and the card as it was, and the log tells the card
// writer's text, the document's and the run's failure.
TEST_F(SKL_Doklady, OneFailingDocumentRealisesNone) {
  ASSERT_TRUE(Obsahuje(Realizuj({Prijem("10", "2.5000")}), S("úspešne vykonaná")));
  const int nA = Prijem("5", "3.0000");
  const int nB = Doklad(nManko, QDate(2026, 3, 3), {{nMaterial, "20"}});
  ASSERT_GT(nB, 0) << t.Messages().toStdString();
  const QString sLog = Realizuj({nA, nB});
  EXPECT_TRUE(Obsahuje(sLog, S("Riadok č. 1 - stav na skladovej karte nemôže byť menší ako nula !")));
  EXPECT_TRUE(Obsahuje(sLog, S("Realizácia dokladu \"") + Refer(nB) + S("\" nebola úspešná !")));
  EXPECT_TRUE(Obsahuje(sLog, S("Realizácia skladových dokladov nebola úspešná !")));
  EXPECT_EQ(StavDokladov(), S("RZZ"));
  EXPECT_EQ(Karta(nMaterial), S("10.0000|25.0000|2.5000"));
  EXPECT_EQ(RiadkyKarty(nMaterial), S("10.0000/0.0000/10.0000/25.0000"));

  // A document already realised stops the run, also as the last one marked.
  const QString sZnova = Realizuj({nA, Owner(S("SELECT min(cislo_subjektu) FROM ksz.skl_doklady_hlavicka")).toInt()});
  const QString sPrvy = Owner(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = (SELECT min(cislo_subjektu) "
                                "FROM ksz.skl_doklady_hlavicka)"))
                            .toString();
  EXPECT_TRUE(Obsahuje(sZnova, S("Doklad \"") + sPrvy + S("\" nie je v stave \"Zapísaný\" !")));
  EXPECT_TRUE(Obsahuje(sZnova, S("Doklad \"") + sPrvy + S("\" nebol realizovaný !")));
  EXPECT_EQ(StavDokladov(), S("RZZ"));
}

// A document dated before the card's latest movement is refused naming that movement's
// document; the same day passes. The card's limits are compared in hundredths: below
// the minimum stops, at or below the critical quantity only warns.
TEST_F(SKL_Doklady, DateAndLimitsOfTheCard) {
  const int nPrvy = Prijem("10", "2.5000", QDate(2026, 3, 12));
  ASSERT_TRUE(Obsahuje(Realizuj({nPrvy}), S("úspešne vykonaná")));
  const int nSkorsi = Prijem("1", "2.5000", QDate(2026, 3, 10));
  EXPECT_TRUE(Obsahuje(Realizuj({nSkorsi}),
              S("Dátum 10.03.2026 je menší ako dátum posledného pohybu na karte (12.03.2026 doklad ") +
                                   Refer(nPrvy) + S(") !")));
  EXPECT_EQ(Karta(nMaterial), S("10.0000|25.0000|2.5000"));
  EXPECT_TRUE(Obsahuje(Realizuj({Prijem("1", "2.5000", QDate(2026, 3, 12))}), S("úspešne vykonaná")));

  // The card holds 11 units: 5 left warn, 1.994 left stop, 2.004 pass, 3.004 over 2.5 stop.
  const struct {
    const char *sStlpec, *sLimit;
    bool bVydaj;
    const char* sMnozstvo;
    bool bRealizovany;
    const char* sSprava;
  } aLimity[] = {
      {"krit_poc", "5", true, "6", true, "Riadok č. 1 - množstvo na karte je pod hranicou kritického množstva (5.00) !"},
      {"min_poc", "2", true, "3.006", false, "Riadok č. 1 - minimálne povolené množstvo na karte je 2.00 !"},
      {"min_poc", "2", true, "2.996", true, ""},
      {"max_poc", "2.5", false, "1", false, "Riadok č. 1 - maximálne povolené množstvo na karte je 2.50 !"},
  };
  for (const auto& l : aLimity) {
    SCOPED_TRACE(std::string(l.sStlpec) + " " + l.sMnozstvo);
    t.AsOwner(S("UPDATE ksz.skl_karty_hlavicka SET min_poc = 0, max_poc = 0, krit_poc = 0;"
                  "UPDATE ksz.skl_karty_hlavicka SET %1 = %2")
                  .arg(QLatin1String(l.sStlpec), QLatin1String(l.sLimit)));
    const QString sPred = Karta(nMaterial);
    const int n = Doklad(l.bVydaj ? nManko : nNakup, QDate(2026, 3, 12), {{nMaterial, l.sMnozstvo, l.bVydaj ? "" : "2.5"}});
    ASSERT_GT(n, 0) << t.Messages().toStdString();
    const QString sLog = Realizuj({n});
    if (*l.sSprava) {
      EXPECT_TRUE(Obsahuje(sLog, S(l.sSprava)));
    }
    EXPECT_EQ(sLog.contains(S("Realizácia skladových dokladov bola úspešne vykonaná !")), l.bRealizovany) << sLog.toStdString();
    EXPECT_EQ(Karta(nMaterial) == sPred, !l.bRealizovany);
  }
}

// Realisation needs the working year open and the year before closed; an issue needs
// the card of its store; a receipt without a unit cannot open a card. Nothing is written.
TEST_F(SKL_Doklady, RealisationRefused) {
  const int n = Prijem("10", "2.5000");
  const struct {
    const char *sPredRok, *sRok, *sSprava;
  } aStavy[] = {
      {"2", "2", "Predchádzajúci rok skladu ešte nie je uzavretý, realizácia dokladov nie je povolená !"},
      {"", "1", "Počiatočný stav skladu ešte nie je uzavretý, realizácia dokladov nie je povolená !"},
      {"", "3", "Rok \"2026\" skladu je už uzavretý, realizácia dokladov nie je povolená !"},
  };
  for (const auto& s : aStavy) {
    SCOPED_TRACE(s.sSprava);
    t.AsOwner(S("DELETE FROM ksz.uzavierky WHERE rok = 2025"));
    if (*s.sPredRok)
      Stav(2025, s.sPredRok);
    Stav(2026, s.sRok);
    const QString sLog = Realizuj({n});
    EXPECT_TRUE(Obsahuje(sLog, S(s.sSprava)));
    EXPECT_TRUE(Obsahuje(sLog, S("Realizácia skladových dokladov nebola úspešná !")));
    EXPECT_EQ(Karta(nMaterial), S("-"));
    EXPECT_EQ(StavDokladov(), S("Z"));
  }
  t.AsOwner(S("DELETE FROM ksz.uzavierky WHERE rok = 2025"));
  Stav(2026, "2");

  // The issue's card has gone since the document was entered.
  const int nKarta = data.Karta(nSklad, nMaterial2, 2026, S("mnozstvo, cena, jedn_cena, mj"),
                                S("5, 10, 2, ") + QString::number(nMj));
  const int nVydaj = Doklad(nManko, QDate(2026, 3, 3), {{nMaterial2, "1"}});
  ASSERT_GT(nVydaj, 0) << t.Messages().toStdString();
  t.AsOwner(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(nKarta));
  EXPECT_TRUE(Obsahuje(Realizuj({n, nVydaj}),
              S("Riadok č. 1 - v sklade S1 materiál 070000000124 ešte nemá otvorenú kartu !")));
  EXPECT_EQ(Karta(nMaterial), S("-"));

  // A receipt whose line lost its unit cannot open the card.
  t.AsOwner(S("UPDATE ksz.skl_doklady_polozka SET mj = NULL WHERE cislo_subjektu = %1").arg(n));
  const QString sLog = Realizuj({n});
  EXPECT_TRUE(Obsahuje(sLog, S("Chyba pri uložení skladovej karty !")));
  EXPECT_EQ(Karta(nMaterial), S("-"));
  EXPECT_EQ(StavDokladov(), S("ZZ"));
}

// Bad input of a document saved by code: each refusal has its message and writes nothing.
TEST_F(SKL_Doklady, DocumentRefused) {
  const struct {
    const char* sNazov;
    int nPohyb;
    QDate dDatum;
    QList<TRiadok> aRiadky;
    const char* sSprava;
  } aPripady[] = {
      {"no date", nNakup, QDate(), {{nMaterial, "1", "2"}}, "Dátum je povinný údaj !"},
      {"date outside the year", nNakup, QDate(2025, 12, 31), {{nMaterial, "1", "2"}}, "Dátum je mimo účtovného roka !"},
      {"no kind", 0, QDate(2026, 3, 2), {{nMaterial, "1", "2"}}, "Druh pohybu je povinný údaj !"},
      {"no material", nNakup, QDate(2026, 3, 2), {{0, "1", "2"}}, "Skladová položká je povinný údaj !"},
      {"no quantity", nNakup, QDate(2026, 3, 2), {{nMaterial, "0", "2"}}, "Množstvo je povinný údaj !"},
      {"no unit price", nNakup, QDate(2026, 3, 2), {{nMaterial, "1", "0"}}, "Jednotková cena je povinný údaj !"},
      {"a material twice", nNakup, QDate(2026, 3, 2), {{nMaterial, "1", "2"}, {nMaterial, "2", "2"}},
       "už obsahuje skladovú položku č. \"070000000123\" !"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    t.prompter.aMessages.clear();
    EXPECT_EQ(Doklad(p.nPohyb, p.dDatum, p.aRiadky), 0);
    EXPECT_TRUE(Obsahuje(t.Messages(), S(p.sSprava)));
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.skl_doklady_hlavicka")).toInt(), 0);
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.skl_doklady_polozka")).toInt(), 0);
  }
  // A line without a unit: the unit cleared after the proposal.
  std::unique_ptr<TSYS_Zaznam> pZ = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
  auto& z = static_cast<TSKL_DokladyZaznam&>(*pZ);
  ASSERT_TRUE(z.FReset(nZlozka));
  z.Pole("pohyb").SetAsInteger(nNakup);
  ASSERT_TRUE(z.FResetPolozka());
  z.VyberMaterialu(nMaterial);
  z.PoleRiadku("mnozstvo").SetAsCurrency(Currency(1));
  z.PoleRiadku("jedn_cena").SetAsCurrency(Currency(2));
  t.prompter.aMessages.clear();
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_TRUE(Obsahuje(t.Messages(), S("Merná jednotka je povinný údaj !")));
  // A second line of a material already saved in the document.
  const int n = Prijem("1", "2");
  ASSERT_TRUE(z.FRetrieve(n));
  ASSERT_TRUE(z.FResetPolozka());
  z.VyberMaterialu(nMaterial);
  z.PoleRiadku("mj").SetAsInteger(nMj);
  z.PoleRiadku("mnozstvo").SetAsCurrency(Currency(1));
  z.PoleRiadku("jedn_cena").SetAsCurrency(Currency(2));
  t.prompter.aMessages.clear();
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_TRUE(Obsahuje(t.Messages(),
              S("Doklad \"") + Refer(n) + S("\" už obsahuje skladovú položku č. \"070000000123\" !")));
  EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.skl_doklady_polozka")).toInt(), 1);
}

// A stored document written line by line by code, in no window: a chosen material
// costs the one trip of its card, its code and name and the accounts' coming with
// it or from what the session keeps, checked with the trip that reads the line's
// number; another session's rename of an account is seen at the next line.
TEST_F(SKL_Doklady, LinesWrittenByCodeTakeTheirCodesFromTheSessionUntilAnotherSessionChangesThem) {
  const int nTreti = data.Material(S("070000000003"), nSkupina);
  const int nStvrty = data.Material(S("070000000004"), nSkupina);
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  std::unique_ptr<TSYS_Zaznam> pZ = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
  auto& z = static_cast<TSKL_DokladyZaznam&>(*pZ);
  ASSERT_TRUE(z.FReset(nZlozka));
  z.Pole("datum").SetAsDate(QDate(2026, 3, 2));
  z.Pole("pohyb").SetAsInteger(nNakup);
  // A line of material nMat saved; the trips of its choice, and its material's code
  // and its debit account's name as the line holds them.
  const auto riadok = [&](int nMat) {
    EXPECT_TRUE(z.FResetPolozka()) << t.Messages().toStdString();
    const qint64 nOd = c.Counts().nTrips;
    z.VyberMaterialu(nMat);
    const qint64 nTripy = c.Counts().nTrips - nOd;
    const QString sLine = QStringLiteral("%1 %2 %3")
                              .arg(nTripy)
                              .arg(z.PoleRiadku("material_refer").AsString().trimmed(),
                                   z.PoleRiadku("md_ucet_nazov").AsString().trimmed());
    z.PoleRiadku("mj").SetAsInteger(nMj);
    z.PoleRiadku("mnozstvo").SetAsCurrency(Currency(1));
    z.PoleRiadku("jedn_cena").SetAsCurrency(Currency(2));
    z.VypocetHodnoty();
    EXPECT_TRUE(z.FUpdate(true)) << t.Messages().toStdString();
    return sLine;
  };
  const QString sUcet = Owner(S("SELECT rtrim(nazov) FROM ksz.subjekty WHERE cislo_subjektu = "
                                "(SELECT ucet FROM ksz.skl_skupina_materialov WHERE cislo_subjektu = %1)")
                                  .arg(nSkupina))
                            .toString();
  ASSERT_FALSE(sUcet.isEmpty());
  riadok(nMaterial); // a new document: nothing checked yet
  riadok(nMaterial2); // the accounts' codes read once
  EXPECT_EQ(riadok(nTreti), S("1 070000000003 ") + sUcet);
  t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = 'Materiál na sklade 2' WHERE cislo_subjektu = "
                 "(SELECT ucet FROM ksz.skl_skupina_materialov WHERE cislo_subjektu = :g)"),
               {{S("g"), nSkupina}});
  EXPECT_TRUE(riadok(nStvrty).endsWith(S(" 070000000004 Materiál na sklade 2")));
  EXPECT_EQ(Owner(S("SELECT string_agg(m.refer, ',' ORDER BY p.riadok) FROM ksz.skl_doklady_polozka p JOIN "
                    "ksz.subjekty m ON m.cislo_subjektu = p.material WHERE p.cislo_subjektu = %1")
                      .arg(z.nCislo_subjektu))
                .toString()
                .remove(QLatin1Char(' ')),
            S("070000000123,070000000124,070000000003,070000000004"));
}

// Only a document entered in both states may go; deleting an unrealised reversal
// gives the reversed quantity back to its line, and its document is realised again,
// or partly reversed while another reversal of it is left.
TEST_F(SKL_Doklady, DeletionRules) {
  const int nPovodny = Prijem("10", "2.5000");
  ASSERT_TRUE(Obsahuje(Realizuj({nPovodny}), S("úspešne vykonaná")));
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
  t.prompter.aMessages.clear();
  EXPECT_FALSE(p->FDelete(nPovodny));
  EXPECT_TRUE(Obsahuje(t.Messages(), S("Skladový stav dokladu nie je \"Zapísaný\", vymazanie nie je povolené !")));
  const int nZauctovany = Prijem("1", "2");
  t.AsOwner(S("UPDATE ksz.skl_doklady_hlavicka SET stav = 'R' WHERE cislo_subjektu = %1").arg(nZauctovany));
  t.prompter.aMessages.clear();
  EXPECT_FALSE(p->FDelete(nZauctovany));
  EXPECT_TRUE(Obsahuje(t.Messages(), S("Účtovný stav dokladu nie je \"Zapísaný\", vymazanie nie je povolené !")));

  // Two reversals of 4 and 2 of the line, neither realised.
  const int nRiadok = Owner(S("SELECT cislo_objektu FROM ksz.skl_doklady_polozka WHERE cislo_subjektu = %1").arg(nPovodny)).toInt();
  QList<int> aStorna;
  for (const char* s : {"4", "2"}) {
    const int n = Doklad(nManko, QDate(2026, 3, 4), {{nMaterial, s}});
    ASSERT_GT(n, 0) << t.Messages().toStdString();
    t.AsOwner(S("UPDATE ksz.skl_doklady_hlavicka SET storno_doklad = %1 WHERE cislo_subjektu = %2;"
                "UPDATE ksz.skl_doklady_polozka SET mnozstvo = -mnozstvo, storno_objekt = %3 WHERE cislo_subjektu = %2")
                  .arg(nPovodny)
                  .arg(n)
                  .arg(nRiadok));
    aStorna << n;
  }
  t.AsOwner(S("UPDATE ksz.skl_doklady_polozka SET stornovanie = 6 WHERE cislo_objektu = %1;"
              "UPDATE ksz.skl_doklady_hlavicka SET stavdokl = 'C' WHERE cislo_subjektu = %2")
                .arg(nRiadok)
                .arg(nPovodny));
  const auto stav = [&] {
    return Owner(S("SELECT h.stavdokl || ' ' || p.stornovanie FROM ksz.skl_doklady_hlavicka h JOIN ksz.skl_doklady_polozka p "
                   "USING (cislo_subjektu) WHERE h.cislo_subjektu = %1")
                     .arg(nPovodny))
        .toString();
  };
  EXPECT_TRUE(p->FDelete(aStorna[1])) << t.Messages().toStdString();
  EXPECT_EQ(stav(), S("C 4.0000"));
  EXPECT_TRUE(p->FDelete(aStorna[0])) << t.Messages().toStdString();
  EXPECT_EQ(stav(), S("R 0.0000"));
  EXPECT_EQ(Karta(nMaterial), S("10.0000|25.0000|2.5000"));
}

// A chosen material fills the line from the store's card as the form proposes it: an
// issue the card's quantity and unit price (a material without stock is cleared), a
// consumption the group's surcharge with the store's surcharge accounts, a sale the
// sale surcharge and the partner's discount with VAT at the card's rate, a receipt
// the last receipt's price, a revaluation the change of the card's value.
TEST_F(SKL_Doklady, ProposalsOfAChosenMaterial) {
  const int nMD = t.Ucet(S("548001"), 2026), nDAL = t.Ucet(S("648002"), 2026);
  t.AsOwner(S("UPDATE ksz.utvary_hlavicka SET ucet_prirazky_md = %1, ucet_prirazky_dal = %2;"
              "UPDATE ksz.skl_skupina_materialov SET prir_spot = 3.5, prir_pred = 12")
                .arg(nMD)
                .arg(nDAL));
  const int nKarta = data.Karta(nSklad, nMaterial, 2026, S("mnozstvo, cena, jedn_cena, mj, sadzba_dane"),
                                S("10, 100, 10, %1, %2").arg(nMj).arg(nSadzba));
  data.Riadok(nKarta, 1, QDate(2026, 1, 5), nNakup, S("9.5"));
  data.Karta(nSklad, nMaterial2, 2026, S("mj"), QString::number(nMj));
  const int nPartner = data.Zaznam(11, S("P1"), S("Partner"));
  t.AsOwner(S("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, zlava) VALUES (%1, 10)").arg(nPartner));
  const struct {
    const char* sNazov;
    int* pPohyb;
    int nMat;
    const char *sMnozstvo, *sJednCena;
    const char* sRiadok; // na_sklade|jedn_cena|cena|prir|prir_cena|pred_cena|zlava|po_zlave|suma_dph|pred_cena_celk; "" cleared
  } aPripady[] = {
      {"consumption", &nSpotreba, nMaterial, "4", "", "10.0000|10.0000|40.0000|3.5000|1.4000|0.0000|0.0000|0.0000|0.0000|0.0000"},
      {"sale", &nPredaj, nMaterial, "4", "", "10.0000|10.0000|40.0000|0.0000|0.0000|11.2000|10.0000|10.0800|2.3200|12.4000"},
      {"receipt", &nNakup, nMaterial, "2", "", "10.0000|9.5000|19.0000|0.0000|0.0000|0.0000|0.0000|0.0000|0.0000|0.0000"},
      {"revaluation", &nPrecenenie, nMaterial, "0", "12", "10.0000|12.0000|20.0000|0.0000|0.0000|0.0000|0.0000|0.0000|0.0000|0.0000"},
      {"issue without stock", &nManko, nMaterial2, "1", "", ""},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    std::unique_ptr<TSYS_Zaznam> pZ = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
    auto& z = static_cast<TSKL_DokladyZaznam&>(*pZ);
    ASSERT_TRUE(z.FReset(nZlozka));
    z.Pole("pohyb").SetAsInteger(*p.pPohyb);
    z.Pole("partner").SetAsInteger(nPartner);
    ASSERT_TRUE(z.FResetPolozka()) << t.Messages().toStdString();
    EXPECT_EQ(z.VyberMaterialu(p.nMat), *p.sRiadok != 0);
    if (!*p.sRiadok) {
      EXPECT_EQ(z.PoleRiadku("material").AsInteger(), 0);
      continue;
    }
    z.PoleRiadku("mnozstvo").SetAsCurrency(C(p.sMnozstvo));
    if (*p.sJednCena)
      z.PoleRiadku("jedn_cena").SetAsCurrency(C(p.sJednCena));
    z.VypocetHodnoty();
    QStringList a;
    for (const char* s : {"na_sklade", "jedn_cena", "cena", "prir", "prir_cena", "pred_cena", "zlava", "po_zlave", "suma_dph",
                          "pred_cena_celk"})
      a << z.PoleRiadku(s).AsCurrency().ToNumeric();
    EXPECT_EQ(a.join(QLatin1Char('|')), S(p.sRiadok));
    const bool bSpotreba = p.pPohyb == &nSpotreba;
    EXPECT_EQ(z.PoleRiadku("prir_ucet_md").AsInteger(), bSpotreba ? nMD : 0);
    EXPECT_EQ(z.PoleRiadku("prir_ucet_dal").AsInteger(), bSpotreba ? nDAL : 0);
    EXPECT_EQ(z.PoleRiadku("mj").AsInteger(), nMj);
    EXPECT_EQ(z.PoleRiadku("sadzba_dane").AsInteger(), nSadzba);
  }
}

// The documents' overview of the store's folder lists each document with both states
// as their texts, its kind, stock value and invoice, by code.
TEST_F(SKL_Doklady, OverviewListsTheDocuments) {
  const int nPrijem = Prijem("10", "2.5000");
  ASSERT_TRUE(Obsahuje(Realizuj({nPrijem}), S("úspešne vykonaná")));
  ASSERT_GT(Doklad(nManko, QDate(2026, 3, 4), {{nMaterial, "4"}}), 0) << t.Messages().toStdString();
  t.AsOwner(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
              "UPDATE ksz.skl_doklady_hlavicka SET faktura = 'F1' WHERE cislo_subjektu = %1;"
              "INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (8, 'Sklad', 'N') ON CONFLICT DO NOTHING;"
              "INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (8, 2, %2)")
                .arg(nPrijem)
                .arg(nZlozka));
  THlavneOkno okno(t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  EXPECT_EQ(p->nTriedaG, TSKL_DokladyZaznam::nTrieda);
  QStringList a;
  TSYS_DataSet& q = p->Hlavicka;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList r;
    for (const char* s : {"refer", "stav", "stavdokl", "datum", "pohyb_refer", "je_faktura", "skl_cena", "faktura"})
      r << q.FieldByName(S(s)).DisplayText().trimmed();
    a << r.join(u'|');
  }
  EXPECT_EQ(a, QStringList({S("00000001|Zapísaný|Realizovaný|02.03.2026|01|Nie|25,00|F1"),
                            S("00000002|Zapísaný|Zapísaný|04.03.2026|70|Nie|10,00|")}));
}
