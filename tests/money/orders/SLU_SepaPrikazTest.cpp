#include "money/orders/SLU_PrikazData.h"
#include "money/orders/SLU_SepaPrikaz.h"
#include "money/orders/SLU_ZdrojeExportu.h"

#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/ScriptedPrompter.h"
#include "support/SourceDir.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString sSubor = QStringLiteral("SEPA_0900_1503.xml");
const QDateTime dT0(QDate(2026, 3, 15), QTime(9, 5, 7, 42));

// The order of the golden files: a firm and a payee with letters, "&", "<" and
// quotes to fold and escape; the second payee without a name, description or
// specific and constant symbols.
TSLU_PrikazRiadok Riadok(int nRiadok, const char* sUcet, const char* sKodBanky, const char* sSwift, const char* sIBAN,
                          const char16_t* sSuma, const char* sVarsym) {
  TSLU_PrikazRiadok r;
  r.nRiadok = nRiadok;
  r.sUcetPrijemcu = QLatin1String(sUcet);
  r.sKodBankyPrijemcu = QLatin1String(sKodBanky);
  r.sSwiftPrijemcu = QLatin1String(sSwift);
  r.sIBANPrijemcu = QLatin1String(sIBAN);
  r.nSuma = Currency(QStringView(sSuma));
  r.sVarsym = QLatin1String(sVarsym);
  return r;
}

TSLU_PrikazData Prikaz() {
  TSLU_PrikazData p;
  p.nCisloSubjektu = 7;
  p.sRefer = QStringLiteral("PP-0012");
  p.sCisloUctu = QStringLiteral("11223344");
  p.sKodBanky = QStringLiteral("0900");
  p.sSwift = QStringLiteral("GIBASKBX");
  p.sIBAN = QStringLiteral("SK2409000000000011223344");
  p.sMena = QStringLiteral("EUR");
  p.dVystavenia = QDate(2026, 3, 15);
  p.dSplatnosti = QDate(2026, 3, 18);
  p.nSumaCelkom = Currency(QStringView(u"1550.40"));
  p.sFirmaNazov = QStringLiteral("Účtovníctvo Žilina & spol. s r.o.");
  TSLU_PrikazRiadok r1 = Riadok(1, "2622000123", "1100", "TATRSKBX", "SK4911000000002622000123", u"1250.4", "2026000123");
  r1.sNazovPrijemcu = QStringLiteral("Dodávateľ Š.P. <Tatry>");
  r1.sKonsym = QStringLiteral("0308");
  r1.sPopis = QStringLiteral("Faktúra 2026000123 \"marec\"");
  p.aRiadky = {r1, Riadok(2, "1234567", "0200", "SUBASKBX", "SK8602000000000001234567", u"300", "778899")};
  return p;
}

// A clock that starts at dT0 and moves on by nKrokMs at every reading.
TSLU_ZdrojeExportu Zdroje(int nKrokMs) {
  auto pCas = std::make_shared<QDateTime>(dT0);
  TSLU_ZdrojeExportu z;
  z.fnCas = [pCas, nKrokMs] {
    const QDateTime d = *pCas;
    *pCas = pCas->addMSecs(nKrokMs);
    return d;
  };
  z.dPracovny = QDate(2026, 3, 16);
  return z;
}

QStringList Obsah(const QString& sPriecinok) {
  return QDir(sPriecinok).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The texts of every element sElement of the file, in their order, unescaped.
QStringList Hodnoty(const QByteArray& aXml, const QString& sElement) {
  QStringList a;
  QXmlStreamReader xml(aXml);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == sElement)
      a << xml.readElementText();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return a;
}

void PodlaSchemy(const QString& sCesta) {
  RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                      SourceDir() + QStringLiteral("/tests/xsd/pain.001.001.03.xsd"), sCesta});
}

// One export into a folder of its own, with the messages it reported.
struct TExport {
  QTemporaryDir dir;
  QString sPriecinok = dir.filePath(QStringLiteral("export"));
  TScriptedPrompter prompter;

  TExport() { QDir().mkpath(sPriecinok); }
  bool Spusti(const TSLU_PrikazData& p, int nOznacenie, int nKrokMs = 0) {
    return TSLU_SepaPrikaz::ExportSEPA(p, sPriecinok, nOznacenie, Zdroje(nKrokMs));
  }
  QString Cesta() const { return QDir(sPriecinok).filePath(sSubor); }
  QByteArray Bajty() const { return FileContent(Cesta()); }
  QString Spravy(TMsgKind kind) const {
    QStringList a;
    for (const auto& m : prompter.aMessages)
      if (m.kind == kind)
        a << m.sText;
    return a.join(QLatin1Char('\n'));
  }
};

