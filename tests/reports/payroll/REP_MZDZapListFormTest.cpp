#include "reports/payroll/PotvrdeniaKlient.h"
#include "reports/payroll/REP_MZDZapListForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The certificate's dialog on a firm of 2026, opened for employee nPracovnik (0:
// none) as the launcher opens it from the employees' overview.
struct TZapList : TPotvrdeniaKlient {
  TZapList()
      : TPotvrdeniaKlient(5, 2026, {S("reports/frx_mzd_zaplist.xml"), S("images/zap_list_1.jpg"),
                                    S("images/zap_list_2.jpg")}) {}
  void Otvor(int nPracovnik) {
    d.FormCreate();
    d.nSubjektAkt = nPracovnik;
    EXPECT_TRUE(d.FInit(902, 902)) << t.Messages().toStdString();
  }
  QString Pdf(const char* sMeno) {
    EXPECT_TRUE(d.FBeforeOK());
    return tlac.Pdf(d, S(sMeno));
  }
  // The printed contract's end, years and days.
  QString Dlzka() const {
    if (!d.qPracovnik)
      return S("nothing printed");
    return d.qPracovnik->FieldByName(S("ukon_ppv")).AsDate().toString(S("dd.MM.yyyy")) + u' ' +
           d.qPracovnik->FieldByName(S("poc_rokov")).AsString() + u'/' + d.qPracovnik->FieldByName(S("pocet_dni")).AsString();
  }
  // The joined absence periods as "from-to:days".
  QStringList Absencie() {
    QStringList a;
    for (d.tblPN.First(); !d.tblPN.Eof(); d.tblPN.Next())
      a << d.tblPN.FieldByName(S("DATUM_OD")).AsDate().toString(S("dd.MM.yyyy")) + u'-' +
               d.tblPN.FieldByName(S("DATUM_DO")).AsDate().toString(S("dd.MM.yyyy")) + u':' +
               d.tblPN.FieldByName(S("DNI")).AsString();
    return a;
  }
  TREP_MZDZapListForm d;
};

} // namespace

// The length of a contract in whole years and the days left, both ends counted: a
// year short by one day, a year exactly, and an open contract counted to today.
TEST(REP_MZDZapListForm, TheContractsLengthInYearsAndDays) {
  const QDate dDnes = QDate::currentDate();
  const struct {
    QDate dOd, dDo;
    QString sDlzka;
  } aPripady[] = {
      {QDate(2020, 3, 15), QDate(2025, 3, 14), S("14.03.2025 4/365")},
      {QDate(2020, 3, 15), QDate(2025, 3, 15), S("15.03.2025 5/1")},
      {QDate(2024, 2, 29), QDate(2025, 2, 28), S("28.02.2025 1/1")},
      {dDnes.addYears(-2).addDays(-9), QDate(), dDnes.toString(S("dd.MM.yyyy")) + S(" 2/10")},
  };
  for (const auto& p : aPripady) {
    TZapList x;
    const auto z = x.Zamestnanec(S("100"));
    x.Zmluva(z, 1, p.dOd, p.dDo);
    x.Otvor(z.nPracovnik);
    x.Pdf("zaplist-dlzka");
    EXPECT_EQ(x.t.MessageTexts(), QStringList());
    EXPECT_EQ(x.Dlzka(), p.sDlzka) << p.dOd.toString().toStdString();
  }
}

// A contract ending in June 2025 lists the absences of the sick-leave headers of
// 2025 and of July to December 2024, of sickness, non-work injury and care only; a
// period beginning the day after the last one ended continues its row, a gap or an
// overlap starts a new one.
TEST(REP_MZDZapListForm, TheAbsencesOfTheWindowJoined) {
  TZapList x;
  const auto z = x.Zamestnanec(S("100"));
  x.Zmluva(z, 1, QDate(2015, 1, 1), QDate(2025, 6, 30));
  const int n = z.nPracovnik;
  x.Absencia(n, 2024, 6, 1, QDate(2024, 6, 3), QDate(2024, 6, 7));     // June of the year before
  x.Absencia(n, 2024, 7, 1, QDate(2024, 6, 28), QDate(2024, 7, 5));    // its header is of July
  x.Absencia(n, 2024, 12, 4, QDate(2024, 12, 9), QDate(2024, 12, 10));
  x.Absencia(n, 2025, 3, 1, QDate(2025, 3, 1), QDate(2025, 3, 10));
  x.Absencia(n, 2025, 3, 3, QDate(2025, 3, 11), QDate(2025, 3, 20));   // continues
  x.Absencia(n, 2025, 4, 1, QDate(2025, 4, 1), QDate(2025, 4, 10));
  x.Absencia(n, 2025, 4, 4, QDate(2025, 4, 12), QDate(2025, 4, 20));   // a gap of a day
  x.Absencia(n, 2025, 4, 1, QDate(2025, 4, 15), QDate(2025, 4, 22));   // an overlap
  x.Absencia(n, 2025, 5, 2, QDate(2025, 5, 5), QDate(2025, 5, 9));     // work injury
  x.Absencia(n, 2025, 5, 5, QDate(2025, 5, 12), QDate(2025, 5, 16));   // maternity
  x.Absencia(n, 2026, 1, 1, QDate(2026, 1, 5), QDate(2026, 1, 9));     // after the end's year
  const auto iny = x.Zamestnanec(S("200"));
  x.Absencia(iny.nPracovnik, 2025, 3, 1, QDate(2025, 3, 21), QDate(2025, 3, 25));
  x.Otvor(n);
  x.Pdf("zaplist-absencie");
  EXPECT_EQ(x.t.MessageTexts(), QStringList());
  EXPECT_EQ(x.Absencie(), (QStringList{S("28.06.2024-05.07.2024:8"), S("09.12.2024-10.12.2024:2"),
                                       S("01.03.2025-20.03.2025:20"), S("01.04.2025-10.04.2025:10"),
                                       S("12.04.2025-20.04.2025:9"), S("15.04.2025-22.04.2025:8")}));
}

