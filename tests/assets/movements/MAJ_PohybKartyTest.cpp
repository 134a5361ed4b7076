#include "PohybyKlient.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

const QString sUspech = TPohyby::S("Vytvorenie pohybu bolo úspešne vykonané !");
const QString sNeuspech = TPohyby::S("Vytvorenie pohybu nebolo úspešné !");

} // namespace

// A change of price raises both input prices by the typed change and the residual
// prices with them, the depreciation untouched, and books the change by the kind's
// item; a technical improvement "+" of a card of method "R" also restarts its tax
// year and marks the price increased on the movement's date, a "–" changes the
// prices only.
TEST(MAJ_PohybKarty, PriceChangeAndImprovement) {
  TPohyby t;
  TMAJ_VstupPohybu v = t.Vstup("ZmenaOc", "06");
  v.nSUVst = C("10000");
  v.nNDVst = v.nNUVst = C("10500");
  v.nNDZost = C("9500");
  v.nNUZost = C("8829.60");
  v.nUOpr = C("1670.40");
  v.nNRok = 2;
  const QString sLog = t.Spusti(v);
  EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
  EXPECT_EQ(t.Stlpce("d_vst_cena::numeric(19,2), u_vst_cena::numeric(19,2), u_zost_cena::numeric(19,2), "
                     "u_opravky::numeric(19,2), d_rok, zv_cena"),
            S("10500.00|10500.00|8829.60|1670.40|2|N"));
  EXPECT_EQ(t.Zapisy(), S("06:500.00:%1:Z").arg(t.nKarta));

  for (const bool bPlus : {false, true}) {
    SCOPED_TRACE(bPlus);
    TPohyby u;
    TMAJ_VstupPohybu w = u.Vstup("ZmenaOc", "07");
    w.bTechZhod = true;
    w.bPlus = bPlus;
    w.nSUVst = C("10000");
    w.nNDVst = w.nNUVst = bPlus ? C("11000") : C("9000");
    w.nNDZost = bPlus ? C("10000") : C("8000");
    w.nNUZost = bPlus ? C("9329.60") : C("7329.60");
    w.nUOpr = C("1670.40");
    w.nNRok = bPlus ? 1 : 2;
    const QString sLog2 = u.Spusti(w);
    EXPECT_TRUE(sLog2.endsWith(sUspech)) << sLog2.toStdString();
    EXPECT_EQ(u.Stlpce("u_vst_cena::numeric(19,2), d_rok, zv_cena, coalesce(zv_datum::text, '-')"),
              bPlus ? S("11000.00|1|A|2025-05-20") : S("9000.00|2|N|-"));
    EXPECT_EQ(u.Zapisy(), S("07:%1:%2:Z").arg(bPlus ? S("1000.00") : S("-1000.00")).arg(u.nKarta));
  }
}

// The correction of the accounting depreciation from 139.20 to 150.00 a month adds
// the difference 10.80 to the year's and the accumulated depreciation and books it.
TEST(MAJ_PohybKarty, CorrectionOfAccountingDepreciation) {
  TPohyby t;
  TMAJ_VstupPohybu v = t.Vstup("OpravaOdp", "11");
  v.nOVst = v.nNVst = C("10000");
  v.nOOpr = C("1670.40");
  v.nOZost = C("8329.60");
  v.nOOdpis = C("139.20");
  v.nOOd11 = C("556.80");
  v.nNOdpis = C("150");
  v.nRozdiel = C("10.80");
  v.nNOd11 = C("567.60");
  v.nNOpr = C("1681.20");
  v.nNZost = C("8318.80");
  const QString sLog = t.Spusti(v);
  EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
  EXPECT_EQ(t.Stlpce("u_mesacny::numeric(19,2), u_od11::numeric(19,2), u_opravky::numeric(19,2), "
                     "u_zost_cena::numeric(19,2), u_sadzba::numeric(19,1)"),
            S("150.00|567.60|1681.20|8318.80|16.7"));
  EXPECT_EQ(t.Zapisy(), S("11:10.80:%1:Z").arg(t.nKarta));
}

