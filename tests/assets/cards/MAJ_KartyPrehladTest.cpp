#include "assets/cards/MAJ_KartyPrehlad.h"
#include "assets/depreciation/MAJ_NahrOdpisyForm.h"
#include "assets/MajetokKlient.h"

#include "support/FunctionLog.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A client of working year 2025 with a machine M1 of the card K1's and the card's
// dependent rows written straight into their tables.
struct TZoznam : TMajetokKlient {
  TZoznam() : TMajetokKlient("5", "N", "N") {}
  int Stroj(const char* sRefer) {
    const int n = Zaznam(19, S(sRefer), 0);
    s.owner.Exec(S("INSERT INTO ksz.stroje (cislo_subjektu, majetok) VALUES (:c, 'A')"), {{S("c"), n}});
    return n;
  }
  void Archiv(int nKarta, int nRok) {
    const int n = Zaznam(509, S("A%1").arg(nRok), nRok);
    s.owner.Exec(S("INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac) VALUES (:c, :k, :r, 12)"),
                 {{S("c"), n}, {S("k"), nKarta}, {S("r"), nRok}});
  }
  void Odpis(int nKarta, int nRok, const char* sOdpis = "100") {
    const int n = Zaznam(507, S("O%1").arg(nRok));
    s.owner.Exec(S("INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, odpis) VALUES (:c, :k, :r, :o::numeric)"),
                 {{S("c"), n}, {S("k"), nKarta}, {S("r"), nRok}, {S("o"), QString::fromLatin1(sOdpis)}});
  }
  void Doklad(int nKarta, const char* sStav) {
    const int n = Zaznam(506, S("MUD%1").arg(nKarta) + QString::fromLatin1(sStav));
    s.owner.Exec(S("INSERT INTO ksz.maj_uctovne_doklady (cislo_subjektu, karta, stav) VALUES (:c, :k, :s)"),
                 {{S("c"), n}, {S("k"), nKarta}, {S("s"), QString::fromLatin1(sStav)}});
  }
  QString Ostava(int nKarta) {
    return Text(S("SELECT concat_ws('|', (SELECT count(*) FROM ksz.maj_karty WHERE cislo_subjektu = :k), "
                  "(SELECT count(*) FROM ksz.maj_odpisy WHERE karta = :k), (SELECT count(*) FROM ksz.maj_archiv WHERE "
                  "karta = :k), (SELECT count(*) FROM ksz.maj_uctovne_doklady WHERE karta = :k))"),
                nKarta);
  }
};

} // namespace

// A card archived in an earlier year, or with a posted record, stays with its rows;
// one registered and archived only in the working year goes with its depreciation
// rows, records and archive, and its machine no longer belongs to an asset.
TEST(MAJ_KartyPrehlad, DeletingACard) {
  TZoznam t;
  const int nStroj = t.Stroj("M1");
  const int nZmazatelna = t.Karta(S("K1"), 2025, {{S("stroj"), QString::number(nStroj)}});
  t.Archiv(nZmazatelna, 2025);
  t.Odpis(nZmazatelna, 2025);
  t.Doklad(nZmazatelna, "Z");
  const int nArchivovana = t.Karta(S("K2"), 2024, {});
  t.Archiv(nArchivovana, 2024);
  const int nZauctovana = t.Karta(S("K3"), 2025, {});
  t.Doklad(nZauctovana, "R");
  const std::pair<int, const char*> aOdmietnute[] = {
      {nArchivovana, "Karta č. K2 bola zaevidovaná v predchádzajúcich rokoch, vymazanie nie je povolené !"},
      {nZauctovana, "Ku karte č. K3 už existuje zaúčtovaný pohyb, vymazanie nie je povolené !"}};
  for (const auto& [nKarta, sSprava] : aOdmietnute) {
    t.s.prompter.aMessages.clear();
    const QString sPred = t.Ostava(nKarta);
    EXPECT_FALSE(DeleteSubjekt(nKarta));
    EXPECT_TRUE(t.s.Messages().contains(S(sSprava))) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Ostava(nKarta), sPred);
  }
  EXPECT_TRUE(DeleteSubjekt(nZmazatelna)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Ostava(nZmazatelna), S("0|0|0|0"));
  EXPECT_EQ(t.Text(S("SELECT majetok FROM ksz.stroje WHERE cislo_subjektu = :k"), nStroj), S("N"));
}

