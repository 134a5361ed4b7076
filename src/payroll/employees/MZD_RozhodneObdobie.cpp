/*
 * Adds up one monthly value of an employee's contract over a date range in a single query. A
 * failure is reported through SYS_Error and comes back as false, so callers need no exception
 * handling.
 */
#include "payroll/employees/MZD_RozhodneObdobie.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Result.h"

bool TMZD_RozhodneObdobie::Sucet(const QString& sTabulka, const QString& sVyraz, int nPracovnik, int nZmluva,
                                 const QDate& dOd, const QDate& dDo, Currency& nSucet) {
  // An invalid date becomes 0. For 15.1.2024 to 14.4.2024 the bounds are 20240115 and 20240414;
  // April tests as 20240415 and stays out.
  const auto Cislo = [](const QDate& d) { return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0; };
  try {
    // Table and expression become part of the SQL text; the aliases v and s are what sVyraz may
    // refer to.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT coalesce(sum(%1), 0) FROM %2 v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                       "WHERE v.pracovnik = :p AND v.zmluva = :z AND s.rok * 10000 + v.mesiac * 100 + :den BETWEEN :od AND :do")
            .arg(sVyraz, sTabulka),
        {{QStringLiteral("p"), nPracovnik},
         {QStringLiteral("z"), nZmluva},
         {QStringLiteral("den"), dOd.isValid() ? dOd.day() : 0},
         {QStringLiteral("od"), Cislo(dOd)},
         {QStringLiteral("do"), Cislo(dDo)}});
    nSucet = r.AsCurrency(0, 0);
    return true;
  } catch (...) {
    // nSucet keeps the caller's old value here, so it counts only after true.
    SYS_Error->SetFail(QString::fromUtf8("Chyba pri načítaní rozhodného obdobia !\r\rChybové hlásenie:") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}
