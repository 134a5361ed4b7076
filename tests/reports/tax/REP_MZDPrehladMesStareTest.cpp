#include "reports/tax/MZD_PrehladMesVstForm12.h"
#include "reports/tax/MZD_PrehladMesVstForm16.h"
#include "reports/tax/REP_MZDPrehladMesCast5.h"
#include "reports/tax/PrehladMesKlient.h"
#include "reports/tax/REP_MZDPrehladMesForm.h"
#include "reports/tax/REP_MZDPrehladMesXml.h"

#include "support/AcroForm.h"
#include "support/FormularHost.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SuborTestu.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QCheckBox>
#include <QDir>
#include <QUrl>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The monthly tax statement of the working years up to 2018: the review forms of
// 2016 and of 2013 and their files, and the statement of 2012 with its employees.

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The last month of a quarter: its first month leaves 30.00 of the bonus and
// 10.00 of the premium unpaid (tax 20.00, bonus 50.00, premium 10.00), its second
// is empty, its third has tax 150.00, bonus 40.00 and premium 25.00.
void Stvrtrok(TPrehladMesKlient& k, int nMesiac) {
  k.Vypocet(nMesiac - 2, "1000", "20", "50");
  k.Zrazka(nMesiac - 2, "472", "-10");
  k.Vypocet(nMesiac, "1200", "150", "40");
  k.Zrazka(nMesiac, "472", "-25");
}

QString Obsah(const QString& sSubor) {
  QFile f(sSubor);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Napis(QLineEdit* p, const QString& sText) {
  p->setFocus();
  p->selectAll();
  QTest::keyClicks(p, sText);
}

void Stlac(QCheckBox* p) {
  p->setFocus();
  QTest::keyClick(p, Qt::Key_Space);
}

} // namespace

// A phone split as Prehlad-13 writes it.
TEST(TREP_MZDPrehladMesXml, PhoneSplitAtTheSlash) {
  struct TCase {
    const char *sTelefon, *sPredcislie, *sCislo;
  } const aCases[] = {{"055/62 23 34", "055", "622334"},
                      {"02 / 123 456 78", "02 ", "123456"},
                      {"12 34 56 78 90", "", "123456"},
                      {"", "", ""},
                      {"0905/123456789", "0905", "12345678"}};
  for (const TCase& c : aCases) {
    const auto [sPredcislie, sCislo] = TREP_MZDPrehladMesXml::Telefon(S(c.sTelefon));
    EXPECT_EQ(sPredcislie, S(c.sPredcislie)) << c.sTelefon;
    EXPECT_EQ(sCislo, S(c.sCislo)) << c.sTelefon;
  }
}

// June 2017 in the review form of 2016: June's lines, both dates the pay day of
// July, both requests ticked with the quarter's 30.00 and 10.00; the account ticked
// fills its prefix, number and IBAN from the configuration and the bank code is
// typed. The file is its golden, handed on as "PREHLADv16".
TEST(REP_MZDPrehladMesForm, Statement2016OfTheQuarter) {
  TPrehladMesKlient k(2017, 6);
  Stvrtrok(k, 6);
  TREP_MZDPrehladMesForm& f = k.Otvor(6);
  QString sRiadky, sDatumy, sZiadosti;
  OnModalWindow([&](QWidget* p) {
    auto* vst = qobject_cast<TMZD_PrehladMesVstForm16*>(p);
    ASSERT_NE(vst, nullptr);
    QStringList a;
    for (int n = 0; n < 15; ++n)
      a << QString::number(vst->Suma(n).ToDouble());
    sRiadky = a.join(u' ');
    sDatumy = vst->edtDatum01->text() + u' ' + vst->edtDatum08->text();
    sZiadosti = QStringList{QString::number(vst->chkZiadostB->isChecked()), vst->edtRozdielB->Value().ToNumeric(),
                            QString::number(vst->chkZiadostP->isChecked()), vst->edtRozdielP->Value().ToNumeric()}
                    .join(u' ');
    Stlac(vst->chkUcet);
    Napis(vst->edtBanka, S("1100"));
    QTest::keyClick(vst->edtSuma[0], Qt::Key_Return);
  });
  f.btnExport->click();
  EXPECT_EQ(sRiadky, S("1200 150 0 0 150 -40 -25 85 85 40 40 0 25 25 0"));
  EXPECT_EQ(sDatumy, S("15.07.2017 15.07.2017"));
  EXPECT_EQ(sZiadosti, S("1 30.0000 1 10.0000"));
  const QStringList a = k.Subory();
  ASSERT_EQ(a.size(), 1) << k.t.Messages().toStdString();
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("ryba_prehlad16_05-07-2026.xml"));
  QFile subor(a[0]);
  ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/prehlad16_jun.xml"), subor.readAll()), QString());
  EXPECT_EQ(k.Odovzdane(), S("sk.financnasprava.edane|--|PREHLADv16|%1|").arg(a[0]));
}

