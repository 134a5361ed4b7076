#include "VppDialog.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The report of irregular incomes of the periods of payment up to 12/2012, filled
// into the installed template.

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TStlpce = TSocPoistKlient::TStlpce;

const QByteArray aBom("\xEF\xBB\xBF");

// One apportioned month: the bases and premiums of the sickness and the old-age
// fund (the employee's, then the employer's), 30 days.
TStlpce Riadok(int nRok, int nMesiac, const char* sNem, const char* sSta, const char* sNemZ, const char* sNemP,
               const char* sStaZ, const char* sStaP) {
  return TStlpce{{S("rok_roz"), nRok},        {S("mesiac_roz"), nMesiac},    {S("zakfond_nem"), S(sNem)},
                 {S("zakfond_sta"), S(sSta)}, {S("fond_nem"), S(sNemZ)},     {S("fond_nem_pod"), S(sNemP)},
                 {S("fond_sta"), S(sStaZ)},   {S("fond_sta_pod"), S(sStaP)}, {S("dni"), 30},
                 {S("typ_zam"), S("ZEC")},    {S("po_skonceni"), S("N")}};
}

// Month nMesiac of nRok by the firm "A & B" with the installed template: the
// configuration's street "Hlavná" 1234/5A, fax and bank with its account, the
// firm's telephone and e-mail; Novák's income apportioned to November and
// December, Kováč's (an irregular income of his contract) to December; filled in
// on 10 December 2012 by "Eva Mzdárová".
struct TVpp2012 : TVppDialog {
  explicit TVpp2012(int nRok = 2012, int nMesiac = 11) : TVppDialog(nRok, 13) {
    EXPECT_TRUE(QFile::copy(SourceDir() + S("/images/vp_0111.sbl"), k.home.File(S("images/vp_0111.sbl"))));
    k.Firma(S("A & B"));
    k.s.owner.Exec(S("UPDATE ksz.firma SET telefon = '02/123456', email = 'mzdy@ab.sk' WHERE rok = :rok"),
                   {{S("rok"), nRok}});
    const int nBanka = k.m.Register(901, nRok, S("0900"));
    k.s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = 'Slovenská sporiteľňa' WHERE cislo_subjektu = :p"),
                   {{S("p"), nBanka}});
    k.Konfiguracia({{S("icz"), S("1234567890")}, {S("banka"), nBanka}, {S("ucet"), S("0011223344")},
                    {S("ulica2"), S("Hlavná")}, {S("cislo21"), S("1234")}, {S("cislo22"), S("5A")},
                    {S("stat"), S("SK")}, {S("fax"), S("02/5555")}});
    Rozpocet(k.Zamestnanec(S("Novák Peter"), S("8001011111")), nMesiac,
             {Riadok(nRok, 11, "300.00", "300.00", "4.20", "4.20", "12.00", "42.00"),
              Riadok(nRok, 12, "200.00", "200.00", "2.80", "2.80", "8.00", "28.00")});
    const auto kovac = k.Zamestnanec(S("Kováč Ján"), S("7505052222"));
    Rozpocet(kovac, nMesiac, {Riadok(nRok, 12, "0", "150.00", "0", "0", "6.00", "21.00")});
    k.s.owner.Exec(S("UPDATE ksz.mzd_uvazok SET typ_zmluvy = 'N' WHERE pracovnik = :p"), {{S("p"), kovac.nPracovnik}});
    Mesiac(nMesiac);
    f.edtVyplnil->setText(S("Eva Mzdárová"));
    f.tblParam.FieldByName(S("VYPLNENIE")).SetAsDateTime(QDateTime(QDate(2012, 12, 10), QTime()));
  }
  QString Text(const QString& sSubor) { return QString::fromUtf8(Export(sSubor).mid(aBom.size())); }
};

} // namespace

// November 2012, three rows: the file of the template, byte for byte as reviewed
// against the placeholders' list (the byte-order mark, every line ended by CR LF,
// no empty line): the filling date in both its forms, the report's number, the firm
// "A & B" escaped, the employee lines numbered 1 to 3 in the order of names and
// months, Kováč's irregular income "NP"; well-formed.
TEST(REP_MZDNpSablona, November2012FromTheTemplate) {
  TVpp2012 d;
  const QString sSubor = S("vzor_VPP_201212_R.xml");
  const QByteArray a = d.Export(sSubor);
  EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)});
  EXPECT_EQ(d.f.sTypVykazu, S("0111"));
  EXPECT_TRUE(a.startsWith(aBom));
  EXPECT_FALSE(a.contains("\r\n\r\n"));
  EXPECT_EQ(GoldenDiff(S("tests/reports/insurance/golden/") + sSubor, a), QString());
  EXPECT_EQ(RunTool(S("xmllint"), {S("--noout"), d.Xml(sSubor)}), QString());
}

