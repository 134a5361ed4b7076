/*
 * Writes chosen partners to an XML or CSV file and reads such files back into partner records. One
 * table, aHodnoty, drives both directions: its row order is the column order of the query and of
 * the CSV file, and its element names are those of the XML. An import parses the whole file into a
 * list of TPolozka first, then looks for an existing partner for each item and updates that one or
 * creates a new one. Outcomes are reported through SYS_Error, and the progress window is used when
 * there is one.
 */
#include "codelists/partners/CIS_PartnerVymena.h"

#include "codelists/partners/CIS_CsvCitac.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace {

// One value of a partner in the exchange files: its XML element, its CSV header
// name, what the export reads (o: the partner, s: its register row), the column the
// import writes and the most characters it keeps.
struct THodnota {
  const char* sElement;
  const char* sCsv;
  const char* sVyraz;
  const char* sStlpec;
  int nDlzka;
};

// The table size, the field count demanded of a CSV header and the length of TPolozka all come
// from this number; the text of the CSV error message repeats it by hand.
constexpr int nHodnot = 23;
// These are positions in aHodnoty. Moving or inserting a row there means changing them too, or the
// import would match partners by the wrong column.
constexpr int nExterneID = 0, nNazov = 1, nSkratenyNazov = 6, nICO = 8, nDIC = 9, nICDPH = 10;
constexpr int nDlzkaExterneID = 30;
constexpr int nTriedaPartnerov = 11, nZlozkaPartnerov = 11;

// The rows are addressed by position, so their order is part of the CSV format. The external ID is
// exported from the partner's register code but imported into externe_id, so a partner's code in
// the sending system becomes its external ID in the receiving one.
const std::array<THodnota, nHodnot> aHodnoty{{
    {"EXTERNE_ID", "ExterneID", "s.refer", "externe_id", nDlzkaExterneID},
    {"NAZOV", "Nazov", "s.nazov", "nazov", 40},
    {"NAZOV_DOD", "DoplnujuciNazov", "o.nazov2", "nazov2", 40},
    {"ADRESA", "Adresa", "o.adresa", "adresa", 40},
    {"OBEC", "Obec", "o.obec", "obec", 40},
    {"PSC", "Psc", "o.psc", "psc", 5},
    {"SKRATENY_NAZOV", "SkratenyNazov", "o.sknazov", "sknazov", 40},
    {"DLHY_NAZOV", "DlhyNazov", "o.dlhy_nazov", "dlhy_nazov", 255},
    {"ICO", "ICO", "o.ico", "ico", 10},
    {"DIC", "DIC", "o.dic", "dic", 14},
    {"ICDPH", "ICDPH", "o.icdph", "icdph", 14},
    {"IBAN", "IBAN", "o.iban", "iban", 40},
    {"SIDLO_BANKY", "SidloBanky", "o.sidlo_banky", "sidlo_banky", 40},
    {"TELEFON", "Telefon", "o.telefon", "telefon", 40},
    {"MOBIL", "Mobil", "o.mobil", "mobil", 40},
    {"EMAIL", "Email", "o.email", "email", 40},
    {"ZASTUPCA", "Zastupca", "o.zastupca", "zastupca", 40},
    {"POZNAMKA", "Poznamka", "o.poznamky", "poznamky", 1000},
    {"POSTA_NAZOV", "PostaNazov", "o.p_nazov", "p_nazov", 255},
    {"POSTA_NAZOV_DOD", "PostaDoplnujuciNazov", "o.p_nazov2", "p_nazov2", 255},
    {"POSTA_ADRESA", "PostaAdresa", "o.p_adresa", "p_adresa", 40},
    {"POSTA_OBEC", "PostaObec", "o.p_obec", "p_obec", 40},
    {"POSTA_PSC", "PostaPSC", "o.p_psc", "p_psc", 5},
}};

const QString sCrLf = QStringLiteral("\r\n");

// An item as read: a value that is missing leaves its column unchanged.
using TPolozka = std::array<std::optional<QString>, nHodnot>;


// A value in the XML file: control characters cannot stand in XML text.
QString XmlHodnota(const QString& s) {
  QString sBez;
  // Tab, line feed and carriage return are the control characters below 32 that XML 1.0 allows.
  // The rest are dropped before escaping, as a character reference would not make them legal
  // either.
  for (QChar c : s)
    if (c.unicode() >= 32 || c == u'\t' || c == u'\n' || c == u'\r')
      sBez += c;
  return XmlEscape(sBez);
}


