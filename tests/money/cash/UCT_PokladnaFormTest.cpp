#include "money/PokladnaClient.h"
#include "money/cash/UCT_PokladnaForm.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/TripyKlaves.h"
#include "support/VyberZoZoznamu.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The panel's four rows as "main|desk's" amounts, joined by " / ".
QString Panel(QLabel* (&a)[4][2]) {
  QStringList aRiadky;
  for (auto& r : a)
    aRiadky << r[0]->text() + QLatin1Char('|') + r[1]->text();
  return aRiadky.join(QStringLiteral(" / "));
}

// The codes the operation menu offers.
QString Menu(QMenu* p) {
  QStringList a;
  for (QAction* pAkcia : p->actions())
    a << pAkcia->text().mid(1, 1);
  return a.join(QString());
}

} // namespace

// A shown receipt and expenditure: the desk's balance opens with its opening
// balance, adds the year's receipts and takes away its expenditures; the operation
// menu offers the type's five codes, the deduction code opens on an expenditure
// only; a koruna document shows its amounts under the currency's code.
TEST(UCT_PokladnaForm, ShowsTheDesksBalanceAndTheTypesCodes) {
  TPokladnaClient t;
  const int nPrijem = t.Uloz(t.nZlozkaEUR, "P", {{"+", "100", true}, {"P", "30"}});
  ASSERT_GT(nPrijem, 0) << t.s.Messages().toStdString();
  const int nVydaj = t.Uloz(t.nZlozkaEUR, "V", {{"-", "40", true}, {"V", "12.5"}});
  ASSERT_GT(nVydaj, 0) << t.s.Messages().toStdString();

  TUCT_PokladnaForm f;
  ASSERT_TRUE(f.FRetrieve(nPrijem)) << t.s.Messages().toStdString();
  f.resize(1250, 720);
  f.show();
  EXPECT_EQ(f.lblMena[0]->text() + f.lblMena[1]->text(), QStringLiteral("EUREUR"));
  EXPECT_EQ(Panel(f.aStav), QStringLiteral("500,00|500,00 / 60,50|60,50 / 150,00|150,00 / 589,50|589,50"));
  EXPECT_EQ(Menu(f.PopupOp), QStringLiteral("I+PRS"));
  EXPECT_FALSE(f.DBSuma_r->isHidden());
  EXPECT_TRUE(f.DBSuma_r_cm->isHidden());
  EXPECT_FALSE(f.DBOdsek->isEnabled());
  EXPECT_FALSE(f.DBTyp->isEnabled());
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-pokladna-prijem.png"))));

  TUCT_PokladnaForm v;
  ASSERT_TRUE(v.FRetrieve(nVydaj)) << t.s.Messages().toStdString();
  v.resize(1250, 720);
  v.show();
  EXPECT_EQ(Menu(v.PopupOp), QStringLiteral("U-VZT"));
  EXPECT_TRUE(v.DBOdsek->isEnabled());
  EXPECT_TRUE(v.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-pokladna-vydaj.png"))));

  const int nCZK = t.Uloz(t.nZlozkaCZK, "P", {{"+", "250"}});
  ASSERT_GT(nCZK, 0) << t.s.Messages().toStdString();
  TUCT_PokladnaForm k;
  ASSERT_TRUE(k.FRetrieve(nCZK)) << t.s.Messages().toStdString();
  k.resize(1250, 720);
  k.show();
  EXPECT_TRUE(k.DBSuma_r->isHidden());
  EXPECT_EQ(TSYS_FormLayout::Stitok(k.DBSuma_r_cm)->text(), QStringLiteral("Suma riadku v CZK:"));
  EXPECT_EQ(Panel(k.aStav), QStringLiteral("100,00|2 500,00 / 0,00|0,00 / 10,00|250,00 / 110,00|2 750,00"));
}

// A posted document: its lines are refused with the reason, its header may change.
TEST(UCT_PokladnaForm, PostedDocumentKeepsItsLines) {
  TPokladnaClient t;
  const int n = t.Uloz(t.nZlozkaEUR, "P", {{"+", "10"}});
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pokladnicne_doklady_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), n}});
  TUCT_PokladnaForm f;
  ASSERT_TRUE(f.FRetrieve(n)) << t.s.Messages().toStdString();
  EXPECT_FALSE(f.FCanEdit(true));
  EXPECT_EQ(f.sCanEditMessage, QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! Pred "
                                              "opravou doklad najskôr stornujte !"));
  EXPECT_TRUE(f.FCanEdit(false));
}

