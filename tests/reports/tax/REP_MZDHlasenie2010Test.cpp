#include "reports/tax/HlasenieKlient.h"
#include "reports/tax/MZD_HlasenieVstForm10.h"
#include "reports/tax/REP_MZDHlasenie2010.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "support/AcroForm.h"
#include "support/FormularHost.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/ReportTools.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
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

namespace {

// The fields of an FDF file by name.
QHash<QString, QString> FdfPolia(const QString& sSubor) {
  QHash<QString, QString> h;
  for (const auto& [sMeno, sHodnota] : TSYS_FdfSubor::Polia(FileContent(sSubor)))
    h.insert(sMeno, sHodnota);
  return h;
}

// n employees of 2010 each with the tax of March, the first with a tax bonus, the
// FDF and PDF folders of the program folder and the report host of our own page.
struct THlasenie2010 {
  explicit THlasenie2010(int n = 5) {
    for (int i = 1; i <= n; ++i)
      h.Mzda(h.Zamestnanec(QByteArray("Zamestnanec ").append(QByteArray::number(i)).constData(), "Ján", "8001010001"),
             3, "1000", "100", i == 1 ? "30" : "0");
    QDir().mkpath(h.k.home.File(S("FDF")));
    QDir().mkpath(h.k.home.File(S("PDF")));
  }
  QStringList Fdf() const { return QDir(h.k.home.File(S("FDF"))).entryList({S("*.fdf")}, QDir::Files, QDir::Name); }
  THlasenieKlient h{2010};
  TFormularHost formulare{h.k.home};
};

} // namespace

// The print of 2010 from the dialog by keys: the review form typed (row 3 raised,
// row 4 keeps its total), the statement file and one attachment file of five
// employees, each over its form (the ID of the installed blank attachment form,
// zeros without the statement's), the blank attachment form copied; without the
// statement's form nothing goes to the viewer and the page prints on our layout.
TEST(REP_MZDHlasenie2010, PrintByKeysOnOurLayout) {
  THlasenie2010 x;
  THlasenieKlient& h = x.h;
  const QByteArray aPrazdny = "%PDF-1.4 blank\ntrailer\n<< /ID [<0123456789ABCDEF0123456789ABCDEF><0123456789abcdef0123456789abcdef>] >>\n";
  {
    QFile prazdny(h.k.home.File(S("PDF/hlasenie10_2.pdf")));
    ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly));
    prazdny.write(aPrazdny);
  }
  TOtvorene otvorene;
  TREP_MZDHlasenieDanForm& f = h.Otvor();
  const QString sPdf = x.formulare.Pdf(f, h.k.t.prompter);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  Formular<TMZD_HlasenieVstForm10>([](TMZD_HlasenieVstForm10& v) {
    TKlavesnica::Napis(v.Edit(3), S("7.5"), TKlavesnica::TOdchod::Enter);
    EXPECT_EQ(v.Suma(4), Currency(507) + Currency::FromRaw(5000));
  });
  f.FRun();
  EXPECT_EQ(h.k.t.Messages(), QString());
  const QStringList aFdf = x.Fdf();
  ASSERT_EQ(aFdf, QStringList({S("hlasenie10_1_050726093000.fdf"), S("hlasenie10_2_0507260930001.fdf")}));
  EXPECT_EQ(otvorene.aSubory, QStringList());
  EXPECT_EQ(FileContent(h.k.home.File(S("PDF/hlasenie10_2_1.pdf"))), aPrazdny);
  const QHash<QString, QString> p = FdfPolia(h.k.home.File(S("FDF/")) + aFdf[0]);
  for (const auto& [sPole, sHodnota] : QList<std::pair<const char*, const char*>>{{"C1_00", "5000"},
                                                                                 {"C1_01", "500"},
                                                                                 {"C1_03z", "+"},
                                                                                 {"C1_03", "7"},
                                                                                 {"C1_03d", "50"},
                                                                                 {"C1_04", "507"},
                                                                                 {"C1_05z", "-"},
                                                                                 {"C1_05", "30"},
                                                                                 {"C4_A", "30"},
                                                                                 {"pocet_zamestnancov", "5"},
                                                                                 {"pocet_stran", "2"},
                                                                                 {"pocet_zamestnancov_bonus", "1"},
                                                                                 {"PO_meno", "RYBA S.R.O."}})
    EXPECT_EQ(p.value(S(sPole)), S(sHodnota)) << sPole;
  const QByteArray a1 = FileContent(h.k.home.File(S("FDF/")) + aFdf[0]);
  EXPECT_TRUE(a1.contains(S("<%1><%1>]").arg(QString(32, u'0')).toLatin1()));
  const QByteArray a2 = FileContent(h.k.home.File(S("FDF/")) + aFdf[1]);
  EXPECT_TRUE(a2.contains("/ID [ <0123456789abcdef0123456789abcdef><0123456789abcdef0123456789abcdef>]"));
  EXPECT_TRUE(a2.contains("PDF/hlasenie10_2_1.pdf)"));
  const QHash<QString, QString> q = FdfPolia(h.k.home.File(S("FDF/")) + aFdf[1]);
  EXPECT_EQ(q.value(S("pocet")) + u'|' + q.value(S("2.1.Priezvisko")), S("2|Zamestnanec 5"));
  const QStringList aStrana{S("Hlásenie o vyúčtovaní dane"), S("Rok: 2010 hlásenie"), S("00 Úhrn príjmov 5 000,00"),
                            S("03 7,50"), S("04 507,50"), S("05 -30,00"), S("A 30,00"),
                            S("Zamestnanci: 5, strany prílohy: 2"), S("S bonusom: 1, s prémiou: 0"),
                            S("5 Zamestnanec 5 Ján, 8001010001 1 000,00 1 000,00 100,00 0,00")};
  EXPECT_EQ(TFormularHost::Riadky(sPdf, aStrana), aStrana) << PdfText(sPdf).toStdString();
}

