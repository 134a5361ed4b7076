#include "accounting/documents/UctDokladClient.h"

#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/SMP_UctDokladForm.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString sZaznamDPH = QStringLiteral(
    "SELECT concat_ws('|', count(*), min(zaklad), min(zaklad_cm), min(dph), min(dph_cm), min(dph_mesiac), min(dph_rok), "
    "min(opravne), min(strana)) FROM ksz.suma_dph WHERE prv_doklad = :d");
const QString sRiadok = QStringLiteral(
    "SELECT concat_ws('|', suma_r, suma_r_cm, dph, dph_cm) FROM ksz.smp_uct_doklad_polozka WHERE cislo_subjektu = :d");
const QString sUhrada = QStringLiteral(
    "SELECT concat_ws('|', count(*), min(suma), min(suma_cm), min(kurz_roz), min(mena), min(parovy), min(datum_uhrady)) "
    "FROM ksz.uhrady WHERE prv_doklad = :d");

} // namespace

// A form used from code reads no VAT period for its labels, whose text nobody sees;
// its show fills them, an edited line empties them, the save fills them again.
TEST(SYS_DokladUctForm, PeriodLabelsFollowTheShownForm) {
  TUctDokladClient t;
  const int nDoklad = t.Doklad(QStringLiteral("EUR"), "1", {t.nKod, "100", "100"});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  auto& f = t.Form();
  const auto labels = [&f] {
    return QStringList{f.lblDan->text(), f.lblObdobie->text(), f.lblUzavrete->text(), f.lblDodatocne->text()}.join(
        QLatin1Char('|'));
  };
  EXPECT_EQ(labels(), QStringLiteral("|||"));
  const QString sBrowse = QStringLiteral("Daň. obd.:|") + GetNazovMesiaca(3) + QStringLiteral(" 2026||");
  f.show();
  EXPECT_EQ(labels(), sBrowse);
  f.Polozka.Edit();
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(200));
  EXPECT_EQ(labels(), QStringLiteral("|||"));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(labels(), sBrowse);

  // The labels stand right of every button of the top panel, the user buttons
  // included, each after the one before, none cut.
  QApplication::processEvents();
  const auto inPanel = [&f](const QWidget* p) { return QRect(p->mapTo(f.MainPanel, QPoint(0, 0)), p->size()); };
  int nRight = 0;
  for (const QToolButton* p : f.MainPanel->findChildren<QToolButton*>())
    if (p->isVisibleTo(&f))
      nRight = std::max(nRight, inPanel(p).right());
  EXPECT_GT(nRight, inPanel(f.btnLastRow).left());
  for (const QLabel* p : {f.lblDan, f.lblObdobie, f.lblUzavrete, f.lblDodatocne}) {
    SCOPED_TRACE(p->objectName().toStdString());
    EXPECT_GT(inPanel(p).left(), nRight);
    EXPECT_GE(p->width(), p->sizeHint().width());
    nRight = inPanel(p).right();
  }
  f.hide();
}

// Every later save of a line replaces its VAT record and updates its payment record,
// which keeps its number.
TEST(SYS_DokladUctForm, SavingALineTwiceKeepsOneVatAndOnePaymentRecord) {
  TUctDokladClient t;
  const int nFaktura = t.Doklad(QStringLiteral("EUR"), "1", {0, "500", "500"});
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  t.Neuhradene(nFaktura, "500", "500");
  const int nDoklad = t.Doklad(QStringLiteral("EUR"), "1", {t.nKod, "100", "100", true, nFaktura});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamDPH, nDoklad), QStringLiteral("1|100.0000|100.0000|23.0000|23.0000|003|2026|N|VYS"));
  EXPECT_EQ(t.Text(sRiadok, nDoklad), QStringLiteral("100.0000|100.0000|23.0000|23.0000"));
  EXPECT_EQ(t.Text(sUhrada, nDoklad),
            QStringLiteral("1|100.0000|100.0000|0.0000|%1|%2|2026-03-16")
                .arg(SampleModule::Mena(t.s.owner, QStringLiteral("EUR")))
                .arg(nFaktura));
  const QString sCisloUhrady = t.Text(QStringLiteral("SELECT cislo_subjektu FROM ksz.uhrady WHERE prv_doklad = :d"), nDoklad);

  auto& f = t.Form();
  f.Polozka.Edit();
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(200));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamDPH, nDoklad), QStringLiteral("1|200.0000|200.0000|46.0000|46.0000|003|2026|N|VYS"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d"), nDoklad), QStringLiteral("1"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT cislo_subjektu FROM ksz.uhrady WHERE prv_doklad = :d"), nDoklad), sCisloUhrady);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT suma::text FROM ksz.uhrady WHERE prv_doklad = :d"), nDoklad), QStringLiteral("200.0000"));

  // Without its VAT code the line keeps no VAT record and no VAT.
  f.Polozka.Edit();
  f.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(0);
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d"), nDoklad), QStringLiteral("0"));
  EXPECT_EQ(t.Text(sRiadok, nDoklad), QStringLiteral("200.0000|200.0000|0.0000|0.0000"));
  // Nor does a register row of an old VAT record stay behind.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 25 AND :d > 0"), nDoklad),
            QStringLiteral("0"));
}

