#include "reports/tax/MZD_PrehladVstForm.h"
#include "reports/tax/MZD_PrehladVstForm10.h"
#include "reports/tax/PrehladMesKlient.h"
#include "reports/tax/REP_MZDPrehladZrazForm.h"
#include "reports/tax/REP_MZDPrehladZrazXml.h"

#include "reports/tax/HlasenieKlient.h"
#include "support/AcroForm.h"
#include "support/FormularHost.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/ui/report/SYS_ZostavyForm.h"
#include "system/data/connection/SYS_Params.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The quarterly statement of withheld tax advances of 2010 to 2012: its dialog and
// request groups, the month table shown in the review form and the XML file.

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The statement's dialog over the client k as the launcher opens it.
struct TDialog {
  explicit TDialog(TPrehladMesKlient& k) : k(k) {
    f.FormCreate();
    bInit = f.FInit(0, 0);
  }
  TPrehladMesKlient& k;
  TREP_MZDPrehladZrazForm f;
  bool bInit = false;
};

// The review form's rows 1 to 13 and A to H of month m, the amounts as numbers.
QString Riadky(const TMZD_PrehladVstForm10& f, int m) {
  QStringList a;
  for (int n = 1; n <= 21; ++n)
    a << QString::number(f.Suma(m, n).ToDouble());
  return a.join(u' ');
}

QString Datumy(const TMZD_PrehladVstForm10& f, int m) {
  QStringList a;
  for (int n : {1, 8, 9, 13})
    a << f.Datum(m, n).toString(S("dd.MM.yyyy"));
  return a.join(u' ');
}

template <class T> T* Edit(QWidget* p, const QString& sMeno) { return p->findChild<T*>(sMeno); }

// The first quarter of 2011 with December 2010's withholding tax 15.00: January
// tax 300.00, "470" -50.00, bonus 100.00 and "472" -20.00; February tax 40.00 and
// bonus 120.00 with January's withholding 10.00; March tax 200.00 and bonus 50.00.
void PrvyStvrtrok2011(TPrehladMesKlient& k) {
  k.Zrazena(2010, 12, "15");
  k.Vypocet(1, "1000", "300", "100");
  k.Zrazka(1, "470", "-50");
  k.Zrazka(1, "472", "-20");
  k.Vypocet(2, "500", "40", "120");
  k.Zrazena(2011, 1, "10");
  k.Vypocet(3, "900", "200", "50");
}

} // namespace

