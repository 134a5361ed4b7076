#include "invoices/advances/UCT_EZavZalZaznam.h"

#include "ZavZalClient.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_StavKlienta.h"

#include <gtest/gtest.h>

namespace {

QString Text(TUCT_EZavZalZaznam& z, const char* s) { return z.Pole(s).AsString().trimmed(); }

// "riadok:text:suma_r:suma_r_cm:jedn_cena_cm" of the document's lines.
QString Riadky(TZavZalClient& t, int n) {
  return t.Text(QStringLiteral("SELECT string_agg(concat_ws(':', riadok, text_r, suma_r::numeric(19,2), "
                               "suma_r_cm::numeric(19,2), coalesce(jedn_cena_cm::numeric(19,2)::text, '-')), ' ' "
                               "ORDER BY riadok) FROM ksz.zavazky_polozka WHERE cislo_subjektu = :d"),
                n);
}

QString PocetDokladov(TZavZalClient& t) {
  return t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 35"));
}

} // namespace

// A new received advance invoice on the working date 15 June: delivery, issue and
// receipt date that day, due in 14 days, no constant symbol or payment method, the
// main currency at rate 1, typ and state "Z"; none of the received invoice's VAT or
// control-statement columns. The supplier brings its bank data and constant symbol
// but not its 30 days of payment term.
TEST(UCT_EZavZalZaznam, ANewAdvanceInvoiceTakesItsDefaultsAndTheSuppliersBankData) {
  TZavZalClient t;
  TUCT_EZavZalZaznam z;
  z.Vytvor();
  ASSERT_TRUE(z.FReset(TZavZalClient::nZlozkaZal)) << t.s.Messages().toStdString();
  EXPECT_EQ(QStringList({Text(z, "TYP"), Text(z, "STAV"), Text(z, "MENA_REFER"), Text(z, "KONST_SYM_REFER"),
                         Text(z, "SPOSOB_UHR_REFER"), Text(z, "OPRAVNY")}),
            QStringList({"Z", "Z", SYS_Global->GetHlavnaMena(), "", "", "N"}));
  for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
    EXPECT_EQ(z.Pole(s).AsDate(), QDate(2026, 6, 15)) << s;
  EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 29));
  EXPECT_EQ(z.Pole("KURZ").AsCurrency(), Currency(1));
  for (const char* s : {"KOD_KV", "SUMA_DPH", "UCET_FAKTURY", "POR_CISLO_FAKTURY", "DPH_PO_PLATBE", "DIC"})
    EXPECT_EQ(z.Hlavicka.FindField(QString::fromLatin1(s)), nullptr) << s;
  EXPECT_EQ(z.Polozka.FindField(QStringLiteral("KOD_KV")), nullptr);

  z.VyberPartnera(t.nPartner);
  EXPECT_EQ(QStringList({Text(z, "P_UCET"), Text(z, "P_KOD_B_REFER"), Text(z, "P_IBAN"), Text(z, "P_ICDPH"),
                         Text(z, "KONST_SYM_REFER")}),
            QStringList({"2612345674", "1100", TZavZalClient::sIban, "SK2020123456", "0558"}));
  EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 29));
  EXPECT_EQ(t.s.Messages(), QString());
}

// Leaving the issue date moves the receipt date and the due date 14 days on,
// whatever the supplier's term: on a new document always, on a saved one only when
// the year moves dependent dates.
TEST(UCT_EZavZalZaznam, TheIssueDateMovesReceiptAndDueDate) {
  const struct {
    const char* sNazov;
    bool bUlozeny;
    const char* sPrepocitat;
    QDate dEvidencie, dSplatnosti;
  } aPripady[] = {
      {"new", false, "N", QDate(2026, 6, 3), QDate(2026, 6, 17)},
      {"saved, the year moves dates", true, "A", QDate(2026, 6, 3), QDate(2026, 6, 17)},
      {"saved, the year keeps dates", true, "N", QDate(2026, 6, 10), QDate(2026, 6, 24)},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TZavZalClient t;
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET prepocitat_datumy = :p WHERE rok = 2026"),
                   {{QStringLiteral("p"), QString::fromLatin1(c.sPrepocitat)}});
    TUCT_EZavZalZaznam z;
    z.Vytvor();
    if (c.bUlozeny) {
      ASSERT_TRUE(t.Zalohova(z, {"50"})) << t.s.Messages().toStdString();
      ASSERT_TRUE(z.FRetrieve(z.nCislo_subjektu));
      z.Hlavicka.Edit();
    } else {
      ASSERT_TRUE(z.FReset(TZavZalClient::nZlozkaZal));
      t.Hlavicka(z);
    }
    z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2026, 6, 3));
    z.PoDatumeVyhotovenia();
    EXPECT_EQ(z.Pole("D_EVIDENCIE").AsDate(), c.dEvidencie);
    EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), c.dSplatnosti);
  }
}

