/*
 * Runs the late-payment interest function of the issued invoices' overview through its parameter
 * dialog and checks in the database what it wrote. The client's constructor prepares a penalty
 * invoice without lines, a test then inserts due invoices and payments by plain SQL, and Spusti
 * opens the dialog, sets its parameters and runs the function. Results are read back as the
 * penalty invoice's lines and as the day stored in d_penalizacie of each charged invoice. That day
 * is also the state carried from one run to the next, so the invoices must be in place before the
 * first run.
 */
#include "invoices/issued/UCT_UrokyZOmeskania.h"

#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EPohPrehlad.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The invoices client with the partner's daily interest of 0.05 %, a penalty
// invoice to it without lines, and function 123 of the issued invoices' overview.
struct TUrokyClient : TEpohClient {
  // A constructor cannot use ASSERT, so a failed save shows only as nPenalizacna left at 0; that
  // is why the tests check it before anything else.
  TUrokyClient() {
    // At 0.05 % a day, 1,000.00 unpaid costs 0.50 a day, which is the unit price 0.5000 in the
    // expected lines.
    s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET penurok = 0.05 WHERE cislo_subjektu = :p"),
                 {{QStringLiteral("p"), nPartner}});
    // The record object lives only inside the constructor; later steps reach the penalty invoice
    // by its number, so its lines and total are read from the database and not from this object.
    TUCT_EpohZaznam z;
    z.Vytvor();
    if (Faktura(z, {}, [](TUCT_EpohZaznam& h) { h.Pole("PARZNAK").SetAsString(QStringLiteral("PEN001")); }))
      nPenalizacna = z.nCislo_subjektu;
  }
  // The derived destructor runs before the base's, so the overview form is released while the
  // client it was opened under still exists.
  ~TUrokyClient() { FreeFunkcia(pPrehlad); }

  // An issued invoice of the partner in euro written straight into its tables:
  // event date dPripad, due dSplatnost, sNeuhradene of 1,000.00 unpaid now.
  int Splatna(const QDate& dPripad, const QDate& dSplatnost, const char* sNeuhradene, const QString& sSymbol) {
    // The total is fixed at 1,000.00 in both currency columns, and dPripad fills the delivery,
    // issue and register dates alike. An invalid QDate as dSplatnost asks for an invoice without a
    // due date.
    const int n = Zaznam(nZlozka, sSymbol);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, parznak, mena, kurz, "
                                "pocet_meny, d_dodania, d_vyhotovenia, d_evidencie, d_splatnosti, stav, typ, suma, "
                                "suma_cm, neuhr_suma, neuhr_suma_cm) VALUES (:n, :p, :vs, :m, 1, 1, :d, :d, :d, :s, 'Z', "
                                "'F', 1000, 1000, :u, :u)"),
                 {{QStringLiteral("n"), n}, {QStringLiteral("p"), nPartner}, {QStringLiteral("vs"), sSymbol},
                  {QStringLiteral("m"), nEUR}, {QStringLiteral("d"), dPripad}, {QStringLiteral("s"), dSplatnost},
                  {QStringLiteral("u"), CurrVar(Currency(QString::fromLatin1(sNeuhradene)))}});
    return n;
  }
  // Stores a payment paired to the invoice through parovy, but leaves the invoice's unpaid sum as
  // it is. The caller must give Splatna the sum that remains after all payments: 400 for an
  // invoice with one payment of 600.
  void Uhrada(int nFaktura, const QDate& d, const char* sSuma) {
    // The counter gives each payment of a client its own number, so an invoice can have several.
    const int n = Zaznam(32, QStringLiteral("UH%1").arg(++nUhrad));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, suma, "
                                "suma_cm, mena, parovy, typ, datum_uhrady) VALUES (:u, :u, 1, :p, 'X', :s, :s, :m, :f, "
                                "'I', :d)"),
                 {{QStringLiteral("u"), n}, {QStringLiteral("p"), nPartner}, {QStringLiteral("m"), nEUR},
                  {QStringLiteral("f"), nFaktura}, {QStringLiteral("d"), d},
                  {QStringLiteral("s"), CurrVar(Currency(QString::fromLatin1(sSuma)))}});
  }
  // Opens the dialog of function 123 on the penalty invoice, as the overview's menu
  // does; false when it refused.
  bool Otvor() {
    // Releases the form of an earlier run first, so a repeated run starts from a newly created
    // dialog and not from the parameters of the last one.
    FreeFunkcia(pPrehlad);
    if (!CreateFunkcia(TUCT_EpohZaznam::nTrieda, TUCT_EPohPrehlad::nFunkciaUroky, pPrehlad, nZlozka))
      return false;
    // The penalty invoice is the only selected record, and nPocetSub has to agree with the length
    // of the list.
    pPrehlad->aSubjekty = {nPenalizacna};
    pPrehlad->nPocetSub = 1;
    return pPrehlad->frmParam->FInit(pPrehlad->aSubjekty);
  }
  // Runs it for all invoices or the unpaid ones of 2026, computed to dKu.
  bool Spusti(bool bVsetky, const QDate& dKu) {
    // The dialog must be opened before the parameters are set, because opening builds them with
    // their defaults. DATUM_OD and DATUM_DO keep those defaults, 1 January to 15 June 2026, which
    // include the event date of 5 January used by the tests.
    if (!Otvor())
      return false;
    TSYS_DataSet& p = pPrehlad->frmParam->tblParams;
    p.FieldByName(QStringLiteral("ROZSAH")).SetAsString(bVsetky ? QStringLiteral("V") : QStringLiteral("N"));
    p.FieldByName(QStringLiteral("DATUM_K")).SetAsDate(dKu);
    // Messages are dropped only after the dialog has opened, so a refusal while opening stays
    // readable, and after a run the tests see that run's messages alone.
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    SYS_Error->ResetRun();
    return pPrehlad->FOstatne();
  }
  // "text|mj|mnozstvo|jedn_cena|suma_r" of the penalty invoice's lines.
  QString Riadky() {
    // The order by line number makes the text comparable as a whole. The quantity is cast to whole
    // days, while the unit price keeps its stored decimals. concat_ws skips NULL, so a line with
    // an empty column would show fewer parts.
    return Text(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', text_r, mj, mnozstvo::numeric(19,0), "
                               "jedn_cena, suma_r::numeric(19,2)), ' ; ' ORDER BY riadok), '') FROM "
                               "ksz.pohladavky_polozka WHERE cislo_subjektu = :d"),
                nPenalizacna);
  }
  // Gives a dash for an invoice no run has charged, otherwise the day up to which it was charged.
  QString Penalizovane(int n) {
    return Text(QStringLiteral("SELECT coalesce(d_penalizacie::text, '-') FROM ksz.pohladavky_hlavicka WHERE "
                               "cislo_subjektu = :d"),
                n);
  }

  int nPenalizacna = 0, nUhrad = 0;
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
};

} // namespace

