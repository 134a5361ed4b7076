#include "reports/insurance/REP_MZDELDPForm.h"
#include "reports/insurance/REP_MZDEvlistDochForm.h"
#include "payroll/report_corrections/MZD_DochodListForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyZamestnanci.h"
#include "support/ReportTools.h"
#include "support/TempHome.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Employee 00001 (Novák Ján) in a firm whose working year is 2026, with the sheet's
// templates and form picture in the program folder; the clock at 10 March 2026.
struct TEvlist {
  TTempHome home;
  TClientSession t;
  TMzdyZamestnanci m{t, 3};
  TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S("00001"), S("7001011234"));
  TSYS_ReportForm host;

  TEvlist() {
    TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET meno = 'Ján', priezvisko = 'Novák', datum_nar = '1970-01-01', "
                   "obec = 'Martin' WHERE cislo_subjektu = :p"),
                 {{S("p"), z.nPracovnik}});
    t.owner.Exec(S("INSERT INTO ksz.firma (rok) VALUES (2026) ON CONFLICT DO NOTHING"));
    t.owner.Exec(S("UPDATE ksz.firma SET firma_nazov = 'Alfa s.r.o.', ico = '36123456', obec = 'Žilina' WHERE rok = 2026"));
    SablonyZostav(home, S("frx_mzd_eldp.xml"));
    SablonyZostav(home, S("frx_mzd_evlistdochod.xml"));
    SuboryProgramu(home, S("images"), S("evlist_dochod.jpg"));
  }
  ~TEvlist() { TSYS_Hodiny::Nastav({}); }
  // A month of the contract with its old-age base and scope, and a crown base of
  // the employee's pay of a month (the years up to 2008).
  void Uvazok(int nRok, int nMesiac, const char* sZaklad, const char* sRozsah) {
    t.owner.Exec(S("INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, rozsahsp, zakfond_sta) "
                   "VALUES (:u, :m, :p, 1, :r, :z)"),
                 {{S("u"), m.Register(930, nRok, S("u"))}, {S("m"), nMesiac}, {S("p"), z.nPracovnik},
                  {S("r"), S(sRozsah)}, {S("z"), S(sZaklad)}});
  }
  void Koruny(int nRok, int nMesiac, const char* sZaklad) {
    t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, skk_zakfond_sta) "
                   "VALUES (:v, :m, :p, 1, :z)"),
                 {{S("v"), m.Register(931, nRok, S("v"))}, {S("m"), nMesiac}, {S("p"), z.nPracovnik}, {S("z"), S(sZaklad)}});
  }
  QString Pdf(TREP_ParamForm& f, const char* sMeno) {
    const QString sPdf = QDir::temp().filePath(S(sMeno));
    QFile::remove(sPdf);
    TlacDoPdf(f, host, t.prompter, sPdf);
    return sPdf;
  }
};

// The rows of the sheet's table: year, sign, period, base, excluded days and base.
QStringList Riadky(TSYS_DataSet& d) {
  QStringList a;
  for (d.First(); !d.Eof(); d.Next())
    a << QStringList{d.FieldByName(S("ROK")).AsString(), d.FieldByName(S("ZNAK")).AsString(),
                     d.FieldByName(S("OD")).AsDate().toString(S("dd.MM.yyyy")),
                     d.FieldByName(S("DO")).AsDate().toString(S("dd.MM.yyyy")),
                     CurrToStrDot(d.FieldByName(S("VZ")).AsCurrency(), 2), d.FieldByName(S("DNI")).AsString(),
                     d.FieldByName(S("VZ2")).AsString()}
             .join(u' ');
  return a;
}

// The navigator's button of action n (First, Prior, Next, Last, Insert, Delete,
// Post, Cancel) clicked.
void Tlacidlo(TSYS_RiadkyForm& f, int n) {
  QAction* a = f.Navigator->actions().value(n);
  ASSERT_TRUE(a);
  QTest::mouseClick(f.Navigator->widgetForAction(a), Qt::LeftButton);
}

} // namespace

