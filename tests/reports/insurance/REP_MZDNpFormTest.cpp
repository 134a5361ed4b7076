#include "VppDialog.h"
#include "reports/insurance/REP_MZDNpUdaje.h"
#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SuborTestu.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TStlpce = TSocPoistKlient::TStlpce;

// One apportioned month: the bases and premiums of the sickness and the old-age
// fund (the employee's, then the employer's), the days and the type.
TStlpce Riadok(int nRok, int nMesiac, const char* sNem, const char* sSta, const char* sNemZ, const char* sNemP,
               const char* sStaZ, const char* sStaP, const TStlpce& aDalsie = {}) {
  return TStlpce{{S("rok_roz"), nRok},          {S("mesiac_roz"), nMesiac},      {S("zakfond_nem"), S(sNem)},
                 {S("zakfond_sta"), S(sSta)},   {S("fond_nem"), S(sNemZ)},       {S("fond_nem_pod"), S(sNemP)},
                 {S("fond_sta"), S(sStaZ)},     {S("fond_sta_pod"), S(sStaP)},   {S("dni"), 30},
                 {S("typ_zam"), S("ZEC")},      {S("po_skonceni"), S("N")}} +
         aDalsie;
}

// The report of December of nRok (payroll month 13) by the firm "Novák & syn":
// Novák's income apportioned to November and December, Kováč's to December only,
// without hours; the fill-in date 5 January of the next year.
struct TVpp : TVppDialog {
  explicit TVpp(int nRok, int nMesiac = 12) : TVppDialog(nRok, 13) {
    k.Konfiguracia({{S("icz"), S("1234567890")}});
    k.Firma(S("Novák & syn"));
    Rozpocet(k.Zamestnanec(S("Novák Peter"), S("8001011111")), nMesiac,
             {Riadok(nRok, 11, "300.00", "300.00", "4.20", "4.20", "12.00", "42.00", {{S("pocet_hodin"), 160}}),
              Riadok(nRok, 12, "200.00", "200.00", "2.80", "2.80", "8.00", "28.00", {{S("pocet_hodin"), 120}})});
    Rozpocet(k.Zamestnanec(S("Kováč Ján"), S("7505052222")), nMesiac,
             {Riadok(nRok, 12, "0", "150.00", "0", "0", "6.00", "21.00")});
    Mesiac(nMesiac);
    f.edtVyplnil->setText(S("Eva Mzdárová"));
    f.tblParam.FieldByName(S("VYPLNENIE")).SetAsDateTime(QDateTime(QDate(nRok + 1, 1, 5), QTime()));
  }
};

// What the agency's published schema of 2026 (tests/xsd/VPP-v2026.xsd) says of the
// written file sSubor, empty when it is valid: read from a copy whose tests' host
// is put back to the agency's own, whose namespace the schema names.
QString Schema2026(const TVppDialog& d, const QString& sSubor) {
  QByteArray a = CitajSubor(d.Xml(sSubor));
  const QByteArray aTest = "http://socpoist.test.invalid/xsd/vpp2026";
  if (!a.contains("xmlns=\"" + aTest + '"'))
    return S("not a report of 2026 with the tests' host: ") + sSubor;
  a.replace(aTest, "http://socpoist.sk/xsd/vpp2026");
  const QString sKopia = d.Xml(sSubor) + S(".socpoist.xml");
  ZapisSubor(sKopia, a);
  return XsdError(sKopia, S("VPP-v2026.xsd"));
}

QString Vzor(const QString& sNazov, const QByteArray& aObsah) {
  return GoldenDiff(S("tests/reports/insurance/golden/") + sNazov, aObsah);
}

} // namespace

// December 2025 goes to the writer of 2026, filed for January 2026: the totals of
// the three lines, the rows by name (Kováč's base without hours 999), no pfp
// without a short-time work row, the firm's "&" escaped; byte for byte as
// reviewed, and valid against the agency's schema.
TEST(REP_MZDNpForm, December2025IsTheReportOfJanuary2026) {
  TVpp d(2025);
  const QString sSubor = S("vzor_VPP_202601_R.xml");
  const QByteArray a = d.Export(sSubor);
  EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)});
  EXPECT_EQ(Vzor(sSubor, a), QString());
  const QString s = QString::fromUtf8(a);
  for (const char* sCast : {"<vpp xmlns=\"http://socpoist.test.invalid/xsd/vpp2026\"", "<cisloVykazu>01992026</cisloVykazu>",
                            "<npZamtel>7.00</npZamtel>", "<npZamnec>7.00</npZamnec>", "<spZamtel>91.00</spZamtel>",
                            "<spZamnec>26.00</spZamnec>", "<spoluPoistne>131.00</spoluPoistne>", "Novák &amp; syn",
                            "pc=\"1\" obdobie=\"122025\" rc=\"7505052222\""})
    EXPECT_TRUE(s.contains(S(sCast))) << sCast << '\n' << s.toStdString();
  EXPECT_FALSE(s.contains(S("<pfp>")));
  EXPECT_FALSE(s.contains(S("pocDniStrajku")));
  EXPECT_EQ(Schema2026(d, sSubor), QString());
  EXPECT_EQ(d.f.sTypVykazu, S("0322"));
}

