/*
 * Collects an XML document as a list of lines, without line ends, through chained calls. The
 * constructor writes the declaration and the root's start tag, and Riadky returns the list with
 * the root's end tag added. Zaciatok and Koniec move the shared depth from which the other element
 * methods take their indentation; whether the tags pair up is left to the caller.
 */
#include "system/core/files/SYS_XmlRiadky.h"

#include "system/core/text/SYS_ExportRoutines.h"

TSYS_XmlRiadky::TSYS_XmlRiadky(bool bCData, const QString& sOdsadenie)
    : TSYS_XmlRiadky(bCData, sOdsadenie, QStringLiteral("dokument"),
                     QStringLiteral(R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                                    R"(xsi:noNamespaceSchemaLocation="universal.xsd")")) {}

TSYS_XmlRiadky::TSYS_XmlRiadky(bool bCData, const QString& sOdsadenie, const QString& sKoren, const QString& sAtributy)
    : bCData(bCData), sOdsadenie(sOdsadenie), sKoren(sKoren) {
  aRiadky << QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)")
          << u'<' + sKoren + (sAtributy.isEmpty() ? QString() : u' ' + sAtributy) + u'>';
}

QString TSYS_XmlRiadky::Odsadenie() const { return sOdsadenie.repeated(nHlbka); }

QString TSYS_XmlRiadky::Hodnota(const QString& s) const {
  if (!bCData)
    return XmlEscape(s);
  // Dropping "<" and ">" means "]]>" cannot occur inside and end the section early: "a<b>&c" is
  // stored as "ab&c".
  return QStringLiteral("<![CDATA[") + QString(s).remove(u'<').remove(u'>') + QStringLiteral("]]>");
}

TSYS_XmlRiadky& TSYS_XmlRiadky::Zaciatok(const QString& sPrvok) {
  aRiadky << Odsadenie() + u'<' + sPrvok + u'>';
  ++nHlbka;
  return *this;
}

TSYS_XmlRiadky& TSYS_XmlRiadky::Koniec(const QString& sPrvok) {
  // Lowered before the line is built, so the end tag lines up with its start tag.
  nHlbka = qMax(0, nHlbka - 1);
  aRiadky << Odsadenie() + QStringLiteral("</") + sPrvok + u'>';
  return *this;
}

TSYS_XmlRiadky& TSYS_XmlRiadky::Prvok(const QString& sPrvok, const QString& sHodnota, const QString& sAtributy) {
  // The attributes are written as given, so their values must already be escaped. The end tag uses
  // the bare name.
  const QString sZaciatok = sAtributy.isEmpty() ? sPrvok : sPrvok + u' ' + sAtributy;
  aRiadky << Odsadenie() + u'<' + sZaciatok + u'>' + Hodnota(sHodnota) + QStringLiteral("</") + sPrvok + u'>';
  return *this;
}

TSYS_XmlRiadky& TSYS_XmlRiadky::Text(const QString& sPrvok, const QString& sHodnota) {
  // Escaped even when the object writes its other values as CDATA.
  aRiadky << Odsadenie() + u'<' + sPrvok + u'>' + XmlEscape(sHodnota) + QStringLiteral("</") + sPrvok + u'>';
  return *this;
}

TSYS_XmlRiadky& TSYS_XmlRiadky::Prazdny(const QString& sPrvok, bool bPar) {
  aRiadky << Odsadenie() + u'<' + sPrvok + (bPar ? QStringLiteral("></") + sPrvok + u'>' : QStringLiteral("/>"));
  return *this;
}

TSYS_XmlRiadky& TSYS_XmlRiadky::Atributy(const QString& sPrvok, const TAtributy& aAtributy) {
  return Atributy(sPrvok, aAtributy, true);
}

TSYS_XmlRiadky& TSYS_XmlRiadky::Hlbka(int n) {
  nHlbka = n;
  return *this;
}

TSYS_XmlRiadky& TSYS_XmlRiadky::Riadok(const QString& s) {
  aRiadky << s;
  return *this;
}

// Added to a copy, so the object can take further lines afterwards.
QStringList TSYS_XmlRiadky::Riadky() const { return aRiadky + QStringList{QStringLiteral("</") + sKoren + u'>'}; }

TSYS_XmlRiadky& TSYS_XmlRiadky::Atributy(const QString& sPrvok, const TAtributy& aAtributy, bool bMedzera) {
  QString s = Odsadenie() + u'<' + sPrvok + u' ';
  s.reserve(s.size() + 24 * aAtributy.size());
  for (const auto& [sNazov, sHodnota] : aAtributy) {
    s += sNazov;
    s += QLatin1String("=\"");
    s += XmlEscape(sHodnota);
    s += QLatin1String("\" ");
  }
  // Each attribute leaves a blank behind it: with bMedzera the line ends `x="1" />`, without it
  // `x="1"/>`. An empty list keeps the blank after the name either way.
  if (!bMedzera && !aAtributy.isEmpty())
    s.chop(1);
  s += QLatin1String("/>");
  aRiadky << s;
  return *this;
}