TSYS_Result CitajPartnerov(const QList<int>& aPartneri) {
  QStringList aPolia;
  // Each expression gets the lower-cased element name as its alias, for example "o.nazov2 AS
  // nazov_dod". The result columns keep the table's order, which is why Export can read them by
  // index.
  for (const THodnota& h : aHodnoty)
    aPolia << QStringLiteral("%1 AS %2").arg(QString::fromLatin1(h.sVyraz), QString::fromLatin1(h.sElement).toLower());
  // The outer join keeps a partner that has no register row; its code and name are then null.
  return SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT ") + aPolia.join(QStringLiteral(", ")) +
      QStringLiteral(" FROM ksz.obchodni_partneri o LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = o.cislo_subjektu "
                     "WHERE o.cislo_subjektu IN ") +
      IntArrayToSQLList(aPartneri) + QStringLiteral(" ORDER BY s.refer"));
}

// The items of the partner XML file sSubor read as aData; raises EKolmar with the
// framework's XML message, or sets bStruktura when the file lacks KOLMARX or PARTNERI.
QList<TPolozka> CitajXml(const QByteArray& aData, const QString& sSubor, bool& bStruktura) {
  QXmlStreamReader xml(aData);
  QList<TPolozka> aPolozky;
  bool bKoren = false, bSkupina = false;
  int nUroven = 0;
  TPolozka polozka;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      // nUroven is the depth of the open element: 1 the root, 2 a group, 3 an item, 4 a value.
      // Names are compared only at their own depth, so an equal name deeper in the file is not
      // mistaken for one of them.
      ++nUroven;
      const QStringView sMeno = xml.name();
      if (nUroven == 1) {
        bKoren = sMeno == u"KOLMARX";
      } else if (nUroven == 2) {
        // Once a PARTNERI group has been seen the flag stays set, so a further group of another
        // name does not make the file fail the structure test.
        bSkupina = bSkupina || (bKoren && sMeno == u"PARTNERI");
      } else if (nUroven == 3 && bKoren && sMeno == u"ORG") {
        // Starting from an empty item keeps the values of the previous partner from leaking into
        // one that lacks them.
        polozka = {};
      } else if (nUroven == 4 && bKoren) {
        for (int i = 0; i < nHodnot; ++i)
          if (sMeno == QLatin1String(aHodnoty[i].sElement) && !polozka[i]) {
            // The first occurrence of an element wins: a second NAZOV in the same item finds its
            // place taken and is passed over. Text inside nested elements is joined into the
            // value.
            polozka[i] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            --nUroven; // readElementText consumed the end element
            break;
          }
      }
    } else if (xml.isEndElement()) {
      // The item is stored at its end tag, when its values have been read; the level is lowered
      // only afterwards, so the test still sees 3.
      if (nUroven == 3 && bKoren && xml.name() == u"ORG")
        aPolozky << polozka;
      --nUroven;
    }
  }
  // The reader's loop also ends on a malformed document, so the error must be checked before the
  // collected items are used.
  CheckXmlFile(xml, sSubor);
  bStruktura = !(bKoren && bSkupina);
  return aPolozky;
}

// An item of a CSV record: empty fields leave their column unchanged, but for the
// ICO, DIČ and IČ DPH, which an empty field clears.
TPolozka CsvPolozka(const QStringList& aPolia) {
  TPolozka polozka;
  // The external ID and name are also passed on when empty, so that a blank one is treated as a
  // blank value and not as a missing element. The index is within range because the header has 23
  // fields and a record with another count is refused while reading.
  for (int i = 0; i < nHodnot; ++i)
    if (i == nExterneID || i == nNazov || i == nICO || i == nDIC || i == nICDPH || !aPolia[i].trimmed().isEmpty())
      polozka[i] = aPolia[i];
  return polozka;
}

int NajdiPartnera(const char* sStlpec, const QString& sHodnota) {
  // The column name cannot be a bound parameter, so it is put into the text and must come from
  // aHodnoty; the value is bound. When several partners share the value, the one with the lowest
  // number is taken. Callers treat a result above 0 as found.
  return SYS_ConnectionForm->SQLConnect
      .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.obchodni_partneri WHERE %1 = :v ORDER BY cislo_subjektu LIMIT 1")
                 .arg(QString::fromLatin1(sStlpec)),
             {{QStringLiteral("v"), sHodnota}})
      .toInt();
}

