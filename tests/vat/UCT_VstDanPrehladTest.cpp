#include "vat/VatClient.h"

#include "support/QStringPrint.h"
#include "system/ui/forms/SYS_DokladForm.h"

#include <gtest/gtest.h>

namespace {

const QString sStav = QStringLiteral("SELECT stav FROM ksz.danove_doklady_hlavicka WHERE cislo_subjektu = :d");

struct TPripad {
  const char* sNazov;
  bool bVstup;
  bool bPokladna; // made for a cash expense document
  QList<TVatClient::TRiadok> aRiadky;
  QStringList aDennik;
};

} // namespace

// The journal lines of a posted VAT document: input VAT on the debit side of the
// code's VAT account against the template's account, output VAT mirrored, a line
// without template of a document made for a cash document against the cash desk's
// account, a negative VAT as it is.
TEST(UCT_VstDanPrehlad, PostingBooksEachLinesVat) {
  const TPripad cases[] = {
      {"vstup", true, false, {{"100"}}, {QStringLiteral("343020|518001|20.00")}},
      {"záporná DPH", true, false, {{"-50"}}, {QStringLiteral("343020|518001|-10.00")}},
      {"výstup", false, false, {{"100"}}, {QStringLiteral("518001|343020|20.00")}},
      {"pokladňa", true, true, {{"100", -1, QStringLiteral("1"), 0}, {"10"}},
       {QStringLiteral("343020|211001|20.00"), QStringLiteral("343020|518001|2.00")}},
  };
  for (const TPripad& c : cases) {
    SCOPED_TRACE(c.sNazov);
    TVatClient t;
    const int nDoklad = t.Doklad(c.bVstup, QDate(2026, 6, 1), c.aRiadky, c.bPokladna ? t.PokladnicnyDoklad() : 0);
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    const QStringList aLog = t.Uctuj(c.bVstup, nDoklad);
    EXPECT_EQ(t.Dennik(nDoklad), c.aDennik) << aLog.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(t.Text(sStav, nDoklad), QStringLiteral("R"));
  }
}

// A line whose VAT rounds to nothing, or a line without template outside the cash
// rule, stops its document: the log names the document and the line, and nothing
// of the document is posted.
TEST(UCT_VstDanPrehlad, ALineThatCannotBePostedStopsItsDocument) {
  struct {
    const char* sNazov;
    QList<TVatClient::TRiadok> aRiadky;
    const char* sSprava;
  } cases[] = {
      {"nulová DPH", {{"100"}, {"0.02"}}, "Doklad \"VDD00001\" riadok č. 2 - suma DPH sa rovná nule !"},
      {"bez kontácie", {{"100"}, {"10", -1, QStringLiteral("1"), 0}}, "Doklad \"VDD00001 r. 2\" nemá vyplnenú kontáciu !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sNazov);
    TVatClient t;
    const int nDoklad = t.Doklad(true, QDate(2026, 6, 1), c.aRiadky);
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    ASSERT_EQ(t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), nDoklad),
              QStringLiteral("VDD00001"));
    const QStringList aLog = t.Uctuj(true, nDoklad);
    EXPECT_TRUE(aLog.contains(QStringLiteral("Chyba|") + QString::fromUtf8(c.sSprava))) << aLog.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(t.Dennik(nDoklad), QStringList());
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 23")), QStringLiteral("0"));
    EXPECT_EQ(t.Text(sStav, nDoklad), QStringLiteral("Z"));
  }
}

