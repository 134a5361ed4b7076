#include "reports/certificates/REP_MZDPotPredFdf.h"
#include "reports/certificates/REP_MZDPotPredForm.h"
#include "reports/certificates/TlacivoKlient.h"
#include "reports/tax/HlasenieKlient.h"

#include "payroll/report_corrections/MZD_PotUpravaNovaForm.h"
#include "support/AcroForm.h"
#include "support/FormularHost.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/forms/SYS_RiadkyForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QVariant Suma(const char* s) { return CurrVar(Currency(S(s))); }

// The certificate's dialog over the annual statement's client of working year nRok
// (the firm "Ryba s.r.o." of Bratislava), with computed pay, income lines and
// children written straight into their tables.
struct TPotvrdenieKlient {
  explicit TPotvrdenieKlient(int nRok = 2025) : h(nRok) {
    QDir().mkpath(h.k.home.File(S("FDF")));
    Nainstaluj(h.k.home, {"reports/frx_mzd_potpred.xml", "reports/frx_mzd_potpred_nove.xml",
                          "images/mz_potvrdenie_o_prijme.jpg", "images/mz_potvrdenie_o_prijme_nove.jpg"});
  }
  // A computed-pay row of month nMesiac with the columns aStlpce (name, amount).
  void Vypocet(int nPracovnik, int nMesiac, const QList<std::pair<const char*, const char*>>& aStlpce) {
    TSYS_Params p{{S("n"), Register(931, h.k.nRok, S("1"))}, {S("m"), nMesiac}, {S("p"), nPracovnik}};
    QStringList aMena, aHodnoty;
    for (const auto& [s, v] : aStlpce) {
      aMena << S(s);
      aHodnoty << u':' + S(s);
      p.Set(S(s), Suma(v));
    }
    h.k.t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, %1) VALUES (:n, :m, :p, %2)")
                         .arg(aMena.join(u','), aHodnoty.join(u',')),
                     p);
  }
  // An income line of a wage type of special type 3 (exempt income) in month 1.
  void Oslobodeny(int nPracovnik, const char* sSuma) {
    const int nDruh = Register(908, h.k.nRok, S("150"));
    h.k.t.owner.Exec(S("INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, typ_spec) VALUES (:n, '3')"), {{S("n"), nDruh}});
    const int nPrijem = Register(925, h.k.nRok, S("1"));
    h.k.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES "
                       "(:n, :p, 99, 1)"),
                     {{S("n"), nPrijem}, {S("p"), nPracovnik}});
    h.k.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:n, 1, :dm, :s)"),
                     {{S("n"), nPrijem}, {S("dm"), nDruh}, {S("s"), Suma(sSuma)}});
  }
  int Register(int nZlozka, const QVariant& rok, const QString& sRefer) {
    return h.k.t.owner
        .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                 "(:zlozka, :rok, :refer, :refer, 0, 0) RETURNING cislo_subjektu"),
               {{S("zlozka"), nZlozka}, {S("rok"), rok}, {S("refer"), sRefer}})
        .toInt();
  }
  TREP_MZDPotPredForm& Otvor() {
    f.FormCreate();
    EXPECT_TRUE(f.FInit(902, 902)) << h.k.t.Messages().toStdString();
    return f;
  }
  // The run as the launcher starts it: "Tlač do PDF" when bPdf.
  void Spusti(bool bPdf) {
    f.bCreatePDF = bPdf;
    f.FRun();
  }
  QStringList Fdf() const {
    return QDir(h.k.home.File(S("FDF"))).entryList({S("*.fdf")}, QDir::Files, QDir::Name);
  }
  // A row of tblPot by the employee's surname.
  TSYS_DataSet& Riadok(const char* sPriezvisko) {
    EXPECT_TRUE(f.tblPot.Locate(S("PRIEZVISKO"), S(sPriezvisko))) << sPriezvisko;
    return f.tblPot;
  }

  THlasenieKlient h;
  TREP_MZDPotPredForm f;
};

QString Hodnota(const QList<std::pair<QString, QString>>& a, const QString& sPole) {
  for (const auto& [s, v] : a)
    if (s == sPole)
      return v;
  return S("<chýba>");
}

} // namespace

