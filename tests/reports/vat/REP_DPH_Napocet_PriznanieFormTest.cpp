#include "reports/vat/PodkladyDPHClient.h"
#include "reports/vat/PriznanieDialog.h"
#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"
#include "reports/vat/REP_DPH_PriznanieVST_2012.h"

#include "support/AcroForm.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency Suma(const char* s) { return Currency(QString::fromLatin1(s)); }

using TRiadok = TPodkladyDPHClient::TRiadok;
using TForm = TREP_DPH_Napocet_PriznanieForm;

QByteArray Subor(const QString& sCesta) {
  QFile f(sCesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Schema(const QString& sSubor, const QString& sXsd) {
  const QString s = RunTool(S("sh"), {S("-c"), S("xmllint --noout --schema '%1' '%2' 2>&1 && echo platny")
                                                  .arg(SourceDir() + S("/tests/xsd/") + sXsd, sSubor)})
                        .trimmed();
  return s.endsWith(S("platny")) ? QString() : s;
}

// Papers of the fourth quarter of 2017 whose return has a tax total of 2500 and
// deductions of 600 with a correction in the taxpayer's disfavour of 100: an own
// liability of 2000 (R02 2000, R04 500, R20 600, R28 -100 would give 1800).
int PodkladyQ4(TPodkladyDPHClient& t, const char* sDruh, int nRok, const char* sOdpocet) {
  const int n = t.Podklady(sDruh, nRok, 0, 4);
  const QDate d(nRok, 11, 10);
  t.Riadky(n, {{"VYS", "102", d, "10000", "2000", "2000"},
               {"VYS", "101", d, "2500", "500", "500"},
               {"VST", "002", d, "3000", sOdpocet, sOdpocet}});
  return n;
}

// The line dialog's amount of line sRiadok while it is shown.
Currency Riadok(QWidget* p, const char* sRiadok) {
  return static_cast<TREP_DPH_PriznanieVST*>(p)->Hodnota(QLatin1String(sRiadok));
}

} // namespace

// The legal version by the working year and the record's period: the form from
// July 2025 for July or the third quarter of 2025 on, the 2021 form up to June
// 2025 (also without a marked record), 2020, 2018 for 2018 and 2019, the 2016 form
// for 2016 and 2017.
TEST(REP_DPH_Napocet_PriznanieForm, FormByYearAndPeriod) {
  struct TCase {
    int nRok, nMesiac, nStvrtrok;
    const char* sKod;
  } const aCases[] = {{2016, 1, 0, "DPH-12"}, {2017, 0, 4, "DPH-12"},  {2018, 3, 0, "DPHv18"}, {2019, 0, 1, "DPHv18"},
                      {2020, 12, 0, "DPHv20"}, {2021, 1, 0, "DPHv21"}, {2024, 0, 4, "DPHv21"}, {2025, 6, 0, "DPHv21"},
                      {2025, 7, 0, "DPHv25"},  {2025, 0, 2, "DPHv21"}, {2025, 0, 3, "DPHv25"}, {2025, 0, 0, "DPHv21"},
                      {2026, 1, 0, "DPHv25"}};
  for (const TCase& c : aCases)
    EXPECT_EQ(TForm::Formular(c.nRok, c.nMesiac, c.nStvrtrok), QLatin1String(c.sKod))
        << c.nRok << '/' << c.nMesiac << '/' << c.nStvrtrok;
}

// The row table over rows as the database gives them: the deductions add up into
// lines 20 and 21, the exempt supplies into line 15 also without its own row,
// line 28 with its sign reversed; the first row of a code counts, a code the form
// does not know and a null amount change nothing.
TEST(REP_DPH_Napocet_PriznanieForm, RowsFillTheLines) {
  TPodkladyDPHClient t;
  struct TCase {
    const char* sNazov;
    const char* sRiadky; // VALUES of (riadok, zaklad, dph, upr_dph)
    QList<std::pair<const char*, const char*>> aOcakavane;
  } const aCases[] = {
      {"deductions of 21", "(21, 0, 0, 50.00), (23, 0, 0, 5.00), (25, 0, 0, 0.50)",
       {{"R21", "55.5"}, {"R23", "5"}, {"R25", "0.5"}, {"R20", "0"}}},
      {"deductions of 20", "(20, 0, 0, 100.00), (22, 0, 0, 10.00), (24, 0, 0, 1.00)",
       {{"R20", "111"}, {"R22", "10"}, {"R24", "1"}, {"R21", "0"}}},
      {"correction reversed", "(28, 0, 0, 75.00)", {{"R28", "-75"}}},
      {"exempt without line 15", "(16, 10.00, 0, 0), (17, 3.00, 0, 0)", {{"R15", "13"}, {"R16", "10"}, {"R17", "3"}}},
      {"first row of a code", "(1, 100.00, 23.00, 0), (1, 999.00, 999.00, 0), (3, 50.00, 5.00, 0)",
       {{"R01", "100"}, {"R02", "23"}, {"R03", "50"}, {"R04", "5"}}},
      {"bases and taxes", "(26, -40.00, -9.20, 0), (35, 70.00, 0, 0), (36, 80.00, 0, 0), (13, 5.00, 1.15, 0)",
       {{"R26", "-40"}, {"R27", "-9.2"}, {"R35", "70"}, {"R36", "80"}, {"R13", "5"}, {"R14", "1.15"}}},
      {"unknown code and null", "(99, 1.00, 1.00, 1.00), (5, NULL, 7.00, NULL)", {{"R05", "0"}, {"R06", "7"}}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TREP_DPH_PriznanieVST_2012 d;
    auto q = CreateQuery();
    q->SQL = QStringList{S("SELECT * FROM (VALUES ") + QLatin1String(c.sRiadky) +
                         S(") AS r (riadok, zaklad, dph, upr_dph)")};
    q->Open();
    TREP_DPH_Forma::Forma2016().Napln(d, *q);
    for (const auto& [sRiadok, sSuma] : c.aOcakavane)
      EXPECT_EQ(d.Hodnota(QLatin1String(sRiadok)), Suma(sSuma)) << sRiadok;
    for (const char* s : {"R18", "R29", "R30", "R33", "R38"})
      EXPECT_EQ(d.Hodnota(QLatin1String(s)), Currency()) << s;
  }
}

// A supplementary return computes first the latest earlier papers of its period
// and then its own: the difference line is the change of the result (1800 before,
// 2000 now: 200). A regular or corrective return, and a supplementary one without
// earlier papers, make one pass with a difference of 0.
TEST(REP_DPH_Napocet_PriznanieForm, SupplementaryReturnTakesTheChange) {
  struct TCase {
    const char* sNazov;
    const char* sDruh;
    bool bPredosle;
    const char* sRozdiel;
  } const aCases[] = {{"supplementary", "D", true, "200"},
                      {"supplementary alone", "D", false, "0"},
                      {"regular", "R", true, "0"},
                      {"corrective", "O", true, "0"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TPriznanieDialog d(2017);
    if (c.bPredosle)
      PodkladyQ4(d.t, "R", 2017, "700");
    const int nPodklady = PodkladyQ4(d.t, c.sDruh, 2017, "500");
    TForm& f = d.Otvor(nPodklady);
    Currency nVlastna, nRozdiel, nStara;
    OnModalWindow([&](QWidget* p) {
      nVlastna = Riadok(p, "R31");
      nRozdiel = Riadok(p, "R37");
      nStara = static_cast<TREP_DPH_PriznanieVST_2012*>(p)->nOld31;
      static_cast<TREP_DPH_PriznanieVST_2012*>(p)->btnOk->click();
    });
    f.btnExport->click();
    EXPECT_EQ(nVlastna, Suma("2000"));
    EXPECT_EQ(nRozdiel, Suma(c.sRozdiel));
    EXPECT_EQ(nStara, Suma("2000") - Suma(c.sRozdiel));
    const QStringList a = d.Subory("XML");
    ASSERT_EQ(a.size(), 1) << d.t.s.Messages().toStdString();
    const QString sXml = QString::fromUtf8(Subor(a[0]));
    EXPECT_TRUE(sXml.contains(S("<r37><![CDATA[%1]]></r37>").arg(Suma(c.sRozdiel) == Currency() ? QString() : S("200.00"))))
        << sXml.toStdString();
  }
}

// "Export ..." writes the form of the working year under the name of the day,
// period and kind, valid against its schema, and hands it to e-filing with its
// form code; the files of 2018 and 2020 for the same papers are identical. The
// line dialog shows the computed lines and takes the user's entries.
TEST(REP_DPH_Napocet_PriznanieForm, ExportWritesTheFormOfTheYear) {
  struct TCase {
    int nRok;
    const char *sKod, *sXsd;
  } const aCases[] = {{2016, "DPH-12", "dph2012.xsd"}, {2017, "DPH-12", "dph2012.xsd"}, {2018, "DPHv18", "dph2018.xsd"},
                      {2019, "DPHv18", "dph2018.xsd"}, {2020, "DPHv20", "dph2020.xsd"}};
  QMap<int, QByteArray> aObsah;
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    TPriznanieDialog d(c.nRok);
    TForm& f = d.Otvor(PodkladyQ4(d.t, "R", c.nRok, "600"));
    EXPECT_EQ(f.nObdobieStvrtrok, 4);
    EXPECT_EQ(f.edtDPH_Urad->text(), S("Daňový úrad Košice"));
    f.cmbEDane->setCurrentIndex(1); // the Java client
    QString sDialog;
    OnModalWindow([&](QWidget* p) {
      auto* pDialog = static_cast<TREP_DPH_PriznanieVST_2012*>(p);
      sDialog = Riadok(p, "R02").ToNumeric() + u' ' + Riadok(p, "R04").ToNumeric() + u' ' +
                Riadok(p, "R20").ToNumeric() + u' ' + Riadok(p, "R31").ToNumeric();
      QTest::keyClicks(pDialog->Edit(S("R33")), S("150"));
      pDialog->grab().save(QDir::temp().filePath(S("kolmarx-priznanie-vst-2012-vyplneny.png")));
      QTest::keyClick(pDialog->Edit(S("R33")), Qt::Key_Return);
    });
    f.btnExport->click();
    EXPECT_EQ(sDialog, S("2000.0000 500.0000 600.0000 1900.0000"));
    const QStringList a = d.Subory("XML");
    ASSERT_EQ(a.size(), 1) << d.t.s.Messages().toStdString();
    EXPECT_EQ(QFileInfo(a[0]).fileName(), S("firma_dph_05-02-2018_%1Q4_R.xml").arg(c.nRok));
    EXPECT_EQ(Schema(a[0], S(c.sXsd)), QString());
    EXPECT_EQ(d.Odovzdane(), S("sk.financnasprava.edane|--|%1|%2|").arg(S(c.sKod), a[0]));
    EXPECT_EQ(d.t.s.Messages(), QString());
    const QString sXml = QString::fromUtf8(Subor(a[0]));
    for (const char* s : {"<r33>(<!\\[CDATA\\[)?150\\.00(\\]\\]>)?</r33>", "<r34>(<!\\[CDATA\\[)?1750\\.00(\\]\\]>)?</r34>"})
      EXPECT_TRUE(sXml.contains(QRegularExpression(S(s)))) << s << sXml.toStdString();
    aObsah[c.nRok] = Subor(a[0]).replace("<rok>" + QByteArray::number(c.nRok) + "</rok>", "<rok/>");
  }
  EXPECT_EQ(aObsah[2018], aObsah[2020]);
  EXPECT_EQ(aObsah[2018], aObsah[2019]);
  EXPECT_NE(aObsah[2017], aObsah[2018]);
}

// The print of 2017: the return and its companion as FDF files under "FDF/" named
// by the time, each handed to the viewer; an FDF folder that cannot be written is
// told; from 2018 the print is refused.
TEST(REP_DPH_Napocet_PriznanieForm, PrintsTheFdfPairUntil2017) {
  {
    TPriznanieDialog d(2017);
    TForm& f = d.Otvor(PodkladyQ4(d.t, "R", 2017, "600"));
    EXPECT_TRUE(f.FCreateFDF());
    OnModalWindow([](QWidget* p) { static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click(); });
    const QString sPdf = d.formulare.Pdf(f, d.t.s.prompter);
    EXPECT_TRUE(f.FRun());
    EXPECT_EQ(d.t.s.Messages(), QString());
    const QStringList aFdf = d.Subory("FDF");
    EXPECT_EQ(aFdf, QStringList({d.home.File(S("FDF/dph12_pot_050218102030.fdf")),
                                 d.home.File(S("FDF/dph12_vyk_050218102030.fdf"))}));
    const QByteArray aVykaz = Subor(aFdf.value(1));
    EXPECT_TRUE(aVykaz.contains("\t<< /V (2000)/T (02)>>")) << aVykaz.toStdString();
    EXPECT_TRUE(aVykaz.contains("/F (" + d.home.File(S("PDF/dph12_vyk.pdf")).toUtf8() + ")"));
    EXPECT_TRUE(Subor(aFdf.value(0)).contains("      << /V (1900,00)/T (r31)>>"));
    EXPECT_TRUE(d.Subory("XML").isEmpty());
    // Without the official forms: the return's lines on a page of our own, nothing
    // handed to the viewer.
    EXPECT_TRUE(d.aOtvorene.isEmpty());
    const QStringList aStrana = {S("Daňové priznanie k dani z pridanej hodnoty"), S("Obdobie: 4. štvrťrok 2017"),
                                 S("02 2 000,00"), S("31 1 900,00")};
    EXPECT_EQ(TFormularHost::Riadky(sPdf, aStrana), aStrana) << PdfText(sPdf).toStdString();
  }
  {
    // With the official forms in PDF/: both filled by the program and opened.
    TPriznanieDialog d(2017);
    TForm& f = d.Otvor(PodkladyQ4(d.t, "R", 2017, "600"));
    d.formulare.Formular(S("dph12_vyk.pdf"), {S("icdph"), S("02")});
    d.formulare.Formular(S("dph12_pot.pdf"), {S("r31")});
    OnModalWindow([](QWidget* p) { static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click(); });
    f.bCreatePDF = true;
    EXPECT_TRUE(f.FRun());
    EXPECT_EQ(d.t.s.Messages(), QString());
    ASSERT_EQ(d.aOtvorene, QStringList({d.home.File(S("FDF/dph12_vyk_050218102030.pdf")),
                                        d.home.File(S("FDF/dph12_pot_050218102030.pdf"))}));
    using TPolia = QList<std::pair<QString, QString>>;
    EXPECT_EQ(PolaPdf(d.aOtvorene[0]), TPolia({{S("icdph"), S("2020123456")}, {S("02"), S("2000")}}));
    EXPECT_EQ(PolaPdf(d.aOtvorene[1]), TPolia({{S("r31"), S("1900,00")}}));
  }
  {
    // An FDF folder that cannot be written: the reason, nothing handed to the viewer.
    TPriznanieDialog d(2016);
    TForm& f = d.Otvor(PodkladyQ4(d.t, "R", 2016, "600"));
    ASSERT_TRUE(SuborNamiestoPriecinka(d.home.File(S("FDF"))));
    OnModalWindow([](QWidget* p) { static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click(); });
    f.bCreatePDF = true;
    EXPECT_TRUE(f.FRun());
    EXPECT_TRUE(d.t.s.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
        << d.t.s.Messages().toStdString();
    EXPECT_TRUE(d.aOtvorene.isEmpty());
  }
  TPriznanieDialog d(2019);
  TForm& f = d.Otvor(PodkladyQ4(d.t, "R", 2019, "600"));
  EXPECT_FALSE(f.FCreateFDF());
  EXPECT_TRUE(f.FRun());
  EXPECT_EQ(d.t.s.Messages(),
            S("Tlač výkazu do PDF od roku 2018 nie je podporovaná, na vytvorenie elektronického formátu a na následnú "
              "tlač výkazu prosím používajte program eDane (tlačítko \"Export...\") !"));
  EXPECT_TRUE(d.Subory("FDF").isEmpty());
}

// What ends without a file: the working year 2015 (the dialog does not open), no
// marked record (told, nothing computed), the line dialog closed by Esc or its
// close box (nothing told), a computation that fails, an XML folder that cannot be written (told; the hand-off
// does not follow and the older file stays).
TEST(REP_DPH_Napocet_PriznanieForm, WhatEndsWithoutAFile) {
  {
    TPriznanieDialog d(2015);
    d.f.FormCreate();
    EXPECT_FALSE(d.f.FInit(61, 64));
    EXPECT_EQ(d.t.s.Messages(), S("Do 31.12.2015 používajte prosím zostavu \"Evidencia DPH\" -> "
                                  "\"Priznanie DPH (do 31.12.2015)\" !"));
  }
  {
    TPriznanieDialog d(2017);
    TForm& f = d.Otvor(0);
    EXPECT_EQ(f.lblTitle->text(), S("Nie je označený záznam podkladov pre DPH !"));
    f.btnExport->click();
    f.bCreatePDF = true;
    EXPECT_TRUE(f.FRun());
    EXPECT_EQ(d.t.s.Messages(),
              S("Nie je označený záznam podkladov pre DPH ! | Nie je označený záznam podkladov pre DPH !"));
    EXPECT_TRUE(d.Subory("XML").isEmpty());
    EXPECT_TRUE(d.Subory("FDF").isEmpty());
  }
  for (const char* sSposob : {"esc", "close box"}) {
    SCOPED_TRACE(sSposob);
    TPriznanieDialog d(2017);
    TForm& f = d.Otvor(PodkladyQ4(d.t, "R", 2017, "600"));
    const auto zavri = [sSposob](QWidget* p) {
      auto* pDialog = static_cast<TREP_DPH_PriznanieVST*>(p);
      if (QLatin1String(sSposob) == QLatin1String("esc"))
        QTest::keyClick(pDialog->Edit(S("R29")), Qt::Key_Escape);
      else
        pDialog->close();
    };
    OnModalWindow(zavri);
    f.btnExport->click();
    OnModalWindow(zavri);
    f.FRun();
    EXPECT_EQ(d.t.s.Messages(), QString());
    EXPECT_TRUE(d.Subory("XML").isEmpty());
    EXPECT_TRUE(d.Subory("FDF").isEmpty());
    EXPECT_TRUE(d.aOtvorene.isEmpty());
  }
  {
    // The computation fails: the database's reason, no line dialog, no file.
    TPriznanieDialog d(2017);
    TForm& f = d.Otvor(PodkladyQ4(d.t, "R", 2017, "600"));
    d.t.s.owner.Exec(S("DROP FUNCTION ksz.up_napocet_dph_priznanie_20160101(integer)"));
    f.btnExport->click();
    EXPECT_TRUE(d.t.s.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
        << d.t.s.Messages().toStdString();
    EXPECT_TRUE(d.t.s.Messages().contains(S("up_napocet_dph_priznanie_20160101"))) << d.t.s.Messages().toStdString();
    EXPECT_TRUE(d.Subory("XML").isEmpty());
  }
  TPriznanieDialog d(2018);
  TForm& f = d.Otvor(PodkladyQ4(d.t, "R", 2018, "600"));
  f.cmbEDane->setCurrentIndex(1);
  const QString sStary = d.home.File(S("XML/firma_dph_05-02-2018_2018Q4_R.xml"));
  {
    QFile stary(sStary);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("older");
  }
  ASSERT_TRUE(QFile::setPermissions(d.home.File(S("XML")), QFile::ReadOwner | QFile::ExeOwner));
  const bool bChranene = !QFile(d.home.File(S("XML/skuska"))).open(QIODevice::WriteOnly);
  if (!bChranene) {
    // Root writes into any folder: a file where the folder should be instead.
    QFile::setPermissions(d.home.File(S("XML")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(d.home.File(S("XML/skuska")));
  }
  OnModalWindow([](QWidget* p) { static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click(); });
  if (!bChranene) {
    // The older file is replaced only through a rename; a folder under its name
    // makes the rename fail.
    QFile::remove(sStary);
    QDir().mkpath(sStary + S("/x"));
  }
  f.btnExport->click();
  QFile::setPermissions(d.home.File(S("XML")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(d.t.s.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << d.t.s.Messages().toStdString();
  if (bChranene)
    EXPECT_EQ(Subor(sStary), QByteArray("older"));
  else
    EXPECT_TRUE(QFileInfo(sStary).isDir());
  EXPECT_EQ(QDir(d.home.Path()).entryList({S("odovzdane")}, QDir::Files), QStringList());
}

// Opened as the user opens it, from the working papers through the launcher: in
// 2017 every output runs (the official form filled, or the page of our own), the
// title names the record (looked at as a picture).
TEST(REP_DPH_Napocet_PriznanieForm, OpensThroughTheLauncher) {
  TPriznanieDialog d(2017);
  const int nPodklady = PodkladyQ4(d.t, "R", 2017, "600");
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    bUkazany = true;
    auto* pForm = qobject_cast<TForm*>(pLauncher->frmZost.get());
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->lblTitle->text(), S("Podklady R 10/2017"));
    for (QPushButton* p : {pLauncher->btnObrazovka, pLauncher->btnTlaciaren, pLauncher->btnDesign})
      EXPECT_TRUE(p->isEnabled()) << p->text().toStdString();
    EXPECT_EQ(pForm->chkDPH_Platitel->count(), 6);
    EXPECT_EQ(pForm->cmbEDane->currentText(), S("Otvoriť v eDane JAVA"));
    QApplication::processEvents();
    pLauncher->grab().save(QDir::temp().filePath(S("kolmarx-priznanie-dph-zostava.png")));
    pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(61, 64, 6103, {nPodklady}, nPodklady);
  SYS_ReportForm = nullptr;
  EXPECT_TRUE(bUkazany) << d.t.s.Messages().toStdString();
}