// September 2015 in the review form of 2013: the quarter 3 and the year 2014 in the
// ticked requests, the premium's account number copied from the bonus block's and
// its bank code typed; the firm's
// phone and fax split. The file is its golden, handed on as "Prehlad-13".
TEST(REP_MZDPrehladMesForm, Statement2013OfTheQuarter) {
  TPrehladMesKlient k(2015, 9);
  k.t.owner.Exec(S("UPDATE ksz.firma SET telefon = '055/62 23 34', fax = '02 / 123 456 78' WHERE rok = 2015"));
  Stvrtrok(k, 9);
  TREP_MZDPrehladMesForm& f = k.Otvor(9);
  QString sBloky;
  OnModalWindow([&](QWidget* p) {
    auto* vst = qobject_cast<TMZD_PrehladMesVstForm12*>(p);
    ASSERT_NE(vst, nullptr);
    sBloky = QStringList{QString::number(vst->chkZiadost->isChecked()), vst->edtStvrtrok->text(),
                         vst->edtRozdielBonus->Value().ToNumeric(), QString::number(vst->chkZiadostP->isChecked()),
                         vst->edtRok->text(), vst->edtRozdielPremium->Value().ToNumeric()}
                 .join(u' ');
    Stlac(vst->chkUcet);
    Napis(vst->edtBanka, S("1100"));
    Stlac(vst->chkUcetP);
    Napis(vst->edtBankaP, S("0900"));
    QTest::keyClick(vst->edtSuma[0], Qt::Key_Return);
  });
  f.btnExport->click();
  EXPECT_EQ(sBloky, S("1 3 30.0000 1 2014 10.0000"));
  const QStringList a = k.Subory();
  ASSERT_EQ(a.size(), 1) << k.t.Messages().toStdString();
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("ryba_prehlad13_05-07-2026.xml"));
  QFile subor(a[0]);
  ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/prehlad13_sep.xml"), subor.readAll()), QString());
  EXPECT_EQ(k.Odovzdane(), S("sk.financnasprava.edane|--|Prehlad-13|%1|").arg(a[0]));
}

