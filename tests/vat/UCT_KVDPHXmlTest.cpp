/*
 * Exports control statements through function 126 and checks the written bytes, the file's name,
 * the messages and what the e-filing client is given. TExport stores a statement, sets the clock
 * and the globals for the run, and drives the function with its dialog. Most tests loop over a
 * table of cases on a single TExport, so each pass must clear the XML folder before the next one
 * counts its files. The working year and the statement's period are separate inputs throughout,
 * since the first picks the writer and the second the version.
 */
#include "vat/UCT_KVDPHXml.h"

#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SuborTestu.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/FNC_KVDPHForm.h"
#include "vat/KVDPHClient.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Decodes as UTF-8, because the literals here hold Slovak letters that a Latin-1 conversion would
// garble.
QString S(const char* s) { return QString::fromUtf8(s); }

using TPolia = TKVDPHClient::TPolia;

// The closing message of a refused or failed export; the tests expect it after the reason, joined
// to it by " | ".
const char* const sNeuspech = "Export KV DPH do XML nebol úspešný !";

// A statement's header as the tests write it.
struct TObdobie {
  const char* sDruh;
  // A month or quarter of 0 means that the statement has none. nMesiacOd is the first month of the
  // period: 7 for July, 10 for the fourth quarter. It must agree with the other two, as Vykaz
  // stores it without checking.
  int nRok, nMesiac, nStvrtrok, nMesiacOd;
};

// Statements written straight into their tables for the firm of the working year,
// exported by function 126 as the overview runs it into a program folder of their
// own, on 20 January 2026, the file only.
struct TExport : TKVDPHClient {
  // The old database name is kept by the initializer, before the body overwrites the global. The
  // clock is fixed because the day is part of the exported file's name, here 20-01-2026.
  TExport() : sOldDatabaza(SYS_Global->sDatabaza) {
    SYS_Global->sDatabaza = S("Firma_2025");
    QDir().mkpath(home.File(S("XML")));
    TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 1, 20), QTime(9, 30)); });
    // These are the numbers of the two records, not their codes. A statement line refers to a
    // customs code or goods kind by such a number, which is why the refusal cases can swap the two
    // to get a wrong code.
    nClo = Zaznam(58, S("72041000"));
    nDruh = Zaznam(56, S("MTX"));
  }
  // The function is freed first, while the clock, the globals and the temporary home it ran with
  // are still in place. The year is then set to 2025, whatever working year the last Export left
  // behind.
  ~TExport() {
    FreeFunkcia(pPrehlad);
    TSYS_Hodiny::Nastav({});
    SYS_Global->sDatabaza = sOldDatabaza;
    SYS_Global->sRok = S("2025");
  }

  // The firm's row of year nRok: a name with "&", an apostrophe and quotes.
  void Firma(int nRok, const QString& sIcDph = S("SK2020123456")) {
    // A second call for the same year changes the VAT number and leaves the name and address as
    // they were. The refusal cases need this: they call it again and again for 2025, once with a
    // number lacking its "SK".
    s.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, icdph, ulica, cislo, psc, obec, telefon, email, ts) "
                   "VALUES (:rok, :nazov, :icdph, 'Šancová', '12/A', '81105', 'Bratislava', '02/44556677', "
                   "'uctaren@mraz.sk', 1) ON CONFLICT (rok) DO UPDATE SET icdph = excluded.icdph"),
                 {{S("rok"), nRok}, {S("nazov"), S("Mráz & syn \"Ľad\" 'Sever' s.r.o.")}, {S("icdph"), sIcDph}});
  }

  // Stores a statement and returns its record number. The counter gives each one a new code, KV1,
  // KV2 and so on, so a test can store many. The last month follows from the first: a quarter from
  // month 10 ends in 10 + 2 = 12, while a monthly statement from month 7 also ends in 7.
  int Vykaz(const TObdobie& o, const QList<TPolia>& aRiadky) {
    const int n = Zaznam(60, S("KV%1").arg(++nVykazov), o.nRok);
    Vloz(S("kv_dph_hlavicka"),
         {{S("cislo_subjektu"), n}, {S("druh_vykazu"), S(o.sDruh)},
          {S("obdobie_mesiac"), o.nMesiac ? QVariant(o.nMesiac) : QVariant()},
          {S("obdobie_stvrtrok"), o.nStvrtrok ? QVariant(o.nStvrtrok) : QVariant()}, {S("obdobie_rok"), o.nRok},
          {S("mesiac_od"), o.nMesiacOd}, {S("mesiac_do"), o.nStvrtrok ? o.nMesiacOd + 2 : o.nMesiacOd}});
    int r = 0;
    // Lines are numbered from 1 in the order of the list. The refusal messages name a line by this
    // number, so the order in a test's table matters.
    for (const TPolia& l : aRiadky)
      Vloz(S("kv_dph_polozka"), TPolia{{S("cislo_subjektu"), n}, {S("riadok"), ++r}} + l);
    return n;
  }

  // Function 126 for the marked records aSubjekty in working year nRok, the file only
  // (bLenSubor) or as the dialog proposes; whether it ended without failure.
  bool Export(const QList<int>& aSubjekty, int nRok, bool bLenSubor = true) {
    // The global year is set before the function is created, so that the dialog and the export
    // both run in the wanted working year. Clearing the messages lets a test compare the whole of
    // Messages() with what this one run said.
    SYS_Global->sRok = QString::number(nRok);
    s.prompter.aMessages.clear();
    // The previous call's function is released here, which is what lets one TExport export many
    // statements in turn.
    FreeFunkcia(pPrehlad);
    EXPECT_TRUE(CreateFunkcia(58, 126, pPrehlad, 60)) << s.Messages().toStdString();
    auto* pDialog = dynamic_cast<TFNC_KVDPHForm*>(pPrehlad->frmParam.get());
    EXPECT_NE(pDialog, nullptr);
    if (!pDialog)
      return false;
    // The last entry of the list is the one that only writes the file. Otherwise the selection is
    // left alone, and the export goes on to the launcher with the entry the dialog proposes.
    if (bLenSubor)
      pDialog->cmbEDane->setCurrentIndex(pDialog->cmbEDane->count() - 1);
    pPrehlad->aSubjekty = aSubjekty;
    // Error state left by an earlier run is cleared, since the refusal tests export again straight
    // after a failure and each result must be that run's own.
    SYS_Error->Reset();
    SYS_Error->ResetRun();
    return pPrehlad->FOstatne();
  }

  // The files of the XML folder, by name.
  QStringList Subory() const { return QDir(home.File(S("XML"))).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  QString Cesta(const QString& sSubor) const { return home.File(S("XML/") + sSubor); }

  // Declared before pPrehlad, so it is destroyed after it: the folder outlives the function that
  // writes into it.
  TTempHome home;
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
  int nVykazov = 0, nClo = 0, nDruh = 0;
  QString sOldDatabaza;
};

