#include "MimoClient.h"
#include "money/settlements/UCT_MimoZaznam.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

TSYS_Field& P(TSYS_DataSet& p, const char* s) { return p.FieldByName(QString::fromLatin1(s)); }

// A client with a posting template whose first row books to 548001 and its second to
// 518001, and the contra account 548001 itself.
struct TUctovanie : TMimoClient {
  TUctovanie() {
    nProti = s.Ucet(QStringLiteral("548001"), 2025);
    const int nDruhy = s.Ucet(QStringLiteral("518001"), 2025);
    nKontacia = Zaznam(18, QStringLiteral("K1"));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
                 {{QStringLiteral("k"), nKontacia}});
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, ucet) "
                                "VALUES (:k, 1, :a), (:k, 2, :b)"),
                 {{QStringLiteral("k"), nKontacia}, {QStringLiteral("a"), nProti}, {QStringLiteral("b"), nDruhy}});
  }
  int nProti = 0, nKontacia = 0;
};

} // namespace

// The journal lines of a one-line document of each kind, as the engine writes them:
// a line without template or account is the exchange gain or loss of its whole
// amount, by the kind and the amount's sign; a contra line books against the line's
// account or, without one, the template's first row, and the exchange difference of
// its payment record adds a line; the document account is the invoice's own where it
// has one, never for an advance invoice, whose account is the year's.
TEST(UCT_MimoUctovanie, JournalLinesOfEveryKindOfLine) {
  const QString sOdb = QStringLiteral("311001///P0001/VS1"), sDod = QStringLiteral("321001///P0001/VS1");
  const QString sZisk = QStringLiteral("663001/KURZ/FIN//"), sStrata = QStringLiteral("563001/KURZ/FIN//");
  enum class TProti { Ziadne, Kontacia, UcetAKontacia };
  const struct {
    const char* sNazov;
    bool bInkaso;
    const char* sSuma;
    TProti proti;
    const char* sKurzRoz; // the payment record's exchange difference, set after the save
    const char* sTyp;     // of the invoice
    bool bVlastnyUcet;    // the invoice has an own account, 311009 / 321009
    QStringList aDennik;
  } aCases[] = {
      {"collection -8.20: a gain", true, "-8.20", TProti::Ziadne, "0", "F", false, {"1|" + sOdb + "|" + sZisk + "|8.20"}},
      {"collection +8.20: a loss", true, "8.20", TProti::Ziadne, "0", "F", false, {"1|" + sStrata + "|" + sOdb + "|8.20"}},
      {"payment -8.20: a loss", false, "-8.20", TProti::Ziadne, "0", "F", false, {"1|" + sStrata + "|" + sDod + "|8.20"}},
      {"payment +8.20: a gain", false, "8.20", TProti::Ziadne, "0", "F", false, {"1|" + sDod + "|" + sZisk + "|8.20"}},
      {"a settlement line ignores its payment's difference", true, "-8.20", TProti::Ziadne, "2.40", "F", false,
       {"1|" + sOdb + "|" + sZisk + "|8.20"}},
      {"collection against the template's first row", true, "30", TProti::Kontacia, "0", "F", false,
       {"1|548001////|" + sOdb + "|30.00"}},
      {"collection against its account, a difference of 2.40: a gain", true, "30", TProti::UcetAKontacia, "2.40", "F",
       false, {"1|" + sOdb + "|" + sZisk + "|2.40", "1|548001////|" + sOdb + "|30.00"}},
      {"collection, a difference of -2.40: a loss", true, "30", TProti::UcetAKontacia, "-2.40", "F", false,
       {"1|548001////|" + sOdb + "|30.00", "1|" + sStrata + "|" + sOdb + "|2.40"}},
      {"payment against its account, a difference of 2.40: a loss", false, "30", TProti::UcetAKontacia, "2.40", "F",
       false, {"1|" + sDod + "|548001////|30.00", "1|" + sStrata + "|" + sDod + "|2.40"}},
      {"the invoice's own account", true, "-8.20", TProti::Ziadne, "0", "F", true, {"1|311009////|" + sZisk + "|8.20"}},
      {"an advance invoice: the year's account", true, "-8.20", TProti::Ziadne, "0", "Z", true,
       {"1|324001///P0001/VS1|" + sZisk + "|8.20"}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TUctovanie t;
    const int nVlastny = c.bVlastnyUcet ? t.s.Ucet(QLatin1String(c.bInkaso ? "311009" : "321009"), 2025) : 0;
    const int nFaktura = t.Faktura({.bPohladavka = c.bInkaso, .sTyp = c.sTyp, .nUcet = nVlastny});
    const int nTrieda = c.bInkaso ? TUCT_MimoZaznam::nTriedaInkasa : TUCT_MimoZaznam::nTriedaUhrady;
    const int nZlozka = c.bInkaso ? TUCT_MimoZaznam::nZlozkaInkasa : TUCT_MimoZaznam::nZlozkaUhrady;
    TUCT_MimoZaznam z(nTrieda);
    ASSERT_TRUE(t.Novy(z, nZlozka));
    ASSERT_TRUE(t.Riadok(z, nFaktura, [&](TSYS_DataSet& p) {
      P(p, "SUMA_R").SetAsCurrency(Currency(QString::fromLatin1(c.sSuma)));
      if (c.proti != TProti::Ziadne)
        P(p, "KONTACIA").SetAsInteger(t.nKontacia);
      if (c.proti == TProti::UcetAKontacia)
        P(p, "UCET").SetAsInteger(t.nProti);
    })) << t.s.Messages().toStdString();
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.uhrady SET kurz_roz = :k WHERE prv_doklad = :d"),
                   {{QStringLiteral("k"), QString::fromLatin1(c.sKurzRoz)}, {QStringLiteral("d"), z.nCislo_subjektu}});

    const QString sLog = t.Zauctuj(c.bInkaso ? QStringLiteral("TUCT_MimoInkPrehlad") : QStringLiteral("TUCT_MimoUhrPrehlad"),
                                   nTrieda, nZlozka, z.nCislo_subjektu);
    EXPECT_EQ(t.Dennik(z.nCislo_subjektu), c.aDennik) << sLog.toStdString();
    EXPECT_EQ(t.Hlavicka("mimoriadne_doklady_hlavicka", "stav", z.nCislo_subjektu), QStringLiteral("R"));
  }
}

