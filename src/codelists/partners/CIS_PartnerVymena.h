#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

class TSYS_PrehladGridForm;

// The partner exchange files, XML and CSV: the export of chosen partners and the
// import that matches each incoming partner by its external ID, ICO, VAT number
// and tax number, in that order, and saves it through the partner's record, each
// item in a transaction of its own.
//
// Every exchange file of the system is UTF-8 without a byte-order mark, lines ended
// by CR LF, with the XML declaration, the root KOLMARX and under it groups of items
// (partners: KOLMARX\PARTNERI\ORG), indented by two blanks per level, a value
// element on one line.
class TCIS_PartnerVymena {
public:
  // Function 134 of the partners' overview: the branch its dialog chose.
  static void FExpImpPartner(TSYS_PrehladGridForm& prehlad);

  // The whole file of the partners aPartneri, in code order.
  static QByteArray Export(const QList<int>& aPartneri, bool bXml);
  // Writes the file sSubor (its name folded to ASCII, the path written into
  // sSubor); reports the outcome. The old file stays when the export fails.
  static bool ExportDoSuboru(const QList<int>& aPartneri, QString& sSubor, bool bXml);
  // Imports the file; reports each item and the outcome. The file is read and checked
  // whole first (a CSV file's encoding, quotes and field counts, an XML file's
  // structure): a file that fails writes nothing. A file whose every item was
  // refused ends as a failed import.
  static void Import(const QString& sSubor, bool bXml);
};