// Outside the last month of a quarter both forms keep their request part closed:
// every request flag and way of payment "0", the amounts, periods and accounts
// empty; without a pay day nothing is written.
TEST(REP_MZDPrehladMesForm, OlderStatementsOutsideTheQuartersEnd) {
  struct TCase {
    int nRok;
    const char* sSubor;
    QStringList aCasti;
  } const aCases[] = {
      {2018,
       "ryba_prehlad16_05-07-2026.xml",
       {S("    <cast3>\r\n      <poukazatBonus>\r\n        <ziadam>0</ziadam>\r\n        <suma></suma>\r\n"
          "      </poukazatBonus>\r\n      <poukazatPremiu>\r\n        <ziadam>0</ziadam>\r\n        <suma></suma>\r\n"
          "      </poukazatPremiu>\r\n      <sposobPlatby>\r\n        <poukazka>0</poukazka>\r\n        <ucet>0</ucet>\r\n"
          "      </sposobPlatby>\r\n      <bankovyUcet>\r\n        <predcislieUctu></predcislieUctu>\r\n"
          "        <cisloUctu></cisloUctu>\r\n        <kodBanky></kodBanky>\r\n        <IBAN></IBAN>\r\n"
          "      </bankovyUcet>\r\n    </cast3>\r\n  </telo>\r\n")}},
      {2013,
       "ryba_prehlad13_05-07-2026.xml",
       {S("    <cast3>\r\n      <poukazat>0</poukazat>\r\n      <stvrtrok></stvrtrok>\r\n"),
        S("    <cast4>\r\n      <poukazat>0</poukazat>\r\n      <rok></rok>\r\n      <sposobPlatby>\r\n"
          "        <poukazka>0</poukazka>\r\n        <ucet>0</ucet>\r\n      </sposobPlatby>\r\n      <suma></suma>\r\n"
          "      <bankovyUcet>\r\n        <cisloUctu></cisloUctu>\r\n        <kodBanky></kodBanky>\r\n"
          "      </bankovyUcet>\r\n    </cast4>\r\n  </telo>\r\n</dokument>\r\n")}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    TPrehladMesKlient k(c.nRok, 5);
    Stvrtrok(k, 6);
    TREP_MZDPrehladMesForm& f = k.Otvor(5);
    bool bPovolena = true;
    OnModalWindow([&bPovolena](QWidget* p) {
      auto* vst = qobject_cast<TMZD_PrehladMesVstZaklad*>(p);
      ASSERT_NE(vst, nullptr);
      bPovolena = false;
      for (QWidget* z : vst->Ziadost())
        bPovolena = bPovolena || z->isEnabled();
      QTest::keyClick(vst->edtSuma[0], Qt::Key_Escape);
    });
    f.btnExport->click();
    EXPECT_FALSE(bPovolena);
    const QString sXml = Obsah(k.home.File(S("XML/") + S(c.sSubor)));
    for (const QString& s : c.aCasti)
      EXPECT_TRUE(sXml.contains(s)) << s.toStdString() << sXml.toStdString();
  }
  TPrehladMesKlient k(2014, 6, " ");
  Stvrtrok(k, 6);
  k.Otvor(6).btnExport->click();
  EXPECT_EQ(k.t.Messages(), S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r"
                              "Nie je vyplnený deň výplaty v konfigurácií miezd !"));
  EXPECT_EQ(k.Subory(), QStringList());
}

namespace {

// An employee of the client with a computed pay of month nMesiac: his number.
int Zamestnanec(TPrehladMesKlient& k, const char* sPriezvisko, const char* sMeno, const char* sRc) {
  const int n = k.t.owner
                    .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                             "(902, :rok, :rc, :p, 0, 0) RETURNING cislo_subjektu"),
                           {{S("rok"), k.nRok}, {S("rc"), S(sRc)}, {S("p"), S(sPriezvisko)}})
                    .toInt();
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, meno, rodne_cislo, ulica, cislo, "
                   "psc, obec, mz_vyp) VALUES (:n, :p, :m, :rc, 'Lipová', '4', '04001', 'Košice', 'A')"),
                 {{S("n"), n}, {S("p"), S(sPriezvisko)}, {S("m"), S(sMeno)}, {S("rc"), S(sRc)}});
  return n;
}

// A computation row of employee nPracovnik in month nMesiac with the columns given.
void Vypocet(TPrehladMesKlient& k, int nPracovnik, int nMesiac, const QList<std::pair<const char*, QVariant>>& a) {
  const int n = k.t.owner
                    .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                             "(931, :rok, '1', '1', 0, 0) RETURNING cislo_subjektu"),
                           {{S("rok"), k.nRok}})
                    .toInt();
  QStringList aMena{S("cislo_subjektu"), S("mesiac"), S("pracovnik")}, aHodnoty{S(":n"), S(":m"), S(":p")};
  TSYS_Params p{{S("n"), n}, {S("m"), nMesiac}, {S("p"), nPracovnik}};
  for (const auto& [sStlpec, v] : a) {
    aMena << S(sStlpec);
    aHodnoty << S(":") + S(sStlpec);
    p.Set(S(sStlpec), v);
  }
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (%1) VALUES (%2)").arg(aMena.join(u','), aHodnoty.join(u',')), p);
}

// A deduction of kind sDruh of employee nPracovnik in month nMesiac.
void Zrazka(TPrehladMesKlient& k, int nPracovnik, int nMesiac, const char* sDruh, const char* sSuma) {
  const int n = k.t.owner
                    .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                             "(933, :rok, '1', '1', 0, 0) RETURNING cislo_subjektu"),
                           {{S("rok"), k.nRok}})
                    .toInt();
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) "
                   "VALUES (:n, :p, :mesiac, 'N')"),
                 {{S("n"), n}, {S("p"), nPracovnik}, {S("mesiac"), nMesiac}});
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:n, 1, "
                   "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = :druh), :suma)"),
                 {{S("n"), n}, {S("druh"), S(sDruh)}, {S("suma"), S(sSuma)}});
}