// The employer's optional lines by what the configuration and the firm hold.
TEST(REP_MZDNpSablona, OptionalLinesOfTheEmployer) {
  const QString sTel50 = S("02/123456 ") + QString(38, u'9') + S("  ");
  const struct {
    const char* sPripad;
    TStlpce aKonfiguracia;
    QString sTelefon;
    QStringList aJe, aNieJe;
  } aPripady[] = {
      {"no street: the first number alone, the street's and the second number's lines gone",
       {{S("ulica2"), QVariant()}},
       S("02/123456"),
       {S("\r\n            <supisneCislo>1234</supisneCislo>\r\n            <psc>")},
       {S("<ulica>"), S("<orientacneCislo>")}},
      {"no street and no number: the first number's line stays empty",
       {{S("ulica2"), QVariant()}, {S("cislo21"), QVariant()}},
       S("02/123456"),
       {S("<supisneCislo></supisneCislo>")},
       {S("<ulica>"), S("<orientacneCislo>")}},
      {"a street without a first number: its line gone, the second stays even empty",
       {{S("cislo21"), QVariant()}, {S("cislo22"), QVariant()}},
       S("02/123456"),
       {S("<ulica>Hlavná</ulica>\r\n            <orientacneCislo></orientacneCislo>\r\n")},
       {S("<supisneCislo>")}},
      {"no fax, telephone or e-mail: their lines gone",
       {{S("fax"), QVariant()}},
       QString(),
       {S("</adresa>\r\n        <ucet>")},
       {S("<telefon>"), S("<fax>"), S("<email>")}},
      {"a telephone of 50 characters and more is cut to 50 and trimmed",
       {},
       sTel50,
       {S("<telefon>02/123456 ") + QString(38, u'9') + S("</telefon>")},
       {}},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sPripad);
    TVpp2012 d;
    d.k.Konfiguracia(p.aKonfiguracia);
    d.k.s.owner.Exec(S("UPDATE ksz.firma SET telefon = :t, email = :e WHERE rok = 2012"),
                     {{S("t"), p.sTelefon.isEmpty() ? QVariant() : QVariant(p.sTelefon)},
                      {S("e"), p.sTelefon.isEmpty() ? QVariant() : QVariant(S("mzdy@ab.sk"))}});
    const QString s = d.Text(S("vzor_VPP_201212_R.xml"));
    EXPECT_EQ(d.Spravy().size(), 1);
    for (const QString& sJe : p.aJe)
      EXPECT_TRUE(s.contains(sJe)) << sJe.toStdString() << "\n" << s.toStdString();
    for (const QString& sNieJe : p.aNieJe)
      EXPECT_FALSE(s.contains(sNieJe)) << sNieJe.toStdString() << "\n" << s.toStdString();
  }
}

// A period without rows still has its file: no employee line, the counts "0" and
// the amounts "0.00". December 2011 is the period 01/2012, the template's too;
// December 2012 is the schema's of 2013.
TEST(REP_MZDNpSablona, NoRowsAndThePeriodsTheTemplateServes) {
  {
    TVpp2012 d;
    d.k.s.AsOwner(S("DELETE FROM ksz.mzd_np_polozka; DELETE FROM ksz.mzd_np_hlavicka; DELETE FROM ksz.mzd_uvazok"));
    const QString s = d.Text(S("vzor_VPP_201212_R.xml"));
    EXPECT_EQ(d.Spravy().size(), 1);
    EXPECT_FALSE(s.contains(S("<zamestnanec"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("    <priloha>\r\n    </priloha>\r\n"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("<sp pocet=\"0\" zamtel=\"0.00\" zamnec=\"0.00\"/>"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("<spoluPoistne>0.00</spoluPoistne>"))) << s.toStdString();
  }
  {
    TVpp2012 d(2011, 12);
    const QString s = d.Text(S("vzor_VPP_201201_R.xml"));
    EXPECT_TRUE(s.contains(S("<cisloVykazu>01992012</cisloVykazu>\r\n    <obdobie>012012</obdobie>"))) << s.toStdString();
    EXPECT_EQ(s.count(S("<zamestnanec ")), 3);
  }
  TVpp2012 d(2012, 12);
  const QString s = QString::fromUtf8(d.Export(S("vzor_VPP_201301_R.xml")));
  EXPECT_TRUE(s.contains(S("/xsd/vpp2013"))) << s.toStdString();
}

// A missing template is reported with its path and nothing is written, an older
// file stays as it was; so does a report without an XML folder to write to.
TEST(REP_MZDNpSablona, MissingTemplateOrFolderLeavesTheOlderFile) {
  TVpp2012 d;
  const QString sSubor = S("vzor_VPP_201212_R.xml");
  const QString sSablona = d.k.home.File(S("images/vp_0111.sbl"));
  ZapisSubor(d.Xml(sSubor), "stary");
  QFile::remove(sSablona);
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Šablóna výkazu %1 sa nedá otvoriť !").arg(sSablona)});

  EXPECT_TRUE(QFile::copy(SourceDir() + S("/images/vp_0111.sbl"), sSablona));
  QDir(d.k.home.File(S("XML"))).removeRecursively();
  ZapisSubor(d.k.home.File(S("XML")), "subor");
  d.f.btnExportClick();
  const QStringList a = d.Spravy();
  ASSERT_EQ(a.size(), 1);
  EXPECT_TRUE(a[0].startsWith(S("E: "))) << a[0].toStdString();
  EXPECT_EQ(CitajSubor(d.k.home.File(S("XML"))), QByteArray("subor"));
}

// The user picks November with the keys and presses the export button: the
// reviewed file.
TEST(REP_MZDNpSablona, TypedExportOfNovember2012) {
  TVpp2012 d(2012, 11);
  d.Mesiac(10);
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  d.f.cmbDo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.f.cmbDo, Qt::Key_Down);
  EXPECT_EQ(d.f.cmbDo->currentText(), S("november"));
  d.f.btnExport->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
  QApplication::processEvents();
  const QString sSubor = S("vzor_VPP_201212_R.xml");
  EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)});
  EXPECT_EQ(GoldenDiff(S("tests/reports/insurance/golden/") + sSubor, CitajSubor(d.Xml(sSubor))), QString());
}
