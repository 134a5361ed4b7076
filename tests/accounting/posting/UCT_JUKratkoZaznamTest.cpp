#include "accounting/posting/UCT_JUKratkoForm.h"
#include "accounting/posting/UCT_JUKratkoZaznam.h"

#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

constexpr int nZlozkaKratko = 356;

// A session in the working year 2024.
struct TKratko {
  TKratko() {
    SYS_Global->sRok = QStringLiteral("2024");
    SYS_Global->SetCurDate(QDate(2024, 6, 15));
  }
  ~TKratko() {
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Global->SetCurDate(QDate(2026, 5, 14));
  }
  struct TPolozka {
    const char* sRefer;
    QDate dZar;
    QDate dVyr = {};
    const char* sCena = "120";
    const char* sNazov = "Stolička";
  };
  // The item saved through its record; false after a refusal.
  bool Uloz(const TPolozka& p) {
    const std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(356);
    if (!z || !z->FReset(nZlozkaKratko))
      return false;
    z->Pole("refer").SetAsString(QString::fromLatin1(p.sRefer));
    z->Pole("nazov").SetAsString(QString::fromUtf8(p.sNazov));
    z->Pole("cena").SetAsCurrency(Currency(QString::fromLatin1(p.sCena)));
    if (p.dZar.isValid())
      z->Pole("datzar").SetAsDate(p.dZar);
    if (p.dVyr.isValid())
      z->Pole("datvyr").SetAsDate(p.dVyr);
    return z->FUpdate(true);
  }
  TClientSession s;
};

} // namespace

// Each check with its message, in order, and nothing stored of a refused item.
TEST(UCT_JUKratkoZaznam, ChecksInOrder) {
  using TPolozka = TKratko::TPolozka;
  const struct {
    TPolozka p;
    const char* sSprava;
  } aCases[] = {
      {{"", QDate(2024, 1, 1)}, "Poradové číslo je povinný údaj !"},
      {{"1", QDate(2024, 1, 1), {}, "120", ""}, "Názov je povinný údaj !"},
      {{"1", QDate(2024, 1, 1), {}, "0"}, "Vstupná cena je povinný údaj !"},
      {{"1", QDate(2024, 1, 1), {}, "-5"}, "Vstupná cena je povinný údaj !"},
      {{"1", {}}, "Dátum zaradenia je povinný údaj !"},
      {{"1", QDate(2025, 1, 2)}, "Rok môže byť 2024 alebo menší !"},
      {{"1", QDate(2021, 1, 2), QDate(2023, 12, 31)}, "Dátum vyradenia je mimo účtovného roka !"},
      {{"1", QDate(2024, 5, 2), QDate(2024, 5, 1)}, "Dátum vyradenia je menší ako dátum zaradenia !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sSprava);
    TKratko t;
    EXPECT_FALSE(t.Uloz(c.p));
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(t.s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.ju_km")).toInt(), 0);
  }
}

// The overview of 2024 lists the items in use at some time of the year: put into use
// before it and retired in it, or still in use, but not one retired the year before
// nor one put into use after it.
TEST(UCT_JUKratkoPrehlad, ListsTheItemsInUseInTheYear) {
  TKratko t;
  ASSERT_TRUE(t.Uloz({"1", QDate(2021, 3, 1), QDate(2024, 2, 1)})) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Uloz({"2", QDate(2024, 4, 1)})) << t.s.Messages().toStdString();
  // Items of other years, as earlier sessions saved them.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_km SET datzar = '2021-03-01', datvyr = '2023-11-30' WHERE cislo_subjektu = "
                                "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 356 AND refer = '2')"));
  ASSERT_TRUE(t.Uloz({"3", QDate(2024, 4, 1)})) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Uloz({"4", QDate(2024, 4, 1)})) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_km SET datzar = '2025-01-10' WHERE cislo_subjektu = "
                                "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 356 AND refer = '4')"));
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_JUKratkoPrehlad"));
  ASSERT_TRUE(p);
  p->nTriedaG = 356;
  p->nZlozkaG = nZlozkaKratko;
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  QStringList a;
  for (int i = 0; i < p->Hlavicka.RecordCount(); ++i)
    a << p->Hlavicka.RowText(i, p->Hlavicka.FieldByName(QStringLiteral("refer")).Index()).trimmed();
  EXPECT_EQ(a, (QStringList{"1", "3"}));
}

// A new item is put into use and cannot be retired yet; a saved one keeps the date it
// was put into use and may be retired with its reason.
TEST(UCT_JUKratkoForm, NewItemIsPutIntoUseSavedOneRetired) {
  TKratko t;
  TUCT_JUKratkoForm f;
  f.bVizualny = true;
  const auto zamknute = [&f] {
    QStringList a;
    for (TSYS_DataEditor* p : {static_cast<TSYS_DataEditor*>(f.DBDatzar), static_cast<TSYS_DataEditor*>(f.DBDatvyr),
                               static_cast<TSYS_DataEditor*>(f.DBDovod)})
      a << (p->Link().ReadOnly() ? QStringLiteral("zamknuté") : QStringLiteral("otvorené"));
    return a.join(QLatin1Char('|'));
  };
  ASSERT_TRUE(f.FReset(nZlozkaKratko)) << t.s.Messages().toStdString();
  EXPECT_EQ(zamknute(), QStringLiteral("otvorené|zamknuté|zamknuté"));
  ASSERT_TRUE(t.Uloz({"1", QDate(2024, 3, 1)})) << t.s.Messages().toStdString();
  ASSERT_TRUE(f.FRetrieve(t.s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.ju_km")).toInt()))
      << t.s.Messages().toStdString();
  EXPECT_EQ(zamknute(), QStringLiteral("zamknuté|otvorené|otvorené"));
}