// Employee nPracovnik's contracts 1 of kind "1" and 2 of kind "3" (an agreement),
// and an income line of nSuma of each contract in month nMesiac.
void Prijmy(TPrehladMesKlient& k, int nPracovnik, int nMesiac, int nSuma) {
  const auto subjekt = [&k](int nZlozka, const QString& sRefer) {
    return k.t.owner
        .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                 "(:z, :rok, :r, :r, 0, 0) RETURNING cislo_subjektu"),
               {{S("z"), nZlozka}, {S("rok"), k.nRok}, {S("r"), sRefer}})
        .toInt();
  };
  const int nZmluvy = subjekt(924, S("Z"));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) "
                   "VALUES (:n, :p, 0, 0)"),
                 {{S("n"), nZmluvy}, {S("p"), nPracovnik}});
  for (int nZmluva = 1; nZmluva <= 2; ++nZmluva) {
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, druh_ppv) "
                     "VALUES (:n, :r, :z, 'N', :d)"),
                   {{S("n"), nZmluvy}, {S("r"), nZmluva}, {S("z"), nZmluva}, {S("d"), subjekt(913, nZmluva == 1 ? S("1") : S("3"))}});
    const int nPrijem = subjekt(925, S("P"));
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) "
                     "VALUES (:n, :p, :z, :m)"),
                   {{S("n"), nPrijem}, {S("p"), nPracovnik}, {S("z"), nZmluva}, {S("m"), nMesiac}});
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, suma) VALUES (:n, 1, :s)"),
                   {{S("n"), nPrijem}, {S("s"), nSuma * nZmluva}});
  }
}

QString Riadok(const TREP_PrehladCast5Riadok& r) {
  const auto c = [](const Currency& n) { return QString::number(n.ToDouble()); };
  return QStringList{r.sRodneCislo, r.sPriezvisko, r.sMeno, c(r.nPrijem), c(r.nPrijemDohoda), c(r.nPoistSp),
                     c(r.nPoistZp),
                     c(r.nPreddavky), r.bOdpocet ? S("A") : S("N"), r.bRocneZuctovanie ? S("A") : S("N"),
                     c(r.nBonusA), c(r.nBonusB), c(r.nPremia), c(r.nDeti)}
      .join(u' ');
}

} // namespace