// The writer and the form code by the period of payment.
TEST(REP_MZDNpForm, WriterByThePeriodOfPayment) {
  const struct {
    int nRok, nMesiac;
    const char* sSubor;
    const char* sVerzia;
    const char* sKod;
  } aPripady[] = {{2025, 11, "vzor_VPP_202512_R.xml", "vpp2023", "0322"},
                  {2022, 12, "vzor_VPP_202301_R.xml", "vpp2023", "0322"},
                  {2022, 2, "vzor_VPP_202203_R.xml", "vpp2022", "0322"},
                  {2022, 1, "vzor_VPP_202202_R.xml", "vpp2021", "0121"}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sSubor);
    TVpp d(p.nRok, p.nMesiac);
    const QString s = QString::fromUtf8(d.Export(S(p.sSubor)));
    EXPECT_TRUE(s.contains(S("xmlns=\"http://socpoist.test.invalid/xsd/%1\"").arg(S(p.sVerzia)))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("VPP-v%1.xsd").arg(S(p.sVerzia).mid(3)))) << s.toStdString();
    EXPECT_EQ(d.f.sTypVykazu, S(p.sKod));
    EXPECT_EQ(Vzor(S(p.sSubor), s.toUtf8()), QString());
  }
  const struct {
    int nRok, nMesiac;
    const char* sKod;
  } aKody[] = {{2025, 12, "0322"}, {2022, 2, "0322"}, {2022, 1, "0121"}, {2020, 12, "0121"}, {2020, 11, "0114"},
               {2013, 12, "0114"}, {2013, 11, "0113"}, {2012, 12, "0113"}, {2012, 11, "0111"}, {2008, 3, "0111"}};
  for (const auto& p : aKody)
    EXPECT_EQ(TREP_MZDNpUdaje::GetKodVykazu(p.nRok, p.nMesiac), S(p.sKod)) << p.nRok << '/' << p.nMesiac;
}

// A short-time work row of April 2022 (its line apportioned to April) writes the
// fund's block and the row's base and premium; the writer of 2021 (January 2022)
// never does, and its total lacks the fund's premium.
TEST(REP_MZDNpForm, ShortTimeWorkRow) {
  const TStlpce aPfp{{S("zakfond_pfp"), S("300.00")}, {S("fond_pfp_pod"), S("1.50")}};
  {
    TVppDialog d(2022, 13);
    d.k.Konfiguracia({{S("icz"), S("1234567890")}});
    d.Rozpocet(d.k.Zamestnanec(S("Novák Peter"), S("8001011111")), 4,
               {Riadok(2022, 4, "300.00", "300.00", "4.20", "4.20", "12.00", "42.00", aPfp)}, S("A"));
    d.Mesiac(4);
    d.f.edtVyplnil->setText(S("Eva Mzdárová"));
    const QString s = QString::fromUtf8(d.Export(S("vzor_VPP_202205_R.xml")));
    EXPECT_EQ(d.Spravy().size(), 1) << d.k.s.Messages().toStdString();
    EXPECT_TRUE(s.contains(S("        <pfp>\r\n            <pfpZamtel>1.50</pfpZamtel>\r\n        </pfp>\r\n"
                             "        <spoluPoistne>63.90</spoluPoistne>")))
        << s.toStdString();
    EXPECT_TRUE(s.contains(S("rfsZamtel=\"0.00\" vzPfp=\"300.00\" pfpZamtel=\"1.50\" poSkonceni=\"0\"/>")))
        << s.toStdString();
  }
  TVppDialog d(2022, 13);
  d.k.Konfiguracia({{S("icz"), S("1234567890")}});
  d.Rozpocet(d.k.Zamestnanec(S("Novák Peter"), S("8001011111")), 1,
             {Riadok(2022, 3, "300.00", "300.00", "4.20", "4.20", "12.00", "42.00", aPfp)}, S("A"));
  d.Mesiac(1);
  d.f.edtVyplnil->setText(S("Eva Mzdárová"));
  const QString s = QString::fromUtf8(d.Export(S("vzor_VPP_202202_R.xml")));
  EXPECT_TRUE(s.contains(S("<spoluPoistne>62.40</spoluPoistne>"))) << s.toStdString();
  EXPECT_FALSE(s.contains(S("pfp")) || s.contains(S("Pfp"))) << s.toStdString();
  EXPECT_TRUE(s.contains(S("rfsZamtel=\"0.00\" poSkonceni=\"0\"/>"))) << s.toStdString();
}

