#include "vat/UCT_DanovyDokladZaznam.h"

#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "vat/VatClient.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const QString sZaznamy = QStringLiteral(
    "SELECT string_agg(concat_ws('|', prv_riadok, strana, dph_mesiac, dph_rok, opravne, zaklad::numeric(19,2), "
    "dph::numeric(19,2), upr_dph::numeric(19,2), datum), ';' ORDER BY prv_riadok) FROM ksz.suma_dph WHERE prv_doklad = :d");
// "typ stav suma | riadok:text_r:dph ..." of a document.
const QString sDoklad = QStringLiteral(
    "SELECT concat_ws('|', h.typ || h.stav, h.suma::numeric(19,2), (SELECT string_agg(concat_ws(':', p.riadok, p.text_r, "
    "p.dph::numeric(19,2)), ' ' ORDER BY p.riadok) FROM ksz.danove_doklady_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu)) "
    "FROM ksz.danove_doklady_hlavicka h WHERE h.cislo_subjektu = :d");

struct TRiadok {
  const char* sSuma;
  const char* sOdsek; // input lines only
};

// A new VAT document of class nTrieda in the record z, dated 10 June 2026, with the
// lines aRiadky, each saved as it is entered, as a document's save writes its line's
// VAT record; false after the first refused save.
bool Uloz(TVatClient& t, TSYS_DokladZaznam& z, int nTrieda, const QList<TRiadok>& aRiadky) {
  const bool bVstup = nTrieda == TVatClient::nTriedaVst;
  if (!z.FReset(bVstup ? TVatClient::nZlozkaVst : TVatClient::nZlozkaVys))
    return false;
  z.Pole("nazov").SetAsString(QStringLiteral("Samozdanenie"));
  z.Pole("datum").SetAsDate(QDate(2026, 6, 10));
  z.Pole("partner").SetAsInteger(t.nPartner);
  for (const TRiadok& r : aRiadky) {
    if (!z.FResetPolozka())
      return false;
    z.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(bVstup ? t.nKodVst : t.nKodVys);
    z.Polozka.FieldByName(QStringLiteral("odsek")).SetAsString(bVstup ? QString::fromLatin1(r.sOdsek) : QString());
    z.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
    z.Polozka.FieldByName(QStringLiteral("kontacia")).SetAsInteger(t.nKontacia);
    if (!z.FUpdate(true))
      return false;
  }
  return true;
}

} // namespace

// Code saves an input and an output VAT document of two lines through the class's
// record alone and builds no widget: each line writes its VAT record of the
// document's side and period (an input line's deducted VAT by its §20 code), the
// header is typed by the class, entered, and totals the records' VAT; a new date of
// the header moves every record into that date's period, and a deleted line's record
// goes with it.
TEST(UCT_DanovyDokladZaznam, SavesTwoLinesWithoutAWidget) {
  const struct {
    const char* sNazov;
    int nTrieda;
    const char *sZaznamy, *sDoklad, *sPresunute, *sPoVymazani;
  } aCases[] = {
      {"vstup", TVatClient::nTriedaVst,
       "1|VST|006|2026|N|100.00|20.00|20.00|2026-06-10;2|VST|006|2026|N|50.00|10.00|5.00|2026-06-10",
       "UZ|30.00|1:Samozdanenie:20.00 2:Samozdanenie:10.00",
       "1|VST|005|2026|A|100.00|20.00|20.00|2026-05-20;2|VST|005|2026|A|50.00|10.00|5.00|2026-05-20",
       "UZ|10.00|2:Samozdanenie:10.00"},
      {"výstup", TVatClient::nTriedaVys,
       "1|VYS|006|2026|N|100.00|20.00|20.00|2026-06-10;2|VYS|006|2026|N|50.00|10.00|10.00|2026-06-10",
       "IZ|30.00|1:Samozdanenie:20.00 2:Samozdanenie:10.00",
       "1|VYS|005|2026|A|100.00|20.00|20.00|2026-05-20;2|VYS|005|2026|A|50.00|10.00|10.00|2026-05-20",
       "IZ|10.00|2:Samozdanenie:10.00"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TVatClient t;
    ASSERT_GT(TCreatedWidgets::RecordForm(c.nTrieda), 0) << "the count sees a VAT document form's widgets";
    const TCreatedWidgets created;
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(c.nTrieda);
    auto* z = dynamic_cast<TUCT_DanovyDokladZaznam*>(p.get());
    ASSERT_TRUE(z);
    ASSERT_TRUE(Uloz(t, *z, c.nTrieda, {{"100", "1"}, {"50", "3"}})) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sZaznamy, z->nCislo_subjektu), QString::fromLatin1(c.sZaznamy));
    EXPECT_EQ(t.Text(sDoklad, z->nCislo_subjektu), QString::fromUtf8(c.sDoklad));

    z->Hlavicka.Edit();
    z->Pole("datum").SetAsDate(QDate(2026, 5, 20));
    ASSERT_TRUE(z->FUpdate(true)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sZaznamy, z->nCislo_subjektu), QString::fromLatin1(c.sPresunute));

    // A deleted line takes its record along and the total follows.
    ASSERT_TRUE(z->Polozka.Locate(QStringLiteral("riadok"), 1));
    ASSERT_TRUE(z->FDeletePolozka(true)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sZaznamy, z->nCislo_subjektu), QString::fromLatin1(c.sPresunute).section(QLatin1Char(';'), 1));
    EXPECT_EQ(t.Text(sDoklad, z->nCislo_subjektu), QString::fromUtf8(c.sPoVymazani));
    EXPECT_EQ(created.Count(), 0);
  }
}