// The employees of part V: one row per employee, two contracts summed (the larger
// children's count), ordered by surname; the insurance capped at the insured
// total, a positive health settlement counted in and a negative one not; the
// deduction sum, the settlement performed in the month, its bonus beside the
// month's; the income of the agreement (kind "3") and not of the employment (kind
// "1"), of the month only; a month without computed pay has no rows.
TEST(TREP_MZDPrehladMesCast5, EmployeeRowsOfTheMonth) {
  TPrehladMesKlient k(2012, 6);
  const int a = Zamestnanec(k, "Zeman", "Zoltán", "7001011234");
  const int b = Zamestnanec(k, "Adamová", "Alena", "8055021111");
  Vypocet(k, a, 6, {{"brutto_d", 700}, {"fond_doc_pod", 20}, {"dan", 30}, {"bondan", 30}, {"fond_nem", 10},
                    {"fond_sta", 40}, {"fond_inv", 30}, {"fond_nez", 5}, {"fond_zdr", 40}, {"fondy_d", 125},
                    {"rzzp", 10}, {"deti_bonus", 1}, {"odpoc", 0}});
  Vypocet(k, a, 6, {{"brutto_d", 100}, {"dan", 5}, {"deti_bonus", 2}});
  Zrazka(k, a, 6, "473", "-20");
  Zrazka(k, a, 6, "473", "15");
  Zrazka(k, a, 6, "472", "-12.5");
  Vypocet(k, b, 6, {{"brutto_d", 300}, {"fond_nem", 10}, {"fond_zdr", 20}, {"fondy_d", 50}, {"rzzp", -10},
                    {"odpoc", 316.94}});
  Vypocet(k, b, 5, {{"brutto_d", 999}});
  k.t.owner.Exec(S("INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "VALUES (990001, 936, 2012, 'RZ', 'RZ', 0, 0), (990002, 936, 2012, 'RZ', 'RZ', 0, 0)"));
  k.t.owner.Exec(S("INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik, datum_vykonania) VALUES "
                   "(990001, :a, '2012-06-20'), (990002, :b, '2012-05-20')"),
                 {{S("a"), a}, {S("b"), b}});
  Prijmy(k, b, 6, 100);
  Prijmy(k, a, 5, 1000);
  QStringList aRiadky;
  for (const TREP_PrehladCast5Riadok& r : TREP_MZDPrehladMesCast5::NacitajCast5(2012, 6))
    aRiadky << Riadok(r);
  EXPECT_EQ(aRiadky, QStringList({S("8055021111 Adamová Alena 300 200 10 20 0 A N 0 0 0 0"),
                                  S("7001011234 Zeman Zoltán 820 0 85 40 35 N A 50 20 12.5 2")}));
  EXPECT_TRUE(TREP_MZDPrehladMesCast5::NacitajCast5(2012, 7).isEmpty());
}

// The statement of 2012 as XML: CDATA sections, part V of five employees on two
// pages (the second with the fifth employee and three empty columns), their counts
// in the header, row 2 of -7.05 without the floor of later years; the file is its
// golden, handed on as "Prehlad-12".
TEST(REP_MZDPrehladMesForm, Statement2012WithItsEmployees) {
  TPrehladMesKlient k(2012, 2);
  const char* aMena[] = {"Bielik", "Čierny", "Dobrý", "Holý", "Rýchly"};
  for (int i = 0; i < 5; ++i) {
    const int n = Zamestnanec(k, aMena[i], "Ján", QStringLiteral("700101000%1").arg(i).toLatin1().constData());
    Vypocet(k, n, 2, {{"brutto_d", 500 + i}, {"dan", i == 0 ? 0 : 20}, {"fond_nem", 7}, {"fond_zdr", 20},
                      {"fondy_d", 60}});
  }
  Zrazka(k, 1, 2, "470", "-7.05");
  k.t.owner.Exec(S("UPDATE ksz.firma SET telefon = '02/123 45 67' WHERE rok = 2012"));
  TREP_MZDPrehladMesForm& f = k.Otvor(2);
  PotvrdFormular<TMZD_PrehladMesVstForm12>();
  f.btnExport->click();
  const QStringList a = k.Subory();
  ASSERT_EQ(a.size(), 1) << k.t.Messages().toStdString();
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("ryba_prehlad12_05-07-2026.xml"));
  const QString sXml = Obsah(a[0]);
  EXPECT_TRUE(sXml.contains(S("      <r02><![CDATA[-7.05]]></r02>\r\n"))) << sXml.toStdString();
  EXPECT_EQ(sXml.count(S("<cast5>")), 2);
  QFile subor(a[0]);
  ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/prehlad12_feb.xml"), subor.readAll()), QString());
  EXPECT_EQ(RunTool(S("xmllint"), {S("--noout"), a[0]}), QString());
  EXPECT_EQ(k.Odovzdane(), S("sk.financnasprava.edane|--|Prehlad-12|%1|").arg(a[0]));
}

namespace {

// The print of February 2012 over nZamestnancov employees (the first "Ďurčová
// Ľudmila", the others numbered), row 2 of -7.05, a page form of the test's own in
// the program folder's PDF folder, the report host of the forms' page of our own;
// what the viewer was handed is kept in aOtvorene.
struct TTlac2012 {
  explicit TTlac2012(int nZamestnancov) {
    for (int i = 0; i < nZamestnancov; ++i) {
      const QByteArray sRc = QStringLiteral("70%1").arg(i, 8, 10, QLatin1Char('0')).toLatin1();
      const int n = i == 0 ? Zamestnanec(k, "Ďurčová", "Ľudmila", sRc.constData())
                           : Zamestnanec(k, QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(),
                                         "Ján", sRc.constData());
      Vypocet(k, n, 2, {{"brutto_d", 500}, {"dan", 20}, {"fond_nem", 7}, {"fond_zdr", 20}, {"fondy_d", 60},
                        {"deti_bonus", i == 0 ? 2 : 0}});
    }
    Zrazka(k, 1, 2, "470", "-7.05");
    for (const char* s : {"PDF", "FDF"})
      QDir().mkpath(k.home.File(S(s)));
    ZapisSubor(k.home.File(S("PDF/prehlad12_2.pdf")), "%PDF-1.4 formular stran zamestnancov");
    fOldOpener = SYS_DocumentOpener();
    SYS_DocumentOpener() = [this](const QUrl& url) {
      aOtvorene << QFileInfo(url.toLocalFile()).fileName();
      return true;
    };
  }
  ~TTlac2012() { SYS_DocumentOpener() = fOldOpener; }

  // The print to PDF; the file our own layout is printed into, without bFormulare
  // (the forms at hand, nothing printed there).
  QString Tlac(bool bFormulare = false) {
    TREP_MZDPrehladMesForm& f = k.Otvor(2);
    f.bCreatePDF = true;
    const QString sPdf = bFormulare ? QString() : formulare.Pdf(f, k.t.prompter);
    PotvrdFormular<TMZD_PrehladMesVstForm12>();
    f.PrintExportPrehlad2012(false);
    return sPdf;
  }
  // The FDF files written, by name.
  QStringList Subory() const {
    return QDir(k.home.File(S("FDF"))).entryList({S("*.fdf")}, QDir::Files, QDir::Name);
  }
  QByteArray Fdf(const QString& sNazov) const { return CitajSubor(k.home.File(S("FDF/") + sNazov)); }
  QString Pole(const QString& sNazov, const QString& sPole) const {
    for (const auto& [s, sHodnota] : TSYS_FdfSubor::Polia(Fdf(sNazov)))
      if (s == sPole)
        return sHodnota;
    return S("(none)");
  }

  TPrehladMesKlient k{2012, 2};
  TFormularHost formulare{k.home};
  TSYS_DocumentOpener fOldOpener;
  QStringList aOtvorene;
};

// The lines of our own layout that show the statement of nine employees: the title,
// the month, line 2 of -7.05, line 4 (the nine employees' tax of 20.00) and the first
// employee with her income, premiums, tax and bonus.
const QStringList aStrana2012{S("Prehľad o príjmoch zo závislej činnosti (mesačný)"), S("Obdobie: 02/2012 riadny"),
                              S("2 -7,05"), S("4 172,95"), S("1 Ďurčová Ľudmila, 7000000000 500,00 27,00 20,00 0,00")};

} // namespace

// Nine employees without the first page's and the closing page's forms in PDF/: the
// first page, one employee file of three pages over the copy of the page form for
// page 1 and the closing page are written, each byte for byte as reviewed against
// the forms' field lists (the national letters of the first employee escaped, row 2
// of -7.05 as its sign, 7 and 05); nothing goes to the viewer, the statement prints
// on our own layout.
TEST(REP_MZDPrehladMesForm, Print2012OfNineEmployees) {
  TTlac2012 t(9);
  const QString sPdf = t.Tlac();
  EXPECT_EQ(t.k.t.Messages(), QString());
  const QStringList aSubory{S("prehlad12_1_050726093000.fdf"), S("prehlad12_2_0507260930001.fdf"),
                            S("prehlad12_pot_050726093000.fdf")};
  EXPECT_EQ(t.Subory(), aSubory);
  EXPECT_EQ(t.aOtvorene, QStringList());
  EXPECT_TRUE(QFile::exists(t.k.home.File(S("PDF/prehlad12_2_1.pdf"))));
  EXPECT_EQ(t.Pole(aSubory[0], S("I_r2z")) + u'|' + t.Pole(aSubory[0], S("I_r2")) + u'|' +
                t.Pole(aSubory[0], S("I_r2d")),
            S("-|7|05"));
  EXPECT_EQ(t.Pole(aSubory[1], S("pocet")), S("3"));
  EXPECT_EQ(t.Pole(aSubory[1], S("1.1.Priezvisko")), S("Ďurčová"));
  const char* aVzory[] = {"prehlad12_1.fdf", "prehlad12_2.fdf", "prehlad12_pot.fdf"};
  // The forms' paths lie in the test's program folder, written "PROGRAM" in the golden files.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/") + S(aVzory[i]),
                         t.Fdf(aSubory[i]).replace(t.k.home.File(S("PDF")).toUtf8(), "PROGRAM/PDF")),
              QString())
        << aVzory[i];
  EXPECT_EQ(TFormularHost::Riadky(sPdf, aStrana2012), aStrana2012) << PdfText(sPdf).toStdString();
}

