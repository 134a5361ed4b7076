#pragma once
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>
#include <utility>

// How the payroll tax statements' official forms take their values in FDF: an
// amount as a whole-euro field and a cents field, a signed amount with a sign
// field before them, a date as day, month and year fields, a text in upper case.
class TREP_FdfPolia {
public:
  // An amount with two decimals and the decimal comma: "1234,56", "-7,00".
  static QString Ciarka(const Currency& c);
  // An amount's euro and cent parts ("1234" and "56", "-7" and "00"), both empty
  // for 0,00.
  static std::pair<QString, QString> Casti(const Currency& c);
  // A box of the form: "x" when ticked.
  static QString Znak(bool b);
  static QString Dve(int n);
  // A phone as the form takes it: the text before the first "/" and up to eight
  // characters after it (all of it without "/"), blanks kept.
  static std::pair<QString, QString> Telefon(const QString& s);

  // An amount's two fields: the euro part under sPole, the cents under sPole + sCenty.
  static void Suma(TSYS_FdfSubor& f, const QString& sPole, const Currency& c, const char* sCenty = "d");
  // A signed amount: the sign field sPole + "z" ("-", "+", empty for 0), then the
  // parts of the absolute amount.
  static void SumaZnak(TSYS_FdfSubor& f, const QString& sPole, const Currency& c);
  // A date's fields sPole + "_den", "_mes" and "_rok" (four digits), all three
  // empty for a null date.
  static void Datum(TSYS_FdfSubor& f, const QString& sPole, const QDate& d);
  // A text of the dialog or the firm: in upper case, escaped.
  static void Text(TSYS_FdfSubor& f, const QString& sPole, const QString& s);

  // Who files the statement, as a request form names it: the business name, else
  // "surname first-name" and ", title" when there is one.
  static QString Subjekt(const QString& sObchodne, const QString& sPriezvisko, const QString& sMeno,
                         const QString& sTitul);
  // The street and the house number of a request form: each upper-cased and
  // escaped, a blank between them.
  static QString Ulica(const QString& sUlica, const QString& sCislo);
  // The frame of a statement's page form and of its request: "]", "/F" and "/ID"
  // five blanks in, the root on one line.
  static TSYS_FdfSubor::TRamec RamecStrany();
};
