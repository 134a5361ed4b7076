#include "money/orders/FNC_VyberZavazkovForm.h"
#include "money/orders/SLU_PrikazyPrehlad.h"
#include "money/orders/SLU_PrikazyZaznam.h"

#include "invoices/EZavClient.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The received invoices' client with payment orders of its bank account at the
// supplier's bank; function 56 of the orders' overview is run as its menu runs it.
struct TVyberClient : TEZavClient {
  ~TVyberClient() { FreeFunkcia(pPrehlad); }

  // A received invoice of the supplier of one line of sSuma with variable symbol
  // sVS, saved through its record; fHlavicka changes the header first. Its number.
  int Zavazok(const char* sSuma, const char* sVS, const std::function<void(TUCT_EZavZaznam&)>& fHlavicka = {}) {
    TUCT_EZavZaznam z;
    z.Vytvor();
    const bool bOk = Faktura(z, {{sSuma}}, [&](TUCT_EZavZaznam& h) {
      h.Pole("PARZNAK").SetAsString(QString::fromLatin1(sVS));
      if (fHlavicka)
        fHlavicka(h);
    });
    return bOk ? z.nCislo_subjektu : 0;
  }
  // A new order issued on dVystavenia, saved without lines.
  int Prikaz(const QDate& dVystavenia) {
    TSLU_PrikazyZaznam z;
    z.Vytvor();
    if (!z.FReset(49))
      return 0;
    z.Pole("NAZOV").SetAsString(QStringLiteral("Úhrady"));
    z.Pole("IBAN").SetAsString(sIBAN);
    SetOdkaz(z.Hlavicka, QStringLiteral("KOD_BANKY"), nBanka);
    z.Pole("SIDLO").SetAsString(QStringLiteral("Bratislava"));
    z.Pole("D_VYSTAVENIA").SetAsDate(dVystavenia);
    return z.FUpdate(true) ? z.nCislo_subjektu : 0;
  }
  TFNC_VyberZavazkovForm& Dialog() { return dynamic_cast<TFNC_VyberZavazkovForm&>(*pPrehlad->frmParam); }
  // Opens the dialog for order nPrikaz; false when it refused.
  bool Otvor(int nPrikaz) {
    FreeFunkcia(pPrehlad);
    if (!CreateFunkcia(TSLU_PrikazyZaznam::nTrieda, TSLU_PrikazyPrehlad::nFunkciaVyberZavazkov, pPrehlad, 49))
      return false;
    pPrehlad->aSubjekty = {nPrikaz};
    pPrehlad->nPocetSub = 1;
    return pPrehlad->frmParam->FInit(pPrehlad->aSubjekty);
  }
  // The codes of the liabilities the dialog offers, in its order.
  QStringList Ponuka() {
    QStringList a;
    const TSYS_DataSet& q = Dialog().QData;
    for (int i = 0; i < q.RecordCount(); ++i)
      a << q.RowText(i, q.FieldByName(QStringLiteral("refer")).Index()).trimmed();
    return a;
  }
  // Marks the liabilities aZavazky in the dialog's grid and runs the function.
  bool Spusti(const QList<int>& aZavazky) {
    const TSYS_DataSet& q = Dialog().QData;
    const int nPole = q.FieldByName(QStringLiteral("cislo_subjektu")).Index();
    Dialog().DevGrid->SelectWhere([&](int nRow) { return aZavazky.contains(q.RowValue(nRow, nPole).toInt()); });
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    SYS_Error->ResetRun();
    return pPrehlad->FOstatne();
  }
  // "riadok|faktura|nazov|iban|banka|suma|varsym|konsym|popis" of order nPrikaz's lines.
  QString Riadky(int nPrikaz) {
    return Text(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', p.riadok, f.refer, p.nazov_prijemcu, "
                               "p.iban_prijemcu, b.refer, p.suma_r::numeric(19,2), p.varsym, k.refer, p.popis), ' ; ' "
                               "ORDER BY p.riadok), '') FROM ksz.prikazy_polozka p LEFT JOIN ksz.subjekty f ON "
                               "f.cislo_subjektu = p.faktura LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = "
                               "p.kod_banky_prijemcu LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = p.konsym "
                               "WHERE p.cislo_subjektu = :d"),
                nPrikaz);
  }
  QString Suma(int nPrikaz) {
    return Text(QStringLiteral("SELECT suma_celkom::numeric(19,2)::text FROM ksz.prikazy_hlavicka WHERE "
                               "cislo_subjektu = :d"),
                nPrikaz);
  }
  // The liabilities' d_prikazu, "-" for none, by their codes.
  QString Datumy() {
    return Text(QStringLiteral("SELECT string_agg(s.refer || ' ' || coalesce(h.d_prikazu::text, '-'), ', ' ORDER BY "
                               "s.refer) FROM ksz.zavazky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu)"));
  }

  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
};

} // namespace

