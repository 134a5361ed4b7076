#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Function 133: the marked pension insurance record sheets in one file of the
// agency's schema (root spELDPZec): the employer, the sending date and the contact
// of the first sheet, a sheet element with its yearly lines for each. Amounts of
// the crown years are whole, from 2009 with cents. A sheet without the birth date or
// the relation's start refuses the whole file before its first byte.
class TMZD_ExportELDP {
public:
  // The file's lines for the sheets aZaznamy in their order, the namespace sMenny.
  // Raises EKolmar on a refusal or a database error.
  static QStringList Riadky(const QString& sMenny, const QList<int>& aZaznamy);
  // The file XML/<database>_eldp_<dd-mm-yyyy-hh-nn-ss>.xml of the program folder;
  // its path, empty after a reported failure (an older file stays).
  static QString Exportuj(const QList<int>& aZaznamy);
};