// The totals and rows: persons counted once per birth number with a base of the
// fund, an invalidly ended employment's scope, the social insurance birth number,
// strike and other days, a line of a header of another year left out; seven rows
// give two attachment pages.
TEST(REP_MZDNpForm, TotalsAndRows) {
  TVpp d(2025);
  QList<TStlpce> aRiadky;
  for (int i = 1; i <= 5; ++i)
    aRiadky << Riadok(2025, i, "10.00", "0", "0.14", "0", "0", "0",
                      {{S("strajk"), i == 1 ? 2 : 0}, {S("dni_ost"), i == 2 ? 4 : 0},
                       {S("neplatne_skonceny_pv"), i == 3 ? S("A") : S("N")}});
  const auto z = d.k.Zamestnanec(S("Adamová Anna"), S("8551011234"));
  d.k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rc_sp = '8551019999' WHERE cislo_subjektu = :p"),
                   {{S("p"), z.nPracovnik}});
  d.Rozpocet(z, 12, aRiadky);
  const TREP_MZDNpUdaje u(2025, 12);
  const TREP_SocPoistFondy f = u.LoadFondy();
  EXPECT_EQ(f.nRiadkov, 8);
  EXPECT_EQ(TREP_MZDNpUdaje::Strany(f.nRiadkov), 2);
  EXPECT_EQ(TREP_MZDNpUdaje::Strany(7), 2);
  EXPECT_EQ(TREP_MZDNpUdaje::Strany(6), 1);
  EXPECT_EQ(TREP_MZDNpUdaje::Strany(0), 0);
  EXPECT_EQ(f.Pocet(TSocFond::Nem), 2);
  EXPECT_EQ(f.Pocet(TSocFond::Sta), 2);
  EXPECT_EQ(f.Pocet(TSocFond::Inv), 0);
  EXPECT_EQ(f.Zamestnanec(TSocFond::Nem), Currency(S("7.70")));
  const auto p = u.OpenPriloha();
  QStringList a;
  for (p->First(); !p->Eof(); p->Next())
    a << QStringList{p->FieldByName(S("nazov")).AsString(), p->FieldByName(S("rc")).AsString(),
                     p->FieldByName(S("mesiac_roz")).AsString(), p->FieldByName(S("rozsahsp")).AsString(),
                     p->FieldByName(S("rozsahsp_2021")).AsString(), p->FieldByName(S("kurzarbeit")).AsString()}
             .join(u'|');
  EXPECT_EQ(a.size(), 8);
  EXPECT_EQ(a.first(), S("Adamová Anna|8551019999|01|1000000||N"));
  EXPECT_EQ(a[2], S("Adamová Anna|8551019999|03|1000000|2222222|N"));
  EXPECT_EQ(a.last(), S("Novák Peter|8001011111|12|1100000||N"));
  const QString s = QString::fromUtf8(d.Export(S("vzor_VPP_202601_R.xml")));
  EXPECT_TRUE(s.contains(S("obdobie=\"012025\" rc=\"8551019999\" icpv=\"100200300400\" pocDni=\"30\" typZec=\"ZEC\" "
                           "vynimkaVZ=\"0\" vzNp=\"10.00\"")))
      << s.toStdString();
  EXPECT_TRUE(s.contains(S("poSkonceni=\"0\" pocDniStrajku=\"2\" pocetHodin=\"999\" trener=\"0\"/>"))) << s.toStdString();
  EXPECT_TRUE(s.contains(S("poSkonceni=\"0\" pocDniObdobia=\"4\" pocetHodin=\"999\"")));
  EXPECT_TRUE(s.contains(S("vynimkaVZ=\"0\" rozsahSP=\"2222222\" vzNp")));
  EXPECT_EQ(Schema2026(d, S("vzor_VPP_202601_R.xml")), QString());
}

