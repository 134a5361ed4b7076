#include "invoices/issued/UCT_EpohUctovanie.h"

#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

// An issued-invoice client whose receivable and advance accounts carry the partner
// and the pairing symbol (so the journal shows which symbol each side got), with the
// year's shared accounts on accounts of their own and a sales template on 604001.
struct TUctovanie {
  TEpohClient t;
  int nOdb = 0, nUcetFaktury = 0, nPripred = 0, nPripredDPH = 0, nKontacia = 0;

  TUctovanie() {
    nOdb = Ucet("311001", true);
    nUcetFaktury = Ucet("311002", true);
    nPripred = Ucet("324001", true);
    nPripredDPH = Ucet("324002", true);
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET ucet_odb = :o, ucet_pripred = :p, ucet_pripred_dph = "
                                  ":pd, ucet_kurz_straty = :s, ucet_kurz_zisky = :z WHERE rok = 2026"),
                   {{QStringLiteral("o"), nOdb},
                    {QStringLiteral("p"), nPripred},
                    {QStringLiteral("pd"), nPripredDPH},
                    {QStringLiteral("s"), Ucet("563001")},
                    {QStringLiteral("z"), Ucet("663001")}});
    nKontacia = Kontacia("K604", Ucet("604001"));
  }

  int Ucet(const char* sRefer, bool bPartner = false, int nDo = 0) {
    const int n = t.s.Ucet(QString::fromLatin1(sRefer), 2025, nDo);
    if (bPartner)
      t.s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = 'A', p_parznak = 'A' "
                                    "WHERE cislo_subjektu = :u"),
                     {{QStringLiteral("u"), n}});
    return n;
  }
  int Kontacia(const char* sRefer, int nUcet) {
    const int n = t.Zaznam(18, QString::fromLatin1(sRefer));
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
                   {{QStringLiteral("k"), n}});
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) "
                                  "VALUES (:k, 1, 0, :u)"),
                   {{QStringLiteral("k"), n}, {QStringLiteral("u"), nUcet}});
    return n;
  }
  // A received advance of 2026-03-01 (symbol Z001) of sSuma euro, with the 20 % code when bDPH.
  int Zaloha(const char* sSuma, bool bDPH) {
    const int n = t.Zaloha("EUR", sSuma, sSuma, "0", "0", "1");
    if (bDPH)
      t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET sadzba = :k WHERE cislo_subjektu = :z"),
                     {{QStringLiteral("k"), t.nKod20}, {QStringLiteral("z"), n}});
    return n;
  }
  // An invoice of symbol sSymbol, delivered on 5 June and dated 10 June, on its own
  // receivables account when bVlastnyUcet, of lines aRiadky; the ordinary lines get
  // the sales template. 0 when refused.
  int Faktura(const char* sSymbol, const QList<TEpohClient::TRiadok>& aRiadky, bool bVlastnyUcet = false) {
    TUCT_EpohZaznam z;
    z.Vytvor();
    const bool bOk = t.Faktura(z, aRiadky, [&](TUCT_EpohZaznam& h) {
      h.Pole("PARZNAK").SetAsString(QString::fromLatin1(sSymbol));
      h.Pole("D_DODANIA").SetAsDate(QDate(2026, 6, 5));
      if (bVlastnyUcet)
        h.Pole("UCET_FAKTURY").SetAsInteger(nUcetFaktury);
    });
    if (!bOk)
      return 0;
    Uprav(z.nCislo_subjektu, QStringLiteral("kontacia = :k WHERE coalesce(zaloha, 0) = 0"), nKontacia);
    return z.nCislo_subjektu;
  }
  // UPDATE of the lines of invoice nDoklad: "SET sSet", :k bound to nHodnota.
  void Uprav(int nDoklad, const QString& sSet, const QVariant& vHodnota = {}) {
    TSYS_Params p{{QStringLiteral("d"), nDoklad}};
    if (sSet.contains(QStringLiteral(":k")))
      p.Set(QStringLiteral("k"), vHodnota);
    QString s = sSet;
    s.replace(QStringLiteral(" WHERE "), QStringLiteral(" WHERE cislo_subjektu = :d AND "));
    if (!s.contains(QStringLiteral(" WHERE ")))
      s += QStringLiteral(" WHERE cislo_subjektu = :d");
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_polozka SET ") + s, p);
  }
  void Rok(const char* sStlpec, const char* sHodnota) {
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET %1 = :v WHERE rok = 2026").arg(QLatin1String(sStlpec)),
                   {{QStringLiteral("v"), sHodnota ? QVariant(QString::fromLatin1(sHodnota)) : QVariant()}});
  }

  // The bulk posting run of the overview over aDoklady; its function log, a row
  // "type|message" a line.
  QString Zauctuj(const QList<int>& aDoklady) {
    auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EPohPrehlad"));
    p->nTriedaG = TUCT_EpohZaznam::nTrieda;
    p->nZlozkaG = TEpohClient::nZlozka;
    p->aSubjekty = aDoklady;
    p->nPocetSub = int(aDoklady.size());
    SYS_AuditLog->StartAudit();
    p->FUctuj(true);
    SYS_AuditLog->StopAudit();
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sTyp + QLatin1Char('|') + r.sSprava;
    return a.join(QLatin1Char('\n'));
  }
  // "line|debit account/partner/symbol|credit ...|amount|date" of the invoice's journal lines.
  QStringList Dennik(int nDoklad) {
    const TSYS_Result r = t.s.owner.Exec(
        QStringLiteral(
            "SELECT concat_ws('|', d.prv_riadok, concat_ws('/', mu.refer, coalesce(mp.refer, ''), d.md_parznak), "
            "concat_ws('/', du.refer, coalesce(dp.refer, ''), d.dal_parznak), d.suma::numeric(19, 2), to_char(d.datum, 'YYYY-MM-DD')) "
            "FROM ksz.dennik d LEFT JOIN ksz.subjekty mu ON mu.cislo_subjektu = d.md_ucet "
            "LEFT JOIN ksz.subjekty mp ON mp.cislo_subjektu = nullif(d.md_partner, 0) "
            "LEFT JOIN ksz.subjekty du ON du.cislo_subjektu = d.dal_ucet "
            "LEFT JOIN ksz.subjekty dp ON dp.cislo_subjektu = nullif(d.dal_partner, 0) "
            "WHERE d.prv_doklad = :d ORDER BY d.prv_riadok, 1"),
        {{QStringLiteral("d"), nDoklad}});
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  QString Stav(int nDoklad) {
    return t.Text(QStringLiteral("SELECT stav FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), nDoklad);
  }
};

QStringList Zoradene(QStringList a) {
  a.sort();
  return a;
}

} // namespace

// The journal of one run per setting of the year: an ordinary line with VAT on the
// invoice's own account beside a zero line; drawings with VAT (its VAT reversed), and
// without VAT with a residue of either sign, on the year's customer account; the
// residue through the advance or through the receivable; dated by the delivery date
// when the year says so in any letter case, else by the event date.
TEST(UCT_EpohUctovanie, JournalOfOrdinaryAndDrawingLines) {
  const struct {
    const char* sCezPreddavky;
    const char* sPodlaDodania;
    QStringList aBezny, aSDPH, aStrata, aZisk;
  } aCases[] = {
      {"N", nullptr,
       {"1|311002/P0001/1001|343020//|20.00|2026-06-10", "1|311002/P0001/1001|604001//|100.00|2026-06-10"},
       {"1|311001/P0001/1002|324002/P0001/Z001|20.00|2026-06-10", "1|311001/P0001/1002|343020//|-20.00|2026-06-10",
        "1|324001/P0001/Z001|311001/P0001/1002|120.00|2026-06-10"},
       {"1|324001/P0001/Z001|311001/P0001/1003|80.00|2026-06-10", "1|563001//|311001/P0001/1003|0.50|2026-06-10"},
       {"1|311001/P0001/1004|663001//|0.30|2026-06-10", "1|324001/P0001/Z001|311001/P0001/1004|60.00|2026-06-10"}},
      {"A", "a",
       {"1|311002/P0001/1001|343020//|20.00|2026-06-05", "1|311002/P0001/1001|604001//|100.00|2026-06-05"},
       {"1|311001/P0001/1002|324002/P0001/Z001|20.00|2026-06-05", "1|311001/P0001/1002|343020//|-20.00|2026-06-05",
        "1|324001/P0001/Z001|311001/P0001/1002|120.00|2026-06-05"},
       {"1|324001/P0001/Z001|311001/P0001/1003|80.50|2026-06-05", "1|563001//|324001/P0001/Z001|0.50|2026-06-05"},
       {"1|324001/P0001/Z001|311001/P0001/1004|59.70|2026-06-05", "1|324001/P0001/Z001|663001//|0.30|2026-06-05"}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sCezPreddavky);
    TUctovanie u;
    u.Rok("cerpanie_kr_ucet", c.sCezPreddavky);
    u.Rok("podla_dodania", c.sPodlaDodania);
    const int nBezny = u.Faktura("1001", {{"100", true}, {"50"}}, true);
    u.Uprav(nBezny, QStringLiteral("suma_r = 0, suma_r_cm = 0 WHERE riadok = 2"));
    const int nSDPH = u.Faktura("1002", {{nullptr, false, u.Zaloha("120", true)}});
    const int nStrata = u.Faktura("1003", {{nullptr, false, u.Zaloha("80", false)}});
    u.Uprav(nStrata, QStringLiteral("zal_rozdiel = 0.50"));
    const int nZisk = u.Faktura("1004", {{nullptr, false, u.Zaloha("60", false)}});
    u.Uprav(nZisk, QStringLiteral("zal_rozdiel = -0.30"));
    ASSERT_TRUE(nBezny > 0 && nSDPH > 0 && nStrata > 0 && nZisk > 0) << u.t.s.Messages().toStdString();
    ASSERT_EQ(u.t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d"), nSDPH),
              QStringLiteral("1"))
        << "the drawing line keeps the VAT it draws";

    u.Zauctuj({nBezny, nSDPH, nStrata, nZisk});
    EXPECT_EQ(u.Dennik(nBezny), Zoradene(c.aBezny)) << u.t.s.Messages().toStdString();
    EXPECT_EQ(u.Dennik(nSDPH), Zoradene(c.aSDPH));
    EXPECT_EQ(u.Dennik(nStrata), Zoradene(c.aStrata));
    EXPECT_EQ(u.Dennik(nZisk), Zoradene(c.aZisk));
    for (int n : {nBezny, nSDPH, nStrata, nZisk})
      EXPECT_EQ(u.Stav(n), QStringLiteral("R"));
  }
}

// The run checks the invoice's posting date against the year by the column the year
// posts the invoices by: the delivery date when podla_dodania says so in any letter
// case, else the event date.
TEST(UCT_EpohUctovanie, YearCheckByTheColumnTheYearPostsBy) {
  const struct {
    const char* sPodlaDodania;
    bool bPosted;
  } aCases[] = {{"N", true}, {nullptr, true}, {"a", false}, {"A", false}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sPodlaDodania ? c.sPodlaDodania : "NULL");
    TUctovanie u;
    u.Rok("podla_dodania", c.sPodlaDodania);
    const int n = u.Faktura("1001", {{"100", true}});
    ASSERT_GT(n, 0) << u.t.s.Messages().toStdString();
    u.t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET d_dodania = '2025-12-30' "
                                    "WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("d"), n}});
    const QString sLog = u.Zauctuj({n});
    EXPECT_EQ(u.Stav(n), c.bPosted ? QStringLiteral("R") : QStringLiteral("Z")) << sLog.toStdString();
    EXPECT_EQ(sLog.contains(QStringLiteral(" je mimo aktuálneho účtovného roka !")), !c.bPosted) << sLog.toStdString();
  }
}

