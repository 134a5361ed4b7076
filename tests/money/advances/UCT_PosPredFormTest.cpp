#include "money/AdvanceClient.h"

#include "money/advances/UCT_PosPredForm.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_DokladForm.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString sZaznam = QStringLiteral(
    "SELECT string_agg(concat_ws('|', prv_riadok, strana, dph_mesiac, dph_rok, opravne, zaklad::numeric(19,2), "
    "dph::numeric(19,2), upr_dph::numeric(19,2), datum), ';') FROM ksz.suma_dph WHERE prv_doklad = :d");
const QString sHlavicka = QStringLiteral(
    "SELECT concat_ws('|', typ, stav, zaklad::numeric(19,2), dph::numeric(19,2), suma::numeric(19,2), kod_kv, "
    "dodatocne_kv, parznak, por_cislo_faktury, p_icdph, d_dodania, datum_kv) FROM ksz.preddavky_hlavicka "
    "WHERE cislo_subjektu = :d");
const QString sRiadok = QStringLiteral(
    "SELECT concat_ws('|', riadok, text_r, suma_r::numeric(19,2), suma_r_cm::numeric(19,2), dph::numeric(19,2)) "
    "FROM ksz.preddavky_polozka WHERE cislo_subjektu = :d");
const QString sNicZapisane = QStringLiteral(
    "SELECT (SELECT count(*) FROM ksz.preddavky_hlavicka) + (SELECT count(*) FROM ksz.preddavky_polozka) + "
    "(SELECT count(*) FROM ksz.suma_dph)");

} // namespace

// The line's amount is the gross amount of the advance: its VAT record splits it into
// base and VAT at the code's rate, on the input side in the open period; the header
// sums the record, and the advance takes the document, its VAT and its code.
TEST(UCT_PosPredForm, GrossAmountOfTheAdvanceGivesTheVatRecordAndLinksTheAdvance) {
  const struct {
    const char* sSuma;
    const char *sZaznam, *sHlavicka, *sRiadok, *sDPH;
  } cases[] = {
      {"100", "1|VST|005|2026|N|83.33|16.67|16.67|2026-05-10",
       "U|Z|83.33|16.67|100.00|B2|N|2026001|2026001|SK2020000001|2026-05-10|2026-05-10",
       "1|Záloha na tovar|100.00|100.00|16.67", "16.67"},
      {"120", "1|VST|005|2026|N|100.00|20.00|20.00|2026-05-10",
       "U|Z|100.00|20.00|120.00|B2|N|2026001|2026001|SK2020000001|2026-05-10|2026-05-10",
       "1|Záloha na tovar|120.00|120.00|20.00", "20.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sSuma);
    TAdvanceClient t;
    const int nZaloha = t.Zaloha({c.sSuma, c.sSuma});
    const int nDoklad = t.Doklad(nZaloha);
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sZaznam, nDoklad), QString::fromLatin1(c.sZaznam));
    EXPECT_EQ(t.Text(sHlavicka, nDoklad), QString::fromUtf8(c.sHlavicka));
    EXPECT_EQ(t.Text(sRiadok, nDoklad), QString::fromUtf8(c.sRiadok));
    EXPECT_EQ(t.StavZalohy(nZaloha), QStringLiteral("%1|%2|%3").arg(nDoklad).arg(QString::fromLatin1(c.sDPH)).arg(t.nKodVst));
    // The advance's partner, with its default constant symbol.
    EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', partner, konst_sym, zaloha) FROM ksz.preddavky_hlavicka "
                                    "WHERE cislo_subjektu = :d"),
                     nDoklad),
              QStringLiteral("%1|%2|%3").arg(t.nPartner).arg(t.nKonstSym).arg(nZaloha));
  }
}