// Opened with payroll month 5: May, the person of the payroll office, today; June
// typed falls back to May. The surname typed empty and "Export ..." pressed: its
// message, no file; typed back, the file. An empty e-mail stops the print too.
TEST(REP_MZDNpForm, TypedDialog) {
  TVppDialog d(2026, 5);
  d.k.Konfiguracia({{S("icz"), S("1234567890")}});
  d.Rozpocet(d.k.Zamestnanec(S("Novák Peter"), S("8001011111")), 4,
             {Riadok(2026, 4, "300.00", "300.00", "4.20", "4.20", "12.00", "42.00")});
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  EXPECT_EQ(d.f.windowTitle(), S("Výkaz poistného a príspevkov do SP"));
  EXPECT_EQ(d.f.cmbZostava->currentText(), S("Sumárna strana"));
  EXPECT_EQ(d.f.cmbTyp_Vykazu->currentText(), S("riadny"));
  EXPECT_EQ(d.f.cmbDo->currentText(), S("máj"));
  EXPECT_EQ(d.f.DBFO_Priezvisko->text(), S("Mzdárová"));
  EXPECT_EQ(d.f.tblParam.FieldByName(S("VYPLNENIE")).AsDate(), QDate::currentDate());
  EXPECT_TRUE(d.f.Label5->text().contains(S("číslo výkazu bude 01992013")));
  EXPECT_EQ(d.f.Label2->toolTip(), S("https://www.socpoist.sk"));
  Currency nHore, nVlavo;
  bool bFix = true;
  EXPECT_TRUE(d.f.FMargins(nHore, nVlavo, bFix));
  EXPECT_EQ(nHore, Currency(5));
  d.f.cmbDo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.f.cmbDo, Qt::Key_Down);
  EXPECT_EQ(d.f.cmbDo->currentText(), S("máj"));
  QTest::keyClick(d.f.cmbDo, Qt::Key_Up);
  EXPECT_EQ(d.f.cmbDo->currentText(), S("apríl"));
  const auto export_ = [&d] {
    d.f.btnExport->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.f.btnExport, Qt::Key_Space);
    QApplication::processEvents();
  };
  TKlavesnica::Napis(d.f.edtVyplnil, S("Eva Mzdárová"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(d.f.DBFO_Priezvisko, QString(), TKlavesnica::TOdchod::Tab);
  export_();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Priezvisko osoby, ktorá plní povinnosti voči SP, je povinný údaj !")});
  EXPECT_TRUE(QDir(d.k.home.File(S("XML"))).isEmpty());
  TKlavesnica::Napis(d.f.DBFO_Priezvisko, S("Nováková"), TKlavesnica::TOdchod::Enter);
  export_();
  const QString s = QString::fromUtf8(CitajSubor(d.Xml(S("vzor_VPP_202605_R.xml"))));
  EXPECT_EQ(d.Spravy().size(), 1) << d.k.s.Messages().toStdString();
  EXPECT_TRUE(s.contains(S("<priezvisko>Nováková</priezvisko>"))) << s.toStdString();
  EXPECT_EQ(Schema2026(d, S("vzor_VPP_202605_R.xml")), QString());
  TKlavesnica::Napis(d.f.DBFO_Mail, QString(), TKlavesnica::TOdchod::Tab);
  d.Spravy();
  EXPECT_FALSE(d.f.FBeforeOK());
  EXPECT_EQ(d.Spravy(), QStringList{S("E: E-mail osoby, ktorá plní povinnosti voči SP, je povinný údaj !")});
}

// What refuses the export leaves the older file as it was: no rows, no namespace
// row; a blank IBAN warns and writes the file without the account; an XML folder
// that cannot be written is reported.
TEST(REP_MZDNpForm, RefusedExportsLeaveTheOlderFile) {
  const QString sSubor = S("vzor_VPP_202601_R.xml");
  {
    TVppDialog d(2025, 13);
    d.Mesiac(12);
    ZapisSubor(d.Xml(sSubor), "stary");
    EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
    EXPECT_EQ(d.Spravy(), QStringList{S("E: Príloha je prázdna, export bude prerušený !")});
  }
  TVpp d(2025);
  d.k.s.AsOwner(S("DELETE FROM ksz.vykaz_adresy WHERE vykaz = 'VPP' AND verzia = 'vpp2026'"));
  ZapisSubor(d.Xml(sSubor), "stary");
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Menný priestor XML pre verziu vpp2026 nie je zadaný !")});
  d.k.s.AsOwner(S("INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj) VALUES ('VPP', 'vpp2026', "
                  "'http://socpoist.test.invalid', 'test')"));
  d.k.Konfiguracia({{S("iban"), S("   ")}, {S("icz"), S("1234567890")}});
  const QString s = QString::fromUtf8(d.Export(sSubor));
  EXPECT_EQ(d.Spravy(), QStringList({S("W: POZOR - IBAN číslo účtu v konfigurácií miezd nie je vyplnené, výkaz bol "
                                       "vytvorený bez účtu IBAN !"),
                                     S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)}));
  EXPECT_TRUE(s.contains(S("</identifikacia>\r\n    </zamestnavatel>"))) << s.toStdString();
  EXPECT_EQ(Schema2026(d, sSubor), QString());
  // A file where the folder should be (the tests' user may write anywhere).
  d.k.Konfiguracia({{S("icz"), S("1234567890")}});
  QDir(d.k.home.File(S("XML"))).removeRecursively();
  ZapisSubor(d.k.home.File(S("XML")), "subor");
  d.f.btnExportClick();
  const QStringList a = d.Spravy();
  ASSERT_EQ(a.size(), 1);
  EXPECT_TRUE(a[0].startsWith(S("E: "))) << a[0].toStdString();
  EXPECT_EQ(CitajSubor(d.k.home.File(S("XML"))), QByteArray("subor"));
}

