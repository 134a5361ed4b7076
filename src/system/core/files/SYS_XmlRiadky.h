#pragma once
#include <QString>
#include <QList>
#include <QStringList>
#include <utility>

// The lines of a statutory e-filing XML: the declaration, the root ("dokument" with
// its schema location unless named otherwise), one element per line. Every value is made safe for its
// place: inside a CDATA section (bCData) "<" and ">" are removed and nothing else
// is replaced, so that "]]>" cannot occur; in plain text it is escaped (XmlEscape).
// An element with children has its start and end tag on lines of their own, each
// level indented by one more sOdsadenie.
class TSYS_XmlRiadky {
public:
  explicit TSYS_XmlRiadky(bool bCData, const QString& sOdsadenie = QStringLiteral("\t"));
  // The root sKoren with its attributes sAtributy (trusted text of the program's
  // own, such as xmlns="..."), in the first column.
  TSYS_XmlRiadky(bool bCData, const QString& sOdsadenie, const QString& sKoren, const QString& sAtributy);

  // A start tag at the current depth; its children one level deeper.
  TSYS_XmlRiadky& Zaciatok(const QString& sPrvok);
  TSYS_XmlRiadky& Koniec(const QString& sPrvok);
  // An element with its value on one line; sAtributy (trusted text of the
  // program's own, such as ukazovatel="4301") after its name.
  TSYS_XmlRiadky& Prvok(const QString& sPrvok, const QString& sHodnota, const QString& sAtributy = {});
  // An element with its value as plain escaped text whatever the document's kind
  // (a date among the CDATA sections of a form that has it so).
  TSYS_XmlRiadky& Text(const QString& sPrvok, const QString& sHodnota);
  // An element without content: self-closing ("<x/>"), or with bPar its start tag
  // directly followed by its end tag ("<x></x>").
  TSYS_XmlRiadky& Prazdny(const QString& sPrvok, bool bPar = false);
  // An element without content whose data are its attributes: its name, each
  // attribute as name="value" followed by one blank, then "/>". Values are escaped
  // (XmlEscape) also in a CDATA document, attributes having no CDATA. The names are
  // views of the program's own literals (u"F"), which outlive the call.
  using TAtributy = QList<std::pair<QStringView, QString>>;
  TSYS_XmlRiadky& Atributy(const QString& sPrvok, const TAtributy& aAtributy);
  // The depth of the next line: 0 the first column, n that many levels.
  TSYS_XmlRiadky& Hlbka(int n);
  // A line written as it is (the header's start with its two blanks).
  TSYS_XmlRiadky& Riadok(const QString& s);

  // Every line, the root's end tag the last.
  QStringList Riadky() const;

  // The same element of attributes, with bMedzera false "/>" directly after the last
  // attribute's closing quote (the forms whose lines have no blank there).
  TSYS_XmlRiadky& Atributy(const QString& sPrvok, const TAtributy& aAtributy, bool bMedzera);

private:
  QString Odsadenie() const;
  QString Hodnota(const QString& s) const;

  bool bCData;
  QString sOdsadenie;
  QString sKoren;
  int nHlbka = 0;
  QStringList aRiadky;
};
