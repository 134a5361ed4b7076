/*
 * Saves currencies and exchange rates as records and checks them three ways: by the messages and
 * the number of register rows, by reading them back through the rate form and the rate list, and
 * by drawing the screens into image files. Currencies have to exist before their rates, since a
 * rate refers to its currency by record number and the import passes over a currency it does not
 * find. Each test sets up its own client or window first, and the later steps use that object's
 * database connection and collected messages.
 */
#include "codelists/money/CIS_KurzyECB.h"
#include "codelists/money/MoneyClient.h"
#include "support/OverviewWindow.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {
using TPolia = QList<std::pair<QString, QVariant>>;

// Returns the new record's number, which is above zero only when the record was saved; the tests
// below rely on that to tell a refusal from a success.
int Uloz(int nTrieda, int nZlozka, const TPolia& aPolia) { return TClientSession::UlozNovyZaznam(nTrieda, nZlozka, aPolia); }
} // namespace

// The database comes with the main currency; a new currency is quoted for one unit.
// A currency needs its code, its name and a number of units above zero; a rate its
// day, its currency and a rate above zero. Refusals name the first missing value.
TEST(CIS_MenyKurzyForm, CurrencyAndRateChecks) {
  TMoneyClient c;
  EXPECT_EQ(GetReferSubjektu(SYS_Global->GetHlavnaMenaID()), QStringLiteral("EUR"));
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(14, p));
  ASSERT_TRUE(p->FReset(15));
  // One unit is already set by the reset, so the saved GBP case below can leave out mnozstvo and
  // still pass the check for units above zero.
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("mnozstvo")).AsInteger(), 1);

  struct TPripad {
    int nTrieda, nZlozka;
    TPolia aPolia;
    const char* sSprava; // "" saved
  };
  const QDate d(2026, 12, 14);
  const QVariant kurz = CurrVar(Currency(QStringLiteral("24.283")));
  // A code or name of a single space counts as missing. Zero and minus one are refused with the
  // same text as a value left out.
  const TPripad aPripady[] = {
      {14, 15, {{"refer", " "}, {"nazov", "Libra"}, {"mnozstvo", 1}}, "Kód meny je povinný údaj !"},
      {14, 15, {{"refer", "GBP"}, {"nazov", " "}, {"mnozstvo", 1}}, "Názov meny je povinný údaj !"},
      {14, 15, {{"refer", "GBP"}, {"nazov", "Libra"}, {"mnozstvo", 0}}, "Počet meny je povinný údaj !"},
      {14, 15, {{"refer", "GBP"}, {"nazov", "Libra"}, {"mnozstvo", -1}}, "Počet meny je povinný údaj !"},
      {14, 15, {{"refer", "GBP"}, {"nazov", "Libra"}, {"krajina", "Spojené kráľovstvo"}}, ""},
      {15, 16, {{"mena", c.nCZK}, {"kurz", kurz}}, "Dátum kurzu je povinný údaj !"},
      {15, 16, {{"datum_kurzu", d}, {"kurz", kurz}}, "Mena je povinný údaj !"},
      {15, 16, {{"datum_kurzu", d}, {"mena", c.nCZK}}, "Kurz je povinný údaj !"},
      {15, 16, {{"datum_kurzu", d}, {"mena", c.nCZK}, {"kurz", CurrVar(Currency(-1))}}, "Kurz je povinný údaj !"},
      {15, 16, {{"datum_kurzu", d}, {"mena", c.nCZK}, {"kurz", kurz}}, ""},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sSprava);
    // The message check compares the whole text, so a message left from the case before would make
    // this one fail.
    c.t.prompter.aMessages.clear();
    // Counted afresh for each case, because the register already holds rows and the saved cases
    // add to them: a saved record adds exactly one row, a refused one none.
    const int nPred = c.Owner(QStringLiteral("SELECT count(*) FROM ksz.subjekty")).toInt();
    const int nCislo = Uloz(k.nTrieda, k.nZlozka, k.aPolia);
    EXPECT_EQ(nCislo > 0, !*k.sSprava) << c.t.Messages().toStdString();
    EXPECT_EQ(c.t.Messages(), QString::fromUtf8(k.sSprava));
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.subjekty")).toInt(), nPred + (*k.sSprava ? 0 : 1));
  }
  EXPECT_EQ(c.Kurzy(), QStringLiteral("CZK 2026-12-14 24.2830"));
}

