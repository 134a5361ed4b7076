#include "assets/period/FNC_MajUzavierkaForm.h"
#include "assets/MesiacKlient.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// December 2025 with its month's depreciation computed, the kind "12" of the later
// depreciation booking its positive difference (item "07") by the rule of the
// automatic depreciation's kind. The card DM0001 was taken over in May (included on
// 15 March 2025) and depreciated May to December, 8 × 139.20.
struct TDecember : TMesiac {
  TDecember() {
    Prepinace("12", "A", "N");
    nDouctovanie = Pohyb("12", "12", "07");
    s.owner.Exec(S("UPDATE ksz.maj_karty SET datum_zar = DATE '2025-03-15', u_opravky = 1113.60, u_od11 = 1113.60, "
                   "u_zost_cena = 8886.40, u_mesacny = 139.20 WHERE cislo_subjektu = :k"),
                 {{S("k"), nKarta}});
  }
  // Function 63 as the menu runs it; fDialog on its dialog before the run.
  QString Prepocet(const std::function<void(TFNC_ParamForm&)>& fDialog = {}) {
    return Funkcia(508, TMAJ_KartyPrehlad::nFunkciaPrepocet, {}, fDialog);
  }
  // "kind:amount:debit/credit account" of the records, in the order written.
  QString Zapisy() {
    return Text(S("SELECT string_agg(p.refer || ':' || d.hodnota::numeric(19,2) || ':' || trim(md.refer) || '/' || "
                  "trim(dal.refer) || ':' || d.datum, ' ' ORDER BY d.cislo_subjektu) FROM ksz.maj_uctovne_doklady d "
                  "JOIN ksz.subjekty p ON p.cislo_subjektu = d.maj_pohyb JOIN ksz.subjekty md ON md.cislo_subjektu = "
                  "d.md JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal"));
  }
  int nDouctovanie = 0;
};

const QString sPrepocetNeuspech = S("Prepočet účtovných odpisov nebol úspešný !");

} // namespace

// The recalculation books what the months missed: the card included in March but
// depreciated from May gets the ten months' 1 392.00 and one record of the
// difference 278.40 on the automatic depreciation's accounts, dated 31 December; a
// card of an earlier year depreciated in every month has nothing to book; a retired
// card is left alone; a second run books nothing more.
TEST(MAJ_KoniecRoka, RecalculationBooksTheDifference) {
  TDecember t;
  const int nStara = t.Karta(S("DM0002"), 2024,
                             {{S("odbor"), QString::number(t.nOdbor)}, {S("datum_zar"), S("DATE '2024-06-01'")},
                              {S("u_sposob"), S("'S'")}, {S("u_sadzba"), S("16.7")}, {S("u_vst_cena"), S("10000")},
                              {S("u_opravky"), S("2644.80")}, {S("u_od11"), S("1670.40")},
                              {S("u_zost_cena"), S("7355.20")}, {S("u_mesacny"), S("139.20")}});
  const int nVyradena = t.Karta(S("DM0003"), 2024,
                                {{S("odbor"), QString::number(t.nOdbor)}, {S("u_sposob"), S("'S'")},
                                 {S("u_sadzba"), S("16.7")}, {S("u_vst_cena"), S("10000")}, {S("u_opravky"), S("100")},
                                 {S("u_od11"), S("100")}, {S("u_zost_cena"), S("9900")},
                                 {S("poh_vyr"), QString::number(t.nObstaranie)},
                                 {S("datum_vyr"), S("DATE '2025-04-30'")}});
  const QString sVyradena = t.Karta(nVyradena);
  for (int nBeh = 1; nBeh <= 2; ++nBeh) {
    SCOPED_TRACE(nBeh);
    const QString sLog = t.Prepocet([nBeh](TFNC_ParamForm& d) {
      if (nBeh > 1)
        return;
      ASSERT_TRUE(TKlavesnica::Zobraz(d));
      EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-prepocet-odpisov.png"))));
      d.hide();
    });
    EXPECT_TRUE(sLog.endsWith(S("Prepočet účtovných odpisov bol úspešne vykonaný !"))) << sLog.toStdString();
    EXPECT_EQ(t.Karta(t.nKarta), S("139.20|1392.00|1392.00|8608.00"));
    EXPECT_EQ(t.Karta(nStara), S("139.20|2644.80|1670.40|7355.20"));
    EXPECT_EQ(t.Karta(nVyradena), sVyradena);
    EXPECT_EQ(t.Zapisy(), S("12:278.40:551100/082100:2025-12-31"));
  }
  EXPECT_TRUE(t.Stav().startsWith(S("12|A|N\n")));
}

