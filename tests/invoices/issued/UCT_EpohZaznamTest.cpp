#include "invoices/issued/UCT_EpohZaznam.h"

#include "invoices/EpohClient.h"
#include "invoices/PolaQR.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/core/bysquare/TPayBySquare.h"

#include <gtest/gtest.h>

namespace {

// "strana|zaklad|dph|cerpanie" of the invoice's VAT records.
const QString sZaznamyDPH = QStringLiteral(
    "SELECT string_agg(concat_ws('|', prv_riadok, strana, zaklad::numeric(19,2), dph::numeric(19,2), cerpanie), ';' "
    "ORDER BY prv_riadok) FROM ksz.suma_dph WHERE prv_doklad = :d");
// "fakt_suma suma_dph suma neuhr_suma opravny" of the invoice.
const QString sSumy = QStringLiteral(
    "SELECT concat_ws(' ', h.fakt_suma::numeric(19,2), (SELECT coalesce(sum(dph), 0)::numeric(19,2) FROM ksz.suma_dph d "
    "WHERE d.prv_doklad = h.cislo_subjektu AND d.cerpanie = 'N'), h.suma::numeric(19,2), h.neuhr_suma::numeric(19,2), "
    "h.opravny) FROM ksz.pohladavky_hlavicka h WHERE h.cislo_subjektu = :d");

} // namespace

// Code saves an invoice of a 20 % line of 100.00 and a line without VAT of 50.00
// through the class's record alone, without a widget: the line with the code has its
// VAT in one VAT record of output VAT, the header totals 170.00 with 20.00 of VAT,
// all of it unpaid, and the payment text, read by an independent decoder and by
// ours, carries the invoice's ten fields, the IBAN and BIC in capitals.
TEST(UCT_EpohZaznam, SavesTotalsVatRecordAndPaymentText) {
  TEpohClient t;
  const TCreatedWidgets created;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_EpohZaznam::nTrieda);
  auto* z = dynamic_cast<TUCT_EpohZaznam*>(p.get());
  ASSERT_TRUE(z);
  ASSERT_TRUE(t.Faktura(*z, {{"100", true}, {"50", false}})) << t.s.Messages().toStdString();
  const int n = z->nCislo_subjektu;
  EXPECT_EQ(created.Count(), 0);
  EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("170.00 20.00 170.00 170.00 N"));
  EXPECT_EQ(t.Text(sZaznamyDPH, n), QStringLiteral("1|VYS|100.00|20.00|N"));
  EXPECT_EQ(t.Invarianty(n), QString());
  EXPECT_EQ(z->Pole("SUMA_DPH").AsCurrency(), Currency(20));

  EXPECT_EQ(t.Text(QStringLiteral("SELECT ucet_banky FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n),
            QString::number(t.nBanka));
  const QString sQR = t.Text(QStringLiteral("SELECT qr_kod FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n);
  const QString sRefer = t.Text(QStringLiteral("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = :d"), n);
  const QStringList aPolia = PolaQR(sQR);
  ASSERT_GE(aPolia.size(), 17) << aPolia.join(QLatin1Char('|')).toStdString() << t.s.Messages().toStdString();
  // invoice, amount, currency, VS, KS, SS, note, IBAN, BIC, beneficiary
  EXPECT_EQ(QStringList({aPolia[0], aPolia[3], aPolia[4], aPolia[6], aPolia[7], aPolia[8], aPolia[10], aPolia[12],
                         aPolia[13], aPolia[16]}),
            QStringList({sRefer, QStringLiteral("170"), QStringLiteral("EUR"), QStringLiteral("2026060001"),
                         QStringLiteral("0308"), QString(), QStringLiteral("Predaj tovaru"),
                         QStringLiteral("SK3111000000002612345678"), QStringLiteral("TATRSKBX"),
                         QStringLiteral("Vzorova firma s.r.o.")}));
  TPayBySquare nase;
  nase.SetData(sQR.toUtf8());
  EXPECT_EQ(nase.InvoiceID(), sRefer);
  EXPECT_EQ(nase.GetPayment(0).Amount, Currency(170));
  EXPECT_EQ(nase.GetPayment(0).IBAN(), QStringLiteral("SK3111000000002612345678"));
  EXPECT_EQ(nase.GetPayment(0).BeneficiaryName(), QStringLiteral("Vzorova firma s.r.o."));
}

// No payment text is kept without own bank account 1, nor for an invoice whose total
// is below zero (a credit note is not paid by the customer); such an invoice is
// corrective.
TEST(UCT_EpohZaznam, NoPaymentTextWithoutAccountOrForANegativeTotal) {
  const struct {
    const char* sNazov;
    const char* sSuma;
    bool bBezUctu;
    const char* sSumy;
  } aCases[] = {
      {"without bank account", "100", true, "100.00 0.00 100.00 100.00 N"},
      {"negative total", "-80", false, "-80.00 0.00 -80.00 -80.00 A"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TEpohClient t;
    TUCT_EpohZaznam z;
    z.Vytvor();
    ASSERT_TRUE(t.Faktura(z, {{c.sSuma, false}}, [&](TUCT_EpohZaznam& f) {
      if (c.bBezUctu)
        for (const char* s : {"UCET_BANKY", "UCET_BANKY_REFER", "UCET_BANKY_NAZOV"})
          f.Pole(s).Clear();
    })) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sSumy, z.nCislo_subjektu), QString::fromLatin1(c.sSumy));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(qr_kod, 'NULL') FROM ksz.pohladavky_hlavicka "
                                    "WHERE cislo_subjektu = :d"),
                     z.nCislo_subjektu),
              QStringLiteral("NULL"));
    EXPECT_EQ(t.Invarianty(z.nCislo_subjektu), QString());
  }
}

