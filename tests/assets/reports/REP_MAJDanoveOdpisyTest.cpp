#include "assets/KartyKlient.h"
#include "assets/reports/REP_MAJDanVyrForm.h"
#include "assets/reports/REP_MAJKPDanForm.h"
#include "assets/reports/REP_MAJPredpokladDanOdpForm.h"
#include "assets/TlacZostavy.h"

#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/RiadkyDat.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// May 2025 of a double-entry client: DM0200 of 12 000.00 of method "R" and group 2
// in its second year with 1 666.70 claimed, DM0201 alike whose depreciation is not
// claimed, DM0202 retired in April 2025 with 400.00 of accounting depreciation,
// DM0203 to be retired in 2026, DM0204 retired in 2024.
struct TDanove : TKarty {
  TDanove() {
    nVyradenie = Pohyb("08", "08", "03");
    const auto Nova = [this](const char* sRefer, const char* sUplatnit, const char* sVyr) {
      return TMajetokKlient::Karta(
          S(sRefer), 2024,
          {{S("odbor"), QString::number(nOdbor)}, {S("datum_zar"), S("DATE '2024-03-15'")}, {S("d_sposob"), S("'R'")},
           {S("d_rok"), S("2")}, {S("d_skupina"), QString::number(nSkupina2)}, {S("d_vst_cena"), S("12000")},
           {S("d_opravky"), S("1666.70")}, {S("d_uplatnit"), S(sUplatnit)}, {S("u_sposob"), S("'S'")},
           {S("u_sadzba"), S("16.7")}, {S("u_vst_cena"), S("12000")}, {S("u_od11"), S("400")},
           {S("datum_vyr"), S(sVyr)}, {S("poh_vyr"), S(sVyr) == S("NULL") ? S("NULL") : QString::number(nVyradenie)}});
    };
    Nova("DM0200", "'A'", "NULL");
    Nova("DM0201", "'N'", "NULL");
    Nova("DM0202", "'A'", "DATE '2025-04-30'");
    Nova("DM0203", "'A'", "DATE '2026-01-31'");
    Nova("DM0204", "'A'", "DATE '2024-12-31'");
  }
  QString Karty() {
    return Text(S("SELECT string_agg(row_to_json(k)::text, ';' ORDER BY cislo_subjektu) FROM ksz.maj_karty k"));
  }
  int nVyradenie = 0;
};

template <class T>
QStringList Riadky(const QStringList& aStlpce, bool* pOtvorene = nullptr) {
  T f;
  f.FormCreate();
  const bool b = f.FInit(508, 508);
  if (pOtvorene)
    *pOtvorene = b;
  if (!b)
    return {};
  QStringList a = RiadkyDat(*f.Data(), aStlpce);
  a.sort();
  return a;
}

} // namespace