// Lines by their columns; amounts as text.
TPolia L(const char* sTyp, TPolia a) { return TPolia{{S("typ_riadku"), S(sTyp)}} + a; }
// The columns a with those of b in place of theirs.
TPolia Zmen(TPolia a, const TPolia& b) {
  // Replacing the value in place keeps a column from appearing twice in the inserted row, which
  // joining the lists with + would allow. With {cislo_faktury: "F 1"} an A1 line keeps its date
  // and amounts and gets the new number; kod_opravy, which it lacks, is appended.
  for (const auto& [sStlpec, v] : b) {
    const auto it = std::find_if(a.begin(), a.end(), [&](const auto& p) { return p.first == sStlpec; });
    if (it != a.end())
      it->second = v;
    else
      a.append({sStlpec, v});
  }
  return a;
}
std::pair<QString, QVariant> P(const char* sStlpec, const char* sHodnota) { return {S(sStlpec), S(sHodnota)}; }
// Amounts start as text, so a value such as 1234.565 never passes through a binary floating-point
// literal, where a half cent could shift before it is rounded.
std::pair<QString, QVariant> Z(const char* sStlpec, const char* sSuma) { return {S(sStlpec), Suma(sSuma)}; }
std::pair<QString, QVariant> D(int nRok, int nMesiac, int nDen) { return {S("datum"), QDate(nRok, nMesiac, nDen)}; }

struct TVzor {
  const char* sNazov;   // the case, the golden file's name
  // May be later than the period's year: the statement for the fourth quarter of 2019 is exported
  // in working year 2020. The firm's row must exist for this year, not for the period's.
  int nRokPrace;        // the working year
  TObdobie obdobie;
  QList<TPolia> aRiadky;
  // Begins with the underscore, so that "firma_kvdph_20-01-2026" and "_2025Q1_R.xml" join into the
  // full name.
  const char* sKoniec;  // the file name after the date
  const char* sSchema;  // of tests/xsd
  const char* sKod;     // the form code of the version
};

} // namespace

