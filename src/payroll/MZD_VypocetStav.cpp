/*
 * Reads columns of the contract row nSelM in QSelM by name, and counts marked days. A column the
 * list lacks raises an error, while a null amount or number reads as zero.
 */
#include "payroll/MZD_VypocetStav.h"

#include "system/core/SYS_Error.h"

namespace {

// The column of the contract list; a list without it is a fault of the program.
int Stlpec(const TSYS_Result& r, const char* sStlpec) {
  const int n = r.Column(QString::fromLatin1(sStlpec));
  if (n < 0)
    throw EKolmar(QStringLiteral("Stĺpec %1 v zozname zmlúv neexistuje.").arg(QString::fromLatin1(sStlpec)));
  return n;
}

} // namespace

QString TMZD_VypocetStav::Zmluva(const char* sStlpec) const {
  // Surrounding blanks are cut, so "A " reads as "A".
  return QSelM.AsString(nSelM, Stlpec(QSelM, sStlpec)).trimmed();
}

QDate TMZD_VypocetStav::ZmluvaDatum(const char* sStlpec) const {
  return QSelM.AsDate(nSelM, Stlpec(QSelM, sStlpec));
}

Currency TMZD_VypocetStav::ZmluvaSuma(const char* sStlpec) const {
  const int n = Stlpec(QSelM, sStlpec);
  return QSelM.IsNull(nSelM, n) ? Currency() : QSelM.AsCurrency(nSelM, n);
}

int TMZD_VypocetStav::ZmluvaCislo(const char* sStlpec) const {
  const int n = Stlpec(QSelM, sStlpec);
  return QSelM.IsNull(nSelM, n) ? 0 : int(QSelM.AsInteger(nSelM, n));
}

int TMZD_VypocetStav::Pocet(const TMZD_Dni& a) {
  int n = 0;
  // A day is its own index: element 0 is skipped and the array must reach 31. Marks on days 1, 2
  // and 31 give 3.
  for (int d = 1; d <= 31; ++d)
    n += a[size_t(d)] ? 1 : 0;
  return n;
}
