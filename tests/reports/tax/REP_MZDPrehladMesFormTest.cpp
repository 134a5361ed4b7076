#include "payroll/setup/MZD_DenVyplaty.h"
#include "reports/tax/MZD_PrehladMesVstForm24.h"
#include "reports/tax/REP_MZDPrehladMesVypocet.h"
#include "reports/tax/PrehladMesKlient.h"
#include "reports/tax/REP_MZDPrehladMesForm.h"

#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TForm = TREP_MZDPrehladMesForm;
using TVst = TMZD_PrehladMesVstForm19;

// What a review form showed while it was open.
struct TVidene {
  QString sTitulok;
  QStringList aRiadky; // rows 0 to 14 as the edits show them ("" for 0)
  bool bZiadostB = false, bZiadostU = false, bZiadostPovolena = false;
  Currency nRozdielB, nRozdielU;
  QString sDatum01;
};

// The next review form: what it shows is kept, fTypuj types into it as the user
// does, and Enter in an amount edit confirms it.
void Formular(TVidene& v, const std::function<void(TVst&)>& fTypuj = {}) {
  OnModalWindow([&v, fTypuj](QWidget* p) {
    auto* f = qobject_cast<TVst*>(p);
    ASSERT_NE(f, nullptr);
    v.sTitulok = f->windowTitle();
    for (int n = 0; n < 15; ++n)
      v.aRiadky << f->Suma(n).ToNumeric();
    v.bZiadostB = f->chkZiadostB->isChecked();
    v.bZiadostU = f->chkZiadostU->isChecked();
    v.bZiadostPovolena = f->chkZiadostB->isEnabled();
    v.nRozdielB = f->edtRozdielB->Value();
    v.nRozdielU = f->edtRozdielU->Value();
    v.sDatum01 = f->edtDatum01->text();
    if (fTypuj)
      fTypuj(*f);
    QTest::keyClick(f->edtSuma[0], Qt::Key_Return);
  });
}

// Types sText into the amount edit as the user does, the old amount replaced.
void Napis(QLineEdit* p, const QString& sText) {
  p->setFocus();
  p->selectAll();
  QTest::keyClicks(p, sText);
}

QString Obsah(const QString& sSubor) {
  QFile f(sSubor);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// June 2026 of the quarter whose April leaves no bonus over (line C 0) and whose
// May leaves 30.00; June: tax 80.00, bonus 150.00 and the interest bonus of the
// settlement 25.00.
void Jun(TPrehladMesKlient& k) {
  k.Vypocet(4, "1500", "200", "0");
  k.Vypocet(5, "1000", "20", "50");
  k.Vypocet(6, "1150.5", "80", "150");
  k.Vypocet(6, "49.5", "0", "0");
  k.Zrazka(6, "474", "-25");
}

// The one file written, with its schema checked.
QString JedinySubor(const TPrehladMesKlient& k) {
  const QStringList a = k.Subory();
  if (a.size() != 1) {
    ADD_FAILURE() << "files: " << a.join(u',').toStdString() << " messages: " << k.t.Messages().toStdString();
    return {};
  }
  EXPECT_EQ(XsdError(a[0], S("prehlad2026.xsd")), QString());
  return a[0];
}

} // namespace

// The dialog opens on the payroll month ("13", after December's closing, on
// December), always with the twelve month names, the regular kind, today and the
// Java e-filing client; a legal person fills the business name from the firm's
// data and the legal form from the payroll configuration, a natural person the
// three name edits.
TEST(REP_MZDPrehladMesForm, InitFillsTheHeader) {
  struct TCase {
    const char* sMesiac;
    const char* sTyp;
    const char* sZobrazeny;
  } const aCases[] = {{"3", "PO", "marec"}, {"13", "FO", "december"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sMesiac);
    TPrehladMesKlient k(2026, QString::fromLatin1(c.sMesiac).toInt());
    k.t.owner.Exec(S("UPDATE ksz.firma SET typ_organizacie = :t, fo_priezvisko = 'Rak', fo_meno = 'Jozef', "
                     "fo_titul = 'Ing.' WHERE rok = 2026"),
                   {{S("t"), S(c.sTyp)}});
    TForm& f = k.f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(0, 0)) << k.t.Messages().toStdString();
    EXPECT_EQ(f.cmbMesiac->count(), 12);
    EXPECT_EQ(f.cmbMesiac->itemText(0), S("január"));
    EXPECT_EQ(f.cmbMesiac->currentText(), S(c.sZobrazeny));
    EXPECT_EQ(f.cmbDruh->currentText(), S("riadny"));
    EXPECT_EQ(f.cmbEDane->currentText(), S("Otvoriť v eDane JAVA"));
    EXPECT_EQ(f.edtDatum->date(), QDate(2026, 7, 5));
    EXPECT_EQ(f.edtDatumOpr->text().trimmed(), QString());
    EXPECT_EQ(f.edtUrad->text(), S("Daňový úrad Bratislava"));
    EXPECT_EQ(f.edtVyhotovil->text(), S("Eva Malá"));
    const bool bFO = QLatin1String(c.sTyp) == QLatin1String("FO");
    EXPECT_EQ(QStringList({f.edtPriezvisko->text(), f.edtMeno->text(), f.edtTitul->text()}).join(u'|'),
              bFO ? S("Rak|Jozef|Ing.") : S("||"));
    EXPECT_EQ(f.edtObchodne->text() + u'|' + f.edtForma->text(), bFO ? S("|") : S("Ryba s.r.o.|s.r.o."));
  }
}