// A foreign document's VAT record and line in the main currency: the converted
// gross is split again, and a conversion divides by the rate at full precision.
TEST(SYS_DokladUctForm, VatRecordOfAForeignLine) {
  struct {
    const char *sMena, *sKurz;
    bool bKod;
    const char* sSumaCM;
    const char *sZaznam, *sRiadok;
  } cases[] = {
      // 1000 / 25.5 = 39.2157: 39.22 (through 1 / 25.5 = 0.0392 it would be 39.20).
      {"CZK", "25.5", false, "1000", "0", "39.2200|1000.0000|0.0000|0.0000"},
      // 100 000 / 390.5 = 256.0819 (through 0.0026 it would be 260.00).
      {"HUF", "390.5", false, "100000", "0", "256.0800|100000.0000|0.0000|0.0000"},
      // Gross 1230 / 25.5 = 48.24, split at 23 %: base 39.22, VAT 9.02.
      {"CZK", "25.5", true, "1000", "1|39.2200|1000.0000|9.0200|230.0000|003|2026|N|VYS",
       "39.2200|1000.0000|9.0200|230.0000"},
      // A base of 100 USD at 23 %: the gross 123 / 1.25 = 98.40 splits into 80.00 and 18.40.
      {"USD", "1.25", true, "100", "1|80.0000|100.0000|18.4000|23.0000|003|2026|N|VYS",
       "80.0000|100.0000|18.4000|23.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sMena);
    TUctDokladClient t;
    const int nDoklad = t.Doklad(QString::fromLatin1(c.sMena), c.sKurz, {c.bKod ? t.nKod : 0, c.sSumaCM, "0"});
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sZaznamDPH, nDoklad), QString::fromLatin1(c.sZaznam));
    EXPECT_EQ(t.Text(sRiadok, nDoklad), QString::fromLatin1(c.sRiadok));
  }
}

