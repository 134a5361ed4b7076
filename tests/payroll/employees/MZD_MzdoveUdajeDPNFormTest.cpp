#include "payroll/employees/MZD_MzdoveUdajeDPNForm.h"
#include "payroll/employees/MZD_MzdoveUdajeFondyForm.h"
#include "payroll/employees/MZD_MzdoveUdajeForm.h"
#include "payroll/employees/MZD_MzdoveUdajeNahradyForm.h"
#include "payroll/engine/MZD_ZakladDPN.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <tuple>
#include <utility>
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
void Stlac(QAbstractButton* b) {
  b->setFocus();
  QTest::keyClick(b, Qt::Key_Space);
}

QString Hodnoty(const TSYS_DataSet& l, std::initializer_list<const char*> aPolia) {
  QStringList a;
  for (const char* s : aPolia)
    a << (l.FieldByName(s).IsNull() ? S("-") : l.FieldByName(s).AsCurrency().ToNumeric());
  return a.join(u' ');
}

// "100" with contract 1, whose results of December 2025 to April 2026 each hold a
// usual base of 700.00, another base of 840.00, 7 days and 56 hours worked, and a
// result of contract 2 in February.
struct TNahrady {
  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S("100"));
  TNahrady() {
    m.Zmluva(z, 1, S("001"), QDate(2024, 1, 1));
    m.Zmluva(z, 2, S("001"), QDate(2024, 1, 1));
    m.MzdoveUdaje(z, 1, S("A"));
    const std::tuple<int, int, int> aMesiace[] = {{2025, 12, 1}, {2026, 1, 1}, {2026, 2, 1}, {2026, 3, 1}, {2026, 4, 1},
                                                  {2026, 2, 2}};
    for (const auto& [nRok, nMesiac, nZmluva] : aMesiace)
      m.Vysledok(z, nRok, nMesiac, nZmluva, S("001"), C("40"), C("700"), C("840"), C("56"));
    t.owner.Exec(S("UPDATE ksz.mzd_uvazok SET d_odp = 7"));
  }
};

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

// The clerk types the two decisive periods, sums the usual income's base, days and
// hours from 15.1. to 14.4. (January to March) and the other income's from 31.1. to
// 30.4. (April's 31st lies after the 30th), refuses one value, and takes the average
// of the two; what he agreed to is in the line, what he refused is not.
TEST(MZD_MzdoveUdajeNahrady, TheCalculatorsSumTheContractsResultsOfThePeriods) {
  TNahrady n;
  std::unique_ptr<TSYS_SubjektForm> p;
  TMZD_MzdoveUdajeForm* f = Zobraz(n.z, p);
  ASSERT_NE(f, nullptr) << n.t.Messages().toStdString();
  ASSERT_TRUE(f->btnNahrady->isEnabled());
  const char* const sZaznamenat = "\r\rZaznamenať vypočítanú hodnotu ?";
  n.t.prompter.Expect(S("Základ pre náhrady v uvedenom rozhodnom období je 2 100,00 EUR") + S(sZaznamenat), TAnswer::Yes);
  n.t.prompter.Expect(S("Počet odpracovaných dní v uvedenom rozhodnom období je 21,0") + S(sZaznamenat), TAnswer::No);
  n.t.prompter.Expect(S("Počet odpracovaných hodín v uvedenom rozhodnom období je 168,0") + S(sZaznamenat), TAnswer::Yes);
  n.t.prompter.Expect(S("Základ pre náhrady v uvedenom rozhodnom období je 2 520,00 EUR") + S(sZaznamenat), TAnswer::Yes);
  n.t.prompter.Expect(S("Počet odpracovaných dní v uvedenom rozhodnom období je 21,0") + S(sZaznamenat), TAnswer::Yes);
  n.t.prompter.Expect(S("Počet odpracovaných hodín v uvedenom rozhodnom období je 168,0") + S(sZaznamenat), TAnswer::Yes);
  n.t.prompter.Expect(S("Z uvedených údajov je vypočítaný nasledovný hodinový zárobok \r\r27,5000 EUR\r\rZaznamenať ?"),
                      TAnswer::Yes);
  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TMZD_MzdoveUdajeNahradyForm*>(pOkno);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(TKlavesnica::Zobraz(*d));
    const std::pair<const char*, const char*> aDatumy[] = {
        {"ob_od", "15.01.2026"}, {"ob_do", "14.04.2026"}, {"os_od", "31.01.2026"}, {"os_do", "30.04.2026"}};
    for (const auto& [sPole, sDatum] : aDatumy)
      TKlavesnica::Napis(d->findChild<QWidget*>(S(sPole)), S(sDatum), TKlavesnica::TOdchod::Tab);
    for (QPushButton* b : {d->btnOb_Zaklad, d->btnOb_dni, d->btnOb_hodiny, d->btnOs_zaklad, d->btnOs_dni, d->btnOs_hodiny,
                           d->btnPriem_hod_mzda})
      Stlac(b);
    EXPECT_TRUE(d->grab().save(QDir::temp().filePath(S("kolmarx-pracovne-nahrady.png"))));
    Stlac(d->btnOk);
  });
  Stlac(f->btnNahrady);
  EXPECT_EQ(Hodnoty(f->Polozka, {"ob_zaklad", "ob_dni", "ob_hodiny", "os_zaklad", "os_dni", "os_hodiny", "priem_hod_mzda"}),
            S("2100.0000 - 168.0000 2520.0000 21.0000 168.0000 27.5000"))
      << n.t.Messages().toStdString();
  EXPECT_EQ(f->Polozka.FieldByName("ob_od").AsDate(), QDate(2026, 1, 15));
  f->FCancel(false);
  f->hide();
}

