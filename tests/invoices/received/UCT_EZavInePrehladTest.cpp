#include "invoices/received/UCT_EZavInePrehlad.h"

#include "EZavIneClient.h"
#include "invoices/received/UCT_EZavIneZaznam.h"
#include "invoices/UctovanieDokladov.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TSYS_PrehladGridForm> Prehlad() {
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EZavInePrehlad"));
  p->nTriedaG = TUCT_EZavIneZaznam::nTrieda;
  p->nZlozkaG = TEZavIneClient::nZlozka;
  return p;
}

QString Zauctuj(const QList<int>& aDoklady) {
  return ZauctujDoklady(QStringLiteral("TUCT_EZavInePrehlad"), TUCT_EZavIneZaznam::nTrieda, TEZavIneClient::nZlozka,
                        aDoklady);
}

QString Stav(TEZavIneClient& c, int n) {
  return c.t.Text(QStringLiteral("SELECT stav FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"), n);
}

// The numbers of the document's VAT records, lines, header and register row.
QString Zvysky(TEZavIneClient& c, int n) {
  return c.t.Text(QStringLiteral("SELECT concat_ws(' ', (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d), "
                                 "(SELECT count(*) FROM ksz.zavazky_polozka WHERE cislo_subjektu = :d), "
                                 "(SELECT count(*) FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d), "
                                 "(SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d))"),
                  n);
}

} // namespace

// Every line goes to the journal on its own account against the payable, its input
// VAT to the VAT code's account: on the document's own account, or on the year's
// account of other payables when it has none. Both documents end posted. A line of
// amount 0 (one an import left; the record refuses it) goes to the line rule too,
// which refuses it without an account and a template; the journal keeps no line of
// 0.00.
TEST(UCT_EZavInePrehlad, PostingBooksEveryLineAgainstThePayable) {
  TEZavIneClient c;
  const int nVlastny = c.t.s.Ucet(QStringLiteral("379001"), 2025);
  const QList<TEZavClient::TRiadok> aRiadky{{"100", true, "1", 0, c.nMaterial}, {"40", false, "", 0, c.nSluzby}};
  const int nSVlastnym = c.Zavazok(aRiadky, [nVlastny](TUCT_EZavZaznam& z) { z.Pole("UCET_FAKTURY").SetAsInteger(nVlastny); });
  const int nBezUctu = c.Zavazok(aRiadky, [](TUCT_EZavZaznam& z) { z.Pole("UCET_FAKTURY").Clear(); });
  const int nNulovy = c.Zavazok(aRiadky);
  ASSERT_TRUE(nSVlastnym > 0 && nBezUctu > 0 && nNulovy > 0) << c.t.s.Messages().toStdString();
  const auto NulovyRiadok = [&c](int n, int nUcet) {
    c.t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zavazky_polozka (cislo_subjektu, riadok, text_r, suma_r, suma_r_cm, "
                                    "ucet) VALUES (:d, 3, 'Bez sumy', 0, 0, nullif(:u, 0))"),
                     {{QStringLiteral("d"), n}, {QStringLiteral("u"), nUcet}});
  };
  NulovyRiadok(nSVlastnym, c.nSluzby);
  NulovyRiadok(nBezUctu, c.nSluzby);
  NulovyRiadok(nNulovy, 0);

  const QString sLog = Zauctuj({nSVlastnym, nBezUctu, nNulovy});
  const auto Dennik = [](const char* sUcet) {
    const QString s = QString::fromLatin1(sUcet);
    return QStringList{"1|343021|" + s + "|20.00|2026-06-10", "1|501001|" + s + "|100.00|2026-06-10",
                       "2|518001|" + s + "|40.00|2026-06-10"};
  };
  EXPECT_EQ(DennikDokladu(c.t.s.owner, nSVlastnym), Dennik("379001")) << sLog.toStdString();
  EXPECT_EQ(DennikDokladu(c.t.s.owner, nBezUctu), Dennik("325001"));
  EXPECT_EQ(Stav(c, nSVlastnym) + Stav(c, nBezUctu), QStringLiteral("RR"));
  EXPECT_TRUE(sLog.contains(QStringLiteral("r. 3 nemá vyplnenú ani kontáciu, ani účet !"))) << sLog.toStdString();
  EXPECT_EQ(Stav(c, nNulovy), QStringLiteral("Z"));
  EXPECT_EQ(DennikDokladu(c.t.s.owner, nNulovy), QStringList());
}

// Single-entry books post no other payable: the run refuses it and writes nothing.
TEST(UCT_EZavInePrehlad, SingleEntryBooksRefuseThePosting) {
  TEZavIneClient c;
  const int n = c.Zavazok({{"100", true, "1", 0, c.nMaterial}});
  ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
  const bool bJU = SYS_Global->IsJU(), bPU = SYS_Global->IsPU();
  SYS_Global->SetJU(true);
  SYS_Global->SetPU(false);
  const QString sLog = Zauctuj({n});
  SYS_Global->SetJU(bJU);
  SYS_Global->SetPU(bPU);
  EXPECT_TRUE(sLog.contains(QStringLiteral("Zaúčtovanie dokladu nebolo úspešné !"))) << sLog.toStdString();
  EXPECT_EQ(Stav(c, n), QStringLiteral("Z"));
  EXPECT_EQ(DennikDokladu(c.t.s.owner, n), QStringList());
}