// A firm whose organisation type is missing, and a payroll month that is no whole
// number, are not shown; the print refuses every year from 2013 on with its text.
TEST(REP_MZDPrehladMesForm, InitAndPrintRefusals) {
  {
    TPrehladMesKlient k;
    k.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = 'x' WHERE rok = 2026"));
    k.f.FormCreate();
    EXPECT_FALSE(k.f.FInit(0, 0));
    EXPECT_EQ(k.t.Messages(), S("'x' nie je platné celé číslo"));
  }
  TPrehladMesKlient k;
  k.t.owner.Exec(S("UPDATE ksz.firma SET typ_organizacie = NULL WHERE rok = 2026"));
  k.f.FormCreate();
  EXPECT_FALSE(k.f.FInit(0, 0));
  EXPECT_TRUE(k.t.Messages().contains(S("treba vyplniť typ organizácie"))) << k.t.Messages().toStdString();
  k.t.prompter.aMessages.clear();
  EXPECT_TRUE(k.f.FRun());
  EXPECT_EQ(k.t.Messages(), S("Tlač výkazu od roku 2013 nie je podporovaná, na vytvorenie elektronického formátu a na "
                              "následnú tlač výkazu prosím používajte program eDane (tlačítko \"Export...\") !"));
  EXPECT_EQ(k.Subory(), QStringList());
}

// June of the quarter: June's lines in the review form, the bonus request ticked
// with the quarter's 100.00 and the interest-bonus request with 25.00, the payment
// date the pay day of July; the file is its golden, valid against the schema, and
// handed to the Java client as "PREHLADv26".
TEST(REP_MZDPrehladMesForm, JuneOfTheQuarter) {
  TPrehladMesKlient k;
  Jun(k);
  TForm& f = k.Otvor(6);
  TVidene v;
  Formular(v);
  f.btnExport->click();
  EXPECT_EQ(v.sTitulok, S("Prehľad o príjmoch zo závislej činnosti (mesačný) (mesiac: jún)"));
  EXPECT_EQ(v.aRiadky.join(u' '), S("1200.0000 80.0000 0.0000 0.0000 80.0000 -80.0000 0.0000 0.0000 0.0000 "
                                    "150.0000 80.0000 70.0000 25.0000 0.0000 25.0000"));
  EXPECT_TRUE(v.bZiadostPovolena);
  EXPECT_TRUE(v.bZiadostB);
  EXPECT_EQ(v.nRozdielB, Currency(100));
  EXPECT_TRUE(v.bZiadostU);
  EXPECT_EQ(v.nRozdielU, Currency(25));
  EXPECT_EQ(v.sDatum01, S("15.07.2026"));
  const QString sSubor = JedinySubor(k);
  EXPECT_EQ(QFileInfo(sSubor).fileName(), S("ryba_prehlad26_05-07-2026.xml"));
  QFile subor(sSubor);
  ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/prehlad26_jun.xml"), subor.readAll()), QString());
  EXPECT_EQ(k.Odovzdane(), S("sk.financnasprava.edane|--|PREHLADv26|%1|").arg(sSubor));
}

