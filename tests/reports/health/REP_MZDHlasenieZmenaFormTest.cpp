#include "ZmenaDialog.h"
#include "payroll/report_corrections/MZD_ZmenaPlatUpravaForm.h"
#include "reports/health/REP_DavkaZP.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The row editor the print opens, closed as the user closes it (Escape) once it
// shows; the row it starts on an empty table is not kept.
void ZavriUpravu(TZmenaDialog& d, bool bPrazdna) {
  if (bPrazdna)
    d.k.s.prompter.Expect(S("Chcete uložiť vykonané zmeny?"), TAnswer::No);
  OnModalWindow([](QWidget* w) {
    EXPECT_TRUE(qobject_cast<TMZD_ZmenaPlatUpravaForm*>(w)) << w->metaObject()->className();
    QTest::keyClick(w, Qt::Key_Escape);
  });
}

// The print of the dialog to a PDF of the test's program folder.
QString Pdf(TZmenaDialog& d, const char* sNazov, bool bPrazdna = false) {
  const QString sPdf = d.k.home.File(S(sNazov));
  d.k.s.prompter.aSaveFiles << sPdf;
  d.f.bCreatePDF = true;
  ZavriUpravu(d, bPrazdna);
  d.f.FRun();
  return sPdf;
}

QStringList Premenne(const TZmenaDialog& d, const QStringList& aMena) {
  QStringList a;
  for (const QString& s : aMena)
    a << s + u'=' + d.formulare.host.frxReport.Variable(s).toString();
  return a;
}

// n employees of insurer nZp, each with a contract of May 2026 that starts and one
// that ends: 2 n rows, the birth numbers given in an order their rows do not keep.
void Poistenci(TZmenaDialog& d, int nZp, int nRiadkov) {
  for (int i = nRiadkov; i >= 1; --i)
    d.Zmluva(d.Poistenec(S("Poistenec%1").arg(i, 2, 10, QLatin1Char('0')), S("Ján"),
                         S("80010100%1").arg(i, 2, 10, QLatin1Char('0')), nZp),
             S("001"), QDate(2026, 5, 1 + i));
}

} // namespace

// The rows of May 2026 for insurer 25: a contract from 4 to 27 May gives "Z" and
// "K" with code "2", the agreements of kinds 004 and 005 "2D", a contract of May
// 2025 none; the absences by their flags and kinds; an absence record of April, an
// employee of another insurer and one without anything in May give none. The
// insurer's number stands for the birth number unless it is blank; the rows go by
// that number and date, whatever order they were made in.
TEST(REP_MZDHlasenieZmenaForm, RowsOfTheMonth) {
  TZmenaDialog d;
  ASSERT_TRUE(d.bInit);
  const auto c = d.Poistenec(S("Cibuľa"), S("Cyril"), S("7001013333"), 0, S("   "), S("Ing."));
  d.Zmluva(c, S("001"), QDate(2026, 5, 4), QDate(2026, 5, 27));
  d.Zmluva(c, S("001"), QDate(2025, 5, 3));
  const auto a = d.Poistenec(S("Adam"), S("Peter"), S("8001011111"), 0, S("9001019999"));
  d.Zmluva(a, S("004"), QDate(2026, 5, 10));
  d.Zmluva(a, S("005"), QDate(2025, 1, 1), QDate(2026, 5, 15));
  d.Absencia(a, 5, 1, QDate(2026, 5, 2), QDate(2026, 5, 8), true, true);
  const auto b = d.Poistenec(S("Bača"), S("Ján"), S("6001012222"));
  const struct {
    int nTyp;
    bool bZaciatok, bUzavrete;
  } aAbsencie[] = {{6, true, false}, {7, false, true}, {8, true, false}, {9, false, true}, {4, false, false}};
  int nDen = 20;
  for (const auto& p : aAbsencie) {
    d.Absencia(b, 5, p.nTyp, QDate(2026, 5, nDen), QDate(2026, 5, nDen + 1), p.bZaciatok, p.bUzavrete);
    nDen -= 3;
  }
  d.Absencia(b, 4, 1, QDate(2026, 4, 2), QDate(2026, 5, 3), true, true);
  d.Zmluva(d.Poistenec(S("Iná"), S("Eva"), S("5001014444"), d.nZp21), S("001"), QDate(2026, 5, 4));
  d.Zmluva(d.Poistenec(S("Stály"), S("Ivan"), S("5001015555")), S("001"), QDate(2020, 1, 1));
  d.f.cmbDo->setCurrentIndex(4);
  d.f.FillZmena(S("25"));
  EXPECT_EQ(d.Riadky(), QStringList({S(" 0 6001012222 Bača 2S K 12.05.2026"), S(" 0 6001012222 Bača 2N Z 14.05.2026"),
                                     S(" 0 6001012222 Bača 2N K 18.05.2026"), S(" 0 6001012222 Bača 1C Z 20.05.2026"),
                                     S(" 0 7001013333 Cibuľa 2 Z 04.05.2026"), S(" 0 7001013333 Cibuľa 2 K 27.05.2026"),
                                     S(" 0 9001019999 Adam 1O Z 02.05.2026"), S(" 0 9001019999 Adam 1O K 08.05.2026"),
                                     S(" 0 9001019999 Adam 2D Z 10.05.2026"), S(" 0 9001019999 Adam 2D K 15.05.2026")}));
  d.f.tblZmena.First();
  EXPECT_EQ(d.f.tblZmena.FieldByName("MENO").AsString(), S("Ján"));
  d.f.tblZmena.SetRecNo(5);
  EXPECT_EQ(d.f.tblZmena.FieldByName("TITUL").AsString(), S("Ing."));
  // Refilled for insurer 21, the table holds its rows only.
  d.f.FillZmena(S("21"));
  EXPECT_EQ(d.Riadky(), QStringList{S(" 0 5001014444 Iná 2 Z 04.05.2026")});
}