// A document has exactly one line: a second one is refused, and so is deleting the
// line alone; the line and its VAT record stay.
TEST(UCT_PosPredForm, OneLineThatIsNeitherAddedTwiceNorDeletedAlone) {
  TAdvanceClient t;
  const int nDoklad = t.Doklad(t.Zaloha(t.Zaloha100()));
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  auto& f = t.Form();
  EXPECT_FALSE(f.FResetPolozka());
  EXPECT_EQ(t.s.prompter.aMessages.last().sText, QStringLiteral("Doklad môže mať práve jeden riadok !"));
  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 1));
  EXPECT_FALSE(f.FDeletePolozka(true));
  EXPECT_EQ(t.s.prompter.aMessages.last().sText,
            QStringLiteral("Vymazanie riadku nie je povolené, treba vymazať celý doklad !"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.preddavky_polozka WHERE cislo_subjektu = :d"), nDoklad),
            QStringLiteral("1"));
  EXPECT_EQ(t.Text(sZaznam, nDoklad), QStringLiteral("1|VST|005|2026|N|83.33|16.67|16.67|2026-05-10"));
}

// The advance lookup offers only provided advances that are undrawn and have no tax
// document; once its document is saved an advance is offered no more, and after the
// document is deleted it is offered again, with its tax document, VAT and code back
// at 0 and the VAT record gone.
TEST(UCT_PosPredForm, AdvanceIsOfferedOnlyWhileItHasNoTaxDocument) {
  TAdvanceClient t;
  const int nVolna = t.Zaloha(t.Zaloha100());                          // Z0001
  t.Zaloha({"100", "100", false, "I"});                                // Z0002: received
  t.Zaloha({"100", "100", false, "U", "10"});                          // Z0003: drawn
  const int nMinulyRok = t.Zaloha(t.Zaloha100());                      // Z0004: of 2025
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET rok = 2025 WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nMinulyRok}});
  TUCT_PosPredForm f;
  ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
  const QString sRefer = t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), nVolna);
  const QString sMinulyRok = t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), nMinulyRok);
  EXPECT_EQ(t.PonukaZaloh(f), sRefer + QLatin1Char(',') + sMinulyRok);

  const int nDoklad = t.Doklad(nVolna);
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.PonukaZaloh(f), sMinulyRok);

  ASSERT_TRUE(t.Vymaz(nDoklad)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.StavZalohy(nVolna), QStringLiteral("0|0.00|0"));
  EXPECT_EQ(t.Text(sNicZapisane), QStringLiteral("0"));
  EXPECT_EQ(t.PonukaZaloh(f), sRefer + QLatin1Char(',') + sMinulyRok);
}

// Deleting is refused, with nothing touched, for a document whose VAT record lies
// in a closed VAT period, a posted one and one whose advance has been drawn from.
TEST(UCT_PosPredForm, DeleteGuards) {
  const struct {
    const char* sNazov;
    const char* sZmena; // bound :d = the document, :z = its advance
    const char* sSprava;
  } cases[] = {
      {"uzavreté obdobie", "UPDATE ksz.lokal_param SET danove_obdobie = '006'",
       "Doklad je po uzávierke DPH, vymazanie nie je povolené !"},
      {"rozúčtovaný", "UPDATE ksz.preddavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d",
       "Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"},
      {"čerpaná záloha", "UPDATE ksz.zalohy SET suma_cerp = 50 WHERE cislo_subjektu = :z",
       "Zo zálohy \"%1\" už bolo čerpané, doklad nie je možné vymazať !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sNazov);
    TAdvanceClient t;
    const int nZaloha = t.Zaloha(t.Zaloha100());
    const int nDoklad = t.Doklad(nZaloha);
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    const QString sSql = QString::fromLatin1(c.sZmena);
    TSYS_Params params;
    if (sSql.contains(QLatin1String(":d")))
      params.Set(QStringLiteral("d"), nDoklad);
    if (sSql.contains(QLatin1String(":z")))
      params.Set(QStringLiteral("z"), nZaloha);
    t.s.owner.Exec(sSql, params);
    const QString sZalohaRefer =
        t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), nZaloha);
    EXPECT_FALSE(t.Vymaz(nDoklad));
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava).arg(sZalohaRefer))) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d"), nDoklad),
              QStringLiteral("1"));
    EXPECT_EQ(t.StavZalohy(nZaloha), QStringLiteral("%1|16.67|%2").arg(nDoklad).arg(t.nKodVst));
  }
}