namespace {

// "riadok:text_r:suma_r:kontacia" of the invoice's lines.
QString Riadky(TEpohClient& t, int n) {
  return t.Text(QStringLiteral("SELECT string_agg(concat_ws(':', riadok, text_r, suma_r::numeric(19,2), "
                               "CASE WHEN kontacia = %1 THEN 'KZAOKR' END), ' ' ORDER BY riadok) "
                               "FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d")
                    .arg(t.nKontZaokr),
                n);
}

} // namespace

// With invoices rounded to whole units mathematically, an invoice of 100.40 gets one
// rounding line of -0.40 on the year's rounding template and totals 100.00; once its
// lines total 100.00 the rounding line goes, and a total that needs rounding again
// gets it back once. A line typed with the rounding text but a blank after it is an
// ordinary line.
TEST(UCT_EpohZaznam, KeepsOneRoundingLine) {
  TEpohClient t;
  t.Zaokruhlovanie("121");
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100.40", false}})) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Predaj tovaru:100.40 2:Zaokrúhlenie:-0.40:KZAOKR"));
  EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("100.00 0.00 100.00 100.00 N"));
  EXPECT_EQ(t.Invarianty(n), QString());
  EXPECT_EQ(z.Polozka.RecordCount(), 2) << "the form shows the rounding line";

  const auto zmenRiadok1 = [&](const char* sSuma) {
    ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 1));
    z.Hlavicka.Edit();
    z.Polozka.Edit();
    z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
    ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  };
  zmenRiadok1("100");
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Predaj tovaru:100.00"));
  EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("100.00 0.00 100.00 100.00 N"));
  zmenRiadok1("99.70");
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Predaj tovaru:99.70 2:Zaokrúhlenie:0.30:KZAOKR"));
  zmenRiadok1("99.60");
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Predaj tovaru:99.60 2:Zaokrúhlenie:0.40:KZAOKR"));
  EXPECT_EQ(t.Invarianty(n), QString());

  ASSERT_TRUE(z.FResetPolozka());
  z.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QStringLiteral("Zaokrúhlenie "));
  z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QStringLiteral("0.10")));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Predaj tovaru:99.60 2:Zaokrúhlenie:0.30:KZAOKR 3:Zaokrúhlenie :0.10"));
  EXPECT_EQ(t.Invarianty(n), QString());
}