// Imports one item through the partner's record; raises EKolmar with the item's failure.
void ImportujPolozku(TSYS_Zaznam& partner, TPolozka polozka) {
  // Both values are dereferenced right below, so their presence has to be tested first.
  if (!polozka[nExterneID])
    throw EKolmar(QStringLiteral("XML súbor musí povinne obsahovať položku EXTERNE_ID !"));
  if (!polozka[nNazov])
    throw EKolmar(QStringLiteral("XML súbor musí povinne obsahovať položku NAZOV !"));
  const QString sExterneID = *polozka[nExterneID];
  const QString sNazov = *polozka[nNazov];
  // The short name is required by the record. The substitute is also written when the item updates
  // an existing partner, replacing the short name it had.
  if (!polozka[nSkratenyNazov] || polozka[nSkratenyNazov]->trimmed().isEmpty())
    polozka[nSkratenyNazov] = sNazov;
  // The name as it will be stored: a file may hold a name of any length.
  SYS_Error->SetInfo(QStringLiteral("Import partnera - ID: ") + sExterneID + QStringLiteral("   NÁZOV: ") +
                     sNazov.left(aHodnoty[nNazov].nDlzka).trimmed());
  if (sExterneID.trimmed().isEmpty())
    throw EKolmar(QStringLiteral("Externé ID musí byť vždy vyplnený !"));
  // A long ID is refused, not cut like the other values: two IDs that differ only after the 30th
  // character would otherwise end up as the same partner.
  if (sExterneID.size() > nDlzkaExterneID)
    throw EKolmar(QStringLiteral("Externé ID ") + Uvodzovky(sExterneID) +
                  QStringLiteral(" je dlhšie ako %1 znakov !").arg(nDlzkaExterneID));
  // From here on these three hold a value, possibly an empty one. The search below can therefore
  // dereference them, and the write loop stores them even when empty. They are cut and trimmed as
  // they will be stored, so the search compares like with like.
  for (int i : {nICO, nDIC, nICDPH})
    polozka[i] = polozka[i].value_or(QString()).left(aHodnoty[i].nDlzka).trimmed();

  struct TKrok {
    int nHodnota;
    const char* sSprava;
  };
  int nCislo = 0;
  // The first match decides and the later keys are not tried. If the external ID is unknown but
  // the ICO belongs to partner 57, nCislo becomes 57 and the VAT and tax numbers are passed over.
  for (const TKrok& k : {TKrok{nExterneID, "Partner s externým ID "}, TKrok{nICO, "Partner s IČO "},
                         TKrok{nICDPH, "Partner s IČ DPH "}, TKrok{nDIC, "Partner s DIČ "}}) {
    const QString& sHodnota = *polozka[k.nHodnota];
    // An empty ICO, VAT number or tax number must not be searched for, as it could match any
    // partner whose column is empty.
    if (nCislo > 0 || (k.nHodnota != nExterneID && sHodnota.isEmpty()))
      continue;
    nCislo = NajdiPartnera(aHodnoty[k.nHodnota].sStlpec, sHodnota);
    if (nCislo > 0)
      SYS_Error->SetWarning(QString::fromUtf8(k.sSprava) + Uvodzovky(sHodnota) +
                            QStringLiteral(" už existuje, záznam bude aktualizovaný !"));
  }
  // The one record object is used for item after item, so it is loaded or reset here before any
  // field is set.
  if (nCislo > 0) {
    if (!partner.FRetrieve(nCislo))
      throw EKolmar(QStringLiteral("Chyba pri uložení partnera !"));
    partner.Hlavicka.Edit();
  } else if (!partner.FReset(nZlozkaPartnerov)) {
    throw EKolmar(QStringLiteral("Chyba pri uložení partnera !"));
  }
  // A value without content in the optional is skipped, which leaves the stored column as it was.
  // The external ID goes in untrimmed, exactly as it was searched for, so that the next import
  // finds it again. The others are cut first and trimmed second: of a 45-character name the first
  // 40 remain, less any blanks at the ends.
  for (int i = 0; i < nHodnot; ++i)
    if (polozka[i])
      partner.Pole(aHodnoty[i].sStlpec)
          .SetAsString(i == nExterneID ? sExterneID : polozka[i]->left(aHodnoty[i].nDlzka).trimmed());
  if (!partner.FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri uložení partnera !"));
  SYS_Error->SetInfo(QStringLiteral("Import partnera bol úspešne vykonaný !"));
}

void Progress(const QString& sCaption, int nPos) {
  if (!SYS_TeplomerForm)
    return;
  SYS_TeplomerForm->SetCaption(sCaption);
  SYS_TeplomerForm->SetPosition(nPos);
}

// Imports the items, each in a transaction of its own, so that a refused item is
// rolled back alone; the number of items imported.
int ImportujPolozky(const QList<TPolozka>& aPolozky) {
  // Creating the record through its class number gives the import the same record, with the same
  // checks, as any other saving of a partner.
  const std::unique_ptr<TSYS_Zaznam> pPartner = CreateTriedaZaznam(nTriedaPartnerov);
  const int n = int(aPolozky.size());
  int nImportovane = 0;
  for (int i = 0; i < n; ++i) {
    // The bar shows the share of items begun: with three items it goes to 33, 67 and 100.
    Progress(QStringLiteral("Import partnera - %1 z %2 ...").arg(i + 1).arg(n), int(RoundHalfUp(100.0 / n * (i + 1))));
    // A refused item makes the call return false; the loop reports it and goes on, so later
    // partners are still imported. The cause is passed on unchanged.
    if (SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                             [&] { ImportujPolozku(*pPartner, aPolozky[i]); }))
      ++nImportovane;
    else
      SYS_Error->SetFail(QStringLiteral("Import partnera nebol úspešný !"));
  }
  return nImportovane;
}

