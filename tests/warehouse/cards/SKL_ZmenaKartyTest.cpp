#include "support/FunctionLog.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/cards/FNC_SklZmenaKartyForm.h"
#include "warehouse/cards/SKL_KartyPrehlad.h"
#include "warehouse/cards/SKL_ZmenaKarty.h"
#include "warehouse/SkladDoklady.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
using TDruh = TSKL_ZmenaKarty::TDruh;

// The stock client with a second store "S2" and its folder, and the transfer kind
// "80" whose paired receipt is "40", both with their posting rules.
struct SKL_ZmenaKarty : ::testing::Test, TSkladDoklady {
  SKL_ZmenaKarty() {
    nSklad2 = data.Sklad(S("S2"));
    t.AsOwner(S("INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
                "VALUES (70702, 'S2', 707, 'S2######', 'N', 'N', 'A');"
                "UPDATE ksz.utvary_hlavicka SET zlozka_skl = 70702 WHERE cislo_subjektu = %1")
                  .arg(nSklad2));
    nPrevodPrijem = data.Pohyb(S("40"), S("4"));
    nPrevod = data.Pohyb(S("80"), S("8"));
    data.Pravidlo(nPrevodPrijem, nSkupina, t.Ucet(S("112002"), 2026));
    data.Pravidlo(nPrevod, nSkupina, t.Ucet(S("112002"), 2026));
    t.AsOwner(S("UPDATE ksz.skl_druhy_pohybov SET parovy_pohyb = %1 WHERE cislo_subjektu = %2").arg(nPrevodPrijem).arg(nPrevod));
  }
  // The first material's card after a receipt of sMnozstvo worth sCena, realised.
  int Karta(const char* sMnozstvo, const char* sJednCena, const char* sCena) {
    const int n = Doklad(nNakup, QDate(2026, 3, 2), {{nMaterial, sMnozstvo, sJednCena, sCena}});
    EXPECT_GT(n, 0) << t.Messages().toStdString();
    EXPECT_TRUE(Realizuj({n}).contains(S("bola úspešne vykonaná")));
    return Owner(S("SELECT cislo_subjektu FROM ksz.skl_karty_hlavicka WHERE material = %1").arg(nMaterial)).toInt();
  }
  // The change run as the function runs it: its log.
  QString Zmen(const TSKL_ZmenaKarty& z, int nKarta) {
    SYS_AuditLog->StartAudit();
    z.Vykonaj(nKarta);
    SYS_AuditLog->StopAudit();
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sSprava;
    return a.join(QLatin1Char('\n'));
  }
  // The documents as "store kind state: mnozstvo/jedn_cena/cena" in their order.
  QString Doklady() {
    return Owner(S("SELECT coalesce(string_agg(concat(rtrim(u.refer), ' ', rtrim(pk.refer), ' ', h.stavdokl, ': ', "
                   "concat_ws('/', p.mnozstvo, p.jedn_cena, p.cena)), ', ' ORDER BY h.cislo_subjektu), '') "
                   "FROM ksz.skl_doklady_hlavicka h JOIN ksz.skl_doklady_polozka p USING (cislo_subjektu) "
                   "JOIN ksz.subjekty u ON u.cislo_subjektu = h.sklad JOIN ksz.subjekty pk ON pk.cislo_subjektu = h.pohyb"))
        .toString();
  }
  // The card of store nSk and material nMat as "mnozstvo|cena|jedn_cena", "-" without one.
  QString KartaSkladu(int nSk, int nMat) {
    return Owner(S("SELECT coalesce((SELECT concat_ws('|', mnozstvo, cena, jedn_cena) FROM ksz.skl_karty_hlavicka "
                   "WHERE sklad = %1 AND material = %2), '-')")
                     .arg(nSk)
                     .arg(nMat))
        .toString();
  }
  int nSklad2 = 0, nPrevod = 0, nPrevodPrijem = 0;
};

} // namespace

