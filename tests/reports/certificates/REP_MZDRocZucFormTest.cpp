#include "reports/certificates/REP_MZDRocZucForm.h"
#include "reports/tax/HlasenieKlient.h"

#include "support/FormularHost.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "system/data/connection/SYS_Params.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The settlements' print over the annual statement's client of working year nRok
// with the shipped template and picture of 2025.
struct TZuctovanie {
  explicit TZuctovanie(int nRok) : h(nRok) {
    for (const char* s : {"reports", "images"})
      QDir().mkpath(h.k.home.File(S(s)));
    for (const char* s : {"reports/frx_mzd_roczucdane_2025.xml", "images/rzd25.jpg"})
      QFile::copy(SourceDir() + u'/' + S(s), h.k.home.File(S(s)));
  }
  // The texts of the preview's sheets.
  QStringList Texty() {
    QStringList a;
    if (!formulare.host.pPreview)
      return a;
    for (const auto& sheet : formulare.host.pPreview->Report().aSheets)
      for (const auto& item : sheet.aItems)
        a << item.sText;
    formulare.host.pPreview->close();
    return a;
  }
  THlasenieKlient h;
  TFormularHost formulare{h.k.home};
  TREP_MZDRocZucForm f;
};

} // namespace

// Working year 2026 prints the settlements of 2025 on the form of 2025, one sheet
// each, those not carried out left out; by surname, or only the marked one.
TEST(REP_MZDRocZucForm, SettlementsCarriedOutOnTheFormOf2025) {
  TZuctovanie z(2026);
  THlasenieKlient& h = z.h;
  h.Zuctovanie(h.Zamestnanec("Bednár", "Ján", "7703031111"), 2026, true, "18000", "1200");
  h.Zuctovanie(h.Zamestnanec("Adamová", "Jana", "8555141234"), 2026, true, "14400", "720");
  h.Zuctovanie(h.Zamestnanec("Cibula", "Karol", "6601012222"), 2026, false, "4800", "240");
  z.f.FormCreate();
  ASSERT_TRUE(z.f.FInit(927, 927));
  EXPECT_EQ(z.f.edtMeno->text(), S("Ryba s.r.o., Rybárska 7 81101 Bratislava"));
  z.f.rbtPAS_Priez->setChecked(true);
  z.f.FRun();
  EXPECT_EQ(h.k.t.Messages(), QString());
  const TSYS_Report& r = z.formulare.host.frxReport;
  ASSERT_FALSE(r.Pages().empty());
  EXPECT_EQ(r.Pages().front()->Background, h.k.home.File(S("images/rzd25.jpg")));
  EXPECT_EQ(r.Variable(S("ROK")).toInt(), 2025);
  ASSERT_TRUE(z.formulare.host.pPreview);
  EXPECT_EQ(z.formulare.host.pPreview->Report().PageCount(), 2);
  const QStringList a = z.Texty();
  const qsizetype nAdamova = a.indexOf(S("Adamová Adamová")), nBednar = a.indexOf(S("Bednár Bednár"));
  EXPECT_GE(nAdamova, 0) << a.join(u'|').toStdString();
  EXPECT_GT(nBednar, nAdamova);
  EXPECT_FALSE(a.contains(S("Cibula Cibula")));
  EXPECT_TRUE(a.contains(S("14 400,00")));

  // Only the marked settlement.
  const int nMarked = h.k.t.owner
                          .Value(S("SELECT r.cislo_subjektu FROM ksz.mzd_rocne_zuctovanie r JOIN ksz.subjekty p ON "
                                   "p.cislo_subjektu = r.pracovnik WHERE p.refer = 'Bednár'"))
                          .toInt();
  z.f.chkOznacene->click();
  z.f.aSubjekty = {nMarked};
  z.f.FRun();
  ASSERT_TRUE(z.formulare.host.pPreview);
  EXPECT_EQ(z.formulare.host.pPreview->Report().PageCount(), 1);
  const QStringList b = z.Texty();
  EXPECT_TRUE(b.contains(S("Bednár Bednár")));
  EXPECT_FALSE(b.contains(S("Adamová Adamová")));
}

// The working year 2013 takes the form of 2011, which is not shipped: the print
// fails naming it; 2012 the oldest form.
TEST(REP_MZDRocZucForm, OlderYearsNameTheirForms) {
  for (const auto& [nRok, sSablona] : {std::pair{2013, "frx_mzd_roczucdane_2011.xml"}, {2012, "frx_mzd_roczucdane.xml"}}) {
    SCOPED_TRACE(nRok);
    TZuctovanie z(nRok);
    z.h.Zuctovanie(z.h.Zamestnanec("Bednár", "Ján", "7703031111"), nRok, true, "18000", "1200");
    z.f.FormCreate();
    ASSERT_TRUE(z.f.FInit(927, 927));
    z.f.FRun();
    const QString s = z.h.k.t.Messages();
    EXPECT_TRUE(s.contains(S("Chyba pri vytváraní zostavy !")) && s.contains(S(sSablona))) << s.toStdString();
  }
}