// The rows of three employees of 2025: months with income (a tax advance alone
// counts), the exempt income of row 09, agreements, the contributions capped by the
// counted funds with the health top-up and the corrections, the rows of an irregular
// income left out of the sums, and the children: a girl's month raised by 50, a child
// whose bonus totals 0 gets no slot while its months count.
TEST(REP_MZDPotPredForm, RowsOfTheYear) {
  TPotvrdenieKlient d;
  THlasenieKlient& h = d.h;
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  d.Vypocet(a, 1, {{"brutto_d", "1000"}, {"dan", "50"}, {"fond_zdr", "400"}, {"fond_nem", "100"}, {"fond_sta", "300"},
                   {"fond_inv", "100"}, {"fond_nez", "100"}, {"fondy_d", "1020"}, {"rzzp", "50"}, {"odpoc", "100"},
                   {"fond_doc", "20"}, {"fond_doc_pod", "5"}});
  d.Vypocet(a, 2, {{"brutto_d", "1000"}, {"dan", "50"}, {"odpoc", "100"}});
  d.Vypocet(a, 3, {{"brutto_d", "1000"}, {"dan", "50"}});
  d.Vypocet(a, 3, {{"brutto_d", "500"}, {"brutto_zs", "500"}, {"fond_zdr", "999"}, {"dan", "40"}});
  d.Vypocet(a, 5, {{"brutto_d", "0"}, {"dan", "30"}});
  h.Zrazka(a, 4, h.Druh("494"), "10");
  h.Zmluva(a, 7, "003", "300");
  d.Oslobodeny(a, "250");
  h.Dieta(a, 1, "Eva Adamová", QDate(2015, 3, 7), "1234", 'Z', {{1, "100"}, {2, "100"}, {3, "100"}});
  h.Dieta(a, 2, "Adam Adam", QDate(2018, 1, 2), "0011", 'M', {{1, "20"}, {2, "-20"}});
  const int b = h.Zamestnanec("Bednár", "Ján", "7703031111");
  for (int m = 1; m <= 12; ++m)
    d.Vypocet(b, m, {{"brutto_d", "1500"}, {"dan", "100"}});
  const int c = h.Zamestnanec("Cibula", "Karol", "6601012222");
  d.Vypocet(c, 6, {{"brutto_d", "800"}, {"fond_zdr", "200"}, {"fondy_d", "150"}, {"rzzp", "-30"}});
  d.Otvor();
  d.f.Zber();
  EXPECT_EQ(d.f.tblPot.RecordCount(), 3);
  EXPECT_EQ(d.f.nPrikazov, 5);

  struct TCase {
    const char* sPriezvisko;
    const char* sPole;
    const char* sHodnota;
  } const aCases[] = {
      {"Adamová", "MESIACE", "1-3,5"},     {"Adamová", "MESIACZ", "1-2"},
      {"Adamová", "ZUCTOVANE0", ""},       {"Adamová", "ZUCTOVANE1", "x"},
      {"Adamová", "ZUCTOVANE3", "x"},      {"Adamová", "ZUCTOVANE4", ""},
      {"Adamová", "ZUCTOVANE5", "x"},      {"Adamová", "R01", "3005.0000"},
      {"Adamová", "R01a", "300.0000"},     {"Adamová", "R02", "1030.0000"},
      {"Adamová", "R02a", "600.0000"},     {"Adamová", "R02b", "400.0000"},
      {"Adamová", "R04", "180.0000"},      {"Adamová", "R09", "250.0000"},
      {"Adamová", "R10", "200.0000"},      {"Adamová", "R11", "20.0000"},
      {"Adamová", "BONUS_MES_1", "120.0000"}, {"Adamová", "BONUS_MES_2", "80.0000"},
      {"Adamová", "BONUS1POLROK", "300.0000"}, {"Adamová", "DETI1", "Eva Adamová|155307/1234~1-3~300,00"},
      {"Adamová", "DETI2", "~~"},          {"Bednár", "MESIACE", "1-12"},
      {"Bednár", "ZUCTOVANE0", "x"},       {"Bednár", "ZUCTOVANE12", ""},
      {"Bednár", "R01", "18000.0000"},     {"Cibula", "R02", "150.0000"},
      {"Cibula", "MESIACE", "6"},
  };
  for (const TCase& t : aCases) {
    TSYS_DataSet& r = d.Riadok(t.sPriezvisko);
    const TSYS_Field& p = r.FieldByName(S(t.sPole));
    EXPECT_EQ(p.DataType() == TFieldType::Currency ? p.AsCurrency().ToNumeric() : p.AsString(), S(t.sHodnota))
        << t.sPriezvisko << " " << t.sPole;
  }
  // Only the girl has a slot: her date with the month raised by 50, her months.
  ASSERT_EQ(d.f.tblDeti.RecordCount(), 1);
  d.f.tblDeti.First();
  EXPECT_EQ(d.f.tblDeti.FieldByName(S("RC1")).AsString(), S("155307"));
  EXPECT_EQ(d.f.tblDeti.FieldByName(S("ID")).AsInteger(), 1);
  EXPECT_EQ(d.f.tblDeti.FieldByName(S("BONUS3")).AsString(), S("x"));
  EXPECT_EQ(d.f.tblDeti.FieldByName(S("BONUS4")).AsString(), QString());
  // Ordered by personal number: the surnames are the codes here.
  d.f.tblPot.First();
  EXPECT_EQ(d.f.tblPot.FieldByName(S("REFER")).AsString(), S("Adamová"));
  EXPECT_EQ(h.k.t.Messages(), QString());
}

