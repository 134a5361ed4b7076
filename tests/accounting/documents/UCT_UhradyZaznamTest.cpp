#include "accounting/documents/UCT_UhradyZaznam.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/documents/UctDokladClient.h"
#include "support/QStringPrint.h"
#include "support/SMP_UctDokladForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Issued invoices of the test's own class over the receivables' header and line
// tables, loaded by a record of their header as code reads a paid document.
constexpr int nTriedaFaktur = 9310;

class TTestFakturaZaznam : public TSYS_Zaznam {
public:
  TTestFakturaZaznam() {
    Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.pohladavky_hlavicka"))
                .Stlpce({QStringLiteral("partner"), QStringLiteral("parznak"), QStringLiteral("kurz"),
                         QStringLiteral("pocet_meny"), QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm")})
                .Odkaz(QStringLiteral("mena"));
  }
};
KOLMAR_REGISTER_ZAZNAM(TTestFakturaForm, TTestFakturaZaznam);

// The sample accounting client with receivables: its payment documents pay them.
struct TUhradyClient : TUctDokladClient {
  TUhradyClient() {
    // A test class of its own on the receivable tables.
    s.AsOwner(QStringLiteral(
        "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_form, tabulka_hlavicka, tabulka_polozka, "
        "podla_obdobia) VALUES (9310, 'Faktúry testu', 'D', 'TTestFakturaForm', 'ksz.pohladavky_hlavicka', "
        "'ksz.pohladavky_polozka', 'A');"
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
        "VALUES (9310, 'Faktúry testu', 9310, 'F####', 'A', 'N', 'A')"));
    // A partner with a short name, whose payments the invoices expect.
    nPartner = Register(11);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov) VALUES (:p, 'Odberateľ')"),
                 {{QStringLiteral("p"), nPartner}});
  }