// Numbering and pages: insurer 21 puts 7 rows on a page, 26 one; the rows go by
// birth number and date also when the review added one at the end; no row gives
// no page. The month prints as two digits on the forms of 24, 25 and 26 and in
// words on the others.
TEST(REP_MZDHlasenieZmenaForm, RowsNumberedAndCutIntoPages) {
  const struct {
    const char* sKod;
    int nRiadkov, nStran;
    QList<int> aSkupiny;
  } aPripady[] = {{"21", 9, 2, {1, 1, 1, 1, 1, 1, 1, 2, 2}},
                  {"21", 15, 3, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3}},
                  {"26", 3, 3, {1, 2, 3}},
                  {"25", 7, 2, {1, 1, 1, 1, 1, 1, 2}},
                  {"27", 0, 0, {}}};
  for (const auto& p : aPripady) {
    TZmenaDialog d;
    TSYS_DataSet& t = d.f.tblZmena;
    t.Close();
    t.CreateDataSet();
    for (int i = p.nRiadkov; i >= 1; --i) {
      t.Append();
      t.FieldByName("RC").SetAsString(S("80010100%1").arg((i + 1) / 2, 2, 10, QLatin1Char('0')));
      t.FieldByName("DATUM").SetAsDate(QDate(2026, 5, i));
      t.Post();
    }
    EXPECT_EQ(d.f.GroupZmena(S(p.sKod)), p.nStran) << p.sKod;
    QList<int> aSkupiny;
    int nPorcis = 0;
    QDate dPred;
    for (t.First(); !t.Eof(); t.Next()) {
      aSkupiny << t.FieldByName("SKUPINA").AsInteger();
      EXPECT_EQ(t.FieldByName("PORCIS").AsInteger(), ++nPorcis);
      EXPECT_GT(t.FieldByName("DATUM").AsDate(), dPred);
      dPred = t.FieldByName("DATUM").AsDate();
    }
    EXPECT_EQ(aSkupiny, p.aSkupiny) << p.sKod;
  }
  EXPECT_EQ(TREP_MZDHlasenieZmenaForm::MesiacFormulara(S("25"), 5), S("05"));
  EXPECT_EQ(TREP_MZDHlasenieZmenaForm::MesiacFormulara(S("24"), 6), S("06"));
  EXPECT_EQ(TREP_MZDHlasenieZmenaForm::MesiacFormulara(S("26"), 12), S("12"));
  EXPECT_EQ(TREP_MZDHlasenieZmenaForm::MesiacFormulara(S("21"), 5), S("máj"));
  EXPECT_EQ(TREP_MZDHlasenieZmenaForm::MesiacFormulara(S("21"), 6), S("jún"));
  EXPECT_EQ(TREP_MZDHlasenieZmenaForm::MesiacFormulara(S("27"), 1), S("január"));
}

