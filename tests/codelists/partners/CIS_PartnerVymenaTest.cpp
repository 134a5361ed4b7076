#include "PartnerClient.h"
#include "support/CreatedWidgets.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "codelists/partners/CIS_ObparPrehlad.h"
#include "codelists/partners/CIS_PartnerVymena.h"
#include "codelists/partners/FNC_ExpImpPartnerForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString sPoznamka = QStringLiteral("Platí; \"zľava\" 5 %");
const QString sSpolu = QStringLiteral("SELECT string_agg(s.refer || '|' || s.nazov || '|' || coalesce(o.externe_id, '') || '|' || "
                                      "coalesce(o.ico, '') || '|' || coalesce(o.adresa, '') || '|' || coalesce(o.poznamky, '') || "
                                      "'|' || coalesce(o.email, ''), ',' ORDER BY s.refer) FROM ksz.obchodni_partneri o "
                                      "JOIN ksz.subjekty s ON s.cislo_subjektu = o.cislo_subjektu");

QByteArray Subor(const QString& sCesta) {
  QFile f(sCesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapis(const QString& sCesta, const QByteArray& a) {
  QFile f(sCesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(a);
}

// Runs function 134 through the overview as the menu does, with the dialog's values.
void Funkcia(const QString& sSmer, const QString& sSubor, const QString& sFormat, const QList<int>& aPartneri = {}) {
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  ASSERT_TRUE(CreateFunkcia(11, TCIS_ObparPrehlad::nFunkciaExpImp, prehlad, 11));
  ASSERT_TRUE(prehlad->frmParam->FInit(aPartneri));
  prehlad->frmParam->tblParams.FieldByName(QStringLiteral("SMER")).SetAsString(sSmer);
  prehlad->frmParam->tblParams.FieldByName(QStringLiteral("FORMAT")).SetAsString(sFormat);
  prehlad->frmParam->tblParams.FieldByName(QStringLiteral("SUBOR")).SetAsString(sSubor);
  prehlad->aSubjekty = aPartneri;
  prehlad->nPocetSub = int(aPartneri.size());
  prehlad->FOstatne();
  EXPECT_TRUE(prehlad->frmParam->bShowNoError);
  EXPECT_TRUE(FreeFunkcia(prehlad));
}

} // namespace

// Partners exported from one client database and imported into another arrive
// with the source's codes as their external IDs; the same file imported again
// updates them. "&", ";" and quotes survive both formats; xmllint finds the XML
// well-formed.
TEST(CIS_PartnerVymena, RoundTripBetweenTwoClients) {
  QTemporaryDir dir;
  for (const QString& sFormat : {QStringLiteral("XML"), QStringLiteral("CSV")}) {
    SCOPED_TRACE(sFormat.toStdString());
    const QString sSubor = dir.filePath(QStringLiteral("partneri.") + sFormat.toLower());
    QString sZdroj;
    {
      TPartnerClient a;
      const QList<int> aPartneri{
          a.Partner(QStringLiteral("00003"), QStringLiteral("Novák & syn, s.r.o."),
                    {{QStringLiteral("ico"), QStringLiteral("35697270")}, {QStringLiteral("adresa"), QStringLiteral("Dlhá 5")},
                     {QStringLiteral("poznamky"), sPoznamka}, {QStringLiteral("email"), QStringLiteral("a&b@firma.sk")}}),
          a.Partner(QStringLiteral("00009"), QStringLiteral("Ďurovič; Ťažký"), {{QStringLiteral("adresa"), QStringLiteral("Krátka 1")}})};
      ASSERT_FALSE(aPartneri.contains(0));
      Funkcia(QStringLiteral("E"), sSubor, sFormat, aPartneri);
      EXPECT_EQ(a.Spravy().last(),
                QStringLiteral("Export obchodných partnerov do súboru \"") + sSubor + QStringLiteral("\" bol úspešne vykonaný !"));
      sZdroj = a.Owner(sSpolu).toString();
    }
    const QByteArray aSubor = Subor(sSubor);
    EXPECT_TRUE(aSubor.endsWith("\r\n"));
    EXPECT_FALSE(aSubor.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(aSubor.count("\n"), aSubor.count("\r\n"));
    if (sFormat == QLatin1String("XML")) {
      EXPECT_TRUE(aSubor.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KOLMARX>\r\n  <PARTNERI>\r\n    <ORG>\r\n"
                                    "      <EXTERNE_ID>00003</EXTERNE_ID>\r\n      <NAZOV>Novák &amp; syn, s.r.o.</NAZOV>\r\n"));
      EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), sSubor}), 0);
    } else {
      EXPECT_TRUE(aSubor.startsWith("ExterneID;Nazov;DoplnujuciNazov;Adresa;Obec;Psc;SkratenyNazov;DlhyNazov;ICO;DIC;ICDPH;"
                                    "IBAN;SidloBanky;Telefon;Mobil;Email;Zastupca;Poznamka;PostaNazov;"
                                    "PostaDoplnujuciNazov;PostaAdresa;PostaObec;PostaPSC\r\n00003;"));
    }
    TPartnerClient b;
    Funkcia(QStringLiteral("I"), sSubor, sFormat);
    EXPECT_EQ(b.Spravy().last(),
              QStringLiteral("Import obchodných partnerov zo súboru \"") + sSubor + QStringLiteral("\" bol úspešne vykonaný !"));
    // Codes of the target's own numbering; the source's codes as external IDs.
    EXPECT_EQ(b.Owner(sSpolu).toString(),
              QStringLiteral("00001|Novák & syn, s.r.o.|00003|35697270|Dlhá 5|%1|a&b@firma.sk,"
                             "00002|Ďurovič; Ťažký|00009||Krátka 1||")
                  .arg(sPoznamka));
    EXPECT_EQ(sZdroj.count(QLatin1Char('|')), b.Owner(sSpolu).toString().count(QLatin1Char('|')));
    b.t.prompter.aMessages.clear();
    Funkcia(QStringLiteral("I"), sSubor, sFormat);
    EXPECT_TRUE(b.Spravy().contains(QStringLiteral("Partner s externým ID \"00003\" už existuje, záznam bude aktualizovaný !")));
    EXPECT_TRUE(b.Spravy().contains(QStringLiteral("Partner s externým ID \"00009\" už existuje, záznam bude aktualizovaný !")));
    EXPECT_EQ(b.Owner(QStringLiteral("SELECT count(*) FROM ksz.obchodni_partneri")).toInt(), 2);
  }
}

