#include "reports/income_tax/DanPrijmuKlient.h"
#include "reports/income_tax/REP_JUDanPrijmuForm.h"

#include "support/Klavesnica.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString C(const TSYS_CurrencyEdit* p) { return p->Value().ToNumeric().chopped(2); }

Currency Suma(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

// The three years the return computes: the journal's §6 base, the 15 % box from the
// year's limit, the taxpayer's non-taxable part from the year's delivered values
// (2026 by the law of that year: 21 × ŽM or 51.6 × ŽM less a third of the base), the
// tax by the year's bands and the settlement with the stored entries written back.
TEST(REP_JUDanPrijmuForm, ComputesTheYearsReturn) {
  const struct {
    int nRok;
    const char *sPrijmy, *sVydavky, *sStrata, *sOdp2, *sUlv, *sZal;
    bool b15;
    const char *sZiskC, *sOdp, *sZakDaO, *sDan, *sPerc, *sLbl, *sDoplati, *sUlozene;
  } aPripady[] = {
      {2025, "150000", "90000", "0", "1000", "0", "12000", false, "60000.00", "0.00", "59000.00", "11843.51", "25.00",
       "PREPLATOK (-):", "156.49", "0|1000|0|0|12000|A"},
      {2025, "40000", "25000", "2000", "0", "1200", "0", true, "13000.00", "5753.79", "7246.21", "1086.93", "15.00",
       "DAŇ NA ÚHRADU (+):", "0.00", "5753.79|0|1200|0|0|A"},
      {2026, "130000", "100000", "0", "0", "0", "0", false, "30000.00", "4661.11", "25338.89", "4814.39", "19.00",
       "DAŇ NA ÚHRADU (+):", "4814.39", "4661.11|0|0|0|0|A"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sPrijmy);
    TDanPrijmuKlient k;
    // The expenses hold 3 000.00 of social and 1 500.00 of health insurance.
    k.Dennik(p.nRok, QLatin1String(p.sPrijmy), (Suma(p.sVydavky) - Currency(4500)).ToNumeric(), QStringLiteral("3000"),
             QStringLiteral("1500"));
    k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_pocstav SET uplatnit_odp = 'A' WHERE rok = :r"),
                     {{QStringLiteral("r"), p.nRok}});
    auto d = k.Dialog(p.nRok);
    EXPECT_EQ(d->chkDan15Percent->isChecked(), p.b15);
    EXPECT_TRUE(d->chkOdpUpl->isChecked());
    EXPECT_EQ(d->nSumaSP.ToNumeric(), QStringLiteral("3000.0000"));
    EXPECT_EQ(d->nSumaZP.ToNumeric(), QStringLiteral("1500.0000"));
    TDanPrijmuKlient::Potvrd(*d, {{d->NUpStrata, p.sStrata}, {d->NOdp2, p.sOdp2}, {d->NUlv, p.sUlv}, {d->NZal, p.sZal}});
    EXPECT_EQ(k.f.s.Messages(), QString());
    EXPECT_EQ(C(d->NZiskC), QLatin1String(p.sZiskC));
    EXPECT_EQ(C(d->NOdp), QLatin1String(p.sOdp));
    EXPECT_EQ(C(d->NZakDaO), QLatin1String(p.sZakDaO));
    EXPECT_EQ(C(d->NDan), QLatin1String(p.sDan));
    EXPECT_EQ(C(d->NPercDan), QLatin1String(p.sPerc));
    EXPECT_EQ(d->lblDan->text(), QString::fromUtf8(p.sLbl));
    EXPECT_EQ(C(d->NDoplati), QLatin1String(p.sDoplati));
    EXPECT_TRUE(d->btnExport->isEnabled());
    EXPECT_EQ(k.Ulozene(p.nRok), QLatin1String(p.sUlozene));
    EXPECT_EQ(d->Stav(19), QStringLiteral("OK"));
    // What was stored comes back with the next opening.
    auto d2 = k.Dialog(p.nRok);
    EXPECT_EQ(C(d2->NZal), C(d->NZal));
    EXPECT_EQ(C(d2->NUlv), C(d->NUlv));
    EXPECT_EQ(C(d2->NOdp2), C(d->NOdp2));
  }
}

