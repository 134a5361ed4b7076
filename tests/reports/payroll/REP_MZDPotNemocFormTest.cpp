#include "reports/payroll/PotvrdeniaKlient.h"
#include "reports/payroll/REP_MZDPotNemocForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The certificate's dialog on a firm whose working year nRok has payroll month
// nMesiac, made and initialised as the launcher does.
struct TPotvrdenie : TPotvrdeniaKlient {
  explicit TPotvrdenie(int nMesiac, int nRok = 2026)
      : TPotvrdeniaKlient(nMesiac, nRok, {S("reports/frx_mzd_potnemoc.xml"), S("images/nem_davka.jpg")}) {
    d.FormCreate();
    EXPECT_TRUE(d.FInit(902, 902)) << t.Messages().toStdString();
  }
  // An employee coded sRefer with his main contract from dOd (invalid: none) to dDo.
  int Zamestnanec(const QString& sRefer, const QDate& dOd, const QDate& dDo = QDate()) {
    const TMzdyZamestnanci::TZamestnanec z = TPotvrdeniaKlient::Zamestnanec(sRefer);
    if (dOd.isValid())
      Zmluva(z, 1, dOd, dDo);
    return z.nPracovnik;
  }
  // His computed pay of month nMesiac of year nRok with the sickness base sSuma in
  // column sStlpec.
  void Zaklad(int nPracovnik, int nRok, int nMesiac, const char* sSuma, const char* sStlpec = "zakfond_nem") {
    Vypocet(nPracovnik, nRok, nMesiac, {{QLatin1String(sStlpec), S(sSuma)}});
  }
  // The year fields and amounts as "year:amount" for the twelve months, and the total.
  QString Mesiace() const {
    QStringList a;
    for (int i = 0; i < 12; ++i)
      a << d.edtM[i]->text() + u':' + TREP_MZDPotNemocForm::Suma(d.edtS[i]->Value());
    return a.join(u' ') + S(" = ") + TREP_MZDPotNemocForm::Suma(d.edtSpolu->Value());
  }
  QString Premenna(const char* s) const { return tlac.host.frxReport.Variable(S(s)).toString(); }

  TREP_MZDPotNemocForm d;
};

} // namespace

// The decisive period follows the main contract's start: a contract of an earlier
// year (or none) takes the whole calendar year before, one of the working year its
// months before the payroll month (all of them after the December closing), and the
// working year 2009 the crown bases of 2008. Months without pay stay empty, the
// year fields are filled for all twelve.
TEST(REP_MZDPotNemocForm, TheDecisivePeriodFollowsTheContractsStart) {
  const struct {
    const char* sNazov;
    int nRok, nMesiac;
    QDate dOd;
    const char* sOcakavane;
  } aPripady[] = {
      {"older contract", 2026, 5, QDate(2019, 4, 1),
       "25:100 25:200,5 25: 25: 25: 25: 25: 25: 25: 25: 25: 25:1234,5 = 1535"},
      {"no main contract", 2026, 5, QDate(),
       "25:100 25:200,5 25: 25: 25: 25: 25: 25: 25: 25: 25: 25:1234,5 = 1535"},
      {"contract of the year, month 1", 2026, 1, QDate(2026, 1, 5), "26: 26: 26: 26: 26: 26: 26: 26: 26: 26: 26: 26: = "},
      {"contract of the year, month 3", 2026, 3, QDate(2026, 1, 5), "26:700 26:,5 26: 26: 26: 26: 26: 26: 26: 26: 26: 26: = 700,5"},
      {"contract of the year, closed", 2026, 13, QDate(2026, 1, 5),
       "26:700 26:,5 26:900 26: 26: 26: 26: 26: 26: 26: 26: 26: = 1600,5"},
      {"2009, older contract", 2009, 5, QDate(2005, 1, 1), "08:30000 08: 08: 08: 08: 08: 08: 08: 08: 08: 08: 08: = 30000"},
  };
  for (const auto& p : aPripady) {
    TPotvrdenie x(p.nMesiac, p.nRok);
    const int n = x.Zamestnanec(S("Z1"), p.dOd);
    if (p.nRok == 2026) {
      x.Zaklad(n, 2025, 1, "60");
      x.Zaklad(n, 2025, 1, "40"); // a second contract's row of the same month adds up
      x.Zaklad(n, 2025, 2, "200.50");
      x.Zaklad(n, 2025, 12, "1234.50");
      x.Zaklad(n, 2026, 1, "700");
      x.Zaklad(n, 2026, 2, "0.50");
      x.Zaklad(n, 2026, 3, "900");
    } else {
      x.Zaklad(n, 2008, 1, "30000", "skk_zakfond_nem");
      x.Zaklad(n, 2008, 2, "995.79"); // the euro column of 2008 is not the one read
    }
    const int nIny = x.Zamestnanec(S("Z2"), QDate(2019, 1, 1));
    x.Zaklad(nIny, 2025, 3, "5000");
    x.d.AfterCiselnik(S("pracovnik"), n);
    EXPECT_EQ(x.Mesiace(), S(p.sOcakavane)) << p.sNazov;
    EXPECT_EQ(x.t.MessageTexts(), QStringList()) << p.sNazov;
  }
}

