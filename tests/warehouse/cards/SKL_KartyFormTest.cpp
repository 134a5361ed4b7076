/*
 * Tests the stock card form with real keystrokes and clicks, and checks the result in the tables.
 * The fixture prepares one store, a unit that is no store, a material and a measuring unit; a test
 * then types into a new form or loads a card written by SQL. The year's warehouse state decides
 * what the form allows: state "1" takes opening balances, state "2" makes the card read-only. Two
 * tests also save through a record or form that is never shown, where the restrictions of the
 * visible form do not apply.
 */
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "warehouse/cards/SKL_KartyForm.h"
#include "warehouse/cards/SKL_KartyZaznam.h"
#include "warehouse/SkladData.h"
#include "warehouse/SkladPonuka.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
using TOdchod = TKlavesnica::TOdchod;

class SKL_KartyFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    Stav("1");
    nSklad = data.Sklad(S("S1"));
    // R1 lies in the same folder 3 as the store but carries 'N', so the store pick has something
    // to leave out.
    const int nNesklad = data.Zaznam(3, S("R1"), S("Réžia"));
    t.AsOwner(S("INSERT INTO ksz.utvary_hlavicka (cislo_subjektu, sklad) VALUES (%1, 'N')").arg(nNesklad));
    nMaterial = data.Material(S("070000000123"), data.Skupina(S("07"), t.Ucet(S("112001"), 2026)));
    nMj = data.Mj(S("ks"));
    t.prompter.aMessages.clear();
  }
  void Stav(const char* sStav) {
    t.AsOwner(S("INSERT INTO ksz.uzavierky (rok, uzavrety, sklad) VALUES (2026, 'N', '%1') "
                "ON CONFLICT (rok) DO UPDATE SET sklad = EXCLUDED.sklad")
                  .arg(QLatin1String(sStav)));
  }
  // Store, material and unit are compared with the fixture's and print as t or f, so the expected
  // text needs no record numbers. After them come the two quantities, the unit price and the
  // value. Several cards are joined by commas and no card gives an empty text, so a surplus one
  // shows too.
  QString Karty() {
    return t.owner
        .Value(S("SELECT coalesce(string_agg(concat_ws('|', s.rok, s.zlozka, k.sklad = %1, k.material = %2, "
                 "k.mj = %3, k.mnozstvo_11::numeric(19,4), k.mnozstvo::numeric(19,4), k.jedn_cena, k.cena), ','), '') "
                 "FROM ksz.skl_karty_hlavicka k JOIN ksz.subjekty s USING (cislo_subjektu)")
                   .arg(nSklad)
                   .arg(nMaterial)
                   .arg(nMj))
        .toString();
  }
  // The form is shown because typing needs a visible window. Failures are only recorded here, as a
  // function returning a value cannot use ASSERT.
  std::unique_ptr<TSKL_KartyForm> Nova() {
    auto p = std::make_unique<TSKL_KartyForm>();
    p->nCislo_triedy = 708;
    EXPECT_TRUE(p->FReset(708)) << t.Messages().toStdString();
    p->resize(900, 600);
    EXPECT_TRUE(TKlavesnica::Zobraz(*p));
    return p;
  }
  QWidget* Editor(QWidget& f, const char* s) { return EditorOkna(f, s); }
  // What the user types, editor by editor, each left by odchod.
  void Napis(QWidget& f, const QList<std::pair<const char*, const char*>>& aPolia, TOdchod odchod) {
    // Editors are looked up below tsMain only, and f must really be a TSKL_KartyForm.
    NapisDoOkna(*static_cast<TSKL_KartyForm&>(f).tsMain, aPolia, odchod);
  }
  // Saves with Alt+U and returns the first message that caused; an empty text means there was
  // none.
  QString Uloz(QWidget& f) {
    t.prompter.aMessages.clear();
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    return t.MessageTexts().value(0);
  }

  // t must stay declared before data: members are initialised in this order and data takes
  // t.owner.
  TClientSession t;
  TSkladData data{t.owner};
  int nSklad = 0, nMaterial = 0, nMj = 0;
};

} // namespace