  int Register(int nZlozka) {
    return s.owner
        .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil, datum_zmeny) VALUES "
                              "(:z, 2026, 'T' || nextval('ksz.subjekty_cislo_subjektu_seq'), 0, 0, "
                              "'2026-01-01') RETURNING cislo_subjektu"),
               {{QStringLiteral("z"), nZlozka}})
        .toInt();
  }

  // A posted invoice of sSuma in the main currency and sSumaCM in currency sMena at
  // rate sKurz, unpaid, with its VAT sDPH in a VAT record, a goods line and a
  // rounding line, and its payment payload.
  int Faktura(const char* sMena, const char* sKurz, const char* sSuma, const char* sSumaCM, const char* sDPH) {
    const int n = Register(9310);
    s.owner.Exec(
        QStringLiteral("INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, typ, partner, parznak, mena, kurz, pocet_meny, "
                       "suma, suma_cm, neuhr_suma, neuhr_suma_cm, uhrada_dph, uhrada_dph_cm, stav, qr_kod, d_splatnosti) "
                       "VALUES (:n, 'F', :p, '2026001', :m, :k, 1, :s, :scm, :s, :scm, 0, 0, 'R', 'PAY-' || CAST(CAST(:n AS integer) AS text), "
                       "'2026-04-15');"),
        {{QStringLiteral("n"), n},
         {QStringLiteral("p"), nPartner},
         {QStringLiteral("m"), SampleModule::Mena(s.owner, QString::fromLatin1(sMena))},
         {QStringLiteral("k"), QString::fromLatin1(sKurz)},
         {QStringLiteral("s"), QString::fromLatin1(sSuma)},
         {QStringLiteral("scm"), QString::fromLatin1(sSumaCM)}});
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, suma_r) "
                                "VALUES (:n, 1, 'Tovar', :s), (:n, 2, 'Zaokrúhlenie', 0.01)"),
                 {{QStringLiteral("n"), n}, {QStringLiteral("s"), QString::fromLatin1(sSuma)}});
    const int nDPH = Register(25);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, dph, dph_cm) "
                                "VALUES (:d, :n, 1, :v, :v)"),
                 {{QStringLiteral("d"), nDPH}, {QStringLiteral("n"), n}, {QStringLiteral("v"), QString::fromLatin1(sDPH)}});
    return n;
  }
  // What the payments keep of an invoice: "neuhr_suma|neuhr_suma_cm|uhrada_dph|uhrada_dph_cm".
  QString Neuhradene(int nFaktura) {
    return Text(QStringLiteral("SELECT concat_ws('|', neuhr_suma, neuhr_suma_cm, uhrada_dph, uhrada_dph_cm) "
                               "FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                nFaktura);
  }
  // Everything else of an invoice: its header's other columns, its lines, its VAT records.
  QString Ostatne(int nFaktura) {
    return Text(QStringLiteral(
                    "SELECT (to_jsonb(h) - ARRAY['neuhr_suma', 'neuhr_suma_cm', 'uhrada_dph', 'uhrada_dph_cm'])::text "
                    "|| (SELECT string_agg(concat_ws(':', riadok, text_r, suma_r), ',' ORDER BY riadok) "
                    "FROM ksz.pohladavky_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu) "
                    "|| (SELECT string_agg(concat_ws(':', cislo_subjektu, dph, dph_cm), ',') FROM ksz.suma_dph d "
                    "WHERE d.prv_doklad = h.cislo_subjektu) FROM ksz.pohladavky_hlavicka h WHERE h.cislo_subjektu = :d"),
                nFaktura);
  }
  // The version and change stamp of a record's register row.
  QString Peciatka(int nCislo) {
    return Text(QStringLiteral("SELECT concat_ws('|', ts, datum_zmeny) FROM ksz.subjekty WHERE cislo_subjektu = :d"),
                nCislo);
  }
  // The payment record of a paying document: "parovy = nFaktura|suma|suma_cm|kurz_roz|uhrada_dph".
  QString Uhrada(int nDoklad, int nFaktura) {
    return Text(QStringLiteral("SELECT concat_ws('|', parovy = %1, suma, suma_cm, kurz_roz, uhrada_dph) FROM ksz.uhrady "
                               "WHERE prv_doklad = :d")
                    .arg(nFaktura),
                nDoklad);
  }
  // The paying line of the open document saved again with these amounts and this paid document.
  bool UlozRiadok(const char* sSuma, int nParovy) {
    TSYS_DataSet& p = Form().Polozka;
    p.Edit();
    p.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
    p.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
    p.FieldByName(QStringLiteral("PAROVY")).SetAsInteger(nParovy);
    return Form().FUpdate(true);
  }
};

// Single-entry books for the time of a test.
struct TJednoducheUctovnictvo {
  TJednoducheUctovnictvo() { SYS_Global->SetJU(true); }
  ~TJednoducheUctovnictvo() { SYS_Global->SetJU(false); }
};

} // namespace

// A paying line paired with invoice A lowers A's unpaid sums; saved again as it was
// it leaves A alone; moved to invoice B it gives A back and lowers B in one save; a
// new amount replaces the old one; deleted, it gives everything back. The invoices
// are posted; their lines (the rounding line too), VAT records, payload and every
// other column stay as they were, and in double-entry books no VAT is covered. Each
// change of an invoice stamps its register row, as a save of it would.
TEST(UCT_UhradyZaznam, APaymentKeepsTheUnpaidSumsOfWhatItPays) {
  TUhradyClient t;
  const int nA = t.Faktura("EUR", "1", "500", "500", "92"), nB = t.Faktura("EUR", "1", "300", "300", "55");
  const QString sOstatneA = t.Ostatne(nA), sOstatneB = t.Ostatne(nB);
  const int nDoklad = t.Doklad(QStringLiteral("EUR"), "1", {0, "100", "100", true, nA});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  const struct {
    const char* sKrok;
    const char* sSuma;
    int nParovy;  // -1: the payment record is deleted
    const char *sA, *sB;
    bool bZmenaA, bZmenaB; // the register row's stamp changes
  } aKroky[] = {
      {"saved again", "100", nA, "400.0000|400.0000|0.0000|0.0000", "300.0000|300.0000|0.0000|0.0000", false, false},
      {"moved to B", "100", nB, "500.0000|500.0000|0.0000|0.0000", "200.0000|200.0000|0.0000|0.0000", true, true},
      {"another amount", "150", nB, "500.0000|500.0000|0.0000|0.0000", "150.0000|150.0000|0.0000|0.0000", false, true},
      {"unpaired", "150", 0, "500.0000|500.0000|0.0000|0.0000", "300.0000|300.0000|0.0000|0.0000", false, true},
      {"paired to A again", "150", nA, "350.0000|350.0000|0.0000|0.0000", "300.0000|300.0000|0.0000|0.0000", true, false},
      {"deleted", "150", -1, "500.0000|500.0000|0.0000|0.0000", "300.0000|300.0000|0.0000|0.0000", true, false},
  };
  EXPECT_EQ(t.Neuhradene(nA), QStringLiteral("400.0000|400.0000|0.0000|0.0000"));
  EXPECT_NE(t.Peciatka(nA).section(QLatin1Char('|'), 1), QStringLiteral("2026-01-01 00:00:00"));
  for (const auto& k : aKroky) {
    SCOPED_TRACE(k.sKrok);
    const QString sPredA = t.Peciatka(nA), sPredB = t.Peciatka(nB);
    if (k.nParovy >= 0)
      ASSERT_TRUE(t.UlozRiadok(k.sSuma, k.nParovy)) << t.s.Messages().toStdString();
    else
      ASSERT_TRUE(DeleteUhrada(nDoklad, 1, QStringLiteral("I"))) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Neuhradene(nA), QString::fromLatin1(k.sA));
    EXPECT_EQ(t.Neuhradene(nB), QString::fromLatin1(k.sB));
    EXPECT_EQ(t.Peciatka(nA) != sPredA, k.bZmenaA);
    EXPECT_EQ(t.Peciatka(nB) != sPredB, k.bZmenaB);
    EXPECT_EQ(t.Ostatne(nA), sOstatneA);
    EXPECT_EQ(t.Ostatne(nB), sOstatneB);
  }
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d"), nDoklad), QStringLiteral("0"));
}

