#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>

// An FDF file that fills an official form in the PDF viewer: the header, the field
// lines, the form's path and the document's ID, the trailer, lines ended by CR LF,
// in code page Windows-1250 whatever the workstation's. The forms' files differ in
// the indentation of their lines and in the trailer's layout (TRamec); each Part's
// own is kept byte for byte.
class TSYS_FdfSubor {
public:
  // What follows the fields: sOdsadenie before "/F (" and "/ID [ ", then aKoniec.
  struct TRamec {
    QString sOdsadenie;
    QStringList aKoniec;
    // The ID's array closes on a line of its own ("  ]"), not after the ID.
    bool bIdZvlast = false;
    // The line that closes the fields' array.
    QString sKoniecPoli = QStringLiteral("    ]");
    // What stands before "/ID [ " where it is not sOdsadenie.
    QString sOdsadenieId{};
  };
  // The frame of the financial statements' forms: five blanks, "<</Root 1 0 R >>".
  static TRamec RamecVykazov();
  // The frame of the VAT forms: four blanks, the root on a line of its own.
  static TRamec RamecDPH();
  // The frame of the VAT return's form: that of the VAT forms, the ID's array
  // closed on the next line.
  static TRamec RamecPriznaniaDPH();

  // sOdsadenie: what stands before "<< /V (" of every field line.
  explicit TSYS_FdfSubor(const QString& sOdsadenie = QStringLiteral("        "));

  // A field; its value goes through StrToFDF unless bFdf is false (a value the
  // program composed of digits and codes), so that no parenthesis ends it.
  TSYS_FdfSubor& Pole(const QString& sPole, const QString& sHodnota, bool bFdf = true);
  // A value written as stored (a tax number, an account number the user typed) with
  // only its parentheses and backslashes escaped: an unpaired parenthesis would end the
  // value early, a backslash would start an escape, and the viewer would read the
  // following fields wrongly.
  static QString Doslovne(const QString& s);
  // A field line with sOdsadenie of its own (a child of a field node).
  TSYS_FdfSubor& Pole(const QString& sOdsadenie, const QString& sPole, const QString& sHodnota, bool bFdf);
  // The line of the program that printed the form, after sOdsadenie.
  TSYS_FdfSubor& Tlac(const QString& sOdsadenie);
  // A line written as it is (a field node's start and end).
  TSYS_FdfSubor& Riadok(const QString& s);

  // The file's bytes: the fields, the form at sFormular (its "\" doubled), the ID
  // sId ("<...><...>") and the frame's end.
  QByteArray Obsah(const QString& sFormular, const QString& sId, const TRamec& ramec = RamecVykazov()) const;

  // The fields of an FDF file as written here: each value with the field's fully
  // qualified name (the names of the nodes above it joined by "."), in file order.
  static QList<std::pair<QString, QString>> Polia(const QByteArray& aObsah);
  // The ID of the PDF form at sPdf as an FDF names it ("<...><...>", 32 lower-case
  // hexadecimal digits each): the last /ID of its trailers, which a form updated in
  // place keeps last; 32 zeros twice for a missing file or one without an ID.
  static QString IdFormulara(const QString& sPdf);

private:
  QString sOdsadenie;
  QStringList aRiadky;
};
