/*
 * Checks the warehouse setup form against a real database: which price difference controls are
 * enabled, what a save stores and what the pick lists offer. The fixture fixes the working date,
 * adds a unit and writes the switches straight into the 2026 row of ksz.skl_konfig. Each test then
 * loads that row with FRetrieve, shows the form and reads its widgets. The typing test also saves
 * and reads the row back through SQL.
 */
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "warehouse/setup/SKL_KonfiguraciaForm.h"
#include "warehouse/SkladData.h"
#include "warehouse/SkladPonuka.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
using TOdchod = TKlavesnica::TOdchod;

class SKL_KonfiguraciaFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    // SYS_Global outlives the fixture, so the date is kept here and put back in TearDown;
    // otherwise later tests would run on 30 June 2026.
    dPovodny = SYS_Global->GetCurDate();
    SYS_Global->SetCurDate(QDate(2026, 6, 30));
    nUtvar = data.Zaznam(3, S("900"), S("Réžia"));
    t.AsOwner(S("INSERT INTO ksz.utvary_hlavicka (cislo_subjektu) VALUES (%1)").arg(nUtvar));
  }
  void Uloz(const char* sRucne, const char* sSklad) {
    // The two strings go in together as %1 and %2, leaving %3 for the unit number in the second
    // arg call.
    t.AsOwner(S("UPDATE ksz.skl_konfig SET cenove_rucne = '%1', cenove_sklad = '%2', max_rozdiel = 5, "
                "utvar_rozdiel = %3 WHERE rok = 2026")
                  .arg(QLatin1String(sRucne), QLatin1String(sSklad))
                  .arg(nUtvar));
  }
  QString Ulozene() {
    // concat_ws skips nulls, so an empty unit shortens the result instead of giving "f". A full
    // row reads like "N|12|A|t", where "t" means the unit is still nUtvar.
    return t.owner
        .Value(S("SELECT concat_ws('|', cenove_rucne, max_rozdiel::integer, cenove_sklad, utvar_rozdiel = %1) "
                 "FROM ksz.skl_konfig WHERE rok = 2026")
                   .arg(nUtvar))
        .toString();
  }
  // Which of the five controls of price differences are enabled, as "AAAAN".
  static QString Povolene(const TSKL_KonfiguraciaForm& f) {
    QString s;
    for (QWidget* p : f.aRozdiely) {
      // Lookup editors have their own enabled test; the others count as enabled only when neither
      // read-only nor disabled. Letters follow the order of aRozdiely, with the unit last.
      const auto* pLookup = qobject_cast<const TSYS_ButtonEdit*>(p);
      const bool bPovoleny = pLookup ? TSYS_BaseForm::IsCiselnikEnabled(pLookup)
                                     : !dynamic_cast<TSYS_DataEditor*>(p)->Link().ReadOnly() && p->isEnabled();
      s += bPovoleny ? QLatin1Char('A') : QLatin1Char('N');
    }
    return s;
  }
  static void Klikni(TSKL_KonfiguraciaForm& f, const char* sPole) {
    QWidget* p = f.findChild<QWidget*>(S(sPole));
    // A failed ASSERT leaves only this helper, so the calling test carries on to its next check.
    ASSERT_NE(p, nullptr) << sPole;
    p->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p, Qt::Key_Space);
    QApplication::processEvents();
  }

  void TearDown() override { SYS_Global->SetCurDate(dPovodny); }

  // Must stay declared before data, which is built from t.owner and has to be destroyed first.
  TClientSession t;
  TSkladData data{t.owner};
  int nUtvar = 0;
  QDate dPovodny;
};

} // namespace

// Opened for browsing, the controls follow the two stored switches; disabling
// keeps the values.
TEST_F(SKL_KonfiguraciaFormTest, ControlsFollowTheStoredSwitches) {
  // The manual switch wins: "A" gives NNNNN whatever the second one holds. With "N", the second
  // switch decides the last letter alone.
  const struct {
    const char *sRucne, *sSklad, *sPovolene;
  } aPripady[] = {{"A", "N", "NNNNN"}, {"A", "A", "NNNNN"}, {"N", "A", "AAAAN"}, {"N", "N", "AAAAA"}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(std::string(c.sRucne) + c.sSklad);
    Uloz(c.sRucne, c.sSklad);
    TSKL_KonfiguraciaForm f;
    ASSERT_TRUE(f.FRetrieve(2026)) << t.Messages().toStdString();
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    QApplication::processEvents();
    EXPECT_EQ(Povolene(f), S(c.sPovolene));
    EXPECT_EQ(f.findChild<QWidget*>(S("DButvar_rozdiel_refer"))->property("text").toString(), S("900"));
    // Expected for the NNNNN rows too, so the first control has to be read-only there: Qt gives no
    // focus to a disabled widget.
    EXPECT_EQ(QApplication::focusWidget(), f.aRozdiely.first());
  }
}