// With no partner marked the export writes the skeleton only.
TEST(CIS_PartnerVymena, ExportWithoutPartners) {
  TPartnerClient c;
  EXPECT_EQ(TCIS_PartnerVymena::Export({}, true),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KOLMARX>\r\n  <PARTNERI>\r\n  </PARTNERI>\r\n</KOLMARX>\r\n"));
  EXPECT_EQ(TCIS_PartnerVymena::Export({}, false).count("\r\n"), 1);
}

// An XML import goes item by item: a refused item (no external ID, an external ID
// longer than its column, an IBAN failing its check) is rolled back alone; values are cut
// to their widths; a missing ICO clears it, an empty street clears it, a missing
// street keeps it; a partner found by its DIČ alone is updated.
TEST(CIS_PartnerVymena, XmlImportItemByItem) {
  TPartnerClient c;
  const int nStary = c.Partner(QStringLiteral("00001"), QStringLiteral("Starý"),
                               {{QStringLiteral("dic"), QStringLiteral("2020123456")}, {QStringLiteral("ico"), QStringLiteral("11111111")},
                                {QStringLiteral("adresa"), QStringLiteral("Stará 1")}, {QStringLiteral("obec"), QStringLiteral("Senec")}});
  ASSERT_GT(nStary, 0);
  const QString sDlhy = QString(60, QLatin1Char('N'));
  QTemporaryDir dir;
  const QString sSubor = dir.filePath(QStringLiteral("vstup.xml"));
  Zapis(sSubor, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KOLMARX><PARTNERI>"
                               "<ORG><NAZOV>Bez ID</NAZOV></ORG>"
                               "<ORG><EXTERNE_ID>A1</EXTERNE_ID><NAZOV>%1</NAZOV><ICO> 12345678 </ICO></ORG>"
                               "<ORG><EXTERNE_ID>%2</EXTERNE_ID><NAZOV>Dlhé ID</NAZOV></ORG>"
                               "<ORG><EXTERNE_ID>B2</EXTERNE_ID><NAZOV>Nový názov</NAZOV><DIC>2020123456</DIC><ADRESA></ADRESA></ORG>"
                               "<ORG><EXTERNE_ID>C3</EXTERNE_ID><NAZOV>Medzery</NAZOV><IBAN>SK31 1200 0000 1987 4263 7542</IBAN></ORG>"
                               "</PARTNERI></KOLMARX>\r\n")
                    .arg(sDlhy, QString(31, QLatin1Char('X')))
                    .toUtf8());
  c.t.prompter.aMessages.clear();
  TCIS_PartnerVymena::Import(sSubor, true);
  const QStringList a = c.Spravy();
  EXPECT_TRUE(a.contains(QStringLiteral("XML súbor musí povinne obsahovať položku EXTERNE_ID !")));
  EXPECT_TRUE(a.contains(QStringLiteral("Externé ID \"%1\" je dlhšie ako 30 znakov !").arg(QString(31, QLatin1Char('X')))));
  EXPECT_TRUE(a.contains(QStringLiteral("Partner s DIČ \"2020123456\" už existuje, záznam bude aktualizovaný !")));
  EXPECT_EQ(a.count(QStringLiteral("Import partnera nebol úspešný !")), 3);
  EXPECT_EQ(a.count(QStringLiteral("Chyba pri uložení partnera !")), 1); // the wrong IBAN
  EXPECT_EQ(a.count(QStringLiteral("Import partnera bol úspešne vykonaný !")), 2);
  EXPECT_EQ(a.last(), QStringLiteral("Import obchodných partnerov zo súboru \"") + sSubor + QStringLiteral("\" bol úspešne vykonaný !"));
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(s.nazov || '|' || o.sknazov || '|' || coalesce(o.externe_id, '') || '|' || "
                                   "coalesce(o.ico, '') || '|' || coalesce(o.adresa, '') || '|' || coalesce(o.obec, ''), ',' "
                                   "ORDER BY s.refer) FROM ksz.obchodni_partneri o JOIN ksz.subjekty s USING (cislo_subjektu)"))
                .toString(),
            QStringLiteral("Nový názov|Nový názov|B2|||Senec,%1|%1|A1|12345678||").arg(sDlhy.left(40)));
}

