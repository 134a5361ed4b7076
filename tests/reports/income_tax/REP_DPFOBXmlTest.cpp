#include "reports/income_tax/DanPrijmuKlient.h"
#include "reports/income_tax/REP_DPFOBXml.h"
#include "reports/income_tax/REP_DPFOBUdaje.h"
#include "reports/income_tax/REP_JUDanPrijmuForm.h"

#include "support/EDaneSpustac.h"
#include "support/Klavesnica.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The elements of the lines that hold text, as "name=text".
QStringList Vyplnene(const QStringList& aRiadky) {
  QStringList a;
  for (const QString& s : aRiadky) {
    const QString t = s.trimmed();
    const qsizetype nKoniec = t.indexOf(QStringLiteral("</"));
    if (!t.startsWith(u'<') || t.startsWith(QStringLiteral("</")) || nKoniec < 0)
      continue;
    const qsizetype nZac = t.indexOf(u'>');
    if (nKoniec > nZac + 1)
      a << t.mid(1, nZac - 1) + u'=' + t.mid(nZac + 1, nKoniec - nZac - 1);
  }
  return a;
}

// The names of the elements the lines open, once each.
QSet<QString> Nazvy(const QStringList& aRiadky) {
  QSet<QString> a;
  for (const QString& s : aRiadky) {
    const QString t = s.trimmed();
    if (t.startsWith(u'<') && !t.startsWith(QStringLiteral("</")) && !t.startsWith(QStringLiteral("<?")))
      a.insert(t.mid(1, t.indexOf(QRegularExpression(QStringLiteral("[ />]"))) - 1));
  }
  return a;
}

QStringList Slova(const char* s) { return QString::fromLatin1(s).split(u' ', Qt::SkipEmptyParts); }

bool JeXml(const QStringList& aRiadky) {
  QXmlStreamReader xml(aRiadky.join(QStringLiteral("\r\n")));
  while (!xml.atEnd())
    xml.readNext();
  return !xml.hasError();
}

// The natural person of the golden files, in the firm's data of 2025.
void Firma(TDanPrijmuKlient& k) {
  k.f.s.owner.Exec(QString::fromUtf8(
      "UPDATE ksz.firma SET dic = '1012345678', sknace = '62.01.0', fo_priezvisko = 'O''Neil', fo_meno = 'Ján', "
      "fo_titul = 'Ing.', ulica = 'Nová & Stará', cislo = '12/A', psc = '81101', obec = 'Bratislava', telefon = '', "
      "mobil = '0900 123 456', email = 'jan@example.sk' WHERE rok = 2025"));
}

// A folder nobody can write into while the object lives, the superuser included
// (who passes over the permissions, not over the immutable attribute).
class TZamknuty {
public:
  explicit TZamknuty(const QString& sPriecinok) : sPriecinok(sPriecinok) {
    QFile::setPermissions(sPriecinok, QFile::ReadOwner | QFile::ExeOwner);
    if (geteuid() == 0)
      bAtribut = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), sPriecinok}) == 0;
  }
  ~TZamknuty() {
    if (bAtribut)
      QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), sPriecinok});
    QFile::setPermissions(sPriecinok, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  TZamknuty(const TZamknuty&) = delete;
  TZamknuty& operator=(const TZamknuty&) = delete;
  // Whether a file can still be made in it.
  bool Zapisovatelny() const {
    QFile skuska(QDir(sPriecinok).filePath(QStringLiteral("skuska")));
    const bool b = skuska.open(QIODevice::WriteOnly);
    if (b)
      skuska.remove();
    return b;
  }

private:
  QString sPriecinok;
  bool bAtribut = false;
};

struct THodiny {
  THodiny() {
    TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0)); });
  }
  ~THodiny() { TSYS_Hodiny::Nastav({}); }
};

} // namespace

