#include "money/BankaClient.h"
#include "money/bank/UCT_BankaPrehlad.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "support/QStringPrint.h"
#include "system/ui/overview/SYS_Grid.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

struct TPrehladKlient : TBankaClient {
  std::unique_ptr<TSYS_PrehladGridForm> Prehlad() {
    auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_BankaPrehlad"));
    p->nTriedaG = TUCT_BankaZaznam::nTrieda;
    p->nZlozkaG = nZlozkaEUR;
    return p;
  }
  // A statement of the euro account with the lines r, saved.
  int Vypis(const QList<TRiadok>& aRiadky, const std::function<void(TUCT_BankaZaznam&)>& fRiadok = {}) {
    TUCT_BankaZaznam z;
    if (!TBankaClient::Vypis(z, nZlozkaEUR))
      return 0;
    for (const TRiadok& r : aRiadky) {
      if (!Riadok(z, r))
        return 0;
      z.Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
      if (fRiadok)
        fRiadok(z);
      if (!z.FUpdate(true))
        return 0;
    }
    return aRiadky.isEmpty() && !z.FUpdate(true) ? 0 : z.nCislo_subjektu;
  }
  // An advance of the partner in euro of 100.00 with sCerp drawn, of type sTyp,
  // written by line nRiadok of document nDoklad (0: typed by hand).
  int Zaloha(const char* sTyp, const char* sCerp, int nDoklad = 0, int nRiadok = 0) {
    const int n = Zaznam(29, QStringLiteral("Z%1").arg(++nZaloh));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                                "d_vystav, mena, datum_kurzu, suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny) "
                                "VALUES (:z, :t, :p, 'Z7', :d, :r, '2026-06-01', :m, '2026-06-01', 100, :c, 100, :c, 1, 1)"),
                 {{QStringLiteral("z"), n}, {QStringLiteral("t"), QString::fromLatin1(sTyp)},
                  {QStringLiteral("p"), nPartner}, {QStringLiteral("d"), nDoklad}, {QStringLiteral("r"), nRiadok},
                  {QStringLiteral("m"), nEUR}, {QStringLiteral("c"), QString::fromLatin1(sCerp).toDouble()}});
    return n;
  }
  int nZaloh = 0;
  QString Pocty(int nVypis) {
    return Text(QStringLiteral("SELECT concat_ws('|', (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d), "
                               "(SELECT count(*) FROM ksz.bankove_vypisy_polozka WHERE cislo_subjektu = :d), "
                               "(SELECT count(*) FROM ksz.zalohy WHERE prv_doklad = :d), "
                               "(SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d), "
                               "(SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d))"),
                nVypis);
  }
};

} // namespace

// The overview lists the folder's statements by code under its captions, amounts
// with thousands separators, dates as dd.mm.yyyy and the state as its text.
TEST(UCT_BankaPrehlad, ListsTheStatementsOfTheFolder) {
  TPrehladKlient t;
  ASSERT_GT(t.Vypis({{"+", "1234.5"}, {"-", "30"}}), 0) << t.s.Messages().toStdString();
  auto p = t.Prehlad();
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  ASSERT_EQ(p->Hlavicka.RecordCount(), 1);
  QStringList aNadpisy, aRiadok;
  for (int n : p->DevGrid->VisibleColumns()) {
    const TSYS_GridColumn& c = p->DevGrid->Model().Column(n);
    aNadpisy << c.sCaption;
    aRiadok << p->Hlavicka.RowText(0, p->Hlavicka.FieldByName(c.sField).Index());
  }
  EXPECT_EQ(aNadpisy.join(QLatin1Char(',')), QStringLiteral("Doklad,Text,Stav dokladu,Dátum,Výdavky v CM,Príjmy v CM,"
                                                            "Výdavky v TM,Príjmy v TM"));
  EXPECT_EQ(aRiadok.join(QLatin1Char('|')),
            QStringLiteral("BV0100001|Výpis za jún|Zapísaný|15.06.2026|30,00|1 234,50|30,00|1 234,50"));
}