// The dialog starts with the unpaid invoices issued from 1 January of the working
// year to the working date, computed to the working date.
TEST(UCT_UrokyZOmeskania, TheDialogStartsWithTheWorkingYear) {
  TUrokyClient t;
  ASSERT_GT(t.nPenalizacna, 0) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Otvor()) << t.s.Messages().toStdString();
  const TSYS_DataSet& p = t.pPrehlad->frmParam->tblParams;
  EXPECT_EQ(t.pPrehlad->frmParam->windowTitle(), QStringLiteral("Parametre vytvorenia položiek penalizačnej faktúry"));
  EXPECT_EQ(p.FieldByName(QStringLiteral("ROZSAH")).AsString(), QStringLiteral("N"));
  EXPECT_EQ(p.FieldByName(QStringLiteral("DATUM_OD")).AsDate(), QDate(2026, 1, 1));
  EXPECT_EQ(p.FieldByName(QStringLiteral("DATUM_DO")).AsDate(), QDate(2026, 6, 15));
  EXPECT_EQ(p.FieldByName(QStringLiteral("DATUM_K")).AsDate(), QDate(2026, 6, 15));
  t.pPrehlad->frmParam->show();
  EXPECT_TRUE(t.pPrehlad->frmParam->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-penalizacna-faktura.png"))));
}

