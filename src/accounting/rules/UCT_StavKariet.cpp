#include "accounting/rules/UCT_StavKariet.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"

QList<TStavKarty> StavKariet(const QString& sKarty, TSYS_Params params, const QDate& dDo) {
  params.Set(QStringLiteral("stav_do"), dDo.isValid() ? QVariant(dDo) : QVariant());
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral(
          "WITH RECURSIVE k AS (%1), "
          "m AS (SELECT p.cislo_subjektu AS karta, row_number() OVER (PARTITION BY p.cislo_subjektu "
          "ORDER BY p.datpoh, p.cislo_objektu) AS n, p.druhpoh, coalesce(p.jedcena, 0) AS jedcena, "
          "coalesce(p.kusy, 0) AS kusy, round(coalesce(p.kusy, 0) * coalesce(p.jedcena, 0), 4) AS c "
          "FROM ksz.ju_karty_polozka p WHERE p.cislo_subjektu IN (SELECT karta FROM k) "
          "AND (CAST(:stav_do AS date) IS NULL OR p.datpoh::date <= CAST(:stav_do AS date))), "
          "s (karta, n, q, p, v, nula) AS (SELECT karta, 0::bigint, coalesce(stav_ps, 0)::numeric, "
          "coalesce(cena_ps, 0)::numeric, round(coalesce(stav_ps, 0) * coalesce(cena_ps, 0), 2), false FROM k "
          "UNION ALL SELECT s.karta, m.n, a.q, b.p, round(a.q * b.p, 2), s.nula OR b.nula FROM s "
          "JOIN m ON m.karta = s.karta AND m.n = s.n + 1 AND NOT s.nula "
          "CROSS JOIN LATERAL (SELECT CASE m.druhpoh WHEN 'P' THEN s.q + m.kusy WHEN 'V' THEN s.q - m.kusy "
          "ELSE s.q END AS q) a "
          "CROSS JOIN LATERAL (SELECT CASE WHEN m.druhpoh = 'P' AND a.q <> 0 THEN round((s.v + m.c) / a.q, 4) "
          "WHEN m.druhpoh = 'C' THEN m.jedcena ELSE s.p END AS p, m.druhpoh = 'P' AND a.q = 0 AS nula) b) "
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
    for (const TStavKarty& s :
         StavKariet(QStringLiteral("SELECT h.cislo_subjektu AS karta, h.stav_ps, h.cena_ps FROM ksz.ju_karty_hlavicka h "
                                   "JOIN ksz.subjekty r ON r.cislo_subjektu = h.cislo_subjektu WHERE r.rok = :karty_rok "
                                   "AND (:karty_druh = '' OR left(h.skladpol, 1) = :karty_druh)"),
                    {{QStringLiteral("karty_rok"), SYS_Global->sRok.toInt()},
                     {QStringLiteral("karty_druh"), sDruh.left(1)}},
                    dDatum)) {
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
