#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>
#include <QString>

class TSYS_Field;

// One analytic dimension of a journal side (unit, activity, partner, pairing
// symbol, machine, material group, worker): its column, the letter by which the
// chart of accounts requires it (GetPovinnaAnalytika) and its place in a TUctStrana.
// The table holds each dimension once; every check that walks them takes them in
// its own order (a text of their letters) and words its refusals from the names
// here, so the messages of the journal line, the posting dialog, the internal
// document and the ledger row stay as each has them; the editors of a side are
// laid out from it too.
struct TUCT_Rozmer {
  const char* sPole;         // the column after "md_", "dal_" or in a ledger row: "utvar"
  QChar cPismeno;            // its letter in an account's required dimensions
  int TUctStrana::*pCislo;   // its record number in a side; null: the pairing symbol, a text
  const char* sPopis;        // the label of its editors: "Okruh:"
  const char* sNazov;        // what a refusal calls it: "okruh činnosti"
  const char* sNazovDialogu; // what the posting dialog's refusal calls it

  QString Pole() const { return QString::fromLatin1(sPole); }
  QString Popis() const { return QString::fromUtf8(sPopis); }
  QString Nazov() const { return QString::fromUtf8(sNazov); }
  bool JeText() const { return pCislo == nullptr; }
  // The account whose required dimensions are sAnalytika requires this one.
  bool JePovinny(const QString& sAnalytika) const { return sAnalytika.contains(cPismeno); }
  // Its value in side s, and whether that is none (0, or a text empty after trimming).
  bool Prazdny(const TUctStrana& s) const;
  // Whether field f of this dimension holds none, in the same sense.
  bool Prazdny(const TSYS_Field& f) const;
  QVariant Hodnota(const TUctStrana& s) const;
  void Zrus(TUctStrana& s) const;

  // Every dimension in the order of the journal's columns: unit, activity, partner,
  // pairing symbol, machine, material group, worker.
  static const QList<TUCT_Rozmer>& Vsetky();
  // The dimensions in the order of the letters sPoradie ("UOTZSPK").
  static QList<TUCT_Rozmer> Poradie(QStringView sPoradie);
};