// The clerk clears "ručne": four controls come back, the unit only while "skladu" is
// clear; ticking "skladu" disables the unit, which keeps its value; what is saved is
// what was typed, the threshold a whole number of at most two digits.
TEST_F(SKL_KonfiguraciaFormTest, SwitchesTypedAsAUser) {
  Uloz("A", "N");
  TSKL_KonfiguraciaForm f;
  ASSERT_TRUE(f.FRetrieve(2026));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  Klikni(f, "cenove_rucne");
  EXPECT_EQ(Povolene(f), S("AAAAA"));
  Klikni(f, "cenove_sklad");
  EXPECT_EQ(Povolene(f), S("AAAAN"));
  Klikni(f, "cenove_rucne");
  EXPECT_EQ(Povolene(f), S("NNNNN"));
  // Returns to AAAAN, not AAAAA, because the second switch stayed ticked while the first was on.
  Klikni(f, "cenove_rucne");
  EXPECT_EQ(Povolene(f), S("AAAAN"));
  // The third digit is refused, so "123" is stored and shown as 12.
  TKlavesnica::Napis(f.aRozdiely.first(), S("123"), TOdchod::Enter);
  t.prompter.aMessages.clear();
  QTest::mouseClick(f.btnPost, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(t.Messages(), QString());
  EXPECT_EQ(Ulozene(), S("N|12|A|t"));
  EXPECT_EQ(qobject_cast<TSYS_DBEdit*>(f.aRozdiely.first())->text(), S("12"));
  // save returns false when the target folder does not exist, which fails the test.
  EXPECT_TRUE(f.grab().save(QDir(qEnvironmentVariable("KOLMARX_SHOTS", QDir::tempPath()))
                                .filePath(S("kolmarx-konfiguracia-skladu.png"))));
}

// The VAT codes offered for the invoice are output codes with a rate line valid on
// the working date; the account of price differences is an analytic account.
TEST_F(SKL_KonfiguraciaFormTest, PicksOfVatCodesAndAccounts) {
  // Code 190 is an output code whose only rate line ended on 2020-12-31, before the working date,
  // so it must not be offered.
  const int nStary = data.Zaznam(26, S("190"), S("Zrušený výstup"));
  t.AsOwner(S("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (%1, 'VYS');"
              "INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, platnost_do, sadzba) "
              "VALUES (%1, 1, '2011-01-01', '2020-12-31', 20)")
                .arg(nStary));
  t.Ucet(S("648001"), 2020);
  Uloz("N", "N");
  TSKL_KonfiguraciaForm f;
  ASSERT_TRUE(f.FRetrieve(2026));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  // The expected list comes from the database, with both end dates inclusive and a null
  // platnost_do meaning no end.
  const QStringList aVystupne =
      t.owner
          .Value(S("SELECT string_agg(rtrim(s.refer), ',' ORDER BY s.refer) FROM ksz.kody_dph_hlavicka h "
                   "JOIN ksz.subjekty s USING (cislo_subjektu) WHERE h.strana = 'VYS' AND EXISTS (SELECT 1 "
                   "FROM ksz.kody_dph_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu AND p.platnost_od <= :d "
                   "AND (p.platnost_do IS NULL OR p.platnost_do >= :d))"),
                 {{S("d"), SYS_Global->GetCurDate()}})
          .toString()
          .split(QLatin1Char(','));
  // Guards against an empty query result, which split would turn into a list of one empty string.
  ASSERT_TRUE(aVystupne.contains(S("101")));
  for (const char* s : {"DBkod_dph_v_refer", "DBkod_dph_n_refer", "DBkod_dph_nn_refer"}) {
    SCOPED_TRACE(s);
    QStringList aPonuka = PonukaEditora(f, S(s));
    aPonuka.sort();
    EXPECT_EQ(aPonuka, aVystupne);
    EXPECT_FALSE(aPonuka.contains(S("190")));
    EXPECT_FALSE(aPonuka.contains(S("001")));
  }
  const QStringList aUcty = PonukaEditora(f, S("DBucet_rozdiel_refer"));
  EXPECT_TRUE(aUcty.contains(S("648001")));
  // Characters four to six must not be dots: "648001" gives "001" and passes, "648..." would fail.
  for (const QString& s : aUcty)
    EXPECT_NE(s.mid(3, 3), S("...")) << s.toStdString();
}