// The lines the run adds for one charged invoice, saved through the penalty
// invoice's record (its total follows), and the day the invoice is charged to.
TEST(UCT_UrokyZOmeskania, LinesOfTheUnpaidPeriods) {
  // Days are the difference of the two dates: 1 to 31 March is 30 days, 30 x 0.50 = 15.00. In the
  // second case 1,000 is owed for 10 days (5.00), then 400 for 16 days at 0.20 (3.20), 8.20
  // together, and nothing after the last payment. In the third, 400 is unpaid now, but the 600
  // paid on 10 April was still owed on 31 March, so the full 1,000 bears interest.
  const struct {
    const char* sNazov;
    bool bVsetky;
    QDate dSplatnost;
    const char* sNeuhradene;
    QList<std::pair<QDate, const char*>> aUhrady;
    QDate dKu;
    const char *sRiadky, *sSuma;
  } aPripady[] = {
      {"unpaid, due 1 March, to 31 March", false, QDate(2026, 3, 1), "1000", {}, QDate(2026, 3, 31),
       "Faktúra č. F1, obdobie od: 01.03.2026 do: 31.03.2026|dni|30|0.5000|15.00", "15.00"},
      {"paid in two parts after the due date", true, QDate(2026, 1, 10), "0",
       {{QDate(2026, 1, 20), "600"}, {QDate(2026, 2, 5), "400"}}, QDate(2026, 2, 28),
       "Faktúra č. F1, obdobie od: 10.01.2026 do: 20.01.2026|dni|10|0.5000|5.00 ; "
       "Faktúra č. F1, obdobie od: 20.01.2026 do: 05.02.2026|dni|16|0.2000|3.20",
       "8.20"},
      {"a payment after the computation day is still unpaid", false, QDate(2026, 3, 1), "400",
       {{QDate(2026, 4, 10), "600"}}, QDate(2026, 3, 31),
       "Faktúra č. F1, obdobie od: 01.03.2026 do: 31.03.2026|dni|30|0.5000|15.00", "15.00"},
      {"paid in full before the due date", true, QDate(2026, 3, 1), "0", {{QDate(2026, 2, 20), "1000"}},
       QDate(2026, 3, 31), "", "0.00"},
      {"paid late, but only unpaid invoices are charged", false, QDate(2026, 1, 10), "0",
       {{QDate(2026, 1, 20), "1000"}}, QDate(2026, 2, 28), "", "0.00"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TUrokyClient t;
    ASSERT_GT(t.nPenalizacna, 0) << t.s.Messages().toStdString();
    const int n = t.Splatna(QDate(2026, 1, 5), c.dSplatnost, c.sNeuhradene, QStringLiteral("F1"));
    for (const auto& [d, s] : c.aUhrady)
      t.Uhrada(n, d, s);
    // The run is expected to succeed even when it finds nothing to charge.
    EXPECT_TRUE(t.Spusti(c.bVsetky, c.dKu)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(), QString::fromUtf8(c.sRiadky));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT suma::numeric(19,2)::text FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                     t.nPenalizacna),
              QString::fromLatin1(c.sSuma));
    // A charged invoice is stamped with the computation day, not the end of its last period: in
    // the second case that is 28 February, though the last line ends on 5 February. Without lines
    // the invoice stays unstamped.
    EXPECT_EQ(t.Penalizovane(n), *c.sRiadky ? c.dKu.toString(Qt::ISODate) : QStringLiteral("-"));
  }
}

// A second run over the same days adds nothing; a later one charges only the days
// after the first run's computation day. Invoices of other partners, in another
// currency or reversed are never charged.
TEST(UCT_UrokyZOmeskania, NoDayIsChargedTwice) {
  TUrokyClient t;
  ASSERT_GT(t.nPenalizacna, 0) << t.s.Messages().toStdString();
  const int n = t.Splatna(QDate(2026, 1, 5), QDate(2026, 3, 1), "1000", QStringLiteral("F1"));
  // These three start out equal to F1, and each then has one column changed, so that column alone
  // must keep it from being charged.
  const int nStorno = t.Splatna(QDate(2026, 1, 5), QDate(2026, 3, 1), "1000", QStringLiteral("F2"));
  const int nCudzia = t.Splatna(QDate(2026, 1, 5), QDate(2026, 3, 1), "1000", QStringLiteral("F3"));
  const int nInyPartner = t.Splatna(QDate(2026, 1, 5), QDate(2026, 3, 1), "1000", QStringLiteral("F4"));
  for (const auto& [sSet, nDoklad] : {std::pair{"stav = 'S'", nStorno}, std::pair{"mena = :czk", nCudzia},
                                      std::pair{"partner = NULL", nInyPartner}})
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET %1 WHERE cislo_subjektu = :d").arg(QLatin1String(sSet)),
                   {{QStringLiteral("d"), nDoklad}, {QStringLiteral("czk"), t.nCZK}});
  const QString sPrvy = QStringLiteral("Faktúra č. F1, obdobie od: 01.03.2026 do: 31.03.2026|dni|30|0.5000|15.00");
  ASSERT_TRUE(t.Spusti(false, QDate(2026, 3, 31))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(), sPrvy);
  // F1 is now stamped 31 March, so the same computation day leaves zero days and no new line.
  ASSERT_TRUE(t.Spusti(false, QDate(2026, 3, 31))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(), sPrvy);
  // The next period starts at the stamp: 31 March to 10 April is 10 days, 5.00, added behind the
  // first line.
  ASSERT_TRUE(t.Spusti(false, QDate(2026, 4, 10))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(), sPrvy + QStringLiteral(" ; Faktúra č. F1, obdobie od: 31.03.2026 do: 10.04.2026|dni|10|0.5000|5.00"));
  EXPECT_EQ(t.Penalizovane(n), QStringLiteral("2026-04-10"));
  for (int m : {nStorno, nCudzia, nInyPartner})
    EXPECT_EQ(t.Penalizovane(m), QStringLiteral("-"));
}

