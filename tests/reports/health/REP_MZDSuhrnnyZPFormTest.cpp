#include "SuhrnnyDialog.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_RiadkyForm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QString sPrehlad = S("Bol vytvorený súbor \r\r%1\r\r( treba ho poslať do zdravotnej poisťovne )");

// The export as the user runs it: the kind picked by the arrow keys, the button
// pressed by the space bar; the review closed as it opened unless fUprava acts.
void Export(TSuhrnnyDialog& d, const char* sDruh, std::function<void(TSYS_RiadkyForm&)> fUprava = {}) {
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbTyp_Vykazu, S(sDruh), TKlavesnica::TOdchod::Tab));
  d.Uprava(std::move(fUprava));
  d.f.btnExport->setFocus();
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
  EXPECT_TRUE(d.bUpravene);
}

// The row of birth number sRc: its fields aPolia as "FIELD=value", dates dd.mm.yyyy.
QStringList Riadok(TSuhrnnyDialog& d, const QString& sRc, const QStringList& aPolia) {
  TSYS_DataSet& t = d.f.tblRiadky;
  QStringList a;
  if (!t.Active() || !t.Locate(S("RC"), sRc))
    return {S("no row ") + sRc};
  for (const QString& s : aPolia) {
    const TSYS_Field& f = t.FieldByName(s);
    a << s + u'=' +
             (f.IsNull()                                       ? QString()
              : s.startsWith(S("OD")) || s.startsWith(S("DO")) ? f.AsDate().toString(S("dd.MM.yyyy"))
                                                               : f.AsString());
  }
  return a;
}

QStringList Mesiace(const char* sPole) {
  QStringList a;
  for (int m = 1; m <= 12; ++m)
    a << QLatin1String(sPole) + QString::number(m);
  return a;
}

// Five employees of insurer 25 in 2026, made out of their order in the summary,
// and the insurer 24 with two months of the first; its number.
int PatZamestnancov(TSuhrnnyDialog& d) {
  const int nDovera = d.k.Poistovna(S("24"), S("01"), S("2400000001"));
  const auto novak = d.Zamestnanec(S("Novák"), S("Ján"), S("8001011111"));
  d.Obdobie(novak, S("001"), QDate(2020, 5, 1));
  for (int m = 1; m <= 12; ++m)
    d.Mesiac(novak, m, {}, m > 10 ? nDovera : 0);
  const auto adamova = d.Zamestnanec(S("Adamová"), S("Eva"), S("8555052222"));
  d.Obdobie(adamova, S("001"), QDate(2026, 2, 20), QDate(2026, 3, 5));
  d.Mesiac(adamova, 2);
  d.Mesiac(adamova, 3,
           {{S("zakfond_zdr_u"), 200},
            {S("zakfond_zdr"), 200},
            {S("fond_zdr"), CurrVar(Currency(QStringView(u"-12.50")))},
            {S("fond_zdr_pod"), 0}});
  const auto novak2 = d.Zamestnanec(S("Novák"), S("Ján"), S("7001013333"));
  d.Obdobie(novak2, S("002"), QDate(2026, 7, 1), QDate(2027, 6, 30));
  for (int m = 7; m <= 12; ++m)
    d.Mesiac(novak2, m, {{S("invalidita"), 1}});
  d.Mesiac(d.Zamestnanec(S("Bielik"), S("Peter"), S("9001014444")), 6);
  const auto cibula = d.Zamestnanec(S("Cibuľa"), S("Ľuboš"), S("9502025555"));
  d.Obdobie(cibula, S("001"), QDate(2025, 1, 1), QDate(2025, 12, 31));
  d.Obdobie(cibula, S("003"), QDate(2026, 1, 1));
  d.Mesiac(cibula, 1);
  return nDovera;
}

} // namespace