// A line whose paired document is gone by the posting stops the document: the
// message names the document and the line, and nothing is written.
TEST(UCT_MimoUctovanie, ALineWithoutItsPairedDocumentIsRefused) {
  TUctovanie t;
  const int nFaktura = t.Faktura({});
  TUCT_MimoZaznam z(TUCT_MimoZaznam::nTriedaInkasa);
  ASSERT_TRUE(t.Novy(z, TUCT_MimoZaznam::nZlozkaInkasa));
  ASSERT_TRUE(t.Riadok(z, nFaktura)) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.mimoriadne_doklady_polozka SET parovy = NULL WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), z.nCislo_subjektu}});

  const QString sLog = t.Zauctuj(QStringLiteral("TUCT_MimoInkPrehlad"), TUCT_MimoZaznam::nTriedaInkasa,
                                 TUCT_MimoZaznam::nZlozkaInkasa, z.nCislo_subjektu);
  EXPECT_TRUE(sLog.contains(QStringLiteral("Doklad č. MI00001 r. 1 - párový doklad nie je vyplnený !"))) << sLog.toStdString();
  EXPECT_EQ(t.Dennik(z.nCislo_subjektu), QStringList{});
  EXPECT_EQ(t.Hlavicka("mimoriadne_doklady_hlavicka", "stav", z.nCislo_subjektu), QStringLiteral("Z"));
}