// The insurance of the return is the year's lines of the first valid kind of each type
// in the order of the kinds' codes: a second kind of a type, a kind no longer valid,
// another year's lines are left out; a first kind without lines gives 0.
TEST(REP_JUDanPrijmuForm, InsuranceOfTheFirstValidKindOfEachType) {
  TDanPrijmuKlient k;
  const auto Druh = [&k](const char* sKod, const char* sTyp, int nPlatnostDo) {
    const int n = k.f.Druh(51, QLatin1String(sKod), QStringLiteral("01"));
    k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_druhpv SET paragraf = '06', dp_typ = :t, platnost_do = :d "
                                    "WHERE cislo_subjektu = :n"),
                     {{QStringLiteral("t"), QLatin1String(sTyp)}, {QStringLiteral("d"), nPlatnostDo}, {QStringLiteral("n"), n}});
    return n;
  };
  const int nSA = Druh("SA", "S", 2024), nSQ = Druh("SQ", "S", 0);
  Druh("ZA", "Z", 0);
  k.Dennik(2025, QStringLiteral("50000"), QStringLiteral("10000"), QStringLiteral("3000"), QStringLiteral("1500"));
  k.f.Riadok(2025, QDate(2025, 4, 1), nSA, QStringLiteral("vcel=900"));
  k.f.Riadok(2025, QDate(2025, 4, 1), nSQ, QStringLiteral("vcel=400"));
  k.f.Riadok(2024, QDate(2024, 4, 1), k.nSP, QStringLiteral("vcel=700"));
  auto d = k.Dialog(2025);
  EXPECT_EQ(d->nSumaSP.ToNumeric(), QStringLiteral("3000.0000"));
  EXPECT_EQ(d->nSumaZP.ToNumeric(), QStringLiteral("0.0000"));
  EXPECT_EQ(k.f.s.Messages(), QString());
}

// A year without delivered statutory values is refused before anything is read.
TEST(REP_JUDanPrijmuForm, YearWithoutValuesIsRefused) {
  TDanPrijmuKlient k;
  bool bInit = true;
  auto d = k.Dialog(2027, &bInit);
  EXPECT_FALSE(bInit);
  EXPECT_EQ(k.f.s.Messages(),
            QString::fromUtf8("Zákonné hodnoty dane z príjmov pre rok 2027 nie sú k dispozícii, výpočet dane nie je povolený !"));
  EXPECT_EQ(d->NDan->Value(), Currency());
  EXPECT_EQ(d->NParagraf6->Value(), Currency());
}