// The summary page of December 2025 over its picture: the persons per fund, the
// euros and cents of the totals, the attachment's one page; the attachment of
// seven lines fills two pages in the order of the names.
TEST(REP_MZDNpForm, SummaryAndAttachmentOverTheirPictures) {
  TVpp d(2025);
  const QString sPdf = d.k.home.File(S("vpp-sumar.pdf"));
  d.k.s.prompter.aSaveFiles << sPdf;
  d.f.bCreatePDF = true;
  d.f.FRun();
  EXPECT_EQ(d.Spravy(), QStringList());
  const TSYS_Report& r = d.formulare.host.frxReport;
  ASSERT_FALSE(r.Pages().empty());
  EXPECT_EQ(r.Pages().front()->Background, d.k.home.File(S("images/vp_0322.jpg")));
  QStringList a;
  for (const char* s : {"OBDOBIE", "RIADNY", "DATUM", "NEM_POC", "STA_POC", "INV_POC", "NEM_Z", "D_NEM_Z", "STA_P",
                        "D_STA_P", "PFP_P", "SPOLU_FONDY", "D_SPOLU_FONDY", "PRILOHA"})
    a << S(s) + u'=' + r.Variable(S(s)).toString();
  EXPECT_EQ(a, QStringList({S("OBDOBIE=012026"), S("RIADNY=true"), S("DATUM=05012026"), S("NEM_POC=1"), S("STA_POC=2"),
                            S("INV_POC=0"), S("NEM_Z=7"), S("D_NEM_Z=00"), S("STA_P=91"), S("D_STA_P=00"), S("PFP_P=0"),
                            S("SPOLU_FONDY=131"), S("D_SPOLU_FONDY=00"), S("PRILOHA=1")}));
  EXPECT_FALSE(r.Variable(S("PFP_POC")).isValid());
  const QString sText = PdfText(sPdf);
  for (const char* s : {"\\b1 +7 +00 +7 +00\\b", "\\b2 +26 +00 +91 +00\\b", "\\n +131 +00\\n", "012026"})
    EXPECT_TRUE(sText.contains(QRegularExpression(S(s)))) << s << '\n' << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-vpp-sumar.png"))));

  QList<TStlpce> aRiadky;
  for (int i = 1; i <= 4; ++i)
    aRiadky << Riadok(2025, i, "10.00", "0", "0.14", "0", "0", "0");
  d.Rozpocet(d.k.Zamestnanec(S("Adamová Anna"), S("8551011234")), 12, aRiadky);
  d.f.cmbZostava->setCurrentIndex(1);
  const QString sPriloha = d.k.home.File(S("vpp-priloha.pdf"));
  d.k.s.prompter.aSaveFiles << sPriloha;
  d.f.FRun();
  EXPECT_EQ(d.Spravy(), QStringList());
  EXPECT_EQ(d.formulare.host.frxReport.Pages().front()->Background, d.k.home.File(S("images/vpp_0322.jpg")));
  EXPECT_EQ(PdfText(sPriloha).count(u'\f'), 2);
  EXPECT_TRUE(PdfText(sPriloha, 1).contains(S("Adamová Anna")));
  EXPECT_TRUE(PdfText(sPriloha, 2).contains(S("Novák Peter")));
  EXPECT_TRUE(PdfText(sPriloha, 2).contains(S("122025")));
  EXPECT_TRUE(PdfPage(sPriloha, 1, 60).save(QDir::temp().filePath(S("kolmarx-vpp-priloha.png"))));
}