// With the year's default section "D2" of cash documents, a new document turned into an
// expenditure gets B3 and back into a receipt D2; a code of the other type is turned
// into the type's own. With the default XX the type change leaves the code alone.
TEST(UCT_PokladnaForm, ControlStatementCodeFollowsTheTypeChange) {
  TPokladnaClient t;
  for (const char* sPredvoleny : {"D2", "XX"}) {
    SCOPED_TRACE(sPredvoleny);
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET konfig_kod_kv = :k WHERE rok = 2026"),
                   {{QStringLiteral("k"), QStringLiteral("XX|%1|XX|XX|XX|XX|XX|XX|A").arg(QLatin1String(sPredvoleny))}});
    TUCT_PokladnaForm f;
    ASSERT_TRUE(f.FReset(t.nZlozkaEUR)) << t.s.Messages().toStdString();
    TSYS_Field& typ = f.Hlavicka.FieldByName(QStringLiteral("typ"));
    TSYS_Field& kod = f.Hlavicka.FieldByName(QStringLiteral("kod_kv"));
    EXPECT_EQ(kod.AsString(), QString::fromLatin1(sPredvoleny));
    typ.SetAsString(QStringLiteral("V"));
    f.DBTypChange();
    EXPECT_EQ(kod.AsString(), QString::fromLatin1(*sPredvoleny == 'D' ? "B3" : "XX"));
    typ.SetAsString(QStringLiteral("P"));
    f.DBTypChange();
    EXPECT_EQ(kod.AsString(), QString::fromLatin1(sPredvoleny));
    kod.SetAsString(QStringLiteral("B3"));
    f.DBKod_kvChange();
    EXPECT_EQ(kod.AsString(), QStringLiteral("D2"));
  }
}

// A receipt typed as a user types it, each editor left by Tab or by Enter: the date
// brings the control statement's date, the type chosen by the keyboard the type's
// code, the line's operation, text and amount the document's sum. Both ways give
// the same document.
TEST(UCT_PokladnaForm, TypedWithTabOrWithEnterAlike) {
  const QString sDoklad = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TPokladnaClient t;
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET konfig_kod_kv = 'XX|D2|XX|XX|XX|XX|XX|XX|A' "
                                  "WHERE rok = 2026"));
    TUCT_PokladnaForm f;
    ASSERT_TRUE(f.FReset(t.nZlozkaEUR)) << t.s.Messages().toStdString();
    f.resize(1200, 800);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Napis(f.DBNazov, QStringLiteral("Trzba"), odchod);
    TKlavesnica::Napis(f.DBDatum, QStringLiteral("3.6."), odchod);
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("datum_kv")).AsDate(), QDate(2026, 6, 3));
    auto* pTyp = qobject_cast<QComboBox*>(f.DBTyp);
    ASSERT_TRUE(pTyp);
    pTyp->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pTyp, Qt::Key_Down); // the expenditure after the receipt
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("kod_kv")).AsString(), QStringLiteral("B3"));
    QTest::keyClick(pTyp, Qt::Key_Up);
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("kod_kv")).AsString(), QStringLiteral("D2"));

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    TKlavesnica::Napis(f.DBOperacia, QStringLiteral("+"), odchod);
    TKlavesnica::Napis(f.DBText_r, QStringLiteral("Predaj"), odchod);
    TKlavesnica::Napis(f.DBSuma_r, QStringLiteral("121,5"), odchod);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    sVysledok = t.Sumy(f.nCislo_subjektu) + QLatin1Char('|') + t.Riadky(f.nCislo_subjektu).join(QLatin1Char(';'));
  });
  EXPECT_TRUE(sDoklad.startsWith(QStringLiteral("121.50|"))) << sDoklad.toStdString();
}