// The writers' versions by the statement's period: the working year picks the
// writer, the period's year and first month the version within it.
TEST(UCT_KVDPHXml, TheVersionOfThePeriod) {
  using P = TUCT_KVDPHXml::TPisar;
  // The rows sit on both sides of each change of version: March 2016 still gives 2014 and April
  // gives 2016; April 2023 gives 2021 and July gives 2023. A period older than a writer's first
  // version gets that first version, as 2020 does with Od2021. Version 2017 keeps the root element
  // KVDPH_2016 and differs in the form code.
  const struct {
    P pisar;
    int nRok, nMesiacOd;
    int nVerzia;
    const char* sKoren;
    const char* sKod;
  } aPripady[] = {
      {P::Od2021, 2025, 7, 2025, "KVDPH_2025", "KVDPHv25"}, {P::Od2021, 2024, 1, 2023, "KVDPH_2023", "KVDPHv23"},
      {P::Od2021, 2023, 7, 2023, "KVDPH_2023", "KVDPHv23"}, {P::Od2021, 2023, 4, 2021, "KVDPH_2021", "KVDPHv21"},
      {P::Od2021, 2020, 1, 2021, "KVDPH_2021", "KVDPHv21"}, {P::Pred2021, 2021, 1, 2017, "KVDPH_2016", "KVDPHv17"},
      {P::Pred2021, 2017, 1, 2017, "KVDPH_2016", "KVDPHv17"}, {P::Pred2021, 2016, 4, 2016, "KVDPH_2016", "KVDPHv16"},
      {P::Pred2021, 2016, 3, 2014, "KVDPH", "KVDPHv14"},     {P::Pred2021, 2015, 12, 2014, "KVDPH", "KVDPHv14"},
  };
  for (const auto& c : aPripady) {
    // Names the year and month in a failure, as the checks below look the same for every row.
    SCOPED_TRACE(testing::Message() << c.nRok << "/" << c.nMesiacOd);
    const TUCT_KVDPHXml::TVerzia v = TUCT_KVDPHXml::Verzia(c.pisar, c.nRok, c.nMesiacOd);
    EXPECT_EQ(v.nVerzia, c.nVerzia);
    EXPECT_EQ(v.sKoren, S(c.sKoren));
    EXPECT_EQ(v.sKod, S(c.sKod));
  }
}