// Writes a valid file of the order; the bytes for the checks that follow.
QByteArray Zapis(const TSLU_PrikazData& p) {
  TExport e;
  EXPECT_TRUE(e.Spusti(p, TSLU_SepaPrikaz::nKombinacia)) << e.Spravy(TMsgKind::Fail).toStdString();
  PodlaSchemy(e.Cesta());
  return e.Bajty();
}

} // namespace

// Both identifications give the hand-written files byte for byte: CR LF lines, two
// blanks a level, folded and escaped names. The clock is read once for the group
// header and again for each transaction; in the same millisecond the row counter
// still tells the transactions apart.
TEST(SLU_SepaPrikaz, WritesTheFilesOfBothIdentificationsByteForByte) {
  const struct {
    int nOznacenie;
    int nKrokMs;
    const char* sVzor;
  } cases[] = {
      {TSLU_SepaPrikaz::nLenVS, 1, "SEPA_vs.xml"},
      {TSLU_SepaPrikaz::nKombinacia, 0, "SEPA_kombinacia.xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sVzor);
    TExport e;
    ASSERT_TRUE(e.Spusti(Prikaz(), c.nOznacenie, c.nKrokMs)) << e.Spravy(TMsgKind::Fail).toStdString();
    EXPECT_EQ(e.Bajty(), FileContent(SourceDir() + QStringLiteral("/tests/money/golden/") + QLatin1String(c.sVzor)));
    PodlaSchemy(e.Cesta());
    EXPECT_EQ(Obsah(e.sPriecinok), QStringList{sSubor});
    EXPECT_EQ(e.Spravy(TMsgKind::Warning),
              QStringLiteral("V programe banky 0900 treba importovať súbor\r[") + e.Cesta() + QLatin1Char(']'));
    EXPECT_EQ(e.Spravy(TMsgKind::Fail), QString());
  }
}

// The names and the remittance text are folded to ASCII without "<" and ">" and
// control characters, the payee's name cut to 70 characters before the writer
// escapes it; the file stays valid XML and the values read back as folded.
TEST(SLU_SepaPrikaz, NamesAreFoldedCutAndEscapedOnce) {
  const QString s68 = QString(68, QLatin1Char('a'));
  const struct {
    const char* sPole;
    QString sVstup;
    const char* sElement;
    int nVyskyt;
    QString sHodnota;
    const char* sZapis;
  } cases[] = {
      {"firma", QStringLiteral("Dom <A&B> \"Ú\" 'x'"), "Nm", 0, QStringLiteral("Dom A&B \"U\" 'x'"),
       "<Nm>Dom A&amp;B &quot;U&quot; 'x'</Nm>"},
      {"prijemca", s68 + QStringLiteral("&&&&"), "Nm", 2, s68 + QStringLiteral("&&"),
       "aa&amp;&amp;</Nm>"},
      {"prijemca", QString(80, QChar(u'Ž')), "Nm", 2, QString(70, QLatin1Char('Z')), nullptr},
      {"prijemca", QStringLiteral("  Ján\tNovák  ") + QString(70, QLatin1Char('x')), "Nm", 2,
       QStringLiteral("JanNovak  ") + QString(58, QLatin1Char('x')), nullptr},
      {"popis", QStringLiteral("<b>Záloha</b>\r\nč. 5 & 'ďalšie'"), "Ustrd", 0,
       QStringLiteral("bZaloha/bc. 5 & 'dalsie'"), "<Ustrd>bZaloha/bc. 5 &amp; 'dalsie'</Ustrd>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sVstup.toStdString());
    TSLU_PrikazData p = Prikaz();
    if (QLatin1String(c.sPole) == QLatin1String("firma"))
      p.sFirmaNazov = c.sVstup;
    else if (QLatin1String(c.sPole) == QLatin1String("prijemca"))
      p.aRiadky[0].sNazovPrijemcu = c.sVstup;
    else
      p.aRiadky[0].sPopis = c.sVstup;
    const QByteArray aXml = Zapis(p);
    const QStringList aHodnoty = Hodnoty(aXml, QLatin1String(c.sElement));
    ASSERT_GT(aHodnoty.size(), c.nVyskyt);
    EXPECT_EQ(aHodnoty[c.nVyskyt], c.sHodnota);
    if (c.sZapis) {
      EXPECT_TRUE(aXml.contains(c.sZapis)) << aXml.toStdString();
    }
  }
}

// The group header and the payment block count the rows and carry the total stored
// in the order's header, even where the rows add up to another amount; three rows in
// one millisecond have three identifications.
TEST(SLU_SepaPrikaz, CountsRowsAndCarriesTheStoredTotal) {
  TSLU_PrikazData p = Prikaz();
  TSLU_PrikazRiadok r3 = p.aRiadky[1];
  r3.nRiadok = 3;
  p.aRiadky << r3;
  p.nSumaCelkom = Currency(QStringView(u"999.994"));
  const QByteArray aXml = Zapis(p);
  EXPECT_EQ(Hodnoty(aXml, QStringLiteral("NbOfTxs")), (QStringList{QStringLiteral("3"), QStringLiteral("3")}));
  EXPECT_EQ(Hodnoty(aXml, QStringLiteral("CtrlSum")), (QStringList{QStringLiteral("999.99"), QStringLiteral("999.99")}));
  const QStringList aInstrId = Hodnoty(aXml, QStringLiteral("InstrId"));
  EXPECT_EQ(aInstrId, (QStringList{QStringLiteral("MCCT260315090507042000001"),
                                   QStringLiteral("MCCT260315090507042000002"),
                                   QStringLiteral("MCCT260315090507042000003")}));
}

// What the schema or the bank would refuse stops the export before a byte is written,
// with a message naming the row and the field; a file written before stays as it was.
TEST(SLU_SepaPrikaz, RefusesWhatTheFileCannotCarryAndKeepsTheEarlierFile) {
  using TZmena = std::function<void(TSLU_PrikazData&)>;
  const QString sBic = QStringLiteral(" nie je platný, musí mať 8 alebo 11 znakov (ISO 9362) !");
  const struct {
    const char* sPripad;
    TZmena fnZmen;
    QString sChyba;
    int nOznacenie = TSLU_SepaPrikaz::nKombinacia;
  } cases[] = {
      {"payer BIC empty", [](TSLU_PrikazData& p) { p.sSwift.clear(); },
       QStringLiteral("BIC banky príkazu \"\"") + sBic},
      {"payee BIC empty", [](TSLU_PrikazData& p) { p.aRiadky[1].sSwiftPrijemcu.clear(); },
       QStringLiteral("Riadok č. 2: BIC banky príjemcu \"\"") + sBic},
      {"payee BIC of 9", [](TSLU_PrikazData& p) { p.aRiadky[0].sSwiftPrijemcu = QStringLiteral("TATRSKBX1"); },
       QStringLiteral("Riadok č. 1: BIC banky príjemcu \"TATRSKBX1\"") + sBic},
      {"order number too long", [](TSLU_PrikazData& p) { p.sRefer = QStringLiteral("PP-") + QString(25, u'9'); },
       QStringLiteral("Číslo príkazu \"PP-9999999999999999999999999\" je príliš dlhé: identifikácia platby "
                      "\"20260315PP-9999999999999999999999999\" (dátum vystavenia a číslo príkazu) môže mať "
                      "najviac 35 znakov !")},
      {"currency", [](TSLU_PrikazData& p) { p.sMena = QStringLiteral("CZK"); },
       QStringLiteral("Mena príkazu musí byť EUR !")},
      {"zero amount", [](TSLU_PrikazData& p) { p.aRiadky[0].nSuma = Currency(); },
       QStringLiteral("Riadok č. 1: suma musí byť väčšia ako nula !")},
      {"amount below a cent", [](TSLU_PrikazData& p) { p.aRiadky[1].nSuma = Currency(QStringView(u"0.004")); },
       QStringLiteral("Riadok č. 2: suma musí byť väčšia ako nula !")},
      {"negative amount", [](TSLU_PrikazData& p) { p.aRiadky[1].nSuma = Currency(-5); },
       QStringLiteral("Riadok č. 2: suma musí byť väčšia ako nula !")},
      {"bank code a path", [](TSLU_PrikazData& p) { p.sKodBanky = QStringLiteral("../x"); },
       QStringLiteral("Kód banky príkazu nie je platný !")},
      {"bank code of 3 digits", [](TSLU_PrikazData& p) { p.sKodBanky = QStringLiteral("900"); },
       QStringLiteral("Kód banky príkazu nie je platný !")},
      {"payer IBAN with blanks", [](TSLU_PrikazData& p) { p.sIBAN = QStringLiteral("SK24 0900 0000 0000 1122 3344"); },
       QStringLiteral("IBAN príkazu \"SK24 0900 0000 0000 1122 3344\" nemá tvar podľa ISO 13616 !")},
      {"payee IBAN in lower case",
       [](TSLU_PrikazData& p) { p.aRiadky[0].sIBANPrijemcu = QStringLiteral("sk4911000000002622000123"); },
       QStringLiteral("Riadok č. 1: IBAN príjemcu \"sk4911000000002622000123\" nemá tvar podľa ISO 13616 !")},
      {"payee IBAN empty", [](TSLU_PrikazData& p) { p.aRiadky[1].sIBANPrijemcu.clear(); },
       QStringLiteral("Riadok č. 2: IBAN príjemcu \"\" nemá tvar podľa ISO 13616 !")},
      {"no due date", [](TSLU_PrikazData& p) { p.dSplatnosti = QDate(); },
       QStringLiteral("Dátum splatnosti príkazu je povinný údaj !")},
      {"no issue date", [](TSLU_PrikazData& p) { p.dVystavenia = QDate(); },
       QStringLiteral("Dátum vystavenia príkazu je povinný údaj !")},
      {"no variable symbol for its identification", [](TSLU_PrikazData& p) { p.aRiadky[1].sVarsym.clear(); },
       QStringLiteral("Riadok č. 2: variabilný symbol je povinný údaj !"), TSLU_SepaPrikaz::nLenVS},
      {"end-to-end id too long",
       [](TSLU_PrikazData& p) {
         p.aRiadky[0].sVarsym = QStringLiteral("12345678901234567890");
         p.aRiadky[0].sSpecsym = QStringLiteral("1234567890");
       },
       QStringLiteral("Riadok č. 1: identifikácia platby \"/VS12345678901234567890/SS1234567890/KS0308\" je dlhšia "
                      "ako 35 znakov !")},
      {"payee name of blanks", [](TSLU_PrikazData& p) { p.aRiadky[1].sNazovPrijemcu = QStringLiteral("   "); },
       QStringLiteral("Riadok č. 2: názov príjemcu musí mať 1 až 70 znakov !")},
      {"description over 140", [](TSLU_PrikazData& p) { p.aRiadky[0].sPopis = QString(141, u'p'); },
       QStringLiteral("Riadok č. 1: popis platby musí mať 1 až 140 znakov !")},
      {"firm name empty", [](TSLU_PrikazData& p) { p.sFirmaNazov.clear(); },
       QStringLiteral("Názov firmy musí mať 1 až 140 znakov !")},
      {"firm name over 140", [](TSLU_PrikazData& p) { p.sFirmaNazov = QString(141, u'F'); },
       QStringLiteral("Názov firmy musí mať 1 až 140 znakov !")},
      {"no rows", [](TSLU_PrikazData& p) { p.aRiadky.clear(); }, QStringLiteral("Príkaz nemá žiadny riadok !")},
      {"control character in a symbol", [](TSLU_PrikazData& p) { p.aRiadky[1].sVarsym = QStringLiteral("77\x01" "88"); },
       QStringLiteral("Údaje príkazu obsahujú riadiace znaky, ktoré XML súbor nedovoľuje !")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sPripad);
    TExport e;
    QFile stary(e.Cesta());
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary subor");
    stary.close();
    TSLU_PrikazData p = Prikaz();
    c.fnZmen(p);
    EXPECT_FALSE(e.Spusti(p, c.nOznacenie));
    EXPECT_EQ(e.Spravy(TMsgKind::Fail), c.sChyba);
    EXPECT_EQ(e.Spravy(TMsgKind::Warning), QString());
    EXPECT_EQ(Obsah(e.sPriecinok), QStringList{sSubor});
    EXPECT_EQ(e.Bajty(), QByteArray("stary subor"));
    EXPECT_EQ(Obsah(e.dir.path()), QStringList{QStringLiteral("export")});
  }
}

// The folder is used as chosen: its letters with diacritics stay in the path of the
// file and of the message.
TEST(SLU_SepaPrikaz, AFolderWithDiacriticsReceivesTheFileUnderItsOwnName) {
  TExport e;
  const QString sNazov = QStringLiteral("Príkazy – ľščťžýáíé č. 3");
  const QString sPriecinok = e.dir.filePath(sNazov);
  ASSERT_TRUE(QDir().mkpath(sPriecinok));
  ASSERT_TRUE(TSLU_SepaPrikaz::ExportSEPA(Prikaz(), sPriecinok, TSLU_SepaPrikaz::nKombinacia, Zdroje(0)))
      << e.Spravy(TMsgKind::Fail).toStdString();
  EXPECT_EQ(Obsah(sPriecinok), QStringList{sSubor});
  EXPECT_TRUE(Obsah(e.dir.path()).contains(sNazov));
  EXPECT_EQ(e.Spravy(TMsgKind::Warning), QStringLiteral("V programe banky 0900 treba importovať súbor\r[") +
                                             e.dir.path() + QLatin1Char('/') + sNazov + QLatin1Char('/') + sSubor +
                                             QLatin1Char(']'));
}

// The program validates against the very schema published for the message, which it
// carries inside.
TEST(SLU_SepaPrikaz, TheCarriedSchemaIsThePublishedOne) {
  const QByteArray aSchema = FileContent(QStringLiteral(":/kolmarx/xsd/pain.001.001.03.xsd"));
  EXPECT_FALSE(aSchema.isEmpty());
  EXPECT_EQ(aSchema, FileContent(SourceDir() + QStringLiteral("/tests/xsd/pain.001.001.03.xsd")));
}