// A statement goes with what its lines left in the registers: the advance of an R
// line, the VAT record of a + line, the payment record of an I line; what an S line
// drew goes back to its advance. One without lines goes alone.
TEST(UCT_BankaPrehlad, DeletionTakesTheLinesRecordsAlong) {
  TPrehladKlient t;
  const int nPoskytnuta = t.Zaloha("U", "0");
  const int nVypis = t.Vypis({{"R", "40", "Z7", true}, {"+", "120"}, {"I", "50", "77", true}, {"S", "30", "", true}},
                             [&](TUCT_BankaZaznam& z) {
                               TSYS_Field& op = z.Polozka.FieldByName(QStringLiteral("OPERACIA"));
                               if (op.AsString() == QLatin1String("S"))
                                 z.Polozka.FieldByName(QStringLiteral("ZALOHA")).SetAsInteger(nPoskytnuta);
                               if (op.AsString() == QLatin1String("+"))
                                 z.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(t.nKod20);
                             });
  ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();
  ASSERT_EQ(t.Pocty(nVypis), QStringLiteral("1|4|1|1|1"));
  const QString sCerpanie = QStringLiteral("SELECT concat_ws('|', suma_cerp::numeric(19,2), suma_cerp_cm::numeric(19,2)) "
                                           "FROM ksz.zalohy WHERE cislo_subjektu = :d");
  ASSERT_EQ(t.Text(sCerpanie, nPoskytnuta), QStringLiteral("30.00|30.00"));
  const int nPrazdny = t.Vypis({});
  ASSERT_GT(nPrazdny, 0) << t.s.Messages().toStdString();

  auto p = t.Prehlad();
  ASSERT_TRUE(p->FDelete(nVypis)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Pocty(nVypis), QStringLiteral("0|0|0|0|0"));
  EXPECT_EQ(t.Text(sCerpanie, nPoskytnuta), QStringLiteral("0.00|0.00"));
  ASSERT_TRUE(p->FDelete(nPrazdny)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Pocty(nPrazdny), QStringLiteral("0|0|0|0|0"));
  EXPECT_EQ(t.s.Messages(), QString());
}

// A statement stays with all its lines and records when its VAT record lies in a
// closed VAT period, when it is posted, or when an advance its line made was drawn
// from or got a tax document, in that order; a reversed one may go.
TEST(UCT_BankaPrehlad, DeletionIsRefusedBeforeAnythingIsTouched) {
  const struct {
    const char* sNazov;
    const char* sStav;
    const char* sMesiacDPH; // of the + line's VAT record
    const char* sCerpane;   // of the R line's advance
    bool bDanDoklad;
    const char* sSprava; // empty: deleted
  } aPripady[] = {
      {"closed VAT period", "R", "005", "10", false, "Doklad je po uzávierke DPH, vymazanie nie je povolené !"},
      {"posted", "R", "006", "10", false, "Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"},
      {"drawn advance", "Z", "006", "10", false,
       "Doklad má zálohu, z ktorej už bolo čerpané, alebo na ňu už bol vystavený daňový doklad - vymazanie nie je "
       "povolené !"},
      {"advance with a tax document", "Z", "006", "0", true,
       "Doklad má zálohu, z ktorej už bolo čerpané, alebo na ňu už bol vystavený daňový doklad - vymazanie nie je "
       "povolené !"},
      {"reversed", "S", "006", "0", false, ""},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TPrehladKlient t;
    const int nVypis = t.Vypis({{"R", "40", "Z7", true}, {"+", "120"}}, [&t](TUCT_BankaZaznam& z) {
      if (z.Polozka.FieldByName(QStringLiteral("OPERACIA")).AsString() == QLatin1String("+"))
        z.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(t.nKod20);
    });
    ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = :c, suma_cerp_cm = :c, "
                                  "dan_doklad = CASE WHEN :dd THEN cislo_subjektu END WHERE prv_doklad = :d"),
                   {{QStringLiteral("c"), QString::fromLatin1(c.sCerpane).toDouble()}, {QStringLiteral("dd"), c.bDanDoklad},
                    {QStringLiteral("d"), nVypis}});
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.suma_dph SET dph_mesiac = :m WHERE prv_doklad = :d"),
                   {{QStringLiteral("m"), QString::fromLatin1(c.sMesiacDPH)}, {QStringLiteral("d"), nVypis}});
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_vypisy_hlavicka SET stav = :s WHERE cislo_subjektu = :d"),
                   {{QStringLiteral("s"), QString::fromLatin1(c.sStav)}, {QStringLiteral("d"), nVypis}});
    const QString sPred = t.Pocty(nVypis);
    const bool bVymazany = *c.sSprava == 0;
    EXPECT_EQ(t.Prehlad()->FDelete(nVypis), bVymazany);
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(t.Pocty(nVypis), bVymazany ? QStringLiteral("0|0|0|0|0") : sPred);
  }
}
