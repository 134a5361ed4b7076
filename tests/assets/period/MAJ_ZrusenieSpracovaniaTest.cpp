#include "assets/period/FNC_MajZrusSpracovanieForm.h"
#include "assets/MesiacKlient.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The asset month nMesiac of 2025 open with nothing computed, the card DM0001
// depreciated by 139.20 in every month before it, its tax columns 0.
struct TZrusenie : TMesiac {
  explicit TZrusenie(int nMesiac) {
    Prepinace(QByteArray::number(nMesiac).constData(), "N", "N");
    const Currency nOpravky = Currency(QStringLiteral("139.20")) * Currency(nMesiac - 1);
    s.owner.Exec(S("UPDATE ksz.maj_karty SET u_opravky = CAST(:o AS numeric), u_od11 = CAST(:o AS numeric), u_zost_cena = 10000 - CAST(:o AS numeric), d_odpis = 0, "
                   "d_opravky = 0, d_odpis_stary = 0, d_opravky_stary = 0 WHERE cislo_subjektu = :k"),
                 {{S("o"), nOpravky.ToNumeric()}, {S("k"), nKarta}});
    // The empty columns as the card's record writes them, and its archive copy
    // keeps them.
    s.owner.Exec(S("UPDATE ksz.maj_karty SET vyrcislo = '', doklad_zar = '', doklad_vyr = '', stroj = 0, "
                   "cislo_stroja = '', d_zivotnost = 0, d_sposob = '', d_rok = 0, u_zivotnost = 0, u_rok = 0, "
                   "poznamky = '', d_neupl_odp_1rok = 0"));
  }
  // Function 62 with every step still due and the closing.
  QString Uzavri() { return Spusti(TMesiac::Uzavri); }
  // Function 140 as the menu runs it, fDialog on its dialog before the run.
  QString Zrus(const std::function<void(TFNC_MajZrusSpracovanieForm&)>& fDialog = {}) {
    return Funkcia(508, TMAJ_KartyPrehlad::nFunkciaZrusenie, {}, [&](TFNC_ParamForm& d) {
      if (fDialog)
        fDialog(dynamic_cast<TFNC_MajZrusSpracovanieForm&>(d));
    });
  }
  // A record of card nKarta (0: none) in month nMesiac of kind nPohyb.
  int Zapis(int nKarta, int nMesiac, int nPohyb, const char* sHodnota) {
    const int n = Zaznam(506, S("Z"));
    s.owner.Exec(S("INSERT INTO ksz.maj_uctovne_doklady (cislo_subjektu, karta, polozka, mesiac, datum, maj_pohyb, "
                   "hodnota) VALUES (:n, :k, 1, CAST(:m AS int), make_date(2025, CAST(:m AS int), 10), :p, :h)"),
                 {{S("n"), n}, {S("k"), nKarta}, {S("m"), nMesiac}, {S("p"), nPohyb}, {S("h"), S(sHodnota)}});
    return n;
  }
  // The asset period, the cards with their register rows, the depreciation rows and
  // the archive as they stand.
  QString Obraz() {
    return Text(S("SELECT concat_ws(E'\\n', (SELECT concat_ws('|', majetok_mesiac, uctovny_odpis, danovy_odpis) "
                  "FROM ksz.lokal_param WHERE rok = 2025), (SELECT majetok FROM ksz.uzavierky WHERE rok = 2025), "
                  "(SELECT string_agg(trim(s.refer) || '/' || s.nazov || '/' || row_to_json(k)::text, ';' ORDER BY "
                  "k.cislo_subjektu) FROM ksz.maj_karty k JOIN ksz.subjekty s USING (cislo_subjektu)), "
                  "(SELECT string_agg(row_to_json(o)::text, ';' ORDER BY cislo_subjektu) FROM ksz.maj_odpisy o), "
                  "(SELECT string_agg(row_to_json(a)::text, ';' ORDER BY cislo_subjektu) FROM ksz.maj_archiv a))"));
  }
  // "month:amount:reversed:card's code" of the records, sources before reversals.
  QString Zapisy() {
    return Text(S("SELECT string_agg(d.mesiac || ':' || d.hodnota::numeric(19,2) || ':' || d.storno || ':' || "
                  "coalesce(trim(k.refer), '-') || ':' || d.datum, ' ' ORDER BY d.cislo_subjektu) FROM "
                  "ksz.maj_uctovne_doklady d LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = d.karta"));
  }
};

const QString sUspech = S("Zrušenia mesačného spracovania kariet majetku bolo úspešne dokončené !");
const QString sNeuspech = S("Zrušenie mesačného spracovania kariet majetku nebolo úspešné !");

} // namespace