// Batch 580 of insurer 25 for 2026, "nový", byte for byte: ISO-8859-2, CR LF, every
// field followed by "|"; five employees by surname, first name and birth number,
// header field 8 = 5; the IČO as stored in the employer record; the employee
// without a contract line has his 24 period fields empty; the negative advance
// keeps its "-"; months at the other insurer have their period and days, amounts
// 0.00; the disabled employee's rates 5.00 and 2.50.
TEST(REP_MZDSuhrnnyZPForm, BatchAsItsGolden) {
  TSuhrnnyDialog d;
  ASSERT_TRUE(d.bInit);
  PatZamestnancov(d);
  d.Poistovna(S("25"));
  Export(d, "nový");
  const QByteArray a = d.Subor(S("N5802026.001"));
  EXPECT_EQ(GoldenDiff(S("tests/reports/health/golden/N5802026.001"), a), QString());
  EXPECT_EQ(d.Spravy(), QStringList{sPrehlad.arg(d.Cesta(S("N5802026.001")))});
  const QList<QByteArray> aRiadky = a.split('\n');
  ASSERT_EQ(aRiadky.size(), 8);
  EXPECT_EQ(aRiadky[0], QByteArray("N|580|36123456|2512345678|2500|20270120|1|5|1|1|\r"));
  EXPECT_TRUE(aRiadky[3].startsWith("2|9001014444" + QByteArray(25, '|') + "1000.00|")) << aRiadky[3].constData();
  EXPECT_TRUE(aRiadky[2].contains("|202603|5|200.00|200.00|10.00|5.00|0.00|-12.50|-12.50|")) << aRiadky[2].constData();
  // A corrective summary lies beside the new one; a second export of a kind replaces it.
  Export(d, "opravný");
  EXPECT_EQ(d.Subor(S("O5802026.001")), QByteArray(a).replace(0, 1, "O"));
  EXPECT_EQ(d.Subor(S("N5802026.001")), a);
}

// The insured periods of the contract lines of kinds "001", "002" and "008" within
// the year (a start before it raised to 1 January, no end or a later one lowered to
// 31 December, a line ended before the year still a period without days), their
// days month by month, the thirteenth line left out; an agreement gives no period.
TEST(REP_MZDSuhrnnyZPForm, InsuredPeriodsAndTheirDays) {
  TSuhrnnyDialog d;
  d.k.s.owner.Exec(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                     "VALUES (913, 2026, '008', 'Pracovný pomer iný', 0, 0)"));
  const int nDruh008 =
      d.k.s.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = '008'")).toInt();
  const struct {
    const char* sRc;
    QList<std::tuple<const char*, QDate, QDate>> aZmluvy;
    QStringList aOcakavane; // OD1, DO1, OD2, DO2 and the days of the twelve months
  } aPripady[] = {
      {"8001010001",
       {{"001", QDate(2026, 2, 20), QDate(2026, 3, 5)}},
       {S("20.02.2026"), S("05.03.2026"), QString(), QString(), S("0 9 5 0 0 0 0 0 0 0 0 0")}},
      {"8001010002",
       {{"001", QDate(2026, 3, 15), QDate(2026, 4, 10)}, {"003", QDate(2026, 1, 1), QDate()}},
       {S("15.03.2026"), S("10.04.2026"), QString(), QString(), S("0 0 17 10 0 0 0 0 0 0 0 0")}},
      {"8001010003",
       {{"002", QDate(2019, 1, 1), QDate()}},
       {S("01.01.2026"), S("31.12.2026"), QString(), QString(), S("31 28 31 30 31 30 31 31 30 31 30 31")}},
      {"8001010004",
       {{"008", QDate(2026, 11, 2), QDate(2027, 2, 1)}, {"001", QDate(2024, 1, 1), QDate(2025, 6, 30)}},
       {S("01.01.2026"), S("30.06.2025"), S("02.11.2026"), S("31.12.2026"), S("0 0 0 0 0 0 0 0 0 0 29 31")}},
  };
  for (const auto& p : aPripady) {
    const auto z = d.Zamestnanec(S("P"), S(p.sRc), S(p.sRc));
    for (const auto& [sDruh, dOd, dDo] : p.aZmluvy)
      if (qstrcmp(sDruh, "008") == 0)
        d.k.s.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zac_ppv, ukon_ppv, druh_ppv) "
                           "VALUES (:z, 99, :od, :do, :druh)"),
                         {{S("z"), z.nZmluvy}, {S("od"), dOd}, {S("do"), dDo}, {S("druh"), nDruh008}});
      else
        d.Obdobie(z, S(sDruh), dOd, dDo);
    d.Mesiac(z, 1);
  }
  // Thirteen lines, each of one day of January: the thirteenth is not a period.
  const auto z = d.Zamestnanec(S("Trinásť"), S("Tomáš"), S("8001010013"));
  for (int i = 1; i <= 13; ++i)
    d.Obdobie(z, S("001"), QDate(2026, 1, i), QDate(2026, 1, i));
  d.Mesiac(z, 1);
  d.Poistovna(S("25"));
  Export(d, "nový");
  for (const auto& p : aPripady) {
    QStringList a = Riadok(d, S(p.sRc), {S("OD1"), S("DO1"), S("OD2"), S("DO2")});
    QStringList aDni;
    for (const QString& s : Riadok(d, S(p.sRc), Mesiace("DNI")))
      aDni << s.section(u'=', 1);
    EXPECT_EQ(a << aDni.join(u' '),
              QStringList({S("OD1=") + p.aOcakavane[0], S("DO1=") + p.aOcakavane[1], S("OD2=") + p.aOcakavane[2],
                           S("DO2=") + p.aOcakavane[3], p.aOcakavane[4]}))
        << p.sRc;
  }
  EXPECT_EQ(Riadok(d, S("8001010013"), {S("OD12"), S("DO12"), S("DNI1")}),
            QStringList({S("OD12=12.01.2026"), S("DO12=12.01.2026"), S("DNI1=12")}));
}