// Function 126 writes the file of each version byte for byte as its golden file
// (CR LF, no byte-order mark, blanks as indentation, every text escaped), valid by
// the version's schema, named by the period and kind in place of an earlier file
// of that name, and tells which file to send.
TEST(UCT_KVDPHXml, GoldenFilesOfEveryVersion) {
  TExport t;
  const std::pair<QString, QVariant> clo{S("kod_clo"), t.nClo}, druh{S("kod_druh"), t.nDruh};
  // The first case carries the characters that need escaping (&, <, '), amounts ending in half a
  // cent (1234.565, -50.005) and lines without a VAT number. The second has no lines at all, so
  // just the header's part is written. The supplementary statement of November 2023 gives its
  // lines correction codes, with one B3 line of subtype 1 for code 1 and another for code 2.
  // February 2016 falls under version 2014, where B3 is undivided, so its subtype is missing or
  // blank.
  const QList<TVzor> aVzory = {
      {"kvdph_2025Q1_R.xml", 2025, {"R", 2025, 0, 1, 1},
       {L("A1", {P("icdph", "SK1111111111"), P("cislo_faktury", "FV&1"), D(2025, 1, 15), Z("zaklad", "100"),
                 Z("dan", "23"), Z("sadzba", "23")}),
        L("A1", {P("cislo_faktury", "FV<2"), D(2025, 2, 1), Z("zaklad", "1234.565"), Z("dan", "283.95"),
                 Z("sadzba", "23")}),
        L("A2", {P("icdph", "SK2222222222"), P("cislo_faktury", "FV3"), D(2025, 3, 3), Z("zaklad", "5000"), clo, druh,
                 Z("mnozstvo", "12.5"), P("mj", "t")}),
        L("B1", {P("cislo_faktury", "DF'1"), D(2025, 1, 20), Z("zaklad", "200"), Z("dan", "46"), Z("sadzba", "23"),
                 Z("odp_dan", "46")}),
        L("B2", {P("icdph", "SK3333333333"), P("cislo_faktury", "DF2"), D(2025, 2, 10), Z("zaklad", "300"),
                 Z("dan", "57"), Z("sadzba", "19"), Z("odp_dan", "57")}),
        L("B3", {P("subtyp_riadku", "2"), P("icdph", "1234567890"), Z("zaklad", "40"), Z("dan", "9.2"),
                 Z("odp_dan", "9.2")}),
        L("B3", {P("subtyp_riadku", "1"), Z("zaklad", "80"), Z("dan", "18.4"), Z("odp_dan", "18.4")}),
        L("C1", {P("icdph", "SK1111111111"), P("cislo_opr_faktury", "DB1"), P("cislo_faktury", "FV&1"),
                 Z("rozdiel_zaklad", "-50.005"), Z("rozdiel_dan", "0"), Z("sadzba", "0"),
                 P("nevymahatelna_pohladavka", "N")}),
        L("C1", {P("cislo_opr_faktury", "DB2"), P("cislo_faktury", "FV3"), Z("rozdiel_zaklad", "-10"),
                 Z("rozdiel_dan", "-2.3"), Z("sadzba", "23"), P("nevymahatelna_pohladavka", "A")}),
        L("C2", {P("icdph", "SK3333333333"), P("cislo_opr_faktury", "DBP1"), P("cislo_faktury", "DF2"),
                 Z("rozdiel_zaklad", "-20"), Z("rozdiel_dan", "0"), Z("sadzba", "0"), Z("rozdiel_odp_dan", "0")}),
        L("D1", {Z("celkom", "1230"), Z("zaklad", "1000"), Z("dan", "230")}),
        L("D2", {Z("zaklad", "10"), Z("dan", "2.3"), Z("zaklad_znizena", "100"), Z("dan_znizena", "19")}),
        L("a1", {P("cislo_faktury", "NIE"), D(2025, 1, 1), Z("zaklad", "1"), Z("dan", "1"), Z("sadzba", "23")})},
       "_2025Q1_R.xml", "kv_dph_2025.xsd", "KVDPHv25"},
      {"kvdph_2025M07_R.xml", 2025, {"R", 2025, 7, 0, 7}, {}, "_2025M07_R.xml", "kv_dph_2025.xsd", "KVDPHv25"},
      {"kvdph_2023M11_D.xml", 2023, {"D", 2023, 11, 0, 11},
       {L("A1", {P("icdph", "SK1111111111"), P("cislo_faktury", "FV10"), D(2023, 11, 5), Z("zaklad", "100"),
                 Z("dan", "20"), Z("sadzba", "20"), P("kod_opravy", "1")}),
        L("A1", {P("icdph", "SK1111111111"), P("cislo_faktury", "FV10"), D(2023, 11, 5), Z("zaklad", "110"),
                 Z("dan", "22"), Z("sadzba", "20"), P("kod_opravy", "2")}),
        L("B3", {P("subtyp_riadku", "1"), Z("zaklad", "50"), Z("dan", "10"), Z("odp_dan", "10"), P("kod_opravy", "1")}),
        L("B3", {P("subtyp_riadku", "1"), Z("zaklad", "60"), Z("dan", "12"), Z("odp_dan", "12"), P("kod_opravy", "2")}),
        L("C2", {P("icdph", "SK3333333333"), P("cislo_opr_faktury", "DBP7"), P("cislo_faktury", "DF7"),
                 Z("rozdiel_zaklad", "-5"), Z("rozdiel_dan", "-1"), Z("sadzba", "20"), Z("rozdiel_odp_dan", "-1"),
                 P("nevymahatelna_pohladavka", "A"), P("kod_opravy", "2")}),
        L("D2", {Z("zaklad", "30"), Z("dan", "6"), P("kod_opravy", "1")})},
       "_2023M11_D.xml", "kv_dph_2023.xsd", "KVDPHv23"},
      {"kvdph_2023M03_O.xml", 2023, {"O", 2023, 3, 0, 3},
       {L("A1", {P("icdph", "SK1111111111"), P("cislo_faktury", "FV31"), D(2023, 3, 1), Z("zaklad", "100"),
                 Z("dan", "20"), Z("sadzba", "20")}),
        L("B2", {P("icdph", "SK3333333333"), P("cislo_faktury", "DF31"), D(2023, 3, 2), Z("zaklad", "100"),
                 Z("dan", "10"), Z("sadzba", "10"), Z("odp_dan", "10")}),
        L("C1", {P("cislo_opr_faktury", "DB31"), P("cislo_faktury", "FV30"), Z("rozdiel_zaklad", "-100"),
                 Z("rozdiel_dan", "-20"), Z("sadzba", "20"), P("nevymahatelna_pohladavka", "A")}),
        L("D1", {Z("celkom", "110"), Z("zaklad_znizena", "100"), Z("dan_znizena", "10")})},
       "_2023M03_O.xml", "kv_dph_2021.xsd", "KVDPHv21"},
      {"kvdph_2019Q4_R.xml", 2020, {"R", 2019, 0, 4, 10},
       {L("A1", {P("icdph", "SK1111111111"), P("cislo_faktury", "FV19"), D(2019, 10, 1), Z("zaklad", "100"),
                 Z("dan", "20"), Z("sadzba", "20")}),
        L("B3", {P("subtyp_riadku", "1"), Z("zaklad", "50"), Z("dan", "10"), Z("odp_dan", "10")}),
        L("B3", {P("subtyp_riadku", "2"), P("icdph", "SK3333333333"), Z("zaklad", "500"), Z("dan", "100"),
                 Z("odp_dan", "100")}),
        L("C1", {P("icdph", "SK1111111111"), P("cislo_opr_faktury", "DB19"), P("cislo_faktury", "FV18"),
                 Z("rozdiel_zaklad", "-10"), Z("rozdiel_dan", "-2"), Z("sadzba", "20"),
                 P("nevymahatelna_pohladavka", "A")}),
        L("C2", {P("cislo_opr_faktury", "DBP19"), P("cislo_faktury", "DF18"), Z("rozdiel_zaklad", "10"),
                 Z("rozdiel_dan", "2"), Z("sadzba", "20"), Z("rozdiel_odp_dan", "2")})},
       "_2019Q4_R.xml", "kv_dph_2017.xsd", "KVDPHv17"},
      {"kvdph_2016M06_R.xml", 2020, {"R", 2016, 6, 0, 6},
       {L("A1", {P("icdph", "SK1111111111"), P("cislo_faktury", "FV16"), D(2016, 6, 1), Z("zaklad", "100"),
                 Z("dan", "10"), Z("sadzba", "10")}),
        L("A2", {P("icdph", "SK2222222222"), P("cislo_faktury", "FV17"), D(2016, 6, 2), Z("zaklad", "800")}),
        L("B1", {P("icdph", "DE123456789"), P("cislo_faktury", "INV-9"), D(2016, 6, 3), Z("zaklad", "100"),
                 Z("dan", "20"), Z("sadzba", "20"), Z("odp_dan", "20")}),
        L("D2", {Z("zaklad", "100"), Z("dan", "20")})},
       "_2016M06_R.xml", "kv_dph_2016.xsd", "KVDPHv16"},
      {"kvdph_2016M02_D.xml", 2020, {"D", 2016, 2, 0, 2},
       {L("A1", {P("icdph", "SK1111111111"), P("cislo_faktury", "FV2"), D(2016, 2, 1), Z("zaklad", "100"),
                 Z("dan", "20"), Z("sadzba", "20"), P("kod_opravy", "2")}),
        L("B3", {Z("zaklad", "10"), Z("dan", "2"), Z("odp_dan", "2"), P("kod_opravy", "1")}),
        L("B3", {P("subtyp_riadku", " "), Z("zaklad", "12"), Z("dan", "2.4"), Z("odp_dan", "2.4"),
                 P("kod_opravy", "2")}),
        L("C1", {P("cislo_opr_faktury", "DB2"), P("cislo_faktury", "FV1"), Z("rozdiel_zaklad", "-1"),
                 Z("rozdiel_dan", "-0.2"), Z("sadzba", "20"), P("nevymahatelna_pohladavka", "A"), P("kod_opravy", "1")})},
       "_2016M02_D.xml", "kv_dph_2014.xsd", "KVDPHv14"},
  };
  // These are the working years used in the table. The periods of 2019 and 2016 need no row of
  // their own, as their exports run in 2020.
  for (int nRok : {2025, 2023, 2020})
    t.Firma(nRok);
  for (const TVzor& v : aVzory) {
    SCOPED_TRACE(v.sNazov);
    const int n = t.Vykaz(v.obdobie, v.aRiadky);
    // The file of an earlier export that day is replaced.
    QFile stary(t.Cesta(S("firma_kvdph_20-01-2026") + S(v.sKoniec)));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("older");
    stary.close();
    // The 0 before the real record is passed over; a list holding nothing but 0 counts as no
    // selection, as NothingToExportOrNowhereToWrite shows.
    EXPECT_TRUE(t.Export({0, n}, v.nRokPrace)) << t.s.Messages().toStdString();
    const QStringList a = t.Subory();
    // Exactly one file proves two things at once: the planted file was replaced rather than joined
    // by a second, and no temporary file stayed behind.
    ASSERT_EQ(a.size(), 1) << a.join(u' ').toStdString();
    EXPECT_EQ(a[0], S("firma_kvdph_20-01-2026") + S(v.sKoniec));
    const QString sCesta = t.Cesta(a[0]);
    EXPECT_EQ(t.s.Messages(), S("UPOZORNENIE ! \r\rCez eDane / portál FSSR treba odoslať súbor: ") + sCesta);
    // Both helpers return an empty text when they find no difference or error. The schema is
    // checked as well as the golden file, because a golden file that is itself invalid would still
    // match byte for byte.
    EXPECT_EQ(GoldenDiff(S("tests/vat/golden/") + S(v.sNazov), FileContent(sCesta)), QString());
    EXPECT_EQ(XsdError(sCesta, S(v.sSchema)), QString());
    // The names differ from case to case, so a file left here would make the next case count two.
    QFile::remove(sCesta);
  }
}