// A movement refused reports its reason and then the failure, and changes nothing.
TEST(MAJ_PohybKarty, RefusalsWriteNothing) {
  struct TPripad {
    const char* sNazov;
    std::function<void(TPohyby&, TMAJ_VstupPohybu&)> fPriprav;
    const char* sStrana;
    const char* sTyp;
    const char* sSprava;
  };
  const TPripad aPripady[] = {
      {"retirement of a card depreciated in the month", [](TPohyby&, TMAJ_VstupPohybu&) {}, "Vyradenie", "08",
       "Mesačný odpis vyraďovaného majetku je nenulový !\r(Majetok sa v mesiaci vyradenia neodpisuje.)"},
      {"negative residual after a price change",
       [](TPohyby&, TMAJ_VstupPohybu& v) {
         v.nNDVst = v.nNUVst = C("1000");
         v.nNUZost = C("-670.40");
       },
       "ZmenaOc", "06", "Zostatková cena po vykonaní pohybu nemôže byť menšia ako nula !"},
      {"no rule for the department",
       [](TPohyby& t, TMAJ_VstupPohybu&) {
         t.s.owner.Exec(S("DELETE FROM ksz.maj_uctovanie_pohybov WHERE maj_pohyb = :p"), {{S("p"), t.aPohyby["06"]}});
       },
       "ZmenaOc", "06", "Karta \"DM0100\":\r\rPre pohyb \"06\" a odbor \"01\" nie je nastavený spôsob účtovania !"},
      {"correction of zero difference", [](TPohyby&, TMAJ_VstupPohybu&) {}, "OpravaOdp", "11",
       "Rozdiel nového a starého mesačného odpisu je nula ! "},
      {"correction outside its interval",
       [](TPohyby&, TMAJ_VstupPohybu& v) {
         v.nOOd11 = C("556.80");
         v.nOZost = C("8329.60");
         v.nNOdpis = C("-600");
         v.nRozdiel = C("-739.20");
       },
       "OpravaOdp", "11", "Mesačný odpis musí byť v intervale < -556,80;8 329,60 > !"},
      {"count below 1", [](TPohyby&, TMAJ_VstupPohybu& v) { v.nPocet = 0; }, "Neuctovna", "02",
       "Počet kusov musí byť >= 1 !"},
      {"transfer without a unit", [](TPohyby& t, TMAJ_VstupPohybu& v) { v.nOkruh = t.nO1; }, "NeuctPre", "03",
       "Útvar je povinný údaj !"},
      {"split leaving the old price at 0", [](TPohyby&, TMAJ_VstupPohybu& v) { v.nPomer = C("100"); },
       "NeuctRoz", "04", "Vstupná cena starej karty po rozdelení musí byť väčšia ako nula !"},
      {"split after the year's tax depreciation",
       [](TPohyby& t, TMAJ_VstupPohybu& v) {
         t.Prepinace("5", "A", "A");
         v.nPomer = C("25");
         v.nVstStara = C("7500");
       },
       "NeuctRoz", "04", "Daňové odpisy sú už vypočítané"},
      {"last month closed", [](TPohyby& t, TMAJ_VstupPohybu&) { t.Prepinace("13", "A", "N"); }, "Neuctovna", "02",
       "Posledný mesiac majetku je uzavretý, vytvorenie pohybov nie je povolené !"},
      {"previous year open",
       [](TPohyby& t, TMAJ_VstupPohybu&) { t.PredchadzajuciRokOtvoreny(); },
       "Neuctovna", "02", "Predchádzajúci rok majetku nie je uzavretý, vytvorenie pohybov nie je povolené !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TPohyby t;
    TMAJ_VstupPohybu v = t.Vstup(p.sStrana, p.sTyp);
    v.sNazov = S("Iný názov");
    v.nSUVst = C("10000");
    v.nUOpr = C("1670.40");
    p.fPriprav(t, v);
    const QString sPred = t.Stav();
    const QString sLog = t.Spusti(v);
    EXPECT_TRUE(sLog.contains(S(p.sSprava))) << sLog.toStdString();
    EXPECT_TRUE(sLog.endsWith(sNeuspech)) << sLog.toStdString();
    EXPECT_EQ(t.Stav(), sPred);
  }
}

// A retirement of a card not depreciated in the month marks the card retired with
// its document, books its residual price and retires its machine when the user said
// so; undoing it on the same date deletes the entered record, reverses a posted one
// on the card, leaves a record of another date alone and puts the machine back.
TEST(MAJ_PohybKarty, RetirementAndItsUndo) {
  TPohyby t;
  const int nStroj = t.Zaznam(19, S("M-9"));
  t.s.owner.Exec(S("INSERT INTO ksz.stroje (cislo_subjektu, majetok) VALUES (:s, 'A')"), {{S("s"), nStroj}});
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET u_mesacny = 0, stroj = :s WHERE cislo_subjektu = :k"),
                 {{S("s"), nStroj}, {S("k"), t.nKarta}});
  TMAJ_VstupPohybu v = t.Vstup("Vyradenie", "08");
  v.sDoklad = S("VY-1");
  v.bVyraditStroj = true;
  QString sLog = t.Spusti(v);
  EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
  EXPECT_EQ(t.Stlpce("(SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = poh_vyr), datum_vyr, doklad_vyr"),
            S("08|2025-05-20|VY-1"));
  EXPECT_EQ(t.Text(S("SELECT vyradeny FROM ksz.stroje WHERE cislo_subjektu = :k"), nStroj), S("2025"));
  EXPECT_EQ(t.Zapisy(), S("08:8329.60:%1:Z").arg(t.nKarta));

  // One record posted, a second one of the kind on another date.
  t.s.owner.Exec(S("UPDATE ksz.maj_uctovne_doklady SET stav = 'S'"));
  TMAJ_VstupPohybu w = v;
  w.dDatum = QDate(2025, 5, 10);
  const QString sPoVyradeni = t.Stlpce("datum_vyr");
  t.s.owner.Exec(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
                   "SELECT zlozka, rok, 'X' || refer, nazov, datum_vzniku, datum_zmeny, 0, 0 FROM ksz.subjekty s "
                   "WHERE s.cislo_subjektu = (SELECT max(cislo_subjektu) FROM ksz.maj_uctovne_doklady)"));
  t.s.owner.Exec(S("INSERT INTO ksz.maj_uctovne_doklady (cislo_subjektu, karta, polozka, mesiac, datum, maj_pohyb, "
                   "hodnota, md, dal, maj_odbor, stav) SELECT (SELECT max(cislo_subjektu) FROM ksz.subjekty), karta, "
                   "polozka, mesiac, DATE '2025-05-10', maj_pohyb, 1, md, dal, maj_odbor, 'Z' "
                   "FROM ksz.maj_uctovne_doklady"));
  TMAJ_VstupPohybu z = t.Vstup("ZarNespVyr", "08");
  sLog = t.Spusti(z);
  EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
  EXPECT_EQ(sPoVyradeni, S("2025-05-20"));
  EXPECT_EQ(t.Stlpce("coalesce(poh_vyr, 0), coalesce(datum_vyr::text, '-'), coalesce(doklad_vyr, '-')"), S("0|-|-"));
  EXPECT_EQ(t.Text(S("SELECT vyradeny FROM ksz.stroje WHERE cislo_subjektu = :k"), nStroj), S("0"));
  EXPECT_EQ(t.Zapisy(), S("08:8329.60:%1:S 08:1.00:%1:Z 08:-8329.60:%1:Z").arg(t.nKarta));
}

