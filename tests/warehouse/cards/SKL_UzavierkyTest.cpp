#include "support/FunctionLog.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/cards/FNC_SklRokUzavForm.h"
#include "warehouse/cards/SKL_KartyPrehlad.h"
#include "warehouse/SkladDoklady.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The closings run on working year 2025, the following year 2026 open in the system.
struct SKL_Uzavierky : ::testing::Test, TSkladDoklady {
  SKL_Uzavierky() {
    SYS_Global->sRok = QStringLiteral("2025");
    SYS_Global->SetCurDate(QDate(2025, 12, 31));
    t.AsOwner(S("INSERT INTO ksz.lokal_param (rok) VALUES (2025) ON CONFLICT DO NOTHING;"
                "INSERT INTO ksz.skl_konfig (rok, max_rozdiel) VALUES (2025, 7) ON CONFLICT (rok) DO UPDATE SET max_rozdiel = 7;"
                "DELETE FROM ksz.skl_konfig WHERE rok = 2026"));
    Stav(2025, "2");
  }
  ~SKL_Uzavierky() override { SYS_Global->sRok = QStringLiteral("2026"); }

  // Function nFunkcia of the card overview with "vymazať karty s nulovým stavom" as
  // bVymaz: its function log.
  QString Spusti(int nFunkcia, bool bVymaz = false) {
    std::unique_ptr<TSYS_PrehladGridForm> p;
    EXPECT_TRUE(CreateFunkcia(708, nFunkcia, p, 708)) << t.Messages().toStdString();
    if (!p)
      return {};
    EXPECT_TRUE(p->frmParam->FInit({}));
    if (auto* d = dynamic_cast<TFNC_SklRokUzavForm*>(p->frmParam.get())) {
      EXPECT_EQ(d->lblRokOd->text(), S("2026"));
      EXPECT_EQ(d->lblRokDo->text(), S("2026"));
      EXPECT_FALSE(d->chkVymaz->isChecked());
      d->chkVymaz->setChecked(bVymaz);
    }
    const QString sLog = BehFunkcie(*p);
    FreeFunkcia(p);
    return sLog;
  }
  QString StavSkladu(int nRok) {
    return Owner(S("SELECT coalesce((SELECT sklad FROM ksz.uzavierky WHERE rok = %1), '-')").arg(nRok)).toString();
  }
  // The cards of year nRok as "material:mnozstvo/mnozstvo_11/jedn_cena/cena/min_poc" by code.
  QString Karty(int nRok) {
    return Owner(S("SELECT coalesce(string_agg(concat(right(m.refer, 3), ':', concat_ws('/', k.mnozstvo, k.mnozstvo_11, "
                   "k.jedn_cena, k.cena, k.min_poc)), ' ' ORDER BY s.refer), '') FROM ksz.skl_karty_hlavicka k "
                   "JOIN ksz.subjekty s USING (cislo_subjektu) JOIN ksz.subjekty m ON m.cislo_subjektu = k.material "
                   "WHERE s.rok = %1")
                     .arg(nRok))
        .toString();
  }
};

bool Obsahuje(const QString& sText, const char* sCast) { return sText.contains(S(sCast)); }

// The cards' list opened as its folder window opens it.
void Otvor(TSKL_KartyPrehlad& p) {
  p.nZlozkaG = 708;
  p.nTriedaG = 708;
  ASSERT_TRUE(p.FRetrieve(QString(), false));
}

} // namespace

// Function 91 moves the opening balance to the open year once; New and Delete of
// the cards' overview are there only while the opening balance is open.
TEST_F(SKL_Uzavierky, ClosingOfTheOpeningBalance) {
  Stav(2025, "1");
  {
    TSKL_KartyPrehlad p;
    Otvor(p);
    EXPECT_TRUE(p.mniNovy->isEnabled());
    EXPECT_TRUE(p.mniVymaz->isEnabled());
  }
  const QString sLog = Spusti(91);
  EXPECT_TRUE(Obsahuje(sLog, "Uzávierka počiatočného stavu skladu bola úspešne vykonaná !")) << sLog.toStdString();
  EXPECT_EQ(StavSkladu(2025), S("2"));
  const QString sZnova = Spusti(91);
  EXPECT_TRUE(Obsahuje(sZnova, "Počiatočný stav skladu je už uzavretý !")) << sZnova.toStdString();
  EXPECT_TRUE(Obsahuje(sZnova, "Uzávierka počiatočného stavu skladu nebola úspešná !")) << sZnova.toStdString();
  EXPECT_EQ(StavSkladu(2025), S("2"));
  TSKL_KartyPrehlad p;
  Otvor(p);
  EXPECT_FALSE(p.mniNovy->isEnabled());
  EXPECT_FALSE(p.mniVymaz->isEnabled());
}