// With both forms installed the program fills them itself and hands them to the
// viewer, the statement first; 250 employees give three attachment files begun at
// the pages 1, 31 and 61, each over its own copy of the blank form.
TEST(REP_MZDHlasenie2010, PrintOverTheInstalledForms) {
  THlasenie2010 x(250);
  x.formulare.Formular(S("hlasenie10_1.pdf"), {S("C1_00"), S("pocet_zamestnancov")});
  x.formulare.Formular(S("hlasenie10_2.pdf"), {S("1.1.Priezvisko"), S("pocet")});
  TOtvorene otvorene;
  TREP_MZDHlasenieDanForm& f = x.h.Otvor();
  f.bCreatePDF = true;
  Formular<TMZD_HlasenieVstForm10>();
  f.FRun();
  EXPECT_EQ(x.h.k.t.Messages(), QString());
  ASSERT_EQ(otvorene.aSubory, QStringList({S("hlasenie10_1_050726093000.pdf"), S("hlasenie10_2_0507260930001.pdf"),
                                           S("hlasenie10_2_05072609300031.pdf"), S("hlasenie10_2_05072609300061.pdf")}));
  using TPolia = QList<std::pair<QString, QString>>;
  EXPECT_EQ(PolaPdf(x.h.k.home.File(S("FDF/hlasenie10_1_050726093000.pdf"))),
            TPolia({{S("C1_00"), S("250000")}, {S("pocet_zamestnancov"), S("250")}}));
  const char* const aPocty[] = {"30", "30", "3"};
  const int aPrve[] = {1, 31, 61};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(aPrve[i]);
    EXPECT_TRUE(QFile::exists(x.h.k.home.File(S("PDF/hlasenie10_2_%1.pdf").arg(aPrve[i]))));
    const TPolia a = PolaPdf(x.h.k.home.File(S("FDF/hlasenie10_2_050726093000%1.pdf").arg(aPrve[i])));
    EXPECT_TRUE(a.contains({S("pocet"), S(aPocty[i])})) << a.size();
  }
  EXPECT_TRUE(PdfText(x.h.k.home.File(S("FDF/hlasenie10_2_05072609300061.pdf"))).contains(S("Zamestnanec")));
}

// What stops the print with its message, nothing handed to the viewer: no pay day;
// a file where the FDF folder should be; a folder in the way of the attachment
// form's copy (kept, no half copy left); a failure while part III is filled
// (nothing written at all).
TEST(REP_MZDHlasenie2010, PrintFails) {
  enum class TChyba { DenVyp, Fdf, Pdf, Cast3 };
  struct TCase {
    TChyba n;
    const char* sSprava;
  } const aCases[] = {{TChyba::DenVyp, "Nie je vyplnený deň výplaty v konfigurácií miezd !"},
                      {TChyba::Fdf, "FDF"},
                      {TChyba::Pdf, "hlasenie10_2_1.pdf"},
                      {TChyba::Cast3, "Chyba pri generovaní prílohy, chybové hlásenie: "}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sSprava);
    THlasenieKlient h(2011, c.n == TChyba::DenVyp ? "" : "15");
    h.Mzda(h.Zamestnanec("Adamová", "Jana", "8555141234"), 1, "1000", "100");
    QDir().mkpath(h.k.home.File(S("PDF")));
    if (c.n == TChyba::Fdf) {
      QFile subor(h.k.home.File(S("FDF")));
      ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
    } else {
      QDir().mkpath(h.k.home.File(S("FDF")));
    }
    const QString sKopia = h.k.home.File(S("PDF/hlasenie10_2_1.pdf"));
    if (c.n == TChyba::Pdf) {
      // The copy cannot replace what stands under its name.
      QFile prazdny(h.k.home.File(S("PDF/hlasenie10_2.pdf")));
      ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly));
      prazdny.write("%PDF-1.4 blank");
      QDir().mkpath(sKopia + S("/obsah"));
    }
    if (c.n == TChyba::Cast3)
      h.k.t.AsOwner(S("ALTER TABLE ksz.mzd_zakladne_udaje RENAME COLUMN rodne_cislo TO rodne_cislo_x"));
    TOtvorene otvorene;
    TREP_MZDHlasenieDanForm& f = h.Otvor();
    if (c.n == TChyba::Fdf || c.n == TChyba::Pdf)
      OnModalWindow([](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
    f.FRun();
    const QString sSpravy = h.k.t.Messages();
    if (c.n != TChyba::Cast3) {
      EXPECT_TRUE(sSpravy.startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r"))) << sSpravy.toStdString();
    }
    EXPECT_TRUE(sSpravy.contains(S(c.sSprava))) << sSpravy.toStdString();
    EXPECT_EQ(otvorene.aSubory, QStringList());
    if (c.n != TChyba::Fdf) {
      EXPECT_EQ(QDir(h.k.home.File(S("FDF"))).entryList(QDir::Files), QStringList());
    }
    if (c.n == TChyba::Pdf) {
      EXPECT_TRUE(QFileInfo(sKopia + S("/obsah")).isDir());
      EXPECT_EQ(QDir(h.k.home.File(S("PDF"))).entryList(QDir::Files), QStringList{S("hlasenie10_2.pdf")});
    }
  }
}
