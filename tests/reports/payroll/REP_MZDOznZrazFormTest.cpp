#include "reports/payroll/PotvrdeniaKlient.h"
#include "reports/payroll/REP_MZDOznZrazForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The notice's dialog on a firm of 2025 after the December closing, the withheld tax
// of two employees in December and March, and of other months and years.
struct TOznamenie : TPotvrdeniaKlient {
  TOznamenie() : TPotvrdeniaKlient(13, 2025, {S("reports/frx_mzd_oznzraz.xml"), S("images/ozn_zraz_dan.jpg")}) {
    const int a = Zamestnanec(S("A")).nPracovnik, b = Zamestnanec(S("B")).nPracovnik;
    Vypocet(a, 2025, 12, {{S("zvldan"), S("12.30")}});
    Vypocet(b, 2025, 12, {{S("zvldan"), S("7.70")}});
    Vypocet(b, 2025, 12, {{S("dan"), S("50")}}); // a row without withheld tax
    Vypocet(a, 2025, 3, {{S("zvldan"), S("4.50")}});
    Vypocet(a, 2025, 11, {{S("zvldan"), S("100")}});
    Vypocet(a, 2024, 12, {{S("zvldan"), S("200")}});
    d.FormCreate();
    EXPECT_TRUE(d.FInit(902, 902)) << t.Messages().toStdString();
  }
  QString Premenna(const char* s) const { return tlac.host.frxReport.Variable(S(s)).toString(); }
  TREP_MZDOznZrazForm d;
};

} // namespace

// After the December closing the month list opens on December; the notice of a
// month sums the withheld tax of every row of that month of the working year and
// names the month after it, January of the next year for December; a month without
// pay prints 0. The user's month and texts are what prints, over the form's picture.
TEST(REP_MZDOznZrazForm, TheWithheldTaxOfTheMonthAndTheMonthAfter) {
  TOznamenie x;
  EXPECT_EQ(x.d.cmbO_Mesiac->currentText(), S("december"));
  EXPECT_EQ(x.d.edtO_Druh->text(), S("§ 43 ods. 3 písm. j"));
  ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
  const struct {
    const char *sMesiac, *sSuma, *sNasledujuci;
  } aPripady[] = {{"december", "20.00", "1/2026"}, {"marec", "4.50", "4/2025"}, {"jún", "0.00", "7/2025"}};
  for (const auto& p : aPripady) {
    ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbO_Mesiac, S(p.sMesiac), TKlavesnica::TOdchod::Tab));
    x.tlac.Pdf(x.d, S("oznzraz"));
    EXPECT_EQ(x.t.MessageTexts(), QStringList()) << p.sMesiac;
    EXPECT_EQ(CurrToStrDot(x.tlac.host.frxReport.Variable(S("SUMA")).value<Currency>(), 2), S(p.sSuma)) << p.sMesiac;
    EXPECT_EQ(x.Premenna("MESIAC"), S(p.sNasledujuci)) << p.sMesiac;
  }
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbO_Mesiac, S("december"), TKlavesnica::TOdchod::Tab));
  TKlavesnica::Napis(x.d.edtO_Vypracoval, S("Mária Mzdová"), TKlavesnica::TOdchod::Tab);
  const QString sPdf = x.tlac.Pdf(x.d, S("oznzraz"));
  QStringList aPremenne;
  for (const char* s : {"VYPRACOVAL", "DIC", "NAZOV", "ULICA", "PSC", "OBEC", "DRUH"})
    aPremenne << S(s) + u'=' + x.Premenna(s);
  EXPECT_EQ(aPremenne, (QStringList{S("VYPRACOVAL=Mária Mzdová"), S("DIC=2020123456"), S("NAZOV=Alfa s.r.o."),
                                    S("ULICA=Hlavná 5"), S("PSC=81101"), S("OBEC=Bratislava"),
                                    S("DRUH=§ 43 ods. 3 písm. j")}));
  EXPECT_EQ(x.tlac.host.frxReport.Variable(S("DATUM")).toDate(), QDate(2026, 3, 3));
  EXPECT_EQ(x.tlac.host.frxReport.Pages().front()->Background, x.tlac.home.File(S("images/ozn_zraz_dan.jpg")));
  const QString sText = PdfText(sPdf).simplified();
  for (const char* s : {"2020123456", "Alfa s.r.o.", "Hlavná 5", "1/2026", "20,00", "Mária Mzdová", "03.03.2026"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-oznzraz.png"))));
}