// A year without a rounding template refuses every save of an issued invoice, with
// rounding off too, and nothing of it is written.
TEST(UCT_EpohZaznam, YearWithoutRoundingTemplateRefusesTheSave) {
  TEpohClient t;
  t.Zaokruhlovanie("000");
  t.s.AsOwner(QStringLiteral("UPDATE ksz.spolocne_ucty SET kont_zaokr = NULL WHERE rok = 2026"));
  TUCT_EpohZaznam z;
  z.Vytvor();
  EXPECT_FALSE(t.Faktura(z, {{"100", true}}));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Nie je nastavená kontácia pre zaokrúhlovanie faktúr !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.pohladavky_hlavicka) + (SELECT count(*) FROM "
                                  "ksz.pohladavky_polozka) + (SELECT count(*) FROM ksz.suma_dph) + (SELECT count(*) "
                                  "FROM ksz.subjekty WHERE zlozka = 30)")),
            QStringLiteral("0"));
}

// In the first year, an advance typed into the register with 1,000.00 of which
// 400.00 were drawn is offered on a new line as -600.00 with its text; saving the
// line draws the rest, deleting it gives the 400.00 state back, and the invoice keeps
// its sums with its lines after each step.
TEST(UCT_EpohZaznam, DrawsAnAdvanceAndGivesItBack) {
  TEpohClient t;
  const int nZaloha = t.Zaloha("EUR", "1000", "1000", "400", "400", "1");
  ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
  const QString sZaloha = QStringLiteral("SELECT concat_ws(' ', suma_cerp::numeric(19,2), suma_cerp_cm::numeric(19,2)) "
                                         "FROM ksz.zalohy WHERE cislo_subjektu = :d");
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"1000", false}})) << t.s.Messages().toStdString();
  ASSERT_TRUE(z.FResetPolozka());
  z.VyberZalohu(nZaloha);
  EXPECT_EQ(z.Polozka.FieldByName(QStringLiteral("TEXT_R")).AsString(), QStringLiteral("Záloha (VS:Z001)"));
  EXPECT_EQ(z.Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency(), Currency(-600));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("1000.00 1000.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws(' ', zal_suma::numeric(19,2), suma_r_cm::numeric(19,2)) FROM "
                                  "ksz.pohladavky_polozka WHERE cislo_subjektu = :d AND zaloha > 0"),
                   n),
            QStringLiteral("-600.00 -600.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws(' ', fakt_suma::numeric(19,2), zaloha_suma::numeric(19,2), "
                                  "suma::numeric(19,2), neuhr_suma::numeric(19,2)) FROM ksz.pohladavky_hlavicka "
                                  "WHERE cislo_subjektu = :d"),
                   n),
            QStringLiteral("1000.00 -600.00 400.00 400.00"));
  EXPECT_EQ(t.Invarianty(n), QString());

  // Saved again, the drawing line draws nothing more.
  z.Hlavicka.Edit();
  z.Pole("NAZOV").SetAsString(QStringLiteral("Predaj tovaru a služieb"));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("1000.00 1000.00"));

  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 2));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("400.00 400.00"));
  EXPECT_EQ(t.Invarianty(n), QString());
  EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("1000.00 0.00 1000.00 1000.00 N"));
}

