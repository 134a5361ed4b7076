#pragma once
#include <QString>
#include <QStringList>

// The lines of a statement's e-filing XML: the declaration, the root "dokument"
// with its schema location, one element per line. Every value is made safe for
// its place: inside a CDATA section (bCData) "<" and ">" are removed and nothing
// else is replaced, so that "]]>" cannot occur; in plain text it is escaped
// (XmlEscape). An element with children has its start and end tag on lines of
// their own.
class TREP_XmlVykazu {
public:
  explicit TREP_XmlVykazu(bool bCData);

  // A start tag at the current depth; its children one tab deeper.
  TREP_XmlVykazu& Zaciatok(const QString& sPrvok);
  TREP_XmlVykazu& Koniec(const QString& sPrvok);
  // An element with its value on one line; sAtributy (trusted text of the
  // program's own, such as ukazovatel="4301") after its name.
  TREP_XmlVykazu& Prvok(const QString& sPrvok, const QString& sHodnota, const QString& sAtributy = {});
  // The depth of the next line: 0 the first column, n that many tabs.
  TREP_XmlVykazu& Hlbka(int n);
  // A line written as it is (the header's start with its two blanks).
  TREP_XmlVykazu& Riadok(const QString& s);

  // Every line, the root's end tag the last.
  QStringList Riadky() const;

private:
  QString Odsadenie() const;
  QString Hodnota(const QString& s) const;

  bool bCData;
  int nHlbka = 0;
  QStringList aRiadky;
};
