#include "reports/vat/PriznanieDialog.h"
#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPHPriznanieForm.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "reports/vat/REP_DPH_PriznanieVST_2010.h"
#include "reports/vat/REP_DPH_PriznanieVST_2012.h"

#include "support/AcroForm.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency Suma(const char* s) { return Currency(QString::fromLatin1(s)); }

using TForm = TREP_DPHPriznanieForm;
using TRiadok = TPodkladyDPHClient::TRiadok;

QByteArray Subor(const QString& sCesta) {
  QFile f(sCesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The VAT return's dialog of working year nRok, opened as the launcher opens it,
// for a quarterly payer in the second quarter unless told otherwise.
struct TDialog : TPriznanieProstredie {
  explicit TDialog(int nRok, const char* sMesacny = "N", const char* sObdobie = "204") : TPriznanieProstredie(nRok) {
    t.Obdobie(QLatin1String(sMesacny), QLatin1String(sObdobie));
  }
  TForm& Otvor() {
    f.FormCreate();
    EXPECT_TRUE(f.FInit(61, 64)) << t.s.Messages().toStdString();
    f.edtDPH_Osoba->setText(S("Ján Novák"));
    f.edtTelefon->setText(S("02/5263 4567"));
    f.cmbEDane->setCurrentIndex(1); // the Java client, the test's launcher
    return f;
  }
  TForm f;
};

// The code "T24" of the test: input VAT whose lines feed line 24 of the forms of
// 2012 to 2015, which no delivered code feeds.
void Kod24(TPodkladyDPHClient& t) {
  t.s.owner.Exec(S("WITH k AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (26, 'T24', 'Riadok 24') "
                   "RETURNING cislo_subjektu), h AS (INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana, popis) "
                   "SELECT cislo_subjektu, 'VST', 'Riadok 24' FROM k) "
                   "INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, vykaz, vykaz_opr) "
                   "SELECT cislo_subjektu, 1, DATE '2012-01-01', 20, 24, 28 FROM k"));
}

// Papers of kind sDruh of the second quarter of nRok: line 1 with a base of 10 000
// and the tax sDan, the deductions 600 (line 22) and 400 (line 24), a corrective
// input document raising the deduction by 100 (line 28); so in 2012 to 2015 (the
// lines of the other forms: 1, 22 or 20, none, 23 or 21).
int PodkladyQ2(TPodkladyDPHClient& t, const char* sDruh, const char* sDan, const char* s22 = "600", int nRok = 2014) {
  const int n = t.Podklady(sDruh, nRok, 0, 2);
  const QDate d(nRok, 5, 12);
  t.Riadky(n, {{"VYS", "102", d, "10000", sDan, sDan},
               {"VST", "002", d, "3000", s22, s22},
               {"VST", "T24", d, "2000", "400", "400"},
               {"VST", "001", d, "500", "100", "100", "A"}});
  return n;
}

// The line dialog's amount of line sRiadok while it is shown.
Currency Riadok(QWidget* p, const char* sRiadok) {
  return static_cast<TREP_DPH_PriznanieVST*>(p)->Hodnota(QLatin1String(sRiadok));
}

QString Schema(const QString& sSubor) {
  const QString s = RunTool(S("sh"), {S("-c"), S("xmllint --noout --schema '%1' '%2' 2>&1 && echo platny")
                                                  .arg(SourceDir() + S("/tests/xsd/dph2012.xsd"), sSubor)})
                        .trimmed();
  return s.endsWith(S("platny")) ? QString() : s;
}

} // namespace

// The dialog of the working year: none from 2016; the form by the year; the period
// of the year's parameters, a monthly payer in any letter case, a period outside
// the lists choosing nothing, a period that is no number stopping the dialog.
TEST(REP_DPHPriznanieForm, OpensOnTheYearAndPeriod) {
  {
    TDialog d(2016);
    d.f.FormCreate();
    EXPECT_FALSE(d.f.FInit(61, 64));
    EXPECT_EQ(d.t.s.Messages(),
              S("Od 1.1.2016 používajte prosím zostavu \"Podklady pre DPH\" -> \"Priznanie DPH (od 1.1.2016)\" !"));
  }
  struct TCase {
    int nRok;
    const char *sMesacny, *sObdobie, *sTyp;
    bool bMesiac;
    int nMesiac, nStvrtrok;
  } const aCases[] = {{2015, "N", "301", "12", false, 0, 2}, {2012, "a", "003", "12", true, 2, 0},
                      {2011, "A", "013", "11", true, -1, 0}, {2010, "N", "500", "10", false, 0, -1},
                      {2009, "N", "104", "10", false, 0, 0}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    TDialog d(c.nRok, c.sMesacny, c.sObdobie);
    TForm& f = d.Otvor();
    EXPECT_EQ(f.sTypVykazu, S(c.sTyp));
    EXPECT_EQ(f.rbtDPH_Mesiac->isChecked(), c.bMesiac);
    EXPECT_EQ(f.cmbDPH_Mesiac->currentIndex(), c.nMesiac);
    EXPECT_EQ(f.cmbDPH_Stvrtrok->currentIndex(), c.nStvrtrok);
    EXPECT_EQ(f.cmbDPH_Mesiac->isEnabled(), c.bMesiac);
    EXPECT_EQ(f.cmbDPH_Stvrtrok->isEnabled(), !c.bMesiac);
    EXPECT_EQ(f.DBMesiace->isEnabled(), !c.bMesiac);
    EXPECT_EQ(f.DBMesiace->currentText(), S("1. 2. 3."));
    EXPECT_EQ(f.cmbDPH_Druh->currentText(), S("riadne"));
    EXPECT_EQ(f.edtDPH_Urad->text(), S("Daňový úrad Košice"));
    EXPECT_EQ(f.cmbEDane->currentIndex(), 1);
    EXPECT_EQ(d.t.s.Messages(), QString());
  }
  TDialog d(2014, "N", "x1");
  d.f.FormCreate();
  EXPECT_FALSE(d.f.FInit(61, 64));
  EXPECT_EQ(d.t.s.Messages(), S("Obdobie DPH \"x1\" nie je číslo !"));
}

// The months the return covers: the chosen month, or those of the quarter that
// "Mesiace v štvrťroku" names; the radio buttons swap which lists are open.
TEST(REP_DPHPriznanieForm, MonthsOfThePeriod) {
  TDialog d(2014);
  TForm& f = d.Otvor();
  struct TCase {
    int nMesiace, nOd, nDo;
  } const aCases[] = {{0, 4, 6}, {1, 4, 6}, {2, 4, 5}, {3, 5, 6}, {4, 4, 4}, {5, 6, 6}, {7, 6, 6}};
  for (const TCase& c : aCases) {
    f.tblParam.Edit();
    f.tblParam.FieldByName(S("MESIACE")).SetAsInteger(c.nMesiace);
    f.tblParam.Post();
    EXPECT_EQ(f.Mesiace(), std::pair(c.nOd, c.nDo)) << c.nMesiace;
  }
  f.rbtDPH_Stvrtrok->click(); // already chosen: nothing changes
  EXPECT_TRUE(f.DBMesiace->isEnabled());
  f.rbtDPH_Mesiac->click();
  EXPECT_FALSE(f.DBMesiace->isEnabled());
  EXPECT_FALSE(f.cmbDPH_Stvrtrok->isEnabled());
  f.cmbDPH_Mesiac->setCurrentIndex(9);
  EXPECT_EQ(f.Mesiace(), std::pair(10, 10));
}

// The lines of the second quarter of 2014 and of its supplementary returns: a
// supplementary return's difference line is the change against the papers before
// its own (the first supplementary papers against the regular ones, the second
// against the first); a regular return computes once.
TEST(REP_DPHPriznanieForm, LinesAndTheSupplementaryDifference) {
  struct TCase {
    const char* sNazov;
    int nDruh;
    // The papers in the order they were made: kind, tax of line 1, deduction of line 22.
    QList<std::tuple<const char*, const char*, const char*>> aPodklady;
    QList<std::pair<const char*, const char*>> aOcakavane;
  } const aCases[] = {
      {"regular", 0, {{"R", "2000", "600"}},
       {{"R01", "10000"}, {"R02", "2000"}, {"R20", "1000"}, {"R22", "600"}, {"R24", "400"}, {"R28", "-100"},
        {"R31", "900"}, {"R34", "900"}, {"R37", "0"}}},
      {"supplementary", 2, {{"R", "2000", "600"}, {"D", "2100", "600"}}, {{"R31", "1000"}, {"R37", "100"}}},
      {"supplementary with an excess", 2, {{"R", "2000", "600"}, {"D", "2000", "1800"}},
       {{"R31", "0"}, {"R32", "300"}, {"R37", "-1200"}}},
      {"second supplementary", 2, {{"R", "2000", "600"}, {"D", "2100", "600"}, {"D", "2150", "600"}},
       {{"R31", "1050"}, {"R37", "50"}}},
      {"regular over supplementary papers", 0, {{"R", "2000", "600"}, {"D", "2100", "600"}}, {{"R31", "900"}}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TDialog d(2014);
    Kod24(d.t);
    for (const auto& [sDruh, sDan, s22] : c.aPodklady)
      PodkladyQ2(d.t, sDruh, sDan, s22);
    TForm& f = d.Otvor();
    f.cmbDPH_Druh->setCurrentIndex(c.nDruh);
    QMap<QString, Currency> aRiadky;
    OnModalWindow([&](QWidget* p) {
      for (const auto& [sRiadok, sSuma] : c.aOcakavane)
        aRiadky[S(sRiadok)] = Riadok(p, sRiadok);
      static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click();
    });
    f.btnExportClick();
    for (const auto& [sRiadok, sSuma] : c.aOcakavane)
      EXPECT_EQ(aRiadky.value(S(sRiadok)), Suma(sSuma)) << sRiadok;
    EXPECT_EQ(d.t.s.Messages(), QString());
  }
}

// "Export ..." of the second quarter of 2014, chosen by keys, the line dialog
// edited by keys: the file "DPH-12" under the day, period and kind, valid against
// its schema and byte-equal to its golden (a negative amount with its sign, zero as
// an empty CDATA section, the firm's name without its angle brackets, the phones
// split), handed to e-filing; the XML of 2011 ("DPH-11": no r38, r37 the typed
// R37) and of 2009 by the 2010 form, byte-equal to theirs (reviewed by hand).
TEST(REP_DPHPriznanieForm, ExportWritesTheFormOfTheYear) {
  struct TCase {
    int nRok;
    const char *sKod, *sGolden, *sSubor;
  } const aCases[] = {{2014, "DPH-12", "dph12_2014Q2_D.xml", "firma_dph_05-02-2018_2014Q2_D.xml"},
                      {2011, "DPH-11", "dph11_2011Q2_D.xml", "firma_dph_05-02-2018_2011Q2_D.xml"},
                      {2009, "DPH-11", "dph11_2009Q2_D.xml", "firma_dph_05-02-2018_2009Q2_D.xml"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    TDialog d(c.nRok, "A", "001");
    d.t.s.owner.Exec(S("UPDATE ksz.firma SET firma_nazov = 'A & B <x>' WHERE rok = :rok"), {{S("rok"), c.nRok}});
    Kod24(d.t);
    PodkladyQ2(d.t, "R", "2000", "600", c.nRok);
    const int n = d.t.Podklady("D", c.nRok, 0, 2);
    d.t.Riadky(n, {{"VYS", "102", QDate(c.nRok, 5, 12), "10000", "2100", "2100"}});
    TForm& f = d.Otvor();
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    // The radio group takes the focus on its chosen button; the arrow moves to the other.
    ASSERT_TRUE(TKlavesnica::Tabom(f.rbtDPH_Mesiac));
    QTest::keyClick(f.rbtDPH_Mesiac, Qt::Key_Down);
    ASSERT_TRUE(f.rbtDPH_Stvrtrok->isChecked());
    ASSERT_TRUE(TKlavesnica::Vyber(f.cmbDPH_Stvrtrok, S("2. štvrťrok"), TKlavesnica::TOdchod::Tab));
    ASSERT_TRUE(TKlavesnica::Vyber(f.DBMesiace, S("1. 2. 3."), TKlavesnica::TOdchod::Tab));
    ASSERT_TRUE(TKlavesnica::Vyber(f.cmbDPH_Druh, S("dodatočné"), TKlavesnica::TOdchod::Tab));
    OnModalWindow([&](QWidget* p) {
      auto* pDialog = static_cast<TREP_DPH_PriznanieVST*>(p);
      // A line the procedure gives negative (R26 of 2012, R27 of 2010).
      pDialog->Nastav(c.nRok >= 2012 ? S("R26") : S("R27"), Suma("-150.4"));
      TKlavesnica::Napis(pDialog->Edit(S("R20")), S("1100"), TKlavesnica::TOdchod::Tab);
      // The supplementary return's second line, the last element of each form.
      TKlavesnica::Napis(pDialog->Edit(c.nRok >= 2012 ? S("R38") : S("R37")), S("37"), TKlavesnica::TOdchod::Tab);
      QTest::keyClick(pDialog->btnOk, Qt::Key_Space);
    });
    f.btnExport->click();
    EXPECT_EQ(d.t.s.Messages(), QString());
    const QStringList a = d.Subory("XML");
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(QFileInfo(a[0]).fileName(), S(c.sSubor));
    const QByteArray aObsah = Subor(a[0]);
    EXPECT_EQ(Vzor(S(c.sGolden), aObsah), QString());
    EXPECT_EQ(d.Odovzdane(), S("sk.financnasprava.edane|--|%1|%2|").arg(S(c.sKod), a[0]));
    if (c.nRok >= 2012)
      EXPECT_EQ(Schema(a[0]), QString());
    EXPECT_EQ(aObsah.count("\r\n"), 98);
  }
}

// What ends without a file: the line dialog closed by Esc or its close box
// (nothing told, nothing handed on), an XML folder that cannot be written (told
// with its cause; no hand-off; the older file stays).
TEST(REP_DPHPriznanieForm, WhatEndsWithoutAFile) {
  for (const char* sSposob : {"esc", "close box"}) {
    SCOPED_TRACE(sSposob);
    TDialog d(2014);
    TForm& f = d.Otvor();
    f.cmbEDane->setCurrentIndex(1);
    OnModalWindow([sSposob](QWidget* p) {
      auto* pDialog = static_cast<TREP_DPH_PriznanieVST*>(p);
      if (QLatin1String(sSposob) == QLatin1String("esc")) {
        TKlavesnica::Prepis(pDialog->Edit(S("R20")), S("5"));
        QTest::keyClick(pDialog->Edit(S("R20")), Qt::Key_Escape);
      } else {
        pDialog->close();
      }
    });
    f.btnExport->click();
    EXPECT_EQ(d.t.s.Messages(), QString());
    EXPECT_TRUE(d.Subory("XML").isEmpty());
    EXPECT_EQ(d.Odovzdane(), QString());
  }
  TDialog d(2014);
  TForm& f = d.Otvor();
  f.cmbEDane->setCurrentIndex(1);
  const QString sStary = d.home.File(S("XML/firma_dph_05-02-2018_2014Q2_R.xml"));
  {
    QFile stary(sStary);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("older");
  }
  ASSERT_TRUE(QFile::setPermissions(d.home.File(S("XML")), QFile::ReadOwner | QFile::ExeOwner));
  const bool bChranene = !QFile(d.home.File(S("XML/skuska"))).open(QIODevice::WriteOnly);
  if (!bChranene) {
    // Root writes into any folder: a folder under the file's name makes the rename fail.
    QFile::setPermissions(d.home.File(S("XML")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(d.home.File(S("XML/skuska")));
    QFile::remove(sStary);
    QDir().mkpath(sStary + S("/x"));
  }
  OnModalWindow([](QWidget* p) { static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click(); });
  f.btnExport->click();
  QFile::setPermissions(d.home.File(S("XML")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(d.t.s.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << d.t.s.Messages().toStdString();
  if (bChranene)
    EXPECT_EQ(Subor(sStary), QByteArray("older"));
  else
    EXPECT_TRUE(QFileInfo(sStary).isDir());
  EXPECT_EQ(d.Odovzdane(), QString());
}

// Opened as the user opens it, through the launcher: print to PDF only; the 2010
// line dialog of a seeded quarter of 2011 (looked at as a picture).
TEST(REP_DPHPriznanieForm, OpensThroughTheLauncher) {
  TDialog d(2011);
  PodkladyQ2(d.t, "R", "2000", "600", 2011);
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    auto* pForm = qobject_cast<TForm*>(pLauncher->frmZost.get());
    ASSERT_NE(pForm, nullptr);
    bUkazany = true;
    EXPECT_FALSE(pLauncher->btnObrazovka->isEnabled());
    EXPECT_FALSE(pLauncher->btnTlaciaren->isEnabled());
    EXPECT_TRUE(pLauncher->btnDesign->isEnabled());
    EXPECT_EQ(pForm->chkDPH_Platitel->count(), 5);
    QApplication::processEvents();
    pLauncher->grab().save(QDir::temp().filePath(S("kolmarx-priznanie-dph-do-2015-zostava.png")));
    OnModalWindow([](QWidget* p) {
      auto* pDialog = qobject_cast<TREP_DPH_PriznanieVST_2010*>(p);
      ASSERT_NE(pDialog, nullptr);
      EXPECT_EQ(Riadok(p, "R28"), Suma("1300"));
      pDialog->grab().save(QDir::temp().filePath(S("kolmarx-priznanie-vst-2010.png")));
      QTest::keyClick(pDialog->Edit(S("R20")), Qt::Key_Escape);
    });
    pForm->btnExport->click();
    pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(61, 64, 6104, {}, 0);
  SYS_ReportForm = nullptr;
  EXPECT_TRUE(bUkazany) << d.t.s.Messages().toStdString();
}

// The print of each form, "Tlač do PDF" chosen in the launcher by keys and the line
// dialog confirmed with Enter: the return of the year's form and its confirmation
// of filing as FDF files named by the time. With both official forms in PDF/ the
// program fills them and opens them; without them the return's lines print on the
// page of our own (kept in the temporary folder to be looked at) and nothing is opened.
TEST(REP_DPHPriznanieForm, PrintsTheFormsOfTheYear) {
  struct TCase {
    int nRok;
    const char *sVykaz, *sPotvrdenie, *sRiadok, *sVysledok, *sSuma;
    bool bFormulare;
  } const aCases[] = {{2014, "dph12_vyk", "dph12_pot", "01", "r31", "1300,00", true},
                      {2010, "dph10_vyk", "dph11_pot", "01", "r28", "1300,00", true},
                      {2011, "dph11_vyk", "dph11_pot", "01", "r28", "1300,00", false},
                      {2009, "dph09_vyk", "dph09_pot", "01", "11-VDP-r27", "1300,00", false}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    TDialog d(c.nRok);
    PodkladyQ2(d.t, "R", "2000", "600", c.nRok);
    const QString sVykaz = S(c.sVykaz), sPotvrdenie = S(c.sPotvrdenie);
    if (c.bFormulare) {
      d.formulare.Formular(sVykaz + S(".pdf"), {S("icdph"), S(c.sRiadok)});
      d.formulare.Formular(sPotvrdenie + S(".pdf"), {S(c.sVysledok)});
    }
    const QString sStrana = d.home.File(S("strana.pdf"));
    if (!c.bFormulare)
      d.t.s.prompter.aSaveFiles << sStrana;
    InstallSYS_ZostavyForm();
    QString sVstup;
    OnModalWindow([&](QWidget* w) {
      auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
      ASSERT_NE(pLauncher, nullptr);
      auto* pForm = qobject_cast<TForm*>(pLauncher->frmZost.get());
      ASSERT_NE(pForm, nullptr);
      pForm->edtDPH_Osoba->setText(S("Ján Novák"));
      OnModalWindow([&](QWidget* p) {
        auto* pDialog = static_cast<TREP_DPH_PriznanieVST*>(p);
        sVstup = pDialog->metaObject()->className();
        // Enter on the last line is the dialog's confirmation.
        QTest::keyClick(pDialog->Edit(c.nRok >= 2012 ? S("R38") : c.nRok >= 2010 ? S("R37") : S("R36")),
                        Qt::Key_Return);
      });
      pLauncher->btnDesign->setFocus();
      QTest::keyClick(pLauncher->btnDesign, Qt::Key_Space);
    });
    SYS_ZostavaLauncher()(61, 64, 6104, {}, 0);
    EXPECT_EQ(d.t.s.Messages(), QString());
    EXPECT_FALSE(sVstup.isEmpty());
    const QString sCas = S("_050218102030");
    QStringList aFdf = d.Subory("FDF").filter(QRegularExpression(S("\\.fdf$")));
    QStringList aOcakavane = {d.home.File(S("FDF/") + sVykaz + sCas + S(".fdf")),
                              d.home.File(S("FDF/") + sPotvrdenie + sCas + S(".fdf"))};
    aFdf.sort();
    aOcakavane.sort();
    EXPECT_EQ(aFdf, aOcakavane);
    const QByteArray aVykaz = Subor(d.home.File(S("FDF/") + sVykaz + sCas + S(".fdf")));
    EXPECT_TRUE(aVykaz.contains("\t<< /V (10000)/T (01)>>\r\n\t<< /V (00)/T (01des)>>")) << aVykaz.toStdString();
    EXPECT_TRUE(aVykaz.contains("/F (" + d.home.File(S("PDF/") + sVykaz + S(".pdf")).toUtf8() + ")"));
    EXPECT_TRUE(Subor(d.home.File(S("FDF/") + sPotvrdenie + sCas + S(".fdf")))
                    .contains("      << /V (" + QByteArray(c.sSuma) + ")/T (" + c.sVysledok + ")>>"));
    if (c.bFormulare) {
      ASSERT_EQ(d.aOtvorene, QStringList({d.home.File(S("FDF/") + sVykaz + sCas + S(".pdf")),
                                          d.home.File(S("FDF/") + sPotvrdenie + sCas + S(".pdf"))}));
      using TPolia = QList<std::pair<QString, QString>>;
      EXPECT_EQ(PolaPdf(d.aOtvorene[0]), TPolia({{S("icdph"), S("2020123456")}, {S("01"), S("10000")}}));
      EXPECT_EQ(PolaPdf(d.aOtvorene[1]), TPolia({{S(c.sVysledok), S(c.sSuma)}}));
    } else {
      EXPECT_TRUE(d.aOtvorene.isEmpty());
      const QStringList aStrana = {S("Daňové priznanie k dani z pridanej hodnoty"),
                                   S("Obdobie: 2. štvrťrok %1").arg(c.nRok), S("01 10 000,00")};
      EXPECT_EQ(TFormularHost::Riadky(sStrana, aStrana), aStrana) << PdfText(sStrana).toStdString();
      const QString sKopia = QDir::temp().filePath(S("kolmarx-%1-strana.pdf").arg(sVykaz));
      QFile::remove(sKopia);
      QFile::copy(sStrana, sKopia);
    }
  }
}

// What prints nothing: Esc in the line dialog (no file, nothing told); a
// computation that fails (told with its cause, no line dialog, no file, an older
// file of the folder as it was); an FDF folder that cannot be written (told with
// its cause, nothing opened, what stands in the folder's place as it was).
TEST(REP_DPHPriznanieForm, PrintsNothing) {
  {
    TDialog d(2010);
    TForm& f = d.Otvor();
    const QString sStary = d.home.File(S("FDF/dph10_vyk_050218102030.fdf"));
    {
      QFile stary(sStary);
      ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
      stary.write("older");
    }
    d.t.s.owner.Exec(S("DROP FUNCTION ") + TREP_DPH_Forma::Forma2010().sProcedura);
    // A line dialog, were one shown, is closed and told.
    bool bDialog = false;
    QTimer::singleShot(0, qApp, [&bDialog] {
      if (QWidget* p = QApplication::activeModalWidget()) {
        bDialog = true;
        p->close();
      }
    });
    f.bCreatePDF = true;
    EXPECT_TRUE(f.FRun());
    QApplication::processEvents();
    EXPECT_TRUE(d.t.s.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
        << d.t.s.Messages().toStdString();
    EXPECT_FALSE(bDialog);
    EXPECT_EQ(d.Subory("FDF"), QStringList({sStary}));
    EXPECT_EQ(Subor(sStary), QByteArray("older"));
    EXPECT_TRUE(d.aOtvorene.isEmpty());
  }
  {
    TDialog d(2011);
    TForm& f = d.Otvor();
    OnModalWindow([](QWidget* p) {
      QTest::keyClick(static_cast<TREP_DPH_PriznanieVST*>(p)->Edit(S("R20")), Qt::Key_Escape);
    });
    f.bCreatePDF = true;
    EXPECT_TRUE(f.FRun());
    EXPECT_EQ(d.t.s.Messages(), QString());
    EXPECT_TRUE(d.Subory("FDF").isEmpty());
    EXPECT_TRUE(d.aOtvorene.isEmpty());
  }
  TDialog d(2009);
  TForm& f = d.Otvor();
  QDir(d.home.File(S("FDF"))).removeRecursively();
  {
    QFile blokujuci(d.home.File(S("FDF"))); // a file where the folder should be
    ASSERT_TRUE(blokujuci.open(QIODevice::WriteOnly));
    blokujuci.write("older");
  }
  OnModalWindow([](QWidget* p) { static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click(); });
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  EXPECT_TRUE(d.t.s.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << d.t.s.Messages().toStdString();
  EXPECT_TRUE(d.aOtvorene.isEmpty());
  EXPECT_EQ(Subor(d.home.File(S("FDF"))), QByteArray("older"));
}
