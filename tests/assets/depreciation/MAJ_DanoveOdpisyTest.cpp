#include "assets/depreciation/FNC_MajVypDanForm.h"
#include "assets/depreciation/MAJ_DanoveOdpisy.h"
#include "assets/cards/MAJ_KartyPrehlad.h"
#include "assets/MajetokKlient.h"

#include "support/FunctionLog.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// December 2025 with its accounting depreciation computed: the straight-line card K1
// of 12 000.00 in group 2 included in March 2024, depreciated by 1 666.70 in 2024
// (2 000.00 on the full-year basis), and the card K2 whose depreciation is not
// claimed, of 5 000.00 with 1 000.00 depreciated.
struct TDanove : TMajetokKlient {
  TDanove() : TMajetokKlient("12", "A", "N") {
    const QString sSkupina = Text(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 500 AND trim(refer) = '2'"));
    nK1 = Karta(S("K1"), 2024,
                {{S("d_sposob"), S("'R'")}, {S("d_rok"), S("2")}, {S("d_skupina"), sSkupina},
                 {S("d_vst_cena"), S("12000")}, {S("d_opravky"), S("1666.70")}, {S("d_opravky_stary"), S("2000")},
                 {S("d_odpis"), S("1666.70")}, {S("d_odpis_stary"), S("2000")}, {S("d_neupl_odp_1rok"), S("333.30")},
                 {S("datum_zar"), S("DATE '2024-03-01'")}, {S("d_zivotnost"), S("6")}});
    nK2 = Karta(S("K2"), 2025,
                {{S("d_sposob"), S("'R'")}, {S("d_rok"), S("3")}, {S("d_skupina"), sSkupina},
                 {S("d_vst_cena"), S("5000")}, {S("d_opravky"), S("1000")}, {S("d_opravky_stary"), S("1000")},
                 {S("d_uplatnit"), S("'N'")}, {S("datum_zar"), S("DATE '2023-01-10'")}});
  }
  // Function 64 as the card list runs it once its dialog opened; the function log.
  QString Spusti(const std::function<void(TFNC_MajVypDanForm&)>& fDialog = {}) {
    return Funkcia(508, TMAJ_KartyPrehlad::nFunkciaDanoveOdpisy, {}, [&](TFNC_ParamForm& d) {
      if (fDialog)
        fDialog(dynamic_cast<TFNC_MajVypDanForm&>(d));
    });
  }
  QString StavKarty(int n) {
    return Text(S("SELECT concat_ws('|', d_odpis::numeric(19,2), d_opravky::numeric(19,2), d_odpis_stary::numeric(19,2), "
                  "d_opravky_stary::numeric(19,2), d_neupl_odp_1rok::numeric(19,2), d_neupl_odp_pouzity) "
                  "FROM ksz.maj_karty WHERE cislo_subjektu = :k"),
                n);
  }
  QString Riadky() {
    return Text(S("SELECT string_agg(concat_ws('|', s.refer, o.rok_vypoctu, o.zaccena::numeric(19,2), "
                  "o.odpis::numeric(19,2), o.koncena::numeric(19,2), o.sadzba::numeric(19,2)), ';' ORDER BY s.refer) "
                  "FROM ksz.maj_odpisy o JOIN ksz.subjekty s ON s.cislo_subjektu = o.karta"));
  }
  QString Stav() { return Text(S("SELECT danovy_odpis FROM ksz.lokal_param WHERE rok = 2025")); }
  int nK1 = 0, nK2 = 0;
};

} // namespace

// Computing the year writes a row per card from the card as it stood and adds the
// year's depreciation to the card; a card whose depreciation is not claimed gets 0.
// Cancelling restores both cards exactly and deletes the rows; computing again
// writes one row per card.
TEST(MAJ_DanoveOdpisy, ComputeCancelAndComputeAgain) {
  TDanove t;
  const QString sLog = t.Spusti();
  EXPECT_TRUE(sLog.endsWith(S("Výpočet daňových odpisov bol úspešne vykonaný !"))) << sLog.toStdString();
  const QString sRiadky = S("K1|2025|10333.30|2000.00|8333.30|6.00;K2|2025|4000.00|0.00|4000.00|0.00");
  EXPECT_EQ(t.Riadky(), sRiadky);
  EXPECT_EQ(t.StavKarty(t.nK1), S("2000.00|3666.70|2000.00|4000.00|333.30|N"));
  EXPECT_EQ(t.StavKarty(t.nK2), S("0.00|1000.00|0.00|1000.00|N"));
  EXPECT_EQ(t.Stav(), S("A"));

  // The dialog now offers only the cancel.
  const QString sStorno = t.Spusti([](TFNC_MajVypDanForm& d) {
    EXPECT_TRUE(d.rbtStorno->isChecked());
    EXPECT_FALSE(d.rbtVypocet->isEnabled());
  });
  EXPECT_TRUE(sStorno.endsWith(S("Stornovanie daňových odpisov bolo úspešne vykonané !"))) << sStorno.toStdString();
  EXPECT_EQ(t.Riadky(), QString());
  EXPECT_EQ(t.StavKarty(t.nK1), S("0.00|1666.70|0.00|2000.00|333.30|N"));
  EXPECT_EQ(t.Stav(), S("N"));

  t.Spusti();
  EXPECT_EQ(t.Riadky(), sRiadky);
}