// The average from typed bases and hours: either income without hours counts 0, a
// usual base without hours is refused and nothing is asked or written.
TEST(MZD_MzdoveUdajeNahrady, TheAverageOfTheTypedBasesAndHours) {
  struct TPripad {
    const char *sObZaklad, *sObHodiny, *sOsZaklad, *sOsHodiny;
    const char* sVysledok; // nullptr: refused
  } const aPripady[] = {
      {"1500", "0", "0", "0", nullptr},
      {"0", "0", "0", "0", "0,0000"},
      {"1000", "150", "0", "0", "6,6667"},
      {"1000", "300", "1000", "300", "6,6667"}, // 3,33333... twice, rounded once
      {"0", "0", "2520", "168", "15,0000"},
  };
  TNahrady n;
  std::unique_ptr<TSYS_SubjektForm> p;
  TMZD_MzdoveUdajeForm* f = Zobraz(n.z, p);
  ASSERT_NE(f, nullptr) << n.t.Messages().toStdString();
  for (const TPripad& c : aPripady) {
    SCOPED_TRACE(c.sObZaklad + std::string("/") + c.sObHodiny + "+" + c.sOsZaklad + "/" + c.sOsHodiny);
    n.t.prompter.aMessages.clear();
    if (c.sVysledok)
      n.t.prompter.Expect(S("hodinový zárobok \r\r%1 EUR").arg(S(c.sVysledok)), TAnswer::Yes);
    OnModalWindow([&](QWidget* pOkno) {
      auto* d = qobject_cast<TMZD_MzdoveUdajeNahradyForm*>(pOkno);
      ASSERT_NE(d, nullptr);
      ASSERT_TRUE(TKlavesnica::Zobraz(*d));
      const std::pair<const char*, const char*> aPolia[] = {{"ob_zaklad", c.sObZaklad}, {"ob_hodiny", c.sObHodiny},
                                                            {"os_zaklad", c.sOsZaklad}, {"os_hodiny", c.sOsHodiny},
                                                            {"priem_hod_mzda", "9"}};
      for (const auto& [sPole, sHodnota] : aPolia)
        TKlavesnica::Napis(d->findChild<QWidget*>(S(sPole)), S(sHodnota), TKlavesnica::TOdchod::Tab);
      Stlac(d->btnPriem_hod_mzda);
      Stlac(d->btnOk);
    });
    Stlac(f->btnNahrady);
    const Currency nPriemer = f->Polozka.FieldByName("priem_hod_mzda").AsCurrency();
    if (c.sVysledok) {
      EXPECT_EQ(nPriemer, C(QString::fromLatin1(c.sVysledok).replace(u',', u'.').toLatin1().constData()));
    } else {
      EXPECT_EQ(nPriemer, C("9"));
      EXPECT_TRUE(n.t.MessageTexts().contains(S("Priemerný zárobok nie je možné vypočítať !"))) << n.t.Messages().toStdString();
    }
  }
  f->FCancel(false);
  f->hide();
}

