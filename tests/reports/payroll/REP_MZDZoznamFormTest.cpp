#include "reports/payroll/MzdyTlac.h"
#include "reports/payroll/MzdyVysledky.h"
#include "reports/payroll/REP_MZDSablona.h"
#include "reports/payroll/REP_MZDZoznamForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/VlozRiadok.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_Params.h"
#include "system/report/SYS_Report.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The values of the fields aPolia of each row, joined by "|"; numbers with two
// decimals, empty values empty.
QStringList Riadky(TSYS_DataSet& q, const QStringList& aPolia) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList r;
    for (const QString& s : aPolia) {
      const TSYS_Field& f = q.FieldByName(s);
      const bool bCislo = f.DataType() == TFieldType::Integer || f.DataType() == TFieldType::LargeInt ||
                          f.DataType() == TFieldType::Float || f.DataType() == TFieldType::Currency;
      r << (f.IsNull() ? QString() : bCislo ? CurrToStrDot(f.AsCurrency(), 2) : f.AsString().trimmed());
    }
    a << r.join(u'|');
  }
  return a;
}

QStringList Polia(const char* s) { return S(s).split(u' '); }

// A firm of payroll month nMesiac 2026 whose listings print through their templates.
struct TZoznamy {
  explicit TZoznamy(int nMesiac = 5) : v(t, nMesiac) {}
  std::unique_ptr<TREP_MZDZoznamForm> Dialog(const char* sTrieda) {
    auto d = std::make_unique<TREP_MZDZoznamForm>(TREP_MZDZoznamForm::Zoznam(S(sTrieda)));
    d->FormCreate();
    EXPECT_TRUE(d->FInit(902, 902)) << t.Messages().toStdString();
    return d;
  }
  // A row of table sTabulka, the values bound.
  void Vloz(const QString& sTabulka, const QList<std::pair<QString, QVariant>>& a) { VlozRiadok(t.owner, sTabulka, a); }
  // The header of the employee's record of month nMesiac in sTabulka (folder nZlozka).
  int Hlavicka(int nZlozka, const char* sTabulka, int nPracovnik, int nMesiac, const QList<std::pair<QString, QVariant>>& aDalej = {}) {
    QList<std::pair<QString, QVariant>> a{{S("pracovnik"), nPracovnik}, {S("mesiac"), nMesiac}};
    return v.m.Hlavicka(nZlozka, S(sTabulka), a + aDalej);
  }
  QString Pdf(TREP_ParamForm& d, const char* sMeno) {
    const QString s = tlac.Pdf(d, S(sMeno));
    EXPECT_EQ(t.Messages(), QString());
    return PdfText(s);
  }
  QString Titul() const { return tlac.host.frxReport.Variable(QStringLiteral("TITLE")).toString(); }
  TClientSession t;
  TMzdyVysledky v;
  TMzdyTlac tlac{t, [] {
                   QStringList a;
                   for (const TREP_MZDZoznamForm::TZoznam& z : TREP_MZDZoznamForm::aZoznamy)
                     a << S("frx_") + QLatin1String(z.sSablona) + S(".xml");
                   return a;
                 }()};
};

} // namespace