// The value of the opening balance follows quantity × unit price at four decimals,
// then to the cent; the current quantity follows the quantity at 1 January.
TEST_F(SKL_KartyFormTest, OpeningValueFollowsQuantityAndPrice) {
  // 7 × 2.3456 = 16.4192 gives 16.42, 10 × 1.2345 = 12.3450 goes up to 12.35, and 3 × 0.0015 =
  // 0.0045 falls to 0.00. An empty quantity counts as 0.
  const struct {
    const char *sMnozstvo, *sJednCena, *sCena, *sMnozstvoTeraz;
  } aPripady[] = {
      {"7", "2,3456", "16.4200", "7.0000"},
      {"10", "1,2345", "12.3500", "10.0000"},
      {"3", "0,0015", "0.0000", "3.0000"},
      {"", "2,3456", "0.0000", "0.0000"},
  };
  for (const TOdchod odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    const std::unique_ptr<TSKL_KartyForm> p = Nova();
    for (const auto& c : aPripady) {
      SCOPED_TRACE(std::string(c.sMnozstvo) + " x " + c.sJednCena);
      // The quantity is first set to 1, which none of the cases uses, so the last entry is a real
      // change each time and meets the new price. One form serves all the cases, and without this
      // step values of the case before could remain.
      Napis(*p, {{"mnozstvo_11", "1"}, {"jedn_cena", c.sJednCena}, {"mnozstvo_11", c.sMnozstvo}}, odchod);
      EXPECT_EQ(p->Hlavicka.FieldByName(S("cena")).AsCurrency().ToNumeric(), S(c.sCena));
      EXPECT_EQ(p->Hlavicka.FieldByName(S("mnozstvo")).AsCurrency().ToNumeric(), S(c.sMnozstvoTeraz));
    }
    p->hide();
  }
  // The same computation called directly, without a form.
  EXPECT_EQ(TSKL_KartyZaznam::Hodnota(Currency(QStringLiteral("7")), Currency(QStringLiteral("2.3456"))),
            Currency(QStringLiteral("16.42")));
}

// A card of the opening balance typed as the user types it: each refusal names the
// first field missing, in order, and writes nothing; the complete card is saved in
// folder 708 of the working year.
TEST_F(SKL_KartyFormTest, OpeningBalanceTypedAsAUser) {
  const QList<std::pair<const char*, const char*>> aCela = {{"DBsklad_refer", "S1"},
                                                            {"DBmaterial_refer", "070000000123"},
                                                            {"DBmj_nazov", "ks"},
                                                            {"mnozstvo_11", "7"},
                                                            {"jedn_cena", "2,3456"}};
  // Several cases lack more than one field, and that is how the order is tested: "quantity 0" has
  // neither unit nor price, yet the quantity is named. In "the value cleared" cena is typed last,
  // after quantity and price have produced 16.42, so the 0 replaces a computed value.
  const struct {
    const char* sNazov;
    QList<std::pair<const char*, const char*>> aPolia;
    const char* sSprava;
  } aPripady[] = {
      {"no store", {{"DBmaterial_refer", "070000000123"}, {"DBmj_nazov", "ks"}, {"mnozstvo_11", "7"}}, "Sklad je povinný údaj !"},
      {"no material", {{"DBsklad_refer", "S1"}, {"DBmj_nazov", "ks"}, {"mnozstvo_11", "7"}}, "Skladová položka je povinný údaj !"},
      {"quantity 0", {{"DBsklad_refer", "S1"}, {"DBmaterial_refer", "070000000123"}, {"mnozstvo_11", "0"}},
       "Množstvo k 1.1. musí byť väčšie ako nula !"},
      {"no unit", {{"DBsklad_refer", "S1"}, {"DBmaterial_refer", "070000000123"}, {"mnozstvo_11", "7"}},
       "Merná jednotka je povinný údaj !"},
      {"no unit price", {{"DBsklad_refer", "S1"}, {"DBmaterial_refer", "070000000123"}, {"DBmj_nazov", "ks"}, {"mnozstvo_11", "7"}},
       "Jednotková cena je povinný údaj !"},
      {"the value cleared", {{"DBsklad_refer", "S1"}, {"DBmaterial_refer", "070000000123"}, {"DBmj_nazov", "ks"},
                             {"mnozstvo_11", "7"}, {"jedn_cena", "2,3456"}, {"cena", "0"}},
       "Cena je povinný údaj !"},
      {"complete", aCela, nullptr},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    const std::unique_ptr<TSKL_KartyForm> p = Nova();
    Napis(*p, c.aPolia, TOdchod::Tab);
    EXPECT_EQ(Uloz(*p), c.sSprava ? S(c.sSprava) : QString());
    // A refused card must leave the table empty. This also keeps the cases apart, since they share
    // one database and the complete card comes last.
    EXPECT_EQ(Karty(), c.sSprava ? QString() : S("2026|708|t|t|t|7.0000|7.0000|2.3456|16.4200"));
    // Only the complete card is pictured, into the folder given by the environment variable or
    // else the temporary one.
    if (!c.sSprava) {
      EXPECT_TRUE(p->grab().save(QDir(qEnvironmentVariable("KOLMARX_SHOTS", QDir::tempPath()))
                                     .filePath(S("kolmarx-skladova-karta.png"))));
    }
    p->hide();
  }
}

