#include "payroll/MZD_MzdoveUdajeDPNForm.h"
#include "payroll/MZD_MzdoveUdajeForm.h"
#include "payroll/MZD_ZakladDPN.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// The employee's wage data in their class's form, shown and active; null when
// they cannot be.
TMZD_MzdoveUdajeForm* Zobraz(const TMzdyZamestnanci::TZamestnanec& z, std::unique_ptr<TSYS_SubjektForm>& p) {
  if (!CreateTriedaForm(922, p))
    return nullptr;
  auto* f = dynamic_cast<TMZD_MzdoveUdajeForm*>(p.get());
  if (!f || !f->FRetrieve(z.nMzdoveUdaje))
    return nullptr;
  f->resize(1000, 700);
  return TKlavesnica::Zobraz(*f) ? f : nullptr;
}

// The button pressed by the space bar.
void Stlac(QPushButton* b) {
  b->setFocus();
  QTest::keyClick(b, Qt::Key_Space);
}
} // namespace

// The monthly base is cut to thousandths and rounded up to the cent, the daily base
// cut after the fifth decimal and rounded up at the fourth, the tariffs rounded to
// the even ten-thousandth.
TEST(MZD_ZakladDPN, TheBasesAndTariffsOfASumOverTheDays) {
  struct TCase {
    const char* sVymZakl;
    int nDni;
    const char *sMesacny, *sDenny, *sNizsia, *sVyssia;
  } const aCases[] = {
      {"9876.54", 181, "1659.74", "54.5666", "13.6416", "30.0116"},
      {"12345.67", 181, "2074.67", "68.2082", "17.052", "37.5145"},
      {"3000", 90, "1013.89", "33.3334", "8.3334", "18.3334"},
      {"0", 181, "0", "0", "0", "0"},
      {"500", 0, "0", "0", "0", "0"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sVymZakl);
    EXPECT_EQ(TMZD_ZakladDPN::MesacnyZaklad(C(c.sVymZakl), c.nDni), C(c.sMesacny));
    const Currency d = TMZD_ZakladDPN::DennyZaklad(C(c.sVymZakl), c.nDni);
    EXPECT_EQ(d, C(c.sDenny));
    EXPECT_EQ(TMZD_ZakladDPN::Tarif(d, C("0.25")), C(c.sNizsia));
    EXPECT_EQ(TMZD_ZakladDPN::Tarif(d, C("0.55")), C(c.sVyssia));
  }
}

// The months of a period, also across a year's turn, in words.
TEST(MZD_ZakladDPN, TheMonthsOfThePeriod) {
  struct TCase {
    QDate dOd, dDo;
    const char* sText;
  } const aCases[] = {
      {QDate(2025, 7, 1), QDate(2026, 6, 30), "12 mesiacov"},
      {QDate(2026, 3, 1), QDate(2026, 3, 31), "1 mesiac"},
      {QDate(2026, 1, 1), QDate(2026, 4, 30), "4 mesiace"},
      {QDate(2025, 11, 1), QDate(2026, 1, 31), "3 mesiace"},
      {QDate(2026, 1, 1), QDate(2026, 5, 31), "5 mesiacov"},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(TMZD_ZakladDPN::PocetMesiacovText(TMZD_ZakladDPN::PocetMesiacov(c.dOd, c.dDo)), S(c.sText)) << c.sText;
}

// The clerk opens the sick-pay base of the contract's line from the wage data: the
// buttons give the year's period, he types the days and the sum of bases, computes
// the monthly and the daily base, agrees to each, and OK marks the base as his.
// "Zruš" puts back what the line holds stored.
TEST(MZD_ZakladDPN, TheClerkComputesTheSickPayBaseOfTheLine) {
  TClientSession t;
  TMzdyZamestnanci m(t, 7);
  const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S("100"));
  m.Zmluva(z, 1, S("001"), QDate(2024, 1, 1));
  m.MzdoveUdaje(z, 1, S("A"));
  std::unique_ptr<TSYS_SubjektForm> p;
  TMZD_MzdoveUdajeForm* f = Zobraz(z, p);
  ASSERT_NE(f, nullptr) << t.Messages().toStdString();
  ASSERT_TRUE(f->btnDPN->isEnabled());
  t.prompter.Expect(S("Mesačný základ pre dočasný PN je 1659.74"), TAnswer::Yes);
  t.prompter.Expect(S("denný základ = 54.5666"), TAnswer::Yes);
  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TMZD_MzdoveUdajeDPNForm*>(pOkno);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(TKlavesnica::Zobraz(*d));
    Stlac(d->btnOd_dpn);
    Stlac(d->btnDo_dpn);
    TKlavesnica::Napis(d->findChild<QWidget*>(S("pocet_dni")), S("181"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(d->findChild<QWidget*>(S("vym_zakl")), S("9876,54"), TKlavesnica::TOdchod::Tab);
    Stlac(d->btnMes_zakl);
    Stlac(d->btnDen_zakl);
    EXPECT_TRUE(d->grab().save(QDir::temp().filePath(S("kolmarx-nahrady-dpn.png"))));
    Stlac(d->btnOk);
  });
  Stlac(f->btnDPN);
  const TSYS_DataSet& l = f->Polozka;
  EXPECT_EQ(QStringList({l.FieldByName("od_dpn").AsDate().toString(Qt::ISODate), l.FieldByName("do_dpn").AsDate().toString(Qt::ISODate),
                         l.FieldByName("mes_zakl").AsCurrency().ToNumeric(), l.FieldByName("den_zakl").AsCurrency().ToNumeric(),
                         QString::number(l.FieldByName("tarif_n").AsFloat(), 'f', 4),
                         QString::number(l.FieldByName("tarif_v").AsFloat(), 'f', 4), l.FieldByName("sposob").AsString()}),
            QStringList({S("2026-01-01"), S("2026-12-31"), S("1659.7400"), S("54.5666"), S("13.6416"), S("30.0116"), S("R")}))
      << t.Messages().toStdString();
  EXPECT_TRUE(t.MessageTexts().contains(S("Započítané rozhodujúce obdobie: 12 mesiacov"))) << t.Messages().toStdString();

  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TMZD_MzdoveUdajeDPNForm*>(pOkno);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(TKlavesnica::Zobraz(*d));
    Stlac(d->btnZrus);
  });
  Stlac(f->btnDPN);
  EXPECT_TRUE(f->Polozka.FieldByName("mes_zakl").IsNull());
  EXPECT_TRUE(f->Polozka.FieldByName("od_dpn").IsNull());
  f->FCancel(false);
  f->hide();
}

