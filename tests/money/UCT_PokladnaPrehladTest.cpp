#include "invoices/UCT_EpohZaznam.h"
#include "money/PokladnaClient.h"
#include "money/UCT_PokladnaPrehlad.h"
#include "money/UCT_PokladnaZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/SYS_AuditLog.h"
#include "system/ui/overview/SYS_Grid.h"

#include <functional>
#include "support/SuhrnnyFunkcia.h"

#include <gtest/gtest.h>

namespace {

struct TPrehladKlient : TPokladnaClient {
  std::unique_ptr<TSYS_PrehladGridForm> Prehlad() {
    auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_PokladnaPrehlad"));
    p->nTriedaG = TUCT_PokladnaZaznam::nTrieda;
    p->nZlozkaG = nZlozkaEUR;
    return p;
  }
  // A document of the partner in the euro desk with the lines r, each completed by
  // fRiadok before its save; 0 when refused.
  int Doklad(const char* sTyp, const QList<TRiadok>& aRiadky,
             const std::function<void(TUCT_PokladnaZaznam&)>& fRiadok = {}) {
    TUCT_PokladnaZaznam z;
    if (!TPokladnaClient::Doklad(z, nZlozkaEUR, sTyp))
      return 0;
    z.Pole("PARTNER").SetAsInteger(nPartner);
    for (const TRiadok& r : aRiadky) {
      if (!Riadok(z, r))
        return 0;
      if (fRiadok)
        fRiadok(z);
      if (!z.FUpdate(true))
        return 0;
    }
    return z.nCislo_subjektu;
  }
  QString Pocty(int nDoklad) {
    return Text(QStringLiteral("SELECT concat_ws('|', (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d), "
                               "(SELECT count(*) FROM ksz.pokladnicne_doklady_polozka WHERE cislo_subjektu = :d), "
                               "(SELECT count(*) FROM ksz.zalohy WHERE prv_doklad = :d), "
                               "(SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d), "
                               "(SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d))"),
                nDoklad);
  }
};

TSYS_Field& P(TUCT_PokladnaZaznam& z, const char* s) { return z.Polozka.FieldByName(QString::fromLatin1(s)); }

} // namespace

// The overview lists the folder's documents by code with their type and state as
// texts, amounts with thousands separators.
TEST(UCT_PokladnaPrehlad, ListsTheDocumentsOfTheFolder) {
  TPrehladKlient t;
  ASSERT_GT(t.Doklad("V", {{"-", "1234.5"}}), 0) << t.s.Messages().toStdString();
  auto p = t.Prehlad();
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  ASSERT_EQ(p->Hlavicka.RecordCount(), 1);
  QStringList aRiadok;
  for (int n : p->DevGrid->VisibleColumns())
    aRiadok << p->Hlavicka.RowText(0, p->Hlavicka.FieldByName(p->DevGrid->Model().Column(n).sField).Index());
  EXPECT_EQ(aRiadok.join(QLatin1Char('|')),
            QStringLiteral("PD0100001|Hotovosť|Výdavkový|Zapísaný|15.06.2026|P0001|P0001|1 234,50|1 234,50|  ||Nie"));
}