// "tlačiť pre označených zamestnancov" with no marked record collects nobody; with
// one marked, only him, in a statement count that does not grow.
TEST(REP_MZDPotPredForm, MarkedEmployeesOnly) {
  TPotvrdenieKlient d;
  const int a = d.h.Zamestnanec("Adamová", "Jana", "8555141234");
  const int b = d.h.Zamestnanec("Bednár", "Ján", "7703031111");
  for (int n : {a, b})
    d.Vypocet(n, 1, {{"brutto_d", "1000"}, {"dan", "50"}});
  d.Otvor();
  d.f.chkOznacene->click();
  d.f.Zber();
  EXPECT_EQ(d.f.tblPot.RecordCount(), 0);
  d.f.aSubjekty = {b};
  d.f.Zber();
  ASSERT_EQ(d.f.tblPot.RecordCount(), 1);
  EXPECT_EQ(d.f.tblPot.FieldByName(S("PRIEZVISKO")).AsString(), S("Bednár"));
  EXPECT_EQ(d.f.nPrikazov, 5);
}

// Two main contract lines of one employee in two units give one certificate, with
// the unit of the lower contract number and the year's full sums; a filter on the
// other unit finds nobody.
TEST(REP_MZDPotPredForm, OneRowForTwoMainContractLines) {
  TPotvrdenieKlient d;
  const int a = d.h.Zamestnanec("Adamová", "Jana", "8555141234");
  d.Vypocet(a, 1, {{"brutto_d", "1000"}, {"dan", "50"}});
  d.Vypocet(a, 2, {{"brutto_d", "500"}, {"dan", "20"}});
  const int nHlavicka = d.Register(924, QVariant(), S("1"));
  d.h.k.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik) VALUES (:n, :p)"),
                     {{S("n"), nHlavicka}, {S("p"), a}});
  for (const auto& [nZmluva, nUtvar] : {std::pair{2, 702}, std::pair{1, 701}})
    d.h.k.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, utvar) "
                         "VALUES (:n, :r, :z, 'A', :u)"),
                       {{S("n"), nHlavicka}, {S("r"), nZmluva}, {S("z"), nZmluva}, {S("u"), nUtvar}});
  d.Otvor();
  const struct {
    int nUtvar, nRiadkov;
  } aCases[] = {{0, 1}, {701, 1}, {702, 0}};
  for (const auto& c : aCases) {
    d.f.tblParam.Edit();
    d.f.tblParam.FieldByName(S("UTVAR")).SetAsInteger(c.nUtvar);
    d.f.tblParam.Post();
    d.f.Zber();
    ASSERT_EQ(d.f.tblPot.RecordCount(), c.nRiadkov) << c.nUtvar;
    if (c.nRiadkov == 0)
      continue;
    EXPECT_EQ(d.f.tblPot.FieldByName(S("UTVAR")).AsInteger(), 701) << c.nUtvar;
    EXPECT_EQ(d.f.tblPot.FieldByName(S("R01")).AsCurrency().ToNumeric(), S("1500.0000")) << c.nUtvar;
  }
  EXPECT_EQ(d.h.k.t.Messages(), QString());
}