// The summary page's boxes of euros and cents: the whole part with its sign, the
// two cents.
TEST(REP_MZDNpForm, EurosAndCents) {
  const struct {
    const char* sSuma;
    const char* sEura;
    const char* sCenty;
  } aPripady[] = {{"1234.5", "1234", "50"}, {"-12.3", "-12", "30"}, {"0", "0", "00"}, {"0.05", "0", "05"}};
  for (const auto& p : aPripady) {
    EXPECT_EQ(TREP_MZDNpForm::Eura(Currency(S(p.sSuma))), S(p.sEura)) << p.sSuma;
    EXPECT_EQ(TREP_MZDNpForm::Centy(Currency(S(p.sSuma))), S(p.sCenty)) << p.sSuma;
  }
}

// The writers of the periods of payment 2013 to 2020 by the month chosen, each
// from its first and its last period; one file of each, byte for byte as reviewed
// against the schemas' tables: the root's xmlns last and a blank after the schema's
// file, no pfp (its premium out of the total), no icpv, hours nor trainer; from 2014
// the bank's name before the IBAN; 2013 with icz, the bank's name and code and the
// account number, and no contact person.
TEST(REP_MZDNpForm, OlderWritersByThePeriodOfPayment) {
  const struct {
    int nRok, nMesiac;
    const char* sSubor;
    const char* sVerzia;
    const char* sCislo;
    bool bVzor;
  } aPripady[] = {{2020, 11, "vzor_VPP_202012_R.xml", "vpp2019", "12992020", true},
                  {2020, 3, "vzor_VPP_202004_R.xml", "vpp2019", "04992020", false},
                  {2020, 2, "vzor_VPP_202003_R.xml", "vpp2018", "03992020", true},
                  {2018, 6, "vzor_VPP_201807_R.xml", "vpp2018", "07992018", false},
                  {2018, 5, "vzor_VPP_201806_R.xml", "vpp2016", "06992018", true},
                  {2013, 12, "vzor_VPP_201401_R.xml", "vpp2016", "01992014", false},
                  {2013, 11, "vzor_VPP_201312_R.xml", "vpp2013", "12992013", false},
                  {2012, 12, "vzor_VPP_201301_R.xml", "vpp2013", "01992013", true}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sSubor);
    TVpp d(p.nRok, p.nMesiac);
    d.k.Banka(S("1100"), S("Tatra banka & spol."));
    const QByteArray a = d.Export(S(p.sSubor));
    EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") +
                                      d.Xml(S(p.sSubor))});
    const QString s = QString::fromUtf8(a), sCislo = S(p.sCislo);
    EXPECT_TRUE(s.contains(S("xsi:schemaLocation=\"http://socpoist.test.invalid/xsd/%1 VPP-v%2.xsd \" "
                             "xmlns=\"http://socpoist.test.invalid/xsd/%1\">")
                               .arg(S(p.sVerzia), S(p.sVerzia).mid(3))))
        << s.toStdString();
    EXPECT_TRUE(s.contains(S("<cisloVykazu>%1</cisloVykazu>").arg(sCislo))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("<obdobieVyplPrijmov>%1</obdobieVyplPrijmov>").arg(sCislo.left(2) + sCislo.mid(4))));
    EXPECT_TRUE(s.contains(S("<spoluPoistne>131.00</spoluPoistne>"))) << s.toStdString();
    for (const char* sNie : {"<pfp>", "icpv=", "pocetHodin=", "trener="})
      EXPECT_FALSE(s.contains(S(sNie))) << sNie;
    EXPECT_EQ(s.contains(S("<fOsoba>")), p.nRok > 2013 || (p.nRok == 2013 && p.nMesiac == 12));
    if (p.bVzor) {
      EXPECT_EQ(Vzor(S(p.sSubor), a), QString());
    }
  }
}