// A foreign invoice (CZK at 25) drawing a CZK advance (1,000.00 CZK booked at 25.5 as
// 39.22) to its exact rest draws exactly 39.22 of euro; the invoice is settled in
// CZK, and the 0.78 of euro it still shows is parked on the drawing line when a
// shown form saves it. A line added then makes the invoice unpaid in CZK again and
// the residue comes back into its unpaid sum. Deleting the drawing line gives back
// all of it: the advance has nothing drawn, no residue stays on the invoice, which
// owes its 40.00 and the added line's 4.00 again.
TEST(UCT_EpohZaznam, ForeignAdvanceDrawnToItsRestAndBackLeavesNoResidue) {
  TEpohClient t;
  const int nZaloha = t.Zaloha("CZK", "39.22", "1000", "0", "0", "25.5");
  ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
  const QString sZaloha = QStringLiteral("SELECT concat_ws(' ', suma_cerp::numeric(19,4), suma_cerp_cm::numeric(19,4)) "
                                         "FROM ksz.zalohy WHERE cislo_subjektu = :d");
  const QString sFaktura = QStringLiteral(
      "SELECT concat_ws(' ', h.suma::numeric(19,2), h.neuhr_suma::numeric(19,2), h.neuhr_suma_cm::numeric(19,2), "
      "(SELECT coalesce(sum(zal_rozdiel), 0)::numeric(19,2) FROM ksz.pohladavky_polozka p "
      "WHERE p.cislo_subjektu = h.cislo_subjektu)) FROM ksz.pohladavky_hlavicka h WHERE h.cislo_subjektu = :d");
  TUCT_EpohZaznam z;
  z.Vytvor();
  z.bVizualny = true;
  ASSERT_TRUE(t.Faktura(z, {{"1000", false}, {nullptr, false, nZaloha}}, [&](TUCT_EpohZaznam& f) { t.VCZK(f, "25"); }))
      << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("39.2200 1000.0000"));
  EXPECT_EQ(t.Text(sFaktura, n), QStringLiteral("0.78 0.00 0.00 0.78"));
  EXPECT_EQ(t.Invarianty(n), QString());

  // A line of 100 CZK added while the residue is parked makes the invoice unpaid in
  // CZK again: the residue comes back into its unpaid sum and no line keeps one.
  ASSERT_TRUE(t.Riadok(z, {"100", false})) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sFaktura, n), QStringLiteral("4.78 4.78 100.00 0.00"));
  EXPECT_EQ(t.Invarianty(n), QString());

  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 2));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("0.0000 0.0000"));
  EXPECT_EQ(t.Text(sFaktura, n), QStringLiteral("44.00 44.00 1100.00 0.00"));
  EXPECT_EQ(t.Invarianty(n), QString());
}

// Each line typed into a stored invoice paid 100.00 in part moves its sums by what the
// line and its VAT record add, in euro and in a foreign currency, a drawing line too:
// the sums stay those of the stored lines and records, and what was paid stays paid.
// A line whose save is refused after the sums moved (the year lost its rounding
// template) moves nothing: typed again it counts once.
TEST(UCT_EpohZaznam, ALineTypedMovesTheSumsByItself) {
  for (const bool bCZK : {false, true}) {
    SCOPED_TRACE(bCZK ? "CZK" : "EUR");
    TEpohClient t;
    const int nZaloha = bCZK ? t.Zaloha("CZK", "40", "1000", "0", "0", "25")
                             : t.Zaloha("EUR", "1000", "1000", "400", "400", "1");
    ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
    TUCT_EpohZaznam z;
    z.Vytvor();
    ASSERT_TRUE(t.Faktura(z, {{"1000", true}}, [&](TUCT_EpohZaznam& f) {
      if (bCZK)
        t.VCZK(f, "25");
    })) << t.s.Messages().toStdString();
    const int n = z.nCislo_subjektu;
    t.ParovanaUhrada100(n);
    ASSERT_TRUE(z.FRetrieve(n)) << t.s.Messages().toStdString();
    const Currency nPaid(100), nPaidCM(100);
    for (const TEpohClient::TRiadok& r :
         QList<TEpohClient::TRiadok>{{"50.55", false}, {"33.33", true}, {nullptr, false, nZaloha}, {"-20", true}}) {
      ASSERT_TRUE(t.Riadok(z, r)) << t.s.Messages().toStdString();
      EXPECT_EQ(t.Invarianty(n, nPaid, nPaidCM), QString()) << "after line " << z.Polozka.RecordCount();
    }
    const QString sPred = t.Text(sSumy, n);
    t.s.AsOwner(QStringLiteral("UPDATE ksz.spolocne_ucty SET kont_zaokr = NULL WHERE rok = 2026"));
    EXPECT_FALSE(t.Riadok(z, {"10", true}));
    EXPECT_EQ(t.Text(sSumy, n), sPred);
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET kont_zaokr = :k WHERE rok = 2026"),
                   {{QStringLiteral("k"), t.nKontZaokr}});
    ASSERT_TRUE(t.Riadok(z, {"10", true})) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Invarianty(n, nPaid, nPaidCM), QString());
  }
}