// Lines saved without a window keep the header's sums, write no VAT record and leave
// the document unposted; a foreign one at rate 25 keeps 4.00 in euro for 100.00 CZK,
// and the unit price follows into the other currency. No widget is made.
TEST(UCT_EZavZalZaznam, SavesItsSumsWithoutVat) {
  TZavZalClient t;
  const TCreatedWidgets created;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_EZavZalZaznam::nTrieda);
  auto* z = dynamic_cast<TUCT_EZavZalZaznam*>(p.get());
  ASSERT_TRUE(z);
  ASSERT_TRUE(t.Zalohova(*z, {"60.40", "39.60"})) << t.s.Messages().toStdString();
  const int n = z->nCislo_subjektu;
  EXPECT_EQ(created.Count(), 0);
  EXPECT_EQ(Riadky(t, n), QStringLiteral("1:Záloha na materiál:60.40:60.40:0.00 2:Záloha na materiál:39.60:39.60:0.00"));
  EXPECT_EQ(t.Stav(n), QStringLiteral("Z Z 100.00 100.00 100.00 100.00 0"));

  TUCT_EZavZalZaznam f;
  f.Vytvor();
  ASSERT_TRUE(f.FReset(TZavZalClient::nZlozkaZal));
  t.Hlavicka(f);
  t.VCZK(f, "25");
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  f.Polozka.FieldByName(QStringLiteral("MNOZSTVO")).SetAsCurrency(Currency(4));
  f.Polozka.FieldByName(QStringLiteral("JEDN_CENA_CM")).SetAsCurrency(Currency(25));
  f.SumaRiadku(true);
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Riadky(t, f.nCislo_subjektu), QStringLiteral("1:Záloha na materiál:4.00:100.00:25.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT jedn_cena::numeric(19,2)::text FROM ksz.zavazky_polozka WHERE cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("1.00"));
  EXPECT_EQ(t.Stav(f.nCislo_subjektu), QStringLiteral("Z Z 4.00 4.00 4.00 100.00 0"));
}

// What the header check refuses, each with its message and nothing written; an
// empty IBAN needs no bank, and a typed IBAN is kept in capitals.
TEST(UCT_EZavZalZaznam, HeaderChecks) {
  const struct {
    const char* sNazov;
    std::function<void(TUCT_EZavZalZaznam&)> fZmena;
    const char* sSprava; // null: saved
  } aPripady[] = {
      {"partner", [](auto& z) { z.Pole("PARTNER").Clear(); }, "Obchodní partner je povinný údaj ! !"},
      {"symbol", [](auto& z) { z.Pole("PARZNAK").SetAsString(QStringLiteral("  ")); }, "Variabilný symbol je povinný údaj !"},
      {"delivery", [](auto& z) { z.Pole("D_DODANIA").Clear(); }, "Dátum dodania je povinný údaj !"},
      {"issue", [](auto& z) { z.Pole("D_VYHOTOVENIA").Clear(); }, "Dátum vyhotovenia je povinný údaj !"},
      {"receipt", [](auto& z) { z.Pole("D_EVIDENCIE").Clear(); }, "Dátum evidencie je povinný údaj !"},
      {"due", [](auto& z) { z.Pole("D_SPLATNOSTI").Clear(); }, "Dátum splatnosti je povinný údaj !"},
      {"book text", [](auto& z) { z.Pole("NAZOV").Clear(); }, "Text do knihy je povinný údaj !"},
      {"IBAN check digit",
       [](auto& z) { z.Pole("P_IBAN").SetAsString(QStringLiteral("SK3211000000002612345674")); },
       "Chybné IBAN číslo účtu: SK3211000000002612345674"},
      {"IBAN without bank", [](auto& z) { z.Pole("P_KOD_B").Clear(); }, "Kód banky je povinný údaj !"},
      {"no IBAN, no bank",
       [](auto& z) {
         z.Pole("P_IBAN").Clear();
         z.Pole("P_KOD_B").Clear();
       },
       nullptr},
      {"IBAN typed in small letters",
       [](auto& z) { z.Pole("P_IBAN").SetAsString(QStringLiteral("sk3511000000002612345674")); }, nullptr},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TZavZalClient t;
    TUCT_EZavZalZaznam z;
    z.Vytvor();
    const bool bUlozene = t.Zalohova(z, {}, c.fZmena);
    EXPECT_EQ(bUlozene, c.sSprava == nullptr) << t.s.Messages().toStdString();
    if (c.sSprava) {
      EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
      EXPECT_EQ(PocetDokladov(t), QStringLiteral("0"));
    } else {
      EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(p_iban, '-') FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"),
                       z.nCislo_subjektu),
                z.Pole("P_KOD_B").AsInteger() > 0 ? QString::fromLatin1(TZavZalClient::sIban) : QStringLiteral("-"));
    }
  }
}