// Function 92: the year's cards go into the next year with their quantity also as the
// quantity at 1 January, their prices and limits; cards of quantity 0 stay behind
// when asked; the configuration is copied unless the next year has its own; the year
// is closed, and a second run is refused.
TEST_F(SKL_Uzavierky, YearClosingCarriesTheCards) {
  for (const bool bVymaz : {false, true}) {
    SCOPED_TRACE(bVymaz ? "zero cards left out" : "all cards");
    t.AsOwner(S("DELETE FROM ksz.subjekty WHERE zlozka = 708; DELETE FROM ksz.skl_konfig WHERE rok = 2026"));
    Stav(2025, "2");
    data.Karta(nSklad, nMaterial, 2025, S("mnozstvo, mnozstvo_11, jedn_cena, cena, mj, min_poc"),
               S("13, 20, 2.7546, 35.81, %1, 2").arg(nMj));
    data.Karta(nSklad, nMaterial2, 2025, S("mj"), QString::number(nMj));
    if (bVymaz)
      t.AsOwner(S("INSERT INTO ksz.skl_konfig (rok, max_rozdiel) VALUES (2026, 3)"));
    // The code of the second reduced rate goes with the year's other VAT codes.
    t.AsOwner(S("UPDATE ksz.skl_konfig SET kod_dph_nn = (SELECT min(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = 26) "
                "WHERE rok = 2025"));
    const QString sLog = Spusti(92, bVymaz);
    EXPECT_TRUE(Obsahuje(sLog, "Uzávierka skladu bola úspešne vykonaná !")) << sLog.toStdString();
    EXPECT_EQ(Karty(2026), bVymaz ? S("123:13.0000/13.0000/2.7546/35.8100/2.0000")
                                  : S("123:13.0000/13.0000/2.7546/35.8100/2.0000 124:0.0000/0.0000/0.0000/0.0000/0.0000"));
    EXPECT_EQ(Karty(2025), S("123:13.0000/20.0000/2.7546/35.8100/2.0000 124:0.0000/0.0000/0.0000/0.0000/0.0000"));
    EXPECT_EQ(Owner(S("SELECT max_rozdiel::text || ' ' || (kod_dph_nn IS NOT NULL) FROM ksz.skl_konfig WHERE rok = 2026"))
                  .toString(),
              bVymaz ? S("3.0000 false") : S("7.0000 true"));
    EXPECT_EQ(StavSkladu(2025), S("3"));
    const QString sZnova = Spusti(92);
    EXPECT_TRUE(Obsahuje(sZnova, "Rok \"2025\" skladu je už uzavretý !")) << sZnova.toStdString();
    EXPECT_TRUE(Obsahuje(sZnova, "Uzávierka skladu nebola úspešná !")) << sZnova.toStdString();
  }
}

// Function 92 in a year not open for it: the guard's text, nothing written.
TEST_F(SKL_Uzavierky, YearClosingRefused) {
  data.Karta(nSklad, nMaterial, 2025, S("mnozstvo, mj"), S("13, %1").arg(nMj));
  const struct {
    const char *sPredRok, *sRok;
    bool bNovyRok;
    const char* sSprava;
  } aPripady[] = {
      {"", "1", true, "Počiatočný stav skladu ešte nie je uzavretý !"},
      {"", "3", true, "Rok \"2025\" skladu je už uzavretý !"},
      {"2", "2", true, "Predchádzajúci rok skladu nie je uzavretý, ročná uzávierka skladu nie je povolená !"},
      {"", "2", false, "Pred uzávierkou modulu treba otvoriť nový rok v systéme !"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sSprava);
    t.AsOwner(S("DELETE FROM ksz.uzavierky WHERE rok = 2024"));
    if (*p.sPredRok)
      Stav(2024, p.sPredRok);
    Stav(2025, p.sRok);
    t.AsOwner(p.bNovyRok ? S("INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING")
                         : S("DELETE FROM ksz.lokal_param WHERE rok > 2025"));
    const QString sLog = Spusti(92);
    EXPECT_TRUE(Obsahuje(sLog, p.sSprava)) << sLog.toStdString();
    EXPECT_TRUE(Obsahuje(sLog, "Uzávierka skladu nebola úspešná !")) << sLog.toStdString();
    EXPECT_EQ(Karty(2026), QString());
    EXPECT_EQ(StavSkladu(2025), S(p.sRok));
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.skl_konfig WHERE rok = 2026")).toInt(), 0);
  }
}
