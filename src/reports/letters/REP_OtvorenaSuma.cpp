/*
 * Builds SQL text that winds an invoice's unpaid amount back to a date: 40 unpaid now and 60 paid
 * later give 100. The sums read the alias that the join defines, so both need the same sAlias in
 * one statement.
 */
#include "reports/letters/REP_OtvorenaSuma.h"

namespace {
// The alias of the payments' sums beside the header sAlias.
QString Alias(const QString& sAlias) { return sAlias + QStringLiteral("_u"); }
} // namespace

QString TREP_OtvorenaSuma::Uhrady(const QString& sAlias, const QString& sDatum, TDen nDen) {
  return QStringLiteral(" LEFT JOIN LATERAL (SELECT sum(coalesce(u.suma_cm, 0)) AS cm, "
                        "sum(coalesce(u.suma, 0) - coalesce(u.kurz_roz, 0)) AS tm FROM ksz.uhrady u "
                        "WHERE u.parovy = %1.cislo_subjektu AND u.datum_uhrady %2 %3) %4 ON true ")
      .arg(sAlias, nDen == TDen::Neuhradeny ? QStringLiteral(">=") : QStringLiteral(">"), sDatum, Alias(sAlias));
}

// Without later payments the joined sum is null, hence the second coalesce.
QString TREP_OtvorenaSuma::SumaCM(const QString& sAlias) {
  return QStringLiteral("(coalesce(%1.neuhr_suma_cm, 0) + coalesce(%2.cm, 0))").arg(sAlias, Alias(sAlias));
}

QString TREP_OtvorenaSuma::Suma(const QString& sAlias) {
  return QStringLiteral("(coalesce(%1.neuhr_suma, 0) + coalesce(%2.tm, 0))").arg(sAlias, Alias(sAlias));
}