// A contract from 1.7.2007 ended 31.3.2012, printed in 2026: a row per year 2007 to
// 2012 only, the first from the start with the crown base of 2007, the last to the
// end; a month of scope "12" (an invalidly ended employment) counts into its year
// as the stored sheet counts it, one of scope "10" does not. The clerk types the
// employee by keys, ticks the corrective box, and in the row editor types the
// excluded days of 2007; the print shows them over the form picture with the
// sending date as ddmmyyyy.
TEST(REP_MZDEvlistDochForm, TheSheetOfAnEndedContract) {
  TEvlist e;
  e.m.Zmluva(e.z, 1, S("001"), QDate(2007, 7, 1), QDate(2012, 3, 31), Currency(40));
  e.Koruny(2006, 5, "9000");
  e.Koruny(2007, 7, "20000");
  e.Koruny(2007, 8, "25500.50");
  e.Uvazok(2010, 1, "1000", "11");
  e.Uvazok(2010, 2, "500", "12");
  e.Uvazok(2010, 3, "700", "10");
  e.Uvazok(2012, 1, "800", "11");
  TREP_MZDEvlistDochForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(902, 902)) << e.t.Messages().toStdString();
  EXPECT_EQ(f.tblParam.FieldByName(S("DATUM_ODOSLANIA")).AsDate(), QDate(2026, 3, 10));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  TKlavesnica::Napis(f.DBPracovnik_refer, S("00001"), TKlavesnica::TOdchod::Tab);
  ASSERT_EQ(f.cmbZmluva->count(), 1) << e.t.Messages().toStdString();
  f.chkOpravny->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.chkOpravny, Qt::Key_Space);
  ASSERT_TRUE(f.FBeforeOK()) << e.t.Messages().toStdString();

  QStringList aVypocitane;
  bool bEditor = false;
  OnModalWindow([&](QWidget* w) {
    auto* p = qobject_cast<TMZD_DochodListForm*>(w);
    ASSERT_NE(p, nullptr) << w->metaObject()->className();
    bEditor = true;
    aVypocitane = Riadky(f.tblDochodList);
    f.tblDochodList.First();
    TKlavesnica::Napis(p->findChild<QWidget*>(S("DNI")), S("14"), TKlavesnica::TOdchod::Tab);
    Tlacidlo(*p, 6);
    p->reject();
  });
  const QString sPdf = e.Pdf(f, "kolmarx-evlist-dochod.pdf");
  ASSERT_TRUE(bEditor) << e.t.Messages().toStdString();
  EXPECT_EQ(aVypocitane, (QStringList{S("2007 A 01.07.2007 31.12.2007 45500.50  "), S("2008 A 01.01.2008 31.12.2008 0.00  "),
                                      S("2009 A 01.01.2009 31.12.2009 0.00  "), S("2010 A 01.01.2010 31.12.2010 1500.00  "),
                                      S("2011 A 01.01.2011 31.12.2011 0.00  "), S("2012 A 01.01.2012 31.03.2012 800.00  ")}));
  EXPECT_EQ(e.t.MessageTexts(), QStringList());
  TSYS_Report& r = e.host.frxReport;
  EXPECT_EQ(r.Pages().front()->Background, SYS_Global->sExePath + S("images/evlist_dochod.jpg"));
  EXPECT_EQ(r.Variable(S("OPRAVNY")).toInt(), 1);
  EXPECT_EQ(r.Variable(S("DATUM_ODOSLANIA")).toString(), S("10032026"));
  const QString sText = PdfText(sPdf).simplified();
  for (const char* s : {"Novák", "Ján", "7001011234", "01.07.2007", "31.03.2012", "45 500,50", "1 500,00", "14", "10032026",
                        "Alfa s.r.o.", "36123456", "Žilina"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("2006"))) << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("2013"))) << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-evlist-dochod.png"))));
}