// A rate or a unit count of 0 is refused, never divided by: the save fails, nothing
// is written.
TEST(SYS_DokladUctForm, ARateOfZeroStopsTheSave) {
  TUctDokladClient t;
  EXPECT_EQ(t.Doklad(QStringLiteral("CZK"), "0", {t.nKod, "1000", "0"}), 0);
  EXPECT_TRUE(t.s.Messages().contains(
      QStringLiteral("Chyba pri aktualizácií daňového obdobia !\r\rChybové hlásenie:\rKurz nemože byť nulový !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.suma_dph")).toInt(), 0);
  EXPECT_EQ(t.s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.smp_uct_doklad")).toInt(), 0);
}

// The proposed payment of a paid document in each pairing of currencies.
TEST(SYS_DokladUctForm, ProposedPaymentOfAPaidDocument) {
  struct {
    const char *sPripad, *sMenaDokladu, *sNeuhradene, *sMenaPlatby;
    const char *sSuma, *sSumaCM;
  } cases[] = {
      {"main currency", "EUR", "80", "EUR", "80.0000", "80.0000"},
      {"the document's foreign currency", "CZK", "1000", "CZK", "39.2200", "1000.0000"},
      {"HUF near 400", "HUF", "100000", "HUF", "256.0800", "100000.0000"},
      {"foreign document, main-currency payment", "CZK", "1000", "EUR", "39.2200", "39.2200"},
      {"main-currency document, foreign payment", "EUR", "39.22", "CZK", "39.2200", "1000.1100"},
      // 1000 CZK = 39.2157 EUR (four decimals kept) = 39.2157 × 390.5 = 15313.73 HUF = 39.22 EUR.
      {"two foreign currencies", "CZK", "1000", "HUF", "39.2200", "15313.7300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sPripad);
    TUctDokladClient t;
    t.Kurz(QStringLiteral("CZK"), QDate(2026, 3, 16), "25.5");
    t.Kurz(QStringLiteral("HUF"), QDate(2026, 3, 16), "390.5");
    const int nFaktura = t.Doklad(QString::fromLatin1(c.sMenaDokladu), "1", {0, "0", "0"});
    ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
    t.Neuhradene(nFaktura, "0", c.sNeuhradene);
    QString sNazov, sParznak;
    int nPartner = 0;
    Currency nSuma, nSumaCM;
    ASSERT_TRUE(t.Form().GetSumaUhrady(nFaktura, SampleModule::Mena(t.s.owner, QString::fromLatin1(c.sMenaPlatby)),
                                       QDate(2026, 3, 16), sNazov, sParznak, nPartner, nSuma, nSumaCM))
        << t.s.Messages().toStdString();
    EXPECT_EQ(nSuma.ToNumeric(), QLatin1String(c.sSuma));
    EXPECT_EQ(nSumaCM.ToNumeric(), QLatin1String(c.sSumaCM));
    EXPECT_EQ(sParznak, QStringLiteral("2026001"));
    EXPECT_EQ(nPartner, t.nPartner);
  }
  TUctDokladClient t;
  QString sNazov, sParznak;
  int nPartner = 0;
  Currency nSuma, nSumaCM;
  EXPECT_FALSE(t.Form().GetSumaUhrady(0, 0, QDate(2026, 3, 16), sNazov, sParznak, nPartner, nSuma, nSumaCM));
  EXPECT_TRUE(t.s.prompter.aMessages.isEmpty()) << "nothing reported for no paid document";
}

// The payment record's amounts and its exchange difference against the paid
// document's rate, saved from code.
TEST(SYS_DokladUctForm, PaymentRecordAndExchangeDifference) {
  struct {
    const char *sPripad, *sMenaFaktury, *sKurzFaktury, *sNeuhr, *sNeuhrCM, *sMenaPlatby, *sSuma, *sSumaCM;
    const char* sZaznam; // suma|suma_cm|kurz_roz|currency
  } cases[] = {
      {"main currency for main currency", "EUR", "1", "500", "500", "EUR", "100", "100", "100.0000|100.0000|0.0000|EUR"},
      {"foreign invoice at 1.25 paid at 1.6", "USD", "1.25", "800", "1000", "USD", "0", "100",
       "62.5000|100.0000|-17.5000|USD"},
      {"the whole unpaid rest", "USD", "1.25", "80.01", "100", "USD", "0", "100", "62.5000|100.0000|-17.5100|USD"},
      // 1000 / 25.5 = 39.22; at the invoice's 25.0 it was booked as 40.00.
      {"CZK invoice paid at 25.5", "CZK", "25", "4000", "100000", "CZK", "0", "1000",
       "39.2200|1000.0000|-0.7800|CZK"},
      // The main amount in the invoice's currency: 39.22 × 25.5 = 1000.11.
      {"CZK invoice paid in euro", "CZK", "25.5", "4000", "100000", "EUR", "39.22", "39.22",
       "39.2200|1000.1100|0.0000|CZK"},
      {"main-currency invoice paid in CZK", "EUR", "1", "4000", "4000", "CZK", "0", "1000",
       "39.2200|39.2200|0.0000|EUR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sPripad);
    TUctDokladClient t;
    t.Kurz(QStringLiteral("CZK"), QDate(2026, 3, 16), "25.5");
    t.Kurz(QStringLiteral("USD"), QDate(2026, 3, 16), "1.6");
    const int nFaktura = t.Doklad(QString::fromLatin1(c.sMenaFaktury), c.sKurzFaktury, {0, "0", "0"});
    ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
    t.Neuhradene(nFaktura, c.sNeuhr, c.sNeuhrCM);
    const int nDoklad =
        t.Doklad(QString::fromLatin1(c.sMenaPlatby), "1", {0, c.sSumaCM, c.sSuma, true, nFaktura});
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', u.suma, u.suma_cm, u.kurz_roz, m.refer) FROM ksz.uhrady u "
                                    "JOIN ksz.subjekty m ON m.cislo_subjektu = u.mena WHERE u.prv_doklad = :d"),
                     nDoklad),
              QString::fromLatin1(c.sZaznam));
  }
}

// An unpaired payment in a foreign currency converts at the rate of its date; the
// payment date follows the document's date.
TEST(SYS_DokladUctForm, UnpairedPaymentAndItsDate) {
  TUctDokladClient t;
  t.Kurz(QStringLiteral("HUF"), QDate(2026, 3, 16), "390.5");
  const int nDoklad = t.Doklad(QStringLiteral("HUF"), "390.5", {0, "100000", "0", true, 0});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', suma, suma_cm, kurz_roz, parovy) FROM ksz.uhrady "
                                  "WHERE prv_doklad = :d"),
                   nDoklad),
            QStringLiteral("256.0800|100000.0000|0.0000|0"));
  auto& f = t.Form();
  f.Hlavicka.Edit();
  f.Hlavicka.FieldByName(QStringLiteral("DATUM")).SetAsDate(QDate(2026, 3, 20));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT datum_uhrady FROM ksz.uhrady WHERE prv_doklad = :d"), nDoklad),
            QStringLiteral("2026-03-20"));
}