// The dialog proposes the Java e-filing client, which gets the form code of the
// statement's version and the file written.
TEST(UCT_KVDPHXml, TheClientGetsTheFormCodeOfTheVersion) {
  TExport t;
  const QString sOldLauncher = SYS_Global->sDLauncher2Path;
  SYS_Global->sDLauncher2Path = t.home.File(S("launcher"));
  QFile launcher(SYS_Global->sDLauncher2Path);
  ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
  launcher.write("#!/bin/sh\n"
                 "d=$(dirname \"$0\")\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/args.tmp\"\n"
                 "mv \"$d/args.tmp\" \"$d/args\"\n");
  launcher.close();
  // Without the execute right the system would refuse to start the script. It is closed before
  // this, so its whole text is on disk when it is run.
  launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The second row shows the two years at work: working year 2024 picks the newer writer, and the
  // quarter starting in April 2023 picks version 2021 within it, hence KVDPHv21.
  const struct {
    int nRokPrace;
    TObdobie obdobie;
    const char* sKod;
  } aPripady[] = {{2025, {"R", 2025, 5, 0, 5}, "KVDPHv25"}, {2024, {"O", 2023, 0, 2, 4}, "KVDPHv21"},
                  {2020, {"R", 2020, 1, 0, 1}, "KVDPHv17"}, {2020, {"R", 2015, 12, 0, 12}, "KVDPHv14"}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sKod);
    t.Firma(c.nRokPrace);
    const int n = t.Vykaz(c.obdobie, {});
    // The arguments of the previous case must go first, or the wait below would end at once and
    // read the old form code.
    QFile::remove(t.home.File(S("args")));
    EXPECT_TRUE(t.Export({n}, c.nRokPrace, false)) << t.s.Messages().toStdString();
    // With the client chosen there is no notice naming a file to send; that message belongs to the
    // file-only export.
    EXPECT_EQ(t.s.Messages(), QString());
    QFile args(t.home.File(S("args")));
    // The launcher is a process of its own and may still be writing when Export returns, so the
    // test polls for up to ten seconds. If the file never comes, opening it fails and ends the
    // test.
    const QDeadlineTimer deadline(10000);
    while (!args.exists() && !deadline.hasExpired())
      QThread::msleep(20);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList a = t.Subory();
    ASSERT_EQ(a.size(), 1);
    // The client gets the application's identifier, then "--", the form code and the full path, in
    // this order and with nothing after them.
    EXPECT_EQ(QString::fromUtf8(args.readAll()),
              S("sk.financnasprava.edane\n--\n%1\n%2\n").arg(S(c.sKod), t.Cesta(a[0])));
    QFile::remove(t.Cesta(a[0]));
  }
  SYS_Global->sDLauncher2Path = sOldLauncher;
}