// A foreign payment saved unpaired is paired later from the invoice: it pays the
// invoice's rest by its value at the invoice's rate, suma - kurz_roz, and its
// currency amount; deleted, it gives that back. While the user is asked, the
// payment stays locked for everybody else.
TEST(UCT_UhradyZaznam, PairingLaterLowersTheInvoiceByThePaymentAtItsRate) {
  TUhradyClient t;
  t.Kurz(QStringLiteral("USD"), QDate(2026, 3, 16), "1.2");
  // 100 USD booked at 1.25: 80.00 EUR.
  const int nFaktura = t.Faktura("USD", "1.25", "80", "100", "15");
  const QString sOstatne = t.Ostatne(nFaktura);
  // 60 USD at the day's rate 1.2: 50.00 EUR, of which 48.00 at the invoice's rate.
  const int nDoklad = t.Doklad(QStringLiteral("USD"), "1.2", {0, "60", "0", true, 0});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  ASSERT_EQ(t.Uhrada(nDoklad, nFaktura), QStringLiteral("f|50.0000|60.0000|0.0000|0.0000"));
  EXPECT_EQ(t.Neuhradene(nFaktura), QStringLiteral("80.0000|100.0000|0.0000|0.0000"));

  const std::unique_ptr<TSYS_Zaznam> pFaktura = CreateTriedaZaznam(nTriedaFaktur);
  ASSERT_TRUE(pFaktura->FRetrieve(nFaktura)) << t.s.Messages().toStdString();
  TScriptedPrompter prompter;
  prompter.Expect(QStringLiteral(" riadok 1 na sumu 50"), TAnswer::Yes);
  int nZamknute = -1;
  prompter.fPriOtazke = [&] {
    try {
      t.s.owner.Exec(QStringLiteral("SELECT 1 FROM ksz.uhrady WHERE prv_doklad = :d FOR UPDATE NOWAIT"),
                     {{QStringLiteral("d"), nDoklad}});
      nZamknute = 0;
    } catch (const EKolmar&) {
      nZamknute = 1;
    }
  };
  EXPECT_EQ(ParujUhrady(pFaktura->Hlavicka, QStringLiteral("I")), 2) << t.s.Messages().toStdString();
  EXPECT_EQ(nZamknute, 1) << "the payment is locked while the user is asked";
  EXPECT_EQ(t.Uhrada(nDoklad, nFaktura), QStringLiteral("t|50.0000|60.0000|2.0000|0.0000"));
  EXPECT_EQ(t.Neuhradene(nFaktura), QStringLiteral("32.0000|40.0000|0.0000|0.0000"));
  EXPECT_EQ(t.Ostatne(nFaktura), sOstatne);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT parovy FROM ksz.smp_uct_doklad_polozka WHERE cislo_subjektu = :d"), nDoklad),
            QString::number(nFaktura));

  // Deleted through the payments' overview, as its delete runs.
  const int nUhrada =
      t.Text(QStringLiteral("SELECT cislo_subjektu FROM ksz.uhrady WHERE prv_doklad = :d"), nDoklad).toInt();
  ASSERT_TRUE(CreatePrehladTriedy(33)->FDelete(nUhrada)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Neuhradene(nFaktura), QStringLiteral("80.0000|100.0000|0.0000|0.0000"));
  EXPECT_EQ(t.Ostatne(nFaktura), sOstatne);
}