// In a shown form a paired foreign payment is confirmed in the conversion dialog;
// cancelling it stops the save and writes nothing.
TEST(SYS_DokladUctForm, CancellingTheConversionDialogStopsTheSave) {
  TUctDokladClient t;
  t.Kurz(QStringLiteral("USD"), QDate(2026, 3, 16), "1.6");
  const int nFaktura = t.Doklad(QStringLiteral("USD"), "1.25", {0, "0", "0"});
  ASSERT_GT(nFaktura, 0);
  t.Neuhradene(nFaktura, "800", "1000");
  const int nDoklad = t.Doklad(QStringLiteral("USD"), "1.6", {0, "100", "0", false, nFaktura});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  auto& f = t.Form();
  f.show();
  f.Polozka.Edit();
  f.Polozka.FieldByName(QStringLiteral("PLATBA")).SetAsString(QStringLiteral("A"));
  QString sCaption;
  OnModalWindow([&](QWidget* p) {
    sCaption = p->windowTitle();
    p->findChild<QPushButton*>(QStringLiteral("btnZrus"))->click();
  });
  EXPECT_FALSE(f.FUpdate(true));
  EXPECT_EQ(sCaption, QStringLiteral("Prepočet"));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Prepočet sumy úhrady bol prerušený !"))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d"), nDoklad), QStringLiteral("0"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(platba, '') FROM ksz.smp_uct_doklad_polozka WHERE cislo_subjektu = :d"),
                   nDoklad),
            QStringLiteral("N"));

  // Confirmed, the dialog's amounts are stored.
  t.s.prompter.aMessages.clear();
  if (f.Polozka.State() == TDataSetState::Browse)
    f.Polozka.Edit();
  f.Polozka.FieldByName(QStringLiteral("PLATBA")).SetAsString(QStringLiteral("A"));
  OnModalWindow([](QWidget* p) { p->findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', suma, suma_cm, kurz_roz) FROM ksz.uhrady WHERE prv_doklad = :d"),
                   nDoklad),
            QStringLiteral("62.5000|100.0000|-17.5000"));
  f.close();
}

// The VAT period of a date by the payer kind and the open period of its year; the
// client's first year knows no additional records.
TEST(SYS_DokladUctForm, VatPeriodOfADate) {
  struct {
    const char *sMesacny, *sOtvorene;
    QDate dDatum;
    const char* sMesiac;
    bool bOpravne;
  } cases[] = {
      {"A", "006", QDate(2026, 4, 14), "004", true},  {"A", "006", QDate(2026, 6, 14), "006", false},
      {"A", "013", QDate(2026, 12, 1), "012", true},  {"N", "307", QDate(2026, 5, 14), "205", true},
      {"N", "307", QDate(2026, 7, 14), "307", false}, {"N", "500", QDate(2026, 11, 2), "411", true},
      {"A", "006", QDate(2025, 4, 14), "004", false}, // the first year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dDatum.toString(Qt::ISODate).toStdString());
    TUctDokladClient t;
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mesacny_platca = :m, danove_obdobie = :o"),
                   {{QStringLiteral("m"), QString::fromLatin1(c.sMesacny)},
                    {QStringLiteral("o"), QString::fromLatin1(c.sOtvorene)}});
    if (c.dDatum.year() == 2025)
      SYS_Global->sRok = QStringLiteral("2025");
    std::unique_ptr<TSYS_SubjektForm> pForm;
    ASSERT_TRUE(CreateTriedaForm(SampleModule::nTriedaUctDoklad, pForm));
    QString sMesiac, sRok;
    bool bOpravne = !c.bOpravne;
    ASSERT_TRUE(static_cast<TSYS_DokladUctForm&>(*pForm).GetObdobieDPH(sMesiac, sRok, bOpravne, c.dDatum));
    EXPECT_EQ(sMesiac, QString::fromLatin1(c.sMesiac));
    EXPECT_EQ(sRok, QString::number(c.dDatum.year()));
    EXPECT_EQ(bOpravne, c.bOpravne);
    SYS_Global->sRok = QStringLiteral("2026");
  }
}