// What the version's schema refuses is refused before the first byte: the line and
// the value named, then the export's failure; no file, no temporary one, and the
// file of an earlier export of the same statement stays as it was.
TEST(UCT_KVDPHXml, RefusesWhatTheSchemaRefuses) {
  TExport t;
  const std::pair<QString, QVariant> clo{S("kod_clo"), t.nClo}, druh{S("kod_druh"), t.nDruh};
  const auto A1 = [](const TPolia& a) {
    return L("A1", Zmen({P("icdph", "SK1111111111"), P("cislo_faktury", "F1"), D(2025, 5, 2), Z("zaklad", "100"),
                         Z("dan", "23"), Z("sadzba", "23")},
                        a));
  };
  // Takes the correction code as its parameter: the pair "1" and "2" is accepted in a
  // supplementary statement, and the third line, with "1" again, is the one refused.
  const auto B31 = [](const char* sKod) {
    return L("B3", {P("subtyp_riadku", "1"), Z("zaklad", "1"), Z("dan", "0.23"), Z("odp_dan", "0.23"),
                    P("kod_opravy", sKod)});
  };
  const TObdobie r2025{"R", 2025, 5, 0, 5}, d2025{"D", 2025, 5, 0, 5};
  const struct {
    const char* sPripad;
    int nRokPrace;
    // The period and the working year decide what is allowed. A ten-digit number in a B3 line of
    // subtype 2 passes in the 2025 golden file but is refused for May 2024. A rate of 23 % passes
    // in 2025 but not for 2019. In the last case working year 2021 picks the newer writer, whose
    // oldest version is 2021, so the year 2020 is refused.
    TObdobie obdobie;
    QList<TPolia> aRiadky;
    const char* sIcDph; // the firm's
    const char* sSprava;
  } aPripady[] = {
      {"A2 without VAT number", 2025, r2025,
       {A1({}), L("A2", {P("cislo_faktury", "F2"), D(2025, 5, 2), Z("zaklad", "100")})}, "SK2020123456",
       "Riadok č. 2: údaj Odb nemá povolený tvar pre KV DPH !"},
      {"B2 with a DIČ", 2025, r2025,
       {L("B2", {P("icdph", "2020123456"), P("cislo_faktury", "F2"), D(2025, 5, 2), Z("zaklad", "100"),
                 Z("dan", "23"), Z("sadzba", "23"), Z("odp_dan", "23")})},
       "SK2020123456", "Riadok č. 1: údaj Dod nemá povolený tvar pre KV DPH !"},
      {"B32 with a DIČ before 2025", 2024, {"R", 2024, 5, 0, 5},
       {L("B3", {P("subtyp_riadku", "2"), P("icdph", "2020123456"), Z("zaklad", "1"), Z("dan", "0.2"),
                 Z("odp_dan", "0.2")})},
       "SK2020123456", "Riadok č. 1: údaj Dod nemá povolený tvar pre KV DPH !"},
      {"invoice number with a blank", 2025, r2025, {A1({P("cislo_faktury", "F 1")})}, "SK2020123456",
       "Riadok č. 1: údaj F nemá povolený tvar pre KV DPH !"},
      {"invoice number of 33 characters", 2025, r2025, {A1({P("cislo_faktury", "F12345678901234567890123456789012")})},
       "SK2020123456", "Riadok č. 1: údaj F nemá povolený tvar pre KV DPH !"},
      {"invoice number only of angle brackets", 2025, r2025,
       {L("C1", {P("cislo_opr_faktury", "<>"), P("cislo_faktury", "F1"), Z("rozdiel_zaklad", "-1")})},
       "SK2020123456", "Riadok č. 1: údaj FO nemá povolený tvar pre KV DPH !"},
      {"a control character", 2025, r2025, {A1({P("cislo_faktury", "F\x01")})}, "SK2020123456",
       "Riadok č. 1: údaj F nemá povolený tvar pre KV DPH !"},
      {"supplementary line without code", 2025, d2025, {A1({P("kod_opravy", "1")}), A1({})}, "SK2020123456",
       "Riadok č. 2: údaj KOpr nemá povolený tvar pre KV DPH !"},
      {"two B31 lines with code 1", 2025, d2025, {B31("1"), B31("2"), B31("1")}, "SK2020123456",
       "Riadok č. 3: údaj B31 nemá povolený tvar pre KV DPH !"},
      {"two D2 lines of a regular statement", 2025, r2025,
       {L("D2", {Z("zaklad", "1")}), L("D2", {Z("zaklad", "2")})}, "SK2020123456",
       "Riadok č. 2: údaj D2 nemá povolený tvar pre KV DPH !"},
      {"an undivided B3 line from 2016", 2025, r2025, {L("B3", {Z("zaklad", "1")})}, "SK2020123456",
       "Riadok č. 1: údaj B3 nemá povolený tvar pre KV DPH !"},
      {"a B31 line in version 2014", 2020, {"R", 2015, 5, 0, 5}, {B31("")}, "SK2020123456",
       "Riadok č. 1: údaj B31 nemá povolený tvar pre KV DPH !"},
      {"a rate of 23 % in version 2017", 2020, {"R", 2019, 5, 0, 5},
       {L("A1", {P("cislo_faktury", "F1"), D(2019, 5, 2), Z("zaklad", "100"), Z("dan", "23"), Z("sadzba", "23")})},
       "SK2020123456", "Riadok č. 1: údaj S nemá povolený tvar pre KV DPH !"},
      {"a rate of 100 %", 2025, r2025, {A1({Z("sadzba", "100")})}, "SK2020123456",
       "Riadok č. 1: údaj S nemá povolený tvar pre KV DPH !"},
      {"a line without date", 2025, r2025,
       {L("B1", {P("cislo_faktury", "F1"), Z("zaklad", "1"), Z("dan", "0.23"), Z("sadzba", "23"), Z("odp_dan", "0")})},
       "SK2020123456", "Riadok č. 1: údaj Den nemá povolený tvar pre KV DPH !"},
      {"a unit not of the list", 2025, r2025,
       {L("A2", {P("icdph", "SK1111111111"), P("cislo_faktury", "F2"), D(2025, 5, 2), Z("zaklad", "1"), clo, druh,
                 P("mj", "kus")})},
       "SK2020123456", "Riadok č. 1: údaj MJ nemá povolený tvar pre KV DPH !"},
      {"a customs code of letters", 2025, r2025,
       {L("C1", {P("cislo_opr_faktury", "D1"), P("cislo_faktury", "F1"), Z("rozdiel_zaklad", "-1"),
                 {S("kod_clo"), t.nDruh}})},
       "SK2020123456", "Riadok č. 1: údaj TK nemá povolený tvar pre KV DPH !"},
      {"a goods kind not of the list", 2025, r2025,
       {L("A2", {P("icdph", "SK1111111111"), P("cislo_faktury", "F2"), D(2025, 5, 2), Z("zaklad", "1"),
                 {S("kod_druh"), t.nClo}})},
       "SK2020123456", "Riadok č. 1: údaj TD nemá povolený tvar pre KV DPH !"},
      {"the firm's VAT number", 2025, r2025, {A1({})}, "2020123456",
       "Riadok č. 0: údaj IcDphPlatitela nemá povolený tvar pre KV DPH !"},
      {"a year before the version's", 2021, {"R", 2020, 5, 0, 5}, {}, "SK2020123456",
       "Riadok č. 0: údaj Rok nemá povolený tvar pre KV DPH !"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sPripad);
    // Run for each case, so the row that spoils the firm's VAT number does not carry over: the
    // next case puts the valid one back.
    t.Firma(c.nRokPrace, S(c.sIcDph));
    const int n = t.Vykaz(c.obdobie, c.aRiadky);
    // Obdobie builds the same period and kind that the export puts in the file's name, such as
    // 2025M05_R, so the planted file lies exactly where the export would write.
    TUCT_KVDPHXml::THlavicka h{S(c.obdobie.sDruh), c.obdobie.nRok, c.obdobie.nMesiac, c.obdobie.nStvrtrok, 0};
    const QString sStary = t.Cesta(S("firma_kvdph_20-01-2026_") + TUCT_KVDPHXml::Obdobie(h) + S(".xml"));
    QFile stary(sStary);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("older");
    stary.close();
    EXPECT_FALSE(t.Export({n}, c.nRokPrace));
    EXPECT_EQ(t.s.Messages(), S(c.sSprava) + S(" | ") + S(sNeuspech));
    // Subory lists hidden files too, so a temporary file with a leading dot would also fail this
    // check.
    EXPECT_EQ(t.Subory(), QStringList{QFileInfo(sStary).fileName()});
    // The name alone would not show that the earlier file was left alone; its unchanged content
    // does.
    EXPECT_EQ(FileContent(sStary), QByteArray("older"));
    QFile::remove(sStary);
  }
}