// The dialog's defaults: the payroll month (December once the year is closed), the
// first insurer, "nový", today, who prepares the reports; 5 mm margins that the
// catalogue's do not replace.
TEST(REP_MZDHlasenieZmenaForm, DefaultsAndMargins) {
  for (const auto& [nMzdy, nIndex] : {std::pair{5, 4}, {13, 11}}) {
    TZmenaDialog d(nMzdy);
    ASSERT_TRUE(d.bInit);
    EXPECT_EQ(d.f.cmbDo->currentIndex(), nIndex) << nMzdy;
    EXPECT_EQ(d.f.cmbZostava->currentText(), S("21 - Poisťovňa 21"));
    EXPECT_EQ(d.f.cmbTyp->currentText(), S("nový"));
    EXPECT_EQ(d.f.Datum(), QDate(2026, 9, 15));
    EXPECT_EQ(d.f.edtVyplnil->text(), SYS_Global->GetSpracovalMeno());
  }
  TZmenaDialog d;
  Currency nHore(1), nVlavo(1);
  bool bFix = false;
  EXPECT_TRUE(d.f.FMargins(nHore, nVlavo, bFix));
  EXPECT_EQ(nHore, Currency(5));
  EXPECT_EQ(nVlavo, Currency(5));
  EXPECT_TRUE(bFix);
}

// Insurer 21 with 9 rows in May: rows 1 to 7 on the first page of its form, 8 and
// 9 on the second, STRANA_CELKOM 2, the month in words; the variables of the
// insurer, the account and the dialog.
TEST(REP_MZDHlasenieZmenaForm, PrintOfInsurer21OnTwoPages) {
  TZmenaDialog d;
  Poistenci(d, d.nZp21, 9);
  d.Zostava(S("21"));
  d.f.cmbTyp->setCurrentIndex(1);
  d.f.edtVyplnil->setText(S("Jana Malá"));
  const QString sPdf = Pdf(d, "zmena21.pdf");
  EXPECT_EQ(d.Spravy(), QStringList());
  const TSYS_Report& r = d.formulare.host.frxReport;
  ASSERT_FALSE(r.Pages().empty());
  EXPECT_EQ(r.Pages().front()->Background, d.k.home.File(S("images/zmena_21_szp.jpg")));
  EXPECT_EQ(Premenne(d, {S("STRANA_CELKOM"), S("MESIAC"), S("ROK"), S("KOD"), S("PLATITEL"), S("PREDCISLIE"),
                         S("UCET"), S("KOD_BANKY"), S("IBAN"), S("VYPLNIL"), S("DATUM"), S("NOVE"), S("OPRAVNE")}),
            QStringList({S("STRANA_CELKOM=2"), S("MESIAC=máj"), S("ROK=2026"), S("KOD=2100"),
                         S("PLATITEL=2100000021"), S("PREDCISLIE=7"), S("UCET=123"), S("KOD_BANKY=1100"),
                         S("IBAN=SK3111000000000000000123"), S("VYPLNIL=Jana Malá"), S("DATUM=15092026"), S("NOVE="),
                         S("OPRAVNE=X")}));
  ASSERT_EQ(PdfText(sPdf).count(u'\f'), 2);
  const QRegularExpression reRiadok(S("^ *(\\d+) +80010100(\\d\\d)"), QRegularExpression::MultilineOption);
  const QList<int> aOcakavane[] = {{1, 2, 3, 4, 5, 6, 7}, {8, 9}};
  for (int nStrana = 1; nStrana <= 2; ++nStrana) {
    const QString s = PdfText(sPdf, nStrana);
    QList<int> aCisla;
    for (auto it = reRiadok.globalMatch(s); it.hasNext();) {
      const auto m = it.next();
      aCisla << m.captured(1).toInt();
      EXPECT_EQ(m.captured(2).toInt(), m.captured(1).toInt()) << s.toStdString();
    }
    EXPECT_EQ(aCisla, aOcakavane[nStrana - 1]) << s.toStdString();
    EXPECT_TRUE(s.contains(S("Strana %1 z 2").arg(nStrana))) << s.toStdString();
    for (const char* sText : {"2100", "2100000021", "máj", "Alfa s.r.o.", "Jana Malá", "15092026"})
      EXPECT_TRUE(s.contains(S(sText))) << sText << '\n' << s.toStdString();
  }
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-zmena-21.png"))));
  EXPECT_TRUE(PdfPage(sPdf, 2, 60).save(QDir::temp().filePath(S("kolmarx-zmena-21-2.png"))));
}

