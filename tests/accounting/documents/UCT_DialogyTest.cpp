/*
 * Drives the rate dialogs and the manual VAT dialog as a user would, without opening a document
 * window. Each test creates a client, which supplies the session and collects the messages, then
 * fills a dialog through Napln and writes single fields of tblParam. Each such write recalculates
 * the dependent fields at once, so the expectations can read them on the next line. Where closing
 * matters, the buttons are clicked and the dialog's visibility shows whether its check let it go.
 */
#include "accounting/documents/UCT_DPHRucneForm.h"
#include "accounting/documents/UCT_Kurz1Form.h"
#include "accounting/documents/UCT_Kurz2Form.h"

#include "accounting/documents/UctDokladClient.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Takes text, so an amount such as 39.22 never passes through a binary double on its way to
// Currency.
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

// The rate follows the amounts; a main-currency amount of 0 keeps the rate and the
// dialog open.
TEST(UCT_Kurz1Form, RateFollowsTheAmounts) {
  TUctDokladClient t;
  TUCT_Kurz1Form d;
  // The rate goes in as 0 and reads back as 25, because it is derived from the amounts: 2500 /
  // 100. The last argument 0 means no paid document.
  d.Napln(QStringLiteral("CZK"), C("2500"), C("0"), C("1"), C("100"), 0);
  EXPECT_EQ(d.lblSumaCM->text(), QStringLiteral("Suma (CZK)"));
  EXPECT_EQ(d.lblSumaSK->text(), QStringLiteral("Suma (EUR)"));
  EXPECT_EQ(d.Kurz().ToNumeric(), QLatin1String("25.0000"));
  d.tblParam.FieldByName(QStringLiteral("SUMA_SK")).SetAsCurrency(C("39.22"));
  EXPECT_EQ(d.Kurz().ToNumeric(), QLatin1String("63.7430")); // 2500 / 39.22 = 63.74298
  d.tblParam.FieldByName(QStringLiteral("SUMA_CM")).SetAsCurrency(C("1000.02"));
  EXPECT_EQ(d.Kurz().ToNumeric(), QLatin1String("25.4977")); // 25.49770525
  // A zero divisor leaves the last rate standing instead of clearing it.
  d.tblParam.FieldByName(QStringLiteral("SUMA_SK")).SetAsCurrency(Currency());
  EXPECT_EQ(d.Kurz().ToNumeric(), QLatin1String("25.4977"));
  d.show();
  d.btnOK->click();
  EXPECT_TRUE(d.isVisible());
  // Cancel runs the same check as OK, so with a zero amount it keeps the dialog open too and the
  // message appears twice.
  d.btnZrus->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Suma v EUR sa nemôže rovnať nule ! | Suma v EUR sa nemôže rovnať nule !"));
  d.tblParam.FieldByName(QStringLiteral("SUMA_SK")).SetAsCurrency(C("40"));
  d.btnZrus->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  // Without a paid document its part is hidden.
  EXPECT_FALSE(d.btnNacitaj->isVisibleTo(&d));
}

// The load button takes the paid document's whole unpaid amounts, when it has any.
TEST(UCT_Kurz1Form, LoadsTheWholeUnpaidAmount) {
  struct {
    const char *sNeuhr, *sNeuhrCM;
    const char *sSumaSK, *sSumaCM, *sKurz;
  } cases[] = {
      {"39.22", "1000", "39.2200", "1000.0000", "25.4972"},
      {"0", "0", "50.0000", "1250.0000", "25.0000"}, // nothing unpaid: the amounts stay
  };
  for (const auto& c : cases) {
    TUctDokladClient t;
    // The invoice's own rate of 25.5 must not show up in the result: after loading, the rate is
    // 1000 / 39.22 = 25.4972.
    const int nFaktura = t.Doklad(QStringLiteral("CZK"), "25.5", {0, "0", "0"});
    ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
    t.Neuhradene(nFaktura, c.sNeuhr, c.sNeuhrCM);
    TUCT_Kurz1Form d;
    d.Napln(QStringLiteral("CZK"), C("1250"), C("25"), C("1"), C("50"), nFaktura);
    EXPECT_TRUE(d.btnNacitaj->isVisibleTo(&d));
    EXPECT_EQ(d.tblParam.FieldByName(QStringLiteral("DOKLAD_REFER")).AsString(), QStringLiteral("U00001"));
    d.btnNacitaj->click();
    EXPECT_EQ(d.SumaSK().ToNumeric(), QLatin1String(c.sSumaSK));
    EXPECT_EQ(d.SumaCM().ToNumeric(), QLatin1String(c.sSumaCM));
    EXPECT_EQ(d.Kurz().ToNumeric(), QLatin1String(c.sKurz));
  }
}