// A receipt goes with what its lines left in the registers: the advance of an R
// line, the VAT record of a + line, the payment record of an I line, whose invoice
// gets its unpaid sum back; an expenditure's T line gives back what it drew from the
// received advance it returned.
TEST(UCT_PokladnaPrehlad, DeletionTakesTheLinesRecordsAlong) {
  TPrehladKlient t;
  TUCT_EpohZaznam f;
  f.Vytvor();
  ASSERT_TRUE(t.Faktura(f, {{"100", true}})) << t.s.Messages().toStdString();
  const int nPrijem = t.Doklad("P", {{"R", "40", false, "Z7"}, {"+", "100", true}, {"I", "50", false, "2026060001"}},
                               [&](TUCT_PokladnaZaznam& z) {
                                 if (P(z, "OPERACIA").AsString() == QLatin1String("I"))
                                   P(z, "PAROVY").SetAsInteger(f.nCislo_subjektu);
                               });
  ASSERT_GT(nPrijem, 0) << t.s.Messages().toStdString();
  ASSERT_EQ(t.Pocty(nPrijem), QStringLiteral("1|3|1|1|1"));
  const QString sNeuhradene = QStringLiteral("SELECT neuhr_suma_cm::numeric(19,2)::text FROM ksz.pohladavky_hlavicka "
                                             "WHERE cislo_subjektu = :d");
  ASSERT_EQ(t.Text(sNeuhradene, f.nCislo_subjektu), QStringLiteral("70.00"));
  const int nZaloha = t.Text(QStringLiteral("SELECT cislo_subjektu FROM ksz.zalohy WHERE prv_doklad = :d"), nPrijem).toInt();
  const int nVydaj = t.Doklad("V", {{"T", "15"}}, [&](TUCT_PokladnaZaznam& z) { P(z, "ZALOHA").SetAsInteger(nZaloha); });
  ASSERT_GT(nVydaj, 0) << t.s.Messages().toStdString();
  const QString sCerpanie = QStringLiteral("SELECT suma_cerp::numeric(19,2)::text FROM ksz.zalohy WHERE cislo_subjektu = :d");
  ASSERT_EQ(t.Text(sCerpanie, nZaloha), QStringLiteral("15.00"));

  auto p = t.Prehlad();
  // The receipt's advance was drawn from: it stays with everything it has.
  EXPECT_FALSE(p->FDelete(nPrijem));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Doklad má zálohu, z ktorej už bolo čerpané, alebo na ňu už bol vystavený "
                                           "daňový doklad - vymazanie nie je povolené !"));
  EXPECT_EQ(t.Pocty(nPrijem), QStringLiteral("1|3|1|1|1"));
  t.s.prompter.aMessages.clear();
  ASSERT_TRUE(p->FDelete(nVydaj)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sCerpanie, nZaloha), QStringLiteral("0.00"));
  ASSERT_TRUE(p->FDelete(nPrijem)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Pocty(nPrijem), QStringLiteral("0|0|0|0|0"));
  EXPECT_EQ(t.Text(sNeuhradene, f.nCislo_subjektu), QStringLiteral("120.00"));
  EXPECT_EQ(t.s.Messages(), QString());
}

// A posted document is not deleted, before its frozen advance is even looked at.
TEST(UCT_PokladnaPrehlad, PostedDocumentIsNotDeleted) {
  TPrehladKlient t;
  const int n = t.Doklad("P", {{"+", "10"}});
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pokladnicne_doklady_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), n}});
  EXPECT_FALSE(t.Prehlad()->FDelete(n));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"));
  EXPECT_EQ(t.Pocty(n), QStringLiteral("1|1|0|0|0"));
}

// Function 54 takes receipts only: an expenditure is refused with the reason and
// gets no rows, a receipt gets the dialog's.
TEST(UCT_PokladnaPrehlad, EcSalesListFunctionTakesReceiptsOnly) {
  TPrehladKlient t;
  const int nVydaj = t.Doklad("V", {{"-", "10"}}), nPrijem = t.Doklad("P", {{"+", "10"}});
  ASSERT_GT(nVydaj, 0) << t.s.Messages().toStdString();
  ASSERT_GT(nPrijem, 0) << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  QString s = SpustiSuhrnnyVykaz(*t.Prehlad(), TUCT_PokladnaPrehlad::nFunkciaSuhrnnyVykaz, nVydaj, "10") + t.s.Messages();
  EXPECT_TRUE(s.contains(QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie:"))) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("Funkciu je povolené spúšťať len nad príjmovým pokladničným dokladom !")))
      << s.toStdString();
  EXPECT_EQ(RiadkySuhrnneho(t.s.owner, nVydaj), QStringList());
  s = SpustiSuhrnnyVykaz(*t.Prehlad(), TUCT_PokladnaPrehlad::nFunkciaSuhrnnyVykaz, nPrijem, "10");
  EXPECT_TRUE(s.contains(QStringLiteral("Spracovanie prvotného dokladu bolo úspešne dokončené !"))) << s.toStdString();
  EXPECT_EQ(RiadkySuhrnneho(t.s.owner, nPrijem), QStringList({QStringLiteral("|10.00")}));
}