// May closed and nothing run in June: the cancel deletes the card entered in June
// (its June record kept, detached), gives the card changed in June its May values
// back less May's depreciation, reverses the June records and May's automatic
// depreciation in their own month and date, and reopens May with its depreciation
// not computed: cards, register rows, depreciation rows and archive are as before
// May's depreciation.
TEST(MAJ_ZrusenieSpracovania, CancelsTheLastMonthClosing) {
  TZrusenie t(5);
  const QString sPred = t.Obraz();
  const QString sMaj = t.Uzavri();
  ASSERT_TRUE(sMaj.endsWith(S("Uzávierka mesiaca bola úspešne vykonaná !"))) << sMaj.toStdString();
  const int nNova = t.NovaKarta("DM0002");
  ASSERT_GT(nNova, 0);
  t.Zapis(nNova, 6, t.nObstaranie, "5000");
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET u_vst_cena = 12000, poznamky = 'zhodnotenie' WHERE cislo_subjektu = :k"),
                 {{S("k"), t.nKarta}});
  t.s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = 'Sústruh CNC' WHERE cislo_subjektu = :k"), {{S("k"), t.nKarta}});
  t.Zapis(t.nKarta, 6, t.nObstaranie, "2000");
  const QString sLog = t.Zrus([](TFNC_MajZrusSpracovanieForm& d) {
    EXPECT_EQ(d.nAktMes, 6);
    EXPECT_EQ(d.lblObdobie->text(), S("máj 2025"));
    ASSERT_TRUE(TKlavesnica::Zobraz(d));
    EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-zrusenie-spracovania.png"))));
    d.hide();
  });
  EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
  for (const char* sFaza : {"Fáza 1 z 5 - vymazanie kariet ...", "Fáza 5 z 5 - stornovanie účtovných pohybov ..."})
    EXPECT_TRUE(sLog.contains(S(sFaza))) << sLog.toStdString();
  EXPECT_EQ(t.Obraz(), sPred);
  EXPECT_EQ(t.Zapisy(), S("5:139.20:A:DM0001:2025-05-31 6:5000.00:A:-:2025-06-10 6:2000.00:A:DM0001:2025-06-10 "
                          "5:-139.20:A:DM0001:2025-05-31 6:-5000.00:A:-:2025-06-10 6:-2000.00:A:DM0001:2025-06-10"));
  EXPECT_EQ(t.Text(S("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 508")), S("1"));
}

// Cancelling from month 13 takes December's closing and the year's tax depreciation
// back: December is open again with neither depreciation computed, the year's tax
// rows are gone, December's automatic depreciation is reversed, and the cards are as
// before December's depreciation.
TEST(MAJ_ZrusenieSpracovania, FromTheYearsEndCancelsTheTaxDepreciation) {
  TZrusenie t(12);
  const QString sPred = t.Obraz();
  const QString sDec = t.Uzavri();
  ASSERT_TRUE(sDec.endsWith(S("Uzávierka mesiaca bola úspešne vykonaná !"))) << sDec.toStdString();
  ASSERT_EQ(t.Text(S("SELECT count(*) FROM ksz.maj_odpisy WHERE rok_vypoctu = 2025")), S("1"));
  const QString sLog = t.Zrus([](TFNC_MajZrusSpracovanieForm& d) {
    EXPECT_EQ(d.lblObdobie->text(), S("december 2025"));
  });
  EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
  EXPECT_TRUE(sLog.contains(S("Stornovanie daňových odpisov bolo úspešne vykonané !"))) << sLog.toStdString();
  EXPECT_EQ(t.Obraz(), sPred);
  EXPECT_TRUE(sPred.startsWith(S("12|N|N\n"))) << sPred.toStdString();
  EXPECT_EQ(t.Zapisy(), S("12:139.20:A:DM0001:2025-12-31 12:-139.20:A:DM0001:2025-12-31"));
}

// A refused cancel reports its reason, the dialog of month 1 does not open, and
// nothing is written.
TEST(MAJ_ZrusenieSpracovania, Refusals) {
  struct TPripad {
    const char* sNazov;
    int nMesiac;
    std::function<void(TZrusenie&)> fPriprav;
    std::function<void(TZrusenie&)> fPoOtvoreni;
    const char* sSprava;
    bool bOtvori;
  };
  const auto Nic = [](TZrusenie&) {};
  const TPripad aPripady[] = {
      {"month 1", 1, Nic, Nic, "Prvý mesiac majetku ešte nie je uzavretý, zrušenie uzávierky mesiaca nie je povolené !",
       false},
      {"May after its depreciation", 5, [](TZrusenie& t) { t.Prepinace("5", "A", "N"); }, Nic,
       "Už boli spustené niektoré kroky mesačného spracovania aktuálneho mesiaca, zrušenie uzávierky mesiaca nie je "
       "povolené !",
       true},
      {"another user cancelled after the dialog opened", 5, Nic, [](TZrusenie& t) { t.Prepinace("4", "N", "N"); },
       "Zrušenie uzávierky mesiaca už bolo vykonané, funkciu spustil pravdepodobne iný užívateľ !", true},
      {"previous year open", 5,
       [](TZrusenie& t) { t.PredchadzajuciRokOtvoreny(); }, Nic,
       "Predchádzajúci rok majetku nie je uzavretý, zrušenie uzávierky mesiaca nie je povolené !", true},
      {"year closed", 5,
       [](TZrusenie& t) { t.s.owner.Exec(S("UPDATE ksz.uzavierky SET majetok = 'A' WHERE rok = 2025")); }, Nic,
       "Aktuálny rok majetku je uzavretý, zrušenie uzávierky mesiaca nie je povolené !", true},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TZrusenie t(p.nMesiac);
    t.Zapis(t.nKarta, p.nMesiac, t.nOdpis, "139.20");
    p.fPriprav(t);
    QString sPred;
    bool bOtvorene = false;
    const QString sLog = t.Zrus([&](TFNC_MajZrusSpracovanieForm&) {
      bOtvorene = true;
      p.fPoOtvoreni(t);
      sPred = t.Obraz() + t.Zapisy();
    });
    EXPECT_EQ(bOtvorene, p.bOtvori);
    EXPECT_TRUE(sLog.contains(S(p.sSprava))) << sLog.toStdString();
    if (p.bOtvori) {
      EXPECT_TRUE(sLog.endsWith(sNeuspech)) << sLog.toStdString();
      EXPECT_EQ(t.Obraz() + t.Zapisy(), sPred);
    }
  }
}
