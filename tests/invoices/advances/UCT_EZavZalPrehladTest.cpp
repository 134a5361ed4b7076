#include "invoices/advances/UCT_EZavZalPrehlad.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "invoices/advances/UCT_EZavZalZaznam.h"
#include "ZavZalClient.h"
#include "support/QStringPrint.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/shell/SYS_PrehladForm.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TUCT_EZavZalPrehlad> Prehlad() {
  auto p = std::make_unique<TUCT_EZavZalPrehlad>();
  p->nTriedaG = TUCT_EZavZalZaznam::nTrieda;
  p->nZlozkaG = TZavZalClient::nZlozkaZal;
  return p;
}

// The colour of document nDoklad's row in the loaded overview.
TGridRowStyle Farba(TUCT_EZavZalPrehlad& p, int nDoklad) {
  for (int i = 0; i < p.Hlavicka.RecordCount(); ++i)
    if (p.Hlavicka.RowValue(i, p.Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).Index()).toInt() == nDoklad)
      return p.StylRiadku(i);
  ADD_FAILURE() << "no row of " << nDoklad;
  return TGridRowStyle::Bold;
}

// "register header lines VAT-records" still there of document nDoklad.
QString Zostalo(TZavZalClient& t, int nDoklad) {
  return t.Text(QStringLiteral(
                    "SELECT concat_ws(' ', (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d), (SELECT "
                    "count(*) FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d), (SELECT count(*) FROM "
                    "ksz.zavazky_polozka WHERE cislo_subjektu = :d), (SELECT count(*) FROM ksz.suma_dph WHERE "
                    "prv_doklad = :d))"),
                nDoklad);
}

} // namespace

// An unpaid received advance invoice is red; half paid by a paired payment, which
// the payment register applies to its header, it is green, cannot be deleted, and
// posting it writes no journal line and leaves it unposted. Paid in full it has the
// default colour.
TEST(UCT_EZavZalPrehlad, PaidAdvanceInvoiceIsColouredNeverPostedAndKept) {
  TZavZalClient t;
  const int n = t.Zalohova();
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  auto p = Prehlad();
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  EXPECT_EQ(Farba(*p, n), TGridRowStyle::Red);

  ASSERT_TRUE(t.Uhrada(n, "100")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Stav(n), QStringLiteral("Z Z 200.00 200.00 100.00 100.00 0"));
  ASSERT_TRUE(p->FRetrieve(QString(), false));
  EXPECT_EQ(Farba(*p, n), TGridRowStyle::Green);

  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(p->FDelete(n));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Na faktúre je zaznamenaná úhrada, vymazanie nie je povolené !"));
  EXPECT_EQ(Zostalo(t, n), QStringLiteral("1 1 1 0"));

  p->aSubjekty = {n};
  p->nPocetSub = 1;
  p->FUctuj(false);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.dennik")), QStringLiteral("0"));
  EXPECT_EQ(t.Stav(n), QStringLiteral("Z Z 200.00 200.00 100.00 100.00 0"));

  ASSERT_TRUE(t.Uhrada(n, "100")) << t.s.Messages().toStdString();
  ASSERT_TRUE(p->FRetrieve(QString(), false));
  EXPECT_EQ(Farba(*p, n), TGridRowStyle::Default);
}

// An unpaid advance invoice is deleted with its register row, lines and whatever
// VAT record a line holds, also when it is marked posted or that record lies in a
// closed VAT period: it posts nothing and claims no VAT, so only a payment keeps it.
TEST(UCT_EZavZalPrehlad, AnUnpaidOneIsDeletedWhateverItsStateOrVatPeriod) {
  const struct {
    const char* sNazov;
    const char* sStav;
    const char* sMesiacDPH; // of a VAT record of its first line; null: none
  } aPripady[] = {
      {"entered", "Z", nullptr},
      {"marked posted", "R", nullptr},
      {"VAT record in a closed period", "Z", "005"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TZavZalClient t(false);
    const int n = t.Zalohova();
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET stav = :s WHERE cislo_subjektu = :d"),
                   {{QStringLiteral("s"), QString::fromLatin1(c.sStav)}, {QStringLiteral("d"), n}});
    if (c.sMesiacDPH)
      t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, "
                                    "dph_mesiac, dph_rok, strana) VALUES (:v, :d, 1, '2026-05-20', 200, :m, 2026, 'VST')"),
                     {{QStringLiteral("v"), t.Zaznam(25, QStringLiteral("DPH1"))},
                      {QStringLiteral("d"), n},
                      {QStringLiteral("m"), QString::fromLatin1(c.sMesiacDPH)}});
    auto p = Prehlad();
    EXPECT_TRUE(p->FDelete(n)) << t.s.Messages().toStdString();
    EXPECT_EQ(Zostalo(t, n), QStringLiteral("0 0 0 0"));
  }
}

