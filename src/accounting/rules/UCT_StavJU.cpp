/*
 * Computes each figure with one aggregate SELECT on the shared client connection and reads it from
 * row 0, which an aggregate without GROUP BY returns even when nothing matches; coalesce then
 * makes it 0. The variants without a year take it from SYS_Global through Rok() and pass it to
 * those that have one. Errors pass through to the caller except in GetHodnotaDM, which turns them
 * into false.
 */
#include "accounting/rules/UCT_StavJU.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

int Rok() { return SYS_Global->sRok.toInt(); }

// The invoices of sTabulka dated by sDatum up to the date, not advance invoices,
// with the payments after the date added back; the program's own names.
Currency Neuhradene(const char* sTabulka, const char* sDatum, const QDate& dDatum) {
  // An invoice of 100 with 30 paid before the date and 50 after it has 20 unpaid today, so it
  // counts as 20 + 50 = 70. Table and column names cannot be bound as parameters, so they go in
  // through arg().
  return Work()
      .Exec(QStringLiteral("SELECT coalesce(sum(coalesce(h.neuhr_suma, 0) + coalesce(u.suma, 0)), 0) FROM %1 h "
                           "LEFT JOIN LATERAL (SELECT sum(u.suma - u.kurz_roz) AS suma FROM ksz.uhrady u "
                           "WHERE u.parovy = h.cislo_subjektu AND u.datum_uhrady > :datum) u ON true "
                           "WHERE coalesce(h.typ, '') <> 'Z' AND h.%2 <= :datum")
                .arg(QLatin1String(sTabulka), QLatin1String(sDatum)),
            {{QStringLiteral("datum"), dDatum}})
      .AsCurrency(0, 0);
}

} // namespace

Currency HodnotaDM(const QDate& dDatum, int nRok) {
  // The depreciation is summed per card before it is joined, so a card's price counts once however
  // many rows it has: 1000 with two years of 200 gives 600.
  return Work()
      .Exec(QStringLiteral(
                "SELECT coalesce(sum(coalesce(k.d_vst_cena, 0) - coalesce(o.odpis, 0)), 0) FROM ksz.maj_karty k "
                "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                "LEFT JOIN LATERAL (SELECT sum(coalesce(o.odpis, 0)) AS odpis FROM ksz.maj_odpisy o "
                "WHERE o.karta = k.cislo_subjektu AND o.rok_vypoctu <= :rok) o ON true "
                "WHERE s.rok <= :rok AND (k.datum_vyr IS NULL OR k.datum_vyr > :datum)"),
            {{QStringLiteral("rok"), nRok}, {QStringLiteral("datum"), dDatum}})
      .AsCurrency(0, 0);
}

QString KartyMajetkuRoka(const QString& sSubjekt, const QString& sKarta, const QString& sRok) {
  // Compares years only, so a card retired during sRok still meets it, while HodnotaDM drops the
  // card from its retirement date on.
  return QStringLiteral("%1.rok <= %3 AND (%2.datum_vyr IS NULL OR extract(year FROM %2.datum_vyr) >= %3)")
      .arg(sSubjekt, sKarta, sRok);
}

bool GetHodnotaDM(const QDate& dDatum, Currency& nHodnota) {
  try {
    // The assignment comes after the query has succeeded, so a failure leaves nHodnota untouched.
    nHodnota = HodnotaDM(dDatum, Rok());
    return true;
  } catch (...) {
    return false;
  }
}

TObratyJU ObratyJUDennika(const QDate& dDatum, int nRok) {
  // Comparing with the start of the next day keeps rows of dDatum that carry a time of day. The
  // seven sums are read by position, so the select list and the fields of TObratyJU must keep the
  // same order.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT coalesce(sum(d.phot), 0), coalesce(sum(d.vhot), 0), coalesce(sum(d.pban), 0), "
                     "coalesce(sum(d.vban), 0), coalesce(sum(d.ppri), 0), coalesce(sum(d.vpri), 0), "
                     "coalesce(sum(d.uver), 0) FROM ksz.ju_dennik d "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                     "WHERE s.rok = :rok AND d.datum < CAST(:datum AS date) + 1"),
      {{QStringLiteral("rok"), nRok}, {QStringLiteral("datum"), dDatum}});
  return {r.AsCurrency(0, 0), r.AsCurrency(0, 1), r.AsCurrency(0, 2), r.AsCurrency(0, 3),
          r.AsCurrency(0, 4), r.AsCurrency(0, 5), r.AsCurrency(0, 6)};
}

TObratyJU GetObratyJUDennika(const QDate& dDatum) { return ObratyJUDennika(dDatum, Rok()); }

Currency GetNeuhradenePohladavky(const QDate& dDatum) {
  return Neuhradene("ksz.pohladavky_hlavicka", "d_vyhotovenia", dDatum);
}

Currency GetNeuhradeneZavazky(const QDate& dDatum) { return Neuhradene("ksz.zavazky_hlavicka", "d_evidencie", dDatum); }