// The records of a partner CSV file, read whole before anything is written: a file
// in neither encoding, with an unterminated quote, a record of another field count
// than the header or a header of other than 23 fields raises EKolmar.
QList<TPolozka> CitajCsv(const QByteArray& aData) {
  TCIS_CsvCitac csv(aData, QLatin1Char(';'));
  // What is tested here is the number of header fields, not their names; the values are then taken
  // by position.
  if (csv.Hlavicka().size() != nHodnot)
    throw EKolmar(QStringLiteral("CSV súbor musí povinne obsahovať 23 stĺpcov podľa predpísaného formátu !"));
  QList<TPolozka> aPolozky;
  QStringList aPolia;
  while (csv.Dalsi(aPolia))
    aPolozky << CsvPolozka(aPolia);
  return aPolozky;
}

} // namespace

QByteArray TCIS_PartnerVymena::Export(const QList<int>& aPartneri, bool bXml) {
  // Both formats are built from this one result, so they hold the same partners in the same order.
  // Without any rows the XML has an empty PARTNERI group and the CSV just its header.
  const TSYS_Result r = CitajPartnerov(aPartneri);
  QStringList aRiadky;
  if (bXml) {
    aRiadky << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") << QStringLiteral("<KOLMARX>")
            << QStringLiteral("  <PARTNERI>");
    for (int nRow = 0; nRow < r.RowCount(); ++nRow) {
      aRiadky << QStringLiteral("    <ORG>");
      for (int i = 0; i < nHodnot; ++i) {
        const QString sElement = QString::fromLatin1(aHodnoty[i].sElement);
        // The external ID is written with its blanks, because the import compares it without
        // trimming.
        const QString s = i == nExterneID ? r.AsString(nRow, i) : r.AsString(nRow, i).trimmed();
        // Both arguments are passed in one call, which replaces them in a single pass. With two
        // chained calls, a "%1" or "%2" inside a partner's data could be taken for a placeholder.
        aRiadky << QStringLiteral("      <%1>%2</%1>").arg(sElement, XmlHodnota(s));
      }
      aRiadky << QStringLiteral("    </ORG>");
    }
    aRiadky << QStringLiteral("  </PARTNERI>") << QStringLiteral("</KOLMARX>");
  } else {
    QStringList aHlavicka;
    for (const THodnota& h : aHodnoty)
      aHlavicka << QString::fromLatin1(h.sCsv);
    aRiadky << aHlavicka.join(QLatin1Char(';'));
    for (int nRow = 0; nRow < r.RowCount(); ++nRow) {
      QStringList aPolia;
      for (int i = 0; i < nHodnot; ++i)
        aPolia << CsvValue(i == nExterneID ? r.AsString(nRow, i) : r.AsString(nRow, i).trimmed(), QLatin1Char(';'));
      aRiadky << aPolia.join(QLatin1Char(';'));
    }
  }
  // The last line is ended by CR LF as well, which joining alone would not do.
  return (aRiadky.join(sCrLf) + sCrLf).toUtf8();
}