// The list's columns in their order with their captions, the partner's short name
// and the corrective flag as "Nie", read by the list rules; the class's posting date
// is the receipt date.
TEST(UCT_EZavZalPrehlad, ListColumnsAndPostingDate) {
  TZavZalClient t;
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET sknazov = 'Dodávateľ' WHERE cislo_subjektu = :p"),
                 {{QStringLiteral("p"), t.nPartner}});
  const int n = t.Zalohova();
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  auto p = Prehlad();
  EXPECT_EQ(TUCT_UctovnePravidlo::UctovnyDatum(TUCT_EZavZalZaznam::nTrieda), QStringLiteral("D_EVIDENCIE"));
  EXPECT_EQ(CheckListSqlRules(p->Hlavicka.SQL), QStringList());
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  QStringList aVidno;
  for (int i : p->DevGrid->VisibleColumns())
    aVidno << p->DevGrid->Model().headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ(aVidno, QStringList({"Doklad", "Stav dokladu", "Mena", "Partner", "Názov partnera", "Var. symbol",
                                 "Konšt. sym.", "D. dodania", "D. vyhotovenia", "D. splatnosti", "Text do knihy",
                                 "Fakt. suma v CM", "Neuhr. suma v CM", "Fakt. suma v TM", "Neuhr. suma v TM",
                                 "Spôsob úhrady", "Opravný", "Skupina fakt.", "Skrátený názov"}));
  const int nRiadok = [&] {
    for (int i = 0; i < p->Hlavicka.RecordCount(); ++i)
      if (p->Hlavicka.RowValue(i, p->Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).Index()).toInt() == n)
        return i;
    return -1;
  }();
  ASSERT_GE(nRiadok, 0);
  const auto hodnota = [&](const char* s) {
    return p->Hlavicka.RowValue(nRiadok, p->Hlavicka.FieldByName(QString::fromLatin1(s)).Index()).toString();
  };
  EXPECT_EQ(QStringList({hodnota("sknazov"), hodnota("opravny"), hodnota("d_evidencie").left(10)}),
            QStringList({"Dodávateľ", "Nie", "2026-06-10"}));
}

// The folder window of received advance invoices, unpaid and half paid, as the user
// sees it.
TEST(UCT_EZavZalPrehlad, FolderWindowShowsTheAdvanceInvoices) {
  TZavZalClient t;
  const int nNeuhradena = t.Zalohova(), nCiastocne = t.Zalohova();
  ASSERT_TRUE(nNeuhradena > 0 && nCiastocne > 0) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Uhrada(nCiastocne, "50")) << t.s.Messages().toStdString();
  TSYS_PrehladForm okno(nullptr);
  ASSERT_TRUE(okno.Enter(TZavZalClient::nZlozkaZal, QString(), false)) << t.s.Messages().toStdString();
  okno.resize(1400, 420);
  okno.show();
  QCoreApplication::processEvents();
  TSYS_Grid& g = *okno.GetFormGrid()->DevGrid;
  EXPECT_EQ(g.Model().DisplayedCount(), 2);
  EXPECT_EQ(okno.windowTitle().contains(QStringLiteral("Dodávateľské faktúry zálohové")), true)
      << okno.windowTitle().toStdString();
  EXPECT_TRUE(okno.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-zalohove-faktury-dodavatelov.png"))));
  okno.close();
}