// With the three forms in PDF/ the program fills them itself, each beside its FDF
// file, and hands the filled forms, whose pages show the values, to the viewer in
// their order.
TEST(REP_MZDPrehladMesForm, Print2012FillsTheFormsAtHand) {
  TTlac2012 t(9);
  t.formulare.Formular(S("prehlad12_1.pdf"), {S("DIC"), S("I_r4")});
  t.formulare.Formular(S("prehlad12_2.pdf"), {S("1.1.Priezvisko"), S("1.1.UhrnPrijmov")});
  t.formulare.Formular(S("prehlad12_pot.pdf"), {S("Mesiac")});
  t.Tlac(true);
  EXPECT_EQ(t.k.t.Messages(), QString());
  ASSERT_EQ(t.aOtvorene, QStringList({S("prehlad12_1_050726093000.pdf"), S("prehlad12_2_0507260930001.pdf"),
                                      S("prehlad12_pot_050726093000.pdf")}));
  using TPolia = QList<std::pair<QString, QString>>;
  const auto polia = [&t](int i) { return PolaPdf(t.k.home.File(S("FDF/") + t.aOtvorene[i])); };
  EXPECT_EQ(polia(0), TPolia({{S("DIC"), S("2020654321")}, {S("I_r4"), S("172")}}));
  EXPECT_EQ(polia(1), TPolia({{S("1.1.Priezvisko"), S("Ďurčová")}, {S("1.1.UhrnPrijmov"), S("500")}}));
  EXPECT_EQ(polia(2), TPolia({{S("Mesiac"), S("2")}}));
  // The filled page shows its values.
  for (const auto& [i, s] : {std::pair{0, "2020654321"}, {0, "172"}, {1, "500"}})
    EXPECT_TRUE(PdfText(t.k.home.File(S("FDF/") + t.aOtvorene[i])).contains(S(s))) << i << ' ' << s;
}