TEST(UCT_Kurz2Form, BothRatesFollowTheAmounts) {
  TUctDokladClient t;
  TUCT_Kurz2Form d;
  d.Napln(QStringLiteral("USD"), QStringLiteral("CZK"), C("160"), C("1.6"), C("1"), C("2550"), C("1"), C("100"));
  EXPECT_EQ(d.lblKurz->text(), QStringLiteral("Kurz (USD <-> EUR):"));
  EXPECT_EQ(d.lblKurz2->text(), QStringLiteral("Kurz (USD <-> CZK):"));
  EXPECT_EQ(d.lblSumaCM2->text(), QStringLiteral("Suma (CZK):"));
  EXPECT_EQ(d.Hodnota(QStringLiteral("KURZ")).ToNumeric(), QLatin1String("1.6000"));
  EXPECT_EQ(d.Hodnota(QStringLiteral("KURZ2")).ToNumeric(), QLatin1String("0.0627")); // 160 / 2550
  // The second amount is cleared first, so the next write has only one rate to work out: 160 / 128
  // = 1.25.
  d.tblParam.FieldByName(QStringLiteral("SUMA_CM2")).SetAsCurrency(Currency());
  d.tblParam.FieldByName(QStringLiteral("SUMA_SK")).SetAsCurrency(C("128"));
  EXPECT_EQ(d.Hodnota(QStringLiteral("KURZ")).ToNumeric(), QLatin1String("1.2500"));
  EXPECT_EQ(d.Hodnota(QStringLiteral("KURZ2")).ToNumeric(), QLatin1String("0.0627")) << "no second amount: kept";
}

// Leaving a total splits it by the VAT code; leaving a VAT amount sets the base and
// the deductible VAT by the deduction code.
TEST(UCT_DPHRucneForm, SplitsAndAdjusts) {
  TUctDokladClient t;
  // The coefficient belongs to the year of the date passed to Napln; deduction code 3 multiplies
  // the VAT by it.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET koeficient = 0.85 WHERE rok = 2026"));
  TUCT_DPHRucneForm d;
  d.lblSumaCelkom->setText(QStringLiteral("Suma celkom CZK:"));
  // Two sets of total, base, VAT and deductible VAT, which already agree: 23 * 0.85 = 19.55, and
  // in the main currency 0.9 * 0.85 = 0.765, rounded to 0.77.
  d.Napln(t.nKod, C("123"), C("100"), C("23"), C("19.55"), C("4.82"), C("3.92"), C("0.9"), C("0.77"),
          QStringLiteral("3"), QDate(2026, 3, 16), 2);
  const auto h = [&d](const char* s) { return d.Hodnota(QString::fromLatin1(s)).ToNumeric(); };
  d.tblParam.FieldByName(QStringLiteral("SUMA_DPH")).SetAsCurrency(C("21"));
  // 21 * 0.85 = 17.85. The total stays fixed, so the base takes the rest: 123 - 21 = 102.
  EXPECT_EQ(h("SUMA_DPH_UPR"), QLatin1String("17.8500"));
  EXPECT_EQ(h("SUMA_ZAKLAD"), QLatin1String("102.0000"));
  d.tblParam.FieldByName(QStringLiteral("SUMA_CELKOM")).SetAsCurrency(C("246"));
  EXPECT_EQ(h("SUMA_ZAKLAD"), QLatin1String("200.0000"));
  EXPECT_EQ(h("SUMA_DPH"), QLatin1String("46.0000"));
  EXPECT_EQ(h("SUMA_DPH_UPR"), QLatin1String("39.1000"));
  // The main currency, always to cents.
  d.tblParam.FieldByName(QStringLiteral("SUMA_CELKOM_TM")).SetAsCurrency(C("9.65"));
  // 9.65 / 123 = 0.0785: base 7.85, its VAT 1.8055 -> 1.81, so the base is 7.84.
  EXPECT_EQ(h("SUMA_ZAKLAD_TM"), QLatin1String("7.8400"));
  EXPECT_EQ(h("SUMA_DPH_TM"), QLatin1String("1.8100"));
  // 1.81 * 0.85 = 1.5385, rounded to cents.
  EXPECT_EQ(h("SUMA_DPH_UPR_TM"), QLatin1String("1.5400"));
  EXPECT_TRUE(t.s.prompter.aMessages.isEmpty()) << t.s.Messages().toStdString();

  // The screenshot the bookkeeper sees.
  d.show();
  d.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-dph-rucne.png")));
}

TEST(UCT_DPHRucneForm, EnabledEditorsFollowTheBoxAndTheDrawing) {
  // bCerpanie locks both totals, while the box opens the main-currency editors; the main-currency
  // total therefore needs the box ticked and bCerpanie off.
  struct {
    bool bCerpanie, bTM;
    bool bCelkom, bCelkomTM, bDPHTM, bUprTM;
  } cases[] = {
      {false, false, true, false, false, false},
      {false, true, true, true, true, true},
      {true, true, false, false, true, true},
      {true, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    TUctDokladClient t;
    TUCT_DPHRucneForm d;
    d.bDphCerpanie = c.bCerpanie;
    d.Napln(t.nKod, C("123"), C("100"), C("23"), C("23"), C("0"), C("0"), C("0"), C("0"), QStringLiteral("1"),
            QDate(2026, 3, 16), 2);
    d.chkTM->setChecked(c.bTM);
    // setChecked does not emit clicked, so the handler is called directly.
    d.chkTMClick();
    EXPECT_EQ(d.edtSumaCelkom->isEnabled(), c.bCelkom);
    EXPECT_EQ(d.edtSumaCelkomTM->isEnabled(), c.bCelkomTM);
    EXPECT_EQ(d.edtSumaDPHTM->isEnabled(), c.bDPHTM);
    EXPECT_EQ(d.edtSumaDPH_UprTM->isEnabled(), c.bUprTM);
    // The VAT amount stays editable in all four combinations.
    EXPECT_TRUE(d.edtSumaDPH->isEnabled());
  }
}