// A recalculation refused reports its reason and writes nothing.
TEST(MAJ_KoniecRoka, RecalculationRefusals) {
  struct TPripad {
    const char* sNazov;
    std::function<void(TDecember&)> fPriprav;
    const char* sSprava;
  };
  const char* sDecember = "Činnosť je možné vykonať len v mesiaci december, ak sú vypočítané účtovné odpisy za mesiac "
                          "december !";
  const TPripad aPripady[] = {
      {"November", [](TDecember& t) { t.Prepinace("11", "A", "N"); }, sDecember},
      {"December before its depreciation", [](TDecember& t) { t.Prepinace("12", "N", "N"); }, sDecember},
      {"previous year open",
       [](TDecember& t) { t.PredchadzajuciRokOtvoreny(); },
       "Predchádzajúci rok majetku nie je uzavretý, prepočet účtovných odpisov nie je povolený !"},
      {"year closed", [](TDecember& t) { t.s.owner.Exec(S("UPDATE ksz.uzavierky SET majetok = 'A' WHERE rok = 2025")); },
       "Aktuálny rok majetku je uzavretý, prepočet účtovných odpisov nie je povolený !"},
      {"no kind of the later depreciation",
       [](TDecember& t) { t.s.owner.Exec(S("UPDATE ksz.maj_pohyby SET uctovny = 'N' WHERE typ = '12'")); },
       "Číselník pohybov neobsahuje účtovný pohyb pre doúčtovanie odpisov !"},
      {"no kind of the monthly depreciation",
       [](TDecember& t) { t.s.owner.Exec(S("UPDATE ksz.maj_pohyby SET uctovny = 'N' WHERE typ = '10'")); },
       "Číselník pohybov neobsahuje účtovný pohyb pre mesačné odpisy !"},
      {"no rule for the department",
       [](TDecember& t) { t.s.owner.Exec(S("DELETE FROM ksz.maj_uctovanie_pohybov WHERE maj_pohyb = :p"),
                                         {{S("p"), t.nOdpis}}); },
       "Karta \"DM0001\":  Pre pohyb \"10\" a odbor \"01\" nie je nastavený spôsob účtovania !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TDecember t;
    p.fPriprav(t);
    const QString sPred = t.Stav();
    const QString sLog = t.Prepocet();
    EXPECT_TRUE(sLog.contains(S(p.sSprava))) << sLog.toStdString();
    EXPECT_TRUE(sLog.endsWith(sPrepocetNeuspech)) << sLog.toStdString();
    EXPECT_EQ(t.Stav(), sPred);
  }
}

namespace {

// December 2025 closed, the year 2026 opened: the card DM0001 in its first year of
// both depreciations with the year's amounts; DM0002 retired in 2025 with machine
// M-1; DM0003 retired in 2026 with machine M-2.
struct TRokUzavrety : TMesiac {
  TRokUzavrety() {
    Prepinace("13", "A", "A");
    s.owner.Exec(S("INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING"));
    s.owner.Exec(S("UPDATE ksz.maj_karty SET u_rok = 1, d_rok = 1, d_uplatnit = 'A', d_odpis = 500, "
                   "d_odpis_stary = 600, u_od11 = 1670.40, d_neupl_odp_pouzity = 'A', d_neupl_odp_1rok = 100 "
                   "WHERE cislo_subjektu = :k"),
                 {{S("k"), nKarta}});
    nStroj1 = Stroj("M-1");
    nStroj2 = Stroj("M-2");
    nVyradena = Vyradena("DM0002", nStroj1, "2025-06-30");
    nNeskor = Vyradena("DM0003", nStroj2, "2026-02-28");
  }
  int Stroj(const char* sRefer) {
    const int n = Zaznam(19, S(sRefer));
    s.owner.Exec(S("INSERT INTO ksz.stroje (cislo_subjektu, majetok) VALUES (:s, 'A')"), {{S("s"), n}});
    return n;
  }
  int Vyradena(const char* sRefer, int nStroj, const char* sDatum) {
    const int n = NovaKarta(sRefer);
    s.owner.Exec(S("UPDATE ksz.maj_karty SET stroj = :s, poh_vyr = :p, datum_vyr = CAST(:d AS date), u_rok = 3, "
                   "d_rok = 3, u_od11 = 50 WHERE cislo_subjektu = :k"),
                 {{S("s"), nStroj}, {S("p"), nObstaranie}, {S("d"), S(sDatum)}, {S("k"), n}});
    return n;
  }
  // "u_rok|d_rok|d_odpis|d_odpis_stary|u_od11|d_neupl_odp_1rok|d_neupl_odp_pouzity" of card n.
  QString Pocitadla(int n) {
    return Text(S("SELECT concat_ws('|', u_rok, d_rok, d_odpis::numeric(19,2), d_odpis_stary::numeric(19,2), "
                  "u_od11::numeric(19,2), d_neupl_odp_1rok::numeric(19,2), d_neupl_odp_pouzity) FROM ksz.maj_karty "
                  "WHERE cislo_subjektu = :k"),
                n);
  }
  QString Stroje() {
    return Text(S("SELECT string_agg(trim(s.refer) || ':' || st.vyradeny, ' ' ORDER BY s.refer) FROM ksz.stroje st "
                  "JOIN ksz.subjekty s USING (cislo_subjektu)"));
  }
  QString Rok() {
    return Text(S("SELECT concat_ws('|', (SELECT concat_ws('|', majetok_mesiac, uctovny_odpis, danovy_odpis) FROM "
                  "ksz.lokal_param WHERE rok = 2025), (SELECT majetok FROM ksz.uzavierky WHERE rok = 2025))"));
  }
  QString Uzavri(bool bBezSpracovania = false) {
    return Funkcia(508, TMAJ_KartyPrehlad::nFunkciaUzavierkaRoka, {}, [bBezSpracovania](TFNC_ParamForm& d) {
      dynamic_cast<TFNC_MajUzavierkaForm&>(d).chkOkamzitaUzavierka->setChecked(bBezSpracovania);
    });
  }
  QString Vsetko() { return Stav() + Rok() + Stroje(); }
  int nStroj1 = 0, nStroj2 = 0, nVyradena = 0, nNeskor = 0;
};

const QString sUzavierkaUspech = S("Uzávierka roka majetku bola úspešne vykonaná !");
const QString sUzavierkaNeuspech = S("Uzávierka roka majetku nebola úspešná !");

} // namespace

// The closing after December: the card carried into 2026 counts one more year of
// both depreciations and clears the year's amounts and its used first-year rest; the
// card retired in 2025 keeps its counters and its machine is retired in 2025; the
// card retired in 2026 is carried and its machine stays in use; the asset year is
// closed and its period unchanged.
TEST(MAJ_KoniecRoka, YearClosingCarriesTheCards) {
  TRokUzavrety t;
  const QString sVyradena = t.Pocitadla(t.nVyradena);
  const QString sLog = t.Uzavri();
  EXPECT_TRUE(sLog.endsWith(sUzavierkaUspech)) << sLog.toStdString();
  EXPECT_EQ(t.Pocitadla(t.nKarta), S("2|2|0.00|0.00|0.00|0.00|N"));
  EXPECT_EQ(t.Pocitadla(t.nVyradena), sVyradena);
  EXPECT_EQ(t.Pocitadla(t.nNeskor), S("4|3|0.00|0.00|0.00|N"));
  EXPECT_EQ(t.Stroje(), S("M-1:2025 M-2:0"));
  EXPECT_EQ(t.Rok(), S("13|A|A|A"));
}

// Refused closings report the reason and write nothing: no later year opened, even
// with the box ticked; December not closed; the year already closed; the box while
// a card is in use.
TEST(MAJ_KoniecRoka, YearClosingRefusals) {
  struct TPripad {
    const char* sNazov;
    bool bBezSpracovania;
    std::function<void(TRokUzavrety&)> fPriprav;
    const char* sSprava;
  };
  const auto BezRoka2026 = [](TRokUzavrety& t) { t.s.owner.Exec(S("DELETE FROM ksz.lokal_param WHERE rok = 2026")); };
  const TPripad aPripady[] = {
      {"no later year", false, BezRoka2026, "Pred uzávierkou modulu treba otvoriť nový rok v systéme !"},
      {"no later year, the box ticked", true, BezRoka2026, "Pred uzávierkou modulu treba otvoriť nový rok v systéme !"},
      {"December open", false, [](TRokUzavrety& t) { t.Prepinace("12", "A", "A"); },
       "Ročnú uzávierku majetku je možné vykonať len po uzavretí mesiaca december !"},
      {"year closed", false,
       [](TRokUzavrety& t) { t.s.owner.Exec(S("UPDATE ksz.uzavierky SET majetok = 'A' WHERE rok = 2025")); },
       "Aktuálny rok majetku je už uzavretý, uzávierka roka nie je povolená !"},
      {"the box with a card in use", true, [](TRokUzavrety&) {},
       "Evidencia majetku obsahuje karty DM, uzávierka bez mesačného spracovania nie je povolená !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TRokUzavrety t;
    p.fPriprav(t);
    const QString sPred = t.Vsetko();
    const QString sLog = t.Uzavri(p.bBezSpracovania);
    EXPECT_TRUE(sLog.contains(S(p.sSprava))) << sLog.toStdString();
    EXPECT_TRUE(sLog.endsWith(sUzavierkaNeuspech)) << sLog.toStdString();
    EXPECT_EQ(t.Vsetko(), sPred);
  }
}

// A register that never held a card in use in the year, closed in January by the
// box the user ticks with the space bar: the period goes to month 13 with both
// switches and the year is closed in the one step; the card retired before the year
// is not touched.
TEST(MAJ_KoniecRoka, YearWithoutCardsClosesInOneStep) {
  TRokUzavrety t;
  t.Prepinace("1", "N", "N");
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET datum_vyr = DATE '2024-12-31', poh_vyr = :p"), {{S("p"), t.nObstaranie}});
  const QString sKarty = t.Text(S("SELECT string_agg(row_to_json(k)::text, ';' ORDER BY cislo_subjektu) FROM "
                                  "ksz.maj_karty k"));
  const QString sLog = t.Funkcia(508, TMAJ_KartyPrehlad::nFunkciaUzavierkaRoka, {}, [](TFNC_ParamForm& p) {
    auto& d = dynamic_cast<TFNC_MajUzavierkaForm&>(p);
    EXPECT_EQ(d.lblRokDo->text(), S("2026"));
    ASSERT_TRUE(TKlavesnica::Zobraz(d));
    ASSERT_TRUE(TKlavesnica::Tabom(d.chkOkamzitaUzavierka));
    QTest::keyClick(d.chkOkamzitaUzavierka, Qt::Key_Space);
    EXPECT_TRUE(d.OkamzitaUzavierka());
    EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-uzavierka-roka.png"))));
    d.hide();
  });
  EXPECT_TRUE(sLog.endsWith(sUzavierkaUspech)) << sLog.toStdString();
  EXPECT_EQ(t.Rok(), S("13|A|A|A"));
  EXPECT_EQ(t.Text(S("SELECT string_agg(row_to_json(k)::text, ';' ORDER BY cislo_subjektu) FROM ksz.maj_karty k")),
            sKarty);
  EXPECT_EQ(t.Stroje(), S("M-1:0 M-2:0"));
}
