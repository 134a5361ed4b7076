#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

class TSYS_PrehladGridForm;

// The document exchange between two client databases of one firm: issued advance
// invoices (function 137), tax documents of received advances (138) and issued
// invoices (139) travel as an XML file whose root KOLMARX names the exporting firm
// (FIRMA) and holds the documents (HLAVICKA with their PARTNER and their lines
// POLOZKA) under the kind's collection element.
//
// The file is UTF-8 without a byte-order mark, one element per line ended by CR LF,
// two blanks of indentation per level, every value escaped, an empty value as a
// start tag directly followed by its end tag. Amounts are written with "." and a
// fixed number of decimals, dates as yyyy-mm-dd (an empty date stays empty), and
// they are read by these rules, never by the locale.
//
// The import accepts only a file of the working year's firm (ICO, DIČ, IČ DPH with
// every blank removed from both sides), only before the year's closing has begun,
// and imports each document in a transaction of its own: a document that fails
// leaves nothing behind, its partner's changes included, and the next one follows.
// The source number becomes the document's external ID, which refuses a second
// import of it and by which the tax documents find their advance invoices and the
// invoices the advances they draw.
class TUCT_VymenaDokladov {
public:
  enum class TDruh { ZalohoveFaktury = 137, DanoveDoklady = 138, Faktury = 139 };

  // The defaults the lines of imported issued invoices get (record numbers; 0: none).
  struct TPredvolby {
    int nUcet = 0, nUtvar = 0, nOkruh = 0;
  };

  // What the function's dialog tells it besides its parameters: the direction
  // chosen and the file. The dialog, a module's above this one, implements it.
  class TDialog {
  public:
    virtual bool JeImport() const = 0;
    virtual QString Subor() const = 0;

  protected:
    ~TDialog() = default;
  };

  // The function of the overview: import or export as its dialog (a TDialog, and
  // UCET, UTVAR, OKRUH of its parameters) says.
  static void Spusti(TSYS_PrehladGridForm& prehlad, TDruh nDruh);

  // The whole file of the documents aDoklady.
  static QByteArray Export(TDruh nDruh, const QList<int>& aDoklady);
  // Writes the file sSubor (its name folded to ASCII, the path written into sSubor)
  // under a temporary name renamed at the end; reports the outcome.
  static bool ExportDoSuboru(TDruh nDruh, const QList<int>& aDoklady, QString& sSubor);
  // Imports the file's documents into folder nZlozka of the working year; reports
  // every document and the outcome.
  static void Import(TDruh nDruh, const QString& sSubor, int nZlozka, const TPredvolby& predvolby);
  static void Import(TDruh nDruh, const QString& sSubor, int nZlozka) { Import(nDruh, sSubor, nZlozka, TPredvolby()); }
};
