/*
 * Exercises the control statement of class 58 in folder 60, both as a record saved by code and as
 * a form edited by the user. Code goes through TClientSession::UlozZaznam or CreateTriedaZaznam,
 * the user's path through TUCT_KVDPHForm, and the two are compared where they must differ, as in
 * the date of change. In the form a line's typ_riadku selects the page, and saving carries that
 * section's alias fields into the shared reference columns. The SQL helpers do not filter by
 * statement, so each test keeps just one in the database.
 */
#include "vat/UCT_KVDPHForm.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "vat/KVDPHClient.h"
#include "vat/UCT_KVDPHZaznam.h"

#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

using TPolia = TKVDPHClient::TPolia;

// Gives an empty text when nothing was reported, so a missing message fails the comparison instead
// of reading from an empty list.
QString Sprava(const TKVDPHClient& t) {
  return t.s.prompter.aMessages.isEmpty() ? QString() : t.s.prompter.aMessages.last().sText;
}

// The stored references of line nRiadok: "prv_doklad|opr_doklad|kod_clo|kod_druh", codes.
QString Odkazy(TKVDPHClient& t, int nRiadok) {
  // concat_ws skips NULLs, which would shift the later codes to the left; the '-' keeps each of
  // the four in its place. A line with two documents and no goods codes reads OF1|OF2|-|-. Lines
  // are picked by riadok alone, which is unique only while a single statement is stored.
  return t.Text(QStringLiteral("SELECT concat_ws('|', coalesce(p.refer, '-'), coalesce(o.refer, '-'), coalesce(c.refer, '-'), "
                               "coalesce(d.refer, '-')) FROM ksz.kv_dph_polozka l "
                               "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = l.prv_doklad "
                               "LEFT JOIN ksz.subjekty o ON o.cislo_subjektu = l.opr_doklad "
                               "LEFT JOIN ksz.subjekty c ON c.cislo_subjektu = l.kod_clo "
                               "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = l.kod_druh WHERE l.riadok = :r"),
                {{QStringLiteral("r"), nRiadok}});
}

} // namespace

// The header is checked in order: the kind, the period (a month or a quarter, not
// both), then the year; a refused statement is not written, and code saving one
// builds no window.
TEST(UCT_KVDPHForm, TheHeaderChecksInOrder) {
  TKVDPHClient t;
  // Month and quarter count as missing both when null and when 0, and the cases mix the two. The
  // third case lacks the period and the year and expects the period's message, which proves that
  // the period is checked before the year.
  const struct {
    const char* sNazov;
    QVariant vDruh, vMesiac, vStvrtrok, vRok;
    const char* sSprava;
  } aPripady[] = {
      {"month and quarter", QStringLiteral("R"), 5, 2, 2025, "Ako obdobie výkazu treba vyplniť mesiac alebo štvrťrok !"},
      {"neither", QStringLiteral("R"), QVariant(), 0, 2025, "Obdobie výkazu je povinný údaj !"},
      {"neither, nor a year", QStringLiteral("R"), 0, QVariant(), 0, "Obdobie výkazu je povinný údaj !"},
      {"without kind", QString(), 5, QVariant(), 2025, "Druh výkazu je povinný údaj !"},
      {"without year", QStringLiteral("O"), QVariant(), 3, QVariant(), "Rok výkazu je povinný údaj !"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    // Without this, a save refused silently would be matched against the previous case's message.
    t.s.prompter.aMessages.clear();
    // Starting at -1 means the 0 expected below has to be written by the call; a save that never
    // counted its widgets would not pass.
    int nWidgety = -1;
    EXPECT_EQ(TClientSession::UlozZaznam(58, 60,
                                         {{QStringLiteral("druh_vykazu"), c.vDruh}, {QStringLiteral("obdobie_mesiac"), c.vMesiac},
                                          {QStringLiteral("obdobie_stvrtrok"), c.vStvrtrok},
                                          {QStringLiteral("obdobie_rok"), c.vRok}},
                                         nWidgety),
              0);
    EXPECT_EQ(Sprava(t), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(nWidgety, 0);
  }
  // Taken after the loop, so it covers all the refused saves at once.
  EXPECT_EQ(t.Pocet("kv_dph_hlavicka"), 0);
  int nWidgety = -1;
  // A quarter and a year without a kind are accepted, as the record supplies the kind itself.
  EXPECT_GT(TClientSession::UlozZaznam(58, 60, {{QStringLiteral("obdobie_stvrtrok"), 2}, {QStringLiteral("obdobie_rok"), 2025}},
                                       nWidgety),
            0)
      << t.s.Messages().toStdString();
  // R is that default kind. The date of change is still NULL after the first save and needs the
  // '-', because || with NULL would blank the whole text.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT druh_vykazu || '|' || datum_vytvorenia::date || '|' || "
                                  "coalesce(datum_zmeny::text, '-') FROM ksz.kv_dph_hlavicka")),
            QStringLiteral("R|2025-06-10|-"));
}

