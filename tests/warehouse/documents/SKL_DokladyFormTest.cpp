#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/TripyKlaves.h"
#include "support/VyberZoZoznamu.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "warehouse/documents/SKL_DokladyForm.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/SkladDoklady.h"
#include "warehouse/SkladPonuka.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
using TOdchod = TKlavesnica::TOdchod;

struct SKL_DokladyForm : ::testing::Test, TSkladDoklady {
  SKL_DokladyForm() {
    t.AsOwner(S("INSERT INTO ksz.skl_konfig (rok, cenove_rucne, max_rozdiel) VALUES (2026, 'N', 10) "
                "ON CONFLICT (rok) DO UPDATE SET cenove_rucne = 'N', max_rozdiel = 10"));
  }
  std::unique_ptr<TSKL_DokladyForm> Zobraz(int nDoklad = 0) {
    auto p = std::make_unique<TSKL_DokladyForm>();
    p->nCislo_triedy = TSKL_DokladyZaznam::nTrieda;
    EXPECT_TRUE(nDoklad > 0 ? p->FRetrieve(nDoklad) : p->FReset(nZlozka)) << t.Messages().toStdString();
    p->resize(1000, 700);
    EXPECT_TRUE(TKlavesnica::Zobraz(*p));
    return p;
  }
  void Napis(QWidget& f, const QList<std::pair<const char*, const char*>>& aPolia, TOdchod odchod) {
    NapisDoOkna(f, aPolia, odchod);
  }
  void Klaves(QWidget& f, int nKey, int nModifiers) {
    TKlavesnica::Skratka(&f, nKey, nModifiers);
    QApplication::processEvents();
  }
  QString Riadok(TSKL_DokladyForm& f, const char* s) { return f.Polozka.FieldByName(S(s)).AsCurrency().ToNumeric(); }
  int Dokladov() { return Owner(S("SELECT count(*) FROM ksz.skl_doklady_hlavicka")).toInt(); }
};

} // namespace