// All values zero: 850 lines, every amount empty but the tax and the tax after the
// bonus, which the form wants written; the fixed values of the form and the 15 % flags
// "0"; the document is well formed.
TEST(REP_DPFOB2025Xml, ZerosLeaveOnlyTheTaxWritten) {
  TREP_DPFOBUdaje u;
  u.dDnes = QDate(2026, 3, 5);
  const QStringList a = TREP_DPFOBXml::Riadky(*TREP_DPFOBXml::Verzia(2025), u);
  EXPECT_EQ(a.size(), 850);
  QStringList aNuly;
  for (const QString& s : Vyplnene(a))
    if (s.endsWith(QStringLiteral("=0.00")))
      aNuly << s;
  EXPECT_EQ(aNuly, QStringList({"r116=0.00", "r118=0.00", "r124=0.00"}));
  const QStringList aVyplnene = Vyplnene(a);
  for (const char* s : {"mikrodanovnikPar2w=0", "vydavkyPar6ods11_ods1a2=0", "rok=2025", "stat=SK", "r154=6", "pr8=7",
                        "pr26=35", "pr4=16", "datumVyhlasenia=05.03.2026"})
    EXPECT_TRUE(aVyplnene.contains(QLatin1String(s))) << s;
  QXmlStreamReader xml(a.join(QStringLiteral("\r\n")));
  while (!xml.atEnd())
    xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

// The §6 difference as profit or loss, §7 and §8 without a loss element, the tax
// after a bonus above the tax, the overpayment or the tax to pay, the telephone from
// the mobile, the firm's texts escaped and the SK NACE code cut.
TEST(REP_DPFOB2025Xml, ValuesByTheirRows) {
  TREP_DPFOBUdaje u;
  u.nPrijmy6 = Currency(1000);
  u.nVydavky6 = Currency(1080);
  u.nPrijmy7 = Currency(10);
  u.nVydavky7 = Currency(20);
  u.nDan = Currency(100);
  u.nUlv = Currency(150);
  u.nDoplati = Currency(150);
  u.bPreplatok = true;
  u.b15 = true;
  u.sSkNace = QStringLiteral("4791");
  u.sMobil = QStringLiteral("0900");
  u.sUlica = QString::fromUtf8("Nová & Stará <x>");
  u.sPriezvisko = QStringLiteral("O'Neil \"Jr\"");
  const QStringList a = Vyplnene(TREP_DPFOBXml::Riadky(*TREP_DPFOBXml::Verzia(2025), u));
  for (const char* s : {"r39=1000.00", "r40=1080.00", "r42=80.00", "r46=80.00", "r95=1000.00", "r66=10.00", "r116=100.00",
                        "r117=150.00", "r118=0.00", "r120=150.00", "r124=0.00", "r136=150.00", "mikrodanovnikPar2w=1",
                        "vydavkyPar6ods11_ods1a2=1", "k1=47", "k2=91", "tel=0900", "ulica=Nová &amp; Stará x",
                        "priezvisko=O&apos;Neil &quot;Jr&quot;"})
    EXPECT_TRUE(a.contains(QString::fromUtf8(s))) << s;
  for (const char* s : {"r41=", "r45=", "r55=", "r57=", "r68=", "r135=", "k3="})
    for (const QString& r : a)
      EXPECT_FALSE(r.startsWith(QLatin1String(s))) << r.toStdString();
}

// Case A exported from the dialog: the file of the day under the program's XML
// folder equals the golden file written from the form's tables; a second export of
// the day replaces it. Without the XML folder the export says why and writes nothing.
TEST(REP_DPFOB2025Xml, CaseAExportedFromTheDialog) {
  const THodiny hodiny;
  TDanPrijmuKlient k;
  k.Dennik(2025, QStringLiteral("150000"), QStringLiteral("85500"), QStringLiteral("3000"), QStringLiteral("1500"));
  k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_pocstav SET uplatnit_odp = 'A' WHERE rok = 2025"));
  k.f.s.owner.Exec(QString::fromUtf8(
      "UPDATE ksz.firma SET dic = '1012345678', sknace = '62.01.0', fo_priezvisko = 'O''Neil', fo_meno = 'Ján', "
      "fo_titul = 'Ing.', ulica = 'Nová & Stará', cislo = '12/A', psc = '81101', obec = 'Bratislava', telefon = '', "
      "mobil = '0900 123 456', email = 'jan@example.sk' WHERE rok = 2025"));
  auto d = k.Dialog(2025);
  for (TSYS_CurrencyEdit* p : {d->NParagraf6, d->NParagraf7, d->NParagraf8, d->NParagraf12, d->NUpStrata, d->NParagraf5,
                               d->NOdp, d->NOdp2, d->NUlv, d->NPred, d->NZraz, d->NZal}) {
    if (p == d->NOdp2)
      p->SetValue(Currency(1000));
    if (p == d->NZal)
      p->SetValue(Currency(12000));
    int nKey = 13;
    d->KeyDown(p, nKey);
  }
  ASSERT_TRUE(d->btnExport->isEnabled());
  d->cmbEDane->setCurrentIndex(2);
  d->btnExportClick();
  const QDir xml(k.home.File(QStringLiteral("XML")));
  const QStringList aSubory = xml.entryList({QStringLiteral("*_dpfo_b_2025_05-03-2026.xml")}, QDir::Files);
  ASSERT_EQ(aSubory.size(), 1) << k.f.s.Messages().toStdString();
  EXPECT_TRUE(k.f.s.Messages().contains(aSubory[0])) << k.f.s.Messages().toStdString();
  const QByteArray aObsah = FileContent(xml.filePath(aSubory[0]));
  EXPECT_EQ(GoldenDiff(QStringLiteral("tests/reports/income_tax/golden/dpfo_b_2025_a.xml"), aObsah), QString());
  EXPECT_EQ(aObsah.count("\r\n"), 850);

  d->btnExportClick();
  EXPECT_EQ(xml.entryList(QDir::Files).size(), 1);
  EXPECT_EQ(FileContent(xml.filePath(aSubory[0])), aObsah);

  k.f.s.prompter.aMessages.clear();
  ASSERT_TRUE(QDir(xml.path()).removeRecursively());
  d->btnExportClick();
  EXPECT_TRUE(k.f.s.Messages().startsWith(QString::fromUtf8("Chyba pri exporte DP !\r\rChybové hlásenie:\r")))
      << k.f.s.Messages().toStdString();
  EXPECT_FALSE(QFileInfo::exists(xml.path()));

  // A year without a writer says so and writes nothing.
  k.f.s.prompter.aMessages.clear();
  auto d26 = k.Dialog(2026);
  d26->btnExportClick();
  EXPECT_EQ(k.f.s.Messages(), QString::fromUtf8("DPFO typu B pre aktuálny rok ešte nie je podporované !"));
}

// Each year's form differs from the newest one only as the tax authority's version
// of that year does: its length, the years of the loss table and where this year's
// loss stands, the 15 % flags, the tax written empty when zero in the older forms,
// the attachments' count, and the elements it lacks or has of its own.
TEST(REP_DPFOBXml, EachYearsFormByItsDifferences) {
  const struct {
    int nRok, nRiadkov;
    const char *sRoky, *sStrata, *sMikro, *sOds1a2, *sPocet, *sDan;
    int nT1r6;
    const char *sChyba, *sMa;
  } aRoky[] = {
      {2025, 850, "2020 2021 2022 2023 2024", "r54", "1", "1", "r154=6", "0.00", 2, "neuplatnujem r34udajeDalsieDeti r76",
       "r33a r34a r50a r54a r116a r146a rodicA pril1cPar30caVydavkySport pril2PodielyNaZisku pril3VynosyZDlhopisov"},
      {2024, 773, "2020 2021 2022 2023", "r54", "1", "0", "r153=4", "", 2,
       "r34a r50a r54a r146a r154 neuplatnujemPar50 rodicA pril1cPar30caVydavkySport pril2PodielyNaZisku "
       "pril3VynosyZDlhopisov",
       "nerezident datumOd r33a r116a datumUzavretiaZmluvyOUvere neuplatnujem suhlasZaslUdaje prilPodielyNaZisku "
       "pril1bPar30eVydavkyInvesticie"},
      {2023, 757, "2020 2021 2022", "r53", "1", "0", "r153=4", "", 1,
       "datumOd r34a r50a r54a r146a r154 datumUzavretiaZmluvyOUvere rodicA pril1cPar30caVydavkySport "
       "pril3VynosyZDlhopisov",
       "r33a druhaOsobaPodalaDPvSR datumZacatiaUroceniaUveru r52a r116a neuplatnujem prilPodielyNaZisku "
       "pril1bPar30eVydavkyInvesticie"},
      {2022, 737, "2018 2020 2021", "r53", "1", "0", "r153=4", "", 1,
       "datumOd r33a uplatnujemPar33Ods8 druhaOsobaPodalaDPvSR datumZacatiaUroceniaUveru r50a r54a r116a r146a r154 "
       "rodicA pril1cPar30caVydavkySport pril3VynosyZDlhopisov",
       "r34udajeDalsieDeti r34a r117a r117b neuplatnujem prilPodielyNaZisku pril1bPar30eVydavkyInvesticie"},
      {2021, 661, "2017 2018 2020", "r53", "1", "0", "r153=3", "", 1,
       "datumOd r33a r34 r34a datumZacatiaUroceniaUveru r50a r54a r116a r117a r146a r154 rodicA "
       "pril1bPar30eVydavkyInvesticie pril1cPar30caVydavkySport pril3VynosyZDlhopisov",
       "r34udajeDalsieDeti neuplatnujem prilPodielyNaZisku"},
      {2020, 685, "2016 2017 2018 2019", "r53", nullptr, "0", "r153=3", "", 1,
       "datumOd r33a uplatnujemPar33Ods8 r34a r34udajeDalsieDeti r36a datumZacatiaUroceniaUveru mikrodanovnikPar2w r50a "
       "r54a r116a r146a r154 rodicA pril1bPar30eVydavkyInvesticie pril1cPar30caVydavkySport pril3VynosyZDlhopisov",
       "uplatNCZDNaKupelStarostlivost kupelnaStarostlivost r35udajeDalsieDeti r38a r76 r76a r76b neuplatnujem pravnaForma "
       "prilPodielyNaZisku"},
  };
  TREP_DPFOBUdaje u;
  u.b15 = true;
  u.nUpStrata = Currency(QStringLiteral("150.5"));
  u.dDnes = QDate(2026, 3, 5);
  for (const auto& r : aRoky) {
    SCOPED_TRACE(r.nRok);
    const TREP_DPFOBXml::TVerzia* v = TREP_DPFOBXml::Verzia(r.nRok);
    ASSERT_NE(v, nullptr);
    const QStringList aRiadky = TREP_DPFOBXml::Riadky(*v, u);
    EXPECT_EQ(aRiadky.size(), r.nRiadkov);
    EXPECT_TRUE(JeXml(aRiadky));
    const QStringList a = Vyplnene(aRiadky);
    QStringList aRoky;
    for (const QString& s : a)
      if (s.startsWith(QLatin1String("rok=")))
        aRoky << s.mid(4);
    EXPECT_EQ(aRoky, QStringList{QString::number(r.nRok)} + Slova(r.sRoky));
    QStringList aStrata;
    for (const QString& s : a)
      if (s.endsWith(QLatin1String("=150.50")))
        aStrata << s;
    EXPECT_EQ(aStrata, QStringList{QLatin1String(r.sStrata) + QStringLiteral("=150.50")});
    EXPECT_EQ(a.contains(QStringLiteral("mikrodanovnikPar2w=1")), r.sMikro != nullptr);
    EXPECT_TRUE(a.contains(QStringLiteral("vydavkyPar6ods11_ods1a2=") + QLatin1String(r.sOds1a2)));
    EXPECT_TRUE(a.contains(QLatin1String(r.sPocet)));
    for (const char* s : {"r116", "r118", "r124"})
      EXPECT_TRUE(aRiadky.contains(QStringLiteral("\t\t<%1>%2</%1>").arg(QLatin1String(s), QLatin1String(r.sDan)))) << s;
    EXPECT_EQ(aRiadky.filter(QStringLiteral("<t1r6>")).size(), r.nT1r6);
    const QSet<QString> aNazvy = Nazvy(aRiadky);
    for (const QString& s : Slova(r.sChyba))
      EXPECT_FALSE(aNazvy.contains(s)) << s.toStdString();
    for (const QString& s : Slova(r.sMa))
      EXPECT_TRUE(aNazvy.contains(s)) << s.toStdString();
  }
}

// The older forms write the tax after the bonus only when something is left of the
// tax, with two decimals.
TEST(REP_DPFOBXml, TaxAfterTheBonusOfTheOlderYears) {
  const struct {
    const char *sDan, *sUlv, *sPoBonuse;
  } aPripady[] = {{"1000", "250.40", "749.60"}, {"100", "150", ""}, {"100", "100", ""}, {"0.01", "0", "0.01"}};
  for (int nRok = 2020; nRok <= 2024; ++nRok)
    for (const auto& p : aPripady) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(nRok).arg(QLatin1String(p.sDan)).toStdString());
      TREP_DPFOBUdaje u;
      u.nDan = Currency(QString::fromLatin1(p.sDan));
      u.nUlv = Currency(QString::fromLatin1(p.sUlv));
      const QStringList a = TREP_DPFOBXml::Riadky(*TREP_DPFOBXml::Verzia(nRok), u);
      for (const char* s : {"r118", "r124"})
        EXPECT_TRUE(a.contains(QStringLiteral("\t\t<%1>%2</%1>").arg(QLatin1String(s), QLatin1String(p.sPoBonuse)))) << s;
      EXPECT_TRUE(a.contains(QStringLiteral("\t\t<r116>%1</r116>").arg(CurrToStrDot(u.nDan, 2))));
    }
}