// A card wrongly included this year goes: its posted record stays detached from it
// and is negated by a new entered record of no card, its entered record is deleted.
TEST(MAJ_PohybKarty, RemovalOfAWronglyIncludedCard) {
  TPohyby t;
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET u_mesacny = 0 WHERE cislo_subjektu = :k"), {{S("k"), t.nKarta}});
  TMAJ_VstupPohybu v = t.Vstup("ZmenaOc", "06");
  v.nSUVst = C("10000");
  v.nNDVst = v.nNUVst = C("10100");
  v.nNUZost = C("8429.60");
  v.nUOpr = C("1670.40");
  ASSERT_TRUE(t.Spusti(v).endsWith(sUspech));
  t.s.owner.Exec(S("UPDATE ksz.maj_uctovne_doklady SET stav = 'S'"));
  v.nSUVst = C("10100");
  v.nNDVst = v.nNUVst = C("10300");
  v.nNUZost = C("8629.60");
  ASSERT_TRUE(t.Spusti(v).endsWith(sUspech));
  TMAJ_VstupPohybu w = t.Vstup("VyrNespZar", "06");
  const QString sLog = t.Spusti(w);
  EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
  EXPECT_EQ(t.Text(S("SELECT count(*) FROM ksz.maj_karty WHERE cislo_subjektu = :k"), t.nKarta), S("0"));
  EXPECT_EQ(t.Zapisy(), S("06:100.00:0:S 06:-100.00:0:Z"));
}

