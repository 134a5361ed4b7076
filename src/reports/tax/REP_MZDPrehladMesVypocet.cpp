#include "reports/tax/REP_MZDPrehladMesVypocet.h"

#include "system/data/SYS_Connection.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_Result.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency Kladne(const Currency& c) { return std::max(c, Currency()); }

// The sums of the computed pay of the month, each with NULL as 0.
const char* const sVypocet =
    "SELECT coalesce(sum(v.brutto_d), 0) + coalesce(sum(v.fond_doc_pod), 0) AS prijem, coalesce(sum(v.dan), 0) AS dan, "
    "coalesce(sum(v.bondan), 0) AS bonus FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = "
    "v.cislo_subjektu WHERE s.rok = :rok AND v.mesiac = :mesiac";

// The deductions of the annual settlement put into the month, by wage type; those
// paid to the employee ("472" to "474") turned positive.
const char* const sZrazky =
    "SELECT coalesce(sum(zp.suma) FILTER (WHERE subdm.refer = '470'), 0) AS s470, "
    "-coalesce(sum(zp.suma) FILTER (WHERE subdm.refer = '472'), 0) AS s472, "
    "-coalesce(sum(zp.suma) FILTER (WHERE subdm.refer = '473'), 0) AS s473, "
    "-coalesce(sum(zp.suma) FILTER (WHERE subdm.refer = '474'), 0) AS s474 "
    "FROM ksz.mzd_zrazky_polozka zp JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
    "JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu "
    "WHERE s.rok = :rok AND subdm.refer IN ('470', '472', '473', '474') AND zp.suma <> 0 AND zh.mesiac = :mesiac";

} // namespace

QList<TREP_MZDPrehladMesVypocet::TSumy> TREP_MZDPrehladMesVypocet::Sumy(int nRok, int nOd, int nDo) {
  QList<TSYS_Connection::TRead> aCitania;
  for (int k = nOd; k <= nDo; ++k)
    for (const char* sSql : {sVypocet, sZrazky})
      aCitania.append({S(sSql), {{S("rok"), nRok}, {S("mesiac"), k}}, {}, {}});
  SYS_ConnectionForm->SQLConnect.ExecReads(aCitania);
  QList<TSumy> aSumy;
  for (qsizetype i = 0; i < aCitania.size(); i += 2) {
    for (const TSYS_Connection::TRead& r : {aCitania[i], aCitania[i + 1]})
      if (r.error)
        throw *r.error;
    const TSYS_Result &v = aCitania[i].result, &z = aCitania[i + 1].result;
    aSumy.append({v.AsCurrency(0, 0), v.AsCurrency(0, 1), z.AsCurrency(0, 0), v.AsCurrency(0, 2), z.AsCurrency(0, 2),
                  z.AsCurrency(0, 1), z.AsCurrency(0, 3)});
  }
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
