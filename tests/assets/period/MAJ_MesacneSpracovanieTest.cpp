#include "assets/MesiacKlient.h"

#include "support/JednoducheUctovnictvo.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QString sUspech = S("Uzávierka mesiaca bola úspešne vykonaná !");
const QString sNeuspech = S("Mesačné spracovanie kariet majetku nebolo úspešné !");

} // namespace

// A year run month by month, each month's closing ticking the steps still due:
// 139.20 a month with its record, one archive copy a month, and December's closing
// writes the year's accounting depreciation into the card's row of the year computed
// by the nested tax run, leaving the year in month 13 with both switches set.
TEST(MAJ_MesacneSpracovanie, TwelveMonthsToTheYearsEnd) {
  TMesiac t;
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const QString sLog = t.Spusti([m](TFNC_MajSpracovanieForm& d) {
      EXPECT_EQ(d.chkDanOdpisy->isEnabled(), m == 12);
      TMesiac::Uzavri(d);
      EXPECT_TRUE(d.Odpisy());
      EXPECT_EQ(d.DanoveOdpisy(), m == 12);
    });
    EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
    if (m == 3) {
      EXPECT_EQ(t.Karta(t.nKarta), S("0.00|417.60|417.60|9582.40"));
    }
  }
  EXPECT_EQ(t.Karta(t.nKarta), S("0.00|1670.40|1670.40|8329.60"));
  EXPECT_EQ(t.Zaznamy(), QStringList(12, S("10:139.20")).join(QLatin1Char(' ')));
  EXPECT_EQ(t.Text(S("SELECT string_agg(archiv_mesiac || '=' || u_opravky::numeric(19,2), ' ' ORDER BY archiv_mesiac) "
                     "FROM ksz.maj_archiv WHERE karta = :k AND archiv_rok = 2025"),
                   t.nKarta),
            S("1=139.20 2=278.40 3=417.60 4=556.80 5=696.00 6=835.20 7=974.40 8=1113.60 9=1252.80 10=1392.00 "
              "11=1531.20 12=1670.40"));
  EXPECT_EQ(t.Text(S("SELECT concat_ws('|', rok_vypoctu, u_zaccena::numeric(19,2), u_odpis::numeric(19,2), "
                     "u_koncena::numeric(19,2), u_pozn) FROM ksz.maj_odpisy WHERE karta = :k"),
                   t.nKarta),
            S("2025|10000.00|1670.40|8329.60|S/16.70%"));
  EXPECT_TRUE(t.Stav().startsWith(S("13|A|A\n"))) << t.Stav().toStdString();
  // December closed: the dialog no longer opens.
  EXPECT_EQ(t.Spusti(TMesiac::Uzavri),
            S("Posledný mesiac majetku je uzavretý, spracovanie mesiaca nie je povolené !"));
}