// What stays, checked in this order: a document in a closed VAT period (of a year
// after the first, which knows no closed periods), a posted one, one with a paired
// payment; nothing of it is deleted. A reversed document goes with the VAT records
// of its lines.
TEST(UCT_EZavInePrehlad, DeletionRefusalsAndTheVatRecordsOfTheLines) {
  const struct {
    bool bUzavrete;
    const char* sStav;
    bool bUhradena;
    const char* sSprava; // null: deleted
  } aCases[] = {
      {true, "R", true, "Doklad je po uzávierke DPH, vymazanie nie je povolené !"},
      {false, "R", true, "Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"},
      {false, "Z", true, "Na faktúre je zaznamenaná úhrada, vymazanie nie je povolené !"},
      {false, "S", false, nullptr},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sSprava ? k.sSprava : "deleted");
    TEZavIneClient c(false);
    const int n = c.Zavazok({{"100", true, "1"}, {"50", true, "2"}});
    ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
    ASSERT_EQ(Zvysky(c, n), QStringLiteral("2 2 1 1"));
    c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET stav = :s WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("s"), QString::fromLatin1(k.sStav)}, {QStringLiteral("d"), n}});
    if (k.bUhradena)
      c.t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, "
                                      "suma, suma_cm, mena, parovy, typ, datum_uhrady) VALUES (:u, :u, 1, :p, 'FA26/0015', "
                                      "10, 10, :m, :d, 'U', '2026-06-12')"),
                       {{QStringLiteral("u"), c.t.Zaznam(32, QStringLiteral("UH1"))},
                        {QStringLiteral("p"), c.t.nPartner},
                        {QStringLiteral("m"), c.t.nEUR},
                        {QStringLiteral("d"), n}});
    if (k.bUzavrete)
      c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '007' WHERE rok = 2026"));
    c.t.s.prompter.aMessages.clear();
    EXPECT_EQ(Prehlad()->FDelete(n), !k.sSprava) << c.t.s.Messages().toStdString();
    if (k.sSprava) {
      EXPECT_EQ(c.t.s.MessageTexts().value(0), QString::fromUtf8(k.sSprava));
    }
    EXPECT_EQ(Zvysky(c, n), k.sSprava ? QStringLiteral("2 2 1 1") : QStringLiteral("0 0 0 0"));
  }
}

// The folder window of other payables as the user sees it: the columns shown in
// their order, the state and the supplementary flag by their texts, the dates as
// dd.mm.yyyy, an unpaid document in red and a settled one plain. The list follows the
// list rules.
TEST(UCT_EZavInePrehlad, FolderWindowListsThePayables) {
  TEZavIneClient c;
  // The settled one first: the selected first row hides its colour.
  const int nUhradeny = c.Zavazok({{"50"}});
  const int nNeuhradeny = c.Zavazok({{"100", true, "1"}});
  ASSERT_TRUE(nNeuhradeny > 0 && nUhradeny > 0) << c.t.s.Messages().toStdString();
  c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET neuhr_suma = 0, neuhr_suma_cm = 0 WHERE cislo_subjektu = :d"),
                   {{QStringLiteral("d"), nUhradeny}});
  EXPECT_EQ(CheckListSqlRules(Prehlad()->Hlavicka.SQL), QStringList());

  TSYS_PrehladForm okno(nullptr);
  ASSERT_TRUE(okno.Enter(TEZavIneClient::nZlozka, QString(), false)) << c.t.s.Messages().toStdString();
  okno.resize(1400, 420);
  okno.show();
  QCoreApplication::processEvents();
  TSYS_PrehladGridForm& p = *okno.GetFormGrid();
  TSYS_Grid& g = *p.DevGrid;
  QStringList aNadpisy;
  for (const TExportColumn& s : g.Columns())
    aNadpisy << s.sCaption;
  EXPECT_EQ(aNadpisy, QStringList({"Doklad", "Stav dokladu", "Mena", "Partner", "Názov partnera", "Var. symbol",
                                   "Konšt. sym.", "D. dodania", "D. vyhotovenia", "D. splatnosti", "Text v knihe",
                                   "Fakt. suma v CM", "Neuhr. suma v CM", "Fakt. suma v TM", "Neuhr. suma v TM",
                                   "Skupina fakt.", "Skrátený názov", "Por. číslo do KV", "Kód do KV",
                                   "Dátum pre KV", "Dodatočné KV"}));
  ASSERT_EQ(g.Model().DisplayedCount(), 2);
  const int nKluc = p.Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).Index();
  for (int i = 0; i < p.Hlavicka.RecordCount(); ++i) {
    const bool bNeuhradeny = p.Hlavicka.RowValue(i, nKluc).toInt() == nNeuhradeny;
    SCOPED_TRACE(bNeuhradeny ? "neuhradený" : "uhradený");
    EXPECT_EQ(int(g.Model().RowStyle(i)), int(bNeuhradeny ? TGridRowStyle::Red : TGridRowStyle::Default));
    if (!bNeuhradeny)
      continue;
    QStringList aHodnoty;
    for (const char* s : {"stav", "dodatocne_kv", "d_vyhotovenia", "neuhr_suma_cm", "kod_kv"})
      aHodnoty << p.Hlavicka.RowText(i, p.Hlavicka.FieldByName(QString::fromLatin1(s)).Index());
    EXPECT_EQ(aHodnoty, QStringList({"Zapísaný", "Nie", "10.06.2026", "120,00", "B3"}));
  }
  EXPECT_TRUE(okno.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ine-zavazky.png"))));
  okno.close();
}