// A broken file imports nothing and says why; so does an empty group, which is no
// import carried out; a missing file is named.
TEST(CIS_PartnerVymena, BrokenXmlFiles) {
  TPartnerClient c;
  QTemporaryDir dir;
  struct TPripad {
    const char* sObsah;
    const char* sSprava; // the failure before the final one; null: the import succeeded
  } aPripady[] = {
      {"<?xml version=\"1.0\"?><KOLMARX><PARTNERI><ORG><EXTERNE_ID>A</EXTERNE_ID><NAZOV>A</NAZOV></ORG><ORG>", ""},
      {"<?xml version=\"1.0\"?><INY><PARTNERI><ORG><EXTERNE_ID>A</EXTERNE_ID><NAZOV>A</NAZOV></ORG></PARTNERI></INY>",
       " obsahuje nesprávnu štruktúru pre import partnerov, funkcia bude prerušená !"},
      {"<?xml version=\"1.0\"?><KOLMARX><FIRMA/></KOLMARX>",
       " obsahuje nesprávnu štruktúru pre import partnerov, funkcia bude prerušená !"},
      {"<?xml version=\"1.0\"?><KOLMARX><PARTNERI></PARTNERI></KOLMARX>", " neobsahuje žiadneho partnera !"},
      {nullptr, " neexistuje, import bude prerušený !"},
  };
  int i = 0;
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(i);
    const QString sSubor = dir.filePath(QStringLiteral("%1.xml").arg(++i));
    if (k.sObsah)
      Zapis(sSubor, k.sObsah);
    c.t.prompter.aMessages.clear();
    TCIS_PartnerVymena::Import(sSubor, true);
    const QStringList a = c.Spravy();
    ASSERT_GE(a.size(), 2);
    if (!k.sSprava) {
      EXPECT_EQ(a.last(), QStringLiteral("Import obchodných partnerov zo súboru \"") + sSubor +
                              QStringLiteral("\" bol úspešne vykonaný !"));
      continue;
    }
    EXPECT_EQ(a.last(), QStringLiteral("Import obchodných partnerov nebol úspešný !"));
    if (k.sSprava[0])
      EXPECT_EQ(a[a.size() - 2], QStringLiteral("Súbor \"") + sSubor + QLatin1Char('"') + QString::fromUtf8(k.sSprava));
    else
      EXPECT_TRUE(a[a.size() - 2].startsWith(QStringLiteral("Chyba v súbore na riadku 1, stĺpec ")) &&
                  a[a.size() - 2].endsWith(QStringLiteral("\r\rSúbor: \"") + sSubor + QLatin1Char('"')))
          << a[a.size() - 2].toStdString();
  }
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.obchodni_partneri")).toInt(), 0);
}