// No marked statement, one deleted meanwhile, an XML folder that cannot be written:
// the reason, nothing written and nothing handed on.
TEST(UCT_KVDPHXml, NothingToExportOrNowhereToWrite) {
  TExport t;
  t.Firma(2025);
  const QString sZiadny = S("Nie je vybraný žiadny kontrolný výkaz DPH ! | ") + S(sNeuspech);
  // An empty selection and one holding just record 0 must end in the same message.
  EXPECT_FALSE(t.Export({}, 2025));
  EXPECT_EQ(t.s.Messages(), sZiadny);
  EXPECT_FALSE(t.Export({0}, 2025));
  EXPECT_EQ(t.s.Messages(), sZiadny);

  const int nZmazany = t.Vykaz({"R", 2025, 5, 0, 5}, {});
  // The number was valid when it was taken, as when somebody deletes a statement that is still
  // marked in an overview.
  t.s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :n"), {{S("n"), nZmazany}});
  EXPECT_FALSE(t.Export({nZmazany}, 2025));
  // Here the failed load is the only message; the export's own closing line does not follow it.
  EXPECT_EQ(t.s.Messages(), S("Chyba - počet načítaných záznamov je 0 (trieda 58) !"));
  EXPECT_EQ(t.Subory(), QStringList());

  const int n = t.Vykaz({"R", 2025, 5, 0, 5}, {});
  // A plain file takes the folder's place, so nothing can be created under that path, even for a
  // user whom folder permissions would not stop. It comes last, because no later export of this
  // TExport could write.
  ASSERT_TRUE(SuborNamiestoPriecinka(t.home.File(S("XML"))));
  EXPECT_FALSE(t.Export({n}, 2025));
  const QStringList a = t.s.MessageTexts();
  ASSERT_EQ(a.size(), 2) << t.s.Messages().toStdString();
  // Just the start is compared, up to the statement that the file cannot be created; the text that
  // follows is left open.
  EXPECT_TRUE(a[0].startsWith(S("Súbor \"") + t.home.File(S("XML/firma_kvdph_20-01-2026_2025M05_R.xml")) +
                              S("\" sa nedá vytvoriť")))
      << a[0].toStdString();
  EXPECT_EQ(a[1], S(sNeuspech));
  // The failed export must not have removed the obstacle or made a folder in its place.
  EXPECT_TRUE(QFileInfo(t.home.File(S("XML"))).isFile());
}