// The rows of the schemas before 2021: the funds as the row's bases give them, from
// 2014 an invalidly ended employment ("A", exactly) marks them "2", in 2013 not;
// strike days last, then the other days from 2014.
TEST(REP_MZDNpForm, OlderSchemasRows) {
  const TStlpce aFondy{{S("zakfond_inv"), S("100.00")}, {S("zakfond_nez"), S("100.00")},
                       {S("zakfond_ura"), S("100.00")}, {S("zakfond_rez"), S("100.00")},
                       {S("strajk"), 3},                {S("dni_ost"), 5}};
  const struct {
    int nRok, nMesiac;
    const char* sSubor;
    const char* sNeplatne;
    const char* sAdamova;
  } aPripady[] = {
      {2020, 11, "vzor_VPP_202012_R.xml", "A", "rozsahSP=\"2222202\""},
      {2020, 11, "vzor_VPP_202012_R.xml", "a", "rozsahSP=\"1111101\""},
      {2013, 5, "vzor_VPP_201306_R.xml", "A", "rozsahSP=\"1111101\""},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNeplatne);
    TVpp d(p.nRok, p.nMesiac);
    d.Rozpocet(d.k.Zamestnanec(S("Adamová Anna"), S("8551011234")), p.nMesiac,
               {Riadok(p.nRok, p.nMesiac, "10.00", "10.00", "0.14", "0.14", "0.40", "1.40",
                       aFondy + TStlpce{{S("neplatne_skonceny_pv"), S(p.sNeplatne)}})});
    const QString s = QString::fromUtf8(d.Export(S(p.sSubor)));
    EXPECT_EQ(d.Spravy().size(), 1) << d.k.s.Messages().toStdString();
    EXPECT_TRUE(s.contains(S("typZec=\"ZEC\" vynimkaVZ=\"0\" %1 vzNp=\"10.00\"").arg(S(p.sAdamova)))) << s.toStdString();
    // Kováč: old-age insurance alone; Novák: sickness and old-age.
    EXPECT_TRUE(s.contains(S("rc=\"7505052222\" pocDni=\"30\" typZec=\"ZEC\" vynimkaVZ=\"0\" rozsahSP=\"0100000\"")))
        << s.toStdString();
    EXPECT_TRUE(s.contains(S("rozsahSP=\"1100000\""))) << s.toStdString();
    EXPECT_TRUE(s.contains(p.nRok == 2013 ? S("rfsZamtel=\"0.00\" poSkonceni=\"0\" pocDniStrajku=\"3\"/>")
                                          : S("rfsZamtel=\"0.00\" poSkonceni=\"0\" pocDniStrajku=\"3\" pocDniObdobia=\"5\"/>")))
        << s.toStdString();
    EXPECT_TRUE(s.contains(S("rfsZamtel=\"0.00\" poSkonceni=\"0\"/>"))) << s.toStdString();
  }
}