// A partner CSV file is read and checked whole before its first record is written:
// a file in neither UTF-8 nor Windows-1250, with an unterminated quote, a record of
// another field count than the header or a header of other than 23 fields writes
// nothing. A file without records, or whose every record is refused, ends as a
// failed import. An empty
// street keeps the street, an empty ICO clears it, quoted fields are read, a name is
// cut to its column before it is told. The import builds no widget.
TEST(CIS_PartnerVymena, CsvImport) {
  const QByteArray sHlavicka = "ExterneID;Nazov;DoplnujuciNazov;Adresa;Obec;Psc;SkratenyNazov;DlhyNazov;ICO;DIC;ICDPH;IBAN;"
                               "SidloBanky;Telefon;Mobil;Email;Zastupca;Poznamka;PostaNazov;PostaDoplnujuciNazov;PostaAdresa;"
                               "PostaObec;PostaPSC\r\n";
  // A record of 23 fields: the external ID, the name and then fields 3 to 23.
  const auto riadok = [](const QByteArray& sId, const QByteArray& sNazov, const QByteArray& sZvysok = ";;;;;;;;;;;;;;;;;;;;") {
    return sId + ';' + sNazov + ';' + sZvysok + "\r\n";
  };
  const QByteArray sDlhy = QByteArray(45, 'D') + "KONIEC";
  const QString sUspech = QStringLiteral(" bol úspešne vykonaný !");
  const QString sNeuspech = QStringLiteral("Import obchodných partnerov nebol úspešný !");
  const struct {
    const char* sPopis;
    QByteArray aSubor;
    const char* sSprava; // the failure before the last message; null: the import succeeded
    const char* sPartneri; // name|street|town|ICO of each partner afterwards
  } aPripady[] = {
      {"Windows-1250 with diacritics", sHlavicka + riadok("W1", "\xcfurovi\xe8 \x8a\x9d" "astn\xfd", ";Hlavn\xe1 1;\x8eilina;;;;;;;;;;;;;;;;;;"),
       nullptr, "Ďurovič Šťastný|Hlavná 1|Žilina|"},
      {"UTF-8 with quotes; an empty street keeps it, an empty ICO clears it",
       sHlavicka + riadok("X1", "\"Alfa; \"\"A\"\"\"", ";Hlavn\xc3\xa1 1;;;;;12345678;;;;;;;;;;;;;;") +
           riadok("X1", "Alfa"),
       nullptr, "Alfa|Hlavná 1||"},
      {"a long name is cut", sHlavicka + riadok("L1", sDlhy), nullptr, "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|||"},
      {"an unterminated quote in the last record", sHlavicka + riadok("X1", "Alfa") + "X2;\"Beta;;;;;;;;;;;;;;;;;;;;;;\r\n",
       "Riadok 3 CSV súboru nemá ukončené úvodzovky !", ""},
      {"a record of 24 fields", sHlavicka + riadok("X1", "Alfa") + riadok("X2", "Beta", ";;;;;;;;;;;;;;;;;;;;;") +
                                  riadok("X3", "Gama"),
       "Riadok 3 CSV súboru má 24 stĺpcov, hlavička 23 !", ""},
      {"a header and no records", sHlavicka, " neobsahuje žiadneho partnera !", ""},
      {"a header of 22 fields", "a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v\r\nX1;Meno;;;;;;;;;;;;;;;;;;;;\r\n",
       "CSV súbor musí povinne obsahovať 23 stĺpcov podľa predpísaného formátu !", ""},
      {"neither UTF-8 nor Windows-1250", sHlavicka + riadok("X1", "Alfa\x81"),
       "CSV súbor nie je v kódovaní UTF-8 ani Windows-1250 !", ""},
      {"every record refused", sHlavicka + riadok(" ", "Bez ID") + riadok("X5", "Zl\xc3\xbd IBAN", ";;;;;;;;;SK31 1200;;;;;;;;;;;"),
       "Import partnera nebol úspešný !", ""},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sPopis);
    TPartnerClient c;
    QTemporaryDir dir;
    const QString sSubor = dir.filePath(QStringLiteral("partneri.csv"));
    Zapis(sSubor, k.aSubor);
    c.t.prompter.aMessages.clear();
    const TCreatedWidgets created;
    TCIS_PartnerVymena::Import(sSubor, false);
    EXPECT_EQ(created.Count(), 0);
    const QStringList a = c.Spravy();
    ASSERT_GE(a.size(), 2);
    if (k.sSprava) {
      EXPECT_EQ(a.last(), sNeuspech);
      // A message that starts with a blank follows the file's name.
      const QString sSprava = QString::fromUtf8(k.sSprava);
      EXPECT_EQ(a[a.size() - 2],
                sSprava.startsWith(u' ') ? QStringLiteral("Súbor \"") + sSubor + QLatin1Char('"') + sSprava : sSprava);
    } else {
      EXPECT_EQ(a.last(), QStringLiteral("Import obchodných partnerov zo súboru \"") + sSubor + QLatin1Char('"') + sUspech);
    }
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT coalesce(string_agg(s.nazov || '|' || coalesce(o.adresa, '') || '|' || "
                                     "coalesce(o.obec, '') || '|' || coalesce(o.ico, ''), ',' ORDER BY s.refer), '') "
                                     "FROM ksz.obchodni_partneri o JOIN ksz.subjekty s USING (cislo_subjektu)"))
                  .toString(),
              QString::fromUtf8(k.sPartneri));
    for (const QString& s : a)
      EXPECT_FALSE(s.contains(QChar(0xFFFD)) || s.contains(QLatin1String("KONIEC"))) << s.toStdString();
  }
}