// A card of 13 worth 35.81 revalued to 39.00: a revaluation document of unit price
// 3.0000 and value 3.19, realised, the card then worth 39.00 at 3.0000; left
// unrealised, the document stays entered and the card keeps its value. A card of
// nothing is not revalued.
TEST_F(SKL_ZmenaKarty, Revaluation) {
  for (const bool bRealizovat : {true, false}) {
    SCOPED_TRACE(bRealizovat ? "realised" : "left entered");
    t.AsOwner(S("DELETE FROM ksz.skl_doklady_hlavicka; DELETE FROM ksz.skl_karty_hlavicka"));
    const int nKarta = Karta("13", "2.7546", "35.81");
    TSKL_ZmenaKarty z;
    z.nDruh = TDruh::Cena;
    z.nCena = Currency(39);
    z.dDatum = QDate(2026, 3, 15);
    z.bRealizovat = bRealizovat;
    const QString sLog = Zmen(z, nKarta);
    EXPECT_TRUE(sLog.endsWith(S("Zmena skladovej karty bola úspešne vykonaná !"))) << sLog.toStdString();
    EXPECT_EQ(Doklady(), S("S1 01 R: 13.0000/2.7546/35.8100, S1 90 %1: 0.0000/3.0000/3.1900").arg(bRealizovat ? "R" : "Z"));
    EXPECT_EQ(TSkladDoklady::Karta(nMaterial), bRealizovat ? S("13.0000|39.0000|3.0000") : S("13.0000|35.8100|2.7546"));
  }
  const int nPrazdna = data.Karta(nSklad, nMaterial2, 2026, S("mj"), QString::number(nMj));
  TSKL_ZmenaKarty z;
  z.nDruh = TDruh::Cena;
  z.nCena = Currency(10);
  z.dDatum = QDate(2026, 3, 15);
  const QString sDoklady = Doklady();
  const QString sLog = Zmen(z, nPrazdna);
  EXPECT_TRUE(sLog.contains(S("Skladovú kartu s nulovým množstvom nie je možné preceniť !"))) << sLog.toStdString();
  EXPECT_TRUE(sLog.endsWith(S("Zmena skladovej karty nebola úspešná !"))) << sLog.toStdString();
  EXPECT_EQ(Doklady(), sDoklady);
}

