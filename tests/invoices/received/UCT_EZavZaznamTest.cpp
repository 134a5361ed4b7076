#include "invoices/received/UCT_EZavZaznam.h"

#include "invoices/EZavClient.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// "riadok|strana|zaklad|dph|upr_dph|cerpanie" of the invoice's VAT records.
const QString sZaznamyDPH = QStringLiteral(
    "SELECT string_agg(concat_ws('|', prv_riadok, strana, zaklad::numeric(19,2), dph::numeric(19,2), "
    "upr_dph::numeric(19,2), cerpanie), ';' ORDER BY prv_riadok) FROM ksz.suma_dph WHERE prv_doklad = :d");
// "fakt_suma suma_dph zaloha_suma suma neuhr_suma opravny" of the invoice.
const QString sSumy = QStringLiteral(
    "SELECT concat_ws(' ', h.fakt_suma::numeric(19,2), (SELECT coalesce(sum(dph), 0)::numeric(19,2) FROM ksz.suma_dph d "
    "WHERE d.prv_doklad = h.cislo_subjektu AND d.cerpanie = 'N'), h.zaloha_suma::numeric(19,2), h.suma::numeric(19,2), "
    "h.neuhr_suma::numeric(19,2), h.opravny) FROM ksz.zavazky_hlavicka h WHERE h.cislo_subjektu = :d");
// Everything a refused save could have left behind.
const QString sZapisane = QStringLiteral(
    "SELECT (SELECT count(*) FROM ksz.zavazky_hlavicka) + (SELECT count(*) FROM ksz.zavazky_polozka) + "
    "(SELECT count(*) FROM ksz.suma_dph) + (SELECT count(*) FROM ksz.subjekty WHERE zlozka = 31)");

} // namespace

// Code saves a received invoice through the class's record alone, without a widget:
// a line of base 100.00 at 20 % has its input VAT record with the deductible part of
// its deduction code (all of it, nothing, or the year's coefficient 0.6 of it), the
// header keeps its sums (120.00 with 20.00 of VAT whatever the deduction), and a
// line without VAT adds its amount to the total alone. Deleting it restores the sums.
TEST(UCT_EZavZaznam, DeductibleVatFollowsTheDeductionCode) {
  const struct {
    const char* sOdsek;
    const char* sZaznam;
  } aCases[] = {{"1", "1|VST|100.00|20.00|20.00|N"}, {"2", "1|VST|100.00|20.00|0.00|N"},
                {"3", "1|VST|100.00|20.00|12.00|N"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sOdsek);
    TEZavClient t;
    const TCreatedWidgets created;
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_EZavZaznam::nTrieda);
    auto* z = dynamic_cast<TUCT_EZavZaznam*>(p.get());
    ASSERT_TRUE(z);
    ASSERT_TRUE(t.Faktura(*z, {{"100", true, c.sOdsek}})) << t.s.Messages().toStdString();
    const int n = z->nCislo_subjektu;
    EXPECT_EQ(created.Count(), 0);
    EXPECT_EQ(t.Text(sZaznamyDPH, n), QString::fromLatin1(c.sZaznam));
    EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("120.00 20.00 0.00 120.00 120.00 N"));
    EXPECT_EQ(t.Invarianty(n), QString());
    EXPECT_EQ(t.Text(QStringLiteral("SELECT typ || rtrim(kod_kv) FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"), n),
              QStringLiteral("FB2"));

    ASSERT_TRUE(z->FResetPolozka()) << t.s.Messages().toStdString();
    z->Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(50));
    ASSERT_TRUE(z->FUpdate(true)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("170.00 20.00 0.00 170.00 170.00 N"));
    EXPECT_EQ(t.Text(sZaznamyDPH, n), QString::fromLatin1(c.sZaznam));
    EXPECT_EQ(t.Invarianty(n), QString());

    ASSERT_TRUE(z->Polozka.Locate(QStringLiteral("RIADOK"), 2));
    ASSERT_TRUE(z->FDeletePolozka(true)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("120.00 20.00 0.00 120.00 120.00 N"));
    EXPECT_EQ(t.Invarianty(n), QString());
    // Deleting the VAT line takes its VAT record with it.
    ASSERT_TRUE(z->Polozka.Locate(QStringLiteral("RIADOK"), 1));
    ASSERT_TRUE(z->FDeletePolozka(true)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sZaznamyDPH, n), QString());
    EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("0.00 0.00 0.00 0.00 0.00 N"));
    EXPECT_EQ(t.Invarianty(n), QString());
  }
}