// The PDF route of 21 employees: the question names two files; "No" writes none;
// "Yes" empties what earlier runs left (another print's file stays) and writes two
// files of 20 and 1 employees over copies of the blank form, each filled and opened.
// The single employee's file is its golden: an amount of -12.30 in two fields, 0 in
// none, a birth number of zeros replaced by the date of birth.
TEST(REP_MZDPotPredForm, FormOfTwentyOneEmployees) {
  TPotvrdenieKlient d;
  TFormularHost formulare(d.h.k.home);
  formulare.Formular(S("potvrdenie_23_multi.pdf"), {S("print"), S("pocet")});
  for (int i = 1; i <= 20; ++i) {
    const QByteArray s = QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
    d.Vypocet(d.h.Zamestnanec(s.constData(), "Ján", "8001011111"), 1, {{"brutto_d", "1000"}, {"dan", "50"}});
  }
  const int z = d.h.Zamestnanec("Žltá (ml.)", "Oľga", "0000000000");
  d.Vypocet(z, 2, {{"brutto_d", "1234.5"}, {"dan", "-12.30"}});
  const QString sFdf = d.h.k.home.File(S("FDF/"));
  const QString sCudzi = sFdf + S("x.fdf");
  const QString sStary = sFdf + S("potvrdenie_23_multi_0123456789ABCDEF0123456789ABCDEF_010125101010.fdf");
  for (const QString& s : {sCudzi, sStary}) {
    QFile f(s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  d.Otvor();
  d.f.edtTelefon->setText(S("0905 111 222"));
  d.h.k.t.prompter.Expect(S("Aplikácia otvorí 2x Acrobat Reader"), TAnswer::No);
  d.Spusti(true);
  EXPECT_EQ(d.Fdf(), (QStringList{S("potvrdenie_23_multi_0123456789ABCDEF0123456789ABCDEF_010125101010.fdf"), S("x.fdf")}));

  TOtvorene otvorene;
  d.h.k.t.prompter.Expect(S("Aplikácia otvorí 2x Acrobat Reader s PDF súborom potvrdenia pre zvolených zamestnancov "
                            "(max. 20 zamestnancov / PDF), skutočne chcete pokračovať ?"),
                          TAnswer::Yes);
  d.Spusti(true);
  EXPECT_EQ(d.h.k.t.Messages(), QString());
  EXPECT_TRUE(QFile::exists(sCudzi));
  EXPECT_FALSE(QFile::exists(sStary));
  QStringList aNase = d.Fdf();
  aNase.removeAll(S("x.fdf"));
  ASSERT_EQ(aNase.size(), 2);
  static const QRegularExpression re(S("^potvrdenie_23_multi_[0-9A-F]{32}_050726093000\\.fdf$"));
  QList<QByteArray> aObsah;
  for (const QString& s : aNase) {
    EXPECT_TRUE(re.match(s).hasMatch()) << s.toStdString();
    EXPECT_TRUE(QFile::exists(sFdf + QString(s).replace(S(".fdf"), S(".pdf"))));
    aObsah << FileContent(sFdf + s);
  }
  // The two files in their order of writing: the one of 20, then the one of 1.
  if (Hodnota(TSYS_FdfSubor::Polia(aObsah[0]), S("pocet")) != S("20"))
    std::swap(aObsah[0], aObsah[1]);
  EXPECT_EQ(Hodnota(TSYS_FdfSubor::Polia(aObsah[0]), S("pocet")), S("20"));
  const auto polia = TSYS_FdfSubor::Polia(aObsah[1]);
  EXPECT_EQ(Hodnota(polia, S("pocet")), S("1"));
  EXPECT_EQ(Hodnota(polia, S("1.1.04")), S("-12"));
  EXPECT_EQ(Hodnota(polia, S("1.1.04d")), S("30"));
  EXPECT_EQ(Hodnota(polia, S("1.1.01")), S("1234"));
  EXPECT_EQ(Hodnota(polia, S("1.1.01d")), S("50"));
  EXPECT_EQ(Hodnota(polia, S("1.1.02")), QString());
  EXPECT_EQ(Hodnota(polia, S("1.1.02d")), QString());
  EXPECT_EQ(Hodnota(polia, S("1.1.p01_a")), QString());
  EXPECT_EQ(Hodnota(polia, S("1.1.p02_den")), S("14"));
  EXPECT_EQ(Hodnota(polia, S("1.1.p02_rok")), S("80"));
  EXPECT_EQ(Hodnota(polia, S("1.2.z_vypracoval")), S("Eva Malá, 0905 111 222"));
  EXPECT_EQ(Hodnota(polia, S("1.2.13-4e12")), QString());
  // The golden with this run's form copy and the blank form's ID put in.
  const QString sKopia = sFdf + QString(aNase[aObsah[1] == FileContent(sFdf + aNase[0]) ? 0 : 1]).replace(S(".fdf"), S(".pdf"));
  QByteArray aGolden = aObsah[1];
  aGolden.replace(sKopia.toUtf8(), "<KOPIA>");
  aGolden.replace(TSYS_FdfSubor::IdFormulara(d.h.k.home.File(S("PDF/potvrdenie_23_multi.pdf"))).toUtf8(), "<ID>");
  EXPECT_EQ(GoldenDiff(S("tests/reports/certificates/golden/potvrdenie_1.fdf"), aGolden), QString());
  // Both filled forms opened, each with its count.
  EXPECT_EQ(otvorene.aSubory.size(), 2);
  for (const QString& s : otvorene.aSubory) {
    const auto a = PolaPdf(sFdf + s);
    EXPECT_TRUE(Hodnota(a, S("pocet")) == S("20") || Hodnota(a, S("pocet")) == S("1")) << s.toStdString();
  }
}

// Without the blank form the run fails naming it, and what an earlier run left stays.
TEST(REP_MZDPotPredForm, MissingBlankForm) {
  TPotvrdenieKlient d;
  d.Vypocet(d.h.Zamestnanec("Adamová", "Jana", "8555141234"), 1, {{"brutto_d", "1000"}});
  const QString sStary =
      d.h.k.home.File(S("FDF/potvrdenie_23_multi_0123456789ABCDEF0123456789ABCDEF_010125101010.fdf"));
  QFile f(sStary);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  d.Otvor();
  OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
  d.Spusti(true);
  const QString s = d.h.k.t.Messages();
  EXPECT_TRUE(s.contains(S("Chyba pri vytváraní zostavy !"))) << s.toStdString();
  EXPECT_TRUE(s.contains(S("PDF/potvrdenie_23_multi.pdf"))) << s.toStdString();
  EXPECT_EQ(d.Fdf(), QStringList{QFileInfo(sStary).fileName()});
}

// One employee, run from the report list as the user runs it: the launcher offers
// the official form only and "Tlač do PDF" is pressed by key; the review form of
// 2022 on comes up, where the user types a difference into row 04 and saves it; the
// file's row 04 carries it, row 03 the income less the contributions with their
// differences.
TEST(REP_MZDPotPredForm, ReviewedRowReachesTheForm) {
  TPotvrdenieKlient d;
  TFormularHost formulare(d.h.k.home);
  formulare.Formular(S("potvrdenie_23_multi.pdf"), {S("print")});
  d.Vypocet(d.h.Zamestnanec("Adamová", "Jana", "8555141234"), 1,
            {{"brutto_d", "1000"}, {"dan", "50"}, {"fond_zdr", "100"}, {"fondy_d", "100"}});
  TOtvorene otvorene;
  bool bUkazany = false, bVidene = false;
  InstallSYS_ZostavyForm();
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    ASSERT_NE(dynamic_cast<TREP_MZDPotPredForm*>(pLauncher->frmZost.get()), nullptr);
    bUkazany = true;
    EXPECT_FALSE(pLauncher->btnObrazovka->isEnabled());
    EXPECT_FALSE(pLauncher->btnTlaciaren->isEnabled());
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    OnModalWindow([&bVidene](QWidget* p) {
      auto* f = qobject_cast<TMZD_PotUpravaNovaForm*>(p);
      ASSERT_NE(f, nullptr);
      bVidene = true;
      TKlavesnica::Napis(f->findChild<QWidget*>(S("R04_ROZ")), S("12,50"), TKlavesnica::TOdchod::Tab);
      QAction* a = f->Navigator->actions().value(6);
      QTest::mouseClick(f->Navigator->widgetForAction(a), Qt::LeftButton);
      QTest::keyClick(f, Qt::Key_Escape);
    });
    // The launcher's output buttons have no accelerator: the user moves to the
    // button and presses it with the space bar.
    pLauncher->btnDesign->setFocus();
    QTest::keyClick(pLauncher->btnDesign, Qt::Key_Space);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, 90230, {}, 0);
  ASSERT_TRUE(bUkazany);
  EXPECT_TRUE(bVidene);
  EXPECT_EQ(d.h.k.t.Messages(), QString());
  const QStringList a = d.Fdf();
  ASSERT_EQ(a.size(), 1);
  const auto polia = TSYS_FdfSubor::Polia(FileContent(d.h.k.home.File(S("FDF/")) + a[0]));
  EXPECT_EQ(Hodnota(polia, S("1.1.04")), S("62"));
  EXPECT_EQ(Hodnota(polia, S("1.1.04d")), S("50"));
  EXPECT_EQ(Hodnota(polia, S("1.1.03")), S("900"));
  EXPECT_EQ(Hodnota(polia, S("1.2.z05")), S("Ryba s.r.o."));
}

// The report route: the template and picture of the year's form, the dialog's
// employer edits as its variables; a working year before 2022 takes the older ones
// and offers no PDF route.
TEST(REP_MZDPotPredForm, ReportOverTheFormPicture) {
  for (const int nRok : {2025, 2021}) {
    SCOPED_TRACE(nRok);
    TPotvrdenieKlient d(nRok);
    TFormularHost formulare(d.h.k.home);
    d.Vypocet(d.h.Zamestnanec("Adamová", "Jana", "8555141234"), 1, {{"brutto_d", "1000"}});
    d.Vypocet(d.h.Zamestnanec("Bednár", "Ján", "7703031111"), 1, {{"brutto_d", "2000"}});
    d.Otvor();
    EXPECT_EQ(d.f.FCreateFDF(), nRok >= 2023);
    d.f.edtZam2->setText(S("Iná firma"));
    d.Spusti(false);
    EXPECT_EQ(d.h.k.t.Messages(), QString());
    const TSYS_Report& r = formulare.host.frxReport;
    ASSERT_FALSE(r.Pages().empty());
    EXPECT_EQ(r.Pages().front()->Background,
              d.h.k.home.File(nRok >= 2022 ? S("images/mz_potvrdenie_o_prijme_nove.jpg") : S("images/mz_potvrdenie_o_prijme.jpg")));
    EXPECT_EQ(r.Variable(S("ZAM2")).toString(), S("Iná firma"));
    EXPECT_EQ(r.Variable(S("OBDOBIE")).toString(), QString::number(nRok));
    ASSERT_TRUE(formulare.host.pPreview);
    const auto& report = formulare.host.pPreview->Report();
    EXPECT_EQ(report.PageCount(), 2);
    const QStringList aTexty = TextyNahladu(formulare);
    for (const char* s : {"Adamová Jana ", "2 000,00", "Iná firma, DIČ 2020654321, Rybárska 7 81101 Bratislava"})
      EXPECT_TRUE(aTexty.contains(S(s))) << s << '\n' << aTexty.join(u'|').toStdString();
    if (qEnvironmentVariableIsSet("KOLMARX_POTVRDENIE_PNG"))
      report.Render(0, 96).save(qEnvironmentVariable("KOLMARX_POTVRDENIE_PNG") + QString::number(nRok) + S(".png"));
    formulare.host.pPreview->close();
  }
}
