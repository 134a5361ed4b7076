#include "reports/tax/HlasenieKlient.h"
#include "reports/tax/MZD_HlasenieVstForm12.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "support/ReportTools.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The rows of a document's parts I to III on one line each between "<cast1>" and
// "<medium5c>", blanks simplified.
QString Casti(const QString& sXml) { return Vyrez(sXml, S("<cast1>"), S("<medium5c>")).simplified(); }

} // namespace

// The rows of 2012 and 2013 from the same pay: 2012 sets the bonus off against the
// year's tax and takes the settlements' row 2 as it stands; 2013 sets off month by
// month, so February's bonus beyond January's tax stays uncovered.
TEST(REP_MZDHlasenie2012, RowsOfTheYearAndOfTheMonths) {
  struct TCase {
    int nRok;
    const char* sKod;
    const char* sRiadky; // the rows of parts I to III as written
  } const aCases[] = {
      {2012, "Hlasenie-12",
       "<cast1> <r00>3000.00</r00> <r01>900.00</r01> <r02>-100.00</r02> <r03></r03> <r04>800.00</r04> "
       "<r05>-200.00</r05> <r06></r06> <r07>600.00</r07> <r08>600.00</r08> <r09></r09> <r10></r10> </cast1> "
       "<cast2> <r11></r11> <r12></r12> </cast2> <cast3> <rA>200.00</rA> <rB>200.00</rB> <rC></rC> <rD></rD> "
       "<rE></rE> <rF></rF> </cast3>"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    THlasenieKlient h(c.nRok);
    const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
    h.Mzda(a, 1, "1000", "30", "150");
    h.Mzda(a, 2, "1000", "70", "50");
    h.Mzda(a, 3, "1000", "800");
    h.Zrazka(a, 3, h.Druh("470"), "-100");
    Formular<TMZD_HlasenieVstForm12>();
    h.Otvor().btnExport->click();
    EXPECT_EQ(h.k.t.Messages(), QString());
    EXPECT_EQ(Casti(Obsah(JedinySubor(h))), S(c.sRiadky));
    EXPECT_EQ(h.k.Odovzdane(), S("sk.financnasprava.edane|--|%1|%2|").arg(S(c.sKod), JedinySubor(h)));
  }
  // 2013: January's tax 30.00 and bonus 50.00, February's tax 100.00 and bonus 20.00.
  THlasenieKlient h(2013);
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  h.Mzda(a, 1, "1000", "30", "50");
  h.Mzda(a, 2, "1000", "100", "20");
  QStringList aVidene;
  Formular<TMZD_HlasenieVstForm12>({}, false, &aVidene);
  h.Otvor().btnExport->click();
  EXPECT_EQ(h.k.t.Messages(), QString());
  for (const char* s : {"5=-50.0000", "13=70.0000", "14=50.0000", "15=20.0000"})
    EXPECT_TRUE(aVidene.contains(S(s))) << s << aVidene.join(u' ').toStdString();
  const QString sXml = Obsah(JedinySubor(h));
  EXPECT_TRUE(Casti(sXml).contains(S("<r05>-50.00</r05>"))) << Casti(sXml).toStdString();
  EXPECT_TRUE(Casti(sXml).contains(S("<rB>50.00</rB> <rC>20.00</rC>"))) << Casti(sXml).toStdString();
  EXPECT_TRUE(h.k.Odovzdane().contains(S("|HLASENIEv13|")));
}

// The year of six employees in 2012 and 2013, each its golden: 2012 four columns a
// page without addresses (a fifth employee of part IV on a second page with three
// filler columns), 2013 two a page with e-mail and fax in one element.
TEST(REP_MZDHlasenie2012, YearOfSixEmployees) {
  struct TCase {
    int nRok;
    const char* sGolden;
  } const aCases[] = {{2012, "hlasenie12.xml"}, {2013, "hlasenie13.xml"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    THlasenieKlient h(c.nRok);
    h.RokSiestich();
    h.Mzda(h.Zamestnanec("Gajdoš", "Peter", "8001015555"), 2, "500", "25");
    h.k.t.owner.Exec(S("UPDATE ksz.mzd_rocne_zuctovanie SET doch_spor = 12, zampr = 20, prmes = 3"));
    TREP_MZDHlasenieDanForm& f = h.Otvor();
    f.edtHR_Obchodne->setText(S("Ryba & syn s.r.o."));
    Formular<TMZD_HlasenieVstForm12>();
    f.btnExport->click();
    EXPECT_EQ(h.k.t.Messages(), QString());
    EXPECT_EQ(f.tblCast4.size(), 5);
    EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/") + S(c.sGolden), FileContent(JedinySubor(h))), QString());
  }
}
