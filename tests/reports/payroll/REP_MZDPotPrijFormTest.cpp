#include "reports/payroll/PotvrdeniaKlient.h"
#include "reports/payroll/REP_MZDPotPrijForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/report/SYS_Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The letter's dialog for employee nPracovnik of a firm of 2026 with payroll month 5.
struct TPrijem : TPotvrdeniaKlient {
  TPrijem() : TPotvrdeniaKlient(5, 2026, {S("reports/frx_mzd_potprij.xml")}) {}
  void Otvor(int nPracovnik) {
    d.FormCreate();
    d.nSubjektAkt = nPracovnik;
    EXPECT_TRUE(d.FInit(902, 902)) << t.Messages().toStdString();
  }
  // The months of the dataset as "month:gross/contributions/tax/withheld/bonus/sickness".
  QStringList Mesiace() {
    QStringList a;
    TSYS_DataSet* q = tlac.host.frxReport.FindDataSet(S("Main"));
    if (!q)
      return {S("no dataset")};
    for (q->First(); !q->Eof(); q->Next()) {
      QStringList aSumy;
      for (const char* s : {"mzda_p", "fondy", "dan", "zvldan", "bondan", "nemoc"})
        aSumy << CurrToStrDot(q->FieldByName(QLatin1String(s)).AsCurrency(), 2);
      a << q->FieldByName(S("mesiac")).AsString() + u':' + aSumy.join(u'/');
    }
    return a;
  }
  QString Premenna(const char* s) const { return tlac.host.frxReport.Variable(S(s)).toString(); }
  TREP_MZDPotPrijForm d;
};

} // namespace

// The four sentences follow the employee's sex and contracts: a man's main contract
// that ended gives its dates with their closing dots; under the first and the last
// contract a woman's earliest start of a contract begun by the working year counts,
// and an open one among them leaves the end open; without any contract the end is
// open as well.
TEST(REP_MZDPotPrijForm, TheSentencesFollowTheSexAndTheContracts) {
  TPrijem x;
  const auto muz = x.Zamestnanec(S("100"), {{S("pohlavie"), S("M")}, {S("datum_nar"), QDate(1980, 1, 2)},
                                            {S("ulica"), S("Dlhá")}, {S("cislo"), S("7")}, {S("psc"), S("94901")},
                                            {S("obec"), S("Nitra")}});
  x.Zmluva(muz, 1, QDate(2018, 2, 1), QDate(2026, 4, 30));
  x.Zmluva(muz, 2, QDate(2015, 1, 1), QDate(2017, 12, 31), false);
  const auto zena = x.Zamestnanec(S("200"), {{S("pohlavie"), S("Z")}, {S("datum_nar"), QDate(1990, 5, 6)}});
  x.Zmluva(zena, 1, QDate(2020, 3, 1), QDate(2024, 6, 30));
  x.Zmluva(zena, 2, QDate(2019, 9, 1), QDate(), false);
  x.Zmluva(zena, 3, QDate(2027, 1, 1), QDate(2027, 12, 31), false); // begins after the working year
  const auto bez = x.Zamestnanec(S("300"));
  const struct {
    const char* sNazov;
    int nPracovnik;
    bool bHlavna;
    QStringList aVety;
  } aPripady[] = {
      {"man, main contract", muz.nPracovnik, true,
       {S("Potvrdzujem, že p. Zamestnanec 100, narodený 02.01.1980"),
        S("bytom Dlhá 7, 94901 Nitra, bol v tunajšom podniku"),
        S("zamestnaný od 01.02.2018. do 30.04.2026., a čistý mesačný príjem v období marec 2026"),
        S("vrátane odmien a prémií bol:")}},
      {"man, first and last", muz.nPracovnik, false,
       {S("Potvrdzujem, že p. Zamestnanec 100, narodený 02.01.1980"),
        S("bytom Dlhá 7, 94901 Nitra, bol v tunajšom podniku"),
        S("zamestnaný od 01.01.2015. do 30.04.2026., a čistý mesačný príjem v období marec 2026"),
        S("vrátane odmien a prémií bol:")}},
      {"woman, main contract", zena.nPracovnik, true,
       {S("Potvrdzujem, že p. Zamestnanec 200, narodená 06.05.1990"), S("bytom ,  , bola v tunajšom podniku"),
        S("zamestnaná od 01.03.2020. do 30.06.2024., a čistý mesačný príjem v období marec 2026"),
        S("vrátane odmien a prémií bol:")}},
      {"woman, first and last", zena.nPracovnik, false,
       {S("Potvrdzujem, že p. Zamestnanec 200, narodená 06.05.1990"), S("bytom ,  , bola v tunajšom podniku"),
        S("zamestnaná od 01.09.2019. do --------, a čistý mesačný príjem v období marec 2026"),
        S("vrátane odmien a prémií bol:")}},
      {"no contract", bez.nPracovnik, true,
       {S("Potvrdzujem, že p. Zamestnanec 300, narodená "), S("bytom ,  , bola v tunajšom podniku"),
        S("zamestnaná od  do --------, a čistý mesačný príjem v období marec 2026"), S("vrátane odmien a prémií bol:")}},
  };
  for (const auto& p : aPripady)
    EXPECT_EQ(TREP_MZDPotPrijForm::Vety(p.nPracovnik, 2026, p.bHlavna, S("marec")), p.aVety) << p.sNazov;
}

