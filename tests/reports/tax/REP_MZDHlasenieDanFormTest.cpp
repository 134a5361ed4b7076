#include "reports/tax/HlasenieKlient.h"
#include "reports/tax/MZD_HlasenieVstForm.h"
#include "reports/tax/MZD_HlasenieVstForm19.h"
#include "reports/tax/MZD_HlasenieVstForm23.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "support/AcroForm.h"
#include "support/FormularHost.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SuborTestu.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TVst = TMZD_HlasenieVstForm23;

} // namespace

// The year of six employees: four in part IV on two pages, two in part V on one;
// the file is its golden, valid against the schema, and handed to the Java client
// as "HLASENIEv23".
TEST(REP_MZDHlasenieDanForm, YearOfSixEmployees) {
  THlasenieKlient h;
  h.RokSiestich();
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  QStringList aVidene;
  Formular<TMZD_HlasenieVstForm23>({}, false, &aVidene);
  f.btnExport->click();
  EXPECT_EQ(h.k.t.Messages(), QString());
  // The year's sums in the review form: the tax of every employee, Adamová's bonus
  // paid out of it.
  for (const char* s : {"1=4190.0000", "5=-560.0000", "8=3630.0000", "9=3630.0000", "14=560.0000", "15=560.0000"})
    EXPECT_TRUE(aVidene.contains(S(s))) << s << aVidene.join(u' ').toStdString();
  const QString sSubor = JedinySubor(h);
  QFile subor(sSubor);
  ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
  const QByteArray aObsah = subor.readAll();
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/hlasenie23.xml"), aObsah), QString());
  EXPECT_EQ(XsdError(sSubor, S("rh2023.xsd")), QString());
  EXPECT_EQ(h.k.Odovzdane(), S("sk.financnasprava.edane|--|HLASENIEv23|%1|").arg(sSubor));

  const QString sXml = QString::fromUtf8(aObsah);
  EXPECT_EQ(f.tblCast4.size(), 4);
  EXPECT_EQ(f.tblCast5.size(), 2);
  for (const char* s : {"<pocetStranC4>2</pocetStranC4>", "<pocetStranC5>1</pocetStranC5>",
                        "<pocetZamC4>4</pocetZamC4>", "<pocetZamC5>2</pocetZamC5>",
                        "<pocetZamBonus33a>1</pocetZamBonus33a>", "<suma33a>120.00</suma33a>",
                        "<datumZuctovania>31.03.2026</datumZuctovania>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s;
  EXPECT_EQ(sXml.count(S("<celkovo>2</celkovo>")), 2);
  EXPECT_EQ(sXml.count(S("<c5celkovo>1</c5celkovo>")), 1);
  // Adamová: months 2-4 and 7; her first four children with a bonus, the girl's
  // month raised by 50, the child of March to December without box 00.
  EXPECT_EQ(f.tblCast4[0].MESIACE, S("2-4,7"));
  const QString sAdamova = Vyrez(sXml, S("<priezvisko>Adamová"), S("</stlpec1>"));
  for (const char* s : {"<box02>1</box02>", "<box05>0</box05>", "<box07>1</box07>", "<box00>0</box00>",
                        "<dietaRodneCislo>1503121234</dietaRodneCislo>", "<dietaRodneCislo>1661055678</dietaRodneCislo>",
                        "<dietaRodneCislo>1962240022</dietaRodneCislo>"})
    EXPECT_TRUE(sAdamova.contains(S(s))) << s;
  EXPECT_EQ(sAdamova.count(S("<dietaUdaje>")), 4);
  EXPECT_FALSE(sAdamova.contains(S("Oto Adam")));
  EXPECT_FALSE(sAdamova.contains(S("Bez bonusu")));
  EXPECT_FALSE(sAdamova.contains(S("Minulý rok")));
  const QString sPeter = Vyrez(sAdamova, S("Peter Adam"), S("</dietaUdaje>"));
  EXPECT_TRUE(sPeter.contains(S("<box00>0</box00>\r\n    <box01>0</box01>\r\n    <box02>0</box02>\r\n    <box03>1</box03>")));
  EXPECT_EQ(sPeter.count(S(">1</box")), 10);
  const QString sEva = Vyrez(sAdamova, S("Eva Adamová"), S("</dietaUdaje>"));
  EXPECT_TRUE(sEva.contains(S("<box00>1</box00>")));
  EXPECT_EQ(sEva.count(S(">1</box")), 1);
  // Bednár's twelve months: box 00 and twelve zero boxes; his settlement of the
  // working year itself leaves him in part IV.
  const QString sBednar = Vyrez(sXml, S("<priezvisko>Bednár"), S("</r4>"));
  EXPECT_TRUE(sBednar.contains(S("<box00>1</box00>")));
  EXPECT_EQ(sBednar.count(S(">0</box")), 12);
  // Cibula & syn: the TIN, no birth number, the ampersand escaped.
  const QString sCibula = Vyrez(sXml, S("<stlpec1>"), S("</stlpec1>"));
  const QString sDruha = sXml.mid(sXml.indexOf(S("<aktualna>2</aktualna>")));
  EXPECT_TRUE(sDruha.contains(S("<rodneCislo></rodneCislo>\r\n        <ic>CZ8001011234</ic>\r\n        "
                                "<priezvisko>Cibula &amp; syn</priezvisko>")))
      << sCibula.toStdString();
  EXPECT_TRUE(sDruha.contains(S("<priezvisko>Fialová</priezvisko>")));
}

// The review form's row 9 above row 8 asks for the refund with the configured
// account and the preparation date; below it the difference is to pay and the
// request stays empty; Esc keeps what the user typed.
TEST(REP_MZDHlasenieDanForm, RefundRequestFromTheReviewForm) {
  THlasenieKlient h;
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  h.Mzda(a, 3, "6000", "1000");
  h.Zuctovanie(h.Zamestnanec("Dvorský", "Milan", "7012123333"), 2025, true, "24000", "1800");
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  struct TCase {
    const char* sRiadok9;
    bool bEsc;
    const char* sRiadky; // r08 to r11
    const char* sZiadost;
  } const aCases[] = {
      {"1150", false, "<r08>1000.00</r08> <r09>1150.00</r09> <r10>150.00</r10> <r11></r11>",
       "<ziadam>1</ziadam> <poukazka>0</poukazka> <ucet>1</ucet> <iban>SK8902000000001234567890</iban> "
       "<datum>05.07.2026</datum>"},
      {"950", false, "<r08>1000.00</r08> <r09>950.00</r09> <r10></r10> <r11>50.00</r11>",
       "<ziadam>0</ziadam> <poukazka>0</poukazka> <ucet>0</ucet> <iban></iban> <datum></datum>"},
      {"1150", true, "<r08>1000.00</r08> <r09>1150.00</r09> <r10>150.00</r10> <r11></r11>",
       "<ziadam>1</ziadam> <poukazka>0</poukazka> <ucet>1</ucet> <iban>SK8902000000001234567890</iban> "
       "<datum>05.07.2026</datum>"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sRiadok9);
    for (const QString& s : h.k.Subory())
      QFile::remove(s);
    h.k.spustac.Zabudni();
    Formular<TVst>([&c](TVst& v) { Napis(v, 9, c.sRiadok9); }, c.bEsc);
    f.btnExport->click();
    EXPECT_EQ(h.k.t.Messages(), QString());
    const QString sSubor = JedinySubor(h);
    const QString sXml = Obsah(sSubor);
    const auto riadky = [&](const QString& sOd, const QString& sDo) {
      return Vyrez(sXml, sOd, sDo).simplified();
    };
    EXPECT_EQ(riadky(S("<r08>"), S("</cast1>")), S(c.sRiadky));
    EXPECT_EQ(riadky(S("<ziadam>"), S("</ziadostVrateniePreplatku>")), S(c.sZiadost));
    EXPECT_EQ(XsdError(sSubor, S("rh2023.xsd")), QString());
  }
}

// No employee in part IV and no settlement carried out: the counts 0, one page
// of each part of empty columns, no day of the settlement. The empty row the
// part V page starts with says 0 in "c5doplnUdaj" like the filler column (the
// schema takes 0 or 1 only), so the file is one the schema takes.
TEST(REP_MZDHlasenieDanForm, EmptyParts) {
  THlasenieKlient h;
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  Formular<TMZD_HlasenieVstForm23>();
  f.btnExport->click();
  EXPECT_EQ(h.k.t.Messages(), QString());
  const QString sSubor = JedinySubor(h);
  const QString sXml = Obsah(sSubor);
  for (const char* s : {"<pocetStranC4>1</pocetStranC4>", "<pocetStranC5>1</pocetStranC5>",
                        "<pocetZamC4>0</pocetZamC4>", "<pocetZamC5>0</pocetZamC5>",
                        "<datumZuctovania></datumZuctovania>", "<pocetZamBonus33a>0</pocetZamBonus33a>",
                        "<suma33a>0.00</suma33a>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s;
  EXPECT_EQ(sXml.count(S("<cast4>")), 1);
  EXPECT_EQ(sXml.count(S("<cast5>")), 1);
  EXPECT_EQ(sXml.count(S("<r8ano>0</r8ano>")), 2);
  EXPECT_EQ(sXml.count(S("<box00>0</box00>")), 2);
  EXPECT_EQ(sXml.count(S("<priezvisko></priezvisko>")), 2 + 2); // the natural person's, the heir's, two columns
  EXPECT_FALSE(sXml.contains(S("detiZoznam")));
  EXPECT_TRUE(Vyrez(sXml, S("<c5stlpec1>"), S("</c5stlpec1>")).contains(S("<c5doplnUdaj>0</c5doplnUdaj>")));
  EXPECT_TRUE(Vyrez(sXml, S("<c5stlpec2>"), S("</c5stlpec2>")).contains(S("<c5doplnUdaj>0</c5doplnUdaj>")));
  EXPECT_EQ(XsdError(sSubor, S("rh2023.xsd")), QString());
}

// The dialog's defaults: the day of the settlement today up to 31 March, else 31
// March; the legal person's fields of a firm that is one; the Java client; the day
// of a supplementary statement empty.
TEST(REP_MZDHlasenieDanForm, Defaults) {
  struct TCase {
    QDate dDnes, dZuctovania;
  } const aCases[] = {{QDate(2025, 2, 15), QDate(2025, 2, 15)},
                      {QDate(2025, 6, 20), QDate(2025, 3, 31)},
                      {QDate(2025, 3, 31), QDate(2025, 3, 31)}};
  for (const TCase& c : aCases) {
    THlasenieKlient h;
    TSYS_Hodiny::Nastav([&c] { return QDateTime(c.dDnes, QTime(8, 0)); });
    TREP_MZDHlasenieDanForm& f = h.f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(0, 0)) << h.k.t.Messages().toStdString();
    EXPECT_EQ(f.edtHR_Zuctovania->date(), c.dZuctovania) << c.dDnes.toString().toStdString();
    EXPECT_EQ(f.edtHR_Vypracovania->date(), c.dDnes);
    EXPECT_EQ(f.edtHR_Dodatocne->text().trimmed(), QString());
    EXPECT_EQ(f.cmbEDane->currentIndex(), 1);
    EXPECT_EQ(f.cmbHR_Druh->currentText(), S("hlásenie"));
    EXPECT_EQ(f.edtHR_Obchodne->text(), S("Ryba s.r.o."));
    EXPECT_EQ(f.edtHR_Forma->text(), S("s.r.o."));
    EXPECT_EQ(f.edtHR_Priezvisko->text(), QString());
    EXPECT_EQ(f.edtHR_Urad->text(), S("Daňový úrad Bratislava"));
    EXPECT_EQ(f.edtHR_Vypracoval->text(), S("Eva Malá"));
  }
}

// The writer by the working year: 2024 (and every year from 2023) writes
// HLASENIEv23, every other year its version, every year up to 2011 the form of
// 2010; nothing is printed from 2012.
TEST(REP_MZDHlasenieDanForm, VersionByTheYear) {
  struct TCase {
    int nRok;
    const char* sKod;
    int nVerzia; // the year of the version's entry
  } const aCases[] = {{2005, "Hlasenie-10", 2011}, {2011, "Hlasenie-10", 2011}, {2012, "Hlasenie-12", 2012},
                      {2016, "HLASENIEv14", 2016}, {2017, "HLASENIEv14", 2017}, {2020, "HLASENIEv19", 2020},
                      {2021, "HLASENIEv21", 2021}, {2022, "HLASENIEv22", 2022}, {2023, "HLASENIEv23", 0},
                      {2031, "HLASENIEv23", 0}};
  for (const TCase& c : aCases) {
    const TREP_MZDHlasenieDanForm::TVerzia& v = TREP_MZDHlasenieDanForm::Verzia(c.nRok);
    EXPECT_EQ(S(v.sKod), S(c.sKod)) << c.nRok;
    if (c.nVerzia) {
      EXPECT_EQ(v.nRok, c.nVerzia) << c.nRok;
    }
    EXPECT_NE(v.fZapis, nullptr) << c.nRok;
  }
  {
    THlasenieKlient h(2013);
    EXPECT_TRUE(h.Otvor().FRun());
    EXPECT_EQ(h.k.t.Messages(), S("Tlač výkazu od roku 2012 nie je podporovaná, na vytvorenie elektronického formátu "
                                  "a na následnú tlač výkazu prosím používajte program eDane (tlačítko "
                                  "\"Export...\") !"));
    EXPECT_EQ(h.k.Subory(), QStringList());
  }
  THlasenieKlient h(2025);
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  Formular<TMZD_HlasenieVstForm23>();
  f.btnExport->click();
  EXPECT_EQ(h.k.t.Messages(), QString());
  const QString sXml = Obsah(JedinySubor(h));
  EXPECT_TRUE(sXml.contains(S("<rok>2025</rok>")));
  EXPECT_TRUE(h.k.Odovzdane().contains(S("|HLASENIEv23|")));
}

// Without a pay day the export stops with its message and an older file of the
// day stays as it was; a firm without its type of organisation does not open; a
// file where the XML folder should be stops the export with the reason.
TEST(REP_MZDHlasenieDanForm, WhatEndsWithoutAFile) {
  {
    THlasenieKlient h(2024, " ");
    h.RokSiestich();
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
  }
  {
    THlasenieKlient h;
    h.k.t.owner.Exec(S("UPDATE ksz.firma SET typ_organizacie = NULL WHERE rok = 2024"));
    h.f.FormCreate();
    EXPECT_FALSE(h.f.FInit(0, 0));
    EXPECT_NE(h.k.t.Messages(), QString());
  }
  THlasenieKlient h;
  h.RokSiestich();
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  ASSERT_TRUE(SuborNamiestoPriecinka(h.k.home.File(S("XML"))));
  Formular<TMZD_HlasenieVstForm23>();
  f.btnExport->click();
  EXPECT_TRUE(h.k.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
      << h.k.t.Messages().toStdString();
  EXPECT_TRUE(QFileInfo(h.k.home.File(S("XML"))).isFile());
  EXPECT_EQ(h.k.Odovzdane(), QString());
}

// A part whose statement fails is reported with the server's reason and left
// empty, and the export goes on with the file.
TEST(REP_MZDHlasenieDanForm, FailingPartsAreReportedAndTheFileWritten) {
  THlasenieKlient h;
  h.RokSiestich();
  h.k.t.AsOwner(S("ALTER TABLE ksz.mzd_rocne_zuctovanie RENAME COLUMN datum_vykonania TO datum_x"));
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  Formular<TMZD_HlasenieVstForm23>();
  f.btnExport->click();
  const QStringList aSpravy = h.k.t.Messages().split(S(" | "));
  ASSERT_EQ(aSpravy.size(), 2) << h.k.t.Messages().toStdString();
  for (const QString& s : aSpravy) {
    EXPECT_TRUE(s.startsWith(S("Chyba pri generovaní prílohy, chybové hlásenie: \r\r"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("datum_vykonania"))) << s.toStdString();
  }
  EXPECT_TRUE(f.tblCast4.isEmpty());
  EXPECT_TRUE(f.tblCast5.isEmpty());
  EXPECT_TRUE(Obsah(JedinySubor(h)).contains(S("<pocetZamC4>0</pocetZamC4>")));
}

// The children lists whose statement fails are reported once, and the file is
// written without them.
TEST(REP_MZDHlasenieDanForm, FailingChildrenListsAreReportedOnce) {
  THlasenieKlient h;
  h.RokSiestich();
  h.k.t.AsOwner(S("ALTER TABLE ksz.mzd_deti_polozka RENAME COLUMN rc TO rc_x"));
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  Formular<TMZD_HlasenieVstForm23>();
  f.btnExport->click();
  EXPECT_TRUE(h.k.t.Messages().startsWith(S("Chyba pri generovaní zoznamu detí, chybové hlásenie: \r\r")))
      << h.k.t.Messages().toStdString();
  EXPECT_FALSE(h.k.t.Messages().contains(S(" | "))) << h.k.t.Messages().toStdString();
  const QString sXml = Obsah(JedinySubor(h));
  EXPECT_TRUE(sXml.contains(S("<pocetZamC4>4</pocetZamC4>")));
  EXPECT_FALSE(sXml.contains(S("detiZoznam")));
}

// The year of six employees in 2022 and in 2021: their golden files, each handed
// to the Java client under its form code, reviewed in the form of 2019 to 2022
// (no row "1a."); 2021 without children lists, both without the refund request.
TEST(REP_MZDHlasenieDanForm, OlderVersionsOfSixEmployees) {
  struct TCase {
    int nRok;
    const char* sGolden;
    const char* sKod;
    bool bDeti;
  } const aCases[] = {{2022, "tests/reports/tax/golden/hlasenie22.xml", "HLASENIEv22", true},
                      {2021, "tests/reports/tax/golden/hlasenie21.xml", "HLASENIEv21", false}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    THlasenieKlient h(c.nRok);
    h.RokSiestich();
    TREP_MZDHlasenieDanForm& f = h.Otvor();
    QStringList aVidene;
    Formular<TMZD_HlasenieVstForm19>({}, false, &aVidene);
    f.btnExport->click();
    EXPECT_EQ(h.k.t.Messages(), QString());
    EXPECT_EQ(aVidene.size(), 20) << aVidene.join(u' ').toStdString();
    EXPECT_TRUE(aVidene.contains(S("8=3630.0000"))) << aVidene.join(u' ').toStdString();
    const QString sSubor = JedinySubor(h);
    const QByteArray aObsah = FileContent(sSubor);
    EXPECT_EQ(GoldenDiff(S(c.sGolden), aObsah), QString());
    EXPECT_EQ(h.k.Odovzdane(), S("sk.financnasprava.edane|--|%1|%2|").arg(S(c.sKod), sSubor));
    const QString sXml = QString::fromUtf8(aObsah);
    EXPECT_EQ(sXml.contains(S("<detiZoznam>")), c.bDeti);
    EXPECT_EQ(f.tblCast4.size(), 4);
    EXPECT_EQ(f.tblCast5.size(), 2);
    for (const char* s : {"<r01a>", "ziadostVrateniePreplatku", "<c5doplnUdaj>"})
      EXPECT_FALSE(sXml.contains(S(s))) << s;
  }
}

// 2022 with the review form's row 9 typed above row 8: row 10 carries the
// difference, yet no refund request is written; no settlement carried out: no
// page of part V, whose page count is 0, the day of the settlement still written.
TEST(REP_MZDHlasenieDanForm, OlderVersionWithoutPartsAndWithAnOverpayment) {
  THlasenieKlient h(2022);
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  h.Mzda(a, 3, "6000", "1000");
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  Formular<TMZD_HlasenieVstForm19>([](TMZD_HlasenieVstForm19& v) { Napis(v, 9, "1150"); });
  f.btnExport->click();
  EXPECT_EQ(h.k.t.Messages(), QString());
  const QString sXml = Obsah(JedinySubor(h));
  EXPECT_EQ(Vyrez(sXml, S("<r08>"), S("</cast1>")).simplified(),
            S("<r08>1000.00</r08> <r09>1150.00</r09> <r10>150.00</r10> <r11></r11>"));
  EXPECT_FALSE(sXml.contains(S("ziadostVrateniePreplatku")));
  EXPECT_TRUE(sXml.contains(S("<datumZuctovania>31.03.2026</datumZuctovania>")));
  EXPECT_TRUE(sXml.contains(S("<pocetStranC4>1</pocetStranC4>\r\n    <pocetStranC5>0</pocetStranC5>")));
  EXPECT_EQ(sXml.count(S("<cast5>")), 0);
  EXPECT_TRUE(sXml.contains(S("    </cast4>\r\n  </telo>"))) << sXml.toStdString();
}

namespace {

// The fields of tblCast3's current row that the cases below look at.
QString Cast3Riadok(const TSYS_DataSet& t) {
  QStringList a;
  for (const char* s : {"RODNE_CISLO", "CELY_NAZOV", "PRIJEM", "MESIACE", "ZAKLAD", "PREDDAVKY", "BONUS", "DETI",
                        "STAT", "N", "A", "PREMIA"})
    a << t.FieldByName(S(s)).AsString();
  QString sMes;
  for (int m = 1; m <= 12; ++m)
    sMes += t.FieldByName(S("MES%1").arg(m)).AsString();
  a << sMes << t.FieldByName(S("DATUM_NARODENIA")).AsDate().toString(Qt::ISODate)
    << t.FieldByName(S("DATUM_NAR_ZOBR")).AsDate().toString(Qt::ISODate);
  return a.join(u'|');
}

} // namespace

// Part III of 2010, by surname: the base is the income less the smaller of the
// employee's funds and the contributions counted; a settlement of the year after
// carried out gives "A", one without its day "N"; the premium of the settlement
// registered in the year itself; an employee without street keeps both ", "; the
// state of code "001" without a birth date but with the one shown; tax without
// income is a row, neither is none; a failing statement is reported and leaves
// the table empty.
TEST(REP_MZDHlasenieDanForm, PartThreeTable) {
  THlasenieKlient h(2010);
  const int a = h.Zamestnanec("Adamová", "Eva", "8555141234");
  h.Mzda(a, 1, "1500", "100", "20", "210", "60", "141", 1);
  h.Mzda(a, 3, "0", "0", "20", "0", "0", "0", 2);
  h.k.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET ulica = NULL, cislo = NULL WHERE cislo_subjektu = :n"),
                   {{S("n"), a}});
  const int b = h.Zamestnanec("Bednár", "Ján", "7703031111", "", "001");
  h.Mzda(b, 1, "1500", "100", "0", "180", "60", "141");
  h.Zuctovanie(b, 2011, false, "1500", "100");
  const int c = h.Zamestnanec("Cibula", "Karol", "6601012222");
  for (int m = 11; m <= 12; ++m)
    h.Mzda(c, m, "1000", "50");
  h.Zuctovanie(c, 2011, true, "2000", "100");
  h.Zuctovanie(c, 2010, false, "900", "40");
  h.k.t.owner.Exec(S("UPDATE ksz.mzd_rocne_zuctovanie SET zampr = 35 WHERE brutto = 900"));
  h.Mzda(h.Zamestnanec("Dudová", "Oľga", "8856015555"), 5, "0", "30");
  h.Mzda(h.Zamestnanec("Nikto", "Nik", "9001011111"), 5, "0", "0");
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  f.FillCast3();
  EXPECT_EQ(h.k.t.Messages(), QString());
  const QStringList aOcakavane{
      S("8555141234|Adamová Eva,  , 82105 Bratislava|1500|1|1299|100|40|2|SK|X||0|"
        "100000000000|1980-05-14|1980-05-14"),
      S("7703031111|Bednár Ján, Dlhá 12, 82105 Bratislava|1500|1|1320|100|0|0|CZ|X||"
        "0|100000000000||1980-05-14"),
      S("6601012222|Cibula Karol, Dlhá 12, 82105 Bratislava|2000|11-12|2000|100|0|0|SK||X|"
        "35|000000000011|1980-05-14|1980-05-14"),
      S("8856015555|Dudová Oľga, Dlhá 12, 82105 Bratislava|0|5|0|30|0|0|SK|X||0|"
        "000010000000|1980-05-14|1980-05-14")};
  QStringList aRiadky;
  for (; !f.tblCast3.Eof(); f.tblCast3.Next())
    aRiadky << Cast3Riadok(f.tblCast3);
  EXPECT_EQ(aRiadky, aOcakavane);
  // A second filling replaces the rows and stands on the first.
  f.FillCast3();
  EXPECT_EQ(f.tblCast3.RecordCount(), 4);
  EXPECT_EQ(Cast3Riadok(f.tblCast3), aOcakavane[0]);

  h.k.t.AsOwner(S("ALTER TABLE ksz.mzd_rocne_zuctovanie RENAME COLUMN zampr TO zampr_x"));
  f.FillCast3();
  EXPECT_TRUE(h.k.t.Messages().startsWith(S("Chyba pri generovaní prílohy, chybové hlásenie: \r\r")))
      << h.k.t.Messages().toStdString();
  EXPECT_TRUE(h.k.t.Messages().contains(S("zampr"))) << h.k.t.Messages().toStdString();
  EXPECT_EQ(f.tblCast3.RecordCount(), 0);
}

namespace {

// The fields of an FDF file by name.
QHash<QString, QString> FdfPolia(const QString& sSubor) {
  QHash<QString, QString> h;
  for (const auto& [sMeno, sHodnota] : TSYS_FdfSubor::Polia(FileContent(sSubor)))
    h.insert(sMeno, sHodnota);
  return h;
}

} // namespace

namespace {

// Seven employees of 2009, on payroll month 6, each with pay in January and July
// (the first with a tax bonus), the FDF and PDF folders of the program folder and
// the report host of the forms' page of our own.
struct THlasenie2009 {
  THlasenie2009() {
    h.k.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '6' WHERE rok = 2009"));
    for (int i = 1; i <= 7; ++i) {
      const int n = h.Zamestnanec(QByteArray("Zamestnanec ").append(QByteArray::number(i)).constData(), "Ján",
                                  "8001010001");
      for (int m : {1, 7})
        h.Mzda(n, m, "1000", "100", i == 1 ? "30" : "0");
    }
    QDir().mkpath(h.k.home.File(S("FDF")));
    QDir().mkpath(h.k.home.File(S("PDF")));
  }
  QStringList Fdf() const { return QDir(h.k.home.File(S("FDF"))).entryList({S("*.fdf")}, QDir::Files, QDir::Name); }
  THlasenieKlient h{2009};
  TFormularHost formulare{h.k.home};
};

} // namespace

// The print of 2009 on payroll month 6: the review form hides July to December,
// the lines sum January to June only (closed with Esc it keeps the proposal); the
// statement file and one attachment file of seven employees on two pages, the
// blank attachment form copied beside it. Without the statement's form in PDF/
// nothing goes to the viewer: the statement prints on our own layout.
TEST(REP_MZDHlasenieDanForm, PrintUpTo2009) {
  THlasenie2009 x;
  THlasenieKlient& h = x.h;
  {
    QFile prazdny(h.k.home.File(S("PDF/hlasenie09_2.pdf")));
    ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly));
    prazdny.write("%PDF-1.4 blank");
  }
  TOtvorene otvorene;
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  const QString sPdf = x.formulare.Pdf(f, h.k.t.prompter);
  QList<bool> aZobrazene;
  OnModalWindow([&aZobrazene](QWidget* p) {
    auto* v = qobject_cast<TMZD_HlasenieVstForm*>(p);
    ASSERT_NE(v, nullptr);
    for (int m = 1; m <= 12; ++m)
      aZobrazene << v->Zobrazeny(m);
    QTest::keyClick(v, Qt::Key_Escape);
  });
  f.FRun();
  EXPECT_EQ(h.k.t.Messages(), QString());
  EXPECT_EQ(aZobrazene, (QList<bool>{true, true, true, true, true, true, false, false, false, false, false, false}));
  const QStringList aFdf = x.Fdf();
  ASSERT_EQ(aFdf.size(), 2) << aFdf.join(u' ').toStdString();
  EXPECT_EQ(aFdf[0], S("hlasenie09_1_050726093000.fdf"));
  EXPECT_EQ(aFdf[1], S("hlasenie09_2_0507260930001.fdf"));
  EXPECT_EQ(otvorene.aSubory, QStringList());
  EXPECT_EQ(FileContent(h.k.home.File(S("PDF/hlasenie09_2_1.pdf"))), QByteArray("%PDF-1.4 blank"));
  const QHash<QString, QString> p = FdfPolia(h.k.home.File(S("FDF/")) + aFdf[0]);
  for (const auto& [sPole, sHodnota] :
       QList<std::pair<const char*, const char*>>{{"C1_00", "14000"}, // the attachment's income of the whole year
                                                  {"C1_01", "700"},  // the tax of January only
                                                  {"C1_05z", "-"},
                                                  {"C1_05", "30"},
                                                  {"C4_A", "30"},
                                                  {"pocet_zamestnancov", "7"},
                                                  {"pocet_stran", "2"},
                                                  {"pocet_zamestnancov_bonus", "1"},
                                                  {"PO_meno", "RYBA S.R.O."},
                                                  {"Sidlo_tel_p", "02"},
                                                  {"Sidlo_tel", "5441 223"}})
    EXPECT_EQ(p.value(S(sPole)), S(sHodnota)) << sPole;
  const QHash<QString, QString> a = FdfPolia(h.k.home.File(S("FDF/")) + aFdf[1]);
  EXPECT_EQ(a.value(S("pocet")), S("2"));
  EXPECT_EQ(a.value(S("2.3Priezvisko")), S("Zamestnanec 7"));
  const QStringList aStrana{S("Hlásenie o vyúčtovaní dane"), S("Rok: 2009 hlásenie"), S("00 14 000,00"),
                            S("01 700,00"), S("05 -30,00"), S("A 30,00"),
                            S("Zamestnanci: 7, strany prílohy: 2, s bonusom: 1"), S("1 Zamestnanec 1 Ján, 8001010001 2 000,00 2 000,00 200,00 60,00")};
  EXPECT_EQ(TFormularHost::Riadky(sPdf, aStrana), aStrana) << PdfText(sPdf).toStdString();
}

// Without either form in PDF/ no copy is made and nothing stops: both files are
// written and the statement prints on our own layout. With both forms there, the
// program fills them itself and hands them, their pages showing the values, to the
// viewer, the statement first.
TEST(REP_MZDHlasenieDanForm, PrintUpTo2009WithAndWithoutTheForms) {
  {
    THlasenie2009 x;
    TOtvorene otvorene;
    TREP_MZDHlasenieDanForm& f = x.h.Otvor();
    const QString sPdf = x.formulare.Pdf(f, x.h.k.t.prompter);
    OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
    f.FRun();
    EXPECT_EQ(x.h.k.t.Messages(), QString());
    EXPECT_EQ(x.Fdf(), QStringList({S("hlasenie09_1_050726093000.fdf"), S("hlasenie09_2_0507260930001.fdf")}));
    EXPECT_FALSE(QFile::exists(x.h.k.home.File(S("PDF/hlasenie09_2_1.pdf"))));
    EXPECT_EQ(otvorene.aSubory, QStringList());
    const QStringList aStrana{S("Hlásenie o vyúčtovaní dane"), S("00 14 000,00"),
                              S("7 Zamestnanec 7 Ján, 8001010001 2 000,00 2 000,00 200,00 0,00")};
    EXPECT_EQ(TFormularHost::Riadky(sPdf, aStrana), aStrana) << PdfText(sPdf).toStdString();
  }
  THlasenie2009 x;
  x.formulare.Formular(S("hlasenie09_1.pdf"), {S("C1_00"), S("pocet_zamestnancov")});
  x.formulare.Formular(S("hlasenie09_2.pdf"), {S("2.3Priezvisko")});
  TOtvorene otvorene;
  TREP_MZDHlasenieDanForm& f = x.h.Otvor();
  f.bCreatePDF = true;
  OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
  f.FRun();
  EXPECT_EQ(x.h.k.t.Messages(), QString());
  ASSERT_EQ(otvorene.aSubory, QStringList({S("hlasenie09_1_050726093000.pdf"), S("hlasenie09_2_0507260930001.pdf")}));
  using TPolia = QList<std::pair<QString, QString>>;
  EXPECT_EQ(PolaPdf(x.h.k.home.File(S("FDF/hlasenie09_1_050726093000.pdf"))),
            TPolia({{S("C1_00"), S("14000")}, {S("pocet_zamestnancov"), S("7")}}));
  EXPECT_EQ(PolaPdf(x.h.k.home.File(S("FDF/hlasenie09_2_0507260930001.pdf"))),
            TPolia({{S("2.3Priezvisko"), S("Zamestnanec 7")}}));
  EXPECT_TRUE(PdfText(x.h.k.home.File(S("FDF/hlasenie09_1_050726093000.pdf"))).contains(S("14000")));
  EXPECT_TRUE(PdfText(x.h.k.home.File(S("FDF/hlasenie09_2_0507260930001.pdf"))).contains(S("Zamestnanec 7")));
  EXPECT_TRUE(QFile::exists(x.h.k.home.File(S("PDF/hlasenie09_2_1.pdf"))));
}

// Without a pay day, and with a file where the FDF folder should be, the print
// stops with its message and writes no file.
TEST(REP_MZDHlasenieDanForm, PrintUpTo2009Fails) {
  struct TCase {
    const char* sDenVyp;
    bool bSuborFdf;
    const char* sPricina;
  } const aCases[] = {{"", false, "Nie je vyplnený deň výplaty v konfigurácií miezd !"}, {"15", true, "FDF"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sPricina);
    THlasenieKlient h(2008, c.sDenVyp);
    h.Mzda(h.Zamestnanec("Adamová", "Jana", "8555141234"), 1, "1000", "100");
    if (c.bSuborFdf) {
      QFile subor(h.k.home.File(S("FDF")));
      ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
    }
    TOtvorene otvorene;
    TREP_MZDHlasenieDanForm& f = h.Otvor();
    if (c.bSuborFdf)
      OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
    f.FRun();
    EXPECT_TRUE(h.k.t.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
        << h.k.t.Messages().toStdString();
    EXPECT_TRUE(h.k.t.Messages().contains(S(c.sPricina))) << h.k.t.Messages().toStdString();
    EXPECT_EQ(otvorene.aSubory, QStringList());
    EXPECT_TRUE(QFileInfo(h.k.home.File(S("FDF"))).isFile() == c.bSuborFdf);
  }
}