// One state of the dialog (§6 40 000.00 less 25 000.00, a loss of 2 000.00 claimed,
// the taxpayer's part claimed, a bonus of 1 200.00, the 15 % rate where it exists) exported in each
// older year: the year's non-taxable part and tax, its file equal to the golden file
// written from the year's form, handed to the e-filing client with the year's code.
TEST(REP_DPFOBXml, OneStateExportedInEachOlderYear) {
  const struct {
    int nRok;
    const char *sOdp, *sDan;
    bool b15; // the 15 % rate exists from 2020
  } aRoky[] = {{2024, "5646.48", "1103.03", true},  {2023, "4922.82", "1211.58", true},
               {2022, "4579.26", "1263.11", true},  {2021, "4511.43", "1273.29", true},
               {2020, "4414.20", "1287.87", true},  {2019, "3937.35", "1721.90", false},
               {2018, "3830.02", "1742.29", false}, {2017, "3803.33", "1747.36", false},
               {2016, "3803.33", "1747.36", false}, {2015, "3803.33", "1747.36", false},
               {2014, "3803.33", "1747.36", false}};
  const THodiny hodiny;
  TDanPrijmuKlient k;
  Firma(k);
  ASSERT_TRUE(QDir().mkpath(k.home.File(QStringLiteral("edane"))));
  const TEDaneSpustac spustac(k.home.File(QStringLiteral("edane")));
  for (const auto& r : aRoky) {
    SCOPED_TRACE(r.nRok);
    k.Rok(r.nRok);
    k.Dennik(r.nRok, QStringLiteral("40000"), QStringLiteral("25000"));
    auto d = k.Dialog(r.nRok);
    EXPECT_EQ(d->chkDan15Percent->isChecked(), r.b15);
    TDanPrijmuKlient::Potvrd(*d, {{d->NUpStrata, "2000"}, {d->NUlv, "1200"}});
    EXPECT_EQ(d->NOdp->Value(), Currency(QString::fromLatin1(r.sOdp)));
    EXPECT_EQ(d->NDan->Value(), Currency(QString::fromLatin1(r.sDan)));
    ASSERT_TRUE(d->btnExport->isEnabled());
    d->cmbEDane->setCurrentIndex(1);
    spustac.Zabudni();
    k.f.s.prompter.aMessages.clear();
    d->btnExportClick();
    const QString sMeno = QStringLiteral("dpfo_b_%1").arg(r.nRok);
    const QString sSubor = k.home.File(QStringLiteral("XML/%1_%2_05-03-2026.xml").arg(GetNazovDatabazy(), sMeno));
    EXPECT_EQ(k.f.s.Messages(), QString());
    EXPECT_TRUE(spustac.Odovzdane().endsWith(QStringLiteral("|DPFOBv%1|%2|").arg(r.nRok % 100).arg(sSubor)))
        << spustac.Odovzdane().toStdString();
    EXPECT_EQ(GoldenDiff(QStringLiteral("tests/reports/income_tax/golden/%1.xml").arg(sMeno), FileContent(sSubor)),
              QString());
  }
}