bool TCIS_PartnerVymena::ExportDoSuboru(const QList<int>& aPartneri, QString& sSubor, bool bXml) {
  TSYS_WaitCursor cursor;
  SYS_Error->SetInfo(QStringLiteral("Zahájenie exportu obchodných partnerov ..."));
  try {
    // The contents are complete before WriteRawFile is entered, so a failing query does not touch
    // an existing file. The call may change sSubor, hence the success message below names the path
    // really written.
    WriteRawFile(sSubor, Export(aPartneri, bXml));
  } catch (...) {
    // The cause is reported first and the outcome second; the exception ends here and the caller
    // sees just false.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(QStringLiteral("Export obchodných partnerov nebol úspešný !"));
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Export obchodných partnerov do súboru ") + Uvodzovky(sSubor) +
                     QStringLiteral(" bol úspešne vykonaný !"));
  return true;
}

void TCIS_PartnerVymena::Import(const QString& sSuborIn, bool bXml) {
  TSYS_WaitCursor cursor;
  // A path pasted with quotation marks around it would not be found, so they are removed.
  const QString sSubor = QString(sSuborIn).remove(QLatin1Char('"'));
  SYS_Error->SetInfo(QStringLiteral("Zahájenie importu obchodných partnerov ..."));
  if (SYS_TeplomerForm) {
    SYS_TeplomerForm->BeginProgress();
    Progress(QStringLiteral("Import partnerov ..."), 1);
  }
  // This has to run on each way out below, or the progress window would be left open.
  const auto koniec = [] {
    if (SYS_TeplomerForm)
      SYS_TeplomerForm->EndProgress();
  };
  try {
    QFile f(sSubor);
    // isFile also turns away a directory; a file that exists but cannot be opened gets the same
    // message.
    if (!QFileInfo(sSubor).isFile() || !f.open(QIODevice::ReadOnly))
      throw EKolmar(QStringLiteral("Súbor ") + Uvodzovky(sSubor) + QStringLiteral(" neexistuje, import bude prerušený !"));
    const QByteArray aData = f.readAll();
    QList<TPolozka> aPolozky;
    if (bXml) {
      bool bStruktura = false;
      aPolozky = CitajXml(aData, sSubor, bStruktura);
      if (bStruktura)
        throw EKolmar(QStringLiteral("Súbor ") + Uvodzovky(sSubor) +
                      QStringLiteral(" obsahuje nesprávnu štruktúru pre import partnerov, funkcia bude prerušená !"));
    } else {
      aPolozky = CitajCsv(aData);
    }
    // A file without items, or whose every item was refused, has not been imported.
    if (aPolozky.isEmpty())
      throw EKolmar(QStringLiteral("Súbor ") + Uvodzovky(sSubor) + QStringLiteral(" neobsahuje žiadneho partnera !"));
    // Each refused item has already reported its reason, so EAbort ends the import without a
    // further cause. Its handler must stand before the general one, which would add a text. One
    // imported item is enough for the import to count as done.
    if (ImportujPolozky(aPolozky) == 0)
      throw EAbort();
  } catch (const EAbort&) {
    koniec();
    SYS_Error->SetFail(QStringLiteral("Import obchodných partnerov nebol úspešný !"));
    return;
  } catch (...) {
    koniec();
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(QStringLiteral("Import obchodných partnerov nebol úspešný !"));
    return;
  }
  koniec();
  SYS_Error->SetInfo(QStringLiteral("Import obchodných partnerov zo súboru ") + Uvodzovky(sSubor) +
                     QStringLiteral(" bol úspešne vykonaný !"));
}

void TCIS_PartnerVymena::FExpImpPartner(TSYS_PrehladGridForm& prehlad) {
  TFNC_ParamForm& dialog = *prehlad.frmParam;
  dialog.bShowNoError = true;
  QString sSubor = dialog.tblParams.FieldByName(QStringLiteral("SUBOR")).AsString();
  // Anything but "CSV" means XML, and below anything but "I" means export, so an empty parameter
  // exports XML.
  const bool bXml = dialog.tblParams.FieldByName(QStringLiteral("FORMAT")).AsString() != QLatin1String("CSV");
  if (dialog.tblParams.FieldByName(QStringLiteral("SMER")).AsString() == QLatin1String("I")) {
    Import(sSubor, bXml);
    return;
  }
  QList<int> aPartneri;
  // Entries that are not positive are no partner numbers and are left out of the query.
  for (int n : prehlad.aSubjekty)
    if (n > 0)
      aPartneri << n;
  ExportDoSuboru(aPartneri, sSubor, bXml);
}