// The fund boxes follow "Fondy individuálne": opened on a stored line they stay off
// and the flags stay as stored; ticked, a fund is switched by the space bar; cleared
// while the line is edited, every fund goes off. The form's button shows the switch.
TEST(MZD_MzdoveUdajeFondy, TheFundsFollowTheManualSwitch) {
  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S("100"));
  m.Zmluva(z, 1, S("001"), QDate(2024, 1, 1));
  m.MzdoveUdaje(z, 1, S("A"));
  t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET f_rucne = 'N', zdr = 'A', nem = 'N', sta = 'A', inv = 'N', "
                 "zam = 'N', ura = 'N', gar = 'N', rez = 'N'"));
  std::unique_ptr<TSYS_SubjektForm> p;
  TMZD_MzdoveUdajeForm* f = Zobraz(z, p);
  ASSERT_NE(f, nullptr) << t.Messages().toStdString();
  ASSERT_TRUE(f->btnFondy->isEnabled());
  const auto Fondy = [&] {
    QString s = f->Polozka.FieldByName("f_rucne").AsString() + u':';
    for (const char* c : {"zdr", "nem", "sta", "inv", "zam", "ura", "gar", "rez"})
      s += f->Polozka.FieldByName(c).AsString();
    return s;
  };
  // What the clerk does in the dialog; the boxes enabled when it opened.
  const auto Otvor = [&](const std::function<void(TMZD_MzdoveUdajeFondyForm&)>& fRobi) {
    QList<bool> aPovolene;
    OnModalWindow([&](QWidget* pOkno) {
      auto* d = qobject_cast<TMZD_MzdoveUdajeFondyForm*>(pOkno);
      ASSERT_NE(d, nullptr);
      ASSERT_TRUE(TKlavesnica::Zobraz(*d));
      ASSERT_EQ(d->aFondy.size(), 8);
      for (TSYS_DBCheckBox* b : std::as_const(d->aFondy))
        aPovolene << b->isEnabled();
      fRobi(*d);
      Stlac(d->btnOk);
    });
    Stlac(f->btnFondy);
    return aPovolene;
  };
  const QList<bool> aVypnute(8, false), aZapnute(8, true);
  EXPECT_EQ(Otvor([](TMZD_MzdoveUdajeFondyForm&) {}), aVypnute);
  EXPECT_EQ(Fondy(), S("N:ANANNNNN"));
  EXPECT_FALSE(f->btnFondy->isChecked());

  EXPECT_EQ(Otvor([](TMZD_MzdoveUdajeFondyForm& d) {
              Stlac(d.DBF_rucne);
              EXPECT_TRUE(d.aFondy[1]->isEnabled());
              Stlac(d.aFondy[1]);
              EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-nastavenie-fondov.png"))));
            }),
            aVypnute);
  EXPECT_EQ(Fondy(), S("A:AAANNNNN"));
  EXPECT_TRUE(f->btnFondy->isChecked());

  EXPECT_EQ(Otvor([](TMZD_MzdoveUdajeFondyForm& d) { Stlac(d.DBF_rucne); }), aZapnute);
  EXPECT_EQ(Fondy(), S("N:NNNNNNNN"));
  EXPECT_FALSE(f->btnFondy->isChecked());
  f->FCancel(false);
  f->hide();
}