// The VAT part of a payment: a payment covers the VAT not covered yet first, a
// refund gives back what the amount that stays paid no longer covers.
TEST(UCT_UhradyZaznam, VatPartOfAPayment) {
  const struct {
    const char *sUhrada, *sDPH, *sKryte, *sZaplatene, *sCast;
  } aCases[] = {
      {"50", "20", "0", "0", "20"},        // the VAT first
      {"50", "20", "20", "50", "0"},       // covered already
      {"10", "20", "15", "15", "5"},       // the rest of it
      {"30", "20", "25", "25", "0"},       // covered beyond the VAT: nothing more, nothing back
      {"0", "20", "10", "10", "0"},
      {"-5", "20", "20", "100", "0"},      // what stays paid still covers the VAT
      {"-90", "20", "20", "100", "-10"},   // 10 stays paid: it covers 10 of VAT
      {"-200", "20", "20", "100", "-20"},  // never more than was covered
      {"-3", "20", "20", "10", "-3"},      // never more than the refund
  };
  for (const auto& c : aCases) {
    const auto m = [](const char* s) { return Currency(QString::fromLatin1(s)); };
    EXPECT_EQ(TUCT_UhradyZaznam::CastDPH(m(c.sUhrada), m(c.sDPH), m(c.sKryte), m(c.sZaplatene)), m(c.sCast))
        << c.sUhrada << " " << c.sDPH << " " << c.sKryte << " " << c.sZaplatene;
  }
}

// In single-entry books the payments of an invoice with VAT 20 cover it with the
// first 50 and nothing with the second; a credit note's negative payment covers
// its negative VAT; a deleted payment takes its VAT part back.
TEST(UCT_UhradyZaznam, SingleEntryPaymentsCoverTheVatFirst) {
  TUhradyClient t;
  const TJednoducheUctovnictvo ju;
  const int nFaktura = t.Faktura("EUR", "1", "100", "100", "20");
  const int nDobropis = t.Faktura("EUR", "1", "-100", "-100", "-20");
  const struct {
    int nFaktura;
    const char *sSuma, *sUhrada, *sFaktura;
  } aPlatby[] = {
      {nFaktura, "50", "t|50.0000|50.0000|0.0000|20.0000", "50.0000|50.0000|20.0000|20.0000"},
      {nFaktura, "50", "t|50.0000|50.0000|0.0000|0.0000", "0.0000|0.0000|20.0000|20.0000"},
      {nDobropis, "-50", "t|-50.0000|-50.0000|0.0000|-20.0000", "-50.0000|-50.0000|-20.0000|-20.0000"},
  };
  int aDoklady[3];
  for (int i = 0; i < 3; ++i) {
    const auto& p = aPlatby[i];
    aDoklady[i] = t.Doklad(QStringLiteral("EUR"), "1", {0, p.sSuma, p.sSuma, true, p.nFaktura});
    ASSERT_GT(aDoklady[i], 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Uhrada(aDoklady[i], p.nFaktura), QString::fromLatin1(p.sUhrada)) << i;
    EXPECT_EQ(t.Neuhradene(p.nFaktura), QString::fromLatin1(p.sFaktura)) << i;
  }
  ASSERT_TRUE(DeleteUhrada(aDoklady[0], 1, QStringLiteral("I"))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Neuhradene(nFaktura), QStringLiteral("50.0000|50.0000|0.0000|0.0000"));
}