// The lines of a month from its sums: the settlement never takes lines 1 and 2
// below zero, the bonus, the premium and the interest bonus are paid out of line 4
// in that order as far as it reaches, and part II keeps what is left. Before 2019
// (bUroky false) there is no bonus on paid interest: row 7 is the total of rows 4
// to 6, row 8 equals it, and lines D to F are the employee premium's; in 2012
// (bBezHranice) row 2 is the settlement as it stands.
TEST(TREP_MZDPrehladMesVypocet, LinesFromTheSums) {
  using TSumy = TREP_MZDPrehladMesVypocet::TSumy;
  struct TCase {
    const char* sNazov;
    TSumy s;
    const char* sRiadky;
    bool bUroky = true, bBezHranice = false;
  } const aCases[] = {
      {"June: tax 80, bonus 150, interest bonus 25",
       {Currency(1200), Currency(80), {}, Currency(150), {}, {}, Currency(25)},
       "1200 80 0 0 80 -80 0 0 0 150 80 70 25 0 25"},
      {"settlement larger than the tax",
       {Currency(900), Currency(90), Currency(-130), {}, {}, {}, {}},
       "900 90 -90 0 0 0 0 0 0 0 0 0 0 0 0"},
      {"settlement smaller than the tax",
       {Currency(900), Currency(90), Currency(-30), {}, {}, {}, {}},
       "900 90 -30 0 60 0 0 0 60 0 0 0 0 0 0"},
      {"bonus, premium and interest bonus out of the tax",
       {Currency(1000), Currency(100), {}, Currency(60), {}, Currency(30), Currency(20)},
       "1000 100 0 0 100 -60 -30 -10 0 60 60 0 20 20 0"},
      {"bonus of the settlement added to the month's",
       {Currency(1000), Currency(100), {}, Currency(60), Currency(50), {}, {}},
       "1000 100 0 0 100 -100 0 0 0 110 100 10 0 0 0"},
      {"before 2019: tax 150, bonus 40, premium 25",
       {Currency(1200), Currency(150), {}, Currency(40), {}, Currency(25), Currency(7)},
       "1200 150 0 0 150 -40 -25 85 85 40 40 0 25 25 0",
       false},
      {"before 2019: tax 100, bonus 60, premium 30",
       {Currency(1000), Currency(100), {}, Currency(60), {}, Currency(30), {}},
       "1000 100 0 0 100 -60 -30 10 10 60 60 0 30 30 0",
       false},
      {"before 2019: line 4 of 20 against bonus 30 and premium 5",
       {Currency(500), Currency(20), {}, Currency(30), {}, Currency(5), {}},
       "500 20 0 0 20 -20 0 0 0 30 20 10 5 0 5",
       false},
      {"2012: settlement larger than the tax",
       {Currency(900), Currency(90), Currency(-130), {}, {}, {}, {}},
       "900 90 -130 0 -40 0 0 -40 -40 0 0 0 0 0 0",
       false,
       true},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    QStringList a;
    for (const Currency& n : TREP_MZDPrehladMesVypocet::Riadky(c.s, c.bUroky, c.bBezHranice))
      a << QString::number(n.ToDouble());
    EXPECT_EQ(a.join(u' '), S(c.sRiadky));
  }
}

// The payment date of row 1 is the pay day of the month after the statement's;
// a day the month lacks gives its 28th; December's is January's of the year after,
// where a day that is none is refused.
TEST(TMZD_DenVyplaty, PayDayOfTheNextMonth) {
  struct TCase {
    const char* sDen;
    int nMesiac;
    QDate d;
  } const aCases[] = {{"31", 8, QDate(2026, 9, 28)}, {"10", 12, QDate(2027, 1, 10)}, {"31", 3, QDate(2026, 4, 28)},
                      {"15", 12, QDate(2027, 1, 15)}, {"30", 1, QDate(2026, 2, 28)}, {" 5", 6, QDate(2026, 7, 5)},
                      {"31", 12, QDate(2027, 1, 31)}};
  for (const TCase& c : aCases)
    EXPECT_EQ(TMZD_DenVyplaty::NasledujuciMesiac(S(c.sDen), 2026, c.nMesiac), c.d) << c.sDen << ' ' << c.nMesiac;
  EXPECT_THROW(TMZD_DenVyplaty::NasledujuciMesiac(S("32"), 2026, 12), EKolmar);
}

