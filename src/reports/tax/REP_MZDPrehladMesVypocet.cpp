#include "reports/tax/REP_MZDPrehladMesVypocet.h"

#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_Query.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency Kladne(const Currency& c) { return std::max(c, Currency()); }

// One sum of the statement sSql, whose :rok and :mesiac are bound.
Currency Sucet(const QString& sSql, int nRok, int nMesiac) {
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  q->SetParam(S("rok"), nRok);
  q->SetParam(S("mesiac"), nMesiac);
  q->Open();
  return q->FieldByName(S("suma")).AsCurrency();
}

// A sum of the computed pay of the month: sVyraz, the expression of the sums.
Currency Vypocet(const char* sVyraz, int nRok, int nMesiac) {
  return Sucet(S("SELECT %1 AS suma FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                 "WHERE s.rok = :rok AND v.mesiac = :mesiac")
                   .arg(S(sVyraz)),
               nRok, nMesiac);
}

// The deductions of wage type sRefer put into the month, times nZnamienko.
Currency Zrazky(const char* sRefer, int nZnamienko, int nRok, int nMesiac) {
  return Sucet(S("SELECT %1 * coalesce(sum(zp.suma), 0) AS suma FROM ksz.mzd_zrazky_polozka zp "
                 "JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
                 "JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm "
                 "JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu "
                 "WHERE s.rok = :rok AND subdm.refer = '%2' AND zp.suma <> 0 AND zh.mesiac = :mesiac")
                   .arg(nZnamienko)
                   .arg(QLatin1String(sRefer)),
               nRok, nMesiac);
}

} // namespace

TREP_MZDPrehladMesVypocet::TSumy TREP_MZDPrehladMesVypocet::Sumy(int nRok, int nMesiac) {
  TSumy s;
  s.nPrijem = Vypocet("coalesce(sum(v.brutto_d), 0) + coalesce(sum(v.fond_doc_pod), 0)", nRok, nMesiac);
  s.nDan = Vypocet("coalesce(sum(v.dan), 0)", nRok, nMesiac);
  s.nS470 = Zrazky("470", 1, nRok, nMesiac);
  s.nBonus = Vypocet("coalesce(sum(v.bondan), 0)", nRok, nMesiac);
  s.nS473 = Zrazky("473", -1, nRok, nMesiac);
  s.nS472 = Zrazky("472", -1, nRok, nMesiac);
  s.nS474 = Zrazky("474", -1, nRok, nMesiac);
  return s;
}

TREP_MZDPrehladMesVypocet::TRiadky TREP_MZDPrehladMesVypocet::Riadky(const TSumy& s) {
  TRiadky r{};
  r[0] = s.nPrijem;
  r[1] = s.nDan;
  r[2] = s.nDan + s.nS470 < Currency() ? -s.nDan : s.nS470;
  r[4] = r[1] + r[2] + r[3];
  const Currency nBonusSpolu = s.nBonus + s.nS473;
  r[5] = -std::min(Kladne(r[4]), nBonusSpolu);
  r[6] = -std::min(Kladne(r[4] + r[5]), s.nS472);
  r[7] = -std::min(Kladne(r[4] + r[5] + r[6]), s.nS474);
  r[8] = r[4] + r[5] + r[6] + r[7];
  r[9] = nBonusSpolu;
  r[10] = std::min(Kladne(r[4]), nBonusSpolu);
  r[11] = r[9] - r[10];
  r[12] = s.nS474;
  r[13] = std::min(Kladne(r[4] - r[10]), s.nS474);
  r[14] = r[12] - r[13];
  return r;
}