// The run is refused with the state's message and writes nothing: outside December,
// before December's accounting depreciation (the single-entry wording for
// single-entry books), the year before not closed, the year closed, and a year
// computed by another user since the dialog opened.
TEST(MAJ_DanoveOdpisy, RefusedOutsideItsState) {
  const QString sDecember = S("Činnosť je možné vykonať len v mesiaci december, ak už sú vypočítané účtovné odpisy za "
                              "mesiac december, ale mesiac ešte nebol uzavretý !");
  struct TPripad {
    const char* sNazov;
    std::function<void(TDanove&)> fPriprav;
    QString sSprava;
    bool bJU = false;
  };
  const TPripad aPripady[] = {
      {"November", [](TDanove& t) { t.Prepinace("11", "A", "N"); }, sDecember},
      {"December before its depreciation", [](TDanove& t) { t.Prepinace("12", "N", "N"); }, sDecember},
      {"single-entry December before its archive", [](TDanove& t) { t.Prepinace("12", "N", "N"); },
       S("Činnosť je možné vykonať len v mesiaci december, ak už bola spustená funkcia pre archiváciu kariet za mesiac "
         "december, ale mesiac ešte nebol uzavretý !"),
       true},
      {"year before open", [](TDanove& t) { t.PredchadzajuciRokOtvoreny(); },
       S("Predchádzajúci rok majetku nie je uzavretý, výpočet daňových odpisov nie je povolený !")},
      {"year closed", [](TDanove& t) { t.s.owner.Exec(S("UPDATE ksz.uzavierky SET majetok = 'A' WHERE rok = 2025")); },
       S("Aktuálny rok majetku je uzavretý, výpočet daňových odpisov nie je povolený !")},
      {"computed meanwhile", [](TDanove& t) { t.Prepinace("12", "A", "A"); },
       S("Daňové odpisy už boli spracované, funkciu spustil pravdepodobne iný užívateľ !")},
  };
  for (const TPripad& p : aPripady) {
    TDanove t;
    std::optional<TJednoducheUctovnictvo> ju;
    if (p.bJU)
      ju.emplace();
    const QString sPred = t.StavKarty(t.nK1);
    // The state changes once the dialog is open.
    const QString sLog = t.Spusti([&](TFNC_MajVypDanForm&) { p.fPriprav(t); });
    EXPECT_TRUE(sLog.contains(p.sSprava)) << p.sNazov << ": " << sLog.toStdString();
    EXPECT_TRUE(sLog.endsWith(S("Spracovanie daňových odpisov nebolo úspešné !"))) << p.sNazov;
    EXPECT_EQ(t.Riadky(), QString()) << p.sNazov;
    EXPECT_EQ(t.StavKarty(t.nK1), sPred) << p.sNazov;
  }
}

// Run inside a caller's transaction (the monthly processing's), the computation
// commits nothing of its own: the caller's later failure takes its rows and the
// cards' changes back with it.
TEST(MAJ_DanoveOdpisy, NestedRunGoesWithItsCallersTransaction) {
  TDanove t;
  const QString sPred = t.StavKarty(t.nK1);
  t.s.module.FBeginTransaction();
  SpracujDanoveOdpisy(true);
  EXPECT_FALSE(SYS_Error->Failed()) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(), QString()); // not committed yet
  SYS_Error->SetFail(S("Spracovanie mesiaca nebolo úspešné !"));
  t.s.module.FEndTransaction();
  EXPECT_EQ(t.Riadky(), QString());
  EXPECT_EQ(t.StavKarty(t.nK1), sPred);
  EXPECT_EQ(t.Stav(), S("N"));
}