// The return of 2022 and of 2016 (the older frame) typed through the dialog as a user
// types it, the hand-off chosen by keys: the file is the golden one of that state.
// With the XML folder locked the export says why, hands nothing over and leaves the
// earlier file as it was.
TEST(REP_DPFOBXml, TypedThroughTheDialog) {
  for (const int nRok : {2022, 2016}) {
    SCOPED_TRACE(nRok);
    const THodiny hodiny;
    TDanPrijmuKlient k;
    Firma(k);
    k.Rok(nRok);
    k.Dennik(nRok, QStringLiteral("40000"), QStringLiteral("25000"));
    auto d = k.Dialog(nRok);
    ASSERT_TRUE(TKlavesnica::Zobraz(*d));
    for (TSYS_CurrencyEdit* p : {d->NParagraf6, d->NParagraf7, d->NParagraf8, d->NParagraf12})
      QTest::keyClick(p, Qt::Key_Return);
    TKlavesnica::Napis(d->NUpStrata, QStringLiteral("2000"), TKlavesnica::TOdchod::Enter);
    for (TSYS_CurrencyEdit* p : {d->NParagraf5, d->NOdp, d->NOdp2})
      QTest::keyClick(p, Qt::Key_Return);
    TKlavesnica::Napis(d->NUlv, QStringLiteral("1200"), TKlavesnica::TOdchod::Enter);
    for (TSYS_CurrencyEdit* p : {d->NPred, d->NZraz, d->NZal})
      QTest::keyClick(p, Qt::Key_Return);
    ASSERT_TRUE(d->btnExport->isEnabled()) << k.f.s.Messages().toStdString();
    d->cmbEDane->setFocus();
    QTest::keyClick(d->cmbEDane, Qt::Key_End);
    EXPECT_EQ(d->cmbEDane->currentIndex(), 2);
    d->btnExport->setFocus();
    QTest::keyClick(d->btnExport, Qt::Key_Space);
    const QString sSubor =
        k.home.File(QStringLiteral("XML/%1_dpfo_b_%2_05-03-2026.xml").arg(GetNazovDatabazy()).arg(nRok));
    EXPECT_TRUE(k.f.s.Messages().endsWith(sSubor)) << k.f.s.Messages().toStdString();
    const QByteArray aObsah = FileContent(sSubor);
    EXPECT_EQ(GoldenDiff(QStringLiteral("tests/reports/income_tax/golden/dpfo_b_%1.xml").arg(nRok), aObsah), QString());

    k.f.s.prompter.aMessages.clear();
    const TZamknuty zamok(k.home.File(QStringLiteral("XML")));
    ASSERT_FALSE(zamok.Zapisovatelny());
    QTest::keyClick(d->btnExport, Qt::Key_Space);
    EXPECT_TRUE(k.f.s.Messages().startsWith(QString::fromUtf8("Chyba pri exporte DP !\r\rChybové hlásenie:\r")))
        << k.f.s.Messages().toStdString();
    EXPECT_FALSE(k.f.s.Messages().contains(QStringLiteral("UPOZORNENIE")));
    EXPECT_EQ(FileContent(sSubor), aObsah);
  }
}

