#include "reports/income_tax/DanPrijmuKlient.h"
#include "reports/income_tax/REP_DPFOB2025Xml.h"
#include "reports/income_tax/REP_DPFOBUdaje.h"
#include "reports/income_tax/REP_JUDanPrijmuForm.h"

#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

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
  const QStringList a = TREP_DPFOB2025Xml::Riadky(u);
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
  const QStringList a = Vyplnene(TREP_DPFOB2025Xml::Riadky(u));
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