// A payment of a document that has no header row is refused, and so is the delete
// of a payment whose paid document is gone; nothing is written or deleted.
TEST(UCT_UhradyZaznam, AMissingPaidDocumentRefusesThePayment) {
  TUhradyClient t;
  const int nChybajuci = t.Register(9310); // a register row without its header row
  const int nDoklad = t.Register(9010);
  const std::unique_ptr<TSYS_Zaznam> pUhrada = CreateTriedaZaznam(33);
  ASSERT_TRUE(pUhrada->FReset(32));
  const QList<std::pair<const char*, QVariant>> aPolia{
      {"prv_doklad", nDoklad}, {"prv_riadok", 1},        {"partner", t.nPartner},
      {"parznak", "2026001"},  {"datum_uhrady", QDate(2026, 3, 16)}, {"mena", SampleModule::Mena(t.s.owner, QStringLiteral("EUR"))},
      {"suma", "10"},          {"suma_cm", "10"},        {"typ", "I"},
      {"parovy", nChybajuci}};
  for (const auto& [s, v] : aPolia)
    pUhrada->Pole(s).SetValue(v);
  EXPECT_FALSE(pUhrada->FUpdate(true));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Aktualizácia hradeného dokladu nebola úspešná !"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.uhrady WHERE :d > 0"), 1), QStringLiteral("0"));

  // A payment whose invoice went meanwhile.
  t.s.prompter.aMessages.clear();
  const int nFaktura = t.Faktura("EUR", "1", "100", "100", "0");
  const int nPlatba = t.Doklad(QStringLiteral("EUR"), "1", {0, "40", "40", true, nFaktura});
  ASSERT_GT(nPlatba, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nFaktura}});
  const QString sRefer = t.Text(QStringLiteral("SELECT u.refer FROM ksz.uhrady h JOIN ksz.subjekty u ON "
                                               "u.cislo_subjektu = h.cislo_subjektu WHERE h.prv_doklad = :d"),
                                nPlatba);
  EXPECT_FALSE(DeleteUhrada(nPlatba, 1, QStringLiteral("I")));
  EXPECT_TRUE(t.s.Messages().startsWith(QStringLiteral("Chyba pri vymazaní dokladu úhrady %1 !\r\rChybové hlásenie:\r"
                                                       "Aktualizácia hradeného dokladu nebola úspešná !")
                                            .arg(sRefer)))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d"), nPlatba),
            QStringLiteral("1"));
}

// A paid document whose header cannot be read for the payment: in single-entry
// books the VAT part, computed first, fails; in double-entry books the update of
// the paid document does. Either is told with the cause and nothing is written.
TEST(UCT_UhradyZaznam, APaidDocumentThatCannotBeReadRefusesThePayment) {
  TUhradyClient t;
  // A class of its own whose header table holds no unpaid sums.
  t.s.AsOwner(QStringLiteral(
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_form, tabulka_hlavicka, podla_obdobia) "
      "VALUES (9311, 'Bez súm', 'D', 'TTestFakturaForm', 'ksz.obchodni_partneri', 'A');"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (9311, 'Bez súm', 9311, 'B####', 'A', 'N', 'A')"));
  const int nHradeny = t.Register(9311);
  const int nDoklad = t.Register(9010);
  const bool bPovodneJU = SYS_Global->IsJU();
  const struct {
    bool bJU;
    QString sSprava;
  } aPripady[] = {{true, QStringLiteral("Chyba pri výpočte sumy DPH úhrady !\r\rChybové hlásenie:\r")},
                  {false, QStringLiteral("Aktualizácia hradeného dokladu nebola úspešná !\r\rChybové hlásenie:\r")}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.bJU ? "single entry" : "double entry");
    SYS_Global->SetJU(p.bJU);
    t.s.prompter.aMessages.clear();
    const std::unique_ptr<TSYS_Zaznam> pUhrada = CreateTriedaZaznam(33);
    ASSERT_TRUE(pUhrada->FReset(32));
    const QList<std::pair<const char*, QVariant>> aPolia{
        {"prv_doklad", nDoklad}, {"prv_riadok", 1}, {"partner", t.nPartner}, {"parznak", "2026001"},
        {"datum_uhrady", QDate(2026, 3, 16)}, {"mena", SampleModule::Mena(t.s.owner, QStringLiteral("EUR"))},
        {"suma", "10"}, {"suma_cm", "10"}, {"typ", "I"}, {"parovy", nHradeny}};
    for (const auto& [s, v] : aPolia)
      pUhrada->Pole(s).SetValue(v);
    EXPECT_FALSE(pUhrada->FUpdate(true));
    const QStringList aSpravy = t.s.MessageTexts();
    ASSERT_EQ(aSpravy.size(), 1) << t.s.Messages().toStdString();
    EXPECT_TRUE(aSpravy[0].startsWith(p.sSprava)) << aSpravy[0].toStdString();
    EXPECT_GT(aSpravy[0].size(), p.sSprava.size()) << "the cause follows";
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.uhrady WHERE parovy = :d"), nHradeny), QStringLiteral("0"));
  }
  SYS_Global->SetJU(bPovodneJU);
}