// What the document or its line may not be: the Part's message, and nothing written.
TEST(UCT_PosPredForm, BadInputIsRefusedAndNothingIsWritten) {
  const struct {
    const char* sNazov;
    bool bZaloha;
    int nSadzba; // -1: the input code
    QDate dVyhotovenia;
    const char* sSprava;
  } cases[] = {
      {"bez zálohy", false, -1, QDate(2026, 5, 12), "Doklad zálohy je povinný údaj !"},
      {"vyhotovenie mimo roka", true, -1, QDate(2025, 12, 31), "Dátum vyhotovenia je mimo účtovného roka !"},
      {"bez dátumu vyhotovenia", true, -1, QDate(), "Dátum vyhotovenia je povinný údaj !"},
      {"bez kódu DPH", true, 0, QDate(2026, 5, 12), "Kód DPH je povinný údaj !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sNazov);
    TAdvanceClient t;
    const int nZaloha = t.Zaloha(t.Zaloha100());
    EXPECT_EQ(t.Doklad(c.bZaloha ? nZaloha : 0, c.nSadzba, c.dVyhotovenia), 0);
    EXPECT_EQ(t.s.prompter.aMessages.value(0).sText, QString::fromUtf8(c.sSprava)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sNicZapisane), QStringLiteral("0"));
    EXPECT_EQ(t.StavZalohy(nZaloha), QStringLiteral("0|0.00|0"));
  }
}

// The header alone is not saved without its advance, recording date or text.
TEST(UCT_PosPredForm, HeaderChecks) {
  const struct {
    const char *sNazov, *sPole;
    const char* sSprava;
  } cases[] = {
      {"bez zálohy", "zaloha", "Doklad zálohy je povinný údaj ! !"},
      {"bez dátumu evidencie", "d_evidencie", "Dátum evidencie je povinný údaj ! !"},
      {"bez dátumu vyhotovenia", "d_vyhotovenia", "Dátum vyhotovenia je povinný údaj !"},
      {"bez textu", "nazov", "Text do knihy je povinný údaj !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sNazov);
    TAdvanceClient t;
    const int nZaloha = t.Zaloha(t.Zaloha100());
    TUCT_PosPredForm f;
    ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
    f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Záloha na tovar"));
    f.FillLookup(&f.Hlavicka, QStringLiteral("zaloha"), nZaloha);
    f.Hlavicka.FieldByName(QString::fromLatin1(c.sPole)).Clear();
    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_EQ(t.s.prompter.aMessages.value(0).sText, QString::fromUtf8(c.sSprava)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sNicZapisane), QStringLiteral("0"));
  }
}

// A foreign-currency advance shows the document-currency amount and unit price,
// fixes the rate, and the line's main-currency unit price is its main-currency
// amount per unit; the VAT record splits that main-currency amount.
TEST(UCT_PosPredForm, ForeignCurrencyAdvance) {
  TAdvanceClient t;
  const int nZaloha = t.Zaloha({"100", "120", true});
  TUCT_PosPredForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Záloha na tovar"));
  f.FillLookup(&f.Hlavicka, QStringLiteral("zaloha"), nZaloha);
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString(), QStringLiteral("USD"));
  EXPECT_TRUE(f.DBSuma_r_cm->isVisible());
  EXPECT_TRUE(f.DBJedn_cena_cm->isVisible());
  EXPECT_FALSE(f.DBSuma_r->isVisible());
  EXPECT_FALSE(f.DBJedn_cena->isVisible());
  EXPECT_FALSE(f.DBKurz->isEnabled());
  EXPECT_FALSE(f.DBDatum_kurzu->isEnabled());
  EXPECT_FALSE(f.DBPocet_meny->isEnabled());
  EXPECT_EQ(f.lblCM->text(), QStringLiteral("USD:"));
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  auto pole = [&f](const char* s) -> TSYS_Field& { return f.Polozka.FieldByName(QString::fromLatin1(s)); };
  pole("sadzba").SetAsInteger(t.nKodVst);
  pole("mnozstvo").SetAsCurrency(Currency(3));
  pole("jedn_cena_cm").SetAsCurrency(Currency(40));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', jedn_cena, jedn_cena_cm::numeric(19,2), suma_r::numeric(19,2), "
                                  "suma_r_cm::numeric(19,2)) FROM ksz.preddavky_polozka WHERE cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("33.3333|40.00|100.00|120.00"));
  EXPECT_EQ(t.Text(sZaznam, f.nCislo_subjektu), QStringLiteral("1|VST|005|2026|N|83.33|16.67|16.67|2026-05-10"));

  // The next new document takes its currency and rate afresh.
  ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
  for (QWidget* p : {static_cast<QWidget*>(f.DBKurz), static_cast<QWidget*>(f.DBDatum_kurzu),
                     static_cast<QWidget*>(f.DBPocet_meny)})
    EXPECT_TRUE(p->isEnabled()) << p->objectName().toStdString();
  EXPECT_TRUE(TSYS_BaseForm::IsCiselnikEnabled(f.DBMena_refer));
  EXPECT_TRUE(f.DBSuma_r->isVisible());
}