// Opened from the overview the dialog has the employee and his contracts at once,
// the main one first; another employee typed by his code refills the list with his
// first contract chosen. The certificate prints over both pages' pictures with the
// place, the date and the severance allowance.
TEST(REP_MZDZapListForm, TheContractsOfTheChosenEmployeePrint) {
  TZapList x;
  const auto a = x.Zamestnanec(S("100"));
  x.Zmluva(a, 1, QDate(2015, 1, 1), QDate(2019, 12, 31), false);
  x.Zmluva(a, 2, QDate(2020, 3, 15), QDate(2025, 3, 14));
  const auto b = x.Zamestnanec(S("200"), {{S("priezvisko"), S("Malá")}, {S("meno"), S("Eva")}});
  x.Zmluva(b, 3, QDate(2021, 5, 1), QDate(2026, 4, 30), false);
  x.Otvor(a.nPracovnik);
  ASSERT_EQ(x.d.cmbZmluva->count(), 2);
  EXPECT_TRUE(x.d.cmbZmluva->itemText(0).startsWith(S("2 - (hlavná) - "))) << x.d.cmbZmluva->itemText(0).toStdString();
  EXPECT_EQ(x.d.cmbZmluva->currentIndex(), 0);
  EXPECT_EQ(x.d.edtV->text(), S("Bratislava"));
  ASSERT_TRUE(TKlavesnica::Zobraz(x.d));
  TKlavesnica::Napis(x.d.DBPracovnik_refer, S("200"), TKlavesnica::TOdchod::Tab);
  ASSERT_EQ(x.d.tblParam.FieldByName(S("PRACOVNIK")).AsInteger(), b.nPracovnik) << x.t.Messages().toStdString();
  ASSERT_EQ(x.d.cmbZmluva->count(), 1);
  EXPECT_TRUE(x.d.cmbZmluva->currentText().startsWith(S("3 - "))) << x.d.cmbZmluva->currentText().toStdString();
  TKlavesnica::Napis(x.d.edtV, S("Nitra"), TKlavesnica::TOdchod::Tab);
  x.d.chkOdchodne->setFocus(Qt::TabFocusReason);
  QTest::keyClick(x.d.chkOdchodne, Qt::Key_Space);
  const QString sPdf = x.Pdf("zaplist");
  EXPECT_EQ(x.t.MessageTexts(), QStringList());
  TSYS_Report& r = x.tlac.host.frxReport;
  EXPECT_EQ(r.Pages()[0]->Background, x.tlac.home.File(S("images/zap_list_1.jpg")));
  EXPECT_EQ(r.Pages()[1]->Background, x.tlac.home.File(S("images/zap_list_2.jpg")));
  EXPECT_EQ((QStringList{r.Variable(S("V")).toString(), r.Variable(S("DNA")).toString(),
                         r.Variable(S("ODCHODNE")).toString()}),
            (QStringList{S("Nitra"), S("03.03.2026"), S("1")}));
  EXPECT_EQ(x.Dlzka(), S("30.04.2026 4/365"));
  const QString sText = PdfText(sPdf).simplified();
  for (const char* s : {"Malá", "Eva", "Alfa s.r.o. závod Juh", "36123456", "01.05.2021", "30.04.2026", "V Nitra dňa 03.03.2026"})
    EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-zaplist.png"))));
}

// Without an employee the dialog refuses; an employee without a contract has an
// empty list, whose print fails with its cause and writes no file.
TEST(REP_MZDZapListForm, NoEmployeeOrNoContractPrintsNothing) {
  TZapList x;
  x.Otvor(0);
  EXPECT_FALSE(x.d.FBeforeOK());
  EXPECT_EQ(x.t.MessageTexts(), QStringList{S("Nie je vybraný pracovník, pre ktorého sa má vytlačiť zostava !")});
  x.t.prompter.aMessages.clear();
  const auto z = x.Zamestnanec(S("100"));
  x.d.tblParam.Edit();
  x.d.tblParam.FieldByName(S("PRACOVNIK")).SetAsInteger(z.nPracovnik);
  x.d.AfterCiselnik(S("pracovnik"), z.nPracovnik);
  ASSERT_TRUE(x.d.FBeforeOK());
  x.d.bCreatePDF = true;
  x.d.FRun();
  ASSERT_EQ(x.t.MessageTexts().size(), 1);
  EXPECT_TRUE(x.t.MessageTexts().front().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << x.t.Messages().toStdString();
  EXPECT_EQ(x.d.qPracovnik, nullptr);
}