// Once the opening balance is closed the shown card is read-only: no new card or
// copy, every edit refused and the card left as it was; the stock engine still
// saves a card of no quantity through the same record, hidden.
TEST_F(SKL_KartyFormTest, ClosedOpeningBalanceCardIsReadOnly) {
  // Written by SQL, so no check of the form stands in the way; the unit's number goes into the
  // value list as text.
  const int nKarta = data.Karta(nSklad, nMaterial, 2026, S("mj, mnozstvo_11, mnozstvo, jedn_cena, cena"),
                                S("%1, 7, 7, 2.3456, 16.42").arg(nMj));
  Stav("2");
  TSKL_KartyForm f;
  f.nCislo_triedy = 708;
  ASSERT_TRUE(f.FRetrieve(nKarta)) << t.Messages().toStdString();
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  EXPECT_FALSE(f.mniNovy->isEnabled());
  EXPECT_FALSE(f.mniKopia->isEnabled());
  for (TSYS_ButtonEdit* p : f.aCiselniky)
    EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(p)) << p->objectName().toStdString();
  for (QWidget* p : f.aEditory)
    EXPECT_TRUE(qobject_cast<TSYS_DBEdit*>(p)->isReadOnly()) << p->objectName().toStdString();
  EXPECT_TRUE(qobject_cast<TSYS_DBEdit*>(Editor(f, "refer"))->isReadOnly());
  t.prompter.aMessages.clear();
  // The refusal is a message followed by EAbort. The checks after it show that the dataset stayed
  // in browse mode and the row is unchanged.
  EXPECT_THROW(f.Hlavicka.Edit(), EAbort);
  EXPECT_EQ(t.MessageTexts().value(0), S("Skladovú kartu nie je možné priamo opravovať !"));
  EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse);
  EXPECT_EQ(Karty(), S("2026|708|t|t|t|7.0000|7.0000|2.3456|16.4200"));

  // From here on a record without a window is used, in the same closed year. No quantity is set.
  std::unique_ptr<TSYS_Zaznam> pKod = CreateTriedaZaznam(708);
  ASSERT_TRUE(pKod->FReset(708));
  pKod->Pole("sklad").SetAsInteger(nSklad);
  // A second material, in no group, as the first already has its card in this store.
  pKod->Pole("material").SetAsInteger(data.Material(S("070000000124"), 0));
  pKod->Pole("mj").SetAsInteger(nMj);
  EXPECT_TRUE(pKod->FUpdate(true)) << t.Messages().toStdString();
  // The card from the start of the test has quantity 7, so only the new one is counted.
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.skl_karty_hlavicka WHERE mnozstvo_11 = 0")).toInt(), 1);
}

// The movements of a card are the stock engine's: the shown card neither adds a
// line nor deletes one; the engine, hidden, adds them.
TEST_F(SKL_KartyFormTest, MovementLinesOnlyByTheEngine) {
  const int nKarta = data.Karta(nSklad, nMaterial, 2026, S("mj"), QString::number(nMj));
  // One line must exist, otherwise the delete button would have nothing to refuse.
  data.Riadok(nKarta, 1, QDate(2026, 1, 1), data.Pohyb(S("01"), S("1")), S("2.3456"));
  TSKL_KartyForm f;
  f.nCislo_triedy = 708;
  ASSERT_TRUE(f.FRetrieve(nKarta));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  t.prompter.aMessages.clear();
  QTest::mouseClick(f.btnNewRow, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(t.MessageTexts().value(0), S("Nahrávanie riadkov nie je povolené !"));
  t.prompter.aMessages.clear();
  // The answer is prepared before the click, because the question comes up during it. Yes shows
  // that the deletion is refused even when confirmed.
  t.prompter.Expect(S("vymazať"), TAnswer::Yes);
  QTest::mouseClick(f.btnDeleteRow, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(t.MessageTexts().contains(S("Vymazávanie riadkov nie je povolené !"))) << t.Messages().toStdString();
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.skl_karty_polozka")).toInt(), 1);
  f.hide();

  // The same form class, never shown: here a new line is accepted and the count rises from 1 to 2.
  auto pKod = std::make_unique<TSKL_KartyForm>();
  pKod->nCislo_triedy = 708;
  ASSERT_TRUE(pKod->FRetrieve(nKarta));
  ASSERT_TRUE(pKod->FResetPolozka()) << t.Messages().toStdString();
  pKod->Polozka.FieldByName(S("prijem")).SetAsCurrency(Currency(3));
  EXPECT_TRUE(pKod->FUpdate(false)) << t.Messages().toStdString();
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.skl_karty_polozka")).toInt(), 2);
}

// The store pick offers stores only; the VAT-rate pick the rates valid on the
// working date.
TEST_F(SKL_KartyFormTest, PicksOfStoresAndRates) {
  // The working date is global, so it is kept and put back at the end. It must be set before the
  // rates are picked, since it decides which are valid.
  const QDate dPovodny = SYS_Global->GetCurDate();
  SYS_Global->SetCurDate(QDate(2026, 3, 1));
  data.Sklad(S("S2"));
  const std::unique_ptr<TSKL_KartyForm> p = Nova();
  // R1 from SetUp() must not appear beside the two stores.
  EXPECT_EQ(PonukaEditora(*p, S("DBsklad_refer")), (QStringList{S("S1"), S("S2")}));
  QStringList aSadzby = PonukaEditora(*p, S("DBsadzba_dane_nazov"));
  // Rates 05 and 06 run from 2025-01-01 with no end, so they are valid on 1 March 2026; codes 01
  // to 03 must be absent.
  EXPECT_EQ(aSadzby, (QStringList{S("04"), S("05"), S("06")}));
  SYS_Global->SetCurDate(dPovodny);
}
