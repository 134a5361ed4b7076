#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/PokladnaClient.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A cash client whose euro desk has its ledger account 211001 and whose year has
// its shared accounts.
struct TUctovanie : TPokladnaClient {
  TUctovanie() {
    const auto ucet = [this](const char* sRefer, bool bPartner = false) {
      const int n = s.Ucet(QString::fromLatin1(sRefer), 2025);
      const QString sP = QString::fromLatin1(bPartner ? "A" : "N");
      s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = :p, p_parznak = :p, p_utvar = 'N', "
                                  "p_okruh = 'N' WHERE cislo_subjektu = :c"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("p"), sP}});
      return n;
    };
    s.owner.Exec(QStringLiteral("UPDATE ksz.pokladne SET ucet = :l WHERE cislo_subjektu = :p"),
                 {{QStringLiteral("l"), ucet("211001")}, {QStringLiteral("p"), nPokladnaEUR}});
    nVynosy = ucet("604001");
    nNaklady = ucet("501001");
    s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET ucet_odb = :o, ucet_pripred = :pr, ucet_ces = :c "
                                "WHERE rok = 2026"),
                 {{QStringLiteral("o"), ucet("311001", true)},
                  {QStringLiteral("pr"), ucet("324001", true)},
                  {QStringLiteral("c"), ucet("261001")}});
  }
  // A document of the partner in the euro desk saved line by line; fRiadok completes
  // line nRiadok (from 1) before its save. 0 when refused.
  int Doklad(const char* sTyp, const QList<TRiadok>& aRiadky,
             const std::function<void(TUCT_PokladnaZaznam&, int)>& fRiadok = {}) {
    TUCT_PokladnaZaznam z;
    if (!TPokladnaClient::Doklad(z, nZlozkaEUR, sTyp))
      return 0;
    z.Pole("PARTNER").SetAsInteger(nPartner);
    for (int i = 0; i < aRiadky.size(); ++i) {
      if (!Riadok(z, aRiadky[i]))
        return 0;
      if (fRiadok)
        fRiadok(z, i + 1);
      if (!z.FUpdate(true))
        return 0;
    }
    return z.nCislo_subjektu;
  }
  // The posting run of the overview over document n, double or single entry; its log.
  QString Zauctuj(int n, bool bJU = false) {
    auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_PokladnaPrehlad"));
    p->nTriedaG = TUCT_PokladnaZaznam::nTrieda;
    p->nZlozkaG = nZlozkaEUR;
    p->aSubjekty = {n};
    p->nPocetSub = 1;
    SYS_AuditLog->StartAudit();
    bJU ? p->FUctujJU(true) : p->FUctuj(true);
    SYS_AuditLog->StopAudit();
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sTyp + QLatin1Char('|') + r.sSprava;
    return a.join(QLatin1Char('\n'));
  }
  // "line|debit account/partner/symbol|credit ...|amount|date" of the journal, sorted.
  QStringList Dennik(int n) {
    const auto strana = [](const char* s) {
      return QStringLiteral("concat_ws('/', coalesce((SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = "
                            "d.%1_ucet), ''), coalesce((SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = "
                            "d.%1_partner), ''), coalesce(d.%1_parznak, ''))")
          .arg(QLatin1String(s));
    };
    const TSYS_Result r = s.owner.Exec(
        QStringLiteral("SELECT concat_ws('|', d.prv_riadok, %1, %2, d.suma::numeric(19, 2), to_char(d.datum, 'MM-DD')) "
                       "FROM ksz.dennik d WHERE d.prv_doklad = :d ORDER BY 1")
            .arg(strana("md"), strana("dal")),
        {{QStringLiteral("d"), n}});
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  QString Stav(int n) {
    return Text(QStringLiteral("SELECT stav FROM ksz.pokladnicne_doklady_hlavicka WHERE cislo_subjektu = :d"), n);
  }
  int nVynosy = 0, nNaklady = 0;
};

TSYS_Field& P(TUCT_PokladnaZaznam& z, const char* s) { return z.Polozka.FieldByName(QString::fromLatin1(s)); }

} // namespace