// A line without amount in the document's currency is refused with nothing
// written, also when the other currency's amount is set; a line without text too.
// A new line needs the issue date inside the year.
TEST(UCT_EZavZalZaznam, LineChecks) {
  const struct {
    const char* sNazov;
    bool bCZK;
    const char *sText, *sSuma, *sSumaCM;
    const char* sSprava;
  } aPripady[] = {
      {"zero", false, "Záloha", "0", "0", "Suma riadku je povinný údaj !"},
      {"foreign without its amount", true, "Záloha", "5", "0", "Suma riadku je povinný údaj !"},
      {"no text", false, "  ", "10", "10", "Text riadku je povinný údaj !"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TZavZalClient t;
    TUCT_EZavZalZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TZavZalClient::nZlozkaZal));
    t.Hlavicka(z);
    if (c.bCZK)
      t.VCZK(z, "25");
    ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
    z.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QString::fromUtf8(c.sText));
    z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QString::fromLatin1(c.sSuma)));
    z.Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(Currency(QString::fromLatin1(c.sSumaCM)));
    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    EXPECT_EQ(PocetDokladov(t), QStringLiteral("0"));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.zavazky_polozka")), QStringLiteral("0"));
  }

  TZavZalClient t;
  TUCT_EZavZalZaznam z;
  z.Vytvor();
  ASSERT_TRUE(z.FReset(TZavZalClient::nZlozkaZal));
  t.Hlavicka(z);
  z.Pole("D_VYHOTOVENIA").SetAsDate(QDate(2027, 1, 4));
  EXPECT_FALSE(z.FResetPolozka());
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Dátum vyhotovenia je mimo účtovného roka !")))
      << t.s.Messages().toStdString();
}

// The supplier's account that the financial administration's list found not to be
// the VAT payer's is warned of when the supplier is chosen; an account checked
// valid, one never checked and a supplier without IBAN are not.
TEST(UCT_EZavZalZaznam, WarnsOfTheSuppliersInvalidAccount) {
  const struct {
    const char* sNazov;
    const char* sIban;
    const char* sPlatny;
    bool bKontrolovany, bVarovanie;
  } aPripady[] = {
      {"invalid", TZavZalClient::sIban, "N", true, true},
      {"valid", TZavZalClient::sIban, "A", true, false},
      {"never checked", TZavZalClient::sIban, "N", false, false},
      {"no IBAN", "  ", "N", true, false},
  };
  TZavZalClient t;
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET iban = :i, ucet_platny = :u, ucet_datum_kontroly = "
                                  "CASE WHEN :k THEN timestamp '2026-06-01 08:00' END WHERE cislo_subjektu = :p"),
                   {{QStringLiteral("i"), QString::fromLatin1(c.sIban)}, {QStringLiteral("u"), QString::fromLatin1(c.sPlatny)},
                    {QStringLiteral("k"), c.bKontrolovany}, {QStringLiteral("p"), t.nPartner}});
    t.s.prompter.aMessages.clear();
    TUCT_EZavZalZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TZavZalClient::nZlozkaZal));
    z.VyberPartnera(t.nPartner);
    EXPECT_EQ(t.s.Messages(), c.bVarovanie ? QStringLiteral("Bankový účet č. \"SK3511000000002612345674\" pre partnera s "
                                                            "IČ DPH \"SK2020123456\" nie je platný podľa evidencie FRSR !")
                                           : QString());
  }
}