// A line's page and description follow its section; each section's aliases land in
// the stored references, and a section that has none leaves them as they were.
TEST(UCT_KVDPHForm, TheSectionChoosesThePageAndTheStoredReferences) {
  TKVDPHClient t;
  // Register records that the references can point to; Odkazy later shows their codes. Two
  // different invoices are used so that a mix-up of the original and the correcting document would
  // be visible.
  const int nFaktura = t.Zaznam(30, QStringLiteral("OF1")), nOprava = t.Zaznam(30, QStringLiteral("OF2"));
  const int nClo = t.Zaznam(58, QStringLiteral("72041000")), nDruh = t.Zaznam(56, QStringLiteral("ZZ"));
  TUCT_KVDPHForm f;
  f.show();
  ASSERT_TRUE(f.FReset(60)) << t.s.Messages().toStdString();
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("druh_vykazu")).AsString(), QStringLiteral("R"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("datum_vytvorenia")).AsDate(), QDate(2025, 6, 10));
  f.Hlavicka.FieldByName(QStringLiteral("obdobie_mesiac")).SetAsInteger(5);
  f.Hlavicka.FieldByName(QStringLiteral("obdobie_rok")).SetAsInteger(2025);
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  // Looks the field up at each call, so it reads and writes whichever line is current, including
  // after FResetPolozka or Locate.
  const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Polozka.FieldByName(QString::fromLatin1(s)); };
  EXPECT_EQ(pole("nevymahatelna_pohladavka").AsString(), QStringLiteral("N"));
  // A new line has no section yet and therefore stands on the empty page without a description.
  EXPECT_EQ(f.PolozkaPageControl->currentWidget(), f.tsPrazdny);
  EXPECT_EQ(f.lblPopisRiadku->text(), QString());

  // Setting the field is all it takes: the page and the description change at once, before any
  // save.
  pole("typ_riadku").SetAsString(QStringLiteral("C1"));
  EXPECT_EQ(f.PolozkaPageControl->currentWidget()->objectName(), QStringLiteral("tsC1"));
  EXPECT_EQ(f.lblPopisRiadku->text(), QString::fromUtf8("Údaje z vyhotovenej opravnej faktúry"));
  EXPECT_GT(f.FGetCisloVztahu(QStringLiteral("prv_doklad_c1"), true), 0);
  pole("prv_doklad_c1").SetAsInteger(nFaktura);
  pole("opr_doklad_c1").SetAsInteger(nOprava);
  // The save copies prv_doklad_c1 and opr_doklad_c1 into prv_doklad and opr_doklad, which is where
  // Odkazy reads them.
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Odkazy(t, 1), QStringLiteral("OF1|OF2|-|-"));

  ASSERT_TRUE(f.FResetPolozka());
  pole("typ_riadku").SetAsString(QStringLiteral("A2"));
  EXPECT_EQ(f.PolozkaPageControl->currentWidget()->objectName(), QStringLiteral("tsA2"));
  pole("prv_doklad_a2").SetAsInteger(nFaktura);
  pole("kod_clo_a2").SetAsInteger(nClo);
  pole("kod_druh_a2").SetAsInteger(nDruh);
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Odkazy(t, 2), QStringLiteral("OF1|-|72041000|ZZ"));
  // A2 changed to A1 copies only the document and keeps the goods codes.
  f.Polozka.Edit();
  pole("typ_riadku").SetAsString(QStringLiteral("A1"));
  EXPECT_EQ(f.PolozkaPageControl->currentWidget()->objectName(), QStringLiteral("tsA1"));
  // Differs from the stored OF1 on purpose: OF2 in the result shows that A1's own alias was taken
  // and not the value A2 had left.
  pole("prv_doklad_a1").SetAsInteger(nOprava);
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Odkazy(t, 2), QStringLiteral("OF2|-|72041000|ZZ"));

  // B3 has no references of its own: the C1 line's stay.
  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 1));
  f.Polozka.Edit();
  pole("typ_riadku").SetAsString(QStringLiteral("B3"));
  EXPECT_EQ(f.PolozkaPageControl->currentWidget()->objectName(), QStringLiteral("tsB3"));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Odkazy(t, 1), QStringLiteral("OF1|OF2|-|-"));
}