// Without the firm's row of the year the person's elements are written empty and
// the return is exported all the same; a year before 2014 has no writer.
TEST(REP_DPFOBXml, WithoutTheFirmsRowAndBeforeTheOlderYears) {
  const THodiny hodiny;
  TDanPrijmuKlient k;
  Firma(k);
  k.Rok(2021);
  k.f.s.owner.Exec(QStringLiteral("DELETE FROM ksz.firma WHERE rok = 2021"));
  k.Dennik(2021, QStringLiteral("40000"), QStringLiteral("25000"));
  auto d = k.Dialog(2021);
  TDanPrijmuKlient::Potvrd(*d);
  d->cmbEDane->setCurrentIndex(2);
  d->btnExportClick();
  const QString sSubor = k.home.File(QStringLiteral("XML/%1_dpfo_b_2021_05-03-2026.xml").arg(GetNazovDatabazy()));
  const QStringList aRiadky = QString::fromUtf8(FileContent(sSubor)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  EXPECT_EQ(aRiadky.size(), 661) << k.f.s.Messages().toStdString();
  const QStringList a = Vyplnene(aRiadky);
  for (const char* s : {"dic=", "priezvisko=", "meno=", "ulica=", "obec=", "tel=", "email=", "k1="})
    for (const QString& r : a)
      EXPECT_FALSE(r.startsWith(QLatin1String(s))) << r.toStdString();
  EXPECT_TRUE(a.contains(QStringLiteral("r41=15000.00")));

  for (const int nRok : {2013}) {
    SCOPED_TRACE(nRok);
    EXPECT_EQ(TREP_JUDanPrijmuForm::Zapisovac(nRok), nullptr);
    k.f.s.prompter.aMessages.clear();
    SYS_Global->sRok = QString::number(nRok); // the working year changed under the open dialog
    d->btnExportClick();
    EXPECT_EQ(k.f.s.Messages(), QString::fromUtf8("DPFO typu B pre aktuálny rok ešte nie je podporované !"));
    EXPECT_EQ(QDir(k.home.File(QStringLiteral("XML"))).entryList({QStringLiteral("*_%1_*").arg(nRok)}, QDir::Files),
              QStringList());
  }
}

// The forms 2014 to 2019, each with a state that shows where its values stand: the
// §6 profit or loss, the tax to pay or the overpayment, the insurance paid, the §6
// rows of table 1, the loss years; the elements a year has or lacks of its own; its
// length, its frame (the declaration in small letters, hlavicka and telo at the
// margin) and well-formedness.
TEST(REP_DPFOBXml, FormsUpTo2019ByTheirRows) {
  using TNastav = void (*)(TREP_DPFOBUdaje&);
  const struct {
    int nRok, nRiadkov;
    TNastav fNastav;
    const char *sMa, *sNema, *sPrvky, *sChyba;
  } aPripady[] = {
      {2014, 557,
       [](TREP_DPFOBUdaje& u) {
         u.nPrijmy6 = Currency(1500);
         u.nVydavky6 = Currency(900);
         u.nDoplati = Currency(QStringLiteral("85.40"));
       },
       "r37=1500.00 r38=900.00 r39=600.00 r43=600.00 r66=600.00 r68=600.00 r109=85.40 r119=0 r123=1",
       "r40= r44= r110= r55= vydavkyPoistPar6ods11_ods1a2=", "r33viacAko4 sid predcislieUctu pr16 r59",
       "suhlasZaslUdaje druhPrimuPis rekreaciaPar19ods2 prilPodielyNaZisku r124 r125"},
      {2014, 557,
       [](TREP_DPFOBUdaje& u) {
         u.nPrijmy6 = Currency(900);
         u.nVydavky6 = Currency(1500);
         u.nDoplati = Currency(QStringLiteral("85.40"));
         u.bPreplatok = true;
       },
       "r40=600.00 r44=600.00 r110=85.40", "r39= r43= r66= r68= r109=", "", ""},
      {2015, 564,
       [](TREP_DPFOBUdaje& u) {
         u.nSumaSP = Currency(120);
         u.nSumaZP = Currency(QStringLiteral("60.50"));
         u.nPrijmy7 = Currency(30);
         u.nZakDaO = Currency(10);
       },
       "vydavkyPoistPar6ods11_ods1a2=180.50 pr12=120.00 pr14=60.50 pr15=60.50 r66=30.00 r68=30.00 r78=10.00 "
       "r80=10.00 r121=0 suhlasZaslUdaje=0 r125=2",
       "pr13= r53= r79= r123=", "r124 sid pocetMesiacov", "r126 prilPodielyNaZisku druhPrimuPis"},
      {2016, 592, [](TREP_DPFOBUdaje& u) { u.nPrijmy6 = Currency(250); },
       "r37=250.00 r39=250.00 r55=250.00 r57=250.00 r91=0.00 r100=0.00 r104=0.00 r132=0 r136=2", "r121= r120= r94=",
       "t1r13 t3r17 r135 sid vydavkyPar6ods10_ods4pocMes", "t1r14 t3r18 prilPodielyNaZisku druhPrimuPis"},
      {2016, 592,
       [](TREP_DPFOBUdaje& u) {
         u.nDan = Currency(100);
         u.nUlv = Currency(150);
         u.nDoplati = Currency(QStringLiteral("35.10"));
         u.bPreplatok = true;
       },
       "r121=35.10 r105=100.00 r106=150.00 r109=150.00", "r120= r107= r94= r96=", "", ""},
      {2017, 644, [](TREP_DPFOBUdaje& u) { u.nSumaZP = Currency(QStringLiteral("310.25")); },
       "pr13=310.25 pr14=310.25 r136=3 pr8=7 pr26=35 vydavkyPoistPar6ods11_ods1a2=310.25", "pr11= pr15=",
       "prilPodielyNaZisku druhPrimuPis", "sid predcislieUctu vydavkyPar6ods10_ods1a2pocMes"},
      {2018, 661,
       [](TREP_DPFOBUdaje& u) {
         u.nPrijmy6 = Currency(2400);
         u.nVydavky6 = Currency(2650);
       },
       "r41=2400.00 r42=2650.00 r44=250.00 r48=250.00 r91=0.00 r100=0.00 r104=0.00 r139=0 r143=3 "
       "suhlasZaslUdaje=0 pr8=7 pr26=35",
       "r43= r47= r55= r57= r125= r126= vydavkyPoistPar6ods11_ods1a2=",
       "r76b uplatNCZDNaKupelStarostlivost r35udajeDalsieDeti r142 druhPrimuPis vyplatitDanovyBonusUroky ucetZahranicie",
       "rekreaciaPar19ods2 rekreaciaSuma sid mikrodanovnikPar2w r33viacAko4 predcislieUctu r144 r150"},
      {2018, 661,
       [](TREP_DPFOBUdaje& u) {
         u.nDan = Currency(410);
         u.nUlv = Currency(410);
         u.nSumaSP = Currency(100);
         u.nSumaZP = Currency(50);
         u.nDoplati = Currency(QStringLiteral("150.20"));
       },
       "r81=410.00 r90=410.00 r105=410.00 r106=410.00 r109=410.00 r125=150.20 vydavkyPoistPar6ods11_ods1a2=150.00 "
       "pr11=100.00 pr13=50.00 pr14=50.00",
       "r107= r113= r126= pr12= pr15=", "", ""},
      {2018, 661,
       [](TREP_DPFOBUdaje& u) {
         u.nDan = Currency(500);
         u.nUlv = Currency(200);
         u.nDoplati = Currency(QStringLiteral("150.20"));
         u.bPreplatok = true;
       },
       "r107=300.00 r113=300.00 r126=150.20", "r125=", "", ""},
      {2019, 663, [](TREP_DPFOBUdaje& u) { u.nPrijmy6 = Currency(1000); },
       "r41=1000.00 r43=1000.00 r47=1000.00 rekreaciaPar19ods2=0 r143=3", "r44= r48=", "rekreaciaSuma", "r144"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.nRok);
    TREP_DPFOBUdaje u;
    u.dDnes = QDate(2026, 3, 5);
    p.fNastav(u);
    const QStringList aRiadky = TREP_DPFOBXml::Riadky(*TREP_DPFOBXml::Verzia(p.nRok), u);
    EXPECT_EQ(aRiadky.size(), p.nRiadkov);
    EXPECT_TRUE(JeXml(aRiadky));
    EXPECT_EQ(aRiadky.value(0), QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>)"));
    EXPECT_EQ(aRiadky.mid(1, 3), QStringList({"<dokument>", "<hlavicka>", "\t<dic></dic>"}));
    EXPECT_TRUE(aRiadky.contains(QStringLiteral("\t\t<rok>%1</rok>").arg(p.nRok)));
    const QStringList a = Vyplnene(aRiadky);
    for (const QString& s : Slova(p.sMa))
      EXPECT_TRUE(a.contains(s)) << s.toStdString();
    for (const QString& s : Slova(p.sNema))
      for (const QString& r : a)
        EXPECT_FALSE(r.startsWith(s)) << r.toStdString();
    const QSet<QString> aNazvy = Nazvy(aRiadky);
    for (const QString& s : Slova(p.sPrvky))
      EXPECT_TRUE(aNazvy.contains(s)) << s.toStdString();
    for (const QString& s : Slova(p.sChyba))
      EXPECT_FALSE(aNazvy.contains(s)) << s.toStdString();
  }
}

// The loss years of the forms up to 2018 each under its own predchObdobie, the loss
// claimed at the line the year's form has; §6 in table 1's second row and in the
// row three before its last, the §8 income in table 3's last row, the row before it
// the only one without s2.
TEST(REP_DPFOBXml, LossYearsAndTablesUpTo2018) {
  const struct {
    int nRok;
    const char *sRoky, *sStrata;
    int nTabulka1, nTabulka3;
  } aRoky[] = {{2014, "2009 2010 2011 2012 2013", "r64", 12, 14},
               {2015, "2010 2011 2012 2013 2014", "r53", 12, 15},
               {2016, "2010 2011 2012 2013 2014 2015", "r53", 13, 17},
               {2017, "2010 2011 2012 2013 2014 2015 2016", "r53", 13, 17},
               {2018, "2014 2015 2016 2017", "r53", 13, 19}};
  TREP_DPFOBUdaje u;
  u.nUpStrata = Currency(QStringLiteral("150.5"));
  u.nPrijmy6 = Currency(QStringLiteral("12.5"));
  u.nPrijmy8 = Currency(7);
  for (const auto& r : aRoky) {
    SCOPED_TRACE(r.nRok);
    const QStringList aRiadky = TREP_DPFOBXml::Riadky(*TREP_DPFOBXml::Verzia(r.nRok), u);
    QStringList aRoky;
    for (int i = 0; i < aRiadky.size(); ++i)
      if (aRiadky[i] == QLatin1String("\t\t<predchObdobie>")) {
        aRoky << aRiadky.value(i + 1);
        EXPECT_EQ(aRiadky.value(i + 2), QStringLiteral("\t\t\t<strata></strata>"));
      }
    QStringList aOcakavane;
    for (const QString& s : Slova(r.sRoky))
      aOcakavane << QStringLiteral("\t\t\t<rok>%1</rok>").arg(s);
    EXPECT_EQ(aRoky, aOcakavane);
    const QStringList a = Vyplnene(aRiadky);
    EXPECT_EQ(a.filter(QStringLiteral("=150.50")), QStringList{QLatin1String(r.sStrata) + QStringLiteral("=150.50")});
    const qsizetype nT1 = aRiadky.indexOf(QStringLiteral("\t<tabulka1>"));
    for (int n = 1; n <= r.nTabulka1; ++n) {
      const bool b = n == 2 || n == r.nTabulka1 - 3;
      EXPECT_EQ(aRiadky.value(nT1 + 4 * n - 3), QStringLiteral("\t\t<t1r%1>").arg(n));
      EXPECT_EQ(aRiadky.value(nT1 + 4 * n - 2), b ? QStringLiteral("\t\t\t<s1>12.50</s1>") : QStringLiteral("\t\t\t<s1></s1>"))
          << n;
    }
    EXPECT_EQ(aRiadky.value(nT1 + 4 * r.nTabulka1 + 1), QStringLiteral("\t</tabulka1>"));
    const qsizetype nT3 = aRiadky.indexOf(QStringLiteral("\t<tabulka3>"));
    const qsizetype nKoniec = aRiadky.indexOf(QStringLiteral("\t</tabulka3>"));
    const QStringList aT3 = aRiadky.mid(nT3 + 1, nKoniec - nT3 - 1);
    EXPECT_EQ(aT3.size(), 4 * r.nTabulka3 - 1);
    EXPECT_EQ(aT3.filter(QStringLiteral("<s2>")).size(), r.nTabulka3 - 1);
    EXPECT_EQ(aT3.mid(aT3.size() - 7),
              QStringList({QStringLiteral("\t\t<t3r%1>").arg(r.nTabulka3 - 1), "\t\t\t<s1></s1>",
                           QStringLiteral("\t\t</t3r%1>").arg(r.nTabulka3 - 1), QStringLiteral("\t\t<t3r%1>").arg(r.nTabulka3),
                           "\t\t\t<s1>7.00</s1>", "\t\t\t<s2></s2>", QStringLiteral("\t\t</t3r%1>").arg(r.nTabulka3)}));
  }
}

// With the same values and firm on the same day the 2019 file is the 2018 file with
// the tax year, the four loss years empty, the two recreation lines before zaznamy and
// two blanks more in the lines the 2018 form indents by hand; nothing else differs.
TEST(REP_DPFOBXml, The2019FormAsThe2018FormChanged) {
  TREP_DPFOBUdaje u;
  u.dDnes = QDate(2026, 3, 5);
  u.nPrijmy6 = Currency(QStringLiteral("1234.5"));
  u.nVydavky6 = Currency(300);
  u.nDan = Currency(77);
  u.nZal = Currency(12);
  u.nDoplati = Currency(65);
  u.nSumaZP = Currency(9);
  u.sSkNace = QStringLiteral("47.91.0");
  u.sTelefon = QStringLiteral("02/123");
  u.sEmail = QStringLiteral("a&b@x.sk");
  u.sUlica = QStringLiteral("A&B <x>");
  u.sPriezvisko = QStringLiteral("Smith & Co");
  const QStringList a18 = TREP_DPFOBXml::Riadky(*TREP_DPFOBXml::Verzia(2018), u);
  const QStringList a19 = TREP_DPFOBXml::Riadky(*TREP_DPFOBXml::Verzia(2019), u);
  for (const char* s : {"\t\t<k1>47</k1>", "\t\t<k2>91</k2>", "\t\t<k3>0</k3>", "\t\t<ulica>A&amp;B x</ulica>",
                        "\t<priezvisko>Smith &amp; Co</priezvisko>", "\t<tel>02/123</tel>", "\t<email>a&amp;b@x.sk</email>"})
    EXPECT_TRUE(a18.contains(QLatin1String(s))) << s;
  QStringList aOcakavane;
  QString sSkupina;
  for (const QString& s : a18) {
    if (s == QLatin1String("\t\t<zaznamy></zaznamy>"))
      aOcakavane << QStringLiteral("    <rekreaciaPar19ods2>0</rekreaciaPar19ods2>") << QStringLiteral("    <rekreaciaSuma/>");
    if (QRegularExpression(QStringLiteral("^\\t<(zastupca|r31|r32|r33|r37)>$")).match(s).hasMatch()) {
      sSkupina = s.mid(2, s.size() - 3);
      aOcakavane << s;
    } else if (!sSkupina.isEmpty() && s == QStringLiteral("\t</%1>").arg(sSkupina)) {
      sSkupina.clear();
      aOcakavane << s;
    } else if (!sSkupina.isEmpty()) {
      const qsizetype n = s.indexOf(u'<');
      aOcakavane << s.left(n) + QStringLiteral("  ") + s.mid(n);
    } else if (s == QLatin1String("\t\t<rok>2018</rok>")) {
      aOcakavane << QStringLiteral("\t\t<rok>2019</rok>");
    } else if (QRegularExpression(QStringLiteral("^\\t\\t\\t<rok>201[4-7]</rok>$")).match(s).hasMatch()) {
      aOcakavane << QStringLiteral("\t\t\t<rok></rok>");
    } else {
      aOcakavane << s;
    }
  }
  EXPECT_EQ(a19, aOcakavane);
  EXPECT_EQ(a19.size(), 663);
  EXPECT_TRUE(JeXml(a19));
}