// The file lies in the home folder at first; choosing CSV turns only its extension
// to ".csv", XML back to ".xml": folders and name keep their letters.
TEST(CIS_PartnerVymena, DialogFormatTurnsTheExtension) {
  TPartnerClient c;
  TFNC_ExpImpPartnerForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit({5, 0, 7}));
  TSYS_Field& subor = f.tblParams.FieldByName(QStringLiteral("SUBOR"));
  EXPECT_EQ(subor.AsString(), QDir::home().filePath(QStringLiteral("export_kolmar_partner.xml")));
  struct {
    const char *sSubor, *sCsv, *sXml;
  } aPripady[] = {
      {"/home/jana/Dokumenty/Export_Kolmar_Partner.XML", "/home/jana/Dokumenty/Export_Kolmar_Partner.csv",
       "/home/jana/Dokumenty/Export_Kolmar_Partner.xml"},
      {"/home/jana/Záloha.xml/Partneri.Xml", "/home/jana/Záloha.xml/Partneri.csv", "/home/jana/Záloha.xml/Partneri.xml"},
      {"/home/jana/Partneri", "/home/jana/Partneri", "/home/jana/Partneri"}, // no extension to turn
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sSubor);
    subor.SetAsString(QString::fromUtf8(k.sSubor));
    f.tblParams.FieldByName(QStringLiteral("FORMAT")).SetAsString(QStringLiteral("CSV"));
    EXPECT_EQ(subor.AsString(), QString::fromUtf8(k.sCsv));
    f.tblParams.FieldByName(QStringLiteral("FORMAT")).SetAsString(QStringLiteral("XML"));
    EXPECT_EQ(subor.AsString(), QString::fromUtf8(k.sXml));
  }
  bool bPocet = false;
  for (QRadioButton* p : f.PanelClient->findChildren<QRadioButton*>())
    bPocet = bPocet || p->text() == QStringLiteral("export označených partnerov do súboru (počet: 2)");
  EXPECT_TRUE(bPocet);
}

