/*
 * Reads the pay and settlement sums of a span of months and turns each month's seven sums into the
 * fifteen statement lines. Sumy does all the database work and pairs the rows of two queries by
 * position; Riadky is plain arithmetic on one month and keeps no state. Its lines build on earlier
 * ones, so the order of the assignments matters.
 */
#include "reports/tax/REP_MZDPrehladMesVypocet.h"

#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/connection/SYS_Result.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Keeps a negative tax line from counting as money to pay out of.
Currency Kladne(const Currency& c) { return std::max(c, Currency()); }

// The sums of the computed pay of each month :od to :do, each with NULL as 0.
const char* const sVypocet =
    "SELECT coalesce(v.prijem, 0), coalesce(v.dan, 0), coalesce(v.bonus, 0) FROM generate_series(CAST(:od AS integer), CAST(:do AS integer)) m(mesiac) "
    "LEFT JOIN (SELECT v.mesiac, coalesce(sum(v.brutto_d), 0) + coalesce(sum(v.fond_doc_pod), 0) AS prijem, "
    "coalesce(sum(v.dan), 0) AS dan, coalesce(sum(v.bondan), 0) AS bonus FROM ksz.mzd_vypocet v JOIN ksz.subjekty s "
    "ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :rok AND v.mesiac BETWEEN :od AND :do GROUP BY v.mesiac) v "
    "ON v.mesiac = m.mesiac ORDER BY m.mesiac";

// The deductions of the annual settlement put into each month, by wage type;
// those paid to the employee ("472" to "474") turned positive.
const char* const sZrazky =
    "SELECT coalesce(z.s470, 0), coalesce(z.s472, 0), coalesce(z.s473, 0), coalesce(z.s474, 0) "
    "FROM generate_series(CAST(:od AS integer), CAST(:do AS integer)) m(mesiac) LEFT JOIN (SELECT zh.mesiac, "
    "sum(zp.suma) FILTER (WHERE subdm.refer = '470') AS s470, "
    "-sum(zp.suma) FILTER (WHERE subdm.refer = '472') AS s472, "
    "-sum(zp.suma) FILTER (WHERE subdm.refer = '473') AS s473, "
    "-sum(zp.suma) FILTER (WHERE subdm.refer = '474') AS s474 "
    "FROM ksz.mzd_zrazky_polozka zp JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
    "JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu "
    "WHERE s.rok = :rok AND subdm.refer IN ('470', '472', '473', '474') AND zp.suma <> 0 "
    "AND zh.mesiac BETWEEN :od AND :do GROUP BY zh.mesiac) z ON z.mesiac = m.mesiac ORDER BY m.mesiac";

} // namespace

QList<TREP_MZDPrehladMesVypocet::TSumy> TREP_MZDPrehladMesVypocet::Sumy(int nRok, int nOd, int nDo) {
  const TSYS_Params p{{S("rok"), nRok}, {S("od"), nOd}, {S("do"), nDo}};
  QList<TSYS_Connection::TRead> aCitania{{S(sVypocet), p, {}, {}}, {S(sZrazky), p, {}, {}}};
  SYS_ConnectionForm->SQLConnect.ExecReads(aCitania);
  // Both statements are checked before either result is read.
  for (const TSYS_Connection::TRead& r : aCitania)
    if (r.error)
      throw *r.error;
  const TSYS_Result &v = aCitania[0].result, &z = aCitania[1].result;
  QList<TSumy> aSumy;
  // Row i is the same month in both results, because each query returns one row for every month of
  // the span, in order, even without data. The deduction columns come as 470, 472, 473, 474, but
  // TSumy wants 473 before 472, hence column 2 before column 1.
  for (int i = 0; i < v.RowCount(); ++i)
    aSumy.append({v.AsCurrency(i, 0), v.AsCurrency(i, 1), z.AsCurrency(i, 0), v.AsCurrency(i, 2), z.AsCurrency(i, 2),
                  z.AsCurrency(i, 1), z.AsCurrency(i, 3)});
  return aSumy;
}

TREP_MZDPrehladMesVypocet::TRiadky TREP_MZDPrehladMesVypocet::Riadky(const TSumy& s, bool bUroky, bool bBezHranice) {
  TRiadky r{};
  r[0] = s.nPrijem;
  r[1] = s.nDan;
  r[2] = !bBezHranice && s.nDan + s.nS470 < Currency() ? -s.nDan : s.nS470;
  r[4] = r[1] + r[2] + r[3];
  const Currency nBonusSpolu = s.nBonus + s.nS473;
  r[5] = -std::min(Kladne(r[4]), nBonusSpolu);
  r[6] = -std::min(Kladne(r[4] + r[5]), s.nS472);
  // Lines D to F: what the bonus on paid interest (before 2019 the employee
  // premium) left unpaid out of line 4.
  const Currency nDruhy = bUroky ? s.nS474 : s.nS472;
  if (bUroky) {
    r[7] = -std::min(Kladne(r[4] + r[5] + r[6]), s.nS474);
    r[8] = r[4] + r[5] + r[6] + r[7];
  } else
    r[7] = r[8] = r[4] + r[5] + r[6];
  r[9] = nBonusSpolu;
  r[10] = std::min(Kladne(r[4]), nBonusSpolu);
  r[11] = r[9] - r[10];
  r[12] = nDruhy;
  r[13] = std::min(Kladne(r[4] - r[10]), nDruhy);
  r[14] = r[12] - r[13];
  return r;
}