// An open contract runs to 31 December of the working year although its pay is not
// computed; "Tlač zostavy bez pozadia" prints the same sheet without the picture. A
// working year before 2004 gives no rows. No employee keeps the dialog with its
// message; an employee without contracts, and a base that cannot be read, fail the
// print with their cause before the row editor opens.
TEST(REP_MZDEvlistDochForm, OpenContractAndRefusals) {
  TEvlist e;
  e.m.Zmluva(e.z, 1, S("001"), QDate(2024, 5, 6), QDate(), Currency(40));
  TREP_MZDEvlistDochForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(902, 902));
  EXPECT_FALSE(f.FBeforeOK());
  EXPECT_EQ(e.t.MessageTexts(), QStringList{S("Nie je vybraný pracovník, pre ktorého sa má vytlačiť zostava !")});
  e.t.prompter.aMessages.clear();
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  TKlavesnica::Napis(f.DBPracovnik_refer, S("00001"), TKlavesnica::TOdchod::Tab);
  f.chkBezPozadia->setChecked(true);
  QStringList aRiadky;
  OnModalWindow([&](QWidget* w) {
    aRiadky = Riadky(f.tblDochodList);
    static_cast<QDialog*>(w)->reject();
  });
  e.Pdf(f, "kolmarx-evlist-otvorena.pdf");
  EXPECT_EQ(e.t.MessageTexts(), QStringList());
  EXPECT_EQ(aRiadky, (QStringList{S("2024 A 06.05.2024 31.12.2024 0.00  "), S("2025 A 01.01.2025 31.12.2025 0.00  "),
                                  S("2026 A 01.01.2026 31.12.2026 0.00  ")}));
  EXPECT_EQ(e.host.frxReport.Pages().front()->Background, QString());
  EXPECT_EQ(e.host.frxReport.Variable(S("OPRAVNY")).toInt(), 0);

  TSYS_DataSet d(nullptr, S("tblDochodList"));
  for (const char* s : {"ROK", "ZNAK"})
    d.AddField(S(s), TFieldType::String, 4);
  for (const char* s : {"OD", "DO"})
    d.AddField(S(s), TFieldType::DateTime);
  for (const char* s : {"VZ", "DNI", "VZ2"})
    d.AddField(S(s), TFieldType::Currency);
  TREP_MZDEvlistDochForm::Riadky(d, e.z.nPracovnik, 1, QDate(2001, 1, 1), QDate(), 2003);
  EXPECT_EQ(d.RecordCount(), 0);

  e.m.Zamestnanec(S("00002"));
  TREP_MZDEvlistDochForm g;
  g.FormCreate();
  ASSERT_TRUE(g.FInit(902, 902));
  ASSERT_TRUE(TKlavesnica::Zobraz(g));
  TKlavesnica::Napis(g.DBPracovnik_refer, S("00002"), TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(g.cmbZmluva->currentText(), QString()) << g.cmbZmluva->currentText().toStdString();
  // A row editor opened although the print failed is noted and closed.
  bool bEditor = false;
  QTimer::singleShot(0, qApp, [&] {
    if (auto* p = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      bEditor = true;
      p->reject();
    }
  });
  TlacDoPdf(g, e.host, e.t.prompter, QString());
  EXPECT_FALSE(bEditor);
  ASSERT_EQ(e.t.MessageTexts().size(), 1) << e.t.Messages().toStdString();
  EXPECT_TRUE(e.t.MessageTexts().front().startsWith(S("Chyba pri vytváraní zostavy !"))) << e.t.Messages().toStdString();

  // A base that cannot be read prints no sheet at all, rather than its rows so far.
  e.t.prompter.aMessages.clear();
  e.t.owner.Exec(S("ALTER TABLE ksz.mzd_uvazok RENAME COLUMN zakfond_sta TO zakfond_sta_x"));
  TlacDoPdf(f, e.host, e.t.prompter, QString());
  EXPECT_FALSE(bEditor);
  ASSERT_EQ(e.t.MessageTexts().size(), 1) << e.t.Messages().toStdString();
  EXPECT_TRUE(e.t.MessageTexts().front().startsWith(S("Chyba pri vytváraní zostavy !"))) << e.t.Messages().toStdString();
  EXPECT_TRUE(e.t.MessageTexts().front().contains(S("zakfond_sta"))) << e.t.Messages().toStdString();
}