// A new received invoice proposes the working date for its receipt, issue, delivery
// and rate dates, the due date two weeks on, the main currency at rate 1 and the
// year's control-statement code; a supplier with a VAT number keeps that code, one
// without gets "XX". An invoice whose total falls below zero is saved corrective.
TEST(UCT_EZavZaznam, DefaultsAndTheCorrectiveFlag) {
  TEZavClient t;
  TUCT_EZavZaznam z;
  z.Vytvor();
  SYS_Global->SetCurDate(QDate(2026, 3, 10));
  ASSERT_TRUE(z.FReset(TEZavClient::nZlozka)) << t.s.Messages().toStdString();
  QStringList a;
  for (const char* s : {"D_EVIDENCIE", "D_VYHOTOVENIA", "D_DODANIA", "DATUM_KURZU", "D_SPLATNOSTI"})
    a << z.Pole(s).AsDate().toString(QStringLiteral("d.M."));
  EXPECT_EQ(a.join(QLatin1Char(' ')), QStringLiteral("10.3. 10.3. 10.3. 10.3. 24.3."));
  EXPECT_EQ(z.Pole("MENA").AsInteger(), t.nEUR);
  EXPECT_EQ(z.Pole("KURZ").AsCurrency(), Currency(1));
  EXPECT_EQ(z.Pole("POCET_MENY").AsCurrency(), Currency(1));
  EXPECT_EQ(z.Pole("TYP").AsString() + z.Pole("OPRAVNY").AsString() + z.Pole("KOD_KV").AsString(),
            QStringLiteral("FNB2"));

  const int nBezDPH = t.Zaznam(11, QStringLiteral("P0003"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, ico) VALUES (:p, '87654321')"),
                 {{QStringLiteral("p"), nBezDPH}});
  z.VyberPartnera(nBezDPH);
  EXPECT_EQ(z.Pole("KOD_KV").AsString(), QStringLiteral("XX"));
  z.VyberPartnera(t.nPartner);
  EXPECT_EQ(z.Pole("KOD_KV").AsString(), QStringLiteral("B2"));

  SYS_Global->SetCurDate(QDate(2026, 6, 15));
  ASSERT_TRUE(t.Faktura(z, {{"-80", false}})) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sSumy, z.nCislo_subjektu), QStringLiteral("-80.00 0.00 0.00 -80.00 -80.00 A"));
  EXPECT_EQ(t.Invarianty(z.nCislo_subjektu), QString());
}

