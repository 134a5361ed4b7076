/*
 * Replays the movements of stock cards in a recursive query and returns the last state of each
 * card. StavKariet wraps the caller's SELECT of cards as the first CTE, gathers the movements into
 * arrays and steps through them by index; a card without movements keeps its opening row as the
 * result. GetHodnotaJUKariet runs it over the cards of the working year and adds up the values,
 * giving up at the first card flagged bNulovy.
 */
#include "accounting/rules/UCT_StavKariet.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

QList<TStavKarty> StavKariet(const QString& sKarty, TSYS_Params params, const QDate& dDo) {
  // An invalid date is bound as NULL, which switches the date filter off. The name stav_do belongs
  // to this statement, so sKarty must not use it for a value of its own.
  params.Set(QStringLiteral("stav_do"), dDo.isValid() ? QVariant(dDo) : QVariant());
  // Opening 3 at 1.00 is worth 3.00; a receipt of 4 at 2.00 makes the price (3 + 8) / 7 = 1.5714
  // and the value 11.00; an issue of 2 leaves 5 at 1.5714, worth 7.86. The step that sets nula is
  // the card's last, since the join demands NOT s.nula, so DISTINCT ON with the highest n picks
  // just that row.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral(
          "WITH RECURSIVE k AS (%1), "
          // Each card's movements in their order as arrays, made once (a CTE named
          // once would be planned into each step of the recursion again), so that a
          // step takes its movement by its place instead of searching the movements.
          "m AS MATERIALIZED (SELECT p.cislo_subjektu AS karta, count(*)::integer AS pocet, "
          "array_agg(p.druhpoh ORDER BY p.datpoh, p.cislo_objektu) AS druhpoh, "
          "array_agg(coalesce(p.jedcena, 0) ORDER BY p.datpoh, p.cislo_objektu) AS jedcena, "
          "array_agg(coalesce(p.kusy, 0) ORDER BY p.datpoh, p.cislo_objektu) AS kusy, "
          "array_agg(round(coalesce(p.kusy, 0) * coalesce(p.jedcena, 0), 4) ORDER BY p.datpoh, p.cislo_objektu) AS c "
          "FROM ksz.ju_karty_polozka p WHERE p.cislo_subjektu IN (SELECT karta FROM k) "
          "AND (CAST(:stav_do AS date) IS NULL OR p.datpoh::date <= CAST(:stav_do AS date)) GROUP BY p.cislo_subjektu), "
          "s (karta, n, q, p, v, nula) AS (SELECT karta, 0, coalesce(stav_ps, 0)::numeric, "
          "coalesce(cena_ps, 0)::numeric, round(coalesce(stav_ps, 0) * coalesce(cena_ps, 0), 2), false FROM k "
          "UNION ALL SELECT s.karta, s.n + 1, a.q, b.p, round(a.q * b.p, 2), s.nula OR b.nula FROM s "
          "JOIN m ON m.karta = s.karta AND s.n < m.pocet AND NOT s.nula "
          "CROSS JOIN LATERAL (SELECT m.druhpoh[s.n + 1] AS druhpoh, m.jedcena[s.n + 1] AS jedcena, "
          "m.kusy[s.n + 1] AS kusy, m.c[s.n + 1] AS c) x "
          "CROSS JOIN LATERAL (SELECT CASE x.druhpoh WHEN 'P' THEN s.q + x.kusy WHEN 'V' THEN s.q - x.kusy "
          "ELSE s.q END AS q) a "
          "CROSS JOIN LATERAL (SELECT CASE WHEN x.druhpoh = 'P' AND a.q <> 0 THEN round((s.v + x.c) / a.q, 4) "
          "WHEN x.druhpoh = 'C' THEN x.jedcena ELSE s.p END AS p, x.druhpoh = 'P' AND a.q = 0 AS nula) b) "
          "SELECT DISTINCT ON (karta) karta, CASE WHEN nula THEN NULL ELSE q END, p, v, nula FROM s "
          "ORDER BY karta, n DESC")
          .arg(sKarty),
      params);
  QList<TStavKarty> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    TStavKarty s;
    s.nKarta = int(r.AsInteger(i, 0));
    s.bNulovy = r.AsBoolean(i, 4);
    s.nStav = r.AsCurrency(i, 1);
    s.nCena = r.AsCurrency(i, 2);
    s.nHodnota = r.AsCurrency(i, 3);
    a << s;
  }
  return a;
}

Currency GetHodnotaJUKariet(const QString& sDruh, const QDate& dDatum) {
  try {
    Currency nHodnota;
    // An empty sDruh makes the kind condition true for every card.
    for (const TStavKarty& s :
         StavKariet(QStringLiteral("SELECT h.cislo_subjektu AS karta, h.stav_ps, h.cena_ps FROM ksz.ju_karty_hlavicka h "
                                   "JOIN ksz.subjekty r ON r.cislo_subjektu = h.cislo_subjektu WHERE r.rok = :karty_rok "
                                   "AND (:karty_druh = '' OR left(h.skladpol, 1) = :karty_druh)"),
                    {{QStringLiteral("karty_rok"), SYS_Global->sRok.toInt()},
                     {QStringLiteral("karty_druh"), sDruh.left(1)}},
                    dDatum)) {
      // The throw lands in the catch below, so the sum gathered so far is dropped and the reported
      // failure returns 0.
      if (s.bNulovy)
        throw EKolmar(sNulovyStavKarty);
      nHodnota += s.nHodnota;
    }
    return nHodnota;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return {};
  }
}