// Insurer 26 prints every row on a page of its own and the month as two digits;
// insurer 25 the month as two digits on its form of six rows.
TEST(REP_MZDHlasenieZmenaForm, PrintOfInsurers26And25) {
  const struct {
    const char* sKod;
    int nRiadkov, nStran;
    const char* sObrazok;
  } aPripady[] = {{"26", 3, 3, "zmena_26_ezp.jpg"}, {"25", 7, 2, "zmena_25_vszp.jpg"}};
  for (const auto& p : aPripady) {
    TZmenaDialog d;
    Poistenci(d, S(p.sKod) == S("26") ? d.nZp26 : d.k.nVszp, p.nRiadkov);
    d.Zostava(S(p.sKod));
    const QString sPdf = Pdf(d, "zmena.pdf");
    EXPECT_EQ(d.Spravy(), QStringList()) << p.sKod;
    EXPECT_EQ(d.formulare.host.frxReport.Pages().front()->Background, d.k.home.File(S("images/") + S(p.sObrazok)));
    EXPECT_EQ(Premenne(d, {S("STRANA_CELKOM"), S("MESIAC")}),
              QStringList({S("STRANA_CELKOM=%1").arg(p.nStran), S("MESIAC=05")}));
    EXPECT_EQ(PdfText(sPdf).count(u'\f'), p.nStran) << p.sKod;
    EXPECT_TRUE(PdfText(sPdf, p.nStran).contains(S("Poistenec%1").arg(p.nRiadkov, 2, 10, QLatin1Char('0'))));
    EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-zmena-%1.png").arg(S(p.sKod)))));
  }
}

// Insurer 24 prints its own form up to 2009 and the form of 23 from 2010; with no
// rows the editor's new row is not kept and the form prints without lines. An
// insurer code without a form prints the empty report.
TEST(REP_MZDHlasenieZmenaForm, FormByInsurerAndYear) {
  const struct {
    int nRok;
    const char *sKod, *sObrazok;
  } aPripady[] = {{2009, "24", "zmena_24_apollo.jpg"}, {2010, "24", "zmena_23_dovera.jpg"},
                  {2026, "23", "zmena_23_dovera.jpg"}, {2026, "28", nullptr}};
  for (const auto& p : aPripady) {
    TZmenaDialog d;
    d.k.Poistovna(S(p.sKod), S("00"), S("1"));
    d.f.FInit(902, 902);
    d.Zostava(S(p.sKod));
    SYS_Global->sRok = QString::number(p.nRok);
    ASSERT_EQ(d.f.cmbZostava->currentText().left(2), S(p.sKod));
    Pdf(d, "prazdne.pdf", true);
    SYS_Global->sRok = S("2026");
    EXPECT_EQ(d.f.tblZmena.RecordCount(), 0);
    const TSYS_Report& r = d.formulare.host.frxReport;
    const QStringList aSpravy = d.Spravy();
    if (!p.sObrazok) {
      // The report host refuses a report without a page; the failure is the print's.
      EXPECT_TRUE(r.Pages().empty());
      ASSERT_EQ(aSpravy.size(), 1);
      EXPECT_TRUE(aSpravy[0].startsWith(S("Chyba pri vytváraní zostavy !"))) << aSpravy[0].toStdString();
      continue;
    }
    EXPECT_EQ(aSpravy, QStringList()) << p.nRok;
    ASSERT_FALSE(r.Pages().empty());
    EXPECT_EQ(r.Pages().front()->Background, d.k.home.File(S("images/") + S(p.sObrazok))) << p.nRok;
    EXPECT_EQ(r.Variable(S("STRANA_CELKOM")).toInt(), 0);
  }
}