// Double entry: a receipt's lines debit the desk's account against their counter
// accounts, dated by the document: the collection of an invoice its receivable with
// the partner and symbol, a direct revenue its account with its VAT apart, a
// received advance the advances received, money in transit the transit account; an
// expenditure credits the desk. A "+" line with neither template nor account stops
// the posting and the document stays entered.
TEST(UCT_PokladnaUctovanie, DoubleEntryAgainstTheDesksAccount) {
  TUctovanie t;
  TUCT_EpohZaznam f;
  f.Vytvor();
  ASSERT_TRUE(t.Faktura(f, {{"100", true}})) << t.s.Messages().toStdString();
  const int nPrijem = t.Doklad("P", {{"I", "0", false, "2026060001"}, {"+", "100", true}, {"R", "40", false, "Z7"},
                                     {"P", "50"}},
                               [&](TUCT_PokladnaZaznam& z, int nRiadok) {
                                 if (nRiadok == 1) {
                                   ASSERT_TRUE(z.VyberParovy(z.HladajParovy()));
                                 }
                                 if (nRiadok == 2)
                                   P(z, "UCET").SetAsInteger(t.nVynosy);
                               });
  ASSERT_GT(nPrijem, 0) << t.s.Messages().toStdString();
  QString sLog = t.Zauctuj(nPrijem);
  EXPECT_EQ(t.Dennik(nPrijem), (QStringList{"1|211001//|311001/P0001/2026060001|120.00|06-15",
                                            "2|211001//|343020//|20.00|06-15", "2|211001//|604001//|100.00|06-15",
                                            "3|211001//|324001/P0001/Z7|40.00|06-15",
                                            "4|211001//|261001//|50.00|06-15"}))
      << sLog.toStdString();
  EXPECT_EQ(t.Stav(nPrijem), QStringLiteral("R"));

  const int nVydaj = t.Doklad("V", {{"-", "30"}}, [&](TUCT_PokladnaZaznam& z, int) {
    P(z, "UCET").SetAsInteger(t.nNaklady);
  });
  ASSERT_GT(nVydaj, 0) << t.s.Messages().toStdString();
  sLog = t.Zauctuj(nVydaj);
  EXPECT_EQ(t.Dennik(nVydaj), QStringList{"1|501001//|211001//|30.00|06-15"}) << sLog.toStdString();

  const int nBez = t.Doklad("P", {{"+", "10"}});
  ASSERT_GT(nBez, 0) << t.s.Messages().toStdString();
  sLog = t.Zauctuj(nBez);
  EXPECT_TRUE(sLog.contains(QStringLiteral(" r. 1 nemá vyplnenú ani kontáciu, ani účet !"))) << sLog.toStdString();
  EXPECT_EQ(t.Dennik(nBez), QStringList());
  EXPECT_EQ(t.Stav(nBez), QStringLiteral("Z"));
}

namespace {

// "line|code|text|cash in|cash out|income|expense|outside the tax base|transit in|
// transit out|loan|kind" of the document's single-entry journal, in the order written.
QStringList DennikJU(TUctovanie& t, int n) {
  const TSYS_Result r = t.s.owner.Exec(
      QStringLiteral("SELECT concat_ws('|', j.prv_riadok, coalesce(trim(s.refer), ''), s.nazov, j.phot::numeric(19,2), "
                     "j.vhot::numeric(19,2), j.pcel::numeric(19,2), j.vcel::numeric(19,2), j.neov::numeric(19,2), "
                     "j.ppri::numeric(19,2), j.vpri::numeric(19,2), j.uver::numeric(19,2), "
                     "coalesce((SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = nullif(j.druhpv, 0)), '')) "
                     "FROM ksz.ju_dennik j JOIN ksz.subjekty s USING (cislo_subjektu) WHERE j.prv_doklad = :d "
                     "ORDER BY j.cislo_subjektu"),
      {{QStringLiteral("d"), n}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

} // namespace

// Single entry: a "+" line of 100.00 with 20 % VAT gives the VAT row of 20.00 first
// and the line's 100.00 after it; the collection of an invoice of 100.00 and 20.00
// VAT its 100.00 and a VAT row of 20.00; money in transit cash in and transit out;
// a loan repaid outside the tax base is a negative loan.
TEST(UCT_PokladnaUctovanie, SingleEntryRowsOfTheLines) {
  const TJednoducheUctovnictvo ju;
  TUctovanie t;
  const auto druh = [&](int nZlozka, const char* sRefer, const char* sDanZakl, const char* sDPH) {
    const int n = t.Zaznam(nZlozka, QString::fromLatin1(sRefer), 0);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, :z, :d)"),
                   {{QStringLiteral("c"), n},
                    {QStringLiteral("z"), QString::fromLatin1(sDanZakl)},
                    {QStringLiteral("d"), QString::fromLatin1(sDPH)}});
    return n;
  };
  const int nTrzby = druh(50, "P01", "A", "X");
  druh(50, "P20", "N", "Y");
  druh(51, "V20", "N", "V");
  const int nSplatka = druh(51, "V09", "N", "X");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET uver_vydavok = :u WHERE rok = 2026"),
                 {{QStringLiteral("u"), nSplatka}});
  TUCT_EpohZaznam f;
  f.Vytvor();
  ASSERT_TRUE(t.Faktura(f, {{"100", true}})) << t.s.Messages().toStdString();
  const int nPrijem = t.Doklad("P", {{"+", "100", true}, {"I", "0", false, "2026060001"}, {"P", "500"}},
                               [&](TUCT_PokladnaZaznam& z, int nRiadok) {
                                 if (nRiadok == 2) {
                                   ASSERT_TRUE(z.VyberParovy(z.HladajParovy()));
                                 }
                                 if (nRiadok != 3)
                                   P(z, "UCET").SetAsInteger(nTrzby);
                               });
  ASSERT_GT(nPrijem, 0) << t.s.Messages().toStdString();
  QString sLog = t.Zauctuj(nPrijem, true);
  EXPECT_EQ(DennikJU(t, nPrijem),
            (QStringList{"1|D|DPH na výstupe|20.00|0.00|20.00|0.00|-20.00|0.00|0.00|0.00|P20",
                         "1|0000000001|Hotovosť|100.00|0.00|100.00|0.00|0.00|0.00|0.00|0.00|P01",
                         "2|0000000002|Predaj tovaru|100.00|0.00|100.00|0.00|0.00|0.00|0.00|0.00|P01",
                         "2|D|DPH na výstupe|20.00|0.00|20.00|0.00|-20.00|0.00|0.00|0.00|P20",
                         "3|0000000003|Hotovosť|500.00|0.00|0.00|0.00|0.00|0.00|500.00|0.00|"}))
      << sLog.toStdString();
  EXPECT_EQ(t.Stav(nPrijem), QStringLiteral("R"));

