#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/BankaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

// A bank client whose accounts have ledger accounts (221001 in euro, 221002 in
// koruna) and whose year has its shared accounts, the exchange accounts with a unit
// and an activity of their own.
struct TUctovanie : TBankaClient {
  TUctovanie() {
    // bPartner: the account keeps partners and symbols; bUtvar: units and activities.
    const auto ucet = [this](const char* sRefer, bool bPartner = false, bool bUtvar = false) {
      const int n = s.Ucet(QString::fromLatin1(sRefer), 2025);
      const auto priznak = [](bool b) { return QString::fromLatin1(b ? "A" : "N"); };
      s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = :p, p_parznak = :p, p_utvar = :u, "
                                  "p_okruh = :u WHERE cislo_subjektu = :c"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("p"), priznak(bPartner)},
                    {QStringLiteral("u"), priznak(bUtvar)}});
      return n;
    };
    for (const auto& [nUcet, sRefer] : {std::pair{nUcetEUR, "221001"}, std::pair{nUcetCZK, "221002"}})
      s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_ucty SET ucet = :l WHERE cislo_subjektu = :u"),
                   {{QStringLiteral("l"), ucet(sRefer)}, {QStringLiteral("u"), nUcet}});
    nVynosy = ucet("604001");
    s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET ucet_odb = :o, ucet_pripred = :pr, ucet_pospred = :po, "
                                "ucet_ces = :c, ucet_kurz_straty = :s, ucet_kurz_zisky = :z, utvar_kurz = :u, "
                                "okruh_kurz = :k WHERE rok = 2026"),
                 {{QStringLiteral("o"), ucet("311001", true)},
                  {QStringLiteral("pr"), ucet("324001", true)},
                  {QStringLiteral("po"), ucet("314001", true)},
                  {QStringLiteral("c"), ucet("261001")},
                  {QStringLiteral("s"), ucet("563001", false, true)},
                  {QStringLiteral("z"), ucet("663001", false, true)},
                  {QStringLiteral("u"), Zaznam(3, QStringLiteral("KURZ"))},
                  {QStringLiteral("k"), Zaznam(4, QStringLiteral("FIN"))}});
  }

  // A statement of folder nZlozka saved line by line; fRiadok completes each line
  // before its save. 0 when refused.
  int Vypis(int nZlozka, const QList<TRiadok>& aRiadky,
            const std::function<void(TUCT_BankaZaznam&, int)>& fRiadok = {}) {
    TUCT_BankaZaznam z;
    if (!TBankaClient::Vypis(z, nZlozka))
      return 0;
    for (int i = 0; i < aRiadky.size(); ++i) {
      if (!Riadok(z, aRiadky[i]))
        return 0;
      z.Polozka.FieldByName(QStringLiteral("DATUM_KURZU_O")).SetAsDate(QDate(2026, 6, 15));
      if (fRiadok)
        fRiadok(z, i + 1);
      if (!z.FUpdate(true))
        return 0;
    }
    return z.nCislo_subjektu;
  }
  // An issued invoice of 100.00 with 20 % VAT (net nZaklad) to the partner; 0 when refused.
  int Faktura(const char* sZaklad = "100") {
    TUCT_EpohZaznam f;
    f.Vytvor();
    return TEpohClient::Faktura(f, {{sZaklad, true}}) ? f.nCislo_subjektu : 0;
  }
  void Riadky(int nVypis, const QString& sSet) {
    s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_vypisy_polozka SET ") + sSet +
                     QStringLiteral(" AND cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nVypis}});
  }
  // The posting run of the overview of folder nZlozka over statement nVypis, double
  // or single entry; its log, a row "type|message" a line.
  QString Zauctuj(int nZlozka, int nVypis, bool bJU = false) {
    auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_BankaPrehlad"));
    p->nTriedaG = TUCT_BankaZaznam::nTrieda;
    p->nZlozkaG = nZlozka;
    p->aSubjekty = {nVypis};
    p->nPocetSub = 1;
    SYS_AuditLog->StartAudit();
    bJU ? p->FUctujJU(true) : p->FUctuj(true);
    SYS_AuditLog->StopAudit();
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sTyp + QLatin1Char('|') + r.sSprava;
    return a.join(QLatin1Char('\n'));
  }
  // "line|debit account/unit/activity/partner/symbol|credit ...|amount" of the
  // statement's journal lines, sorted.
  QStringList Dennik(int nVypis) {
    const auto strana = [](const char* s) {
      const auto refer = [](const QString& sPole) {
        return QStringLiteral("coalesce((SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1), '')")
            .arg(sPole);
      };
      const QString sStrana = QLatin1String(s);
      return QStringLiteral("concat_ws('/', %1, %2, %3, %4, coalesce(d.%5_parznak, ''))")
          .arg(refer(QStringLiteral("d.%1_ucet").arg(sStrana)), refer(QStringLiteral("d.%1_utvar").arg(sStrana)),
               refer(QStringLiteral("d.%1_okruh").arg(sStrana)), refer(QStringLiteral("d.%1_partner").arg(sStrana)),
               sStrana);
    };
    const TSYS_Result r = s.owner.Exec(
        QStringLiteral("SELECT concat_ws('|', d.prv_riadok, %1, %2, d.suma::numeric(19, 2), to_char(d.datum, 'MM-DD')) "
                       "FROM ksz.dennik d WHERE d.prv_doklad = :d ORDER BY 1")
            .arg(strana("md"), strana("dal")),
        {{QStringLiteral("d"), nVypis}});
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  QString Stav(int nVypis) {
    return Text(QStringLiteral("SELECT stav FROM ksz.bankove_vypisy_hlavicka WHERE cislo_subjektu = :d"), nVypis);
  }
  int nVynosy = 0;
};

TSYS_Field& P(TUCT_BankaZaznam& z, const char* s) { return z.Polozka.FieldByName(QString::fromLatin1(s)); }

} // namespace