// The user keeps "---------------" and picks March: one month of sums, the period
// "marec"; then February to April, each month of computed pay a row with its six
// sums over all its rows, a month without pay none. The letter prints with the
// employer's data when asked for, and the dialog's texts.
TEST(REP_MZDPotPrijForm, TheMonthsOfTheChosenPeriodPrint) {
  TPrijem x;
  const auto z = x.Zamestnanec(S("100"), {{S("pohlavie"), S("M")}});
  x.Zmluva(z, 1, QDate(2018, 2, 1));
  const TPotvrdeniaKlient::TStlpce mzda{{S("mzda_p"), S("1000")}, {S("fond_zdr"), S("40")}, {S("fond_nem"), S("14")},
                                        {S("fond_sta"), S("40")},  {S("fond_inv"), S("30")}, {S("fond_nez"), S("10")},
                                        {S("fond_doc"), S("0.5")}, {S("dan"), S("80")},      {S("zvldan"), S("5")},
                                        {S("bondan"), S("50")},    {S("s_o"), S("1")},       {S("s_p"), S("2")},
                                        {S("s_m_1"), S("3")},      {S("s_m_2"), S("4")}};
  x.Vypocet(z.nPracovnik, 2026, 2, mzda);
  x.Vypocet(z.nPracovnik, 2026, 3, mzda);
  x.Vypocet(z.nPracovnik, 2026, 3, {{S("mzda_p"), S("200")}}); // a second contract's row
  x.Vypocet(z.nPracovnik, 2025, 3, mzda);                      // another year
  const auto iny = x.Zamestnanec(S("200"));
  x.Vypocet(iny.nPracovnik, 2026, 3, mzda);
  x.Otvor(z.nPracovnik);
  EXPECT_EQ(x.d.lblZamestnanec->text(), S("100 - Zamestnanec 100"));
  EXPECT_EQ(x.d.edtMeno->text(), S("Alfa s.r.o., Hlavná 5 81101 Bratislava"));
  EXPECT_EQ(x.d.edtDIC->text(), S("2020123456"));
  EXPECT_EQ(x.d.cmbOd->currentText(), S("---------------"));
  ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbDo, S("marec"), TKlavesnica::TOdchod::Tab));
  ASSERT_TRUE(x.d.FBeforeOK());
  x.tlac.Pdf(x.d, S("potprij-marec"));
  EXPECT_EQ(x.t.MessageTexts(), QStringList());
  EXPECT_EQ(x.Mesiace(), QStringList{S("3:1200.00/134.50/80.00/5.00/50.00/10.00")});
  EXPECT_TRUE(x.Premenna("R3").endsWith(S("v období marec 2026"))) << x.Premenna("R3").toStdString();

  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbDo, S("apríl"), TKlavesnica::TOdchod::Tab));
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbOd, S("február"), TKlavesnica::TOdchod::Tab));
  x.d.chkZamestnavatel->setChecked(true);
  TKlavesnica::Napis(x.d.edtVypracoval, S("Ján O'Neil"), TKlavesnica::TOdchod::Tab);
  const QString sPdf = x.tlac.Pdf(x.d, S("potprij"));
  EXPECT_EQ(x.t.MessageTexts(), QStringList());
  EXPECT_EQ(x.Mesiace(),
            (QStringList{S("2:1000.00/134.50/80.00/5.00/50.00/10.00"), S("3:1200.00/134.50/80.00/5.00/50.00/10.00")}));
  QStringList aPremenne;
  for (const char* s : {"TLACIT_ZAM", "DIC", "TEL", "MENO", "VYKONAL", "DNA"})
    aPremenne << S(s) + u'=' + x.Premenna(s);
  EXPECT_EQ(aPremenne, (QStringList{S("TLACIT_ZAM=1"), S("DIC=2020123456"), S("TEL=02 1234"),
                                    S("MENO=Alfa s.r.o., Hlavná 5 81101 Bratislava"), S("VYKONAL=Ján O'Neil"),
                                    S("DNA=03.03.2026")}));
  EXPECT_TRUE(x.Premenna("R3").endsWith(S("v období február - apríl 2026"))) << x.Premenna("R3").toStdString();
  const QString sText = PdfText(sPdf).simplified();
  for (const char* s : {"POTVRDENIE O PRÍJME", "Potvrdzujem, že p. Zamestnanec 100, narodený", "február - apríl 2026",
                        "DIČ: 2020123456", "1 200,00", "Ján O'Neil"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();

  // A start month chosen equal to the end month is still a range of the letter.
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbOd, S("apríl"), TKlavesnica::TOdchod::Tab));
  x.tlac.Pdf(x.d, S("potprij-april"));
  EXPECT_EQ(x.t.MessageTexts(), QStringList());
  EXPECT_EQ(x.Mesiace(), QStringList());
  EXPECT_TRUE(x.Premenna("R3").endsWith(S("v období apríl - apríl 2026"))) << x.Premenna("R3").toStdString();
}

// Opened outside an employee's overview the letter has nobody to confirm: refused.
TEST(REP_MZDPotPrijForm, WithoutAnEmployeeNothingPrints) {
  TPrijem x;
  x.Otvor(0);
  EXPECT_FALSE(x.d.FBeforeOK());
  EXPECT_EQ(x.t.MessageTexts(), QStringList{S("Nie je vybraný pracovník, pre ktorého sa má vytlačiť zostava !")});
}
