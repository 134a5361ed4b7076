// A document is deleted alike whoever asks: its record, DeleteSubjekt (code) and its
// overview run the same guards and take the same records of its lines along.
#include "invoices/EZavClient.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/AdvanceClient.h"
#include "money/BankaClient.h"
#include "money/PokladnaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// A client of one document kind, which makes a new unposted document of it with a
// VAT record and, where its lines pay, a payment record.
struct TKlient {
  virtual ~TKlient() = default;
  virtual int Doklad() = 0;
  virtual TClientSession& Sedenie() = 0;
  QString Text(const QString& sSql, int nDoklad) {
    const TSYS_Result r = Sedenie().owner.Exec(sSql, {{QStringLiteral("d"), nDoklad}});
    return r.RowCount() > 0 ? r.AsString(0, 0) : QString();
  }
};

struct TFaktury : TKlient, TEpohClient {
  TFaktury() : TEpohClient(false) {}
  int Doklad() override {
    TUCT_EpohZaznam z;
    z.Vytvor();
    return Faktura(z, {{"100", true}, {"20", false}}) ? z.nCislo_subjektu : 0;
  }
  TClientSession& Sedenie() override { return s; }
};

struct TPrijate : TKlient, TEZavClient {
  TPrijate() : TEZavClient(false) {}
  int Doklad() override {
    TUCT_EZavZaznam z;
    z.Vytvor();
    return Faktura(z, {{"100", true}}) ? z.nCislo_subjektu : 0;
  }
  TClientSession& Sedenie() override { return s; }
};

// A statement's + line with the VAT code and an I line whose payment record pays
// nothing yet.
struct TVypisy : TKlient, TBankaClient {
  int Doklad() override {
    TUCT_BankaZaznam z;
    if (!Vypis(z, nZlozkaEUR))
      return 0;
    for (const TRiadok& r : {TRiadok{"+", "120"}, TRiadok{"I", "50", "77", true}}) {
      if (!Riadok(z, r))
        return 0;
      z.Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
      if (*r.sOperacia == '+')
        z.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(nKod20);
      if (!z.FUpdate(true))
        return 0;
    }
    return z.nCislo_subjektu;
  }
  TClientSession& Sedenie() override { return s; }
};

// A receipt's + line with the VAT code and an I line of the header's partner.
struct TPokladne : TKlient, TPokladnaClient {
  int Doklad() override {
    TUCT_PokladnaZaznam z;
    if (!TPokladnaClient::Doklad(z, nZlozkaEUR, "P"))
      return 0;
    z.Pole("PARTNER").SetAsInteger(nPartner);
    for (const TRiadok& r : {TRiadok{"+", "100", true}, TRiadok{"I", "30", false, "77"}})
      if (!Riadok(z, r) || !z.FUpdate(true))
        return 0;
    return z.nCislo_subjektu;
  }
  TClientSession& Sedenie() override { return s; }
};

struct TDanove : TKlient, TVatClient {
  int Doklad() override { return TVatClient::Doklad(true, QDate(2026, 6, 10), {{"100"}, {"50"}}); }
  TClientSession& Sedenie() override { return s; }
};

struct TPreddavky : TKlient, TAdvanceClient {
  int Doklad() override { return TAdvanceClient::Doklad(Zaloha(Zaloha100())); }
  TClientSession& Sedenie() override { return s; }
};

const struct TDruh {
  const char* sNazov;
  std::function<std::unique_ptr<TKlient>()> fKlient;
} aDruhy[] = {
    {"issued invoice", [] { return std::unique_ptr<TKlient>(new TFaktury); }},
    {"received invoice", [] { return std::unique_ptr<TKlient>(new TPrijate); }},
    {"bank statement", [] { return std::unique_ptr<TKlient>(new TVypisy); }},
    {"cash document", [] { return std::unique_ptr<TKlient>(new TPokladne); }},
    {"input VAT document", [] { return std::unique_ptr<TKlient>(new TDanove); }},
    {"tax document of an advance", [] { return std::unique_ptr<TKlient>(new TPreddavky); }},
};

// The three ways a document is deleted.
const struct TCesta {
  const char* sNazov;
  std::function<bool(int)> fVymaz;
} aCesty[] = {
    {"record", [](int n) { return CreateTriedaZaznam(GetTriedaSubjektu(n))->FDelete(n); }},
    {"DeleteSubjekt", [](int n) { return DeleteSubjekt(n); }},
    {"overview",
     [](int n) {
       const int nTrieda = GetTriedaSubjektu(n);
       std::unique_ptr<TSYS_PrehladGridForm> p = CreatePrehladTriedy(nTrieda);
       p->nTriedaG = nTrieda;
       return p->FDelete(n);
     }},
};