// The VAT date of a received invoice delivered on 30 April whose control-statement
// date is the delivery date, with the window from day 5 to day 15 of the receipt
// month: a receipt after the window counts from its own date, one before it from the
// delivery, one inside it asks which period (the scripted answer decides). Before
// May 2004 the later of receipt and delivery counts, from then on the delivery. The
// date saved with the invoice moves its VAT records.
TEST(UCT_EZavZaznam, VatDateOfAReceivedInvoice) {
  using D = QDate;
  const struct {
    D dDodania, dEvidencie;
    int nOtazka; // 0: no question; 1: the delivery's period chosen; 2: the receipt's
    D dDatum;
  } aCases[] = {
      {D(2026, 4, 30), D(2026, 5, 20), 0, D(2026, 5, 20)}, {D(2026, 4, 30), D(2026, 5, 3), 0, D(2026, 4, 30)},
      {D(2026, 4, 30), D(2026, 5, 10), 1, D(2026, 4, 30)}, {D(2026, 4, 30), D(2026, 5, 10), 2, D(2026, 5, 10)},
      {D(2026, 5, 12), D(2026, 5, 25), 0, D(2026, 5, 12)}, {D(2004, 2, 10), D(2004, 2, 25), 0, D(2004, 2, 25)},
      {D(2004, 2, 25), D(2004, 2, 10), 0, D(2004, 2, 25)},
  };
  TEZavClient t;
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.dEvidencie.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.nOtazka));
    TUCT_EZavZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TEZavClient::nZlozka)) << t.s.Messages().toStdString();
    t.Hlavicka(z);
    z.Pole("D_DODANIA").SetAsDate(c.dDodania);
    z.Pole("DATUM_KV").SetAsDate(c.dDodania);
    z.Pole("D_EVIDENCIE").SetAsDate(c.dEvidencie);
    t.s.prompter.aPeriodQuestions.clear();
    if (c.nOtazka > 0)
      t.s.prompter.aPeriods = {c.nOtazka == 1};
    EXPECT_EQ(z.DatumDPH(), c.dDatum);
    EXPECT_EQ(t.s.prompter.aPeriodQuestions.size(), c.nOtazka > 0 ? 1 : 0);
    // Settled once, it is not asked again.
    EXPECT_EQ(z.DatumDPH(), c.dDatum);
    EXPECT_EQ(t.s.prompter.aPeriodQuestions.size(), c.nOtazka > 0 ? 1 : 0);
  }
  EXPECT_TRUE(t.s.prompter.aPeriods.isEmpty());

  // A saved invoice takes its VAT date; a changed receipt date, once forgotten, moves it.
  TUCT_EZavZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}}, [](TUCT_EZavZaznam& f) {
    f.Pole("D_DODANIA").SetAsDate(QDate(2026, 4, 30));
    f.Pole("D_EVIDENCIE").SetAsDate(QDate(2026, 5, 20));
  })) << t.s.Messages().toStdString();
  const QString sDatum = QStringLiteral("SELECT datum || ' ' || dph_mesiac FROM ksz.suma_dph WHERE prv_doklad = :d");
  EXPECT_EQ(t.Text(sDatum, z.nCislo_subjektu), QStringLiteral("2026-05-20 005"));
  z.Hlavicka.Edit();
  z.Pole("D_EVIDENCIE").SetAsDate(QDate(2026, 5, 3));
  z.ZabudniDatumDPH();
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sDatum, z.nCislo_subjektu), QStringLiteral("2026-04-30 004"));
}

// The supplier brings its bank data, VAT number and constant symbol; one whose
// account the register of VAT payers found invalid also a warning, which stops
// nothing. The same invoice number of the same supplier is told, of another
// supplier not; the number and the control statement's serial number fill each
// other where one is empty.
TEST(UCT_EZavZaznam, SupplierAndInvoiceNumber) {
  TEZavClient t;
  TUCT_EZavZaznam z;
  z.Vytvor();
  ASSERT_TRUE(z.FReset(TEZavClient::nZlozka));
  int nPred = int(t.s.prompter.aMessages.size());
  z.VyberPartnera(t.nPartner);
  EXPECT_EQ(t.s.MessageTexts().mid(nPred), QStringList());
  EXPECT_EQ(QStringList({z.Pole("P_IBAN").AsString(), z.Pole("P_UCET").AsString(),
                         QString::number(z.Pole("P_KOD_B").AsInteger()), z.Pole("P_ICDPH").AsString(),
                         QString::number(z.Pole("KONST_SYM").AsInteger())}),
            QStringList({TEZavClient::sIBAN, QStringLiteral("2612345607"), QString::number(t.nBanka),
                         QStringLiteral("SK2020123456"), QString::number(t.nKS)}));
  z.VyberPartnera(t.nPartnerNeplatny);
  EXPECT_EQ(t.s.MessageTexts().mid(nPred),
            QStringList({QStringLiteral("Bankový účet č. \"SK9811000000002612345607\" pre partnera s IČ DPH "
                                        "\"SK2020654321\" nie je platný podľa evidencie FRSR !")}));
  EXPECT_EQ(z.Pole("PARTNER").AsInteger(), t.nPartnerNeplatny);

  ASSERT_TRUE(t.Faktura(z, {{"100", false}})) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT p_iban || ' ' || p_kod_b FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"),
                   z.nCislo_subjektu),
            TEZavClient::sIBAN + QLatin1Char(' ') + QString::number(t.nBanka));
  const QString sPrvy = GetReferSubjektu(z.nCislo_subjektu).trimmed();

  const struct {
    bool bInyPartner;
    QStringList aSpravy;
  } aCases[] = {
      {false, {QStringLiteral("Pre partnera \"P0001\" faktúra s číslom \"FA26/0015\" už existuje (doklad ") + sPrvy +
               QStringLiteral(") !")}},
      {true, {}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.bInyPartner);
    TUCT_EZavZaznam d;
    d.Vytvor();
    ASSERT_TRUE(d.FReset(TEZavClient::nZlozka));
    d.VyberPartnera(c.bInyPartner ? t.nPartnerNeplatny : t.nPartner);
    nPred = int(t.s.prompter.aMessages.size());
    d.Pole("PARZNAK").SetAsString(QStringLiteral("FA26/0015"));
    d.PoVariabilnomSymbole();
    EXPECT_EQ(t.s.MessageTexts().mid(nPred), c.aSpravy);
    EXPECT_EQ(d.Pole("POR_CISLO_FAKTURY").AsString(), QStringLiteral("FA26/0015"));
  }

  TUCT_EZavZaznam d;
  d.Vytvor();
  ASSERT_TRUE(d.FReset(TEZavClient::nZlozka));
  d.Pole("PARZNAK").SetAsString(QStringLiteral("240015"));
  d.PoVariabilnomSymbole();
  EXPECT_EQ(d.Pole("POR_CISLO_FAKTURY").AsString(), QStringLiteral("240015"));
  d.Pole("PARZNAK").Clear();
  d.Pole("POR_CISLO_FAKTURY").SetAsString(QStringLiteral("FA-24/0015"));
  d.PoPoradovomCisle();
  EXPECT_EQ(d.Pole("PARZNAK").AsString(), QStringLiteral("240015"));
  // A number typed already stays.
  d.Pole("POR_CISLO_FAKTURY").SetAsString(QStringLiteral("FA-25/0099"));
  d.PoPoradovomCisle();
  EXPECT_EQ(d.Pole("PARZNAK").AsString(), QStringLiteral("240015"));
}

