#include "invoices/advances/UCT_EPohZalPrehlad.h"

#include "invoices/EpohClient.h"
#include "invoices/advances/UCT_EpohZalZaznam.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

constexpr int nZlozkaZal = 34;

struct TZalClient : TEpohClient {
  // A saved advance invoice of one line of 200.00 to the partner.
  int Zalohova() {
    TUCT_EpohZalZaznam z;
    z.Vytvor();
    if (!z.FReset(nZlozkaZal))
      return 0;
    Hlavicka(z);
    if (!z.FResetPolozka())
      return 0;
    z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(200));
    return z.FUpdate(true) ? z.nCislo_subjektu : 0;
  }
  // A payment of sSuma paired with document nDoklad, saved through the payment
  // register's record as a bank line saves it.
  bool Uhrada(int nDoklad, const char* sSuma) {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(33);
    if (!p->FReset(32))
      return false;
    const QList<std::pair<const char*, QVariant>> aPolia{
        {"prv_doklad", Zaznam(30, QStringLiteral("BV1"))}, {"prv_riadok", 1}, {"partner", nPartner},
        {"parznak", QStringLiteral("2026060001")}, {"datum_uhrady", QDate(2026, 6, 20)}, {"mena", nEUR},
        {"suma", CurrVar(Currency(QString::fromLatin1(sSuma)))}, {"suma_cm", CurrVar(Currency(QString::fromLatin1(sSuma)))},
        {"typ", QStringLiteral("I")}, {"parovy", nDoklad}};
    for (const auto& [sPole, v] : aPolia)
      p->Pole(sPole).SetValue(v);
    return p->FUpdate(true);
  }
  std::unique_ptr<TUCT_EPohZalPrehlad> Prehlad() {
    auto p = std::make_unique<TUCT_EPohZalPrehlad>();
    p->nTriedaG = TUCT_EpohZalZaznam::nTrieda;
    p->nZlozkaG = nZlozkaZal;
    return p;
  }
  // The colour of document nDoklad's row in the loaded overview.
  TGridRowStyle Farba(TUCT_EPohZalPrehlad& p, int nDoklad) {
    for (int i = 0; i < p.Hlavicka.RecordCount(); ++i)
      if (p.Hlavicka.RowValue(i, p.Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).Index()).toInt() == nDoklad)
        return p.StylRiadku(i);
    ADD_FAILURE() << "no row of " << nDoklad;
    return TGridRowStyle::Bold;
  }
};

} // namespace

// An unpaid advance invoice is red; half paid by a paired payment, which the
// payment register applies to its header, it is green and "Čiastočne uhradený",
// cannot be deleted, and posting it writes no journal line. Paid in full it has the
// default colour.
TEST(UCT_EPohZalPrehlad, HalfPaidAdvanceInvoice) {
  TZalClient t;
  const int n = t.Zalohova();
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  auto p = t.Prehlad();
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Farba(*p, n), TGridRowStyle::Red);

  ASSERT_TRUE(t.Uhrada(n, "100")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws(' ', neuhr_suma::numeric(19,2), neuhr_suma_cm::numeric(19,2)) "
                                  "FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                   n),
            QStringLiteral("100.00 100.00"));
  EXPECT_EQ(TUCT_EpohZaznam::StavUhrady(Currency(200), Currency(100), false), QStringLiteral("Čiastočne uhradený"));
  ASSERT_TRUE(p->FRetrieve(QString(), false));
  EXPECT_EQ(t.Farba(*p, n), TGridRowStyle::Green);

  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(p->FDelete(n));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Na faktúre je zaznamenaná úhrada, vymazanie nie je povolené !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("1"));

  p->aSubjekty = {n};
  p->nPocetSub = 1;
  p->FUctuj(false);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.dennik")), QStringLiteral("0"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT stav FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("Z"));

  ASSERT_TRUE(t.Uhrada(n, "100")) << t.s.Messages().toStdString();
  ASSERT_TRUE(p->FRetrieve(QString(), false));
  EXPECT_EQ(t.Farba(*p, n), TGridRowStyle::Default);
}

// An unpaid advance invoice is deleted with its register row and lines; a posted
// one stays.
TEST(UCT_EPohZalPrehlad, DeletesAnUnpaidOneButNotAPostedOne) {
  TZalClient t;
  const int nVolna = t.Zalohova(), nZauctovana = t.Zalohova();
  ASSERT_TRUE(nVolna > 0 && nZauctovana > 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nZauctovana}});
  auto p = t.Prehlad();
  ASSERT_TRUE(p->FDelete(nVolna)) << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(p->FDelete(nZauctovana));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !")))
      << t.s.Messages().toStdString();
  const QString sZostalo = QStringLiteral(
      "SELECT concat_ws(' ', (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d), (SELECT count(*) FROM "
      "ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d), (SELECT count(*) FROM ksz.pohladavky_polozka WHERE "
      "cislo_subjektu = :d))");
  EXPECT_EQ(t.Text(sZostalo, nVolna), QStringLiteral("0 0 0"));
  EXPECT_EQ(t.Text(sZostalo, nZauctovana), QStringLiteral("1 1 1"));
}