// A purchase typed as a user types it: the line's value follows the quantity and the
// unit price; an invoiced price 10 % off the stock value (the limit) asks before the
// save, No keeps the document unsaved, Yes saves it. The same document saved from
// code by the form never asks.
TEST_F(SKL_DokladyForm, PurchaseTypedAndTheInvoicedPriceQuestion) {
  for (const TOdchod odchod : TKlavesnica::Odchody()) {
    for (const TAnswer nOdpoved : {TAnswer::No, TAnswer::Yes}) {
      SCOPED_TRACE(std::string(TKlavesnica::Nazov(odchod)) + (nOdpoved == TAnswer::Yes ? " Yes" : " No"));
      const int nPred = Dokladov();
      const std::unique_ptr<TSKL_DokladyForm> p = Zobraz();
      Napis(*p, {{"DBpohyb_refer", "01"}, {"fakt_cena", "110"}}, odchod);
      Klaves(*p, Qt::Key_N, Qt::ControlModifier);
      Napis(*p, {{"DBmaterial_refer", "070000000123"}, {"DBmj_nazov", "ks"}, {"mnozstvo", "40"}, {"jedn_cena", "2,5"}},
            odchod);
      EXPECT_EQ(Riadok(*p, "cena"), S("100.0000"));
      EXPECT_EQ(p->Polozka.FieldByName(S("md_ucet_refer")).AsString().trimmed(), S("112001"));
      EXPECT_EQ(p->Polozka.FieldByName(S("dal_ucet_refer")).AsString().trimmed(), S("321001"));
      if (odchod == TOdchod::Tab && nOdpoved == TAnswer::Yes) {
        EXPECT_TRUE(
            p->grab().save(QDir(qEnvironmentVariable("KOLMARX_SHOTS", QDir::tempPath())).filePath(S("skl_doklad.png"))));
      }
      t.prompter.aMessages.clear();
      t.prompter.Expect(S("Rozdiel fakturovanej a skladovej ceny je väčší ako 10.00 % !\r\rSkutočne chcete uložiť doklad ?"),
                        nOdpoved);
      Klaves(*p, Qt::Key_U, Qt::AltModifier);
      EXPECT_EQ(Dokladov(), nOdpoved == TAnswer::Yes ? nPred + 1 : nPred) << t.Messages().toStdString();
      p->hide();
    }
  }
  EXPECT_EQ(Owner(S("SELECT string_agg(concat_ws('|', h.fakt_cena, h.skl_cena, p.mnozstvo, p.jedn_cena, p.cena), ' ') "
                    "FROM ksz.skl_doklady_hlavicka h JOIN ksz.skl_doklady_polozka p USING (cislo_subjektu)"))
                .toString(),
            S("110.0000|100.0000|40.0000|2.5000|100.0000 110.0000|100.0000|40.0000|2.5000|100.0000"));

  std::unique_ptr<TSYS_SubjektForm> pKod;
  ASSERT_TRUE(CreateTriedaForm(TSKL_DokladyZaznam::nTrieda, pKod));
  auto& f = static_cast<TSKL_DokladyForm&>(*pKod);
  ASSERT_TRUE(f.FReset(nZlozka));
  f.Hlavicka.FieldByName(S("pohyb")).SetAsInteger(nNakup);
  f.Hlavicka.FieldByName(S("fakt_cena")).SetAsCurrency(Currency(110));
  ASSERT_TRUE(f.FResetPolozka()) << t.Messages().toStdString();
  f.Sklad().VyberMaterialu(nMaterial);
  f.Polozka.FieldByName(S("mj")).SetAsInteger(nMj);
  f.Polozka.FieldByName(S("mnozstvo")).SetAsCurrency(Currency(40));
  f.Polozka.FieldByName(S("jedn_cena")).SetAsCurrency(Currency(QStringLiteral("2.5")));
  f.Polozka.FieldByName(S("cena")).SetAsCurrency(Currency(100));
  t.prompter.aMessages.clear();
  EXPECT_TRUE(f.FUpdate(true)) << t.Messages().toStdString();
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

// An issue typed on a shown form takes the card's unit price, read-only, and its
// stock; taking the whole stock takes the card's whole value when saved (600 at
// 0.1667 would be 100.02).
TEST_F(SKL_DokladyForm, IssueTakesTheCard) {
  data.Karta(nSklad, nMaterial, 2026, S("mnozstvo, cena, jedn_cena, mj"), S("600, 100, 0.1667, %1").arg(nMj));
  for (const TOdchod odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    const std::unique_ptr<TSKL_DokladyForm> p = Zobraz();
    Napis(*p, {{"DBpohyb_refer", "70"}}, odchod);
    Klaves(*p, Qt::Key_N, Qt::ControlModifier);
    Napis(*p, {{"DBmaterial_refer", "070000000123"}, {"mnozstvo", "600"}}, odchod);
    EXPECT_EQ(Riadok(*p, "na_sklade"), S("600.0000"));
    EXPECT_EQ(Riadok(*p, "jedn_cena"), S("0.1667"));
    EXPECT_EQ(Riadok(*p, "cena"), S("100.0200"));
    EXPECT_FALSE(p->DBJedn_cena->isEnabled() && !p->DBJedn_cena->isReadOnly());
    EXPECT_EQ(p->Polozka.FieldByName(S("md_ucet_refer")).AsString().trimmed(), S("549001"));
    t.prompter.aMessages.clear();
    Klaves(*p, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(Owner(S("SELECT concat_ws('|', h.skl_cena, p.cena) FROM ksz.skl_doklady_hlavicka h JOIN "
                      "ksz.skl_doklady_polozka p USING (cislo_subjektu) ORDER BY h.cislo_subjektu DESC LIMIT 1"))
                  .toString(),
              S("100.0000|100.0000"))
        << t.Messages().toStdString();
    p->hide();
  }
}

// The material pick of an issue offers the materials with stock on a card of the
// store in the working year (not another store's, not the year before's); a
// receipt's offers every material.
TEST_F(SKL_DokladyForm, MaterialPickOfAnIssue) {
  data.Karta(nSklad, nMaterial, 2026, S("mnozstvo, mj"), S("5, %1").arg(nMj));
  data.Karta(nSklad, nMaterial2, 2026, S("mj"), QString::number(nMj));
  const int nTreti = data.Material(S("070000000125"), nSkupina);
  data.Karta(nSklad, nTreti, 2026, S("mnozstvo, mj"), S("2, %1").arg(nMj));
  data.Karta(data.Sklad(S("S2")), nMaterial2, 2026, S("mnozstvo, mj"), S("7, %1").arg(nMj));
  data.Karta(nSklad, nMaterial2, 2025, S("mnozstvo, mj"), S("7, %1").arg(nMj));
  const struct {
    const char* sPohyb;
    QStringList aPonuka;
  } aPripady[] = {{"70", {S("070000000123"), S("070000000125")}},
                  {"01", {S("070000000123"), S("070000000124"), S("070000000125")}}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sPohyb);
    const std::unique_ptr<TSKL_DokladyForm> p = Zobraz();
    Napis(*p, {{"DBpohyb_refer", c.sPohyb}}, TOdchod::Tab);
    Klaves(*p, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(PonukaEditora(*p, S("DBmaterial_refer")), c.aPonuka);
    p->hide();
  }
}

// A realised document is read-only: an edit, a new line and a deleted line are refused
// with the form's texts, and nothing changes.
TEST_F(SKL_DokladyForm, RealisedDocumentIsReadOnly) {
  const int n = Doklad(nNakup, QDate(2026, 3, 2), {{nMaterial, "10", "2.5"}});
  ASSERT_GT(n, 0) << t.Messages().toStdString();
  ASSERT_TRUE(Realizuj({n}).contains(S("úspešne vykonaná")));
  const std::unique_ptr<TSKL_DokladyForm> p = Zobraz(n);
  t.prompter.aMessages.clear();
  TKlavesnica::Napis(EditorOkna(*p, "faktura"), S("F1"), TOdchod::Tab);
  EXPECT_TRUE(t.MessageTexts().contains(S("Doklad už bol realizovaný, oprava nie je povolená ! ")))
      << t.Messages().toStdString();
  t.prompter.aMessages.clear();
  Klaves(*p, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(t.MessageTexts().contains(S("Doklad nie je v stave \"Zapísaný\", nahrávanie riadkov nie je povolené !")))
      << t.Messages().toStdString();
  t.prompter.aMessages.clear();
  t.prompter.Expect(S("vymazať"), TAnswer::Yes);
  QTest::mouseClick(p->btnDeleteRow, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(t.MessageTexts().contains(S("Doklad nie je v stave \"Zapísaný\", vymazanie nie je povolené !")))
      << t.Messages().toStdString();
  EXPECT_EQ(Owner(S("SELECT concat_ws('|', coalesce(faktura, ''), (SELECT count(*) FROM ksz.skl_doklady_polozka)) FROM "
                    "ksz.skl_doklady_hlavicka"))
                .toString(),
            S("|1"));
}

// A line whose material is changed takes the unit of the new material's card: the
// card's own unit (read-only), or, without one, no unit at all, so the line is
// refused until the user types one. The unit of the material chosen first never
// stays on the line.
TEST_F(SKL_DokladyForm, ChangedMaterialTakesTheUnitOfItsCard) {
  const int nKg = data.Mj(S("kg"));
  data.Karta(nSklad, nMaterial, 2026, S("mj"), QString::number(nMj));
  const int nTreti = data.Material(S("070000000125"), nSkupina);
  data.Karta(nSklad, nTreti, 2026, S("mj"), QString::number(nKg));
  const int nStvrty = data.Material(S("070000000126"), nSkupina);
  data.Karta(nSklad, nStvrty, 2026);
  const struct {
    const char* sNazov;
    const char* sMaterial;
    const char* sMj; // the unit the card gives; "" none
  } aPripady[] = {{"card with another unit", "070000000125", "kg"},
                  {"card without a unit", "070000000126", ""},
                  {"no card", "070000000124", ""}};
  for (const TOdchod odchod : TKlavesnica::Odchody())
    for (const auto& c : aPripady) {
      SCOPED_TRACE(std::string(TKlavesnica::Nazov(odchod)) + " " + c.sNazov);
      const int nPred = Dokladov();
      const std::unique_ptr<TSKL_DokladyForm> p = Zobraz();
      Napis(*p, {{"DBpohyb_refer", "01"}, {"fakt_cena", "100"}}, odchod);
      Klaves(*p, Qt::Key_N, Qt::ControlModifier);
      Napis(*p, {{"DBmaterial_refer", "070000000123"}}, odchod);
      ASSERT_EQ(p->Polozka.FieldByName(S("mj_nazov")).AsString().trimmed(), S("ks"));
      Napis(*p, {{"DBmaterial_refer", c.sMaterial}, {"mnozstvo", "40"}, {"jedn_cena", "2,5"}}, odchod);
      EXPECT_EQ(p->Polozka.FieldByName(S("mj_nazov")).AsString().trimmed(), S(c.sMj));
      EXPECT_EQ(p->Polozka.FieldByName(S("mj")).AsInteger(), *c.sMj ? nKg : 0);
      // The unit is typed only where the card has none.
      EXPECT_EQ(p->DBMj_nazov->isReadOnly(), *c.sMj != 0);
      t.prompter.aMessages.clear();
      Klaves(*p, Qt::Key_U, Qt::AltModifier);
      if (*c.sMj) {
        EXPECT_EQ(Dokladov(), nPred + 1) << t.Messages().toStdString();
        p->hide();
        continue;
      }
      EXPECT_EQ(t.MessageTexts(), QStringList{S("Merná jednotka je povinný údaj !")});
      EXPECT_EQ(Dokladov(), nPred);
      // The refusal leaves the user in the unit's editor, where he types it.
      EXPECT_EQ(QApplication::focusWidget(), p->DBMj_nazov) << (QApplication::focusWidget()
                                                                    ? QApplication::focusWidget()->objectName().toStdString()
                                                                    : std::string("none"));
      Napis(*p, {{"DBmj_nazov", "kg"}}, odchod);
      t.prompter.aMessages.clear();
      Klaves(*p, Qt::Key_U, Qt::AltModifier);
      EXPECT_EQ(Dokladov(), nPred + 1) << t.Messages().toStdString();
      p->hide();
    }
  EXPECT_EQ(Owner(S("SELECT string_agg(DISTINCT p.mj::text, ',') FROM ksz.skl_doklady_polozka p")).toInt(), nKg);
}

// The invoiced price is measured against the stock value with its sign: a purchase
// returned with a negative quantity, whose difference is 10 % of the stock value's
// amount, is saved without the question, as a purchase of the same amounts is not.
TEST_F(SKL_DokladyForm, InvoicedPriceAgainstTheSignedStockValue) {
  data.Karta(nSklad, nMaterial, 2026, S("mj"), QString::number(nMj));
  const struct {
    const char *sFakt, *sMnozstvo;
    bool bOtazka;
  } aPripady[] = {{"110", "40", true}, {"-110", "-40", false}, {"-90", "-40", false}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sFakt);
    const int nPred = Dokladov();
    const std::unique_ptr<TSKL_DokladyForm> p = Zobraz();
    Napis(*p, {{"DBpohyb_refer", "01"}, {"fakt_cena", c.sFakt}}, TOdchod::Tab);
    Klaves(*p, Qt::Key_N, Qt::ControlModifier);
    Napis(*p, {{"DBmaterial_refer", "070000000123"}, {"mnozstvo", c.sMnozstvo}, {"jedn_cena", "2,5"}}, TOdchod::Tab);
    t.prompter.aMessages.clear();
    if (c.bOtazka)
      t.prompter.Expect(S("Rozdiel fakturovanej a skladovej ceny je väčší ako 10.00 % !\r\rSkutočne chcete uložiť doklad ?"),
                        TAnswer::Yes);
    Klaves(*p, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(Dokladov(), nPred + 1) << t.Messages().toStdString();
    if (!c.bOtazka) {
      EXPECT_TRUE(t.MessageTexts().isEmpty()) << t.Messages().toStdString();
    }
    p->hide();
  }
  EXPECT_EQ(Owner(S("SELECT string_agg(concat_ws('|', fakt_cena::numeric(19,2), skl_cena::numeric(19,2)), ' ' ORDER BY "
                    "cislo_subjektu) FROM ksz.skl_doklady_hlavicka"))
                .toString(),
            S("110.00|100.00 -110.00|-100.00 -90.00|-100.00"));
}

// Three lines of a purchase typed by keys as a storekeeper types them: each a material
// by its code, the quantity, the unit (the store has no card of them yet) and the
// unit price, Ctrl+N saving it and starting the next, Alt+U saving the last. The
// first line reads the code lists; the later lines find the kind, the unit and the
// accounts in what the session kept, and their keys and save cost the trips counted
// here (a trip more fails with the statements by trip): a typed material's card
// travels with its look-up's trip. The third material is picked from its list by
// keys: the session's first pick costs its own trip and the list's (the window's
// class, menus, layout and place were read as the form opened); the cards of the
// rows the list shows come with its window, so the choice needs no read of its own.
// The lines are saved as typed,
// with the accounts of the kind's rule and the header's stock value their sum. The
// configuration prices by hand, so no line's save asks about the invoiced price.
TEST_F(SKL_DokladyForm, TypedLinesFindTheirCodesInTheSessionAndCostTheTripsCounted) {
  t.AsOwner(S("UPDATE ksz.skl_konfig SET cenove_rucne = 'A' WHERE rok = 2026"));
  data.Material(S("070000000125"), nSkupina);
  const std::unique_ptr<TSKL_DokladyForm> p = Zobraz();
  Napis(*p, {{"DBpohyb_refer", "01"}}, TOdchod::Tab);
  const char* aMaterialy[] = {"070000000123", "070000000124", "070000000125"};
  const auto aCena = TTripyRiadku::Riadky(t.module.SQLConnect, *p, 3, [&](int i) {
    if (i < 2)
      TKlavesnica::Napis(p->DBMaterial_refer, S(aMaterialy[i]), TOdchod::Tab);
    else
      EXPECT_EQ(VyberZoZoznamu(p->DBMaterial_refer, S(aMaterialy[i])), QString()) << "line " << i + 1;
    TKlavesnica::Napis(p->DBMnozstvo, QString::number(10 * (i + 1)), TOdchod::Tab);
    TKlavesnica::Napis(p->DBMj_nazov, S("ks"), TOdchod::Tab);
    TKlavesnica::Napis(p->DBJedn_cena, S("2,5"), TOdchod::Tab);
  });
  ASSERT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
  EXPECT_EQ(Owner(S("SELECT string_agg(concat_ws('|', l.riadok, rtrim(m.refer), l.mnozstvo, rtrim(j.refer), l.jedn_cena, "
                    "l.cena, rtrim(md.refer), rtrim(dal.refer)), ' ' ORDER BY l.riadok) FROM ksz.skl_doklady_polozka l "
                    "JOIN ksz.subjekty m ON m.cislo_subjektu = l.material JOIN ksz.subjekty j ON j.cislo_subjektu = l.mj "
                    "JOIN ksz.subjekty md ON md.cislo_subjektu = l.md_ucet JOIN ksz.subjekty dal ON "
                    "dal.cislo_subjektu = l.dal_ucet"))
                .toString(),
            S("1|070000000123|10.0000|ks|2.5000|25.0000|112001|321001 "
              "2|070000000124|20.0000|ks|2.5000|50.0000|112001|321001 "
              "3|070000000125|30.0000|ks|2.5000|75.0000|112001|321001"));
  EXPECT_EQ(Owner(S("SELECT skl_cena::text FROM ksz.skl_doklady_hlavicka")).toString(), S("150.0000"));
  EXPECT_TRUE(t.MessageTexts().isEmpty()) << t.Messages().toStdString();
  TTripyRiadku::OcakavajZaRiadok(aCena, {{1, 4}, {2, 3}});
}

// A material typed on an issue's line reads its card and the kind's accounts with its
// look-up's own trip: the code's keys cost that one trip and fill the line with the
// card's stock and unit price and the rule's account. Another session changes the
// card and the rule between two documents: the next document's line takes the new
// card and account, and each document is saved as its line showed it.
TEST_F(SKL_DokladyForm, TypedMaterialTakesItsCardWithItsLookUpsTripAndAnotherSessionsChange) {
  data.Karta(nSklad, nMaterial, 2026, S("mnozstvo, cena, jedn_cena, mj"), S("600, 100, 0.1667, %1").arg(nMj));
  data.Karta(nSklad, nMaterial2, 2026, S("mnozstvo, cena, jedn_cena, mj"), S("30, 60, 2, %1").arg(nMj));
  const int nNovyUcet = t.Ucet(S("548001"), 2026);
  const struct {
    const char *sNaSklade, *sJednCena, *sUcet;
  } aDoklady[] = {{"30.0000", "2.0000", "549001"}, {"25.0000", "2.4000", "548001"}};
  for (const auto& d : aDoklady) {
    SCOPED_TRACE(d.sUcet);
    const std::unique_ptr<TSKL_DokladyForm> p = Zobraz();
    Napis(*p, {{"DBpohyb_refer", "70"}}, TOdchod::Tab);
    Klaves(*p, Qt::Key_N, Qt::ControlModifier);
    // The first line reads what the session has not kept yet.
    Napis(*p, {{"DBmaterial_refer", "070000000123"}, {"mnozstvo", "1"}}, TOdchod::Tab);
    Klaves(*p, Qt::Key_N, Qt::ControlModifier);
    const TTripyKlaves kod = TTripyKlaves::Zmeraj(t.module.SQLConnect, [&] {
      TKlavesnica::Napis(p->DBMaterial_refer, S("070000000124"), TOdchod::Tab);
    });
    EXPECT_EQ(kod.nTrips, 1) << kod.Stopa();
    EXPECT_EQ(p->Polozka.FieldByName(S("material")).AsInteger(), nMaterial2);
    EXPECT_EQ(Riadok(*p, "na_sklade"), S(d.sNaSklade));
    EXPECT_EQ(Riadok(*p, "jedn_cena"), S(d.sJednCena));
    EXPECT_EQ(p->Polozka.FieldByName(S("mj_nazov")).AsString().trimmed(), S("ks"));
    EXPECT_EQ(p->Polozka.FieldByName(S("md_ucet_refer")).AsString().trimmed(), S(d.sUcet));
    TKlavesnica::Napis(p->DBMnozstvo, S("5"), TOdchod::Tab);
    t.prompter.aMessages.clear();
    Klaves(*p, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
    p->hide();
    t.AsOwner(S("UPDATE ksz.skl_karty_hlavicka SET mnozstvo = 25, cena = 60, jedn_cena = 2.4 WHERE material = %1;"
                "UPDATE ksz.skl_uctovanie_pohybov SET ucet = %2 WHERE sk_dp = %3 AND skp_mat = %4")
                  .arg(nMaterial2)
                  .arg(nNovyUcet)
                  .arg(nManko)
                  .arg(nSkupina));
  }
  EXPECT_EQ(Owner(S("SELECT string_agg(concat_ws('|', rtrim(m.refer), l.mnozstvo, l.jedn_cena, rtrim(md.refer)), ' ' "
                    "ORDER BY l.cislo_subjektu, l.riadok) FROM ksz.skl_doklady_polozka l "
                    "JOIN ksz.subjekty m ON m.cislo_subjektu = l.material "
                    "JOIN ksz.subjekty md ON md.cislo_subjektu = l.md_ucet WHERE l.material = %1")
                  .arg(nMaterial2))
                .toString(),
            S("070000000124|5.0000|2.0000|549001 070000000124|5.0000|2.4000|548001"));
}

// A material picked from its list on an issue takes the card the list's window read
// with its rows: the pick costs its own trip (the folder offered and the one-record
// check) and the list's, and no read of the card after. Another session changes the
// card after the pick and before the save: the save's own read of the card, made as
// the line empties it, gives the line the card's value then, not the one shown. A
// list closed without a choice leaves nothing a later pick takes: after another
// session's change the next list's pick shows the changed card.
TEST_F(SKL_DokladyForm, PickedMaterialTakesTheCardReadWithTheListsWindow) {
  data.Karta(nSklad, nMaterial, 2026, S("mnozstvo, cena, jedn_cena, mj"), S("600, 100, 0.1667, %1").arg(nMj));
  data.Karta(nSklad, nMaterial2, 2026, S("mnozstvo, cena, jedn_cena, mj"), S("30, 60, 2, %1").arg(nMj));
  const struct {
    const char* sPredVyberom; // a list closed without a choice, then this change of the card; none: ""
    const char *sJednCena, *sPoVybere, *sCena;
  } aDoklady[] = {{"", "2.0000", "cena = 66, jedn_cena = 2.2", "66.0000"},
                  {"cena = 69, jedn_cena = 2.3", "2.3000", "cena = 72, jedn_cena = 2.4", "72.0000"}};
  const auto zmen = [&](const char* sZmena) {
    t.AsOwner(S("UPDATE ksz.skl_karty_hlavicka SET %1 WHERE material = %2").arg(S(sZmena)).arg(nMaterial2));
  };
  for (const auto& d : aDoklady) {
    SCOPED_TRACE(d.sCena);
    const std::unique_ptr<TSKL_DokladyForm> p = Zobraz();
    Napis(*p, {{"DBpohyb_refer", "70"}}, TOdchod::Tab);
    Klaves(*p, Qt::Key_N, Qt::ControlModifier);
    // The first line reads what the session has not kept yet.
    Napis(*p, {{"DBmaterial_refer", "070000000123"}, {"mnozstvo", "1"}}, TOdchod::Tab);
    Klaves(*p, Qt::Key_N, Qt::ControlModifier);
    if (*d.sPredVyberom) {
      ASSERT_EQ(VyberZoZoznamu(p->DBMaterial_refer, S("070000000999")),
                S("the look-up list has no code \"070000000999\""));
      ASSERT_EQ(p->Polozka.FieldByName(S("material")).AsInteger(), 0);
      zmen(d.sPredVyberom);
    }
    QString sChyba;
    const TTripyKlaves vyber =
        TTripyKlaves::Zmeraj(t.module.SQLConnect, [&] { sChyba = VyberZoZoznamu(p->DBMaterial_refer, S("070000000124")); });
    ASSERT_EQ(sChyba, QString());
    EXPECT_EQ(vyber.nTrips, 2) << vyber.Stopa();
    EXPECT_EQ(p->Polozka.FieldByName(S("material")).AsInteger(), nMaterial2);
    EXPECT_EQ(Riadok(*p, "na_sklade"), S("30.0000"));
    EXPECT_EQ(Riadok(*p, "jedn_cena"), S(d.sJednCena));
    EXPECT_EQ(p->Polozka.FieldByName(S("md_ucet_refer")).AsString().trimmed(), S("549001"));
    zmen(d.sPoVybere);
    TKlavesnica::Napis(p->DBMnozstvo, S("30"), TOdchod::Tab);
    t.prompter.aMessages.clear();
    Klaves(*p, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
    EXPECT_EQ(Owner(S("SELECT concat_ws('|', l.mnozstvo, l.cena) FROM ksz.skl_doklady_polozka l WHERE l.material = %1 "
                      "ORDER BY l.cislo_subjektu DESC LIMIT 1")
                        .arg(nMaterial2))
                  .toString(),
              S("30.0000|") + S(d.sCena))
        << t.Messages().toStdString();
    p->hide();
  }
}