// An employee with two insurers is in each summary with the months and totals of
// that insurer only; his periods and days are the same in both.
TEST(REP_MZDSuhrnnyZPForm, EachInsurerItsOwnMonths) {
  TSuhrnnyDialog d;
  PatZamestnancov(d);
  const QStringList aPolia =
      QStringList{S("UHRN_PRIJMOV"), S("PRED_POD"), S("PRED_ZAM"), S("OBD10"), S("OBD11"), S("PRIJEM11"), S("DNI11")};
  d.Poistovna(S("24"));
  Export(d, "nový");
  EXPECT_EQ(d.f.tblRiadky.RecordCount(), 1);
  EXPECT_EQ(Riadok(d, S("8001011111"), aPolia),
            QStringList({S("UHRN_PRIJMOV=2000"), S("PRED_POD=200"), S("PRED_ZAM=100"), S("OBD10="), S("OBD11=202611"),
                         S("PRIJEM11=1000"), S("DNI11=30")}));
  EXPECT_TRUE(QFile::exists(d.k.home.File(S("ZP/vzor/24/N5802026.001"))));
  d.Poistovna(S("25"));
  Export(d, "nový");
  EXPECT_EQ(d.f.tblRiadky.RecordCount(), 5);
  EXPECT_EQ(Riadok(d, S("8001011111"), aPolia),
            QStringList({S("UHRN_PRIJMOV=10000"), S("PRED_POD=1000"), S("PRED_ZAM=500"), S("OBD10=202610"), S("OBD11="),
                         S("PRIJEM11="), S("DNI11=30")}));
}

// A period changed in the review (its end typed or cleared, the row saved by the
// navigator) is what the batch carries, with its days; an insurer without insured employees:
// the review starts a new row, closed without saving it the batch holds the
// header with count 0 and the employer.
TEST(REP_MZDSuhrnnyZPForm, ReviewChangesTheBatch) {
  TSuhrnnyDialog d;
  PatZamestnancov(d);
  d.Poistovna(S("25"));
  Export(d, "nový", [](TSYS_RiadkyForm& f) {
    QAction* pUloz = f.Navigator->actions().value(6);
    for (const auto& [sRc, sDo] : {std::pair{"8001011111", "15.02.2026"}, {"8555052222", ""}}) {
      ASSERT_TRUE(f.DataSet()->Locate(S("RC"), S(sRc)));
      TKlavesnica::Napis(f.findChild<QWidget*>(S("DO1")), S(sDo), TKlavesnica::TOdchod::Tab);
      QTest::mouseClick(f.Navigator->widgetForAction(pUloz), Qt::LeftButton);
    }
  });
  const QList<QByteArray> aRiadky = d.Subor(S("N5802026.001")).split('\n');
  const QByteArray& aNovak = aRiadky.value(6);
  EXPECT_TRUE(aNovak.startsWith("5|8001011111|01012026|15022026|||")) << aNovak.constData();
  EXPECT_TRUE(aNovak.contains("|202601|31|1000.00|") && aNovak.contains("|202602|15|1000.00|") &&
              aNovak.contains("|202603|0|1000.00|"))
      << aNovak.constData();
  // A period whose end was cleared runs to the end of every month from its start.
  const QByteArray& aAdamova = aRiadky.value(2);
  EXPECT_TRUE(aAdamova.startsWith("1|8555052222|20022026||||")) << aAdamova.constData();
  EXPECT_TRUE(aAdamova.contains("|202601|0|") && aAdamova.contains("|202602|9|") && aAdamova.contains("|202603|31|") &&
              aAdamova.contains("|202612|31|"))
      << aAdamova.constData();

  d.k.Poistovna(S("21"), S("00"), S("2100000001"));
  d.Poistovna(S("21"));
  d.k.s.prompter.Expect(S("Chcete uložiť vykonané zmeny?"), TAnswer::No);
  Export(d, "nový", [](TSYS_RiadkyForm& f) { EXPECT_EQ(f.DataSet()->State(), TDataSetState::Insert); });
  EXPECT_EQ(d.k.s.prompter.aQuestions.size(), 1);
  EXPECT_EQ(CitajSubor(d.k.home.File(S("ZP/vzor/21/N5802026.001"))),
            QByteArray("N|580|36123456|2100000001|2100|20270120|1|0|1|1|\r\n"
                       "2026|Alfa s.r.o.| "
                       "36123456|2100000001|2020123456|+421212345678|0255555555|alfa@vzor.sk|1100|000007|123|\r\n"));
}