// From the employees' report list as the user runs it: the insurer chosen by the
// arrow keys, the screen output; the row editor shows the month's rows and is
// closed by Escape; the preview shows them on the insurer's form.
TEST(REP_MZDHlasenieZmenaForm, RunThroughTheLauncher) {
  TZmenaDialog d;
  Poistenci(d, d.nZp21, 2);
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  int nRiadkovVUprave = -1;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDHlasenieZmenaForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    EXPECT_EQ(pLauncher->windowTitle(), S("Parametre zostavy \"Hlásenie o zmene platiteľa ZP\""));
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    ASSERT_TRUE(TKlavesnica::Vyber(f->cmbZostava, S("21 - Poisťovňa 21"), TKlavesnica::TOdchod::Tab));
    OnModalWindow([&](QWidget* u) {
      auto* p = qobject_cast<TMZD_ZmenaPlatUpravaForm*>(u);
      ASSERT_TRUE(p);
      nRiadkovVUprave = p->DataSet()->RecordCount();
      QTest::keyClick(u, Qt::Key_Escape);
    });
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, 90295, {}, 0);
  ASSERT_TRUE(bUkazany);
  EXPECT_EQ(nRiadkovVUprave, 2);
  EXPECT_EQ(d.Spravy(), QStringList());
  ASSERT_TRUE(d.formulare.host.pPreview);
  QStringList aTexty;
  for (const auto& sheet : d.formulare.host.pPreview->Report().aSheets)
    for (const auto& item : sheet.aItems)
      aTexty << item.sText;
  for (const char* s : {"8001010001", "8001010002", "Poistenec02", "máj", "2100", "Strana 1 z 1"})
    EXPECT_TRUE(aTexty.contains(S(s))) << s << '\n' << aTexty.join(u'|').toStdString();
  d.formulare.host.pPreview->close();
}

// The account of the payroll configuration on the forms: the prefix before the
// first "-" and at most ten characters after it; without "-" no prefix and the
// whole account on the change-of-payer form, ten characters on the monthly one.
TEST(REP_MZDHlasenieZmenaForm, AccountSplitForThePrint) {
  const struct {
    const char* sUcet;
    int nBezPomlcky;
    const char *sPredcislie, *sUcetVysledok;
  } aPripady[] = {{" 19-123456789012 ", -1, "19", "1234567890"},
                  {"123456789012", -1, "", "123456789012"},
                  {"123456789012", 10, "", "1234567890"},
                  {"", -1, "", ""}};
  for (const auto& p : aPripady) {
    TSYS_DataSet q(nullptr, S("qMzdy"));
    q.AddField(S("banka"), TFieldType::Integer);
    q.AddField(S("ucet"), TFieldType::String, 50);
    q.CreateDataSet();
    q.Append();
    q.FieldByName("ucet").SetAsString(S(p.sUcet));
    q.Post();
    TSYS_Report report;
    TREP_DavkaZP::BankaPremenne(report, q, p.nBezPomlcky);
    EXPECT_EQ(report.Variable(S("PREDCISLIE")).toString(), S(p.sPredcislie)) << p.sUcet;
    EXPECT_EQ(report.Variable(S("UCET")).toString(), S(p.sUcetVysledok)) << p.sUcet;
    EXPECT_EQ(report.Variable(S("BANKA")).toString(), QString()) << p.sUcet;
  }
}
