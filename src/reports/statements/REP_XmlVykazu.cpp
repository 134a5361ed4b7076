/*
 * Collects an XML document line by line: the constructor writes the declaration and the root's
 * start tag, the chained calls append, and Riadky closes the root. The depth nHlbka is the only
 * state between calls, so each Zaciatok needs its Koniec with the same name; nothing checks this.
 */
#include "reports/statements/REP_XmlVykazu.h"

#include "system/core/SYS_ExportRoutines.h"

TREP_XmlVykazu::TREP_XmlVykazu(bool bCData) : bCData(bCData) {
  aRiadky << QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)")
          << QStringLiteral(R"(<dokument xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                            R"(xsi:noNamespaceSchemaLocation="universal.xsd">)");
}

QString TREP_XmlVykazu::Odsadenie() const { return QString(nHlbka, u'\t'); }

QString TREP_XmlVykazu::Hodnota(const QString& s) const {
  if (!bCData)
    return XmlEscape(s);
  // With bCData the text "a<b> & c" becomes "ab & c" inside the section.
  return QStringLiteral("<![CDATA[") + QString(s).remove(u'<').remove(u'>') + QStringLiteral("]]>");
}

TREP_XmlVykazu& TREP_XmlVykazu::Zaciatok(const QString& sPrvok) {
  aRiadky << Odsadenie() + u'<' + sPrvok + u'>';
  ++nHlbka;
  return *this;
}

TREP_XmlVykazu& TREP_XmlVykazu::Koniec(const QString& sPrvok) {
  // The depth goes down before the line is written, so the end tag stands under its start tag; a
  // surplus Koniec stays at the first column.
  nHlbka = qMax(0, nHlbka - 1);
  aRiadky << Odsadenie() + QStringLiteral("</") + sPrvok + u'>';
  return *this;
}

TREP_XmlVykazu& TREP_XmlVykazu::Prvok(const QString& sPrvok, const QString& sHodnota, const QString& sAtributy) {
  const QString sZaciatok = sAtributy.isEmpty() ? sPrvok : sPrvok + u' ' + sAtributy;
  aRiadky << Odsadenie() + u'<' + sZaciatok + u'>' + Hodnota(sHodnota) + QStringLiteral("</") + sPrvok + u'>';
  return *this;
}

TREP_XmlVykazu& TREP_XmlVykazu::Hlbka(int n) {
  nHlbka = n;
  return *this;
}

TREP_XmlVykazu& TREP_XmlVykazu::Riadok(const QString& s) {
  aRiadky << s;
  return *this;
}

// The end tag is added to a copy, so Riadky can be called again, or more lines appended, without
// closing the root twice.
QStringList TREP_XmlVykazu::Riadky() const { return aRiadky + QStringList{QStringLiteral("</dokument>")}; }