// The dialog offers what is still to be paid in the order's currency, of the working
// year and the years before, by variable symbol: a credit note and a liability of
// the next year are not offered. The marked ones become payee rows of the order with
// the unpaid amount, the partner's account and the liability's symbols and text;
// their order date becomes the order's issue date, also over an earlier one; the
// total follows. Taken again by a later order, a liability gets a second row there
// and that order's date.
TEST(SLU_VyberZavazkov, MarkedLiabilitiesBecomeRowsAndTakeTheOrderDate) {
  TVyberClient t;
  const int nF1 = t.Zavazok("100", "VS-B");
  const int nF2 = t.Zavazok("200.40", "VS-A");
  const int nDobropis = t.Zavazok("-50", "VS-C");
  const int nMinuly = t.Zavazok("30", "VS-D");
  const int nBuduci = t.Zavazok("40", "VS-E");
  ASSERT_TRUE(nF1 && nF2 && nDobropis && nMinuly && nBuduci) << t.s.Messages().toStdString();
  // The register's year of the two last, as the years before and after would give it.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET rok = CASE cislo_subjektu WHEN :m THEN 2025 ELSE 2027 END "
                                "WHERE cislo_subjektu IN (:m, :b)"),
                 {{QStringLiteral("m"), nMinuly}, {QStringLiteral("b"), nBuduci}});
  ASSERT_TRUE(SetTriedaVarS(TUCT_EZavZaznam::nTrieda, nF1, QStringLiteral("d_prikazu"), QStringLiteral("20260501")));
  const int nPrikaz = t.Prikaz(QDate(2026, 6, 12));
  ASSERT_GT(nPrikaz, 0) << t.s.Messages().toStdString();

  ASSERT_TRUE(t.Otvor(nPrikaz)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Dialog().windowTitle(), QStringLiteral("Výber záväzkov do príkazu"));
  EXPECT_EQ(t.Ponuka(), QStringList({QStringLiteral("DF000002"), QStringLiteral("DF000001"), QStringLiteral("DF000004")}));
  t.Dialog().show();
  EXPECT_TRUE(t.Dialog().grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-vyber-zavazkov.png"))));

  ASSERT_TRUE(t.Spusti({nF1, nF2})) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Zahájenie výberu záväzkov do príkazu ... | Výber záväzkov bol úspešne "
                                           "vykonaný !"));
  EXPECT_EQ(t.Riadky(nPrikaz), QStringLiteral("1|DF000002|P0001|SK9811000000002612345607|1100|200.40|VS-A|9998|Nákup "
                                              "materiálu ; 2|DF000001|P0001|SK9811000000002612345607|1100|100.00|VS-B|"
                                              "9998|Nákup materiálu"));
  EXPECT_EQ(t.Suma(nPrikaz), QStringLiteral("300.40"));
  EXPECT_EQ(t.Datumy(), QStringLiteral("DF000001 2026-06-12, DF000002 2026-06-12, DF000003 -, DF000004 -, DF000005 -"));

  const int nDruhy = t.Prikaz(QDate(2026, 6, 19));
  ASSERT_TRUE(t.Otvor(nDruhy)) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Spusti({nF1})) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(nDruhy), QStringLiteral("1|DF000001|P0001|SK9811000000002612345607|1100|100.00|VS-B|9998|Nákup "
                                             "materiálu"));
  EXPECT_EQ(t.Datumy(), QStringLiteral("DF000001 2026-06-19, DF000002 2026-06-12, DF000003 -, DF000004 -, DF000005 -"));
}

// A liability whose row the order refuses stops the run: the rows appended before
// and their liabilities' order dates are rolled back, and the messages name the
// liability the row came from.
TEST(SLU_VyberZavazkov, ARefusedRowRollsTheRunBack) {
  TVyberClient t;
  const int nF1 = t.Zavazok("100", "VS-A");
  const int nBezUctu = t.Zavazok("80", "VS-B", [&t](TUCT_EZavZaznam& z) {
    for (const char* s : {"P_UCET", "P_IBAN"})
      z.Pole(s).Clear();
  });
  const int nPrikaz = t.Prikaz(QDate(2026, 6, 12));
  ASSERT_TRUE(nF1 && nBezUctu && nPrikaz) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Otvor(nPrikaz)) << t.s.Messages().toStdString();
  EXPECT_FALSE(t.Spusti({nF1, nBezUctu}));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Zahájenie výberu záväzkov do príkazu ... | IBAN alebo číslo účtu príjemcu je "
                                           "povinný údaj ! (doklad: DF000002) | Chyba pri uložení záväzku do príkazu ! "
                                           "| Výber záväzkov nebol úspešný !"));
  EXPECT_EQ(t.Riadky(nPrikaz), QString());
  EXPECT_EQ(t.Suma(nPrikaz), QStringLiteral("0.00"));
  EXPECT_EQ(t.Datumy(), QStringLiteral("DF000001 -, DF000002 -"));
}

// Without a currency of the order the dialog does not open; without a marked
// liability the run stops before it writes anything.
TEST(SLU_VyberZavazkov, NoCurrencyNoDialogAndNoMarkedRowNoRun) {
  TVyberClient t;
  const int nF1 = t.Zavazok("100", "VS-A");
  const int nPrikaz = t.Prikaz(QDate(2026, 6, 12));
  ASSERT_TRUE(nF1 && nPrikaz) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Otvor(nPrikaz)) << t.s.Messages().toStdString();
  EXPECT_FALSE(t.Spusti({}));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Zahájenie výberu záväzkov do príkazu ... | Počet označených záväzkov je nula "
                                           "! | Výber záväzkov nebol úspešný !"));
  EXPECT_EQ(t.Riadky(nPrikaz), QString());

  ASSERT_TRUE(SetTriedaVarS(TSLU_PrikazyZaznam::nTrieda, nPrikaz, QStringLiteral("mena"), QStringLiteral("0")))
      << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  SYS_Error->Reset();
  EXPECT_FALSE(t.Otvor(nPrikaz));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Chyba pri inicializácií funkcie !\r\rChybové hlásenie:\rMena príkazu nie je "
                                           "zadaná !"));
}