// The account: from 2014 an IBAN of blanks counts as filled and is written as it
// stands, an empty one leaves out the block and warns; 2013 always writes the bank's
// name and code and the account number, empty for a bank of no record. A failing
// look-up of the bank's name is reported and the file written with it empty. No rows
// give a file with an empty attachment and only the closing notice.
TEST(REP_MZDNpForm, OlderSchemasAccountAndNoRows) {
  const QString sZaver = S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r");
  {
    TVpp d(2016, 4);
    d.k.Banka(S("1100"), S("Tatra banka, a.s."));
    d.k.Konfiguracia({{S("iban"), S("   ")}});
    const QString sSubor = S("vzor_VPP_201605_R.xml");
    const QString s = QString::fromUtf8(d.Export(sSubor));
    EXPECT_EQ(d.Spravy(), QStringList{sZaver + d.Xml(sSubor)});
    EXPECT_TRUE(s.contains(S("        </identifikacia>\r\n        <ucet>\r\n            <nazovSidloBanky>Tatra banka, "
                             "a.s.</nazovSidloBanky>\r\n            <iban>   </iban>\r\n        </ucet>\r\n")))
        << s.toStdString();
    d.k.Konfiguracia({{S("iban"), S("")}});
    const QString sBez = QString::fromUtf8(d.Export(sSubor));
    EXPECT_EQ(d.Spravy(), QStringList({S("W: POZOR - IBAN číslo účtu v konfigurácií miezd nie je vyplnené, výkaz bol "
                                         "vytvorený bez účtu IBAN !"),
                                       sZaver + d.Xml(sSubor)}));
    EXPECT_TRUE(sBez.contains(S("        </identifikacia>\r\n    </zamestnavatel>\r\n"))) << sBez.toStdString();
  }
  {
    TVpp d(2013, 3);
    const int nBanka = d.k.Banka(S("0900"), S("Slovenská sporiteľňa, a.s."));
    d.k.Konfiguracia({{S("iban"), S("")}, {S("icz"), S("1234567890")}});
    const QString sSubor = S("vzor_VPP_201304_R.xml");
    const QString s = QString::fromUtf8(d.Export(sSubor));
    EXPECT_EQ(d.Spravy(), QStringList{sZaver + d.Xml(sSubor)});
    EXPECT_TRUE(s.contains(S("        <identifikacia>\r\n            <icz>1234567890</icz>\r\n"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("        <ucet>\r\n            <nazovSidloBanky>Slovenská sporiteľňa, a.s.</nazovSidloBanky>"
                             "\r\n            <kodBanky>0900</kodBanky>\r\n            <cisloUctu>2612345678</cisloUctu>"
                             "\r\n        </ucet>\r\n")))
        << s.toStdString();
    EXPECT_FALSE(s.contains(S("<iban>")) || s.contains(S("fOsoba")) || s.contains(S("variabilnySymbol")));
    d.k.Konfiguracia({{S("banka"), nBanka + 1000}});
    const QString sBezBanky = QString::fromUtf8(d.Export(sSubor));
    EXPECT_EQ(d.Spravy(), QStringList{sZaver + d.Xml(sSubor)});
    EXPECT_TRUE(sBezBanky.contains(S("            <nazovSidloBanky></nazovSidloBanky>\r\n            <kodBanky></kodBanky>"
                                     "\r\n            <cisloUctu>2612345678</cisloUctu>\r\n")))
        << sBezBanky.toStdString();
    // The name's look-up fails, and only it: its statement is refused.
    d.k.Konfiguracia({{S("banka"), nBanka}});
    d.k.s.AsOwner(S("CREATE FUNCTION ksz.t_odmietni_nazov() RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN "
                    "IF current_query() LIKE 'SELECT nazov FROM ksz.subjekty WHERE%' THEN "
                    "RAISE EXCEPTION 'nazov odmietnutý'; END IF; RETURN true; END $$; "
                    "ALTER TABLE ksz.subjekty ENABLE ROW LEVEL SECURITY; "
                    "CREATE POLICY t_odmietni ON ksz.subjekty FOR SELECT TO app USING (ksz.t_odmietni_nazov())"));
    const QString sChyba = QString::fromUtf8(d.Export(sSubor));
    const QStringList aSpravy = d.Spravy();
    ASSERT_EQ(aSpravy.size(), 2) << aSpravy.join(u'\n').toStdString();
    EXPECT_TRUE(aSpravy[0].startsWith(S("E: Chyba pri načítaní názvu subjektu %1 !\r\rChybové hlásenie:").arg(nBanka)))
        << aSpravy[0].toStdString();
    EXPECT_EQ(aSpravy[1], sZaver + d.Xml(sSubor));
    EXPECT_TRUE(sChyba.contains(S("            <nazovSidloBanky></nazovSidloBanky>\r\n            <kodBanky>0900</kodBanky>")))
        << sChyba.toStdString();
  }
  for (const auto& [nRok, sSubor] : {std::pair{2013, "vzor_VPP_201304_R.xml"}, std::pair{2016, "vzor_VPP_201605_R.xml"},
                                     std::pair{2019, "vzor_VPP_201905_R.xml"}}) {
    SCOPED_TRACE(nRok);
    TVppDialog d(nRok, 13);
    d.Mesiac(nRok == 2013 ? 3 : 4);
    d.f.edtVyplnil->setText(S("Eva Mzdárová"));
    const QString s = QString::fromUtf8(d.Export(S(sSubor)));
    EXPECT_EQ(d.Spravy(), QStringList{sZaver + d.Xml(S(sSubor))});
    EXPECT_TRUE(s.contains(S("        <poistneZamestnancov>\r\n        </poistneZamestnancov>\r\n    </priloha>\r\n</vpp>\r\n")))
        << s.toStdString();
    EXPECT_TRUE(s.contains(S("        <spoluPoistne>0.00</spoluPoistne>"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("<npZamtel>0.00</npZamtel>"))) << s.toStdString();
  }
}

// November 2020 chosen by keys: the file of the writer of 2019, as the fixture's
// golden.
TEST(REP_MZDNpForm, TypedExportOfNovember2020) {
  TVpp d(2020, 11);
  d.k.Banka(S("1100"), S("Tatra banka & spol."));
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  d.f.cmbDo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.f.cmbDo, Qt::Key_Down);
  EXPECT_EQ(d.f.cmbDo->currentText(), S("december"));
  QTest::keyClick(d.f.cmbDo, Qt::Key_Up);
  EXPECT_EQ(d.f.cmbDo->currentText(), S("november"));
  d.f.btnExport->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
  QApplication::processEvents();
  const QString sSubor = S("vzor_VPP_202012_R.xml");
  EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)});
  EXPECT_EQ(Vzor(sSubor, CitajSubor(d.Xml(sSubor))), QString());
}
