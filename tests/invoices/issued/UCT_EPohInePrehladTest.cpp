#include "invoices/issued/UCT_EPohInePrehlad.h"

#include "EpohIneClient.h"
#include "invoices/issued/UCT_EpohIneZaznam.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/dialogs/SYS_VyberRokaForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QCoreApplication>
#include <QDir>
#include "support/SuhrnnyFunkcia.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TSYS_PrehladGridForm> Prehlad(const QList<int>& aDoklady = {}) {
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EPohInePrehlad"));
  p->nTriedaG = TUCT_EpohIneZaznam::nTrieda;
  p->nZlozkaG = TEpohIneClient::nZlozka;
  p->aSubjekty = aDoklady;
  p->nPocetSub = int(aDoklady.size());
  return p;
}

// The run's function log, a row "type|message" a line, and what was said.
QString Log(TEpohIneClient& c) {
  QStringList a;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    a << r.sTyp + QLatin1Char('|') + r.sSprava;
  return a.join(QLatin1Char('\n')) + QLatin1Char('\n') + c.t.s.Messages();
}

// "riadok:text_r:suma_r:sadzba" of the document's lines.
QString Riadky(TEpohIneClient& c, int n) {
  return c.t.Text(QStringLiteral("SELECT string_agg(concat_ws(':', riadok, text_r, suma_r::numeric(19,2), "
                                 "coalesce(sadzba, 0) > 0), ' ' ORDER BY riadok) FROM ksz.pohladavky_polozka "
                                 "WHERE cislo_subjektu = :d"),
                  n);
}

} // namespace

// The bulk posting: each line to its own account against the document's account (or,
// without one, the year's other-receivables account), the VAT to the code's account,
// a line of 0 not at all; dated by the delivery date when the year says so in any
// letter case, else by the event date. The document is posted.
TEST(UCT_EPohInePrehlad, PostsEachLineToItsAccountAndSkipsZeroLines) {
  const struct {
    const char* sPodlaDodania;
    bool bVlastnyUcet;
    QStringList aDennik;
  } aCases[] = {
      {nullptr, false,
       {"1|315001|343020|20.00|2026-06-10", "1|315001|648001|100.00|2026-06-10", "3|315001|602001|50.00|2026-06-10"}},
      {"a", true,
       {"1|315002|343020|20.00|2026-06-05", "1|315002|648001|100.00|2026-06-05", "3|315002|602001|50.00|2026-06-05"}},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.bVlastnyUcet);
    TEpohIneClient c;
    c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET podla_dodania = :v WHERE rok = 2026"),
                     {{QStringLiteral("v"), k.sPodlaDodania ? QVariant(QString::fromLatin1(k.sPodlaDodania)) : QVariant()}});
    TUCT_EpohIneZaznam z;
    z.Vytvor();
    const int n = c.Doklad(z, {{"100", true}, {"0"}, {"50"}}, {c.nVynos648, c.nVynos602, c.nVynos602},
                           [&](TUCT_EpohIneZaznam& h) {
                             h.Pole("D_DODANIA").SetAsDate(QDate(2026, 6, 5));
                             if (k.bVlastnyUcet)
                               h.Pole("UCET_FAKTURY").SetAsInteger(c.nUcetDokladu);
                             else
                               for (const char* s : {"UCET_FAKTURY", "UCET_FAKTURY_REFER", "UCET_FAKTURY_NAZOV"})
                                 h.Pole(s).Clear();
                           });
    ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
    auto p = Prehlad({n});
    SYS_AuditLog->StartAudit();
    p->FUctuj(true);
    SYS_AuditLog->StopAudit();
    EXPECT_EQ(c.Dennik(n), k.aDennik) << Log(c).toStdString();
    EXPECT_EQ(c.Stav(n), QStringLiteral("R"));
  }
}

// What stays, checked in this order: a document in a closed VAT period, a posted
// one, one with a paired payment; nothing of it is deleted. A reversed one without
// a payment goes with its VAT records.
TEST(UCT_EPohInePrehlad, DeletionRefusalsAndTheCascadeOfVatRecords) {
  const struct {
    bool bUzavrete, bUhradena;
    const char* sStav;
    const char* sSprava; // null: deleted
  } aCases[] = {
      {true, true, "R", "Doklad je po uzávierke DPH, vymazanie nie je povolené !"},
      {false, true, "R", "Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"},
      {false, true, "Z", "Na faktúre je zaznamenaná úhrada, vymazanie nie je povolené !"},
      {false, false, "S", nullptr},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sSprava ? k.sSprava : "deleted");
    TEpohIneClient c(false);
    TUCT_EpohIneZaznam z;
    z.Vytvor();
    const int n = c.Doklad(z, {{"100", true}, {"30", true}});
    ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
    c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET stav = :s WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("s"), QString::fromLatin1(k.sStav)}, {QStringLiteral("d"), n}});
    if (k.bUhradena)
      c.t.ParovanaUhrada100(n);
    if (k.bUzavrete)
      c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '007' WHERE rok = 2026"));
    c.t.s.prompter.aMessages.clear();
    EXPECT_EQ(Prehlad()->FDelete(n), !k.sSprava);
    if (k.sSprava) {
      EXPECT_TRUE(c.t.s.Messages().contains(QString::fromUtf8(k.sSprava))) << c.t.s.Messages().toStdString();
    }
    EXPECT_EQ(c.t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d) || ' ' || "
                                      "(SELECT count(*) FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d) || ' ' || "
                                      "(SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d)"),
                       n),
              k.sSprava ? QStringLiteral("2 2 1") : QStringLiteral("0 0 0"))
        << c.t.s.Messages().toStdString();
  }
}

