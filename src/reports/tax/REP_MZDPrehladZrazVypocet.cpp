#include "reports/tax/REP_MZDPrehladZrazVypocet.h"

#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/connection/SYS_Result.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency Kladne(const Currency& c) { return std::max(c, Currency()); }

// The computed pay's sum of column %1 by month, of the records of year :rok.
QString Vypocet(const char* sStlpec, const char* sMesiace) {
  return S("SELECT v.mesiac, sum(coalesce(v.%1, 0)) FROM ksz.mzd_vypocet v JOIN ksz.subjekty s "
           "ON s.cislo_subjektu = v.cislo_subjektu WHERE s.rok = :rok%2 GROUP BY v.mesiac ORDER BY v.mesiac")
      .arg(QLatin1String(sStlpec), QLatin1String(sMesiace));
}

// The deductions of wage type :druh put into each month, times :znamienko.
const char* const sZrazky =
    "SELECT zh.mesiac, sum(coalesce(zp.suma, 0)) * CAST(:znamienko AS integer) FROM ksz.mzd_zrazky_polozka zp "
    "JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
    "JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu "
    "WHERE s.rok = :rok AND subdm.refer = :druh AND coalesce(zp.suma, 0) <> 0 GROUP BY zh.mesiac ORDER BY zh.mesiac";

// Each result row's value under its month moved by nPosun.
void Citaj(const TSYS_Result& r, std::array<Currency, 12>& a, int nPosun = 0) {
  for (int i = 0; i < r.RowCount(); ++i) {
    const qint64 m = r.AsInteger(i, 0) + nPosun;
    if (m >= 1 && m <= 12)
      a[m - 1] = r.AsCurrency(i, 1);
  }
}

} // namespace

TREP_MZDPrehladZrazVypocet::TSumy TREP_MZDPrehladZrazVypocet::Sumy(int nRok, bool bKoruny) {
  const TSYS_Params rok{{S("rok"), nRok}};
  const char* sDan = bKoruny ? "skk_dan" : "dan";
  const char* sBonus = bKoruny ? "skk_bondan" : "bondan";
  const char* sZrazena = bKoruny ? "skk_zvldan" : "zvldan";
  QList<TSYS_Connection::TRead> aCitania{
      {Vypocet(sDan, ""), rok, {}, {}},
      {S(sZrazky), {{S("rok"), nRok}, {S("druh"), S("470")}, {S("znamienko"), 1}}, {}, {}},
      {Vypocet(sBonus, ""), rok, {}, {}},
      {S(sZrazky), {{S("rok"), nRok}, {S("druh"), S("472")}, {S("znamienko"), -1}}, {}, {}},
      {Vypocet(sZrazena, " AND v.mesiac = 12"), {{S("rok"), nRok - 1}}, {}, {}},
      {Vypocet(sZrazena, " AND v.mesiac BETWEEN 1 AND 11"), rok, {}, {}}};
  SYS_ConnectionForm->SQLConnect.ExecReads(aCitania);
  for (const TSYS_Connection::TRead& r : aCitania)
    if (r.error)
      throw *r.error;
  TSumy s;
  Citaj(aCitania[0].result, s.aDan);
  Citaj(aCitania[1].result, s.a470);
  Citaj(aCitania[2].result, s.aBonus);
  Citaj(aCitania[3].result, s.aPremia);
  // December of the year before is January's withholding of the month before.
  Citaj(aCitania[4].result, s.aZrazenaPred, -11);
  Citaj(aCitania[5].result, s.aZrazenaPred, 1);
  return s;
}

TREP_MZDPrehladZrazVypocet::TTabulka TREP_MZDPrehladZrazVypocet::Tabulka(const TSumy& s, int nStvrtrok) {
  TTabulka t;
  for (int m = 1; m <= 12; ++m) {
    const Currency nBonus = s.aBonus[m - 1], nPremia = s.aPremia[m - 1];
    const auto r = [&t, m](int n) -> Currency& { return t.R(n, m); };
    r(1) = s.aDan[m - 1];
    r(2) = s.a470[m - 1];
    r(4) = r(1) + r(2) + r(3);
    // The bonus and then the premium are paid out of the advances as far as they
    // reach; what they leave is paid out of the withholding tax.
    const Currency nBonus5 = std::min(Kladne(r(4)), nBonus);
    r(5) = -nBonus5;
    const Currency nPremia6 = std::min(Kladne(r(4) + r(5)), nPremia);
    r(6) = -nPremia6;
    r(7) = r(8) = r(4) + r(5) + r(6);
    r(9) = s.aZrazenaPred[m - 1];
    r(10) = -std::min(nBonus - nBonus5, r(9));
    r(11) = -std::min(nPremia - nPremia6, r(9) + r(10));
    r(12) = r(13) = r(9) + r(10) + r(11);
    r(nA) = nBonus;
    r(nB) = std::min(Kladne(r(4) + r(9)), nBonus);
    r(nC) = r(nA) - r(nB);
    t.aBonus[m - 1] = r(nC) != Currency();
    r(nE) = nPremia;
    r(nF) = std::min(Kladne(r(4) + r(9) - r(nB)), nPremia);
    r(nG) = r(nE) - r(nF);
  }
  const int nTreti = 3 * nStvrtrok;
  for (int m = nTreti - 2; m <= nTreti; ++m) {
    t.R(nD, nTreti) += t.R(nC, m);
    t.R(nH, nTreti) += t.R(nG, m);
  }
  return t;
}

TREP_MZDPrehladZrazVypocet::TTabulka TREP_MZDPrehladZrazVypocet::Tabulka2009(const TSumy& s, int nStvrtrok,
                                                                            bool bKoruny) {
  TTabulka t;
  for (int m = 1; m <= 12; ++m) {
    const Currency nBonus = s.aBonus[m - 1];
    const auto r = [&t, m](int n) -> Currency& { return t.R(n, m); };
    r(1) = s.aDan[m - 1];
    r(2) = bKoruny ? Currency() : s.a470[m - 1];
    r(4) = r(1) + r(2) + r(3);
    // The bonus is paid out of the advances as far as they reach; what it leaves
    // out of the withholding tax of the month before.
    const Currency nBonus5 = std::min(Kladne(r(4)), nBonus);
    r(5) = -nBonus5;
    r(6) = r(7) = r(4) + r(5);
    r(8) = s.aZrazenaPred[m - 1];
    r(9) = -std::min(r(8), nBonus - nBonus5);
    r(10) = r(11) = r(8) + r(9);
    r(12) = nBonus;
    r(13) = std::min(Kladne(r(4) + r(8)), nBonus);
    r(14) = r(12) - r(13);
    t.aBonus[m - 1] = r(14) != Currency();
  }
  const int nTreti = 3 * nStvrtrok;
  for (int m = nTreti - 2; m <= nTreti; ++m)
    t.R(nRiadkov2009, nTreti) += t.R(14, m);
  return t;
}
