#pragma once
#include <QString>

// What an issued or a received invoice was owing on a date, as the letters to a
// partner print it: its unpaid amount now plus what was paid on it later. The
// payments are read by a lateral join of the header's alias; the amounts in the
// invoice's currency and in euro are expressions over both.
class TREP_OtvorenaSuma {
public:
  // Which payments of the day itself were not yet made: a reminder issued on a day
  // does not know that day's payments, a balance at the end of a day knows them.
  enum class TDen { Neuhradeny, Uhradeny };

  // "LEFT JOIN LATERAL": the later payments of the invoice sAlias, their sums in the
  // invoice's currency and in euro, as of the date given by the SQL text sDatum.
  static QString Uhrady(const QString& sAlias, const QString& sDatum, TDen nDen);
  // The amount owing in the invoice's currency and in euro; empty values are 0.
  static QString SumaCM(const QString& sAlias);
  static QString Suma(const QString& sAlias);
};