// A provided advance of 1,000.00 with 400.00 drawn already: a drawing line proposes
// the rest, -600.00, with the advance's VAT code and text; a new line may draw less,
// -200.00 draws 200.00 only and stores -200.00 as drawn. Its VAT record is a drawing
// one and does not count into the invoiced total. Deleting the line gives the 200.00
// back and removes its VAT record.
TEST(UCT_EZavZaznam, DrawsAProvidedAdvanceAndGivesItBack) {
  TEZavClient t;
  const int nZaloha = t.Zaloha("1000", "400", t.nKod20);
  ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
  const QString sZaloha = QStringLiteral("SELECT concat_ws(' ', suma_cerp::numeric(19,2), suma_cerp_cm::numeric(19,2)) "
                                         "FROM ksz.zalohy WHERE cislo_subjektu = :d");
  TUCT_EZavZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"1000", true}})) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
  z.VyberZalohu(nZaloha);
  const auto riadok = [&z](const char* s) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(s)); };
  EXPECT_EQ(riadok("TEXT_R").AsString(), QStringLiteral("Záloha (VS:ZAL7)"));
  EXPECT_EQ(riadok("SUMA_R").AsCurrency(), Currency(-600));
  EXPECT_EQ(riadok("SADZBA").AsInteger(), t.nKod20);
  EXPECT_EQ(riadok("ODSEK").AsString(), QStringLiteral("1"));
  riadok("SUMA_R").SetAsCurrency(Currency(-200));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("600.00 600.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws(' ', zal_suma::numeric(19,2), suma_r::numeric(19,2)) FROM "
                                  "ksz.zavazky_polozka WHERE cislo_subjektu = :d AND zaloha > 0"),
                   n),
            QStringLiteral("-200.00 -200.00"));
  EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("1200.00 200.00 -200.00 1000.00 1000.00 N"));
  EXPECT_EQ(t.Text(sZaznamyDPH, n), QStringLiteral("1|VST|1000.00|200.00|200.00|N;2|VST|-166.67|-33.33|-33.33|A"));
  EXPECT_EQ(t.Invarianty(n), QString());

  // Saved again, the drawing line draws nothing more.
  z.Hlavicka.Edit();
  z.Pole("NAZOV").SetAsString(QStringLiteral("Nákup materiálu a služieb"));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("600.00 600.00"));

  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 2));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("400.00 400.00"));
  EXPECT_EQ(t.Text(sZaznamyDPH, n), QStringLiteral("1|VST|1000.00|200.00|200.00|N"));
  EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("1200.00 200.00 0.00 1200.00 1200.00 N"));
  EXPECT_EQ(t.Invarianty(n), QString());

  // The whole rest proposed is drawn when it is not lowered.
  ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
  z.VyberZalohu(nZaloha);
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaloha, nZaloha), QStringLiteral("1000.00 1000.00"));
  EXPECT_EQ(t.Invarianty(n), QString());
}