// A receipt of 10.03 typed as a user types it and saved by Alt+U is rounded by the
// year's setting: to five cents mathematically it gets a line "Zaokrúhlenie" of
// +0.02 and the total 10.05, as a payment in cash is rounded; to fifty cents its
// line is -0.03 and the total 10.00.
TEST(UCT_PokladnaForm, TypedReceiptIsRoundedToFiveOrToFiftyCents) {
  const struct {
    const char* sNastavenie;
    const char* sSumy;
    const char* sZaokruhlenie;
  } aPripady[] = {{"141", "10.05|10.05", "2|Zaokrúhlenie|+|0.02|0.02"},
                  {"131", "10.00|10.00", "2|Zaokrúhlenie|+|-0.03|-0.03"}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNastavenie);
    TPokladnaClient t;
    t.Zaokruhlovanie(c.sNastavenie);
    TUCT_PokladnaForm f;
    ASSERT_TRUE(f.FReset(t.nZlozkaEUR)) << t.s.Messages().toStdString();
    f.resize(1200, 800);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Napis(f.DBNazov, QStringLiteral("Trzba"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBDatum, QStringLiteral("3.6."), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    TKlavesnica::Napis(f.DBOperacia, QStringLiteral("+"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBText_r, QStringLiteral("Predaj"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBSuma_r, QStringLiteral("10,03"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Sumy(f.nCislo_subjektu), QString::fromLatin1(c.sSumy));
    EXPECT_EQ(t.Riadky(f.nCislo_subjektu),
              (QStringList{QStringLiteral("1|Predaj|+|10.03|10.03"), QString::fromUtf8(c.sZaokruhlenie)}));
  }
}

// Three lines typed into a new receipt of the partner by keys as a cashier types them:
// a sale with the VAT code's and the account's codes typed, a transfer, and a sale
// again. The first line reads the code lists; the later lines find the same codes in
// what the session kept; a later line's keys and save cost the trips counted here, and
// a trip more fails with the statements by trip. The first and the last sale pick the
// VAT code from its list instead: the session's first pick reads what its window
// needs once, a later pick costs the list's own trip and no other, and the code
// picked, typed at a later line, is searched once. The lines are saved as typed, the
// sales with their VAT records.
TEST(UCT_PokladnaForm, TypedLinesFindTheirCodesInTheSessionAndCostTheTripsCounted) {
  TPokladnaClient t;
  t.s.Ucet(QStringLiteral("604001"), 2025);
  TUCT_PokladnaForm f;
  ASSERT_TRUE(f.FReset(t.nZlozkaEUR)) << t.s.Messages().toStdString();
  f.resize(1200, 800);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  TKlavesnica::Napis(f.DBNazov, QStringLiteral("Trzba"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBDatum, QStringLiteral("15.6."), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBPartner_refer, QStringLiteral("P0001"), TKlavesnica::TOdchod::Tab);
  const auto aCena = TTripyRiadku::Riadky(t.s.module.SQLConnect, f, 5, [&](int i) {
    const bool bPredaj = i != 1;
    TKlavesnica::Napis(f.DBOperacia, bPredaj ? QStringLiteral("+") : QStringLiteral("P"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBText_r, bPredaj ? QStringLiteral("Predaj") : QStringLiteral("Prevod"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBSuma_r, QStringLiteral("120"), TKlavesnica::TOdchod::Tab);
    if (bPredaj && (i == 0 || i == 4))
      EXPECT_EQ(VyberZoZoznamu(f.DBSadzba_refer, QStringLiteral("920")), QString()) << "line " << i + 1;
    else if (bPredaj)
      TKlavesnica::Napis(f.DBSadzba_refer, QStringLiteral("920"), TKlavesnica::TOdchod::Tab);
    if (bPredaj) {
      TKlavesnica::Napis(f.DBUcet_refer, QStringLiteral("604001"), TKlavesnica::TOdchod::Tab);
    }
  });
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(f.nCislo_subjektu), (QStringList{QStringLiteral("1|Predaj|+|120.00|120.00"),
                                                      QStringLiteral("2|Prevod|P|120.00|120.00"),
                                                      QStringLiteral("3|Predaj|+|120.00|120.00"),
                                                      QStringLiteral("4|Predaj|+|120.00|120.00"),
                                                      QStringLiteral("5|Predaj|+|120.00|120.00")}));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', zaklad::numeric(19,2), dph::numeric(19,2)), ';' "
                                  "ORDER BY prv_riadok) FROM ksz.suma_dph WHERE prv_doklad = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("120.00|24.00;120.00|24.00;120.00|24.00;120.00|24.00"));
  TTripyRiadku::OcakavajZaRiadok(aCena, {{0, 4}, {1, 3}, {0, 3}, {1, 3}});
}