// Choosing the main currency by hand sets the rate 1 per 1 unit on the issue date;
// another currency clears the rate fields; the captions follow the currency.
TEST(UCT_PosPredForm, CurrencyChosenByHand) {
  TAdvanceClient t;
  TUCT_PosPredForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
  auto pole = [&f](const char* s) -> TSYS_Field& { return f.Hlavicka.FieldByName(QString::fromLatin1(s)); };
  EXPECT_EQ(pole("typ").AsString(), QStringLiteral("U"));
  EXPECT_EQ(pole("d_evidencie").AsDate(), QDate(2026, 5, 14));
  f.FillLookup(&f.Hlavicka, QStringLiteral("mena"), t.nUSD);
  EXPECT_TRUE(pole("datum_kurzu").IsNull());
  EXPECT_EQ(pole("kurz").AsCurrency(), Currency());
  EXPECT_EQ(pole("pocet_meny").AsCurrency(), Currency());
  EXPECT_TRUE(f.DBSuma_r_cm->isVisible());
  EXPECT_FALSE(f.DBSuma_r->isVisible());

  pole("d_vyhotovenia").SetAsDate(QDate(2026, 5, 11));
  f.FillLookup(&f.Hlavicka, QStringLiteral("mena"), SYS_Global->GetHlavnaMenaID());
  EXPECT_EQ(pole("datum_kurzu").AsDate(), QDate(2026, 5, 11));
  EXPECT_EQ(pole("kurz").AsCurrency(), Currency(1));
  EXPECT_EQ(pole("pocet_meny").AsCurrency(), Currency(1));
  EXPECT_EQ(f.lblCM->text(), QStringLiteral("EUR:"));
  EXPECT_FALSE(f.DBSuma_r_cm->isVisible());
  EXPECT_TRUE(f.DBSuma_r->isVisible());
}

// Shown: the new line takes the advance's amount and the document's text, the amount
// cannot be typed, and the saved document is drawn (looked at as a picture).
TEST(UCT_PosPredForm, ShownFormWithASavedLine) {
  TAdvanceClient t;
  const int nZaloha = t.Zaloha({"120", "120"});
  TUCT_PosPredForm f;
  f.resize(1000, 720);
  f.show();
  ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Záloha na tovar"));
  f.FillLookup(&f.Hlavicka, QStringLiteral("zaloha"), nZaloha);
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("suma_r")).AsCurrency(), Currency(120));
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("text_r")).AsString(), QStringLiteral("Záloha na tovar"));
  EXPECT_FALSE(f.DBSuma_r->isEnabled());
  EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(f.DBZaloha_refer));
  // The code's pick settles the VAT date: the supply date, as the recording date lies
  // in the same period.
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKodVst);
  EXPECT_EQ(f.DatumDPH(), QDate(2026, 5, 10));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznam, f.nCislo_subjektu), QStringLiteral("1|VST|005|2026|N|100.00|20.00|20.00|2026-05-10"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("dph")).AsCurrency(), Currency(20));
  const QString sSubor = QDir::temp().filePath(QStringLiteral("kolmarx-danovy-doklad-zalohy.png"));
  EXPECT_TRUE(f.grab().save(sSubor));
}

// An advance that has got its tax document takes no second one, even from a save
// that never went through the pick list; the first document keeps the advance.
TEST(UCT_PosPredForm, SecondTaxDocumentOfOneAdvanceIsRefused) {
  TAdvanceClient t;
  const int nZaloha = t.Zaloha(t.Zaloha100());
  const int nPrvy = t.Doklad(nZaloha);
  ASSERT_GT(nPrvy, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Doklad(nZaloha), 0);
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Záloha Z0001 už má daňový doklad alebo bola čerpaná !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.StavZalohy(nZaloha), QStringLiteral("%1|16.67|%2").arg(nPrvy).arg(t.nKodVst));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.preddavky_hlavicka")), QStringLiteral("1"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph")), QStringLiteral("1"));
}