// The calendar days of the year less the days the computed pay leaves out, and the
// sum of the sickness bases, a long-term unemployed month counting its gross pay;
// another contract's and another year's months do not count.
TEST(MZD_ZakladDPN, TheDaysAndBasesOfThePeriodFromTheComputedPay) {
  TClientSession t;
  TMzdyZamestnanci m(t, 7);
  const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S("100"));
  m.Zmluva(z, 1, S("001"), QDate(2024, 1, 1));
  m.MzdoveUdaje(z, 1, S("A"));
  struct TMesiac {
    int nRok, nMesiac, nZmluva;
    const char *sNem, *sBrutto;
    bool bDlhodobo;
  } const aMesiace[] = {{2026, 1, 1, "1000", "1100", false}, {2026, 2, 1, "1000", "1100", false},
                        {2026, 3, 1, "900", "800", true},    {2026, 3, 2, "500", "500", false},
                        {2025, 12, 1, "700", "700", false}};
  for (const TMesiac& c : aMesiace) {
    t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, pracovnik, zmluva, mesiac, zakfond_nem, brutto_d, d_kal, d_pk) "
                   "VALUES (:c, :p, :z, :m, :n, :b, 30, 2)"),
                 {{S("c"), m.Register(931, c.nRok, S("v"))}, {S("p"), z.nPracovnik}, {S("z"), c.nZmluva},
                  {S("m"), c.nMesiac}, {S("n"), S(c.sNem)}, {S("b"), S(c.sBrutto)}});
    if (c.bDlhodobo) {
      m.Vysledok(z, c.nRok, c.nMesiac, c.nZmluva, S("001"), Currency(40), Currency(), Currency(), Currency());
      t.owner.Exec(S("UPDATE ksz.mzd_uvazok SET hlavna = 'A', dlho_nezam = 'A' WHERE mesiac = :m"), {{S("m"), c.nMesiac}});
    }
  }
  std::unique_ptr<TSYS_SubjektForm> p;
  TMZD_MzdoveUdajeForm* f = Zobraz(z, p);
  ASSERT_NE(f, nullptr) << t.Messages().toStdString();
  t.prompter.Expect(S("Počet kalendárnych dní v uvedenom období je 359\r\r"), TAnswer::Yes);
  t.prompter.Expect(S("Súčet vymeriavacích základov v uvedenom období je 2800.00\r\r"), TAnswer::Yes);
  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TMZD_MzdoveUdajeDPNForm*>(pOkno);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(TKlavesnica::Zobraz(*d));
    for (QPushButton* b : {d->btnOd_dpn, d->btnDo_dpn, d->btnPocet_dni, d->btnVym_zakl, d->btnOk})
      Stlac(b);
  });
  Stlac(f->btnDPN);
  EXPECT_EQ(f->Polozka.FieldByName("pocet_dni").AsInteger(), 359) << t.Messages().toStdString();
  EXPECT_EQ(f->Polozka.FieldByName("vym_zakl").AsCurrency(), C("2800"));
  f->FCancel(false);
  f->hide();
}