// Leaving the variable symbol tells of another invoice of the same supplier with
// that number, and saves all the same; the same number of another supplier is no
// matter.
TEST(UCT_EZavZalZaznam, TheSameNumberOfTheSameSupplierIsToldOf) {
  TZavZalClient t;
  const int nPrva = t.Zalohova();
  ASSERT_GT(nPrva, 0) << t.s.Messages().toStdString();
  const struct {
    const char* sNazov;
    int nDodavatel;
    QString sSprava;
  } aPripady[] = {
      {"same supplier", t.nPartner,
       QStringLiteral("Pre partnera \"P0001\" faktúra s číslom \"2026060001\" už existuje (doklad ") +
           GetReferSubjektu(nPrva).trimmed() + QStringLiteral(") !")},
      {"another supplier", t.nPartner2, QString()},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    t.s.prompter.aMessages.clear();
    TUCT_EZavZalZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TZavZalClient::nZlozkaZal));
    t.Hlavicka(z, c.nDodavatel);
    z.PoVariabilnomSymbole();
    EXPECT_EQ(t.s.Messages(), c.sSprava);
    ASSERT_TRUE(z.FResetPolozka());
    z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(10));
    EXPECT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  }
}

// The check of each line settles its VAT date from the receipt and delivery dates:
// with the window of days 1 to 10 of a monthly payer, a receipt inside the window in
// another VAT period than the delivery asks which period holds (also for a line it
// refuses), one after the window takes the receipt date, one in the delivery's
// period the delivery date. The line gets no VAT record either way.
TEST(UCT_EZavZalZaznam, TheLineCheckSettlesTheVatDateInsideTheWindow) {
  const struct {
    const char* sNazov;
    QDate dDodania, dEvidencie;
    const char* sSuma;
    QList<bool> aOdpovede; // the period questions' answers (true: the delivery's)
    QDate dDPH;
    bool bUlozena;
  } aPripady[] = {
      {"in the window, the delivery's period", QDate(2026, 5, 28), QDate(2026, 6, 5), "80", {true}, QDate(2026, 5, 28), true},
      {"in the window, the receipt's period", QDate(2026, 5, 28), QDate(2026, 6, 5), "80", {false}, QDate(2026, 6, 5), true},
      {"in the window, a refused line", QDate(2026, 5, 28), QDate(2026, 6, 5), "0", {true}, QDate(2026, 5, 28), false},
      {"after the window", QDate(2026, 5, 28), QDate(2026, 6, 15), "80", {}, QDate(2026, 6, 15), true},
      {"one period", QDate(2026, 6, 2), QDate(2026, 6, 5), "80", {}, QDate(2026, 6, 2), true},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TZavZalClient t;
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET fd_od = 1, fd_do = 10 WHERE rok = 2026"));
    TUCT_EZavZalZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TZavZalClient::nZlozkaZal));
    t.Hlavicka(z);
    z.Pole("D_DODANIA").SetAsDate(c.dDodania);
    z.Pole("D_EVIDENCIE").SetAsDate(c.dEvidencie);
    ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
    z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QString::fromLatin1(c.sSuma)));
    t.s.prompter.aPeriods = c.aOdpovede;
    EXPECT_EQ(z.FUpdate(true), c.bUlozena) << t.s.Messages().toStdString();
    EXPECT_EQ(t.s.prompter.aPeriodQuestions.size(), c.aOdpovede.size()) << t.s.prompter.aPeriodQuestions.join(u',').toStdString();
    EXPECT_EQ(z.DatumDPH(), c.dDPH);
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph")), QStringLiteral("0"));
    EXPECT_EQ(PocetDokladov(t), c.bUlozena ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

// A received advance invoice is no liability: the dashboard's open payables, in all
// and overdue, count the received invoice beside it but not the advance invoice,
// paid in part or not at all.
TEST(UCT_EZavZalZaznam, IsLeftOutOfTheOpenPayables) {
  TZavZalClient t;
  const int nFaktura = t.Zaznam(31, QStringLiteral("DF000001"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zavazky_hlavicka (cislo_subjektu, typ, partner, d_vyhotovenia, "
                                "d_splatnosti, suma, neuhr_suma) VALUES (:f, 'F', :p, '2026-05-02', '2026-05-16', 40, 40)"),
                 {{QStringLiteral("f"), nFaktura}, {QStringLiteral("p"), t.nPartner}});
  const int nZaloha = t.Zalohova(), nCiastocne = t.Zalohova();
  ASSERT_TRUE(nZaloha > 0 && nCiastocne > 0) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Uhrada(nCiastocne, "50")) << t.s.Messages().toStdString();
  // Both are overdue on the working date.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET d_splatnosti = '2026-06-01' WHERE typ = 'Z'"));
  EXPECT_EQ(TSYS_StavKlienta::Zavazky(false), Currency(40));
  EXPECT_EQ(TSYS_StavKlienta::Zavazky(true), Currency(40));
}