// A new document of either side is entered in the main currency at rate 1 and dated,
// with its rate, by the session's working date (14 May 2026), not by the clock.
TEST(UCT_DanovyDokladZaznam, NewDocumentTakesTheWorkingDate) {
  TVatClient t;
  for (const int nTrieda : {TVatClient::nTriedaVst, TVatClient::nTriedaVys}) {
    SCOPED_TRACE(nTrieda);
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->FReset(nTrieda == TVatClient::nTriedaVst ? TVatClient::nZlozkaVst : TVatClient::nZlozkaVys))
        << t.s.Messages().toStdString();
    EXPECT_EQ(p->Pole("datum").AsDate(), QDate(2026, 5, 14));
    EXPECT_EQ(p->Pole("datum_kurzu").AsDate(), QDate(2026, 5, 14));
    EXPECT_EQ(p->Pole("stav").AsString().trimmed(), QStringLiteral("Z"));
    EXPECT_EQ(p->Pole("kurz").AsCurrency(), Currency(1));
  }
}

// A check of the record refuses the first line's save with its message alone, and
// nothing of the document is written: no header, line, VAT record or register row.
TEST(UCT_DanovyDokladZaznam, RefusalWritesNothing) {
  const struct {
    const char* sNazov;
    int nTrieda;
    TRiadok riadok;
    std::function<void(TSYS_DokladZaznam&)> fUprav;
    const char* sSprava;
  } aCases[] = {
      {"input line without amount", TVatClient::nTriedaVst, {"0", "1"}, {}, "Suma riadku je povinný údaj !"},
      {"output line without amount", TVatClient::nTriedaVys, {"0", ""}, {}, "Suma riadku je povinný údaj !"},
      {"input line with a §20 code 4", TVatClient::nTriedaVst, {"100", "4"}, {}, "Neplatný kód podľa §20 !"},
      {"input line without a §20 code", TVatClient::nTriedaVst, {"100", ""}, {}, "Neplatný kód podľa §20 !"},
      {"line without VAT code", TVatClient::nTriedaVst, {"100", "1"},
       [](TSYS_DokladZaznam& z) { z.Polozka.FieldByName(QStringLiteral("sadzba")).Clear(); },
       "Kód DPH je povinný údaj !"},
      {"header without text", TVatClient::nTriedaVys, {"100", ""},
       [](TSYS_DokladZaznam& z) { z.Pole("nazov").SetAsString(QStringLiteral(" ")); }, "Text je povinný údaj !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TVatClient t;
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(c.nTrieda);
    auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
    const QStringList aPred = t.s.MessageTexts();
    // The save of the line is refused; a correction to make it refused goes in before.
    ASSERT_TRUE(z.FReset(c.nTrieda == TVatClient::nTriedaVst ? TVatClient::nZlozkaVst : TVatClient::nZlozkaVys));
    z.Pole("nazov").SetAsString(QStringLiteral("Samozdanenie"));
    z.Pole("datum").SetAsDate(QDate(2026, 6, 10));
    ASSERT_TRUE(z.FResetPolozka());
    z.Polozka.FieldByName(QStringLiteral("sadzba"))
        .SetAsInteger(c.nTrieda == TVatClient::nTriedaVst ? t.nKodVst : t.nKodVys);
    z.Polozka.FieldByName(QStringLiteral("odsek")).SetAsString(QString::fromLatin1(c.riadok.sOdsek));
    z.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(QString::fromLatin1(c.riadok.sSuma)));
    if (c.fUprav)
      c.fUprav(z);
    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_EQ(t.s.MessageTexts().mid(aPred.size()), QStringList{QString::fromUtf8(c.sSprava)});
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.danove_doklady_hlavicka) + "
                                    "(SELECT count(*) FROM ksz.danove_doklady_polozka) + (SELECT count(*) FROM ksz.suma_dph) + "
                                    "(SELECT count(*) FROM ksz.subjekty WHERE zlozka IN (25, 40, 41))")),
              QStringLiteral("0"));
  }
}