// The list colours a row by what is left to pay in the document's currency: plain
// when settled, red when nothing is paid, green when partly paid or over-paid. Its
// posting date column and its SELECT follow the list's rules; a picture of the
// folder window.
TEST(UCT_EPohInePrehlad, RowColourTellsThePaymentState) {
  TEpohIneClient c;
  const struct {
    const char* sNeuhradene;
    TGridRowStyle styl;
  } aStavy[] = {{"0", TGridRowStyle::Default}, {"120", TGridRowStyle::Red}, {"20", TGridRowStyle::Green},
                {"-5", TGridRowStyle::Green}};
  std::vector<int> aDoklady;
  for (const auto& s : aStavy) {
    TUCT_EpohIneZaznam z;
    z.Vytvor();
    const int n = c.Doklad(z, {{"100", true}});
    ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
    c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET neuhr_suma_cm = :n WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("n"), QString::fromLatin1(s.sNeuhradene)}, {QStringLiteral("d"), n}});
    aDoklady.push_back(n);
  }
  auto p = Prehlad();
  EXPECT_EQ(CheckListSqlRules(p->Hlavicka.SQL), QStringList());
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << c.t.s.Messages().toStdString();
  ASSERT_EQ(p->Hlavicka.RecordCount(), 4);
  const int nKluc = p->Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).Index();
  for (int i = 0; i < 4; ++i) {
    const int nRow = [&] {
      for (int r = 0; r < p->Hlavicka.RecordCount(); ++r)
        if (p->Hlavicka.RowValue(r, nKluc).toInt() == aDoklady[size_t(i)])
          return r;
      return -1;
    }();
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(int(p->DevGrid->Model().RowStyle(nRow)), int(aStavy[i].styl)) << aStavy[i].sNeuhradene;
  }

  TSYS_PrehladForm okno(nullptr);
  ASSERT_TRUE(okno.Enter(TEpohIneClient::nZlozka, QString(), false)) << c.t.s.Messages().toStdString();
  okno.resize(1400, 420);
  okno.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(okno.GetFormGrid()->DevGrid->Model().DisplayedCount(), 4);
  EXPECT_TRUE(okno.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ine-pohladavky.png"))));
  okno.close();
}

// The overview's copy takes every line but the rounding line (its text exactly
// "Zaokrúhlenie"; with a blank after it the line is an ordinary one), each without
// its VAT code.
TEST(UCT_EPohInePrehlad, CopyLeavesOutTheRoundingLineAndTheVatCodes) {
  TEpohIneClient c;
  TUCT_EpohIneZaznam z;
  z.Vytvor();
  const int n = c.Doklad(z, {{"100", true}, {"0.10"}, {"0.20"}});
  ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
  c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_polozka SET text_r = CASE riadok WHEN 2 THEN 'Zaokrúhlenie' "
                                  "ELSE 'Zaokrúhlenie ' END WHERE cislo_subjektu = :d AND riadok > 1"),
                   {{QStringLiteral("d"), n}});
  auto p = Prehlad();
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << c.t.s.Messages().toStdString();
  p->DevGrid->SelectAll();
  c.t.s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť kopírovanie záznamov ?"), TAnswer::Yes);
  OnModalWindow([](QWidget* pWindow) {
    auto* pForm = qobject_cast<TSYS_VyberRokaForm*>(pWindow);
    ASSERT_NE(pForm, nullptr);
    pForm->accept();
  });
  p->mniKopiaClick();
  const int nKopia = c.t.Text(QStringLiteral("SELECT max(cislo_subjektu) FROM ksz.pohladavky_hlavicka")).toInt();
  ASSERT_NE(nKopia, n) << c.t.s.Messages().toStdString();
  EXPECT_EQ(Riadky(c, nKopia), QStringLiteral("1:Predaj tovaru:100.00:f 2:Zaokrúhlenie :0.20:f"));
  EXPECT_EQ(c.t.Invarianty(nKopia, {}, {}, false), QString());
}

// Function 55 hands the document to the EC sales list's function, whose rows it
// writes from the dialog.
TEST(UCT_EPohInePrehlad, EcSalesListFunctionIncludesTheDocument) {
  TEpohIneClient c;
  TUCT_EpohIneZaznam z;
  z.Vytvor();
  const int n = c.Doklad(z, {{"100", true}});
  ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();
  const QString sLog = SpustiSuhrnnyVykaz(*Prehlad({n}), TUCT_EPohInePrehlad::nFunkciaSuhrnnyVykaz, n, "80.5");
  EXPECT_TRUE(sLog.contains(QStringLiteral("Spracovanie prvotného dokladu bolo úspešne dokončené !"))) << sLog.toStdString();
  EXPECT_EQ(RiadkySuhrnneho(c.t.s.owner, n), QStringList({QStringLiteral("|80.50")}));
}