// Before the year's tax depreciation the forecast computes it in memory: the card in
// its second year of straight-line group 2 gets 2 000.00, the card whose
// depreciation is not claimed 0 with its accumulated depreciation as stored, the
// card retired in 2024 is not listed; twice alike, nothing written.
TEST(REP_MAJDanoveOdpisy, ForecastBeforeTheYearsRun) {
  TDanove t;
  const QString sPred = t.Karty();
  const QStringList aStlpce{S("karta_refer"), S("d_odpis"), S("d_opravky")};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const QStringList a = Riadky<TREP_MAJPredpokladDanOdpForm>(aStlpce);
    ASSERT_EQ(a.size(), 4) << a.join(u' ').toStdString();
    EXPECT_EQ(a[0], S("DM0200|2000|3666,7"));
    EXPECT_EQ(a[1], S("DM0201|0|1666,7"));
  }
  EXPECT_EQ(t.Karty(), sPred);
  TREP_MAJPredpokladDanOdpForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(508, 508));
  const QString sText = TlacZostavyDoPdf(f, t.s, "maj_predpoklad_danodp", "kolmarx-predpoklad-danodp.pdf");
  for (const char* s : {"Predpoklad pre daňové odpisy", "2025", "DM0200", "2 000,00", "3 666,70"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
  EXPECT_EQ(t.Karty(), sPred);
}

// Once the year's tax depreciation is computed the forecast prints the stored
// values; with the year before open it does not open.
TEST(REP_MAJDanoveOdpisy, ForecastAfterTheRunAndRefused) {
  TDanove t;
  t.Prepinace("5", "A", "A");
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET d_odpis = 123.45"));
  const QStringList a = Riadky<TREP_MAJPredpokladDanOdpForm>({S("karta_refer"), S("d_odpis")});
  EXPECT_EQ(a.value(0), S("DM0200|123,45"));
  t.PredchadzajuciRokOtvoreny();
  bool bOtvorene = true;
  Riadky<TREP_MAJPredpokladDanOdpForm>({}, &bOtvorene);
  EXPECT_FALSE(bOtvorene);
  EXPECT_TRUE(t.s.Messages().contains(
      S("Predchádzajúci rok majetku nie je uzavretý, tlač predpokladu daňových odpisov nie je povolená !")));
}

// The two lists open only once the year's tax depreciation is computed; a card
// retired in the year is in the retired list only, a card in use or retired later
// in the list in use only, one retired before the year in neither; the difference
// of a card without tax depreciation is minus its accounting depreciation.
TEST(REP_MAJDanoveOdpisy, RetiredAndInUseLists) {
  TDanove t;
  bool bOtvorene = true;
  Riadky<TREP_MAJDanVyrForm>({}, &bOtvorene);
  EXPECT_FALSE(bOtvorene);
  Riadky<TREP_MAJKPDanForm>({}, &bOtvorene);
  EXPECT_FALSE(bOtvorene);
  EXPECT_TRUE(t.s.Messages().contains(S("Nie sú vypočítané daňové odpisy bežného roka !")));

  t.Prepinace("5", "A", "A");
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET d_odpis = 2000 WHERE d_uplatnit = 'A'"));
  const QStringList aStlpce{S("refer"), S("d_zost_cena"), S("d_odpis"), S("u_od11"), S("odp_rozdiel")};
  EXPECT_EQ(Riadky<TREP_MAJKPDanForm>(aStlpce),
            QStringList({S("DM0200|10333,3|2000|400|1600"), S("DM0201|10333,3||400|-400"),
                         S("DM0203|10333,3|2000|400|1600")}));
  EXPECT_EQ(Riadky<TREP_MAJDanVyrForm>(QStringList(aStlpce) << S("poh_vyr_refer")),
            QStringList(S("DM0202|10333,3|2000|400|1600|08")));
  EXPECT_EQ(TREP_MAJDanOdpisyZoznam::Obdobie(), S("rok 2025"));
  TREP_MAJDanVyrForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(508, 508));
  const QString sText = TlacZostavyDoPdf(f, t.s, "maj_danvyr", "kolmarx-danvyr.pdf");
  for (const char* s : {"Odpisy vyradeného majetku", "rok 2025", "DM0202", "10 333,30", "1 600,00"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
}

// With December closed the lists read the December archive; the period names a
// closed asset year.
TEST(REP_MAJDanoveOdpisy, ListsFromTheDecemberArchive) {
  TDanove t;
  t.Prepinace("13", "A", "A");
  t.s.owner.Exec(S("UPDATE ksz.uzavierky SET majetok = 'A' WHERE rok = 2025"));
  const int nKarta = t.Text(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 508 AND refer = 'DM0200'")).toInt();
  const int nArchiv = t.Zaznam(509, S("A12"));
  t.s.owner.Exec(S("INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac, d_vst_cena, d_opravky, "
                   "d_odpis, u_od11) VALUES (:a, :k, 2025, 12, 12000, 3666.70, 2000, 1670.40)"),
                 {{S("a"), nArchiv}, {S("k"), nKarta}});
  EXPECT_EQ(Riadky<TREP_MAJKPDanForm>({S("refer"), S("d_zost_cena"), S("odp_rozdiel")}),
            QStringList(S("DM0200|8333,3|329,6")));
  EXPECT_EQ(TREP_MAJDanOdpisyZoznam::Obdobie(), S("rok 2025 (uzavretý)"));
}
