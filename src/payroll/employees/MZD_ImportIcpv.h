#pragma once
#include <QString>

// The import of the identification numbers of employment relationships (IČPV) into
// the contract lines from a CSV file: a header line, then per line, separated by
// ";", the birth number, a field not used, the start and the end ("dd.mm.yyyy"; an
// empty end: the relationship lasts) and the number. A line fills the first
// contract line of the employee of that birth number with exactly that start and
// end whose number is still empty; one that finds none only warns, as does one of
// fewer than five fields or with a number that is not the twelve digits the Social
// Insurance Agency gives (skipped, naming its line of the file). The run is one
// transaction: any other failure (no such file, a file without a data line, a last
// line the file's end cuts before it is whole, a date that is none) stops it with
// nothing stored. Every step is reported through SYS_Error into the function log.
class TMZD_ImportIcpv {
public:
  static constexpr int nDlzkaIcpv = 12;

  // Imports the file named sSubor (double quotation marks dropped); false when the
  // run failed and was rolled back.
  static bool Importuj(const QString& sSubor);

private:
  // Line nRiadok of the file: fills or warns; raises for a date that is none.
  static void Riadok(int nRiadok, const QStringList& aPolia);
};