// The payment state shown on the form, by the invoice's total and unpaid sum in its
// currency, rounded to cents.
TEST(UCT_EpohZaznam, PaymentStateLabels) {
  const struct {
    const char *sSuma, *sNeuhr;
    bool bNovy;
    const char* sStav;
  } aCases[] = {
      {"170", "170", false, "Neuhradený"},        {"170", "0", false, "Uhradený"},
      {"170", "70", false, "Čiastočne uhradený"}, {"170", "-30", false, "Nadmerne uhradený"},
      {"170", "0", true, "Neuhradený"},           {"0", "0", false, "Uhradený"},
      {"-50", "-20", false, "Čiastočne uhradený"}, {"-50", "10", false, "Nadmerne uhradený"},
      {"170", "0.004", false, "Uhradený"},        {"0", "-5", false, "Nadmerne uhradený"},
  };
  for (const auto& c : aCases)
    EXPECT_EQ(TUCT_EpohZaznam::StavUhrady(Currency(QString::fromLatin1(c.sSuma)),
                                          Currency(QString::fromLatin1(c.sNeuhr)), c.bNovy),
              QString::fromUtf8(c.sStav))
        << c.sSuma << " / " << c.sNeuhr;
}

// Incomplete or wrong input refuses the save with its message alone, and nothing of
// the invoice is written, nor drawn from the advance.
TEST(UCT_EpohZaznam, BadInputWritesNothing) {
  const struct {
    const char* sNazov;
    bool bPrvyRok;
    std::function<void(TEpohClient&, TUCT_EpohZaznam&)> fHlavicka;
    QList<TEpohClient::TRiadok> aRiadky;
    const char* sSprava;
  } aCases[] = {
      {"no partner", true,
       [](TEpohClient&, TUCT_EpohZaznam& z) {
         for (const char* s : {"PARTNER", "PARTNER_REFER", "PARTNER_NAZOV"})
           z.Pole(s).Clear();
       },
       {{"100", true}}, "Obchodní partner je povinný údaj !"},
      {"no variable symbol", true, [](TEpohClient&, TUCT_EpohZaznam& z) { z.Pole("PARZNAK").SetAsString(QStringLiteral(" ")); },
       {{"100", true}}, "Variabilný symbol je povinný údaj !"},
      {"event date of the year before, not the first year", false,
       [](TEpohClient&, TUCT_EpohZaznam& z) { z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2025, 12, 20)); },
       {{"100", true}}, "Dátum prípadu je mimo účtovného roka !"},
      {"event date of the next year, first year", true,
       [](TEpohClient&, TUCT_EpohZaznam& z) { z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2027, 1, 4)); },
       {{"100", true}}, "Dátum prípadu je mimo účtovného roka !"},
      {"rate 0 on a foreign invoice", true, [](TEpohClient& t, TUCT_EpohZaznam& z) { t.VCZK(z, "0"); },
       {{"100", true}}, "Kurz je povinný údaj !"},
      {"a draw worth 0.00", true, [](TEpohClient& t, TUCT_EpohZaznam& z) { t.VCZK(z, "25"); },
       {{"-0.01", false, -1}}, "Interná chyba, nulová suma čerpania !"},
  };
  for (const auto& c : aCases) {
    for (const bool bNaraz : {false, true}) {
      SCOPED_TRACE(c.sNazov);
      SCOPED_TRACE(bNaraz ? "in one save" : "line by line");
      TEpohClient t(c.bPrvyRok);
      const int nZaloha = t.Zaloha("CZK", "39.22", "1000", "0", "0", "25.5");
      ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
      const QList<TEpohClient::TRiadok> aRiadky = TEpohClient::SoZalohou(c.aRiadky, nZaloha);
      TUCT_EpohZaznam z;
      z.Vytvor();
      const int nPred = int(t.s.prompter.aMessages.size());
      EXPECT_FALSE(t.Faktura(z, aRiadky, [&](TUCT_EpohZaznam& f) { c.fHlavicka(t, f); }, bNaraz));
      EXPECT_TRUE(t.s.MessageTexts().mid(nPred).join(QLatin1Char('|')).contains(QString::fromUtf8(c.sSprava)))
          << t.s.Messages().toStdString();
      EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.pohladavky_hlavicka) + (SELECT count(*) FROM "
                                      "ksz.pohladavky_polozka) + (SELECT count(*) FROM ksz.suma_dph) + (SELECT count(*) "
                                      "FROM ksz.subjekty WHERE zlozka = 30) + (SELECT count(*) FROM ksz.zalohy WHERE "
                                      "coalesce(suma_cerp_cm, 0) <> 0)")),
                QStringLiteral("0"));
    }
  }
}