// A split at 25 % of a card of 12 000.00 with 3 666.70 of tax depreciation gives the
// new card 3 000.00 and 916.68 and leaves 9 000.00 and 2 750.02; each depreciation
// row and archive copy is split alike, every pair adds up to the old values, the
// count of pieces is copied, and nothing is booked.
TEST(MAJ_PohybKarty, SplitOfACard) {
  TPohyby t;
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET d_vst_cena = 12000, d_opravky = 3666.70, u_vst_cena = 12000, "
                   "u_opravky = 1000.01, u_zost_cena = 10999.99, kusy = 3 WHERE cislo_subjektu = :k"),
                 {{S("k"), t.nKarta}});
  for (int nRok : {2024, 2025}) {
    const int n = t.Zaznam(507, S("R%1").arg(nRok), nRok);
    t.s.owner.Exec(S("INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, sadzba, zaccena, odpis, koncena, "
                     "u_zaccena, u_odpis, u_koncena) VALUES (:n, :k, :r, 20, 12000, 1833.35, 10166.65, 12000, 0.01, "
                     "11999.99)"),
                   {{S("n"), n}, {S("k"), t.nKarta}, {S("r"), nRok}});
  }
  for (int m = 1; m <= 3; ++m) {
    const int n = t.Zaznam(509, S("A%1").arg(m));
    t.s.owner.Exec(S("INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac, kusy, d_vst_cena, "
                     "u_vst_cena, u_opravky, u_mesacny) VALUES (:n, :k, 2025, :m, 3, 12000, 12000, 1000.01, 0.01)"),
                   {{S("n"), n}, {S("k"), t.nKarta}, {S("m"), m}});
  }
  TMAJ_VstupPohybu v = t.Vstup("NeuctRoz", "04");
  v.nPomer = C("25");
  v.nVstStara = C("9000");
  const QString sLog = t.Spusti(v);
  EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
  const int nNova = t.Text(S("SELECT max(cislo_subjektu) FROM ksz.maj_karty")).toInt();
  ASSERT_NE(nNova, t.nKarta);
  const char* sSumy = "d_vst_cena::numeric(19,2), d_opravky::numeric(19,2), u_vst_cena::numeric(19,2), "
                      "u_opravky::numeric(19,2), u_zost_cena::numeric(19,2), u_mesacny::numeric(19,2), kusy::int";
  EXPECT_EQ(t.Stlpce(sSumy, nNova), S("3000.00|916.68|3000.00|250.00|2750.00|34.80|3"));
  EXPECT_EQ(t.Stlpce(sSumy), S("9000.00|2750.02|9000.00|750.01|8249.99|104.40|3"));
  EXPECT_EQ(t.Text(S("SELECT concat_ws('|', n.odbor = o.odbor, n.datum_zar, sn.nazov = so.nazov, sn.refer <> so.refer, "
                   "sn.zlozka = so.zlozka) FROM ksz.maj_karty n, ksz.maj_karty o, ksz.subjekty sn, ksz.subjekty so "
                   "WHERE n.cislo_subjektu = :k AND sn.cislo_subjektu = n.cislo_subjektu AND o.cislo_subjektu = %1 AND "
                   "so.cislo_subjektu = o.cislo_subjektu").arg(t.nKarta),
                   nNova),
            S("t|2024-03-15|t|t|t"));
  // Rows and copies: the new card's share is the rounded quarter, the old keeps the rest.
  EXPECT_EQ(t.Text(S("SELECT string_agg(concat_ws(':', karta = :k, rok_vypoctu, zaccena::numeric(19,2), odpis::numeric(19,2), "
                     "u_odpis::numeric(19,2), u_koncena::numeric(19,2), sadzba::numeric(19,0)), ' ' ORDER BY karta, rok_vypoctu) "
                     "FROM ksz.maj_odpisy"),
                   nNova),
            S("f:2024:9000.00:1375.01:0.01:8999.99:20 f:2025:9000.00:1375.01:0.01:8999.99:20 "
              "t:2024:3000.00:458.34:0.00:3000.00:20 t:2025:3000.00:458.34:0.00:3000.00:20"));
  EXPECT_EQ(t.Text(S("SELECT string_agg(concat_ws(':', karta = :k, archiv_mesiac, kusy::int, u_vst_cena::numeric(19,2), "
                     "u_opravky::numeric(19,2), u_mesacny::numeric(19,2)), ' ' ORDER BY karta, archiv_mesiac) FROM ksz.maj_archiv"),
                   nNova),
            S("f:1:3:9000.00:750.01:0.01 f:2:3:9000.00:750.01:0.01 f:3:3:9000.00:750.01:0.01 "
              "t:1:3:3000.00:250.00:0.00 t:2:3:3000.00:250.00:0.00 t:3:3:3000.00:250.00:0.00"));
  EXPECT_EQ(t.Zapisy(), S(""));
}

// A new card's share of an amount: halves of a cent away from zero, the two shares
// adding up to the amount.
TEST(MAJ_PohybKarty, SplitShares) {
  const struct {
    const char *sSuma, *sPomer, *sNova;
  } aPripady[] = {{"0.01", "50", "0.01"}, {"1000.01", "50", "500.01"}, {"1000", "33.33", "333.30"},
                  {"-0.01", "50", "-0.01"}, {"12000", "0", "0.00"}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sSuma);
    EXPECT_EQ(PodielRozdelenia(C(p.sSuma), C(p.sPomer)), C(p.sNova));
  }
}