// The printed amounts: no thousands separator, the decimal comma, no trailing zeros
// and no zero before the comma; zero prints as nothing.
TEST(REP_MZDPotNemocForm, AmountsPrintWithoutSeparatorsAndZeros) {
  const struct {
    const char* sSuma;
    const char* sText;
  } aPripady[] = {{"1234.50", "1234,5"}, {"0", ""}, {"0.50", ",5"}, {"1234567.89", "1234567,89"}, {"1000", "1000"},
                  {"0.05", ",05"}};
  for (const auto& p : aPripady)
    EXPECT_EQ(TREP_MZDPotNemocForm::Suma(Currency(QString::fromLatin1(p.sSuma))), S(p.sText)) << p.sSuma;
}

// A user picks the employee by his code: his dates and bases fill the form; he types
// two amounts and the total follows each; picking another employee by his code
// clears everything of the former, the place of work and who filled it in stay; the
// form then prints over its picture with what the dialog shows.
TEST(REP_MZDPotNemocForm, TheUserTypesAmountsAndPicksAnotherEmployee) {
  TPotvrdenie x(5);
  x.t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET icz = '12345678' WHERE rok = 2026"));
  const int nA = x.Zamestnanec(S("100"), QDate(2018, 2, 1), QDate(2026, 4, 30));
  x.Zaklad(nA, 2025, 1, "800");
  x.Prijem(nA, 2026, 3, QDate(2026, 3, 31));
  x.Prijem(nA, 2026, 4, QDate(2026, 4, 17));
  x.Prijem(nA, 2025, 12, QDate(2025, 12, 31)); // another year's line
  const int nB = x.Zamestnanec(S("200"), QDate(2020, 6, 1));
  x.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET meno = 'Eva', priezvisko = 'Malá', datum_nar = '1980-01-01', "
                   "ulica = 'Dlhá', cislo = '7', psc = '94901', obec = 'Nitra' WHERE cislo_subjektu = :p"),
                 {{S("p"), nB}});
  x.Zaklad(nB, 2025, 6, "1500");
  ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
  EXPECT_EQ(x.d.edtN_Dna->text(), S("03.03.2026"));

  TKlavesnica::Napis(x.d.DBPracovnik_refer, S("100"), TKlavesnica::TOdchod::Tab);
  ASSERT_EQ(x.d.tblParam.FieldByName(S("PRACOVNIK")).AsInteger(), nA) << x.t.Messages().toStdString();
  EXPECT_EQ(x.d.edtN_Od->text(), S("01.02.2018"));
  EXPECT_EQ(x.d.edtN_Do->text(), S("30.04.2026"));
  EXPECT_EQ(x.d.edtN_Posledny->text(), S("17.04.2026"));
  TKlavesnica::Napis(x.d.edtS[2], S("1234,5"), TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(TREP_MZDPotNemocForm::Suma(x.d.edtSpolu->Value()), S("2034,5"));
  TKlavesnica::Napis(x.d.edtS[11], S("0.5"), TKlavesnica::TOdchod::Enter);
  EXPECT_EQ(TREP_MZDPotNemocForm::Suma(x.d.edtSpolu->Value()), S("2035"));
  TKlavesnica::Napis(x.d.edtS[0], S(""), TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(TREP_MZDPotNemocForm::Suma(x.d.edtSpolu->Value()), S("1235"));
  TKlavesnica::Napis(x.d.edtN_PDovod1, S("neplatené voľno"), TKlavesnica::TOdchod::Tab);
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbSR, S("mimo územia SR"), TKlavesnica::TOdchod::Tab));
  ASSERT_TRUE(TKlavesnica::Vyber(x.d.cmbSP, S("nebola"), TKlavesnica::TOdchod::Tab));
  TKlavesnica::Napis(x.d.edtN_Kontakt, S("Ján Mzdár, 0905 111 222"), TKlavesnica::TOdchod::Tab);

  TKlavesnica::Napis(x.d.DBPracovnik_refer, S("200"), TKlavesnica::TOdchod::Tab);
  ASSERT_EQ(x.d.tblParam.FieldByName(S("PRACOVNIK")).AsInteger(), nB) << x.t.Messages().toStdString();
  EXPECT_EQ(x.Mesiace(), S("25: 25: 25: 25: 25: 25:1500 25: 25: 25: 25: 25: 25: = 1500"));
  EXPECT_EQ(x.d.edtN_PDovod1->text(), QString());
  EXPECT_EQ(x.d.edtN_Do->text(), QString());
  EXPECT_EQ(x.d.edtN_Posledny->text(), QString());
  EXPECT_EQ(x.d.cmbSP->currentIndex(), -1);
  EXPECT_EQ(x.d.cmbSR->currentIndex(), 1);
  EXPECT_EQ(x.d.edtN_Kontakt->text(), S("Ján Mzdár, 0905 111 222"));

  TKlavesnica::Napis(x.d.edtS[1], S("99,9"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(x.d.edtN_POd1, S("01.07.2025"), TKlavesnica::TOdchod::Tab);
  ASSERT_TRUE(x.d.FBeforeOK());
  const QString sPdf = x.tlac.Pdf(x.d, S("potnemoc"));
  EXPECT_EQ(x.t.MessageTexts(), QStringList());
  ASSERT_TRUE(QFileInfo::exists(sPdf));
  EXPECT_EQ(x.tlac.host.frxReport.Pages().front()->Background, x.tlac.home.File(S("images/nem_davka.jpg")));
  QStringList aPremenne;
  for (const char* s : {"PRIEZVISKO", "MENO", "RODNE_CISLO", "ADRESA", "ICZ", "ZAMESTNAVATEL", "UZEMIE", "E101",
                        "VZNIK", "SKONCENIE", "NAPOSLEDY", "OD1", "DO1", "DOVOD1", "VYPLNIL", "DNA", "VZMES2",
                        "MES1", "MES2", "MES6", "SPOLU"})
    aPremenne << S(s) + u'=' + x.Premenna(s);
  EXPECT_EQ(aPremenne, (QStringList{S("PRIEZVISKO=Malá"), S("MENO=Eva"), S("RODNE_CISLO=8001011111"),
                                    S("ADRESA=Dlhá 7, 94901 Nitra"), S("ICZ=12345678"),
                                    S("ZAMESTNAVATEL=Alfa s.r.o., Hlavná, 81101 Bratislava"), S("UZEMIE=1"), S("E101=-1"),
                                    S("VZNIK=01.06.2020"), S("SKONCENIE="), S("NAPOSLEDY="), S("OD1=01.07.2025"),
                                    S("DO1="), S("DOVOD1="), S("VYPLNIL=Ján Mzdár, 0905 111 222"), S("DNA=03.03.2026"),
                                    S("VZMES2=25"), S("MES1="), S("MES2=99,9"), S("MES6=1500"), S("SPOLU=1599,9")}));
  EXPECT_EQ(x.tlac.host.frxReport.Variable(S("DATUM_NARODENIA")).toDate(), QDate(1980, 1, 1));
  const QString sText = PdfText(sPdf).simplified();
  for (const char* s : {"Malá", "Eva", "01.01.1980", "Dlhá 7, 94901 Nitra", "12345678", "1599,9", "99,9"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-potnemoc.png"))));
}

// Confirming without an employee is refused with its message; a missing picture
// stops the print with the failure and its cause, and no file is written.
TEST(REP_MZDPotNemocForm, NoEmployeeOrNoPicturePrintsNothing) {
  TPotvrdenie x(5);
  EXPECT_FALSE(x.d.FBeforeOK());
  EXPECT_EQ(x.t.MessageTexts(), QStringList{S("Nie je vybraný pracovník, pre ktorého sa má vytlačiť zostava !")});
  x.t.prompter.aMessages.clear();
  const int n = x.Zamestnanec(S("100"), QDate(2018, 2, 1));
  x.d.tblParam.Edit();
  x.d.tblParam.FieldByName(S("PRACOVNIK")).SetAsInteger(n);
  x.d.AfterCiselnik(S("pracovnik"), n);
  QFile::remove(x.tlac.home.File(S("images/nem_davka.jpg")));
  const QString sPdf = QDir::temp().filePath(S("kolmarx-potnemoc-bez.pdf"));
  QFile::remove(sPdf);
  x.d.bCreatePDF = true;
  x.d.FRun();
  ASSERT_EQ(x.t.MessageTexts().size(), 1);
  EXPECT_TRUE(x.t.MessageTexts().front().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << x.t.Messages().toStdString();
  EXPECT_TRUE(x.t.MessageTexts().front().contains(S("nem_davka.jpg"))) << x.t.Messages().toStdString();
  EXPECT_FALSE(QFileInfo::exists(sPdf));
}