// Code that posts all lines of an invoice and saves it once stores what the form
// stores saving the lines one by one: the same lines with their computed columns,
// VAT records, header sums and advance drawn, for a domestic invoice and for a
// foreign one drawing a foreign advance to its rest, by its last line or by its first.
TEST(UCT_EpohZaznam, OneSaveOfAllLinesStoresWhatLineByLineSaves) {
  const QString sStav = QStringLiteral(
      "SELECT concat_ws(' / ', (SELECT concat_ws(' ', fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, suma_cm, "
      "neuhr_suma, neuhr_suma_cm, opravny, qr_kod IS NULL) FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d), "
      "(SELECT string_agg(concat_ws('|', riadok, text_r, sadzba > 0, jedn_cena, jedn_cena_cm, suma_r, suma_r_cm, "
      "zaloha > 0, zal_suma, zal_rozdiel), ', ' ORDER BY riadok) FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d), "
      "(SELECT string_agg(concat_ws('|', prv_riadok, datum, zaklad, zaklad_cm, dph, dph_cm, upr_dph, dph_mesiac, "
      "opravne, cerpanie, strana), ', ' ORDER BY prv_riadok) FROM ksz.suma_dph WHERE prv_doklad = :d), "
      "(SELECT string_agg(concat_ws('|', suma_cerp, suma_cerp_cm), ', ') FROM ksz.zalohy WHERE typ = 'I'))");
  const struct {
    const char* sNazov;
    bool bCZK;
    QList<TEpohClient::TRiadok> aRiadky;
  } aCases[] = {
      {"20 % and without VAT", false, {{"100", true}, {"50", false}, {"33.33", true}}},
      {"CZK drawing a CZK advance", true, {{"1000", true}, {"250", false}, {nullptr, false, -1}}},
      // The first line saved alone moves the sums of a new invoice from nothing.
      {"CZK drawing the advance by its first line", true, {{nullptr, false, -1}, {"1000", true}}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    QStringList aStav;
    for (const bool bNaraz : {false, true}) {
      TEpohClient t;
      const int nZaloha = t.Zaloha("CZK", "39.22", "1000", "0", "0", "25.5");
      ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
      const QList<TEpohClient::TRiadok> aRiadky = TEpohClient::SoZalohou(c.aRiadky, nZaloha);
      TUCT_EpohZaznam z;
      z.Vytvor();
      ASSERT_TRUE(t.Faktura(z, aRiadky, [&](TUCT_EpohZaznam& f) { if (c.bCZK) t.VCZK(f, "25"); }, bNaraz))
          << t.s.Messages().toStdString();
      EXPECT_EQ(t.Invarianty(z.nCislo_subjektu), QString());
      EXPECT_EQ(z.Polozka.RecordCount(), aRiadky.size());
      aStav << t.Text(sStav, z.nCislo_subjektu);
    }
    EXPECT_EQ(aStav[1], aStav[0]);
    EXPECT_TRUE(aStav[0].contains(QLatin1String("|VYS"))) << aStav[0].toStdString();
  }
}

// A line that code posts is checked as it is posted: refused, it stays edited and
// nothing is posted for the save.
TEST(UCT_EpohZaznam, APostedLineIsCheckedWhenPosted) {
  TEpohClient t;
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(z.FReset(TEpohClient::nZlozka));
  t.Hlavicka(z);
  ASSERT_TRUE(z.FResetPolozka());
  z.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QStringLiteral(" "));
  z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(10));
  EXPECT_FALSE(z.PostPolozka());
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Text riadku je povinný údaj !"))) << t.s.Messages().toStdString();
  EXPECT_TRUE(z.Polozka.Editing());
  EXPECT_FALSE(z.Polozka.UpdatesPending());
}