// The rows are confirmed in their order only: Enter in a later row does nothing, a
// negative value is refused and the row stays open, the print waits for the last row;
// a year without its opening state says its entries were not stored; a refused
// update keeps the last row open; the correction opens every input row again.
TEST(REP_JUDanPrijmuForm, OrderNegativesPrintAndStoring) {
  TDanPrijmuKlient k;
  k.Dennik(2025, QStringLiteral("1000"), QStringLiteral("400"));
  auto d = k.Dialog(2025);
  int nKey = 13;
  d->KeyDown(d->NUlv, nKey);
  d->KeyDown(d->NZal, nKey);
  EXPECT_TRUE(d->NUlv->isEnabled());
  EXPECT_TRUE(d->NZal->isEnabled());
  EXPECT_FALSE(d->FBeforeOK());
  EXPECT_EQ(k.f.s.Messages(), QString::fromUtf8("Pred tlačou najprv treba dokončiť výpočet dane !"));
  k.f.s.prompter.aMessages.clear();
  for (TSYS_CurrencyEdit* p : {d->NParagraf6, d->NParagraf7, d->NParagraf8})
    d->KeyDown(p, nKey);
  EXPECT_FALSE(d->edtPrijmy6->isEnabled());
  d->NParagraf12->SetValue(Currency(-5));
  d->KeyDown(d->NParagraf12, nKey);
  EXPECT_EQ(k.f.s.Messages(), QString::fromUtf8("Hodnota nesmie byť záporná !"));
  EXPECT_TRUE(d->NParagraf12->isEnabled());
  EXPECT_EQ(d->Stav(5), QStringLiteral("OTAZNIK"));
  k.f.s.prompter.aMessages.clear();
  d->NParagraf12->SetValue(Currency());
  TDanPrijmuKlient::Potvrd(*d, {{d->NZal, "-5"}});
  EXPECT_EQ(k.f.s.Messages(), QString::fromUtf8("Hodnota nesmie byť záporná !"));
  EXPECT_TRUE(d->NZal->isEnabled());
  EXPECT_FALSE(d->btnExport->isEnabled());
  k.f.s.prompter.aMessages.clear();

  // The update refused by the database: said so, the row stays open.
  k.f.s.owner.Exec(QStringLiteral("ALTER TABLE ksz.ju_pocstav ADD CONSTRAINT test_zalohy CHECK (zalohy < 100) NOT VALID"));
  d->NZal->SetValue(Currency(200));
  d->KeyDown(d->NZal, nKey);
  EXPECT_TRUE(k.f.s.Messages().startsWith(QString::fromUtf8("Chyba pri ukladaní hodnôt priznania !"))) << k.f.s.Messages().toStdString();
  EXPECT_TRUE(d->NZal->isEnabled());
  EXPECT_FALSE(d->btnExport->isEnabled());
  EXPECT_EQ(k.Ulozene(2025), QStringLiteral("|||||N"));
  k.f.s.prompter.aMessages.clear();
  k.f.s.owner.Exec(QStringLiteral("ALTER TABLE ksz.ju_pocstav DROP CONSTRAINT test_zalohy"));

  // No opening state of the year: the entries are not stored, and it is said.
  k.f.s.owner.Exec(QStringLiteral("DELETE FROM ksz.ju_pocstav WHERE rok = 2025"));
  d->KeyDown(d->NZal, nKey);
  EXPECT_EQ(k.f.s.Messages(),
            QString::fromUtf8("Počiatočné stavy roku 2025 neexistujú, hodnoty priznania neboli uložené !"));
  EXPECT_TRUE(d->btnExport->isEnabled());
  EXPECT_TRUE(d->FBeforeOK());

  // The correction: every input row open again, the export off, the values kept.
  d->NOdp->SetValue(Currency(777));
  d->btnOpakujClick();
  EXPECT_FALSE(d->btnExport->isEnabled());
  EXPECT_TRUE(d->NZal->isEnabled());
  EXPECT_TRUE(d->edtPrijmy6->isEnabled());
  EXPECT_FALSE(d->NDan->isEnabled());
  EXPECT_EQ(d->Stav(1), QStringLiteral("OTAZNIK"));
  EXPECT_EQ(d->Stav(19), QStringLiteral("NIEOK"));
  EXPECT_EQ(C(d->NParagraf6), QStringLiteral("600.00"));
  TDanPrijmuKlient::Potvrd(*d);
  EXPECT_EQ(C(d->NOdp), QStringLiteral("0.00")); // the proposal replaces what was typed
}