// A euro statement's lines against their counter accounts, each dated by its
// turnover: the collection of an invoice its receivable with the invoice's partner
// and symbol, a received advance the advances received, a direct revenue with 20 %
// its VAT apart, a refund of a provided advance the advances given, a transfer the
// money in transit; the statement is posted.
TEST(UCT_BankaUctovanie, EveryOperationAgainstItsCounterAccount) {
  TUctovanie t;
  const int nFaktura = t.Faktura();
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  const int nZaloha = t.Zaznam(29, QStringLiteral("Z1"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                                "d_vystav, mena, datum_kurzu, suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny) "
                                "VALUES (:z, 'U', :p, 'Z9', 0, 0, '2026-06-01', :m, '2026-06-01', 100, 0, 100, 0, 1, 1)"),
                 {{QStringLiteral("z"), nZaloha}, {QStringLiteral("p"), t.nPartner}, {QStringLiteral("m"), t.nEUR}});
  const int nVypis = t.Vypis(t.nZlozkaEUR,
                             {{"I", "0", "2026060001"},
                              {"R", "40", "Z7", true},
                              {"+", "120"},
                              {"S", "30", "Z9", true},
                              {"P", "50", "", false, QDate(2026, 6, 12)}},
                             [&](TUCT_BankaZaznam& z, int nRiadok) {
                               if (nRiadok == 1) {
                                 ASSERT_TRUE(z.VyberParovy(z.HladajParovy()));
                               }
                               if (nRiadok == 3) {
                                 P(z, "SADZBA").SetAsInteger(t.nKod20);
                                 P(z, "UCET").SetAsInteger(t.nVynosy);
                               }
                               if (nRiadok == 4)
                                 P(z, "ZALOHA").SetAsInteger(nZaloha);
                             });
  ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();

  const QString sLog = t.Zauctuj(t.nZlozkaEUR, nVypis);
  EXPECT_EQ(t.Dennik(nVypis),
            (QStringList{"1|221001////|311001///P0001/2026060001|120.00|06-15",
                         "2|221001////|324001///P0001/Z7|40.00|06-15",
                         "3|221001////|343020////|20.00|06-15",
                         "3|221001////|604001////|100.00|06-15",
                         "4|221001////|314001///P0001/Z9|30.00|06-15",
                         "5|221001////|261001////|50.00|06-12"}))
      << sLog.toStdString();
  EXPECT_EQ(t.Stav(nVypis), QStringLiteral("R"));
}

// A statement in koruna: a + or - line with neither VAT code, template nor account is
// the account's exchange difference when the year says so, for the amount without
// its sign, against the exchange accounts with their unit and activity; otherwise
// the line rule refuses it for want of an account and nothing of the statement is
// written.
TEST(UCT_BankaUctovanie, ExchangeDifferenceOfAForeignAccount) {
  const struct {
    const char* sUctovatKR;
    QStringList aDennik;
    const char* sStav;
  } aCases[] = {
      {"A", {"1|221002////|663001/KURZ/FIN//|12.50|06-15", "2|563001/KURZ/FIN//|221002////|3.20|06-15"}, "R"},
      {"N", {}, "Z"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sUctovatKR);
    TUctovanie t;
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET bv_uctovat_cm_kr = :v WHERE rok = 2026"),
                   {{QStringLiteral("v"), QString::fromLatin1(c.sUctovatKR)}});
    const int nVypis = t.Vypis(t.nZlozkaCZK, {{"+", "250"}, {"-", "80"}});
    ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();
    // What remains of a rate difference: no koruna, a main-currency amount; an
    // outflow's difference may carry a sign.
    t.Riadky(nVypis, QStringLiteral("suma_r_cm = 0, suma_r = 12.5 WHERE riadok = 1"));
    t.Riadky(nVypis, QStringLiteral("suma_r_cm = 0, suma_r = -3.2 WHERE riadok = 2"));

    const QString sLog = t.Zauctuj(t.nZlozkaCZK, nVypis);
    EXPECT_EQ(t.Dennik(nVypis), c.aDennik) << sLog.toStdString();
    EXPECT_EQ(t.Stav(nVypis), QString::fromLatin1(c.sStav));
    if (c.aDennik.isEmpty()) {
      EXPECT_TRUE(sLog.contains(QStringLiteral(" r. 1 nemá vyplnenú ani kontáciu, ani účet !"))) << sLog.toStdString();
    }
  }
}