// A transfer of 4 from a card at 2.7546 issues 11.02 and receives 11.02 in the
// target store, both realised, on a target card the receipt makes; a transfer of a
// card's whole stock takes its whole value (600 at 0.1667 is 100.00, not 100.02).
// A transfer kind without a paired receipt writes nothing.
TEST_F(SKL_ZmenaKarty, Transfer) {
  const struct {
    const char *sNazov, *sMnozstvo, *sJednCena, *sCena, *sPrevod, *sDoklady, *sZdroj, *sCiel;
  } aPripady[] = {
      {"part", "13", "2.7546", "35.81", "4", "S1 80 R: 4.0000/2.7546/11.0200, S2 40 R: 4.0000/2.7546/11.0200",
       "9.0000|24.7900|2.7544", "4.0000|11.0200|2.7550"},
      {"whole stock", "600", "0.1667", "100.00", "600",
       "S1 80 R: 600.0000/0.1667/100.0000, S2 40 R: 600.0000/0.1667/100.0000", "0.0000|0.0000|0.0000",
       "600.0000|100.0000|0.1667"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    t.AsOwner(S("DELETE FROM ksz.skl_doklady_hlavicka; DELETE FROM ksz.skl_karty_hlavicka"));
    const int nKarta = Karta(c.sMnozstvo, c.sJednCena, c.sCena);
    TSKL_ZmenaKarty z;
    z.nDruh = TDruh::Prevod;
    z.nPohyb = nPrevod;
    z.nSklad = nSklad2;
    z.nMaterial = nMaterial2;
    z.nMnozstvo = Currency(QString::fromLatin1(c.sPrevod));
    z.dDatumPrevodu = QDate(2026, 3, 15);
    const QString sLog = Zmen(z, nKarta);
    EXPECT_TRUE(sLog.endsWith(S("Zmena skladovej karty bola úspešne vykonaná !"))) << sLog.toStdString();
    EXPECT_EQ(Doklady(), S("S1 01 R: %1/%2/%3, ")
                             .arg(Currency(QString::fromLatin1(c.sMnozstvo)).ToNumeric(),
                                  Currency(QString::fromLatin1(c.sJednCena)).ToNumeric(),
                                  Currency(QString::fromLatin1(c.sCena)).ToNumeric()) +
                             S(c.sDoklady));
    EXPECT_EQ(KartaSkladu(nSklad, nMaterial), S(c.sZdroj));
    EXPECT_EQ(KartaSkladu(nSklad2, nMaterial2), S(c.sCiel));
  }
  t.AsOwner(S("UPDATE ksz.skl_druhy_pohybov SET parovy_pohyb = NULL WHERE cislo_subjektu = %1").arg(nPrevod));
  const int nKarta = Owner(S("SELECT cislo_subjektu FROM ksz.skl_karty_hlavicka WHERE sklad = %1").arg(nSklad2)).toInt();
  TSKL_ZmenaKarty z;
  z.nDruh = TDruh::Prevod;
  z.nPohyb = nPrevod;
  z.nSklad = nSklad;
  z.nMaterial = nMaterial;
  z.nMnozstvo = Currency(1);
  z.dDatumPrevodu = QDate(2026, 3, 16);
  const QString sDoklady = Doklady();
  const QString sLog = Zmen(z, nKarta);
  EXPECT_TRUE(sLog.contains(S("Pohyb prevodu nemá nastavený párový pohyb pre príjem !"))) << sLog.toStdString();
  EXPECT_EQ(Doklady(), sDoklady);
}

// The columns written in place, each stamping the card's register row: the unit,
// with "aj do knihy dokladov" also on the lines realised onto the card and on no
// other; the limits, the surcharge, the VAT rate, the sale price. A year not open
// for stock refuses any change.
TEST_F(SKL_ZmenaKarty, ColumnsOfTheCard) {
  const int nKarta = Karta("10", "2.5000", "");
  const int nIny = Doklad(nNakup, QDate(2026, 3, 2), {{nMaterial2, "1", "1.0000"}});
  ASSERT_GT(nIny, 0);
  const int nKus = data.Mj(S("bal"));
  t.AsOwner(S("UPDATE ksz.subjekty SET datum_zmeny = '2020-01-01' WHERE cislo_subjektu = %1").arg(nKarta));
  TSKL_ZmenaKarty z;
  z.nMj = nKus;
  ASSERT_TRUE(Zmen(z, nKarta).endsWith(S("bola úspešne vykonaná !")));
  EXPECT_EQ(Owner(S("SELECT string_agg(p.material || ':' || rtrim(m.refer), ' ' ORDER BY p.material) FROM "
                    "ksz.skl_doklady_polozka p JOIN ksz.subjekty m ON m.cislo_subjektu = p.mj")),
            S("%1:bal %2:ks").arg(nMaterial).arg(nMaterial2));
  EXPECT_EQ(Owner(S("SELECT datum_zmeny > '2020-01-01' FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(nKarta)).toBool(),
            true);
  const struct {
    TDruh nDruh;
    const char* sStlpce;
  } aPripady[] = {{TDruh::Mnozstvo, "2.0000|5.0000|10.0000"}, {TDruh::Prirazka, "12.5000"}, {TDruh::Dph, "S"},
                  {TDruh::PredCena, "3.4500"}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sStlpce);
    TSKL_ZmenaKarty zmena;
    zmena.nDruh = c.nDruh;
    zmena.nMin = Currency(2);
    zmena.nKrit = Currency(5);
    zmena.nMax = Currency(10);
    zmena.nPrirazka = Currency(S("12.5"));
    zmena.nSadzba = nSadzba;
    zmena.nPredCena = Currency(S("3.45"));
    ASSERT_TRUE(Zmen(zmena, nKarta).endsWith(S("bola úspešne vykonaná !")));
  }
  EXPECT_EQ(Owner(S("SELECT concat_ws(' ', concat_ws('|', min_poc, krit_poc, max_poc), prirazka, sadzba_dane = %2, pred_cena) "
                    "FROM ksz.skl_karty_hlavicka WHERE cislo_subjektu = %1")
                      .arg(nKarta)
                      .arg(nSadzba))
                .toString(),
            S("2.0000|5.0000|10.0000 12.5000 t 3.4500"));
  for (const char* sStav : {"1", "3"}) {
    Stav(2026, sStav);
    TSKL_ZmenaKarty zmena;
    zmena.nDruh = TDruh::PredCena;
    zmena.nPredCena = Currency(9);
    const QString sLog = Zmen(zmena, nKarta);
    EXPECT_TRUE(sLog.contains(S("Rok 2026 je uzavretý, zmena skladových kariet nie je povolená !"))) << sLog.toStdString();
    EXPECT_EQ(Owner(S("SELECT pred_cena::text FROM ksz.skl_karty_hlavicka WHERE cislo_subjektu = %1").arg(nKarta)).toString(),
              S("3.4500"));
  }
}

// The clerk chooses the limits with the space bar, types a critical quantity below
// the minimum, which the dialog refuses and keeps open, corrects it and runs the
// function: the card gets the typed limits. Then a revaluation typed the same way.
TEST_F(SKL_ZmenaKarty, DialogTypedAsAUser) {
  for (const TKlavesnica::TOdchod odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    t.AsOwner(S("DELETE FROM ksz.skl_doklady_hlavicka; DELETE FROM ksz.skl_karty_hlavicka"));
    const int nKarta = Karta("10", "2.5000", "");
    const struct {
      QRadioButton* TFNC_SklZmenaKartyForm::*pVolba;
      QList<std::pair<TSYS_DBCalcEdit* TFNC_SklZmenaKartyForm::*, const char*>> aPolia;
      const char* sOdmietnutie;
      QList<std::pair<TSYS_DBCalcEdit* TFNC_SklZmenaKartyForm::*, const char*>> aOprava;
    } aPripady[] = {
        {&TFNC_SklZmenaKartyForm::rbtMnozstvo,
         {{&TFNC_SklZmenaKartyForm::edtMin_poc, "5"}, {&TFNC_SklZmenaKartyForm::edtMax_poc, "10"},
          {&TFNC_SklZmenaKartyForm::edtKrit_poc, "3"}},
         "Kritické množstvo musí byť medzi minimálnym a maximálnym množstvom !",
         {{&TFNC_SklZmenaKartyForm::edtKrit_poc, "7"}}},
        {&TFNC_SklZmenaKartyForm::rbtCena, {{&TFNC_SklZmenaKartyForm::edtCena, "0"}}, "Cena je povinný údaj !",
         {{&TFNC_SklZmenaKartyForm::edtCena, "30"}}},
    };
    for (const auto& c : aPripady) {
      std::unique_ptr<TSYS_PrehladGridForm> p;
      ASSERT_TRUE(CreateFunkcia(708, TSKL_KartyPrehlad::nFunkciaZmena, p, 708)) << t.Messages().toStdString();
      TSYS_FunkciaUvolni uvolni(p);
      auto* d = dynamic_cast<TFNC_SklZmenaKartyForm*>(p->frmParam.get());
      ASSERT_NE(d, nullptr);
      ASSERT_TRUE(d->FInit({nKarta})) << t.Messages().toStdString();
      EXPECT_EQ(d->windowTitle(), S("Zmena karty"));
      EXPECT_EQ(d->tblParams.FieldByName("MJ_REFER").AsString(), S("ks"));
      ASSERT_TRUE(TKlavesnica::Zobraz(*d));
      (d->*c.pVolba)->setFocus();
      QTest::keyClick(d->*c.pVolba, Qt::Key_Space);
      ASSERT_TRUE((d->*c.pVolba)->isChecked());
      for (const auto& [pPole, sText] : c.aPolia)
        TKlavesnica::Napis(d->*pPole, S(sText), odchod);
      t.prompter.aMessages.clear();
      d->btnOK->click();
      EXPECT_TRUE(d->isVisible());
      EXPECT_TRUE(t.Messages().contains(S(c.sOdmietnutie))) << t.Messages().toStdString();
      for (const auto& [pPole, sText] : c.aOprava)
        TKlavesnica::Napis(d->*pPole, S(sText), odchod);
      d->btnOK->click();
      EXPECT_EQ(d->result(), QDialog::Accepted) << t.Messages().toStdString();
      p->aSubjekty = {nKarta};
      p->nPocetSub = 1;
      const QString sLog = BehFunkcie(*p);
      EXPECT_TRUE(sLog.endsWith(S("Zmena skladovej karty bola úspešne vykonaná !"))) << sLog.toStdString();
    }
    EXPECT_EQ(Owner(S("SELECT concat_ws('|', min_poc, krit_poc, max_poc, cena, jedn_cena) FROM ksz.skl_karty_hlavicka "
                      "WHERE cislo_subjektu = %1")
                        .arg(nKarta))
                  .toString(),
              S("5.0000|7.0000|10.0000|30.0000|3.0000"));
  }
}