// Each refused run reports its reason and the general failure, and leaves the asset
// period, cards, rows, archive and records as they were; a December failing in the
// last card's archive copy takes back its depreciation and tax run too.
TEST(MAJ_MesacneSpracovanie, RefusalsWriteNothing) {
  struct TPripad {
    const char* sNazov;
    std::function<void(TMesiac&)> fPriprav;
    std::function<void(TMesiac&, TFNC_MajSpracovanieForm&)> fDialog;
    const char* sSprava;
  };
  const TPripad aPripady[] = {
      {"another user closed the month after the dialog opened", [](TMesiac&) {},
       [](TMesiac& t, TFNC_MajSpracovanieForm& d) {
         TMesiac::Uzavri(d);
         t.Prepinace("2", "N", "N");
       },
       "Spracovanie už bolo vykonané, funkciu spustil pravdepodobne iný užívateľ !"},
      {"asset year closed",
       [](TMesiac& t) { t.s.owner.Exec(S("UPDATE ksz.uzavierky SET majetok = 'A' WHERE rok = 2025")); },
       [](TMesiac&, TFNC_MajSpracovanieForm& d) { TMesiac::Uzavri(d); },
       "Aktuálny rok majetku je uzavretý, spracovanie mesiaca nie je povolené !"},
      {"previous asset year open",
       [](TMesiac& t) { t.PredchadzajuciRokOtvoreny(); },
       [](TMesiac&, TFNC_MajSpracovanieForm& d) { TMesiac::Uzavri(d); },
       "Predchádzajúci rok majetku nie je uzavretý, spracovanie mesiaca nie je povolené !"},
      {"no posted kind of the automatic depreciation",
       [](TMesiac& t) { t.s.owner.Exec(S("UPDATE ksz.maj_pohyby SET uctovny = 'N' WHERE typ = '10'")); },
       [](TMesiac&, TFNC_MajSpracovanieForm& d) { TMesiac::Uzavri(d); },
       "Číselník pohybov neobsahuje účtovný pohyb pre automatické mesačné odpisy !"},
      {"December closed without the tax depreciation", [](TMesiac& t) { t.Prepinace("12", "A", "N"); },
       [](TMesiac&, TFNC_MajSpracovanieForm& d) {
         ASSERT_TRUE(d.chkDanOdpisy->isEnabled());
         d.chkUzavierka->setChecked(true);
       },
       "Nie sú vypočítané daňové odpisy bežného roka !"},
      {"December's archive copy of the last card fails",
       [](TMesiac& t) {
         t.Prepinace("12", "N", "N");
         const int n = t.NovaKarta("DM0002");
         t.s.owner.Exec(S("INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac) "
                          "VALUES (:a, :k, 2025, 12)"),
                        {{S("a"), t.Zaznam(509, S("DM0002"))}, {S("k"), n}});
       },
       [](TMesiac&, TFNC_MajSpracovanieForm& d) { TMesiac::Uzavri(d); },
       "Chyba pri uložení karty majetku do archívu !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TMesiac t;
    p.fPriprav(t);
    const QString sPred = t.Stav();
    const QString sLog = t.Spusti([&](TFNC_MajSpracovanieForm& d) { p.fDialog(t, d); });
    EXPECT_TRUE(sLog.contains(S(p.sSprava))) << sLog.toStdString();
    EXPECT_TRUE(sLog.endsWith(sNeuspech)) << sLog.toStdString();
    if (QString::fromLatin1(p.sNazov).startsWith(QLatin1String("another")))
      t.Prepinace("1", "N", "N");
    EXPECT_EQ(t.Stav(), sPred);
  }
}

// The boxes as the user ticks them with the space bar: outside December the tax box
// is off and the closing ticks the depreciation; in December with the month's
// depreciation done, that box stays ticked and disabled, the closing ticks the tax
// box and clearing the tax box clears the closing again.
TEST(MAJ_MesacneSpracovanie, DialogKeepsTheBoxesConsistent) {
  struct TPripad {
    const char *sMesiac, *sUctovny;
    const char* sBox;    // the box the user toggles after ticking the closing
    const char* sPotom;  // "odpisy|danove|uzavierka" as chosen, enabled marked by "+"
  };
  const TPripad aPripady[] = {
      {"3", "N", nullptr, "A+|N|A+"},
      {"3", "N", "chkOdpisy", "N+|N|N+"},
      {"12", "A", nullptr, "A|A+|A+"},
      {"12", "A", "chkDanOdpisy", "A|N+|N+"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(std::string(p.sMesiac) + (p.sBox ? p.sBox : ""));
    TMajetokKlient t(p.sMesiac, p.sUctovny, "N");
    auto pDialog = TFNC_ParamForm::Create(S("TFNC_MajSpracovanieForm"), TMAJ_KartyPrehlad::nFunkciaMesacneSpracovanie);
    ASSERT_NE(pDialog, nullptr);
    auto& d = dynamic_cast<TFNC_MajSpracovanieForm&>(*pDialog);
    d.FormCreate();
    ASSERT_TRUE(d.FInit({})) << t.s.Messages().toStdString();
    EXPECT_EQ(d.lblObdobie->text(), S(p.sMesiac) == S("3") ? S("marec 2025") : S("december 2025"));
    ASSERT_TRUE(TKlavesnica::Zobraz(d));
    const auto Medzera = [&d](const char* sBox) {
      auto* pBox = d.findChild<QCheckBox*>(S(sBox));
      pBox->setFocus();
      QTest::keyClick(pBox, Qt::Key_Space);
    };
    Medzera("chkUzavierka");
    if (p.sBox)
      Medzera(p.sBox);
    const auto Box = [](const QCheckBox* b) {
      return S(b->isChecked() ? "A" : "N") + (b->isEnabled() ? S("+") : QString());
    };
    EXPECT_EQ(QStringList({Box(d.chkOdpisy), Box(d.chkDanOdpisy), Box(d.chkUzavierka)}).join(QLatin1Char('|')),
              S(p.sPotom));
    d.close();
  }
}

// Which cards a month depreciates and archives, with the working date 15 March in
// asset month 3: the card of method "X" is depreciated by 0 without a record, a
// fully depreciated and a retired card are not depreciated, the records are dated
// the working date; the closing archives every card but the one retired before the
// year. Single-entry books only confirm the archiving.
TEST(MAJ_MesacneSpracovanie, WhichCardsAMonthTakes) {
  TMesiac t;
  t.Prepinace("3", "N", "N");
  SYS_Global->SetCurDate(QDate(2025, 3, 15));
  const auto Nova = [&t](const char* sRefer, const QString& sSql) {
    const int n = t.NovaKarta(sRefer);
    t.s.owner.Exec(S("UPDATE ksz.maj_karty SET %1 WHERE cislo_subjektu = :k").arg(sSql), {{S("k"), n}});
    return n;
  };
  Nova("DM0002", S("u_sposob = 'X'"));
  Nova("DM0003", S("u_opravky = 10000, u_zost_cena = 0"));
  Nova("DM0004", S("poh_vyr = %1, datum_vyr = DATE '2025-02-10'").arg(t.nObstaranie));
  Nova("DM0005", S("poh_vyr = %1, datum_vyr = DATE '2024-11-30'").arg(t.nObstaranie));
  const QString sMesacne = S("SELECT string_agg(trim(s.refer) || '=' || k.u_mesacny::numeric(19,2), ' ' ORDER BY s.refer) "
                             "FROM ksz.maj_karty k JOIN ksz.subjekty s USING (cislo_subjektu)");
  const QString sLog = t.Spusti([](TFNC_MajSpracovanieForm& d) { QTest::keyClick(d.chkOdpisy, Qt::Key_Space); });
  EXPECT_TRUE(sLog.endsWith(S("Výpočet účtovných odpisov bol úspešne vykonaný !"))) << sLog.toStdString();
  EXPECT_EQ(t.Text(sMesacne), S("DM0001=139.20 DM0002=0.00 DM0003=0.00 DM0004=0.00 DM0005=0.00"));
  EXPECT_EQ(t.Text(S("SELECT string_agg(trim(s.refer) || '@' || d.datum, ' ') FROM ksz.maj_uctovne_doklady d "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = d.karta")),
            S("DM0001@2025-03-15"));
  EXPECT_TRUE(t.Stav().startsWith(S("3|A|N\n")));

  const QString sUzavierka = t.Spusti([](TFNC_MajSpracovanieForm& d) { QTest::keyClick(d.chkUzavierka, Qt::Key_Space); });
  EXPECT_TRUE(sUzavierka.endsWith(sUspech)) << sUzavierka.toStdString();
  EXPECT_EQ(t.Text(S("SELECT string_agg(trim(refer) || ':' || archiv_mesiac, ' ' ORDER BY refer) FROM ksz.maj_archiv a "
                     "JOIN ksz.subjekty s USING (cislo_subjektu)")),
            S("DM0001:3 DM0002:3 DM0003:3 DM0004:3"));
  EXPECT_EQ(t.Text(sMesacne), S("DM0001=0.00 DM0002=0.00 DM0003=0.00 DM0004=0.00 DM0005=0.00"));
  EXPECT_TRUE(t.Stav().startsWith(S("4|N|N\n")));

  TJednoducheUctovnictvo ju;
  const QString sJU = t.Spusti([](TFNC_MajSpracovanieForm& d) {
    EXPECT_EQ(d.chkOdpisy->text(), S("archivácia kariet majetku"));
    QTest::keyClick(d.chkOdpisy, Qt::Key_Space);
  });
  EXPECT_TRUE(sJU.endsWith(S("Archivácia kariet majetku bola úspešne vykonaná !"))) << sJU.toStdString();
  EXPECT_EQ(t.Text(S("SELECT count(*) FROM ksz.maj_uctovne_doklady")), S("1"));
  EXPECT_EQ(t.Text(sMesacne), S("DM0001=0.00 DM0002=0.00 DM0003=0.00 DM0004=0.00 DM0005=0.00"));
  EXPECT_TRUE(t.Stav().startsWith(S("4|A|N\n")));
}