// The stored sheet's print of the overview's current record, two records marked:
// the labels name its employee and contract, the print shows its header and lines
// in year order over the picture, the corrective mark crossed. Without a current
// record the dialog refuses.
TEST(REP_MZDELDPForm, TheCurrentStoredSheet) {
  TEvlist e;
  QList<int> aSheets;
  for (const char* sPriezvisko : {"Prvý", "Druhý"}) {
    const int n = e.m.Register(937, 2026, S(sPriezvisko));
    e.t.owner.Exec(S("INSERT INTO ksz.mzd_eldp_hlavicka (cislo_subjektu, pracovnik, zmluva, opravny, zec_priezvisko, "
                     "zec_meno, zec_rc, zam_nazov, zam_ico, zec_zac_ppv, datum_odoslania, zec_sup_cislo, zec_or_cislo) VALUES "
                     "(:n, :p, 3, 'A', :pr, 'Ján', '7001011234', 'Alfa s.r.o.', '12345678', '2015-03-15', '2026-01-15', "
                     "'12', '3A')"),
                   {{S("n"), n}, {S("p"), e.z.nPracovnik}, {S("pr"), S(sPriezvisko)}});
    aSheets << n;
  }
  e.t.owner.Exec(S("INSERT INTO ksz.mzd_eldp_polozka (cislo_subjektu, riadok, rok, znak, obdobie_od, obdobie_do, vz, "
                   "dni_vyluc) VALUES (:n, 70, 2016, 'A', '2016-01-01', '2016-06-30', 6543.21, 3), "
                   "(:n, 50, 2015, 'A', '2015-03-15', '2015-12-31', 1234.5, 0)"),
                 {{S("n"), aSheets[1]}});
  TREP_MZDELDPForm f;
  f.FormCreate();
  f.aSubjekty = aSheets;
  f.nPocetSub = 2;
  f.nSubjektAkt = aSheets[1];
  ASSERT_TRUE(f.FInit(936, 937)) << e.t.Messages().toStdString();
  EXPECT_EQ(f.lblPracovnik->text(), S("00001 - ") + e.t.owner.Value(S("SELECT nazov FROM ksz.subjekty WHERE "
                                                                      "cislo_subjektu = :p"), {{S("p"), e.z.nPracovnik}}).toString());
  EXPECT_EQ(f.lblZmluva->text(), S("3"));
  const QString sPdf = e.Pdf(f, "kolmarx-eldp.pdf");
  EXPECT_EQ(e.t.MessageTexts(), QStringList());
  EXPECT_EQ(e.host.frxReport.Pages().front()->Background, SYS_Global->sExePath + S("images/evlist_dochod.jpg"));
  const QString sText = PdfText(sPdf).simplified();
  for (const char* s : {"Druhý", "12345678", "12/3A", "15.03.2015", "1 234,50", "6 543,21", "15.01.2026", "X"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("Prvý"))) << sText.toStdString();
  // The employer's house numbers are not set: no lone separator.
  EXPECT_FALSE(sText.contains(S(" / "))) << sText.toStdString();
  EXPECT_LT(sText.indexOf(S("2015")), sText.indexOf(S("2016"))) << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-eldp.png"))));

  e.t.prompter.aMessages.clear();
  TREP_MZDELDPForm g;
  g.FormCreate();
  EXPECT_FALSE(g.FInit(936, 937));
  EXPECT_EQ(e.t.MessageTexts(), QStringList{S("Označte prosím práve jeden ELDP na tlač !")});
}