// Among 20 000 issued invoices of seven years and many partners, the check of a
// typed number finds the other invoice of any partner and year, and the numbering
// of the folder proposes the year's next number, both without reading the whole
// register or the invoice table.
TEST(UCT_EpohZaznam, NumberCheckAndNumberingUseIndexes) {
  TEpohClient t;
  t.s.AsOwner(QStringLiteral(
      "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
      "  SELECT 30, 2020 + g % 7, 'OF' || lpad(g::text, 6, '0'), 'Faktúra', 0, 0 FROM generate_series(1, 20000) g "
      "  RETURNING cislo_subjektu, refer) "
      "INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, typ, partner, parznak) "
      "SELECT cislo_subjektu, 'F', 100000 + right(refer, 6)::int % 300, right(refer, 6) || '0000' FROM s;"
      "ANALYZE ksz.subjekty; ANALYZE ksz.pohladavky_hlavicka"));
  const QString sCitania = QStringLiteral(
      "SELECT string_agg(relname || ':' || seq_scan || ':' || (idx_scan > 0), ' ' ORDER BY relname) "
      "FROM pg_stat_xact_user_tables "
      "WHERE relname IN ('subjekty', 'pohladavky_hlavicka')");
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  const int nPred = int(t.s.prompter.aMessages.size());
  EXPECT_TRUE(ExistujeCisloFaktury(0, t.nPartner, QStringLiteral("0123450000"), QStringLiteral("ksz.pohladavky_hlavicka")));
  const QString sDalsie = GetNextRefer(TEpohClient::nZlozka, QStringLiteral("2026"));
  const QString sPrecitane = c.Value(sCitania).toString();
  SYS_ConnectionForm->FEndTransaction();
  // No table read whole; both read through an index.
  EXPECT_EQ(sPrecitane, QStringLiteral("pohladavky_hlavicka:0:true subjekty:0:true"));
  // The highest number of 2026 is 19 998 (g % 7 = 6).
  EXPECT_EQ(sDalsie, QStringLiteral("OF019999"));
  EXPECT_EQ(t.s.MessageTexts().mid(nPred),
            QStringList({QStringLiteral("Faktúra s číslom \"0123450000\" už existuje (doklad OF012345) !")}));
}
