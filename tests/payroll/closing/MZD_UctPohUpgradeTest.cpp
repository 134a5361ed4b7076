/*
 * Proves that opening the client's main window on a database set back to an older version restores
 * the catalogue rows for classes 912 and 923. A text snapshot of those rows is taken from the new
 * database, the rows are removed, the window is opened, and a second snapshot must equal the
 * first. A separate test fills class 912 with two log lines and reads them back through the
 * overview registered for it.
 */
#include "money/HlavneOkno.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the posting records and the computation's log are in the catalogue: their
// classes, the payroll's menu and the posting runs.
QString Katalog(TSYS_Connection& c) {
  // Whole rows are serialised as JSON, so a difference in any column shows up, and each aggregate
  // is ordered so that equal contents always give equal text. The menu query covers all of module
  // 5, so an upgrade that disturbed a neighbouring folder would fail too.
  return KatalogDotazov(
      c, {
             "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
             "WHERE cislo_triedy IN (912, 923)",
             "SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) "
             "FROM ksz.strom s JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = 5",
             "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
             "WHERE cislo_triedy = 923",
             "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
             "WHERE cislo_triedy = 923",
         });
}

} // namespace

// A database of the version before them gets the windows, menu folders and posting
// runs of the posting records and the computation log's overview as a new one has
// them.
TEST(MZD_UctPohUpgrade, BringsThePostingRecordsOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  // Without this check the final comparison could pass with both snapshots lacking the same
  // entries.
  for (const char* s : {"Mzdy:2:912", "Mzdy:2:923", "TMZD_UctPohPrehlad", "TMZD_ChybyPrehlad", "\"Stornovanie\"", "TREP_MZDRozuctForm"})
    ASSERT_TRUE(sNovy.contains(S(s))) << s;
  owner.ExecScript(S("DELETE FROM ksz.funkcie WHERE cislo_triedy = 923;"
                     "DELETE FROM ksz.zostavy WHERE cislo_triedy = 923;"
                     "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka IN (912, 923);"
                     "UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy IN (912, 923);"
                     "UPDATE ksz.triedy SET trieda_form = NULL WHERE cislo_triedy = 923;"
                     "UPDATE ksz.global_param SET param_value = '2.64.57' WHERE param_name = 'verzia_klienta'"));
  // Shows that the script really removed something; otherwise the last comparison would hold even
  // if no upgrade ran.
  ASSERT_NE(Katalog(owner), sNovy);
  {
    // Constructing the window is what runs the upgrade, so its message is already there on the
    // next line.
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}

// The computation's log lists its lines by code with their names and employees.
TEST(MZD_UctPohUpgrade, TheComputationsLogListsItsLines) {
  TClientSession t;
  t.OtvorenyRokSModulom();
  // Inserted in reverse, so the expected order 1, 2 can't come from the order of insertion.
  for (const char* s : {"2", "1"}) {
    const int n = t.owner.Value(S("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (912, :r, :n) "
                                  "RETURNING cislo_subjektu"),
                                {{S("r"), S(s)}, {S("n"), S("Zrážka nebola zrazená - ") + S(s)}})
                      .toInt();
    t.owner.Exec(S("INSERT INTO ksz.mzd_chyba (cislo_subjektu, pracovnik, riadok) VALUES (:n, 77, 1)"), {{S("n"), n}});
  }
  const std::unique_ptr<TSYS_PrehladGridForm> p = TSYS_PrehladRegistry::Instance().Create(S("TMZD_ChybyPrehlad"));
  ASSERT_TRUE(p);
  TSYS_PrehladGridForm& prehlad = *p;
  // The form is created by name alone, so its class and folder are set here before it retrieves.
  prehlad.nTriedaG = prehlad.nZlozkaG = 912;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false)) << t.Messages().toStdString();
  QStringList a;
  for (prehlad.Hlavicka.First(); !prehlad.Hlavicka.Eof(); prehlad.Hlavicka.Next())
    a << QStringList{prehlad.Hlavicka.FieldByName(S("refer")).AsString().trimmed(),
                     prehlad.Hlavicka.FieldByName(S("nazov")).AsString(),
                     prehlad.Hlavicka.FieldByName(S("pracovnik")).AsString()}
             .join(QLatin1Char(':'));
  EXPECT_EQ(a, (QStringList{S("1:Zrážka nebola zrazená - 1:77"), S("2:Zrážka nebola zrazená - 2:77")}));
}