// What the user types into the review form is what the file says: line 3 12.00
// makes line 4 92.00 and line 8 12.00 while the form is open, and reaches the file;
// line 1a with October 2025 gives the period 10.2025 and the "§ 40 ods. 8" box its
// flag.
TEST(REP_MZDPrehladMesForm, ReviewFormEntriesReachTheFile) {
  TPrehladMesKlient k;
  Jun(k);
  TForm& f = k.Otvor(6);
  TVidene v;
  QString sSucty;
  Formular(v, [&sSucty](TVst& vst) {
    Napis(vst.edtSuma[3], S("12"));
    auto& f24 = static_cast<TMZD_PrehladMesVstForm24&>(vst);
    f24.cmbMesiac01a->setFocus();
    QTest::keyClicks(f24.cmbMesiac01a, S("10"));
    Napis(f24.edtRok01a, S("2025"));
    Napis(f24.edtSuma01a, S("33,5"));
    f24.chkPostup08b->setFocus();
    QTest::keyClick(f24.chkPostup08b, Qt::Key_Space);
    sSucty = vst.Suma(4).ToNumeric() + u' ' + vst.Suma(8).ToNumeric();
  });
  f.btnExport->click();
  EXPECT_EQ(sSucty, S("92.0000 12.0000"));
  const QString sXml = Obsah(JedinySubor(k));
  for (const char* s : {"<r03>12.00</r03>", "<r04>92.00</r04>", "<r05>-80.00</r05>", "<r08>12.00</r08>",
                        "<r08b>1</r08b>", "<r01a>\r\n        <mesiacRok>10.2025</mesiacRok>\r\n        <suma>33.50</suma>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s << sXml.toStdString();
}

// Outside the last month of a quarter the request part is closed whatever the
// sums: every request flag "0" and every amount empty; Esc closes the form and
// the export goes on. A tax of 90.00 against a settlement of -130.00: line 2 is
// -90.00 and line 4 empty.
TEST(REP_MZDPrehladMesForm, MayAndTheSettlement) {
  TPrehladMesKlient k;
  k.Vypocet(4, "1000", "20", "50");
  k.Vypocet(5, "900", "90", "0");
  k.Zrazka(5, "470", "-130");
  TForm& f = k.Otvor(5);
  bool bPovolena = true;
  OnModalWindow([&bPovolena](QWidget* p) {
    auto* vst = static_cast<TVst*>(p);
    bPovolena = vst->chkZiadostB->isEnabled() || vst->edtIBAN->isEnabled() || vst->chkUcet->isEnabled();
    QTest::keyClick(vst->edtSuma[0], Qt::Key_Escape);
  });
  f.btnExport->click();
  EXPECT_FALSE(bPovolena);
  const QString sXml = Obsah(JedinySubor(k));
  for (const char* s : {"<mesiac>5</mesiac>", "<r02>-90.00</r02>", "<r04></r04>", "<r05></r05>", "<rC></rC>",
                        "<ziadam>0</ziadam>\r\n        <suma></suma>\r\n      </poukazatBonus>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s << sXml.toStdString();
  EXPECT_FALSE(sXml.contains(S("<ziadam>1</ziadam>"))) << sXml.toStdString();
}

// A corrective statement names its date; the names are written escaped. With
// "file only" the user is told which file to send.
TEST(REP_MZDPrehladMesForm, CorrectiveStatementAndEscapedNames) {
  TPrehladMesKlient k;
  Jun(k);
  TForm& f = k.Otvor(6);
  f.cmbEDane->setCurrentIndex(2);
  f.cmbDruh->setCurrentIndex(1);
  f.edtDatumOpr->setDate(QDate(2026, 7, 14));
  f.edtObchodne->setText(S("Ryba & Rak"));
  f.edtVyhotovil->setText(S("Eva <Malá>"));
  TVidene v;
  Formular(v);
  f.btnExport->click();
  const QString sXml = Obsah(JedinySubor(k));
  for (const char* s : {"<riadny>0</riadny>", "<opravny>1</opravny>", "<datumZisteniaOP>14.07.2026</datumZisteniaOP>",
                        "<obchodneMeno>Ryba &amp; Rak</obchodneMeno>", "<meno>Eva Malá</meno>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s << sXml.toStdString();
  EXPECT_EQ(k.t.Messages(), S("UPOZORNENIE ! \r\rCez eDane / portál FSSR treba odoslať súbor: ") +
                                k.home.File(S("XML/ryba_prehlad26_05-07-2026.xml")));
}

// The versions of 2024 and 2025 and of 2019 to 2023 write, for the same data and
// entries, the 2026 file less r01b (2024) and less r01a, r01b and r08b (2019),
// under their own word in the file name and with their own form code; the export
// button picks the version by the working year, 2012 and the years from 2013 to
// 2018 included.
TEST(REP_MZDPrehladMesForm, OlderVersionsAreTheDifference) {
  TPrehladMesKlient k;
  Jun(k);
  TForm& f = k.Otvor(6);
  struct TCase {
    void (TForm::*fZapis)();
    const char* sSlovo;
    const char* sKod;
    QStringList aBez;
  } const aCases[] = {
      {&TForm::ExportPrehlad2024, "prehlad24", "PREHLADv24", {S("      <r01b></r01b>")}},
      {&TForm::ExportPrehlad2019,
       "prehlad19",
       "PREHLADv19",
       {S("      <r01a>"), S("        <mesiacRok></mesiacRok>"), S("        <suma></suma>"), S("      </r01a>"),
        S("      <r01b></r01b>"), S("      <r08b>0</r08b>")}},
  };
  QFile golden(SourceDir() + S("/tests/reports/tax/golden/prehlad26_jun.xml"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  const QStringList aGolden = QString::fromUtf8(golden.readAll()).split(S("\r\n"));
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sKod);
    k.spustac.Zabudni();
    TVidene v;
    Formular(v);
    (f.*c.fZapis)();
    const QString sSubor = k.home.File(S("XML/ryba_%1_05-07-2026.xml").arg(S(c.sSlovo)));
    QStringList aOcakavane = aGolden;
    // The empty amount of r01a is the first "suma" line of the file.
    for (const QString& s : c.aBez)
      aOcakavane.removeAt(aOcakavane.indexOf(s));
    EXPECT_EQ(Obsah(sSubor).split(S("\r\n")), aOcakavane);
    EXPECT_EQ(k.Odovzdane(), S("sk.financnasprava.edane|--|%1|%2|").arg(S(c.sKod), sSubor));
  }

  struct TRok {
    int nRok;
    const char* sSlovo;
  } const aRoky[] = {{2012, "prehlad12"}, {2013, "prehlad13"}, {2015, "prehlad13"}, {2016, "prehlad16"},
                     {2018, "prehlad16"}, {2019, "prehlad19"}, {2023, "prehlad19"}, {2024, "prehlad24"},
                     {2025, "prehlad24"}, {2026, "prehlad26"}, {2030, "prehlad26"}};
  for (const TRok& r : aRoky) {
    SCOPED_TRACE(r.nRok);
    SYS_Global->sRok = QString::number(r.nRok);
    k.t.owner.Exec(S("INSERT INTO ksz.mzd_konfig_modul (rok, denvyp) VALUES (:rok, '15') ON CONFLICT DO NOTHING"),
                   {{S("rok"), r.nRok}});
    for (const QString& s : k.Subory())
      QFile::remove(s);
    // Each year's own review form, confirmed.
    PotvrdFormular();
    f.btnExport->click();
    const QStringList a = k.Subory();
    ASSERT_EQ(a.size(), 1) << k.t.Messages().toStdString();
    EXPECT_EQ(QFileInfo(a[0]).fileName(), S("ryba_%1_05-07-2026.xml").arg(S(r.sSlovo)));
    if (QLatin1String(r.sSlovo) == QLatin1String("prehlad26")) {
      EXPECT_EQ(XsdError(a[0], S("prehlad2026.xsd")), QString());
    }
  }
}

// Without a pay day the export stops with its message before anything is
// written, and an older file of the day stays as it was; a failing statement and a
// file where the XML folder should be stop it with the reason, and nothing is
// written.
TEST(REP_MZDPrehladMesForm, WhatEndsWithoutAFile) {
  {
    TPrehladMesKlient k(2026, 6, " ");
    Jun(k);
    const QString sSubor = k.home.File(S("XML/ryba_prehlad26_05-07-2026.xml"));
    QFile stary(sSubor);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    k.Otvor(6).btnExport->click();
    EXPECT_EQ(k.t.Messages(), S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r"
                                "Nie je vyplnený deň výplaty v konfigurácií miezd !"));
    EXPECT_EQ(Obsah(sSubor), S("stary"));
    EXPECT_EQ(k.Subory(), QStringList{sSubor});
  }
  {
    // A statement that fails: the server's reason, no review form, no file.
    TPrehladMesKlient k;
    Jun(k);
    k.t.AsOwner(S("ALTER TABLE ksz.mzd_vypocet RENAME COLUMN bondan TO bondan_x"));
    k.Otvor(6).btnExport->click();
    EXPECT_TRUE(k.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
        << k.t.Messages().toStdString();
    EXPECT_TRUE(k.t.Messages().contains(S("bondan"))) << k.t.Messages().toStdString();
    EXPECT_EQ(k.Subory(), QStringList());
  }
  TPrehladMesKlient k;
  Jun(k);
  TForm& f = k.Otvor(6);
  ASSERT_TRUE(SuborNamiestoPriecinka(k.home.File(S("XML"))));
  TVidene v;
  Formular(v);
  f.btnExport->click();
  EXPECT_TRUE(k.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << k.t.Messages().toStdString();
  EXPECT_TRUE(QFileInfo(k.home.File(S("XML"))).isFile());
  EXPECT_EQ(k.Odovzdane(), QString());
}