// Gross wages and deductions list the lines of a computed month alone: two lines of
// one wage type are two rows, empty values 0; lines of an employee without the
// month's computation, or of a contract without its work load, are not listed.
TEST(REP_MZDZoznamForm, GrossWagesAndDeductionsOfAComputedMonthAlone) {
  TZoznamy x;
  const int nDm = x.v.Zaznam(905, S("101"), S("Mesačná mzda")), nZr = x.v.Zaznam(908, S("502"), S("Odbory"));
  const int n100 = x.v.Vypocet(S("100"), 5, {});
  const int n200 = x.v.Vypocet(S("200"), 4, {});
  const auto prijem = [&x, nDm](int nPracovnik, int nZmluva, int nRiadok, const char* sSuma, const QVariant& vDni) {
    const int h = x.Hlavicka(925, "ksz.mzd_prijem_hlavicka", nPracovnik, 5, {{S("zmluva"), nZmluva}, {S("stale"), S("N")}});
    x.Vloz(S("mzd_prijem_polozka"), {{S("cislo_subjektu"), h}, {S("riadok"), nRiadok}, {S("dm"), nDm},
                                         {S("dni"), vDni}, {S("suma"), S(sSuma)}});
  };
  prijem(n100, 1, 2, "1200", 20);
  prijem(n100, 1, 1, "300", QVariant());
  prijem(n100, 2, 1, "99", 1);  // the second contract has no work load in May
  prijem(n200, 1, 1, "800", 20); // May not computed
  for (const int n : {n100, n200}) {
    const int h = x.Hlavicka(933, "ksz.mzd_zrazky_hlavicka", n, 5, {{S("stale"), S("N")}});
    x.Vloz(S("mzd_zrazky_polozka"), {{S("cislo_subjektu"), h}, {S("dm"), nZr}, {S("suma"), S("12.5")}});
  }
  auto d = x.Dialog("TREP_MZDHrubeMzdyForm");
  // Two lines of one wage type in the order of their line numbers.
  EXPECT_EQ(Riadky(*d->Data(), Polia("refer zmluva dm_refer dni hodiny suma")),
            (QStringList{"100|1.00|101|0.00|0.00|300.00", "100|1.00|101|20.00|0.00|1200.00"}));
  const QString sText = x.Pdf(*d, "hrube-mzdy");
  EXPECT_EQ(x.Titul(), S("Hrubé mzdy - máj 2026"));
  EXPECT_TRUE(sText.contains(S("1 500,00")) && sText.contains(S("Mesačná mzda"))) << sText.toStdString();
  auto z = x.Dialog("TREP_MZDZrazkyForm");
  EXPECT_EQ(Riadky(*z->Data(), Polia("refer dm_refer dm_nazov mnozstvo suma")), QStringList{"100|502|Odbory|0.00|12.50"});
  x.Pdf(*z, "zrazky");
  EXPECT_EQ(x.Titul(), S("Zrážky zo mzdy - máj 2026"));
  ASSERT_TRUE(TKlavesnica::Zobraz(*d));
  ASSERT_TRUE(TKlavesnica::Vyber(d->cmbDo, S("apríl"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(Riadky(*d->Data(), Polia("refer")), QStringList()) << "April has no income lines";
}

// Wage funds sum the computed months of the range per employee, per unit under
// "Útvar" (an employee whose unit changes is listed once per unit); "Podnik" puts the
// number of joined rows in the group keys; a work load without the computation of
// its contract counts for nothing.
TEST(REP_MZDZoznamForm, WageFundsPerEmployeeAndUnit) {
  TZoznamy x;
  const int nU1 = x.v.Zaznam(3, S("U1"), S("Výroba")), nU2 = x.v.Zaznam(3, S("U2"), S("Správa"));
  const int n = x.v.m.Zamestnanec(S("100")).nPracovnik;
  const auto mesiac = [&x, n](int nMesiac, int nUtvar, const char* sMzda) {
    x.v.Mesiac(n, nMesiac,
             {{S("mzda_z"), S(sMzda)}, {S("mzda_p"), S(sMzda)}, {S("fond_zdr_pod"), S("10")}, {S("fond_pfp_pod"), S("1")},
              {S("d_vol"), 1}, {S("d_vol_n"), 2}, {S("d_pn"), 3}, {S("h_nah"), 8}},
             {{S("utvar"), nUtvar}, {S("d_odp"), 20}, {S("h_odp"), 160}, {S("prfohod"), 168}});
  };
  mesiac(3, nU1, "1000");
  mesiac(4, nU2, "1100");
  mesiac(5, nU2, "1200");
  x.v.Zmluva(n, 4, 2, {{S("utvar"), nU2}, {S("d_odp"), 5}, {S("h_odp"), 40}});
  auto d = x.Dialog("TREP_MZDProstriedkyForm");
  ASSERT_TRUE(TKlavesnica::Zobraz(*d));
  ASSERT_TRUE(TKlavesnica::Vyber(d->cmbDo, S("apríl"), TKlavesnica::TOdchod::Tab));
  ASSERT_TRUE(TKlavesnica::Vyber(d->cmbOd, S("marec"), TKlavesnica::TOdchod::Tab));
  const QStringList aPolia = Polia("refer mzda_z mzda_p mzda_c d_odp h_odp d_vol pn hodiny povinne utvar_refer vypl_miesto_refer");
  EXPECT_EQ(Riadky(*d->Data(), aPolia),
            QStringList{"100|2100.00|2100.00|2122.00|40.00|320.00|6.00|6.00|336.00|336.00|2.00|2.00"});
  ASSERT_TRUE(TKlavesnica::Vyber(d->cmbMZD_Stru, S("Útvar"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(Riadky(*d->Data(), Polia("utvar_refer refer mzda_z d_odp vypl_miesto_refer")),
            (QStringList{"U1|100|1000.00|20.00|1.00", "U2|100|1100.00|20.00|1.00"}));
  const QString sText = x.Pdf(*d, "prostriedky");
  EXPECT_EQ(x.Titul(), S("Čerpanie mzdových prostriedkov za obdobie marec - apríl 2026"));
  EXPECT_TRUE(sText.contains(S("Útvar: U2")) && sText.contains(S("2 100,00"))) << sText.toStdString();
}

// The tax bonus of March to May: per child with the child's name, a row of no bonus
// included; per parent the total and the number of children, leaving out a total of
// 0 or less. An end month before the start moves the start down.
TEST(REP_MZDZoznamForm, TaxBonusPerChildAndPerParent) {
  TZoznamy x;
  const int n100 = x.v.Vypocet(S("100"), 5, {}), n200 = x.v.Vypocet(S("200"), 5, {});
  const int nDeti = x.v.m.Register(904, 2026, S("100"));
  x.Vloz(S("mzd_deti_hlavicka"), {{S("cislo_subjektu"), nDeti}, {S("pracovnik"), n100}});
  x.Vloz(S("mzd_deti_polozka"), {{S("cislo_subjektu"), nDeti}, {S("riadok"), 1}, {S("meno"), S("Anna")}});
  x.Vloz(S("mzd_deti_polozka"), {{S("cislo_subjektu"), nDeti}, {S("riadok"), 2}, {S("meno"), S("Boris")}});
  const auto bonus = [&x](int nPracovnik, int nRiadok, const QList<std::pair<QString, QVariant>>& aMesiace) {
    QList<std::pair<QString, QVariant>> a{{S("cislo_subjektu"), x.v.m.Register(903, 2026, S("b"))},
                                          {S("pracovnik"), nPracovnik},
                                          {S("riadok_deti"), nRiadok}};
    x.Vloz(S("mzd_danovy_bonus"), a + aMesiace);
  };
  bonus(n100, 2, {{S("m3"), 60}});
  bonus(n100, 1, {{S("m2"), 50}, {S("m3"), 100}, {S("m4"), 100}, {S("m5"), 100}, {S("m6"), 100}});
  bonus(n200, 0, {{S("m1"), 40}, {S("m3"), 0}});
  auto d = x.Dialog("TREP_MZDDanBonDetiForm");
  ASSERT_TRUE(TKlavesnica::Zobraz(*d));
  ASSERT_TRUE(TKlavesnica::Vyber(d->cmbOd, S("marec"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(Riadky(*d->Data(), Polia("refer meno_dietata suma pocet")),
            (QStringList{"100|Anna|300.00|1.00", "100|Boris|60.00|1.00", "200||0.00|1.00"}));
  const QString sText = x.Pdf(*d, "danbondeti");
  EXPECT_EQ(x.Titul(), S("Daňový bonus za obdobie marec - máj 2026"));
  EXPECT_TRUE(sText.contains(S("Boris")) && sText.contains(S("360,00"))) << sText.toStdString();
  auto r = x.Dialog("TREP_MZDDanBonRodicForm");
  ASSERT_TRUE(TKlavesnica::Zobraz(*r));
  ASSERT_TRUE(TKlavesnica::Vyber(r->cmbOd, S("marec"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(Riadky(*r->Data(), Polia("refer suma pocet utvar_refer")), QStringList{"100|360.00|2.00|2.00"});
  r->cmbDo->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(r->cmbDo, Qt::Key_Up);
  ASSERT_EQ(r->cmbDo->currentText(), S("február"));
  EXPECT_EQ(r->cmbOd->currentText(), S("február")) << "the start moves down to the end";
  EXPECT_EQ(Riadky(*r->Data(), Polia("refer suma")), QStringList{"100|50.00"});
  x.Pdf(*r, "danbonrodic");
  EXPECT_EQ(x.Titul(), S("Daňový bonus za obdobie február - február 2026"));
}

// Vacation usage: a line per employee and contract with its own balance, a negative
// one too, and a line whose values are all empty with the balance 0; the unit is
// that of the line's own contract.
TEST(REP_MZDZoznamForm, VacationUsagePerContract) {
  TZoznamy x;
  const int nU1 = x.v.Zaznam(3, S("U1"), S("Výroba")), nU2 = x.v.Zaznam(3, S("U2"), S("Správa"));
  const TMzdyZamestnanci::TZamestnanec z = x.v.m.Zamestnanec(S("100"));
  for (const auto& [nZmluva, nUtvar] : {std::pair{1, nU1}, std::pair{2, nU2}}) {
    const int n = x.v.m.Zmluva(z, nZmluva, S("001"), QDate(2024, 1, 1));
    x.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET utvar = :u WHERE cislo_objektu = :n"), {{S("u"), nUtvar}, {S("n"), n}});
  }
  const TMzdyZamestnanci::TZamestnanec y = x.v.m.Zamestnanec(S("200"));
  const auto dovolenka = [&x](int nPracovnik, int nZmluva, const QList<std::pair<QString, QVariant>>& a) {
    QList<std::pair<QString, QVariant>> r{{S("cislo_subjektu"), x.v.m.Register(910, 2026, S("d"))},
                                          {S("pracovnik"), nPracovnik}, {S("zmluva"), nZmluva}};
    x.Vloz(S("mzd_dovolenka"), r + a);
  };
  dovolenka(z.nPracovnik, 2, {{S("narok"), 10}, {S("m3"), 2}, {S("cerpanie"), 12}, {S("preplatena"), 1}});
  dovolenka(z.nPracovnik, 1, {{S("narok"), 25}, {S("vlanajsia"), 3.5}, {S("m2"), 5}, {S("m4"), 1.5}, {S("cerpanie"), 6.5}});
  dovolenka(y.nPracovnik, 1, {});
  auto d = x.Dialog("TREP_MZDDovolenkyForm");
  const QStringList aPolia = Polia("refer zmluva narok m2 cerpanie zostatok utvar_refer");
  EXPECT_EQ(Riadky(*d->Data(), aPolia),
            (QStringList{"100|1.00|25.00|5.00|6.50|22.00|XXX", "100|2.00|10.00||12.00|-3.00|XXX", "200|1.00||||0.00|XXX"}));
  ASSERT_TRUE(TKlavesnica::Zobraz(*d));
  ASSERT_TRUE(TKlavesnica::Vyber(d->cmbMZD_Stru, S("Útvar"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(Riadky(*d->Data(), Polia("refer zmluva utvar_refer")), (QStringList{"200|1.00|", "100|1.00|U1", "100|2.00|U2"}));
  const QString sText = x.Pdf(*d, "dovolenky");
  EXPECT_EQ(x.Titul(), S("Čerpanie dovoleniek - 2026"));
  EXPECT_TRUE(sText.contains(S("-3")) && sText.contains(S("Útvar: U2"))) << sText.toStdString();
}

// Sick-pay compensation lists the lines of all nine kinds once the month is
// computed, kind by kind; before, nothing. The totals read empty values as 0.
TEST(REP_MZDZoznamForm, SickPayLinesOfEveryKindOnceComputed) {
  TZoznamy x;
  const TMzdyZamestnanci::TZamestnanec z = x.v.m.Zamestnanec(S("100"));
  const int h = x.Hlavicka(909, "ksz.mzd_dnp_hlavicka", z.nPracovnik, 5);
  for (int nTyp = 9; nTyp >= 1; --nTyp)
    x.Vloz(S("mzd_dnp_polozka"), {{S("cislo_subjektu"), h}, {S("riadok"), nTyp}, {S("typ"), nTyp},
                                      {S("datum_od"), QDate(2026, 5, nTyp)}, {S("datum_do"), QDate(2026, 5, nTyp + 1)},
                                      {S("dni_n"), nTyp == 1 ? QVariant(3) : QVariant()}, {S("dni_v"), 2},
                                      {S("suma_n"), nTyp == 1 ? QVariant(S("45.5")) : QVariant()}, {S("suma_v"), S("20")}});
  auto d = x.Dialog("TREP_MZDNahradyDPNForm");
  EXPECT_EQ(Riadky(*d->Data(), Polia("typ")), QStringList()) << "May is not computed";
  x.v.Mesiac(z.nPracovnik, 5, {});
  const QStringList a = Riadky(*d->Data(), Polia("typ refer dni_n dni_spolu suma_spolu"));
  ASSERT_EQ(a.size(), 9) << a.join(u'\n').toStdString();
  EXPECT_EQ(a[0], S("1.00|100|3.00|5.00|65.50"));
  EXPECT_EQ(a[8], S("9.00|100||2.00|20.00"));
  const QString sText = x.Pdf(*d, "nahradydpn");
  EXPECT_EQ(x.Titul(), S("Náhrada príjmu pri dočasnej PN - máj 2026"));
  EXPECT_TRUE(sText.contains(S("01.05.2026")) && sText.contains(S("225,50"))) << sText.toStdString();
}

// The averages list every employee of the year as the wage data holds them, not one
// removed in the working year; the compensations' title names the quarter of the
// payroll month.
TEST(REP_MZDZoznamForm, AveragesOfTheYearAndTheQuarterOfTheTitle) {
  for (const auto& [nMesiac, nStvrtrok] : {std::pair{3, 1}, std::pair{4, 2}, std::pair{6, 2}, std::pair{7, 3},
                                           std::pair{9, 3}, std::pair{10, 4}, std::pair{13, 4}})
    EXPECT_EQ(TREP_MZDZoznamForm::Stvrtrok(nMesiac), nStvrtrok) << nMesiac;
  for (const auto& [nMesiac, sTitul] : {std::pair{6, "Priemer pre náhrady - 2. štvrťrok 2026"},
                                        std::pair{7, "Priemer pre náhrady - 3. štvrťrok 2026"}}) {
    TZoznamy x(nMesiac);
    const TMzdyZamestnanci::TZamestnanec z = x.v.m.Zamestnanec(S("100"));
    const int n = x.v.m.Zmluva(z, 1, S("001"), QDate(2024, 1, 1));
    x.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_objektu = :n"), {{S("n"), n}});
    x.v.m.MzdoveUdaje(z, 1, S("A"));
    x.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET priem_hod_mzda = 9.25, den_zakl = 40.1234, sposob = 'A'"));
    const TMzdyZamestnanci::TZamestnanec y = x.v.m.Zamestnanec(S("200")); // no contract, no wage data
    x.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = 2027 WHERE cislo_subjektu = :p"), {{S("p"), y.nPracovnik}});
    const TMzdyZamestnanci::TZamestnanec w = x.v.m.Zamestnanec(S("300"));
    x.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = 2026 WHERE cislo_subjektu = :p"), {{S("p"), w.nPracovnik}});
    auto d = x.Dialog("TREP_MZDPriemNahrForm");
    EXPECT_EQ(Riadky(*d->Data(), Polia("refer zmluva priem_hod_mzda")), (QStringList{"100|1.00|9.25", "200||"}));
    x.Pdf(*d, "priemnahr");
    EXPECT_EQ(x.Titul(), S(sTitul));
    auto p = x.Dialog("TREP_MZDPriemDPNForm");
    EXPECT_EQ(Riadky(*p->Data(), Polia("refer zmluva den_zakl sposob")), (QStringList{"100|1.00|40.12|A", "200|||"}));
    const QString sText = x.Pdf(*p, "priemdpn");
    EXPECT_EQ(x.Titul(), S("Priemery pre DPN - 2026"));
    EXPECT_TRUE(sText.contains(S("40,1234"))) << sText.toStdString();
  }
}

// Absences list only employees with hours on wage type "254" in the month: their
// lowest rate, hours and amount, and every income line of the month in vz.
TEST(REP_MZDZoznamForm, AbsencesOfHoursOnWageType254) {
  TZoznamy x;
  const int n254 = x.v.Zaznam(906, S("254"), S("Prekážky")), n101 = x.v.Zaznam(905, S("101"), S("Mzda"));
  const auto riadok = [&x](const TMzdyZamestnanci::TZamestnanec& z, int nDm, const char* sStale, const QVariant& vHod,
                           const QVariant& vSadzba, const char* sSuma) {
    const int h = x.Hlavicka(sStale[0] == 'A' ? 926 : 925, "ksz.mzd_prijem_hlavicka", z.nPracovnik, 5,
                             {{S("zmluva"), 1}, {S("stale"), S(sStale)}});
    x.Vloz(S("mzd_prijem_polozka"), {{S("cislo_subjektu"), h}, {S("dm"), nDm}, {S("hodiny"), vHod},
                                         {S("sadzba"), vSadzba}, {S("suma"), S(sSuma)}});
  };
  const TMzdyZamestnanci::TZamestnanec a = x.v.m.Zamestnanec(S("100"), S("8001011234"));
  riadok(a, n254, "N", 8, 6.5, "52");
  riadok(a, n254, "N", 4, 7, "28");
  riadok(a, n101, "A", 160, 6, "960");
  const TMzdyZamestnanci::TZamestnanec b = x.v.m.Zamestnanec(S("200"));
  riadok(b, n254, "N", 0, 7, "50");  // no hours
  riadok(b, n101, "N", 160, 6, "960");
  const TMzdyZamestnanci::TZamestnanec c = x.v.m.Zamestnanec(S("300"));
  riadok(c, n254, "N", 2, QVariant(), "10");
  auto d = x.Dialog("TREP_MZDPrekazkyForm");
  EXPECT_EQ(Riadky(*d->Data(), Polia("refer rodne_cislo vz priem_hod_mzda hodiny suma")),
            (QStringList{"100|8001011234|1040.00|6.50|12.00|80.00", "300||10.00|0.00|2.00|10.00"}));
  const QString sText = x.Pdf(*d, "prekazky");
  EXPECT_EQ(x.Titul(), S("Prekážky v práci za obdobie - máj 2026"));
  EXPECT_TRUE(sText.contains(S("1 050,00"))) << sText.toStdString();
}

// Every listing's dataset has its contract's fields, in their order, and its
// template keeps to the contract.
TEST(REP_MZDZoznamForm, EveryListingFillsItsContract) {
  TZoznamy x;
  for (const TREP_MZDZoznamForm::TZoznam& z : TREP_MZDZoznamForm::aZoznamy) {
    SCOPED_TRACE(z.popis.sTrieda);
    auto d = x.Dialog(z.popis.sTrieda);
    for (int s = 0; s < 3; ++s) {
      d->cmbMZD_Stru->setCurrentIndex(s);
      const std::unique_ptr<TSYS_DataSet> q = d->Data();
      QStringList a;
      for (int i = 0; i < q->FieldCount(); ++i)
        a << q->Field(i).FieldName();
      EXPECT_EQ(a, d->Polia());
    }
    bool bZmluva = false;
    for (const TREP_MZDSablona& s : TREP_MZDSablona::Vsetky())
      bZmluva |= s.sSablona == QLatin1String(z.sSablona) && s.aData.first().second == d->Polia();
    EXPECT_TRUE(bZmluva);
  }
}

// A template naming a dataset other than its listing's ends the run with the
// message and its cause, and leaves no file; so does a template without a group
// band the run sets.
TEST(REP_MZDZoznamForm, ATemplateMissingItsDatasetGivesTheMessageAndNoOutput) {
  TZoznamy x;
  for (const TREP_MZDZoznamForm::TZoznam& z : TREP_MZDZoznamForm::aZoznamy) {
    SCOPED_TRACE(z.popis.sTrieda);
    const QString sSablona = x.tlac.home.File(S("reports/frx_") + QLatin1String(z.sSablona) + S(".xml"));
    QFile f(sSablona);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sObsah = QString::fromUtf8(f.readAll());
    f.close();
    const QString sData = S("dataset=\"%1\"").arg(QLatin1String(z.sData));
    ASSERT_TRUE(sObsah.contains(sData));
    for (const auto& [sZ, sNa] : {std::pair{sData, S("dataset=\"Iny\"")},
                                  std::pair{S("name=\"VyplHeader\""), S("name=\"Skupina\"")}}) {
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(QString(sObsah).replace(sZ, sNa).toUtf8());
      f.close();
      auto d = x.Dialog(z.popis.sTrieda);
      x.t.prompter.aMessages.clear();
      const QString sPdf = x.tlac.Pdf(*d, S("zoznam-zly"));
      EXPECT_TRUE(x.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !"))) << x.t.Messages().toStdString();
      EXPECT_FALSE(QFileInfo::exists(sPdf));
      x.t.prompter.aSaveFiles.clear(); // no file was asked for
    }
  }
}