// What the document left: "its VAT records|its payment records|its register row".
const QString sZostatok = QStringLiteral(
    "SELECT concat_ws('|', (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d), (SELECT count(*) FROM "
    "ksz.uhrady WHERE prv_doklad = :d), (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d))");

} // namespace

// An unposted document of every kind goes with its VAT and payment records, by
// each of the three ways.
TEST(UCT_VymazanieDokladov, AnUnpostedDocumentGoesWithItsRecordsByEveryWay) {
  for (const TDruh& d : aDruhy) {
    SCOPED_TRACE(d.sNazov);
    const std::unique_ptr<TKlient> t = d.fKlient();
    for (const TCesta& c : aCesty) {
      SCOPED_TRACE(c.sNazov);
      const int n = t->Doklad();
      ASSERT_GT(n, 0) << t->Sedenie().Messages().toStdString();
      ASSERT_NE(t->Text(sZostatok, n).left(2), QStringLiteral("0|")) << "the document keeps no VAT record";
      t->Sedenie().prompter.aMessages.clear();
      EXPECT_TRUE(c.fVymaz(n)) << t->Sedenie().Messages().toStdString();
      EXPECT_EQ(t->Text(sZostatok, n), QStringLiteral("0|0|0"));
    }
  }
}

// A posted document of every kind is refused with the same text by each of the
// three ways, and stays whole.
TEST(UCT_VymazanieDokladov, APostedDocumentIsRefusedAlikeByEveryWay) {
  const QString sSprava = QStringLiteral("Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !");
  for (const TDruh& d : aDruhy) {
    SCOPED_TRACE(d.sNazov);
    const std::unique_ptr<TKlient> t = d.fKlient();
    const int n = t->Doklad();
    ASSERT_GT(n, 0) << t->Sedenie().Messages().toStdString();
    const QString sTabulka = TabulkaTriedy(GetTriedaSubjektu(n), "tabulka_hlavicka");
    ASSERT_TRUE(sTabulka.startsWith(QLatin1String("ksz."))) << sTabulka.toStdString();
    t->Sedenie().owner.Exec(QStringLiteral("UPDATE %1 SET stav = 'R' WHERE cislo_subjektu = :d").arg(sTabulka),
                            {{QStringLiteral("d"), n}});
    const QString sPred = t->Text(sZostatok, n);
    for (const TCesta& c : aCesty) {
      SCOPED_TRACE(c.sNazov);
      t->Sedenie().prompter.aMessages.clear();
      EXPECT_FALSE(c.fVymaz(n));
      EXPECT_TRUE(t->Sedenie().Messages().contains(sSprava)) << t->Sedenie().Messages().toStdString();
      EXPECT_EQ(t->Text(sZostatok, n), sPred);
    }
  }
}

// A clean-up that fails at the second line takes back what the first line's did:
// the invoice keeps both VAT records, and the failure names the document.
TEST(UCT_VymazanieDokladov, ACleanUpFailingHalfWayIsRolledBackWhole) {
  TFaktury t;
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}, {"50", true}})) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  ASSERT_EQ(t.TKlient::Text(sZostatok, n), QStringLiteral("2|0|1"));
  t.s.owner.Exec(QStringLiteral(
      "CREATE FUNCTION ksz.test_zlyhanie() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF OLD.prv_riadok = 2 THEN "
      "RAISE EXCEPTION 'test: druhý záznam DPH'; END IF; RETURN OLD; END $$"));
  t.s.owner.Exec(QStringLiteral("GRANT EXECUTE ON FUNCTION ksz.test_zlyhanie() TO PUBLIC"));
  t.s.owner.Exec(QStringLiteral("CREATE TRIGGER test_zlyhanie BEFORE DELETE ON ksz.suma_dph FOR EACH ROW EXECUTE "
                                "FUNCTION ksz.test_zlyhanie()"));
  const QString sRefer = z.Pole("REFER").AsString().trimmed();
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(DeleteSubjekt(n));
  const QString sSpravy = t.s.Messages();
  EXPECT_TRUE(sSpravy.contains(QStringLiteral("Vymazanie položiek dokladu %1 nebolo úspešné !").arg(sRefer)))
      << sSpravy.toStdString();
  EXPECT_TRUE(sSpravy.contains(QStringLiteral("test: druhý záznam DPH"))) << sSpravy.toStdString();
  EXPECT_EQ(t.TKlient::Text(sZostatok, n), QStringLiteral("2|0|1"));
  EXPECT_EQ(t.TKlient::Text(QStringLiteral("SELECT count(*) FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("2"));
}
