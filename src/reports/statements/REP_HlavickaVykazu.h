#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TSYS_XmlRiadky;

// What the header of a statement export says, gathered from the dialog and the
// firm's data of the working year, with the forms both its files write it in.
struct TREP_HlavickaVykazu {
  int nRok = 0;        // the working year
  int nMesiac = 1;     // the last month of the period
  int nMesiacPred = 12; // the last month of the previous period (in the year before)
  QString sZav1;       // "riadna", "mimoriadna" or "priebežná"
  QString sZav2;       // "zostavená"/"schválená" or "malá"/"veľká"
  QDate dZostaveny, dSchvaleny; // null: not ticked
  QString sNace;
  bool bBezKonverzie = false; // the firm's name as stored, not in capital letters

  // The firm's values (ksz.firma of the working year).
  QString sDic, sIco, sNazov, sNazov2, sUlica, sCislo, sPsc, sObec, sTelefon, sFax, sEmail, sZrNazov, sZrCislo;
  // Reads the firm's values above.
  void CitajFirmu();

  // The statement date: the last day of the month of the working year.
  QDate Datum() const;
  // The SK NACE code without "." in its three parts: characters 1-2, 3-4 and 5.
  QStringList Nace() const;
  QString Ico() const;
  // The firm's name line (1, 2), in capital letters unless bBezKonverzie.
  QString Nazov(int n) const;
};

// A statement's amount: the whole euros in plain digits, "-" before a negative
// one, the empty text for 0.
QString SumaVykazu(const Currency& c);
// Two digits with a leading zero.
QString DveCislice(int n);
// The telephone or fax number split at its first "/": the text before it and at
// most eight characters after it (no "/": nothing before and the first eight).
QStringList Predvolba(const QString& sCislo);
// The elements every statement's e-filing header begins with (datumK, dic, ico,
// skNace) and ends with (datZostavenia, datSchvalenia); datumK is dDatum, when
// given, else the statement date of the header's month.
void XmlIdentifikacia(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h, const QDate& dDatum = {});
void XmlDatumy(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h);
// A period sPrvok of year nRok from January ("01") to month nDo, two digits each.
void XmlObdobie(TSYS_XmlRiadky& x, const QString& sPrvok, int nRok, int nDo);
// The entity's name and seat (uctJednotka); the financial statements name their
// commercial register entry in the seat too, before the telephone.
void XmlUctJednotka(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h, bool bObchodnyRegister);