// A ZP that is no folder: the failure's text, no file. A failing statement keeps the
// batch an earlier export wrote.
TEST(REP_MZDSuhrnnyZPForm, FailuresKeepTheOlderBatch) {
  TSuhrnnyDialog d;
  PatZamestnancov(d);
  d.Poistovna(S("25"));
  ZapisSubor(d.k.home.File(S("ZP")), "subor");
  Export(d, "nový");
  const QStringList aChyba = d.Spravy();
  ASSERT_EQ(aChyba.size(), 1);
  EXPECT_TRUE(aChyba[0].contains(S("N5802026.001"))) << aChyba[0].toStdString();
  EXPECT_FALSE(QFile::exists(d.Cesta(S("N5802026.001"))));
  QFile::remove(d.k.home.File(S("ZP")));
  Export(d, "nový");
  const QByteArray aPrvy = d.Subor(S("N5802026.001"));
  ASSERT_FALSE(aPrvy.isEmpty());
  d.Spravy();
  d.k.s.AsOwner(S("ALTER TABLE ksz.mzd_vypocet RENAME COLUMN zakfond_zdr_u TO zakfond_zdr_u_x"));
  d.f.btnExportClick();
  d.k.s.AsOwner(S("ALTER TABLE ksz.mzd_vypocet RENAME COLUMN zakfond_zdr_u_x TO zakfond_zdr_u"));
  const QStringList aSpravy = d.Spravy();
  ASSERT_EQ(aSpravy.size(), 1);
  EXPECT_TRUE(aSpravy[0].contains(S("zakfond_zdr_u"))) << aSpravy[0].toStdString();
  EXPECT_EQ(d.Subor(S("N5802026.001")), aPrvy);
}

// Every opening starts from the defaults: the insurers by code with the first chosen,
// "nový", today's date and the login as who filled it in, whatever the last run left;
// the kind letters of the two kinds and of no choice.
TEST(REP_MZDSuhrnnyZPForm, DefaultsOfEveryOpening) {
  TSuhrnnyDialog d;
  d.k.Poistovna(S("27"), S("00"), S("2700000001"));
  d.k.Poistovna(S("24"), S("00"), S("2400000001"));
  const QString sLogin = SYS_Global->sUserLogin;
  SYS_Global->sUserLogin = S("mzdarka");
  ASSERT_TRUE(d.f.FInit(902, 902));
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbZostava, S("27 - Poisťovňa 27"), TKlavesnica::TOdchod::Tab));
  ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbTyp_Vykazu, S("opravný"), TKlavesnica::TOdchod::Tab));
  TKlavesnica::Napis(d.f.edtDatum, S("02.02.2027"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(d.f.edtVyplnil, S("Iná"), TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(d.f.DruhVykazu(), S("O"));
  ASSERT_TRUE(d.f.FInit(902, 902));
  QStringList aPoistovne;
  for (int i = 0; i < d.f.cmbZostava->count(); ++i)
    aPoistovne << d.f.cmbZostava->itemText(i);
  EXPECT_EQ(aPoistovne, QStringList({S("24 - Poisťovňa 24"), S("25 - Poisťovňa 25"), S("27 - Poisťovňa 27")}));
  EXPECT_EQ(d.f.cmbZostava->currentIndex(), 0);
  EXPECT_EQ(d.f.cmbTyp_Vykazu->currentText(), S("nový"));
  EXPECT_EQ(d.f.DruhVykazu(), S("N"));
  EXPECT_EQ(d.f.tblParam.FieldByName(S("DATUM")).AsDate(), QDate(2027, 1, 20));
  EXPECT_EQ(d.f.edtVyplnil->text(), S("mzdarka"));
  d.f.cmbTyp_Vykazu->setCurrentIndex(-1);
  EXPECT_EQ(d.f.DruhVykazu(), S("A"));
  SYS_Global->sUserLogin = sLogin;
}