namespace {

// The statement's single-entry journal: "line|code|text|bank in|bank out|income|
// expense|outside the tax base|transit in|transit out|loan|kind", in the order written.
QStringList DennikJU(TUctovanie& t, int nVypis) {
  const TSYS_Result r = t.s.owner.Exec(
      QStringLiteral("SELECT concat_ws('|', j.prv_riadok, coalesce(trim(s.refer), ''), s.nazov, j.pban::numeric(19,2), "
                     "j.vban::numeric(19,2), j.pcel::numeric(19,2), j.vcel::numeric(19,2), j.neov::numeric(19,2), "
                     "j.ppri::numeric(19,2), j.vpri::numeric(19,2), j.uver::numeric(19,2), "
                     "coalesce((SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = nullif(j.druhpv, 0)), '')) "
                     "FROM ksz.ju_dennik j JOIN ksz.subjekty s USING (cislo_subjektu) WHERE j.prv_doklad = :d "
                     "ORDER BY j.cislo_subjektu"),
      {{QStringLiteral("d"), nVypis}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

} // namespace

// Single entry: a collection of an invoice of 200.00 and 40.00 VAT is income of
// 200.00 and a VAT row of 40.00 outside the tax base after it (a line row numbered
// by the journal, a VAT row coded "D"); a direct revenue with
// 20 % VAT its VAT row first; a transfer moves money only; a loan received is
// outside the tax base and a loan.
TEST(UCT_BankaUctovanie, SingleEntryRowsOfTheLines) {
  // The books are single-entry from the start: the payment keeps the VAT it paid.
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
  const int nUver = druh(50, "P09", "N", "X");
  druh(50, "P20", "N", "Y");
  druh(51, "V20", "N", "V");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET uver_prijem = :u WHERE rok = 2026"),
                 {{QStringLiteral("u"), nUver}});
  const int nFaktura = t.Faktura("200");
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  const int nVypis = t.Vypis(t.nZlozkaEUR, {{"I", "0", "2026060001"}, {"+", "120"}, {"P", "50"}, {"+", "300"}},
                             [&](TUCT_BankaZaznam& z, int nRiadok) {
                               if (nRiadok == 1) {
                                 ASSERT_TRUE(z.VyberParovy(z.HladajParovy()));
                               }
                               if (nRiadok == 2)
                                 P(z, "SADZBA").SetAsInteger(t.nKod20);
                               // A line's account is its kind of income or expense.
                               if (nRiadok != 3)
                                 P(z, "UCET").SetAsInteger(nRiadok == 4 ? nUver : nTrzby);
                             });
  ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();
  ASSERT_EQ(t.Text(QStringLiteral("SELECT uhrada_dph::numeric(19,2)::text FROM ksz.uhrady WHERE prv_doklad = :d"),
                   nVypis),
            QStringLiteral("40.00"));
  const QString sLog = t.Zauctuj(t.nZlozkaEUR, nVypis, true);
  EXPECT_EQ(DennikJU(t, nVypis),
            (QStringList{
                "1|0000000001|Predaj tovaru|200.00|0.00|200.00|0.00|0.00|0.00|0.00|0.00|P01",
                "1|D|DPH na výstupe|40.00|0.00|40.00|0.00|-40.00|0.00|0.00|0.00|P20",
                "2|D|DPH na výstupe|20.00|0.00|20.00|0.00|-20.00|0.00|0.00|0.00|P20",
                "2|0000000002||100.00|0.00|100.00|0.00|0.00|0.00|0.00|0.00|P01",
                "3|0000000003||50.00|0.00|0.00|0.00|0.00|0.00|50.00|0.00|",
                "4|0000000004||300.00|0.00|300.00|0.00|-300.00|0.00|0.00|300.00|P09",
            }))
      << sLog.toStdString();
  EXPECT_EQ(t.Stav(nVypis), QStringLiteral("R"));
}
