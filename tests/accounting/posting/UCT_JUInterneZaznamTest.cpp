#include "accounting/posting/UCT_JUInterneForm.h"
#include "accounting/posting/JUInterneClient.h"
#include "accounting/posting/UCT_JUInterneZaznam.h"

#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int nTrieda = TUCT_JUInterneZaznam::nTrieda, nZlozka = TUCT_JUInterneZaznam::nZlozka;

// "riadok|strana|zaklad|dph|datum" of the document's VAT records.
const QString sZaznamy = QStringLiteral(
    "SELECT coalesce(string_agg(concat_ws('|', prv_riadok, strana, zaklad::numeric(19,2), dph::numeric(19,2), datum), ';' "
    "ORDER BY prv_riadok), '') FROM ksz.suma_dph WHERE prv_doklad = :d");
// "stav|suma_pri|suma_vyd|lines" of the stored document, each line
// "riadok:operacia:mimoriadny:opravny:odsek:suma_r".
const QString sDoklad = QStringLiteral(
    "SELECT concat_ws('|', h.stav, h.suma_pri::numeric(19,2), h.suma_vyd::numeric(19,2), (SELECT string_agg(concat_ws(':', "
    "p.riadok, p.operacia, p.mimoriadny, p.opravny, coalesce(p.odsek, ''), p.suma_r::numeric(19,2)), ' ' ORDER BY p.riadok) "
    "FROM ksz.ju_interne_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu)) "
    "FROM ksz.ju_interne_hlavicka h WHERE h.cislo_subjektu = :d");

} // namespace

// Code saves an internal document through the class's record: a direct expense with
// input VAT writes its input VAT record by its deduction code, an extraordinary
// income its output VAT record, an income without VAT none. The totals count the
// ordinary lines' amounts and the VAT of every line: the extraordinary line's own
// amount is only its base. A new date moves the VAT records; a deleted line takes
// its record along and the totals follow; the overview deletes the document with
// every record it left.
// A new document is dated, with its rate, by the session's working date (14 May
// 2026), not by the clock, in the main currency and with nothing summed.
TEST(UCT_JUInterneZaznam, NewDocumentTakesTheWorkingDate) {
  TInterny t;
  const std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(nTrieda);
  ASSERT_TRUE(z);
  ASSERT_TRUE(z->FReset(nZlozka)) << t.s.Messages().toStdString();
  EXPECT_EQ(z->Pole("datum").AsDate(), QDate(2026, 5, 14));
  EXPECT_EQ(z->Pole("datum_kurzu").AsDate(), QDate(2026, 5, 14));
  EXPECT_EQ(z->Pole("kurz").AsCurrency(), Currency(1));
  EXPECT_EQ(z->Pole("suma_vyd").AsCurrency(), Currency());
}

TEST(UCT_JUInterneZaznam, LinesWriteTheirVatAndTheTotalsFollow) {
  TInterny t;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
  auto* z = dynamic_cast<TUCT_JUInterneZaznam*>(p.get());
  ASSERT_TRUE(z);
  ASSERT_TRUE(t.Uloz(*z, {{"-", "100", t.nKodVst, "1", false, t.nV01},
                          {"+", "50", t.nKodVys, "", true, t.nP20},
                          {"+", "30", 0, "", false, t.nP01}}))
      << t.s.Messages().toStdString();
  const int nDoklad = z->nCislo_subjektu;
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|100.00|20.00|2026-06-10;2|VYS|50.00|10.00|2026-06-10"));
  EXPECT_EQ(t.Text(sDoklad, nDoklad), QStringLiteral("Z|40.00|120.00|1:-:N:N:1:100.00 2:+:A:N::50.00 3:+:N:N::30.00"));
  EXPECT_EQ(GetReferSubjektu(nDoklad).trimmed(), QStringLiteral("ID000001"));

  z->Hlavicka.Edit();
  z->Pole("datum").SetAsDate(QDate(2026, 6, 20));
  ASSERT_TRUE(z->FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|100.00|20.00|2026-06-20;2|VYS|50.00|10.00|2026-06-20"));

  ASSERT_TRUE(z->Polozka.Locate(QStringLiteral("riadok"), 1));
  ASSERT_TRUE(z->FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("2|VYS|50.00|10.00|2026-06-20"));
  EXPECT_EQ(t.Text(sDoklad, nDoklad), QStringLiteral("Z|40.00|0.00|2:+:A:N::50.00 3:+:N:N::30.00"));

  auto prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_JUInternePrehlad"));
  ASSERT_TRUE(prehlad);
  prehlad->nTriedaG = nTrieda;
  prehlad->nZlozkaG = nZlozka;
  ASSERT_TRUE(prehlad->FDelete(nDoklad)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d) + "
                                  "(SELECT count(*) FROM ksz.ju_interne_polozka WHERE cislo_subjektu = :d) + "
                                  "(SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d)"),
                   nDoklad),
            QStringLiteral("0"));
}

// A negative extraordinary line corrects an earlier one: it is marked corrective.
TEST(UCT_JUInterneZaznam, NegativeExtraordinaryLineIsCorrective) {
  TInterny t;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
  auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
  ASSERT_TRUE(t.Uloz(z, {{"-", "-100", t.nKodVst, "1", true, t.nV20}})) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sDoklad, z.nCislo_subjektu), QStringLiteral("Z|0.00|-20.00|1:-:A:A:1:-100.00"));
}