// The overview lists the documents with the state and the additional-statement flag
// as text and whether the supplier has its numbers.
TEST(UCT_PosPredPrehlad, ListsTheDocuments) {
  TAdvanceClient t;
  const int nDoklad = t.Doklad(t.Zaloha({"120", "120"}));
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  auto prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_PosPredPrehlad"));
  prehlad->nTriedaG = TAdvanceClient::nTrieda;
  prehlad->nZlozkaG = TAdvanceClient::nZlozka;
  ASSERT_TRUE(prehlad->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  TSYS_DataSet& h = prehlad->Hlavicka;
  ASSERT_EQ(h.RecordCount(), 1);
  QStringList aRiadok;
  for (const char* s : {"refer", "nazov", "stav", "partner_refer", "parznak", "mena_refer", "d_dodania", "dph", "suma",
                        "por_cislo_faktury", "kod_kv", "datum_kv", "dodatocne_kv", "je_ico", "je_dic", "je_icdph"})
    aRiadok << h.RowText(0, h.FieldByName(QString::fromLatin1(s)).Index());
  EXPECT_EQ(aRiadok.join(QLatin1Char('|')),
            QStringLiteral("DDPZ00001|Záloha na tovar|Zapísaný|P0001|2026001|EUR|10.05.2026|20,00|120,00|2026001|B2|"
                           "10.05.2026|Nie|N|N|A"));
}

// The VAT code lookup offers input codes valid on the supply date; the identification
// lookup offers the partner identifications of the document's supplier.
TEST(UCT_PosPredForm, CodeAndIdentificationLookups) {
  TAdvanceClient t;
  // Input codes: valid from 2026-06-01 only, and valid until 2026-04-30 only.
  for (auto [sRefer, sOd, sDo] : {std::tuple{"930", "2026-06-01", ""}, std::tuple{"931", "2025-01-01", "2026-04-30"}}) {
    const int n = t.Zaznam(26, QString::fromLatin1(sRefer));
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VST')"),
                   {{QStringLiteral("c"), n}});
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, platnost_do, "
                                  "sadzba) VALUES (:c, 1, :od, nullif(:do, '')::date, 20)"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("od"), QString::fromLatin1(sOd)},
                    {QStringLiteral("do"), QString::fromLatin1(sDo)}});
  }
  const int nIny = t.Zaznam(11, QStringLiteral("P0002"));
  for (auto [sRefer, sTyp, nPartner] : {std::tuple{"SK1", "P", t.nPartner}, std::tuple{"SK2", "P", nIny},
                                        std::tuple{"SK3", "V", 0}}) {
    const int n = t.Zaznam(360, QString::fromLatin1(sRefer));
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.evidencia_dic (cislo_subjektu, typ, partner) VALUES (:c, :t, "
                                  "nullif(:p, 0))"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("t"), QString::fromLatin1(sTyp)},
                    {QStringLiteral("p"), nPartner}});
  }
  TUCT_PosPredForm f;
  ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
  f.FillLookup(&f.Hlavicka, QStringLiteral("zaloha"), t.Zaloha(t.Zaloha100()));
  const struct {
    const char* sDodania;
    const char* sKody;
  } cases[] = {{"2026-05-10", "920"}, {"2026-04-30", "920,931"}, {"2026-06-01", "920,930"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sDodania);
    f.Hlavicka.FieldByName(QStringLiteral("d_dodania")).SetAsDate(QDate::fromString(QString::fromLatin1(c.sDodania), Qt::ISODate));
    // Of the test's own codes (the client's shipped ones begin otherwise).
    const QStringList aKody = t.Ponuka(f, QStringLiteral("sadzba"), 26).split(QLatin1Char(','));
    EXPECT_EQ(aKody.filter(QRegularExpression(QStringLiteral("^9"))).join(QLatin1Char(',')), QString::fromLatin1(c.sKody));
  }
  EXPECT_EQ(t.Ponuka(f, QStringLiteral("dic"), 360), QStringLiteral("SK1"));
}