// A drawing line whose VAT record is missing reverses the VAT computed from its gross
// amount at the code's rate on the advance's issue date.
TEST(UCT_EpohUctovanie, DrawingWithoutItsVatRecordComputesTheVat) {
  TUctovanie u;
  const int n = u.Faktura("1002", {{nullptr, false, u.Zaloha("60", true)}});
  ASSERT_GT(n, 0) << u.t.s.Messages().toStdString();
  u.t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.suma_dph WHERE prv_doklad = :d"), {{QStringLiteral("d"), n}});
  u.Zauctuj({n});
  EXPECT_EQ(u.Dennik(n), Zoradene({"1|311001/P0001/1002|324002/P0001/Z001|10.00|2026-06-10",
                                   "1|311001/P0001/1002|343020//|-10.00|2026-06-10",
                                   "1|324001/P0001/Z001|311001/P0001/1002|60.00|2026-06-10"}))
      << u.t.s.Messages().toStdString();
}

// What refuses one invoice of a run, with the refusal's message: its receivable
// account not valid in the year, a second line's account requiring a unit the line
// lacks. The invoice keeps its state and has no journal line, the run's other
// invoices are posted. A closed year refuses every invoice.
TEST(UCT_EpohUctovanie, RefusedInvoiceLeavesNothingAndTheOthersArePosted) {
  enum class TChyba { Ucet, Rozmer, Rok };
  const struct {
    TChyba chyba;
    const char* sSprava;
  } aCases[] = {
      {TChyba::Ucet, "účtovného rozvrhu pre rok 2026 nie je platný ! Zaúčtovanie dokladu nie je povolené !"},
      {TChyba::Rozmer, "\" - pre stranu DAL "},
      {TChyba::Rok, "Rok 2026 je uzavretý, zaúčtovanie dokladu nebolo úspešné !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sSprava);
    TUctovanie u;
    const int nPrvy = u.Faktura("1001", {{"100", true}});
    const int nChybny = u.Faktura("1002", {{"100", true}, {"40"}}, c.chyba == TChyba::Ucet);
    const int nPosledny = u.Faktura("1003", {{"30"}});
    ASSERT_TRUE(nPrvy > 0 && nChybny > 0 && nPosledny > 0) << u.t.s.Messages().toStdString();
    if (c.chyba == TChyba::Ucet)
      u.t.s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET platnost_do = 2025 WHERE cislo_subjektu = :u"),
                       {{QStringLiteral("u"), u.nUcetFaktury}});
    if (c.chyba == TChyba::Rozmer) {
      const int nUcet = u.Ucet("605001");
      u.t.s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_utvar = 'A' WHERE cislo_subjektu = :u"),
                       {{QStringLiteral("u"), nUcet}});
      u.Uprav(nChybny, QStringLiteral("kontacia = :k WHERE riadok = 2"), u.Kontacia("K605", nUcet));
    }
    if (c.chyba == TChyba::Rok)
      u.t.s.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'A' WHERE rok = 2026"));
    const QString sLog = u.Zauctuj({nPrvy, nChybny, nPosledny});
    EXPECT_TRUE(sLog.contains(QStringLiteral("E|") + QString::fromUtf8(c.sSprava)) ||
                sLog.contains(QString::fromUtf8(c.sSprava)))
        << sLog.toStdString();
    if (c.chyba == TChyba::Rozmer) {
      EXPECT_TRUE(sLog.contains(QStringLiteral("je povinný údaj !"))) << sLog.toStdString();
    }
    EXPECT_EQ(u.Stav(nChybny), QStringLiteral("Z"));
    EXPECT_EQ(u.Dennik(nChybny), QStringList());
    const bool bOstatne = c.chyba != TChyba::Rok;
    for (int n : {nPrvy, nPosledny}) {
      EXPECT_EQ(u.Stav(n), bOstatne ? QStringLiteral("R") : QStringLiteral("Z"));
      EXPECT_EQ(u.Dennik(n).isEmpty(), !bOstatne);
    }
  }
}