// Each check refuses the first line with its own message, and nothing of the
// document is written.
TEST(UCT_JUInterneZaznam, LineChecksRefuseAndWriteNothing) {
  using TRiadok = TInterny::TRiadok;
  const struct {
    const char* sNazov;
    TRiadok riadok;
    std::function<void(TSYS_DokladZaznam&)> fUprav;
    const char* sSprava;
  } aCases[] = {
      {"no text", {"-", "10"}, [](TSYS_DokladZaznam& z) { z.Polozka.FieldByName(QStringLiteral("text_r")).Clear(); },
       "Text riadku je povinný údaj ! "},
      {"unknown operation", {"P", "10"}, {}, "Neplatný kód operácie !"},
      {"extraordinary collection", {"I", "10", 0, "", true}, {},
       "Mimoriadny daňový doklad - povolený kód operácie je \"+\" alebo \"-\" !"},
      {"payment without symbol", {"U", "10"}, {}, "Variabilný symbol je povinný údaj !"},
      {"payment without partner", {"U", "10"},
       [](TSYS_DokladZaznam& z) { z.Polozka.FieldByName(QStringLiteral("parznak")).SetAsString(QStringLiteral("77")); },
       "Pre inkaso/úhradu bez párového dokladu obchodný partner je povinný údaj !"},
      {"expense with VAT and deduction code 4", {"-", "10", -1, "4"}, {}, "Neplatný kód podľa §20 !"},
      {"extraordinary without VAT code", {"-", "10", 0, "", true}, {},
       "Mimoriadny daňový doklad - kód DPH je povinný údaj !"},
      {"no kind", {"-", "10"}, [](TSYS_DokladZaznam& z) { z.Polozka.FieldByName(QStringLiteral("ucet")).Clear(); },
       "Druh príjmov a výdavkov je povinný údaj !"},
      {"header without date", {"-", "10"}, [](TSYS_DokladZaznam& z) { z.Pole("datum").Clear(); },
       "Evidenčný dátum je povinný údaj !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TInterny t;
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
    auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
    ASSERT_TRUE(z.FReset(nZlozka));
    z.Pole("nazov").SetAsString(QStringLiteral("Interný doklad"));
    z.Pole("datum").SetAsDate(QDate(2026, 6, 10));
    ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
    const auto pole = [&z](const char* s) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(s)); };
    pole("operacia").SetAsString(QString::fromLatin1(c.riadok.sOperacia));
    pole("suma_r").SetAsCurrency(Currency(QString::fromLatin1(c.riadok.sSuma)));
    if (c.riadok.nSadzba != 0)
      pole("sadzba").SetAsInteger(t.nKodVst);
    pole("odsek").SetAsString(QString::fromLatin1(c.riadok.sOdsek));
    pole("mimoriadny").SetAsString(c.riadok.bMimoriadny ? QStringLiteral("A") : QStringLiteral("N"));
    pole("ucet").SetAsInteger(t.nV01);
    if (c.fUprav)
      c.fUprav(z);
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.ju_interne_hlavicka) + "
                                    "(SELECT count(*) FROM ksz.ju_interne_polozka) + (SELECT count(*) FROM ksz.suma_dph) + "
                                    "(SELECT count(*) FROM ksz.subjekty WHERE zlozka = 54)")),
              QStringLiteral("0"));
  }
}

// The form shows a saved document with its totals and lines; a document a function
// made of no document keeps its source.
TEST(UCT_JUInterneForm, ShownDocument) {
  TInterny t;
  int nDoklad = 0;
  {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
    auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
    ASSERT_TRUE(t.Uloz(z, {{"-", "100", t.nKodVst, "1", false, t.nV01}, {"+", "30", 0, "", false, t.nP01}}))
        << t.s.Messages().toStdString();
    nDoklad = z.nCislo_subjektu;
  }
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_interne_hlavicka SET prv_doklad = -10 WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nDoklad}});
  TUCT_JUInterneForm f;
  f.bVizualny = true;
  ASSERT_TRUE(f.FRetrieve(nDoklad)) << t.s.Messages().toStdString();
  f.resize(900, 600);
  f.show();
  // The form takes the name of its folder, which the double-entry one does not share.
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Interné doklady JÚ"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("suma_vyd")).AsCurrency(), Currency(120));
  EXPECT_EQ(f.Polozka.RecordCount(), 2);
  EXPECT_FALSE(f.IsCiselnikEnabled(f.DBPrv_doklad_refer));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-interny.png"))));
}

// While the last VAT period of the document's year is closed (December of a monthly
// payer, the fourth quarter of a quarterly one), the user's line with a VAT code is
// refused with the reason and nothing of the document is written; a line without
// VAT is still saved.
TEST(UCT_JUInterneForm, VatLineInAClosedVatYearIsRefused) {
  const struct {
    const char *sMesacny, *sObdobie;
  } aCases[] = {{"A", "013"}, {"N", "500"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sObdobie);
    TInterny t;
    t.Obdobie(c.sMesacny, c.sObdobie);
    TUCT_JUInterneForm f;
    f.bVizualny = true;
    EXPECT_FALSE(t.Uloz(f.Doklad(), {{"-", "100", t.nKodVst, "1", false, t.nV01}}));
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Posledné daňové obdobie roka 2026 je uzavreté, nahrávanie alebo zmena "
                                             "dokladov s kódom DPH nie je povolené !"));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.ju_interne_hlavicka) + "
                                    "(SELECT count(*) FROM ksz.ju_interne_polozka) + (SELECT count(*) FROM ksz.suma_dph) + "
                                    "(SELECT count(*) FROM ksz.subjekty WHERE zlozka = 54)")),
              QStringLiteral("0"));
    f.FCancel(false);
    t.s.prompter.aMessages.clear();
    EXPECT_TRUE(t.Uloz(f.Doklad(), {{"-", "100", 0, "", false, t.nV01}})) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sDoklad, f.nCislo_subjektu), QStringLiteral("Z|0.00|100.00|1:-:N:N::100.00"));
  }
}