// Function 112 on a card of the opening state included in 2018 and registered in
// 2021: the window offers 2018 to 2020, and the rows of those years are replaced by
// the typed ones while the row of 2021 stays. A card of another inclusion kind, or
// no card at all, is refused.
TEST(MAJ_KartyPrehlad, EarlierYearsOfAnOpeningStateCard) {
  TZoznam t;
  const int nPociatocny = t.Zaznam(504, S("01"));
  const int nNakup = t.Zaznam(504, S("02"));
  const int nKarta = t.Karta(S("K1"), 2021, {{S("poh_zar"), QString::number(nPociatocny)},
                                             {S("datum_zar"), S("DATE '2018-06-01'")}});
  for (int nRok : {2018, 2019, 2020, 2021})
    t.Odpis(nKarta, nRok, "500");
  bool bOkno = false;
  QTimer::singleShot(10, qApp, [&] {
    auto* p = dynamic_cast<TMAJ_NahrOdpisyForm*>(QApplication::activeModalWidget());
    ASSERT_NE(p, nullptr);
    bOkno = true;
    EXPECT_EQ(p->tblOdpisy.RecordCount(), 3);
    // The clerk corrects 2018 and deletes 2019 and 2020.
    TKlavesnica::Napis(p->DBOdpis, S("700"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Skratka(p, Qt::Key_U, Qt::ControlModifier);
    for (int i = 0; i < 2; ++i) {
      p->tblOdpisy.Last();
      t.s.prompter.Expect(S("Skutočne chcete vymazať riadok ?"), TAnswer::Yes);
      EXPECT_TRUE(p->Navigate(TSYS_RiadkyForm::TNavAction::Delete));
    }
    p->accept();
  });
  const QString sLog = t.Funkcia(508, TMAJ_KartyPrehlad::nFunkciaNahravanie, {nKarta});
  EXPECT_TRUE(bOkno);
  EXPECT_TRUE(sLog.endsWith(S("Nahrávanie odpisov bolo úspešne vykonané !"))) << sLog.toStdString();
  EXPECT_EQ(t.Text(S("SELECT string_agg(rok_vypoctu || ':' || odpis::numeric(19,2), ' ' ORDER BY rok_vypoctu) "
                     "FROM ksz.maj_odpisy WHERE karta = :k"),
                   nKarta),
            S("2018:700.00 2021:500.00"));

  const int nIna = t.Karta(S("K2"), 2021, {{S("poh_zar"), QString::number(nNakup)}, {S("datum_zar"), S("DATE '2021-02-01'")}});
  for (const auto& [nCislo, sSprava] : {std::pair{nIna, "Oprava odpisov je možná len pre karty počiatočného stavu !"},
                                        {0, "Nie je označená karta majetku !"}}) {
    const QString sOdmietnutie = t.Funkcia(508, TMAJ_KartyPrehlad::nFunkciaNahravanie, {nCislo});
    EXPECT_TRUE(sOdmietnutie.contains(S(sSprava))) << sOdmietnutie.toStdString();
    EXPECT_TRUE(sOdmietnutie.endsWith(S("Nahrávanie odpisov nebolo úspešné !"))) << sOdmietnutie.toStdString();
  }
}

// Function 118 is refused before 2015 and after the year's tax depreciation; function
// 107 is not offered. Neither writes anything.
TEST(MAJ_KartyPrehlad, UpdateOf2015AndImport) {
  TZoznam t;
  const int nKarta = t.Karta(S("K1"), 2025, {});
  const QString sPred = t.Ostava(nKarta);
  t.Prepinace("5", "N", "A");
  QString sLog = t.Funkcia(508, TMAJ_KartyPrehlad::nFunkciaAktualizacia, {nKarta});
  EXPECT_TRUE(sLog.contains(S("Už bol spustený výpočet daňových odpisov, aktualizácia kariet nie je povolená !")))
      << sLog.toStdString();
  SYS_Global->sRok = S("2014");
  sLog = t.Funkcia(508, TMAJ_KartyPrehlad::nFunkciaAktualizacia, {nKarta});
  EXPECT_TRUE(sLog.contains(S("Pre aktualizáciu kariet DM aktuálny rok musí byť 2015 !"))) << sLog.toStdString();
  EXPECT_TRUE(sLog.endsWith(S("Aktualizácia kariet majetku nebola úspešná !"))) << sLog.toStdString();
  SYS_Global->sRok = S("2025");
  sLog = t.Funkcia(508, TMAJ_KartyPrehlad::nFunkciaImport, {nKarta});
  EXPECT_TRUE(sLog.contains(S("Tento import nie je podporovaný !"))) << sLog.toStdString();
  EXPECT_EQ(t.Ostava(nKarta), sPred);
}

// The list shows the cards of the working year: registered up to it and retired in it
// or not at all, by inventory number.
TEST(MAJ_KartyPrehlad, ListsTheCardsOfTheWorkingYear) {
  TZoznam t;
  t.Karta(S("K3"), 2025, {{S("datum_vyr"), S("DATE '2025-06-30'")}});
  t.Karta(S("K1"), 2023, {});
  t.Karta(S("K2"), 2024, {{S("datum_vyr"), S("DATE '2024-12-31'")}});
  t.Karta(S("K4"), 2026, {});
  const std::unique_ptr<TSYS_PrehladGridForm> p = CreatePrehladTriedy(508);
  p->nZlozkaG = 508;
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  QStringList a;
  for (int i = 0; i < p->Hlavicka.RecordCount(); ++i)
    a << p->Hlavicka.RowText(i, p->Hlavicka.FieldByName("refer").Index()).trimmed();
  EXPECT_EQ(a, (QStringList{S("K1"), S("K3")}));
}