// The rate form and the list show each rate with its currency and the currency's
// number of units, the list ordered by day.
TEST(CIS_MenyKurzyForm, RatesWithTheirCurrencyUnits) {
  TMoneyClient c;
  // Set before the rate is saved, so that the form and the list must show 100 units and not the
  // default of one.
  c.t.owner.Exec(QStringLiteral("UPDATE ksz.cudzie_meny SET mnozstvo = 100 WHERE cislo_subjektu = :m"),
                 {{QStringLiteral("m"), c.nHUF}});
  // The later day is saved first. The list must then give USD of the 14th before HUF of the 15th,
  // which an order by record number would not.
  const int nKurz = c.Kurz(c.nHUF, {2026, 12, 15}, "386.4");
  ASSERT_GT(nKurz, 0) << c.t.Messages().toStdString();
  ASSERT_GT(c.Kurz(c.nUSD, {2026, 12, 14}, "1.1725"), 0);
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(15, p));
  ASSERT_TRUE(p->FRetrieve(nKurz));
  QStringList a;
  // Only the day, the currency and the rate were entered; the code, name and units come from the
  // currency. The text has a decimal comma and no trailing zeros: 386.4 reads 386,4.
  for (const char* s : {"datum_kurzu", "mena_refer", "mena_nazov", "pocet_meny", "kurz"})
    a << p->Hlavicka.FieldByName(QString::fromLatin1(s)).AsString();
  EXPECT_EQ(a.join(QLatin1Char('|')), QStringLiteral("15.12.2026|HUF|Maďarský forint|100|386,4"));

  const std::unique_ptr<TSYS_PrehladGridForm> pPrehlad = CreatePrehladTriedy(15);
  pPrehlad->nZlozkaG = 16;
  pPrehlad->nTriedaG = 15;
  ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false)) << c.t.Messages().toStdString();
  QStringList aRiadky;
  for (pPrehlad->Hlavicka.First(); !pPrehlad->Hlavicka.Eof(); pPrehlad->Hlavicka.Next())
    aRiadky << pPrehlad->Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString() + QLatin1Char(' ') +
                   pPrehlad->Hlavicka.FieldByName(QStringLiteral("pocet_meny")).AsString();
  EXPECT_EQ(aRiadky.join(QLatin1Char(',')), QStringLiteral("USD 1,HUF 100"));
}

// The rate list of the code-list menu after an import, and a bank account's form,
// as the user sees them.
TEST(CIS_MenyKurzyForm, ScreenshotsOfTheRateListAndABankAccount) {
  TOverviewWindow w(0);
  const auto mena = [](const char* sKod, const char* sNazov, const char* sKrajina) {
    return Uloz(14, 15, {{"refer", QString::fromUtf8(sKod)}, {"nazov", QString::fromUtf8(sNazov)},
                         {"krajina", QString::fromUtf8(sKrajina)}});
  };
  ASSERT_GT(mena("USD", "Americký dolár", "USA"), 0) << w.prompter.aMessages.size();
  ASSERT_GT(mena("CZK", "Česká koruna", "Česká republika"), 0);
  ASSERT_GT(mena("HUF", "Maďarský forint", "Maďarsko"), 0);
  QFile f(w.home.File(QStringLiteral("kurzy.xml")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(EcbXml({{"2026-12-14", "USD=1.1725", "JPY=182.51", "CZK=24.283", "HUF=385.12347"},
                  {"2026-12-15", "USD=1.1741", "JPY=183.02", "CZK=24.301", "HUF=386.4"}}));
  // Closing writes out the buffered text, so the import reads a complete file.
  f.close();
  ASSERT_TRUE(TCIS_KurzyECB::Importuj(TCIS_KurzyECB::TZdroj::Subor, f.fileName(), true));

  w.Open(16);
  ASSERT_EQ(w.Windows().size(), 1);
  w.Windows().first()->resize(760, 320);
  QApplication::processEvents();
  // Two days with four rates each make eight, but JPY was not created above, so its two are passed
  // over and six rows remain.
  ASSERT_EQ(w.Grid()->RowCount(), 6);
  EXPECT_TRUE(w.form->grab().save(QStringLiteral("/tmp/money20a-kurzovy-listok.png")));

  const int nBanka =
      w.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 AND refer = '1100'")).toInt();
  ASSERT_GT(nBanka, 0);
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(20, p));
  ASSERT_TRUE(p->FReset(14));
  for (const auto& [s, v] : TPolia{{"refer", QStringLiteral("01")},
                                   {"nazov", QStringLiteral("Bežný účet")},
                                   {"cislo_uctu", QStringLiteral("2625123456")},
                                   {"sidlo_pobocky", QStringLiteral("Nitra")},
                                   {"datum", QDate(2026, 1, 1)},
                                   {"poc_stav_tm", CurrVar(Currency(QStringLiteral("1520.5")))},
                                   {"dorucitel", QStringLiteral("Vzorová firma s.r.o.")},
                                   {"preddef", QStringLiteral("A")}})
    p->Hlavicka.FieldByName(s).SetValue(v);
  // The lookup takes the bank's record number, not its code 1100. Both calls come before the save,
  // and the IBAN expected below needs the bank as well as the account number.
  p->FillLookup(&p->Hlavicka, QStringLiteral("kod_banky"), nBanka);
  p->AfterCiselnik(QStringLiteral("kod_banky"), nBanka);
  ASSERT_TRUE(p->FUpdate(true)) << w.prompter.aMessages.size();
  p->resize(720, 560);
  p->show();
  QApplication::processEvents();
  // The account number is padded with zeros to 16 digits, 0000002625123456, and put after the bank
  // code 1100. With SK00 moved to the end as 282000, the remainder modulo 97 is 83, and 98 - 83
  // gives the check digits 15.
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("iban")).DisplayText(), QStringLiteral("SK15 1100 0000 0026 2512 3456"));
  EXPECT_TRUE(p->grab().save(QStringLiteral("/tmp/money20a-bankovy-ucet.png")));
  ASSERT_TRUE(p->close());
}
