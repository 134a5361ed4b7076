#include "reports/tax/MZD_PrehladMesVstForm12.h"
#include "reports/tax/MZD_PrehladMesVstForm16.h"
#include "reports/tax/MZD_PrehladMesVstForm19.h"
#include "reports/tax/MZD_PrehladMesVstForm24.h"
#include "reports/tax/PrehladMesKlient.h"

#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Types sText into an edit as the user does, what it held replaced.
void Napis(QLineEdit* p, const char* sText) {
  p->setFocus();
  p->selectAll();
  QTest::keyClicks(p, S(sText));
}

// The user ticks or unticks a box with the space bar.
void Klik(QCheckBox* p) {
  p->setFocus();
  QTest::keyClick(p, Qt::Key_Space);
}

// The employer's bank: a record of code "1100" named in the payroll configuration.
void Banka(TPrehladMesKlient& k) {
  const int n = k.t.owner
                    .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                             "(10, NULL, '1100', 'Tatra banka', 0, 0) RETURNING cislo_subjektu"))
                    .toInt();
  k.t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET banka = :b WHERE rok = 2026"), {{S("b"), n}});
}

} // namespace

// Every form keeps its totals while the user types: row 4 the sum of rows 1 to 3,
// and row 8 of rows 4 to 7 (forms of 2019 and 2024) or row 7 of rows 4 to 6 (forms
// up to 2018, whose row 8 is typed); line 1a adds to neither.
TEST(TMZD_PrehladMesVstForm, RunningTotals) {
  TPrehladMesKlient k;
  struct TCase {
    const char* sNazov;
    std::function<std::unique_ptr<TMZD_PrehladMesVstZaklad>()> fForm;
    const char* sSucty; // rows 4, 7 and 8
  } const aCases[] = {
      {"12", [] { return std::make_unique<TMZD_PrehladMesVstForm12>(); }, "112.0000 87.0000 0.0000"},
      {"16", [] { return std::make_unique<TMZD_PrehladMesVstForm16>(); }, "112.0000 87.0000 0.0000"},
      {"19", [] { return std::make_unique<TMZD_PrehladMesVstForm19>(); }, "112.0000 -4.0000 83.0000"},
      {"24", [] { return std::make_unique<TMZD_PrehladMesVstForm24>(); }, "112.0000 -4.0000 83.0000"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    const auto f = c.fForm();
    f->show();
    for (const auto& [n, s] : {std::pair{1, "100"}, {2, "-20"}, {3, "32"}, {5, "-20"}, {6, "-5"}, {7, "-4"}})
      Napis(f->edtSuma[n], s);
    if (auto* f24 = dynamic_cast<TMZD_PrehladMesVstForm24*>(f.get()))
      Napis(f24->edtSuma01a, "500");
    EXPECT_EQ(f->Suma(4).ToNumeric() + u' ' + f->Suma(7).ToNumeric() + u' ' + f->Suma(8).ToNumeric(), S(c.sSucty));
    EXPECT_EQ(f->windowTitle(), S("Prehľad o príjmoch zo závislej činnosti (mesačný)"));
  }
}

// Form 24 has line 1a and the "§ 40 ods. 8" box; form 19 has no control of line
// 1a; only forms 12 and 16 date row 8.
TEST(TMZD_PrehladMesVstForm, ControlsOfTheVersions) {
  TPrehladMesKlient k;
  TMZD_PrehladMesVstForm19 f19;
  TMZD_PrehladMesVstForm24 f24;
  TMZD_PrehladMesVstForm16 f16;
  for (QObject* p : f19.findChildren<QObject*>())
    EXPECT_FALSE(p->objectName().contains(S("01a"))) << p->objectName().toStdString();
  EXPECT_EQ(f19.chkPostup08b, nullptr);
  ASSERT_NE(f24.cmbMesiac01a, nullptr);
  EXPECT_EQ(f24.cmbMesiac01a->count(), 12);
  EXPECT_EQ(f24.cmbMesiac01a->itemText(9), S("10"));
  EXPECT_EQ(f24.chkPostup08b->text(), S("§ 40 ods. 8"));
  EXPECT_EQ(f19.RiadkyDatumov(), QList<int>{1});
  EXPECT_EQ(f16.RiadkyDatumov(), QList<int>({1, 8}));
}

// The requests of the forms of 2019 and 2024: a ticked box puts its quarter sum
// beside it; the account the configured IBAN; unticking one of two boxes keeps the
// way of payment, unticking the last one clears it and the IBAN, the amounts kept.
TEST(TMZD_PrehladMesVstForm, RequestsOf2019) {
  TPrehladMesKlient k;
  TMZD_PrehladMesVstForm24 f;
  f.show();
  f.nBonus = Currency(35);
  f.nPremium = Currency();
  f.nUrok = Currency(12);
  Klik(f.chkZiadostB);
  EXPECT_EQ(f.edtRozdielB->Value(), Currency(35));
  EXPECT_EQ(f.edtRozdielU->Value(), Currency());
  Klik(f.chkZiadostU);
  EXPECT_EQ(f.edtRozdielU->Value(), Currency(12));
  Klik(f.chkUcet);
  Klik(f.chkPoukazka);
  EXPECT_EQ(f.edtIBAN->text(), S("SK3111000000002945123456"));
  Klik(f.chkZiadostU);
  EXPECT_TRUE(f.chkUcet->isChecked());
  EXPECT_TRUE(f.chkPoukazka->isChecked());
  EXPECT_EQ(f.edtIBAN->text(), S("SK3111000000002945123456"));
  Klik(f.chkZiadostB);
  EXPECT_FALSE(f.chkUcet->isChecked());
  EXPECT_FALSE(f.chkPoukazka->isChecked());
  EXPECT_EQ(f.edtIBAN->text(), QString());
  EXPECT_EQ(f.edtRozdielB->Value(), Currency(35));
  EXPECT_EQ(f.edtRozdielU->Value(), Currency(12));
}

// The account of the form of 2016: the configured account split at its first "-"
// into prefix and number (at most ten characters), the whole text the number
// without one, the configured IBAN and the code of the configured bank; unticked,
// the four edits are emptied. Unticking the last request box clears them too.
TEST(TMZD_PrehladMesVstForm, AccountOf2016) {
  TPrehladMesKlient k;
  Banka(k);
  struct TCase {
    const char *sUcet, *sPredcislie, *sCislo;
  } const aCases[] = {{"19-123456", "19", "123456"},
                      {"19-123456789", "19", "123456789"},
                      {"123456789", "", "123456789"},
                      {"19-12345678901234", "19", "1234567890"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sUcet);
    k.t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET ucet = :u WHERE rok = 2026"), {{S("u"), S(c.sUcet)}});
    TMZD_PrehladMesVstForm16 f;
    f.show();
    f.nBonus = Currency(40);
    Klik(f.chkZiadostB);
    EXPECT_EQ(f.edtRozdielB->Value(), Currency(40));
    Klik(f.chkUcet);
    EXPECT_EQ(f.edtPredcislie->text() + u'|' + f.edtUcet->text() + u'|' + f.edtBanka->text() + u'|' + f.edtIBAN->text(),
              S("%1|%2|1100|SK3111000000002945123456").arg(S(c.sPredcislie), S(c.sCislo)));
    Klik(f.chkZiadostB);
    EXPECT_FALSE(f.chkUcet->isChecked());
    EXPECT_EQ(f.edtPredcislie->text() + f.edtUcet->text() + f.edtBanka->text() + f.edtIBAN->text(), QString());
  }
}

// The two blocks of the form up to 2015: a ticked request fills its period and
// amount; the account and bank code from the configuration, the premium's copied
// from the bonus block's; unticking the request clears its way of payment, account
// and period and keeps the amount.
TEST(TMZD_PrehladMesVstForm, BlocksOf2012) {
  TPrehladMesKlient k;
  Banka(k);
  TMZD_PrehladMesVstForm12 f;
  f.show();
  f.sStvrtrok = S("2");
  f.sRok = S("2025");
  f.nBonus = Currency(35);
  f.nPremium = Currency(18);
  Klik(f.chkZiadost);
  EXPECT_EQ(f.edtStvrtrok->text(), S("2"));
  EXPECT_EQ(f.edtRozdielBonus->Value(), Currency(35));
  Klik(f.chkUcet);
  EXPECT_EQ(f.edtUcet->text() + u'/' + f.edtBanka->text(), S("19-123456/1100"));
  Klik(f.chkZiadostP);
  EXPECT_EQ(f.edtRok->text(), S("2025"));
  EXPECT_EQ(f.edtRozdielPremium->Value(), Currency(18));
  Klik(f.chkUcetP);
  EXPECT_EQ(f.edtUcetP->text() + u'/' + f.edtBankaP->text(), S("19-123456/1100"));
  Klik(f.chkPoukazka);
  Klik(f.chkZiadost);
  EXPECT_FALSE(f.chkPoukazka->isChecked());
  EXPECT_FALSE(f.chkUcet->isChecked());
  EXPECT_EQ(f.edtUcet->text() + f.edtBanka->text() + f.edtStvrtrok->text(), QString());
  EXPECT_EQ(f.edtRozdielBonus->Value(), Currency(35));
  EXPECT_TRUE(f.chkUcetP->isChecked());
  EXPECT_EQ(f.edtUcetP->text(), S("19-123456"));
}