// 125 employees: two employee files, of 30 pages over the copy for page 1 and of 2
// pages over the copy for page 31. Without the page form in PDF/ nothing is copied
// and nothing stops: every file is written and the statement prints on our own layout.
TEST(REP_MZDPrehladMesForm, Print2012FilesOfThirtyPages) {
  {
    TTlac2012 t(125);
    t.Tlac();
    const QStringList a = t.Subory();
    ASSERT_EQ(a.size(), 4) << t.k.t.Messages().toStdString();
    EXPECT_EQ(t.Pole(a[1], S("pocet")), S("30"));
    EXPECT_EQ(t.Pole(a[1], S("30.strana")), S("30"));
    EXPECT_EQ(a[2], S("prehlad12_2_05072609300031.fdf"));
    EXPECT_EQ(t.Pole(a[2], S("pocet")), S("2"));
    EXPECT_EQ(t.Pole(a[2], S("1.strana")), S("31"));
    EXPECT_EQ(t.Pole(a[2], S("PocetStran")), S("32"));
    EXPECT_TRUE(QFile::exists(t.k.home.File(S("PDF/prehlad12_2_31.pdf"))));
  }
  TTlac2012 t(9);
  QFile::remove(t.k.home.File(S("PDF/prehlad12_2.pdf")));
  const QString sPdf = t.Tlac();
  EXPECT_EQ(t.k.t.Messages(), QString());
  EXPECT_EQ(t.Subory(), QStringList({S("prehlad12_1_050726093000.fdf"), S("prehlad12_2_0507260930001.fdf"),
                                     S("prehlad12_pot_050726093000.fdf")}));
  EXPECT_FALSE(QFile::exists(t.k.home.File(S("PDF/prehlad12_2_1.pdf"))));
  EXPECT_EQ(t.aOtvorene, QStringList());
  EXPECT_EQ(TFormularHost::Riadky(sPdf, aStrana2012), aStrana2012) << PdfText(sPdf).toStdString();
}