  const int nVydaj = t.Doklad("V", {{"-", "80"}}, [&](TUCT_PokladnaZaznam& z, int) {
    P(z, "UCET").SetAsInteger(nSplatka);
  });
  ASSERT_GT(nVydaj, 0) << t.s.Messages().toStdString();
  sLog = t.Zauctuj(nVydaj, true);
  EXPECT_EQ(DennikJU(t, nVydaj),
            QStringList{"1|0000000004|Hotovosť|0.00|80.00|0.00|80.00|80.00|0.00|0.00|-80.00|V09"})
      << sLog.toStdString();
}

// A single-entry posting run asks for the year's VAT kind and loan kinds as the
// run reads its code lists, not once per line: posting a receipt of four "+" lines
// with VAT on the loan kind (outside the tax base) reads them no more often than
// posting a receipt of one such line.
TEST(UCT_PokladnaUctovanie, SingleEntryRunAsksForTheKindsOnce) {
  const struct TJU {
    bool bJU = SYS_Global->IsJU();
    TJU() { SYS_Global->SetJU(true); }
    ~TJU() { SYS_Global->SetJU(bJU); }
  } ju;
  TUctovanie t;
  const auto druh = [&](const char* sRefer, const char* sDanZakl, const char* sDPH) {
    const int n = t.Zaznam(50, QString::fromLatin1(sRefer), 0);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, :z, :d)"),
                   {{QStringLiteral("c"), n},
                    {QStringLiteral("z"), QString::fromLatin1(sDanZakl)},
                    {QStringLiteral("d"), QString::fromLatin1(sDPH)}});
    return n;
  };
  const int nUver = druh("P09", "N", "X");
  druh("P20", "N", "Y");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET uver_prijem = :u WHERE rok = 2026"),
                 {{QStringLiteral("u"), nUver}});
  const auto doklad = [&](int nRiadkov) {
    const QList<TPokladnaClient::TRiadok> aRiadky(nRiadkov, {"+", "100", true});
    return t.Doklad("P", aRiadky, [&](TUCT_PokladnaZaznam& z, int) { P(z, "UCET").SetAsInteger(nUver); });
  };
  TSYS_Connection& c = t.s.module.SQLConnect;
  // The reads of the kinds' table and of the year's parameters in the run over
  // document nDoklad, its trace in aStopa.
  QStringList aStopa;
  const auto citania = [&](int nDoklad) {
    aStopa.clear();
    int nCitani = 0;
    c.SetTrace([&](qint64 nTrip, TSYS_Connection::TSent, const QByteArray& sSql) {
      const QString s = QString::fromUtf8(sSql).simplified();
      aStopa << QString::number(nTrip) + QLatin1Char(' ') + s.left(120);
      if (s.startsWith(QLatin1String("SELECT")) && (s.contains(QLatin1String("ju_druhpv")) || s.contains(QLatin1String("lokal_param"))))
        ++nCitani;
    });
    const QString sLog = t.Zauctuj(nDoklad, true);
    c.SetTrace({});
    EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R")) << sLog.toStdString();
    return nCitani;
  };
  const int nJeden = doklad(1), nStyri = doklad(4);
  ASSERT_GT(nJeden, 0) << t.s.Messages().toStdString();
  ASSERT_GT(nStyri, 0) << t.s.Messages().toStdString();
  citania(doklad(1)); // what a session reads once, it has read by now
  const int nCitaniJeden = citania(nJeden);
  const QString sJeden = aStopa.join(QLatin1Char('\n'));
  EXPECT_EQ(citania(nStyri), nCitaniJeden) << "one line:\n"
                                           << sJeden.toStdString() << "\nfour lines:\n"
                                           << aStopa.join(QLatin1Char('\n')).toStdString();
  // Each line is a VAT row and a loan row of the line's kind.
  const QStringList aDennik = DennikJU(t, nStyri);
  EXPECT_EQ(aDennik.size(), 8);
  EXPECT_EQ(aDennik.filter(QStringLiteral("|DPH na výstupe|20.00|")).size(), 4) << aDennik.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(aDennik.filter(QStringLiteral("|-100.00|0.00|0.00|100.00|P09")).size(), 4) << aDennik.join(QLatin1Char('\n')).toStdString();
}