// Incomplete or wrong input refuses the save with the message alone, and nothing of
// the invoice is written.
TEST(UCT_EZavZaznam, BadInputWritesNothing) {
  const struct {
    const char* sNazov;
    bool bPrvyRok;
    std::function<void(TUCT_EZavZaznam&)> fHlavicka;
    const char* sOdsek;
    const char* sSprava;
  } aCases[] = {
      {"no partner", true,
       [](TUCT_EZavZaznam& z) {
         for (const char* s : {"PARTNER", "PARTNER_REFER", "PARTNER_NAZOV"})
           z.Pole(s).Clear();
       },
       "1", "Obchodní partner je povinný údaj ! !"},
      {"no text for the journal", true, [](TUCT_EZavZaznam& z) { z.Pole("NAZOV").SetAsString(QStringLiteral(" ")); },
       "1", "Text do knihy je povinný údaj !"},
      {"issue date of the next year, first year", true,
       [](TUCT_EZavZaznam& z) { z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2027, 1, 4)); }, "1",
       "Dátum vyhotovenia je mimo účtovného roka !"},
      {"issue date of the year before, not the first year", false,
       [](TUCT_EZavZaznam& z) { z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2025, 12, 20)); }, "1",
       "Dátum vyhotovenia je mimo účtovného roka !"},
      {"deduction code 4", true, {}, "4", "Neplatný kód podľa §20 !"},
      {"IBAN with a wrong check digit", true,
       [](TUCT_EZavZaznam& z) { z.Pole("P_IBAN").SetAsString(QStringLiteral("SK3211000000002612345607")); }, "1",
       "Chybné IBAN číslo účtu: SK3211000000002612345607"},
      {"IBAN without bank", true,
       [](TUCT_EZavZaznam& z) {
         for (const char* s : {"P_KOD_B", "P_KOD_B_REFER", "P_KOD_B_NAZOV"})
           z.Pole(s).Clear();
       },
       "1", "Kód banky je povinný údaj !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TEZavClient t(c.bPrvyRok);
    TUCT_EZavZaznam z;
    z.Vytvor();
    const int nPred = int(t.s.prompter.aMessages.size());
    EXPECT_FALSE(t.Faktura(z, {{"100", true, c.sOdsek}}, [&](TUCT_EZavZaznam& f) {
      if (c.fHlavicka)
        c.fHlavicka(f);
    }));
    const QStringList aSpravy = t.s.MessageTexts().mid(nPred);
    ASSERT_EQ(aSpravy.size(), 1) << aSpravy.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(aSpravy[0].startsWith(QString::fromUtf8(c.sSprava))) << aSpravy[0].toStdString();
    EXPECT_EQ(t.Text(sZapisane), QStringLiteral("0"));
  }
}

// An empty IBAN needs no bank; a typed one is kept in capitals without its blanks.
TEST(UCT_EZavZaznam, IbanIsStoredInCapitalsWithoutBlanks) {
  const struct {
    const char* sIBAN;
    bool bBezBanky;
    const char* sUlozeny;
  } aCases[] = {{"", true, ""}, {"sk98 1100 0000 0026 1234 5607", false, "SK9811000000002612345607"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sIBAN);
    TEZavClient t;
    TUCT_EZavZaznam z;
    z.Vytvor();
    ASSERT_TRUE(t.Faktura(z, {{"100", false}}, [&](TUCT_EZavZaznam& f) {
      f.Pole("P_IBAN").SetAsString(QString::fromLatin1(c.sIBAN));
      if (c.bBezBanky)
        for (const char* s : {"P_KOD_B", "P_KOD_B_REFER", "P_KOD_B_NAZOV"})
          f.Pole(s).Clear();
    })) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(p_iban, '') FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"),
                     z.nCislo_subjektu),
              QString::fromLatin1(c.sUlozeny));
  }
}