// A posted document's line is not edited; its header is, after an information.
TEST(UCT_PosPredForm, PostedDocumentIsEditedOnlyInItsHeader) {
  TAdvanceClient t;
  const int nDoklad = t.Doklad(t.Zaloha(t.Zaloha100()));
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.preddavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nDoklad}});
  TUCT_PosPredForm f;
  ASSERT_TRUE(f.FRetrieve(nDoklad)) << t.s.Messages().toStdString();
  EXPECT_FALSE(f.FCanEdit(true));
  EXPECT_EQ(f.sCanEditMessage, QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! "
                                              "Pred opravou doklad najskôr stornujte !"));
  EXPECT_TRUE(f.FCanEdit(false));
  EXPECT_EQ(t.s.prompter.aMessages.last().sText,
            QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! "
                           "Pred celkovou opravou doklad najskôr stornujte !"));
}

// Once the last VAT period of the VAT date's year is closed, a VAT code picked for
// the line is cleared again with the refusal.
TEST(UCT_PosPredForm, CodeOfAYearWhoseLastPeriodIsClosedIsCleared) {
  TAdvanceClient t;
  const int nZaloha = t.Zaloha(t.Zaloha100());
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '013' WHERE rok = 2026"));
  TUCT_PosPredForm f;
  ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Záloha na tovar"));
  f.FillLookup(&f.Hlavicka, QStringLiteral("zaloha"), nZaloha);
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKodVst);
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("sadzba")).AsInteger(), 0);
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("sadzba_refer")).AsString(), QString());
  EXPECT_EQ(t.s.prompter.aMessages.last().sText,
            QStringLiteral("Posledné daňové obdobie roka 2026 je uzavreté, nahrávanie alebo zmena dokladov s kódom DPH "
                           "nie je povolené !"));
}

// The issue and recording dates of a saved document may change until it is posted
// or its VAT record lies in a closed VAT period; advance, partner, currency and
// supply date never change once it is saved.
TEST(UCT_PosPredForm, DatesOfASavedDocument) {
  const struct {
    const char* sNazov;
    const char* sZmena; // bound :d = the document
    bool bDatumy;
  } cases[] = {
      {"zapísaný", "SELECT 1 WHERE :d > 0", true},
      {"rozúčtovaný", "UPDATE ksz.preddavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d", false},
      {"uzavreté obdobie", "UPDATE ksz.lokal_param SET danove_obdobie = '006' WHERE :d > 0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sNazov);
    TAdvanceClient t;
    const int nDoklad = t.Doklad(t.Zaloha(t.Zaloha100()));
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    t.s.owner.Exec(QString::fromLatin1(c.sZmena), {{QStringLiteral("d"), nDoklad}});
    TUCT_PosPredForm f;
    f.show();
    ASSERT_TRUE(f.FRetrieve(nDoklad)) << t.s.Messages().toStdString();
    EXPECT_EQ(f.DBD_vyhotovenia->isEnabled(), c.bDatumy);
    EXPECT_EQ(f.DBD_evidencie->isEnabled(), c.bDatumy);
    EXPECT_FALSE(f.DBD_dodania->isEnabled());
    for (TSYS_ButtonEdit* p : {f.DBZaloha_refer, f.DBPartner_refer, f.DBMena_refer})
      EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(p)) << p->objectName().toStdString();
  }
}

// The corrected document's serial number comes along with it, read through its class.
TEST(UCT_PosPredForm, CorrectedDocumentBringsItsSerialNumber) {
  TAdvanceClient t;
  const int nPovodny = t.Doklad(t.Zaloha(t.Zaloha100()));
  ASSERT_GT(nPovodny, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.preddavky_hlavicka SET por_cislo_faktury = 'F-2026-17' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nPovodny}});
  TUCT_PosPredForm f;
  ASSERT_TRUE(f.FReset(TAdvanceClient::nZlozka));
  f.FillLookup(&f.Hlavicka, QStringLiteral("povodna_faktura"), nPovodny);
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("por_cislo_pov_faktury")).AsString(), QStringLiteral("F-2026-17"));
}