// What stops the run, with its message, before anything is written.
TEST(UCT_UrokyZOmeskania, RefusalsWriteNothing) {
  // Wraps a statement as a preparation step. The lambda copies only the pointer, which is enough
  // because the statements are string literals. All three values are bound each time, whichever of
  // them the statement names.
  const auto sql = [](const char* s) {
    return [s](TUrokyClient& t) {
      t.s.owner.Exec(QString::fromUtf8(s), {{QStringLiteral("d"), t.nPenalizacna}, {QStringLiteral("p"), t.nPartner},
                                            {QStringLiteral("czk"), t.nCZK}});
    };
  };
  const struct {
    const char* sNazov;
    std::function<void(TUrokyClient&)> fPriprav;
    const char* sSprava;
  } aPripady[] = {
      {"posted penalty invoice", sql("UPDATE ksz.pohladavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
       "Stav faktúry je \"Rozúčtovaný\", nápočet riadkov nie je povolený !"},
      {"closed year",
       sql("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'A') ON CONFLICT (rok) DO UPDATE SET uzavrety = 'A'"),
       "Rok 2026 je uzavretý, nápočet riadkov pre úroky z omeškania nie je povolený !"},
      {"zero rate", sql("UPDATE ksz.obchodni_partneri SET penurok = 0 WHERE cislo_subjektu = :p"),
       "Úrok z omeškania pre partnera \"P0001 - P0001\" je nulový, nápočet bol prerušený !"},
      {"foreign penalty invoice",
       sql("UPDATE ksz.pohladavky_hlavicka SET mena = :czk, kurz = 25 WHERE cislo_subjektu = :d"),
       "Funkcia nápočtu úrokov z omeškania podporuje len faktúry v tuzemskej mene !"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TUrokyClient t;
    ASSERT_GT(t.nPenalizacna, 0) << t.s.Messages().toStdString();
    // This invoice would bring 15.00 of interest, so finding no line afterwards shows that the run
    // was refused and not that there was nothing to charge.
    const int n = t.Splatna(QDate(2026, 1, 5), QDate(2026, 3, 1), "1000", QStringLiteral("F1"));
    // The obstacle is set by SQL after the penalty invoice was saved normally and before the
    // dialog opens.
    c.fPriprav(t);
    EXPECT_FALSE(t.Spusti(false, QDate(2026, 3, 31)));
    // The reason must follow directly after the general error heading, so the check covers the
    // wrapping too.
    EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie: \r\r") +
                                        QString::fromUtf8(c.sSprava)))
        << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(), QString());
    EXPECT_EQ(t.Penalizovane(n), QStringLiteral("-"));
  }
}

// An invoice without a due date, as an exchange file may bring it, is never
// overdue: it gets no line, even when interest was charged on it before.
TEST(UCT_UrokyZOmeskania, AnInvoiceWithoutDueDateIsNeverCharged) {
  TUrokyClient t;
  ASSERT_GT(t.nPenalizacna, 0) << t.s.Messages().toStdString();
  const int n = t.Splatna(QDate(2026, 1, 5), QDate(), "1000", QStringLiteral("F1"));
  // An earlier stamp could serve as the start of a period: from 1 February to 31 March that would
  // be 58 days, 29.00. The run must succeed without using it and leave the stamp unchanged.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET d_penalizacie = '2026-02-01' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), n}});
  ASSERT_TRUE(t.Spusti(false, QDate(2026, 3, 31))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(), QString());
  EXPECT_EQ(t.Penalizovane(n), QStringLiteral("2026-02-01"));
}