// The dialog typed as a user types it: Enter in each row to the next, a value typed
// and left by Tab kept until its row is confirmed, Enter out of order ignored, a
// negative advance refused; then the summary printed with the amounts of case A.
TEST(REP_JUDanPrijmuForm, TypedRowByRowAndPrinted) {
  TDanPrijmuKlient k;
  k.Dennik(2025, QStringLiteral("150000"), QStringLiteral("85500"), QStringLiteral("3000"), QStringLiteral("1500"));
  k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_pocstav SET uplatnit_odp = 'A' WHERE rok = 2025"));
  auto d = k.Dialog(2025);
  ASSERT_TRUE(TKlavesnica::Zobraz(*d));
  EXPECT_EQ(QApplication::focusWidget(), d->NParagraf6);
  // Tab from the first row keeps it open; Enter in a later row does nothing.
  QTest::keyClick(d->NParagraf6, Qt::Key_Tab);
  EXPECT_TRUE(d->NParagraf6->isEnabled());
  TKlavesnica::Napis(d->NUlv, QStringLiteral("300"), TKlavesnica::TOdchod::Enter);
  EXPECT_TRUE(d->NUlv->isEnabled());
  EXPECT_EQ(d->Stav(15), QStringLiteral("NIEOK"));
  TKlavesnica::Napis(d->NUlv, QString(), TKlavesnica::TOdchod::Tab); // taken back
  TKlavesnica::Napis(d->NOdp2, QStringLiteral("1000"), TKlavesnica::TOdchod::Tab);
  for (TSYS_CurrencyEdit* p : {d->NParagraf6, d->NParagraf7, d->NParagraf8, d->NParagraf12, d->NUpStrata, d->NParagraf5,
                               d->NOdp}) {
    QTest::keyClick(p, Qt::Key_Return);
    EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
  }
  EXPECT_EQ(QApplication::focusWidget(), d->NOdp2);
  QTest::keyClick(d->NOdp2, Qt::Key_Return); // the 1 000.00 typed before, kept
  EXPECT_EQ(C(d->NOdpSpolu), QStringLiteral("1000.00"));
  for (TSYS_CurrencyEdit* p : {d->NUlv, d->NPred, d->NZraz})
    QTest::keyClick(p, Qt::Key_Return);
  TKlavesnica::Napis(d->NZal, QStringLiteral("-5"), TKlavesnica::TOdchod::Enter);
  EXPECT_EQ(k.f.s.Messages(), QString::fromUtf8("Hodnota nesmie byť záporná !"));
  k.f.s.prompter.aMessages.clear();
  TKlavesnica::Napis(d->NZal, QStringLiteral("12000"), TKlavesnica::TOdchod::Enter);
  EXPECT_EQ(k.f.s.Messages(), QString());
  EXPECT_TRUE(d->btnExport->isEnabled());
  EXPECT_EQ(C(d->NDan), QStringLiteral("11843.51"));
  EXPECT_EQ(d->lblDan->text(), QStringLiteral("PREPLATOK (-):"));
  EXPECT_EQ(C(d->NDoplati), QStringLiteral("156.49"));
  EXPECT_TRUE(d->FBeforeOK());

  QMap<QString, QVariant> aPremenne;
  for (const auto& [sMeno, v] : d->Premenne())
    aPremenne.insert(sMeno, v);
  EXPECT_EQ(aPremenne.size(), 25); // with FIRMA, COPYRIGHT and SPRACOVAL of every print: 28
  EXPECT_EQ(aPremenne.value(QStringLiteral("TITLE")).toString(), QString::fromUtf8("DAŇ Z PRÍJMU FYZICKÝCH OSÔB K 31.12.2025"));
  EXPECT_EQ(aPremenne.value(QStringLiteral("ZNISTR")).value<Currency>().ToNumeric(), QStringLiteral("60000.0000"));
  EXPECT_EQ(aPremenne.value(QStringLiteral("DANBON")).value<Currency>().ToNumeric(), QStringLiteral("11843.5100"));
  EXPECT_EQ(aPremenne.value(QStringLiteral("DANTEXT")).toString(), QStringLiteral("PREPLATOK (-)"));
  const QString sPdf = k.home.File(QStringLiteral("dan.pdf"));
  TlacDoPdf(*d, k.host, k.f.s.prompter, sPdf);
  const QString sText = PdfText(sPdf);
  for (const char* s : {"DAŇ Z PRÍJMU FYZICKÝCH OSÔB K 31.12.2025", "60 000,00", "25,00", "11 843,51", "PREPLATOK (-)",
                        "156,49", "Alfa & syn"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s << "\n" << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-danzprijmu.png"))));
}
