#include "reports/tax/HlasenieKlient.h"
#include "reports/tax/MZD_HlasenieVstForm10.h"
#include "reports/tax/REP_MZDHlasenie2010.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The tax withheld at source of an employee's month, which the pay's helper leaves 0.
void Zrazkou(THlasenieKlient& h, int nPracovnik, int nMesiac, const char* sSuma) {
  h.k.t.owner.Exec(S("UPDATE ksz.mzd_vypocet SET zvldan = :s WHERE pracovnik = :p AND mesiac = :m"),
                   {{S("s"), CurrVar(Currency(S(sSuma)))}, {S("p"), nPracovnik}, {S("m"), nMesiac}});
}

QString XmlChyba(const QString& sSubor) {
  QFile f(sSubor);
  if (!f.open(QIODevice::ReadOnly))
    return S("no file");
  QXmlStreamReader r(&f);
  while (!r.atEnd())
    r.readNext();
  return r.hasError() ? r.errorString() : QString();
}

} // namespace

// The rows of the form of 2010 from the year's sums: what rows 5 and 6 leave of
// the bonus and the premium is set against the tax withheld at source (rows 14 and
// 15), the recapitulation says what the tax covered.
TEST(REP_MZDHlasenie2010, Rows) {
  struct TCase {
    const char* sNazov;
    TREP_MZDHlasenie2010::TSumy s;
    std::vector<std::pair<int, const char*>> aRiadky; // index, amount; the others 0
  } const aCases[] = {
      {"bonus over the tax",
       {Currency(400), Currency(), Currency(500), Currency(), Currency(60)},
       {{1, "400"}, {4, "400"}, {5, "-400"}, {13, "60"}, {14, "-60"}, {18, "500"}, {19, "460"}, {20, "40"}, {21, "40"}}},
      {"withheld tax covers the rest",
       {Currency(100), Currency(), Currency(120), Currency(), Currency(50)},
       {{1, "100"}, {4, "100"}, {5, "-100"}, {13, "50"}, {14, "-20"}, {16, "30"}, {17, "30"}, {18, "120"}, {19, "120"}}},
      {"settlements above the tax, a premium",
       {Currency(100), Currency(-150), Currency(30), Currency(20), Currency(40)},
       {{1, "100"}, {2, "-150"}, {4, "-50"}, {7, "-50"}, {8, "-50"}, {13, "40"}, {14, "-30"}, {15, "-10"},
        {18, "30"}, {20, "30"}, {21, "30"}, {22, "20"}, {24, "20"}, {25, "20"}}},
      {"premium set off in part I",
       {Currency(300), Currency(), Currency(100), Currency(50), Currency()},
       {{1, "300"}, {4, "300"}, {5, "-100"}, {6, "-50"}, {7, "150"}, {8, "150"}, {18, "100"}, {19, "100"},
        {22, "50"}, {23, "50"}}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    std::array<Currency, 26> aOcakavane{};
    for (const auto& [n, s] : c.aRiadky)
      aOcakavane[n] = Currency(S(s));
    const std::array<Currency, 26> a = TREP_MZDHlasenie2010::Riadky(c.s);
    for (int n = 0; n < 26; ++n)
      EXPECT_EQ(a[n], aOcakavane[n]) << "row " << n;
  }
}

// 2011 through "Export ...": the year's sums in the review form, an employee on one
// page with three filler columns, every text in CDATA (a name holding "&" and
// "]]>" kept but the brackets' ">"), the date of a supplementary statement as
// plain text; the file its golden, well-formed, handed on as "Hlasenie-10".
TEST(REP_MZDHlasenie2010, Export2011) {
  THlasenieKlient h(2011);
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  h.Mzda(a, 1, "1000", "400", "500", "0", "0", "0", 2);
  h.Mzda(a, 2, "1000", "0");
  Zrazkou(h, a, 2, "60");
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  f.edtHR_Obchodne->setText(S("A & B ]]> C"));
  f.cmbHR_Druh->setCurrentIndex(2);
  f.edtHR_Dodatocne->setDate(QDate(2012, 5, 2));
  QStringList aVidene;
  Formular<TMZD_HlasenieVstForm10>({}, false, &aVidene);
  f.btnExport->click();
  EXPECT_EQ(h.k.t.Messages(), QString());
  EXPECT_EQ(aVidene.size(), 25);
  for (const char* s : {"4=400.0000", "5=-400.0000", "7=0.0000", "14=-60.0000", "16=0.0000", "18=500.0000",
                        "19=460.0000", "20=40.0000", "21=40.0000"})
    EXPECT_TRUE(aVidene.contains(S(s))) << s << aVidene.join(u' ').toStdString();
  const QString sSubor = JedinySubor(h);
  EXPECT_EQ(XmlChyba(sSubor), QString());
  EXPECT_EQ(GoldenDiff(S("tests/reports/tax/golden/hlasenie10.xml"), FileContent(sSubor)), QString());
  EXPECT_EQ(h.k.Odovzdane(), S("sk.financnasprava.edane|--|Hlasenie-10|%1|").arg(sSubor));
}

// Five employees of 2010: two pages of part V, the second with the fifth employee
// in column 1 and three empty filler columns; the counts of the header.
TEST(REP_MZDHlasenie2010, FiveEmployeesOnTwoPages) {
  THlasenieKlient h(2010);
  for (int i = 1; i <= 5; ++i)
    h.Mzda(h.Zamestnanec(QByteArray("Zamestnanec ").append(QByteArray::number(i)).constData(), "Ján", "8001010001"), 3,
           "1000", "100", i == 1 ? "20" : "0");
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  Formular<TMZD_HlasenieVstForm10>();
  f.btnExport->click();
  EXPECT_EQ(h.k.t.Messages(), QString());
  const QString sXml = Obsah(JedinySubor(h));
  EXPECT_EQ(sXml.count(S("<cast5>")), 2);
  for (const char* s : {"<pocetStranC5><![CDATA[2]]></pocetStranC5>", "<pocetZamC5><![CDATA[5]]></pocetZamC5>",
                        "<pocetZamBonC5><![CDATA[1]]></pocetZamBonC5>", "<pocetZamPremC5><![CDATA[0]]></pocetZamPremC5>",
                        "<r00><![CDATA[5000.00]]></r00>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s;
  const QString sDruha = sXml.mid(sXml.lastIndexOf(S("<cast5>")));
  EXPECT_TRUE(sDruha.contains(S("<aktualna><![CDATA[2]]></aktualna>")));
  EXPECT_TRUE(Vyrez(sDruha, S("<stlpec1>"), S("</stlpec1>")).contains(S("Zamestnanec 5")));
  for (const char* s : {"<stlpec2>", "<stlpec3>", "<stlpec4>"}) {
    const QString sStlpec = Vyrez(sDruha, S(s), S("</stlpec"));
    EXPECT_FALSE(sStlpec.isEmpty()) << s;
    EXPECT_EQ(sStlpec.count(S("<![CDATA[]]>")), 30) << s;
    EXPECT_FALSE(sStlpec.contains(S("CDATA[0]"))) << s;
  }
  EXPECT_EQ(XmlChyba(JedinySubor(h)), QString());
}

// What ends the export without a file, an older file of the day left as it was:
// no pay day, and a failure while part III is filled (its own message, no review).
TEST(REP_MZDHlasenie2010, WhatEndsWithoutAFile) {
  for (const bool bDenVyp : {false, true}) {
    SCOPED_TRACE(bDenVyp ? "part III fails" : "no pay day");
    THlasenieKlient h(2011, bDenVyp ? "15" : " ");
    h.Mzda(h.Zamestnanec("Adamová", "Jana", "8555141234"), 1, "1000", "100");
    if (bDenVyp)
      h.k.t.AsOwner(S("ALTER TABLE ksz.mzd_zakladne_udaje RENAME COLUMN rodne_cislo TO rodne_cislo_x"));
    const QString sSubor = h.k.home.File(S("XML/ryba_hlasenie_05-07-2026.xml"));
    QFile stary(sSubor);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    h.Otvor().btnExport->click();
    if (bDenVyp)
      EXPECT_TRUE(h.k.t.Messages().startsWith(S("Chyba pri generovaní prílohy, chybové hlásenie: \r\r")))
          << h.k.t.Messages().toStdString();
    else
      EXPECT_EQ(h.k.t.Messages(), S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r"
                                    "Nie je vyplnený deň výplaty v konfigurácií miezd !"));
    EXPECT_EQ(Obsah(sSubor), S("stary"));
    EXPECT_EQ(h.k.Odovzdane(), QString());
  }
}

// The review form of 2010 typed as the user does: row 1 raised by Tab keeps row 4
// and row 7 its totals; Alt+E starts "Export ..." and the typed rows are written.
TEST(REP_MZDHlasenie2010, ReviewFormTypedByKeys) {
  THlasenieKlient h(2010);
  h.Mzda(h.Zamestnanec("Adamová", "Jana", "8555141234"), 3, "1000", "120");
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  QTimer cakanie;
  QObject::connect(&cakanie, &QTimer::timeout, [&] {
    if (!QApplication::activeModalWidget())
      return;
    cakanie.stop();
    Formular<TMZD_HlasenieVstForm10>([](TMZD_HlasenieVstForm10& v) {
      TKlavesnica::Napis(v.Edit(1), S("150"), TKlavesnica::TOdchod::Tab);
      TKlavesnica::Napis(v.Edit(3), S("5"), TKlavesnica::TOdchod::Tab);
      EXPECT_EQ(v.Suma(4), Currency(155));
      EXPECT_EQ(v.Suma(7), Currency(155));
    });
  });
  cakanie.start(10);
  TKlavesnica::Skratka(&f, Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&h] { return !h.k.Subory().isEmpty(); }, 5000));
  EXPECT_EQ(h.k.t.Messages(), QString());
  const QString sXml = Obsah(JedinySubor(h));
  EXPECT_EQ(Vyrez(sXml, S("<r01>"), S("<r05>")).simplified(),
            S("<r01><![CDATA[150.00]]></r01> <r02><![CDATA[]]></r02> <r03><![CDATA[5.00]]></r03> "
              "<r04><![CDATA[155.00]]></r04>"));
}