// The "..." button asks, in the dialog's title, for a file of the chosen format from
// the file typed: one to save for an export, one to open for an import; the answer
// becomes the file, a cancelled question keeps it.
TEST(CIS_PartnerVymena, DialogFileButtonAsksByDirectionAndFormat) {
  TPartnerClient c;
  TFNC_ExpImpPartnerForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit({}));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  auto* pSubor = f.findChild<QPushButton*>(QStringLiteral("btnSubor"));
  ASSERT_NE(pSubor, nullptr);
  auto klik = [&f](const QString& sText) {
    for (QRadioButton* p : f.PanelClient->findChildren<QRadioButton*>())
      if (p->text().startsWith(sText))
        return QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(6, p->height() / 2)); // on its circle
    ADD_FAILURE() << "no radio button " << sText.toStdString();
  };
  const QString sTitul = QStringLiteral("Export / import obchodných partnerov|");
  struct {
    const char *sSmer, *sFormat, *sOdpoved;
    bool bImport;
    QString sOtazka, sSubor;
  } aPripady[] = {
      {"export", "XML", "/tmp/partneri.xml", false,
       QDir::home().filePath(QStringLiteral("export_kolmar_partner.xml|XML súbory (*.XML)|*.XML")), "/tmp/partneri.xml"},
      {"import", "CSV", "/tmp/dodavatelia.csv", true, "/tmp/partneri.csv|CSV súbory (*.CSV)|*.CSV",
       "/tmp/dodavatelia.csv"},
      {"export", "CSV", "", false, "/tmp/dodavatelia.csv|CSV súbory (*.CSV)|*.CSV", "/tmp/dodavatelia.csv"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sOdpoved);
    klik(QLatin1String(k.sSmer));
    klik(QLatin1String(k.sFormat));
    c.t.prompter.aSaveQuestions.clear();
    c.t.prompter.aOpenQuestions.clear();
    (k.bImport ? c.t.prompter.aOpenFiles : c.t.prompter.aSaveFiles) << QString::fromUtf8(k.sOdpoved);
    QTest::mouseClick(pSubor, Qt::LeftButton);
    EXPECT_EQ(k.bImport ? c.t.prompter.aOpenQuestions : c.t.prompter.aSaveQuestions, QStringList{sTitul + k.sOtazka});
    EXPECT_TRUE((k.bImport ? c.t.prompter.aSaveQuestions : c.t.prompter.aOpenQuestions).isEmpty());
    EXPECT_EQ(f.tblParams.FieldByName(QStringLiteral("SUBOR")).AsString(), k.sSubor);
  }
}