// Edited and saved in the form, a statement gets the day of the change; the
// computation's and any code's save does not.
TEST(UCT_KVDPHForm, TheChangeDateOnlyFromTheShownForm) {
  TKVDPHClient t;
  int nWidgety = 0;
  const int n = TClientSession::UlozZaznam(58, 60, {{QStringLiteral("obdobie_mesiac"), 5}, {QStringLiteral("obdobie_rok"), 2025}},
                                           nWidgety);
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  // Reads the only statement in the table, with '-' standing for a date of change that was never
  // set.
  const auto zmena = [&] { return t.Text(QStringLiteral("SELECT coalesce(datum_zmeny::date::text, '-') FROM ksz.kv_dph_hlavicka")); };
  // Two days after the creation date of 10 June, so a date of change cannot be confused with it.
  SYS_Global->SetCurDate(QDate(2025, 6, 12));
  {
    // The record is used without a form and released at the end of the block, before the form
    // opens the same statement. It makes a real change of nazov, so the date that stays empty
    // afterwards is not due to a save with nothing to write.
    const std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(58);
    ASSERT_TRUE(z->FRetrieve(n));
    z->Hlavicka.Edit();
    z->Pole("nazov").SetAsString(QStringLiteral("kódom"));
    ASSERT_TRUE(z->FUpdate(true)) << t.s.Messages().toStdString();
  }
  EXPECT_EQ(zmena(), QStringLiteral("-"));
  TUCT_KVDPHForm f;
  f.show();
  ASSERT_TRUE(f.FRetrieve(n));
  // The same kind of edit as above, now in the shown form; only the way of saving differs, and
  // this one sets 12 June.
  f.Hlavicka.Edit();
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("ručne"));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(zmena(), QStringLiteral("2025-06-12"));
}

// A B.1 line as the user sees it, for a look at the page.
TEST(UCT_KVDPHForm, ScreenshotOfAB1Line) {
  TKVDPHClient t;
  const int nFaktura = t.Zaznam(31, QStringLiteral("DF000001"));
  TUCT_KVDPHForm f;
  f.show();
  ASSERT_TRUE(f.FReset(60));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("KV DPH - rok: 2025, obdobie: M5, druh: R"));
  f.Hlavicka.FieldByName(QStringLiteral("obdobie_mesiac")).SetAsInteger(5);
  f.Hlavicka.FieldByName(QStringLiteral("obdobie_rok")).SetAsInteger(2025);
  f.Hlavicka.FieldByName(QStringLiteral("mesiac_od")).SetAsInteger(5);
  f.Hlavicka.FieldByName(QStringLiteral("mesiac_do")).SetAsInteger(5);
  ASSERT_TRUE(f.FResetPolozka());
  const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Polozka.FieldByName(QString::fromLatin1(s)); };
  pole("typ_riadku").SetAsString(QStringLiteral("B1"));
  // The number is the reference that gets stored. The code beside it is entered by hand for the
  // page, as the section test saves its lines with numbers alone.
  pole("prv_doklad_b1").SetAsInteger(nFaktura);
  pole("prv_doklad_b1_refer").SetAsString(QStringLiteral("DF000001"));
  pole("icdph").SetAsString(QStringLiteral("SK1111111111"));
  pole("cislo_faktury").SetAsString(QStringLiteral("R1"));
  pole("datum").SetAsDateTime(QDateTime(QDate(2025, 5, 8), QTime(0, 0)));
  // The amounts agree with each other: 23 % of 500 is 115, and odp_dan repeats the whole 115.
  pole("zaklad").SetAsCurrency(Currency(500));
  pole("dan").SetAsCurrency(Currency(115));
  pole("sadzba").SetAsCurrency(Currency(23));
  pole("odp_dan").SetAsCurrency(Currency(115));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(f.PolozkaPageControl->currentWidget()->objectName(), QStringLiteral("tsB1"));
  // Only the beginning of the section's long description is compared, so its later wording may
  // change freely.
  EXPECT_TRUE(f.lblPopisRiadku->text().startsWith(QString::fromUtf8("Údaje z prijatej faktúry, pri ktorej")));
  // Written to the temporary directory under a fixed name, so each run replaces the last picture;
  // a failed write fails the test.
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-kv-dph-b1.png"))));
}