// The month table of the first quarter in the review form, its dates by pay day
// 31; the user types 55.00 into February's row 1 and leaves with Esc: the form's
// totals follow, and the file, written all the same, holds what the form showed,
// the bonus flag of February and the quarter's bonus sum 70.00. It is its golden.
TEST(REP_MZDPrehladZrazForm, FirstQuarterReviewedAndWritten) {
  TPrehladMesKlient k(2011, 3, "31");
  PrvyStvrtrok2011(k);
  TDialog d(k);
  ASSERT_TRUE(d.bInit) << k.t.Messages().toStdString();
  QStringList aRiadky, aDatumy;
  QString sPoZmene;
  OnModalWindow([&](QWidget* p) {
    auto* vst = qobject_cast<TMZD_PrehladVstForm10*>(p);
    ASSERT_NE(vst, nullptr);
    for (int m = 1; m <= 3; ++m) {
      aRiadky << Riadky(*vst, m);
      aDatumy << Datumy(*vst, m);
    }
    EXPECT_FALSE(vst->Zobrazeny(4));
    auto* pSuma = Edit<TSYS_CurrencyEdit>(vst, S("edtSuma0201"));
    ASSERT_NE(pSuma, nullptr);
    TKlavesnica::Napis(pSuma, S("55"), TKlavesnica::TOdchod::Tab);
    sPoZmene = Riadky(*vst, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  d.f.btnExport->click();
  EXPECT_EQ(aRiadky, (QStringList{S("300 -50 0 250 -100 -20 130 130 15 0 0 15 15 100 100 0 0 20 20 0 0"),
                                  S("40 0 0 40 -40 0 0 0 10 -10 0 0 0 120 50 70 0 0 0 0 0"),
                                  S("200 0 0 200 -50 0 150 150 0 0 0 0 0 50 50 0 70 0 0 0 0")}));
  EXPECT_EQ(aDatumy, (QStringList{S("28.02.2011 28.02.2011 31.01.2011 28.02.2011"),
                                  S("31.03.2011 31.03.2011 28.02.2011 31.03.2011"),
                                  S("28.04.2011 28.04.2011 31.03.2011 28.04.2011")}));
  EXPECT_EQ(sPoZmene, S("55 0 0 55 -40 0 15 0 10 -10 0 0 0 120 50 70 0 0 0 0 0"));
  const QString sSubor = k.home.File(S("XML/ryba_prehlad_05-07-2026.xml"));
  const QStringList aSubory = k.Subory();
  ASSERT_EQ(aSubory.size(), 1) << k.t.Messages().toStdString();
  EXPECT_EQ(aSubory[0], sSubor);
  EXPECT_EQ(k.t.Messages(), S("UPOZORNENIE ! \r\rCez eDane FSSR treba odoslať súbor: ") + sSubor);
  const QString sXml = Obsah(aSubory[0]);
  EXPECT_EQ(sXml.count(S("\r\n")), 197);
  for (const char* s : {"      <r01>\r\n        <datum><![CDATA[31.03.2011]]></datum>\r\n"
                        "        <suma><![CDATA[55.00]]></suma>",
                        "      <r04><![CDATA[55.00]]></r04>\r\n      <r05><![CDATA[-40.00]]></r05>\r\n"
                        "      <r06><![CDATA[]]></r06>\r\n      <r07><![CDATA[15.00]]></r07>",
                        "<pSmesiac1><![CDATA[0]]></pSmesiac1>\r\n      <pSmesiac2><![CDATA[1]]></pSmesiac2>",
                        "<suma><![CDATA[70.00]]></suma>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s;
  QFile subor(aSubory[0]);
  ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/prehlad_zraz_2011q1.xml"), subor.readAll()), QString());
}

// The dialog of a legal person as the user fills it: the legal person's edits and
// both accounts from the configuration; the premium request withdrawn empties its
// account and bank only; "na účet" unticked and ticked again brings the configured
// account back over what was typed; the third quarter and "opravný" chosen by keys.
// The file says so, with the phone 02/123 456 split.
TEST(REP_MZDPrehladZrazForm, DialogTypedByTheUser) {
  TPrehladMesKlient k(2011, 9, "15");
  k.Banka("1100");
  k.t.owner.Exec(S("UPDATE ksz.firma SET telefon = '02/123 456', fax = '' WHERE rok = 2011"));
  k.Vypocet(7, "1000", "100", "0");
  TDialog d(k);
  ASSERT_TRUE(d.bInit) << k.t.Messages().toStdString();
  TREP_MZDPrehladZrazForm& f = d.f;
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  EXPECT_EQ(QStringList({f.edtHS_Obchodne->text(), f.edtHS_Forma->text(), f.edtHS_Priezvisko->text(),
                         f.edtHS_Meno->text(), f.edtHS_Titul->text()}),
            QStringList({S("Ryba s.r.o."), S("s.r.o."), QString(), QString(), QString()}));
  EXPECT_EQ(QStringList({f.edtUcet->text(), f.edtBanka->text(), f.edtUcetP->text(), f.edtBankaP->text()}),
            QStringList({S("19-123456"), S("1100"), S("19-123456"), S("1100")}));
  EXPECT_EQ(f.cmbHS_Druh->currentText(), S("riadny"));
  EXPECT_EQ(f.cmbHS_Stvrtrok->currentText(), S("1. štvrťrok"));
  EXPECT_TRUE(f.FCreateFDF());

  ASSERT_TRUE(TKlavesnica::Tabom(f.chkPoukazkaP));
  QTest::keyClick(f.chkPoukazkaP, Qt::Key_Space);
  ASSERT_TRUE(TKlavesnica::Tabom(f.chkZiadostP));
  QTest::keyClick(f.chkZiadostP, Qt::Key_Space);
  EXPECT_FALSE(f.chkPoukazkaP->isChecked());
  EXPECT_FALSE(f.chkUcetP->isChecked());
  EXPECT_EQ(f.edtUcetP->text() + f.edtBankaP->text(), QString());
  EXPECT_TRUE(f.chkZiadost->isChecked() && f.chkUcet->isChecked());
  EXPECT_EQ(f.edtUcet->text() + u'/' + f.edtBanka->text(), S("19-123456/1100"));

  TKlavesnica::Napis(f.edtUcet, S("777"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.edtBanka, S("0200"), TKlavesnica::TOdchod::Tab);
  ASSERT_TRUE(TKlavesnica::Tabom(f.chkUcet));
  QTest::keyClick(f.chkUcet, Qt::Key_Space);
  EXPECT_EQ(f.edtUcet->text() + f.edtBanka->text(), QString());
  QTest::keyClick(f.chkUcet, Qt::Key_Space);
  EXPECT_EQ(f.edtUcet->text() + u'/' + f.edtBanka->text(), S("19-123456/1100"));

  ASSERT_TRUE(TKlavesnica::Vyber(f.cmbHS_Stvrtrok, S("3. štvrťrok"), TKlavesnica::TOdchod::Tab));
  ASSERT_TRUE(TKlavesnica::Vyber(f.cmbHS_Druh, S("opravný"), TKlavesnica::TOdchod::Tab));
  f.grab().save(QDir::temp().filePath(S("kolmarx-prehlad-zraz-2011.png")));

  QString sRiadky;
  OnModalWindow([&](QWidget* p) {
    auto* vst = qobject_cast<TMZD_PrehladVstForm10*>(p);
    ASSERT_NE(vst, nullptr);
    sRiadky = Riadky(*vst, 7);
    QTest::keyClick(Edit<TSYS_CurrencyEdit>(vst, S("edtSuma0701")), Qt::Key_Return);
  });
  f.btnExport->click();
  EXPECT_EQ(sRiadky, S("100 0 0 100 0 0 100 100 0 0 0 0 0 0 0 0 0 0 0 0 0"));
  const QStringList aSubory = k.Subory();
  ASSERT_EQ(aSubory.size(), 1) << k.t.Messages().toStdString();
  const QString sXml = Obsah(aSubory[0]);
  for (const char* s : {"<riadny><![CDATA[0]]></riadny>\r\n      <opravny><![CDATA[1]]></opravny>",
                        "<stvrtrok><![CDATA[3]]></stvrtrok>\r\n      <rok><![CDATA[2011]]></rok>",
                        "<mesiac1>\r\n      <kalendarnyMesiac><![CDATA[7]]></kalendarnyMesiac>",
                        "<mesiac2>\r\n      <kalendarnyMesiac><![CDATA[8]]></kalendarnyMesiac>",
                        "<mesiac3>\r\n      <kalendarnyMesiac><![CDATA[9]]></kalendarnyMesiac>",
                        "<tel>\r\n        <predcislie><![CDATA[02]]></predcislie>\r\n"
                        "        <cislo><![CDATA[123456]]></cislo>",
                        "<rozdielZP>\r\n      <poukazat><![CDATA[0]]></poukazat>\r\n      <rokRR><![CDATA[]]></rokRR>\r\n"
                        "      <sposobPlatby>\r\n        <poukazka><![CDATA[0]]></poukazka>\r\n"
                        "        <ucet><![CDATA[0]]></ucet>",
                        "<cisloUctu><![CDATA[19-123456]]></cisloUctu>\r\n        <kodBanky><![CDATA[1100]]></kodBanky>",
                        "<cisloUctu><![CDATA[]]></cisloUctu>\r\n        <kodBanky><![CDATA[]]></kodBanky>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s;
}

// The pay day in the fourth quarter: December's rows 01, 08 and 13 dated in
// January of the year after; a pay day that is no day of January stops the run
// before the review form opens, and so does an empty one.
TEST(REP_MZDPrehladZrazForm, PayDayOfTheFourthQuarter) {
  {
    TPrehladMesKlient k(2011, 12, "15");
    TDialog d(k);
    d.f.cmbHS_Stvrtrok->setCurrentIndex(3);
    QString sDatumy;
    OnModalWindow([&](QWidget* p) {
      auto* vst = qobject_cast<TMZD_PrehladVstForm10*>(p);
      ASSERT_NE(vst, nullptr);
      sDatumy = Datumy(*vst, 12);
      vst->reject();
    });
    d.f.btnExport->click();
    EXPECT_EQ(sDatumy, S("15.01.2012 15.01.2012 15.12.2011 15.01.2012"));
    EXPECT_EQ(k.Subory().size(), 1);
  }
  struct TCase {
    const char *sDen, *sSprava;
  } const aCases[] = {{"32", "\"32.01.2012\" nie je platný dátum"},
                      {" ", "Nie je vyplnený deň výplaty v konfigurácií miezd !"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sDen);
    TPrehladMesKlient k(2011, 12, c.sDen);
    TDialog d(k);
    d.f.cmbHS_Stvrtrok->setCurrentIndex(3);
    d.f.btnExport->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(k.t.Messages(), S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r") + S(c.sSprava));
    EXPECT_EQ(k.Subory(), QStringList());
  }
}

// What refuses the statement: a working year after 2012 and a firm without its
// organisation type refuse the dialog; a file where the XML folder should be stops
// the export with the reason after the review, and nothing is written.
TEST(REP_MZDPrehladZrazForm, WhatRefusesTheStatement) {
  {
    TPrehladMesKlient k(2013, 3);
    TDialog d(k);
    EXPECT_FALSE(d.bInit);
    EXPECT_EQ(k.t.Messages(), S("Štvrťročný prehľad o zrazených preddavkoch na daň sa za rok 2013 nepodáva, "
                                "použite mesačný prehľad !"));
  }
  {
    TPrehladMesKlient k(2011, 3);
    k.t.owner.Exec(S("UPDATE ksz.firma SET typ_organizacie = NULL WHERE rok = 2011"));
    TDialog d(k);
    EXPECT_FALSE(d.bInit);
    EXPECT_TRUE(k.t.Messages().endsWith(S(" treba vyplniť typ organizácie (FO, PO) !"))) << k.t.Messages().toStdString();
    EXPECT_EQ(d.f.edtHS_Urad->text(), QString());
  }
  TPrehladMesKlient k(2011, 3);
  TDialog d(k);
  QDir(k.home.Path()).rmdir(S("XML"));
  QFile blokujuci(k.home.File(S("XML")));
  ASSERT_TRUE(blokujuci.open(QIODevice::WriteOnly));
  blokujuci.write("stary");
  blokujuci.close();
  OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
  d.f.btnExport->click();
  EXPECT_TRUE(k.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << k.t.Messages().toStdString();
  EXPECT_FALSE(k.t.Messages().contains(S("UPOZORNENIE")));
  EXPECT_EQ(Obsah(k.home.File(S("XML"))), S("stary"));
}

// The file's values: amounts with two decimals and no separator, zero as an empty
// section, a text's "<" and ">" dropped and its "&" kept (so "]]>" cannot end a
// section); all twelve bonus flags in one; the short recapitulation of the first two
// months; always 197 lines.
TEST(TREP_MZDPrehladZrazXml, ValuesOfTheFile) {
  TREP_MZDPrehladZrazXml::TUdaje u;
  u.sRok = S("2012");
  u.nStvrtrok = 2;
  u.sObchodne = S("A & <B>");
  u.aSumy[0][0] = Currency(S("1234.5"));
  u.aSumy[0][1] = Currency(S("-12.5"));
  u.aSumy[1][0] = Currency(S("25000"));
  u.aBonus.fill(true);
  u.dVyhotovenie = QDate(2011, 3, 5);
  const QStringList a = TREP_MZDPrehladZrazXml::Riadky(u);
  const QString s = a.join(S("\n"));
  for (const char* c : {"<kalendarnyMesiac><![CDATA[4]]></kalendarnyMesiac>", "<suma><![CDATA[1234.50]]></suma>",
                        "<r02><![CDATA[-12.50]]></r02>", "<suma><![CDATA[25000.00]]></suma>",
                        "<r03><![CDATA[]]></r03>", "<obchodneMeno><![CDATA[A & B]]></obchodneMeno>",
                        "<pSmesiac1az12><![CDATA[1]]></pSmesiac1az12>", "<pSmesiac12><![CDATA[0]]></pSmesiac12>",
                        "<den><![CDATA[5]]></den>\n      <mesiac><![CDATA[3]]></mesiac>"})
    EXPECT_TRUE(s.contains(S(c))) << c;
  const auto deti = [&a](const QString& sPrvok) {
    const qsizetype i = a.indexOf(S("    <%1>").arg(sPrvok)), j = a.indexOf(S("    </%1>").arg(sPrvok));
    return j - i - 1;
  };
  EXPECT_EQ(deti(S("mesiac1a")), 6);
  EXPECT_EQ(deti(S("mesiac2a")), 6);
  EXPECT_EQ(deti(S("mesiac3a")), 8);
  EXPECT_EQ(a.size(), 197);
}

namespace {

// The print of the fourth quarter of 2011, pay day 5: October's tax 807.05,
// November's deduction "470" of -15.20 (row 4 below zero), December's tax 100.00
// and tax bonus 170.00 (70.00 of it left to request); the firm's town Čadca, the
// program folder's FDF folder, the report host of our own page, the viewer's files.
struct TTlac2011 {
  TTlac2011() {
    k.Vypocet(10, "2000", "807.05");
    k.Zrazka(11, "470", "-15.20");
    k.Vypocet(12, "1000", "100", "170");
    k.t.owner.Exec(S("UPDATE ksz.firma SET obec = 'Čadca' WHERE rok = 2011"));
    QDir().mkpath(k.home.File(S("FDF")));
  }
  QStringList Fdf() const { return QDir(k.home.File(S("FDF"))).entryList({S("*.fdf")}, QDir::Files, QDir::Name); }
  QByteArray Subor(const QString& sNazov) const {
    // The forms' paths lie in the test's program folder, written "PROGRAM" in the golden files.
    return FileContent(k.home.File(S("FDF/") + sNazov)).replace(k.home.File(S("PDF")).toUtf8(), "PROGRAM/PDF");
  }
  TPrehladMesKlient k{2011, 12, "5"};
  TFormularHost formulare{k.home};
  TOtvorene otvorene;
};

} // namespace

// The print of 2011 from the report list as the user runs it: the fourth quarter
// and "opravný" chosen, the business name cleared and a person's name typed, the
// review confirmed with Enter; without the blank forms both FDF files are written,
// each byte for byte as its golden made from the forms' field lists, and the
// statement's lines show on our own page, nothing handed to the viewer.
TEST(REP_MZDPrehladZrazForm, PrintOf2011ByKeys) {
  TTlac2011 x;
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  QString sPdf;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDPrehladZrazForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    // The forms' print offers "Tlač do PDF" only.
    EXPECT_FALSE(pLauncher->btnObrazovka->isEnabled());
    sPdf = x.formulare.Pdf(*f, x.k.t.prompter);
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    ASSERT_TRUE(TKlavesnica::Vyber(f->cmbHS_Druh, S("opravný"), TKlavesnica::TOdchod::Tab));
    ASSERT_TRUE(TKlavesnica::Vyber(f->cmbHS_Stvrtrok, S("4. štvrťrok"), TKlavesnica::TOdchod::Tab));
    TKlavesnica::Napis(f->edtHS_Priezvisko, S("Kráľ"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f->edtHS_Meno, S("Peter"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f->edtHS_Titul, S("Ing."), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f->edtHS_Obchodne, QString(), TKlavesnica::TOdchod::Tab);
    OnModalWindow([](QWidget* p) {
      auto* vst = qobject_cast<TMZD_PrehladVstForm10*>(p);
      ASSERT_NE(vst, nullptr);
      QTest::keyClick(Edit<TSYS_CurrencyEdit>(vst, S("edtSuma1001")), Qt::Key_Return);
    });
    QTest::mouseClick(pLauncher->btnDesign, Qt::LeftButton);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, 90209, {}, 0);
  ASSERT_TRUE(bUkazany);
  EXPECT_EQ(x.k.t.Messages(), QString());
  const QStringList aFdf = x.Fdf();
  ASSERT_EQ(aFdf, QStringList({S("prehlad1_050726093000.fdf"), S("prehlad2_050726093000.fdf")}));
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/prehlad_zraz_2011q4_1.fdf"), x.Subor(aFdf[0])), QString());
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/prehlad_zraz_2011q4_2.fdf"), x.Subor(aFdf[1])), QString());
  EXPECT_EQ(x.otvorene.aSubory, QStringList());
  const QStringList aStrana{S("Prehľad o zrazených preddavkoch na daň"), S("Kráľ Peter, Ing."),
                            S("Obdobie: 4. štvrťrok 2011 opravný"), S("Riadok Text október november december"),
                            S("1 807,05 0,00 100,00"), S("4 807,05 -15,20 100,00"), S("C 0,00 0,00 70,00"),
                            S("IV. Žiadosť o daňový bonus 70,00")};
  EXPECT_EQ(TFormularHost::Riadky(sPdf, aStrana), aStrana) << PdfText(sPdf).toStdString();
  PdfPage(sPdf, 1, 80).save(QDir::temp().filePath(S("kolmarx-prehlad-zraz-2011-strana.png")));
}

// With both blank forms installed the program fills them itself, the statement
// first, and hands the filled forms to the viewer; a file where the FDF folder
// should be stops the print with its reason after the review, nothing written
// or opened, the file in the way intact.
TEST(REP_MZDPrehladZrazForm, PrintOverTheFormsAndItsFailure) {
  {
    TTlac2011 x;
    x.formulare.Formular(S("prehlad1.pdf"), {S("1_r1"), S("IV_suma")});
    x.formulare.Formular(S("prehlad2.pdf"), {S("SumaBonus")});
    TDialog d(x.k);
    d.f.cmbHS_Stvrtrok->setCurrentIndex(3);
    OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
    EXPECT_TRUE(d.f.FRun());
    EXPECT_EQ(x.k.t.Messages(), QString());
    ASSERT_EQ(x.otvorene.aSubory, QStringList({S("prehlad1_050726093000.pdf"), S("prehlad2_050726093000.pdf")}));
    using TPolia = QList<std::pair<QString, QString>>;
    EXPECT_EQ(PolaPdf(x.k.home.File(S("FDF/prehlad1_050726093000.pdf"))),
              TPolia({{S("1_r1"), S("807")}, {S("IV_suma"), S("70")}}));
    EXPECT_EQ(PolaPdf(x.k.home.File(S("FDF/prehlad2_050726093000.pdf"))), TPolia({{S("SumaBonus"), S("70,00")}}));
  }
  TTlac2011 x;
  QDir(x.k.home.File(S("FDF"))).removeRecursively();
  QFile blokujuci(x.k.home.File(S("FDF")));
  ASSERT_TRUE(blokujuci.open(QIODevice::WriteOnly));
  blokujuci.write("stary");
  blokujuci.close();
  TDialog d(x.k);
  OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
  d.f.FRun();
  EXPECT_TRUE(x.k.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << x.k.t.Messages().toStdString();
  EXPECT_EQ(x.otvorene.aSubory, QStringList());
  EXPECT_EQ(Obsah(x.k.home.File(S("FDF"))), S("stary"));
  EXPECT_EQ(x.otvorene.aSubory, QStringList());
}

namespace {

// The print of the first quarter of 2009 (pay day 31) or of 2008 over our own
// pictures: the templates and pictures in the program folder, the report host.
struct TTlac2009 {
  explicit TTlac2009(int nRok) : k(nRok, 3, "31") {
    SablonyZostav(k.home, S("frx_mzd_hlasenie_s*.xml"));
    SuboryProgramu(k.home, S("images"), S("shlasenie*.jpg"));
  }
  // A computed pay of month nMesiac of year nRok with the crown columns only.
  void Koruny(int nRok, int nMesiac, const char* sDan, const char* sBonus, const char* sZvldan) {
    const int n = k.t.owner
                      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                               "(931, :rok, '1', '1', 0, 0) RETURNING cislo_subjektu"),
                             {{S("rok"), nRok}})
                      .toInt();
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, skk_dan, skk_bondan, skk_zvldan) "
                     "VALUES (:n, :mesiac, 1, :dan, :bonus, :zvldan)"),
                   {{S("n"), n}, {S("mesiac"), nMesiac}, {S("dan"), CurrVar(Currency(S(sDan)))},
                    {S("bonus"), CurrVar(Currency(S(sBonus)))}, {S("zvldan"), CurrVar(Currency(S(sZvldan)))}});
  }
  // The report's variables named, each as text ("|" between them).
  QString Premenne(const QStringList& aMena) const {
    QStringList a;
    for (const QString& s : aMena) {
      const QVariant v = formulare.host.frxReport.Variable(s);
      a << (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>() ? QString::number(v.value<Currency>().ToDouble())
            : v.userType() == QMetaType::QDate ? v.toDate().toString(S("dd.MM.yyyy"))
                                                 : v.toString());
    }
    return a.join(u'|');
  }
  TPrehladMesKlient k;
  TFormularHost formulare{k.home};
};

} // namespace

// The print of 2009 from the report list as the user runs it: the first quarter,
// the review left with Esc; the month table's amounts with their whole units and
// cents (row 2 of -12.34 as -12 and "34"), the dates of pay day 31 (rows 01, 07
// and 11 of March on 28 April), the bonus of February left to request, the
// employer's data; three pages over our pictures.
TEST(REP_MZDPrehladZrazForm, PrintOf2009ByKeys) {
  TTlac2009 x(2009);
  TPrehladMesKlient& k = x.k;
  k.Zrazena(2008, 12, "15");
  k.Vypocet(1, "1000", "300", "100");
  k.Vypocet(2, "500", "40", "120");
  k.Zrazka(2, "470", "-12.34");
  k.Zrazena(2009, 1, "10");
  k.Vypocet(3, "900", "200", "50");
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  QString sRiadky;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* f = dynamic_cast<TREP_MZDPrehladZrazForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    EXPECT_TRUE(pLauncher->btnObrazovka->isEnabled());
    ASSERT_TRUE(TKlavesnica::Vyber(f->cmbHS_Druh, S("opravný"), TKlavesnica::TOdchod::Tab));
    TKlavesnica::Napis(f->edtHS_Urad, S("Daňový úrad Žilina"), TKlavesnica::TOdchod::Tab);
    OnModalWindow([&](QWidget* p) {
      auto* vst = qobject_cast<TMZD_PrehladVstForm*>(p);
      ASSERT_NE(vst, nullptr);
      QStringList a;
      for (int n = 1; n <= 15; ++n)
        a << QString::number(vst->Suma(2, n).ToDouble());
      sRiadky = a.join(u' ');
      QTest::keyClick(Edit<TSYS_CurrencyEdit>(vst, S("edtSuma0101")), Qt::Key_Escape);
    });
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(902, 902, 90209, {}, 0);
  ASSERT_TRUE(bUkazany);
  EXPECT_EQ(k.t.Messages(), QString());
  EXPECT_EQ(sRiadky, S("40 -12.34 0 27.66 -27.66 0 0 10 -10 0 0 120 37.66 82.34 0"));
  EXPECT_EQ(x.Premenne({S("C_SUMA101"), S("SUMA101"), S("D_SUMA101"), S("SUMA202"), S("D_SUMA202"), S("C_SUMA202"),
                        S("SUMA108"), S("SUMA214"), S("D_SUMA214"), S("SUMA315"), S("D_SUMA315")}),
            S("300|300|00|-12|34|-12.34|15|82|34|82|34"));
  EXPECT_EQ(x.Premenne({S("DATUM101"), S("DATUM108"), S("DATUM208"), S("DATUM301"), S("DATUM307"), S("DATUM308"),
                        S("DATUM311")}),
            S("28.02.2009|31.01.2009|28.02.2009|28.04.2009|28.04.2009|31.03.2009|28.04.2009"));
  EXPECT_EQ(x.Premenne({S("C_BONUS_SUMA"), S("BONUS_SUMA"), S("D_BONUS_SUMA"), S("BONUS_MESIAC1"), S("BONUS_MESIAC2"),
                        S("BONUS_MESIAC12"), S("ZIADOST"), S("POUKAZKA"), S("UCET"), S("CISLO_UCTU")}),
            S("82.34|82|34|0|1|0|1|0|1|19-123456"));
  EXPECT_EQ(x.Premenne({S("DIC"), S("URAD"), S("DRUH"), S("STVRTROK"), S("ROK"), S("OBCHODNE_MENO"), S("PRAVNA_FORMA"),
                        S("ULICA"), S("OBEC"), S("TELEFON1"), S("TELEFON2"), S("FAX1"), S("FAX2"), S("DATUM")}),
            S("2020654321|DAŇOVÝ ÚRAD ŽILINA|1|1|2009|RYBA S.R.O.|S.R.O.|RYBÁRSKA|BRATISLAVA|02|5441 223|||05.07.2026"));
  ASSERT_EQ(x.formulare.host.frxReport.Pages().size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(x.formulare.host.frxReport.Pages()[i]->Background, k.home.File(S("images/shlasenie%1.jpg").arg(i + 1)));
  ASSERT_TRUE(x.formulare.host.pPreview);
  EXPECT_EQ(x.formulare.host.pPreview->Report().aSheets.size(), 3u);
  x.formulare.host.pPreview->close();
  // Looked at: the print to PDF over our pictures.
  TDialog d(k);
  const QString sPdf = x.formulare.Pdf(d.f, k.t.prompter);
  OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
  d.f.FRun();
  for (int i = 1; i <= 3; ++i)
    PdfPage(sPdf, i, 70).save(QDir::temp().filePath(S("kolmarx-prehlad-zraz-2009-%1.png").arg(i)));
  EXPECT_TRUE(PdfText(sPdf, 2).contains(S("-12"))) << PdfText(sPdf, 2).toStdString();
}

// The crown year 2008: the crown columns read, December 2007's withholding tax in
// January's row 8, row 2 at 0 although a deduction "470" exists, the template of
// crowns with its two pictures.
TEST(REP_MZDPrehladZrazForm, PrintOf2008InCrowns) {
  TTlac2009 x(2008);
  x.Koruny(2007, 12, "0", "0", "450");
  x.Koruny(2008, 1, "9000", "1500", "0");
  x.k.Vypocet(1, "30000", "999", "999");
  x.k.Zrazka(1, "470", "-300");
  TDialog d(x.k);
  OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
  d.f.FRun();
  EXPECT_EQ(x.k.t.Messages(), QString());
  EXPECT_EQ(x.Premenne({S("SUMA101"), S("SUMA102"), S("SUMA104"), S("SUMA105"), S("SUMA108"), S("SUMA112")}),
            S("9000|0|9000|-1500|450|1500"));
  ASSERT_EQ(x.formulare.host.frxReport.Pages().size(), 2u);
  EXPECT_EQ(x.formulare.host.frxReport.Pages()[1]->Background, x.k.home.File(S("images/shlasenie2_08.jpg")));
  if (x.formulare.host.pPreview)
    x.formulare.host.pPreview->close();
}

// What stops the print of 2009 with its reason, nothing shown: a missing template,
// a missing picture, a pay day that is no day of January for December's rows.
TEST(REP_MZDPrehladZrazForm, PrintOf2009Fails) {
  struct TCase {
    const char *sNazov, *sSprava;
  } const aCases[] = {{"template", "frx_mzd_hlasenie_s.xml"}, {"picture", "shlasenie3.jpg"}, {"pay day", "32.01.2010"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TTlac2009 x(2009);
    TDialog d(x.k);
    if (S(c.sNazov) == S("template"))
      QFile::remove(x.k.home.File(S("reports/frx_mzd_hlasenie_s.xml")));
    if (S(c.sNazov) == S("picture"))
      QFile::remove(x.k.home.File(S("images/shlasenie3.jpg")));
    if (S(c.sNazov) == S("pay day")) {
      x.k.t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET denvyp = '32' WHERE rok = 2009"));
      d.f.cmbHS_Stvrtrok->setCurrentIndex(3);
    } else {
      OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
    }
    d.f.FRun();
    EXPECT_TRUE(x.k.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
        << x.k.t.Messages().toStdString();
    EXPECT_TRUE(x.k.t.Messages().contains(S(c.sSprava))) << x.k.t.Messages().toStdString();
    EXPECT_FALSE(x.formulare.host.pPreview);
  }
}