// Deleting a document deletes the VAT records of its lines; a posted document and
// one whose VAT period is closed are not deleted, and keep their records.
TEST(UCT_VstDanPrehlad, DeletingADocument) {
  TVatClient t;
  const QString sZaznamy = QStringLiteral("SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d");
  const int nZmazat = t.Doklad(true, QDate(2026, 6, 1), {{"100"}, {"50"}, {"20"}});
  const int nZauctovany = t.Doklad(true, QDate(2026, 6, 1), {{"100"}});
  const int nUzavrety = t.Doklad(true, QDate(2026, 6, 1), {{"100"}});
  ASSERT_TRUE(nZmazat > 0 && nZauctovany > 0 && nUzavrety > 0) << t.s.Messages().toStdString();
  t.Uctuj(true, nZauctovany);
  ASSERT_EQ(t.Text(sStav, nZauctovany), QStringLiteral("R"));

  auto prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_VstDanPrehlad"));
  prehlad->nTriedaG = TVatClient::nTriedaVst;
  prehlad->nZlozkaG = TVatClient::nZlozkaVst;
  ASSERT_TRUE(prehlad->FDelete(nZmazat)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nZmazat), QStringLiteral("0"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 25")), QStringLiteral("2"));

  EXPECT_FALSE(prehlad->FDelete(nZauctovany));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !")))
      << t.s.Messages().toStdString();
  t.Obdobie("A", "007");
  EXPECT_FALSE(prehlad->FDelete(nUzavrety));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Doklad je po uzávierke DPH, vymazanie nie je povolené !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nZauctovany), QStringLiteral("1"));
  EXPECT_EQ(t.Text(sZaznamy, nUzavrety), QStringLiteral("1"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.danove_doklady_hlavicka")), QStringLiteral("2"));
}

// The document lists show the state as its text, the date as the bookkeeper reads
// it and the amount with two decimals: the internal documents' and both VAT lists.
TEST(UCT_VstDanPrehlad, DocumentListsShowStateDateAndAmount) {
  struct {
    const char* sPrehlad;
    int nTrieda, nZlozka;
    const char* sHlavicka; // the header row of record :d
    const char* sStav;
  } cases[] = {
      {"TUCT_InternePrehlad", 23, 230,
       "INSERT INTO ksz.interne_doklady_hlavicka (cislo_subjektu, stav, datum, suma) "
       "VALUES (:d, 'R', DATE '2026-06-01', 1234.5)",
       "Rozúčtovaný"},
      {"TUCT_VstDanPrehlad", TVatClient::nTriedaVst, TVatClient::nZlozkaVst,
       "INSERT INTO ksz.danove_doklady_hlavicka (cislo_subjektu, typ, stav, datum, suma) "
       "VALUES (:d, 'U', 'R', DATE '2026-06-01', 1234.5)",
       "Rozúčtovaný"},
      {"TUCT_VysDanPrehlad", TVatClient::nTriedaVys, TVatClient::nZlozkaVys,
       "INSERT INTO ksz.danove_doklady_hlavicka (cislo_subjektu, typ, stav, datum, suma) "
       "VALUES (:d, 'U', 'S', DATE '2026-06-01', 1234.5)",
       "Stornovaný"},
  };
  TVatClient t;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sPrehlad);
    const int nDoklad = t.Zaznam(c.nZlozka, QStringLiteral("ZOBRAZ01"));
    t.s.owner.Exec(QString::fromLatin1(c.sHlavicka), {{QStringLiteral("d"), nDoklad}});
    auto prehlad = TSYS_PrehladRegistry::Instance().Create(QString::fromLatin1(c.sPrehlad));
    prehlad->nTriedaG = c.nTrieda;
    prehlad->nZlozkaG = c.nZlozka;
    ASSERT_TRUE(prehlad->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
    TSYS_DataSet& h = prehlad->Hlavicka;
    ASSERT_TRUE(h.Locate(QStringLiteral("cislo_subjektu"), nDoklad));
    const auto text = [&](const char* s) { return h.FieldByName(QString::fromLatin1(s)).DisplayText(); };
    EXPECT_EQ(text("stav"), QString::fromUtf8(c.sStav));
    EXPECT_EQ(text("datum"), QStringLiteral("01.06.2026"));
    EXPECT_EQ(text("suma"), QStringLiteral("1 234,50"));
  }
}

// Deleting a document deletes the VAT records of its lines in line order; when the
// record of one line cannot be deleted, nothing of the document is deleted and the
// message names the document, for both kinds.
TEST(UCT_VstDanPrehlad, DeletingStopsWholeWhenALinesRecordCannotBeDeleted) {
  for (bool bVstup : {true, false}) {
    SCOPED_TRACE(bVstup ? "vstup" : "výstup");
    TVatClient t;
    // The records' deletes are logged; a record with the base 13 refuses its delete.
    t.s.AsOwner(QStringLiteral(
        "CREATE TABLE ksz.test_vymazane_dph (poradie serial, prv_doklad integer, prv_riadok integer); "
        "CREATE FUNCTION ksz.test_vymaz_dph() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN "
        "IF OLD.zaklad = 13 THEN RAISE EXCEPTION 'záznam sa nedá vymazať'; END IF; "
        "INSERT INTO ksz.test_vymazane_dph (prv_doklad, prv_riadok) VALUES (OLD.prv_doklad, OLD.prv_riadok); "
        "RETURN OLD; END $$; "
        "CREATE TRIGGER test_vymaz_dph BEFORE DELETE ON ksz.suma_dph FOR EACH ROW EXECUTE FUNCTION ksz.test_vymaz_dph();"));
    const int nZmazat = t.Doklad(bVstup, QDate(2026, 6, 1), {{"100"}, {"50"}, {"20"}});
    const int nZlyha = t.Doklad(bVstup, QDate(2026, 6, 1), {{"100"}, {"13"}, {"20"}});
    ASSERT_TRUE(nZmazat > 0 && nZlyha > 0) << t.s.Messages().toStdString();
    auto prehlad = TSYS_PrehladRegistry::Instance().Create(bVstup ? QStringLiteral("TUCT_VstDanPrehlad")
                                                                  : QStringLiteral("TUCT_VysDanPrehlad"));
    prehlad->nTriedaG = bVstup ? TVatClient::nTriedaVst : TVatClient::nTriedaVys;
    prehlad->nZlozkaG = bVstup ? TVatClient::nZlozkaVst : TVatClient::nZlozkaVys;
    const QString sPoradie = QStringLiteral("SELECT coalesce(string_agg(prv_riadok::text, ' ' ORDER BY poradie), '') "
                                            "FROM ksz.test_vymazane_dph WHERE prv_doklad = :d");
    ASSERT_TRUE(prehlad->FDelete(nZmazat)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sPoradie, nZmazat), QStringLiteral("1 2 3"));

    EXPECT_FALSE(prehlad->FDelete(nZlyha));
    const QString sCislo = t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), nZlyha);
    ASSERT_FALSE(sCislo.isEmpty());
    EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Chyba pri vymazaní %1 daňového dokladu č. %2 !")
                                            .arg(bVstup ? QStringLiteral("vstupného") : QStringLiteral("výstupného"), sCislo)))
        << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sPoradie, nZlyha), QString());
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d) || '|' || "
                                    "(SELECT count(*) FROM ksz.danove_doklady_polozka WHERE cislo_subjektu = :d) || '|' || "
                                    "(SELECT count(*) FROM ksz.danove_doklady_hlavicka WHERE cislo_subjektu = :d)"),
                     nZlyha),
              QStringLiteral("3|3|1"));
  }
}
