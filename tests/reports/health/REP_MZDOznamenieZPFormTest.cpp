#include "ZdravKlient.h"
#include "reports/health/REP_MZDOznamenieZPForm.h"
#include "support/FormularHost.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A notice's dialog on the client k for employee nZamestnanec (0: none), with the
// clock at 3 March 2026.
struct TOznamenie {
  TOznamenie(TZdravKlient& k, std::unique_ptr<TREP_MZDOznamenieZPForm> p, int nZamestnanec) : k(k), f(std::move(p)) {
    TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 3, 3), QTime(9, 0)); });
    QDir().mkpath(k.home.File(S("images")));
    for (const char* s : {"reports/frx_mzd_oznamenie_min_odvod_zp.xml", "reports/frx_mzd_oznamenie_odp_zp.xml",
                          "images/mz_oznamenie_min_odvod_zp.jpg", "images/mz_oznamenie_odp_zp.jpg"})
      QFile::copy(SourceDir() + u'/' + S(s), k.home.File(S(s)));
    f->FormCreate();
    f->nSubjektAkt = nZamestnanec;
    bInit = f->FInit(930, 930);
  }
  ~TOznamenie() { TSYS_Hodiny::Nastav({}); }
  QString Pdf() {
    const QString sPdf = k.home.File(S("oznamenie.pdf"));
    k.s.prompter.aSaveFiles << sPdf;
    f->bCreatePDF = true;
    f->FRun();
    return sPdf;
  }
  QString Premenna(const char* s) const { return formulare.host.frxReport.Variable(S(s)).toString(); }

  TZdravKlient& k;
  TFormularHost formulare{k.home};
  std::unique_ptr<TREP_MZDOznamenieZPForm> f;
  bool bInit = false;
};

const struct {
  const char* sNazov;
  std::function<std::unique_ptr<TREP_MZDOznamenieZPForm>()> fNovy;
  const char* sObrazok;
  QStringList aPremenne;
} aOznamenia[] = {
    {"min. odvod", [] { return std::make_unique<TREP_MZDOznamenieMinOdvodZPForm>(); },
     "mz_oznamenie_min_odvod_zp.jpg", {S("NAROK_DNA"), S("DNA"), S("PREVZATE_DNA")}},
    {"OP", [] { return std::make_unique<TREP_MZDOznamenieOPZPForm>(); }, "mz_oznamenie_odp_zp.jpg",
     {S("DNA"), S("PREVZATE_DNA")}}};

} // namespace

// Each notice for the current employee: the dates default to today, the label names
// him; "Prevzaté dňa:" cleared by the user leaves its variable empty while the others
// keep their dates; the form prints over its picture with his data (the street
// trimmed) and the employer's address, every separator kept when the number is empty.
TEST(REP_MZDOznamenieZPForm, NoticeOfTheCurrentEmployee) {
  for (const auto& o : aOznamenia) {
    TZdravKlient k(2026, 3);
    k.Firma({{S("ulica"), S("Hlavná")}, {S("cislo"), S("")}, {S("psc"), S("81101")}, {S("obec"), S("Bratislava")}});
    const auto z = k.Zamestnanec(S("Novák Ján"), S("8001011111"));
    k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET meno = 'Ján', priezvisko = 'Novák', ulica = '  Dlhá ', "
                     "cislo = '7', obec = 'Nitra', psc = '94901' WHERE cislo_subjektu = :p"),
                   {{S("p"), z.nPracovnik}});
    TOznamenie d(k, o.fNovy(), z.nPracovnik);
    ASSERT_TRUE(d.bInit) << o.sNazov;
    EXPECT_EQ(d.f->lblZamestnanec->text(), S("Z0001 - Novák Ján")) << o.sNazov;
    ASSERT_TRUE(TKlavesnica::Zobraz(*d.f));
    TKlavesnica::Napis(d.f->Datum("PREVZATE_DNA"), QString(), TKlavesnica::TOdchod::Tab);
    const QString sPdf = d.Pdf();
    EXPECT_EQ(k.s.MessageTexts(), QStringList()) << o.sNazov;
    EXPECT_EQ(d.formulare.host.frxReport.Pages().front()->Background, k.home.File(S("images/") + S(o.sObrazok)));
    QStringList aHodnoty;
    for (const QString& s : o.aPremenne)
      aHodnoty << s + u'=' + d.formulare.host.frxReport.Variable(s).toString();
    QStringList aOcakavane;
    for (const QString& s : o.aPremenne)
      aOcakavane << s + u'=' + (s == S("PREVZATE_DNA") ? QString() : S("03.03.2026"));
    EXPECT_EQ(aHodnoty, aOcakavane) << o.sNazov;
    EXPECT_EQ(d.Premenna("FIRMA"), S("Alfa s.r.o., Hlavná , 81101 Bratislava"));
    const QString sText = PdfText(sPdf).simplified();
    for (const char* s : {"Novák", "Ján", "8001011111", "Dlhá 7", "94901 Nitra", "Alfa s.r.o., Hlavná , 81101"})
      EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
    if (o.aPremenne.size() == 3) {
      EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-zp-oznamenie.png"))));
    }
  }
}

// Without a current employee the label keeps its design text and the form prints
// with the employer and the dates only.
TEST(REP_MZDOznamenieZPForm, WithoutAnEmployee) {
  for (const auto& o : aOznamenia) {
    TZdravKlient k(2026, 3);
    TOznamenie d(k, o.fNovy(), 0);
    ASSERT_TRUE(d.bInit);
    EXPECT_EQ(d.f->lblZamestnanec->text(), S("( lblZamestnanec )"));
    const QString sText = PdfText(d.Pdf()).simplified();
    EXPECT_EQ(k.s.MessageTexts(), QStringList()) << o.sNazov;
    EXPECT_TRUE(sText.contains(S("Alfa s.r.o."))) << sText.toStdString();
    EXPECT_TRUE(sText.contains(S("03.03.2026"))) << sText.toStdString();
  }
}