// Nobody types a payment: a save from the shown form is refused with its reason
// and writes nothing.
TEST(UCT_UhradyZaznam, AHandTypedPaymentIsRefused) {
  TUhradyClient t;
  std::unique_ptr<TSYS_SubjektForm> pForm;
  ASSERT_TRUE(CreateTriedaForm(33, pForm) && pForm->FReset(32));
  pForm->bVizualny = true;
  const QList<std::pair<const char*, QVariant>> aPolia{
      {"prv_doklad", t.Register(9010)}, {"prv_riadok", 1},  {"partner", t.nPartner}, {"parznak", "2026001"},
      {"datum_uhrady", QDate(2026, 3, 16)}, {"mena", SampleModule::Mena(t.s.owner, QStringLiteral("EUR"))},
      {"suma", "10"}};
  for (const auto& [s, v] : aPolia)
    pForm->Hlavicka.FieldByName(QString::fromLatin1(s)).SetValue(v);
  EXPECT_FALSE(pForm->FUpdate(true));
  pForm->bVizualny = false;
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Ručné nahrávanie a oprava úhrad nie je povolené !"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 32 AND :d > 0"), 1),
            QStringLiteral("0"));
  FreeTriedaForm(pForm);
}

// The overview lists a payment with its paying and paid documents, its partner with
// the short name and the paid invoice's due date.
TEST(UCT_UhradyZaznam, TheOverviewListsAPaymentWithItsInvoice) {
  TUhradyClient t;
  const int nFaktura = t.Faktura("EUR", "1", "100", "100", "0");
  const int nDoklad = t.Doklad(QStringLiteral("EUR"), "1", {0, "40", "40", true, nFaktura});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  const std::unique_ptr<TSYS_PrehladGridForm> pPrehlad = CreatePrehladTriedy(33);
  pPrehlad->nZlozkaG = 32;
  pPrehlad->nTriedaG = 33;
  ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  TSYS_DataSet& h = pPrehlad->Hlavicka;
  ASSERT_EQ(h.RecordCount(), 1);
  const auto pole = [&h](const char* s) { return h.FieldByName(QString::fromLatin1(s)).AsString(); };
  EXPECT_EQ(pole("prv_doklad_refer"), t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), nDoklad));
  EXPECT_EQ(pole("parovy_refer"), t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), nFaktura));
  EXPECT_EQ(pole("partner_refer"), t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), t.nPartner));
  EXPECT_EQ(pole("sknazov"), QStringLiteral("Odberateľ"));
  EXPECT_EQ(h.FieldByName(QStringLiteral("d_splatnosti")).AsDate(), QDate(2026, 4, 15));
  EXPECT_EQ(pole("mena_refer"), QStringLiteral("EUR"));
  EXPECT_EQ(h.FieldByName(QStringLiteral("suma")).AsCurrency(), Currency(40));

  // As the user sees the list and the record.
  pPrehlad->resize(1300, 160);
  pPrehlad->show();
  QApplication::processEvents();
  EXPECT_TRUE(pPrehlad->grab().save(QStringLiteral("/tmp/reg-uhrady-prehlad.png")));
  std::unique_ptr<TSYS_SubjektForm> pForm;
  ASSERT_TRUE(CreateTriedaForm(33, pForm) && pForm->FRetrieve(h.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger()));
  pForm->resize(720, 300);
  pForm->show();
  QApplication::processEvents();
  EXPECT_TRUE(pForm->grab().save(QStringLiteral("/tmp/reg-uhrady-form.png")));
  FreeTriedaForm(pForm);
}
