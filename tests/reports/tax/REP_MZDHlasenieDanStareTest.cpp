// The annual tax statements of 2014 to 2020 through the dialog: HLASENIEv14 (2014
// to 2017), HLASENIEv18 and HLASENIEv19 (2019 and 2020).
#include "reports/tax/HlasenieKlient.h"
#include "reports/tax/MZD_HlasenieVstForm12.h"
#include "reports/tax/MZD_HlasenieVstForm19.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Each month's tax bonus, employee premium and (from 2019) interest bonus are set
// against that month's tax only, in that order; the settlement never takes the
// month's tax below zero; the year is the sum of its months. The file carries the
// rows the review form showed, a zero row empty.
TEST(REP_MZDHlasenieDanStare, MonthRows) {
  struct TCase {
    int nRok;
    const char *sDan, *sBonus;                 // January
    const char *s470, *s472, *s474;            // deductions of January
    const char* sDanFeb;                       // February's tax
    std::vector<const char*> aPrvky;
  } const aCases[] = {
      {2015, "45", "30", nullptr, "-25", nullptr, nullptr,
       {"<r04>45.00</r04>", "<r05>-30.00</r05>", "<r06>-15.00</r06>", "<r07></r07>", "<rB>30.00</rB>",
        "<rE>15.00</rE>", "<rF>10.00</rF>"}},
      {2015, "60", "0", "-25", nullptr, nullptr, nullptr, {"<r02>-25.00</r02>", "<r04>35.00</r04>"}},
      {2015, "20", "0", "-25", nullptr, nullptr, nullptr, {"<r02>-20.00</r02>", "<r04></r04>"}},
      {2015, "10", "25", nullptr, nullptr, nullptr, "50",
       {"<rA>25.00</rA>", "<rB>10.00</rB>", "<rC>15.00</rC>", "<r07>50.00</r07>", "<r08>50.00</r08>"}},
      // The interest bonus is no row of 2018: the premium's rows as in 2015.
      {2018, "45", "30", nullptr, "-25", "-10", nullptr,
       {"<r05>-30.00</r05>", "<r06>-15.00</r06>", "<r07></r07>", "<rD>25.00</rD>", "<rE>15.00</rE>",
        "<rF>10.00</rF>"}},
      {2019, "70", "40", nullptr, nullptr, "-45", nullptr,
       {"<r04>70.00</r04>", "<r05>-40.00</r05>", "<r06></r06>", "<r07>-30.00</r07>", "<r08></r08>",
        "<r09></r09>", "<rB>40.00</rB>", "<rD>45.00</rD>", "<rE>30.00</rE>", "<rF>15.00</rF>"}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(S("%1 %2 %3").arg(c.nRok).arg(S(c.sDan), S(c.sBonus)).toStdString());
    THlasenieKlient h(c.nRok);
    const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
    h.Mzda(a, 1, "1000", c.sDan, c.sBonus);
    if (c.sDanFeb)
      h.Mzda(a, 2, "1000", c.sDanFeb);
    for (const auto& [sDruh, sSuma] : {std::pair{"470", c.s470}, {"472", c.s472}, {"474", c.s474}})
      if (sSuma)
        h.Zrazka(a, 1, h.Druh(sDruh), sSuma);
    TREP_MZDHlasenieDanForm& f = h.Otvor();
    Formular<TMZD_HlasenieVstZaklad>();
    f.btnExport->click();
    EXPECT_EQ(h.k.t.Messages(), QString());
    const QString sXml = Obsah(JedinySubor(h));
    for (const char* s : c.aPrvky)
      EXPECT_TRUE(sXml.contains(S(s))) << s << "\n" << Vyrez(sXml, S("<cast1>"), S("</cast3>")).toStdString();
  }
}

namespace {

// The year of six employees with what the older forms write besides: Dvorský's
// settlement with a further non-taxable part of 65.00, a supplementary pension
// saving, an employee premium of three months; Bednár's deduction of a type marked
// "D"; the settlement's deductions put into the months; a trade name with "&".
void RokStarsi(THlasenieKlient& h) {
  h.RokSiestich();
  const auto pracovnik = [&h](const char* s) {
    return h.k.t.owner
        .Value(S("SELECT cislo_subjektu FROM ksz.mzd_zakladne_udaje WHERE priezvisko = :p"), {{S("p"), S(s)}})
        .toInt();
  };
  const int d = pracovnik("Dvorský"), e = pracovnik("Eliášová");
  h.k.t.owner.Exec(S("UPDATE ksz.mzd_rocne_zuctovanie SET kup_star = 65, doch_spor = 12, dopln_spor = 8, "
                     "zampr = 20, prmes = 3 WHERE pracovnik = :p"),
                   {{S("p"), d}});
  h.Zrazka(pracovnik("Bednár"), 3, h.Druh("850", 'D'), "10");
  h.Zrazka(d, 3, h.Druh("470"), "-35.5");
  h.Zrazka(e, 4, h.Druh("472"), "-20");
  h.Zrazka(e, 3, h.Druh("474"), "-120");
  h.Zrazka(pracovnik("Adamová"), 7, h.Druh("473"), "-15");
}

} // namespace

// The year of six employees in every older form: its golden file, reviewed in the
// form of its version and handed to the Java client under its form code; 2014 and
// 2016 write the very file of 2015 but for the year.
TEST(REP_MZDHlasenieDanStare, YearOfSixEmployees) {
  struct TCase {
    int nRok;
    const char* sGolden;
    const char* sKod;
    qsizetype nRiadkov;
    const char* sRiadok; // a row of the review form as it opened
  } const aCases[] = {{2015, "hlasenie14.xml", "HLASENIEv14", 19, "7=3559.5000"},
                      {2014, "hlasenie14.xml", "HLASENIEv14", 19, "7=3559.5000"},
                      {2016, "hlasenie14.xml", "HLASENIEv14", 19, "7=3559.5000"},
                      {2017, "hlasenie17.xml", "HLASENIEv14", 19, "7=3559.5000"},
                      {2018, "hlasenie18.xml", "HLASENIEv18", 19, "7=3559.5000"},
                      {2019, "hlasenie19.xml", "HLASENIEv19", 20, "8=3439.5000"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    THlasenieKlient h(c.nRok);
    RokStarsi(h);
    TREP_MZDHlasenieDanForm& f = h.Otvor();
    f.edtHR_Obchodne->setText(S("Ryba & syn s.r.o."));
    QStringList aVidene;
    Formular<TMZD_HlasenieVstZaklad>({}, false, &aVidene);
    f.btnExport->click();
    EXPECT_EQ(h.k.t.Messages(), QString());
    EXPECT_EQ(aVidene.size(), c.nRiadkov);
    EXPECT_TRUE(aVidene.contains(S(c.sRiadok))) << aVidene.join(u' ').toStdString();
    const QString sSubor = JedinySubor(h);
    QByteArray aObsah = FileContent(sSubor);
    // 2014 and 2016 are compared as the year the golden file holds.
    const int nRokSuboru = c.nRok == 2014 || c.nRok == 2016 ? 2015 : c.nRok;
    aObsah.replace(QStringLiteral("<rok>%1</rok>").arg(c.nRok).toUtf8(),
                   QStringLiteral("<rok>%1</rok>").arg(nRokSuboru).toUtf8());
    EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/") + S(c.sGolden), aObsah), QString());
    EXPECT_EQ(h.k.Odovzdane(), S("sk.financnasprava.edane|--|%1|%2|").arg(S(c.sKod), sSubor));
  }
}

// The review form of 2019 typed as the user does: row 9 raised above row 8 (Tab to
// the next row) gives row 10 the difference and row 11 nothing; Esc keeps what was
// typed as Enter does, and Alt+E starts "Export ...".
TEST(REP_MZDHlasenieDanStare, ReviewForm19TypedByKeys) {
  for (const bool bEsc : {true, false}) {
    SCOPED_TRACE(bEsc ? "Esc" : "Enter");
    THlasenieKlient h(2019);
    h.Mzda(h.Zamestnanec("Adamová", "Jana", "8555141234"), 3, "1000", "120");
    TREP_MZDHlasenieDanForm& f = h.Otvor();
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    QStringList aVidene;
    // The button's accelerator clicks it a moment later: the review form is met
    // once it shows.
    QTimer cakanie;
    QObject::connect(&cakanie, &QTimer::timeout, [&] {
      if (!QApplication::activeModalWidget())
        return;
      cakanie.stop();
      Formular<TMZD_HlasenieVstForm19>(
          [](TMZD_HlasenieVstForm19& v) {
            TKlavesnica::Napis(v.Edit(9), S("150"), TKlavesnica::TOdchod::Tab);
            EXPECT_EQ(v.Suma(10), Currency(30));
            EXPECT_EQ(v.Suma(11), Currency());
          },
          bEsc, &aVidene);
    });
    cakanie.start(10);
    TKlavesnica::Skratka(&f, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&h] { return !h.k.Subory().isEmpty(); }, 5000));
    EXPECT_EQ(h.k.t.Messages(), QString());
    EXPECT_TRUE(aVidene.contains(S("8=120.0000"))) << aVidene.join(u' ').toStdString();
    EXPECT_TRUE(aVidene.contains(S("9=120.0000"))) << aVidene.join(u' ').toStdString();
    const QString sXml = Obsah(JedinySubor(h));
    EXPECT_EQ(Vyrez(sXml, S("<r08>"), S("</cast1>")).simplified(),
              S("<r08>120.00</r08> <r09>150.00</r09> <r10>30.00</r10> <r11></r11>"));
  }
}

// Without a pay day every older writer stops with the frame's message, writes
// nothing and leaves an older file of the day as it was.
TEST(REP_MZDHlasenieDanStare, WithoutAPayDay) {
  for (const int nRok : {2015, 2017, 2018, 2020}) {
    SCOPED_TRACE(nRok);
    THlasenieKlient h(nRok, " ");
    RokStarsi(h);
    const QString sSubor = h.k.home.File(S("XML/ryba_hlasenie_05-07-2026.xml"));
    QFile stary(sSubor);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    h.Otvor().btnExport->click();
    EXPECT_EQ(h.k.t.Messages(), S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r"
                                  "Nie je vyplnený deň výplaty v konfigurácií miezd !"));
    EXPECT_EQ(Obsah(sSubor), S("stary"));
    EXPECT_EQ(h.k.Subory(), QStringList{sSubor});
    EXPECT_EQ(h.k.Odovzdane(), QString());
  }
}
