#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QStringList>

struct TREP_SuhrnnyVykaz;

// The e-filing XML of the EC sales list, line by line.
class TREP_SuhrnnyXml {
public:
  // The form in force from 2020 ("SVDPHv20"): values escaped, pages of 12 records
  // each followed by the 12 parts of the second section its schema requires.
  static QStringList Riadky2020(const TREP_SuhrnnyVykaz& v);
  // The form of 2010 to 2019 ("SVDPH-10"), also written for earlier years: values
  // in CDATA sections, quarters in Roman numerals, the number of pages, pages of 27
  // records each opened by its page mark.
  static QStringList Riadky2010(const TREP_SuhrnnyVykaz& v);

  // The kind code of the file name: "R", "O" or "D".
  static QString Druh(int nDruh);
  // A whole-euro amount: no decimals, no separators, a minus sign before a negative.
  static QString Suma(const Currency& c);
  // The country code and the number of a VAT number: its first two characters and
  // the rest (at most 20) when it begins with a capital letter A to Z, else no code
  // and the whole text.
  static QString KodStatu(const QString& sICDPH);
  static QString IdCislo(const QString& sICDPH);
  // A telephone as the forms split it: up to the first "/", and at most 8
  // characters after it (the first 8 without a "/").
  static QString Predcislie(const QString& sTelefon);
  static QString Cislo(const QString& sTelefon);
};
