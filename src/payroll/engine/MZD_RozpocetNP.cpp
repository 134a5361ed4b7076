#include "payroll/engine/MZD_RozpocetNP.h"

#include "payroll/inputs/MZD_NpZaznam.h"
#include "payroll/engine/MZD_OdvodyNP.h"
#include "payroll/engine/MZD_Vypocet.h"
#include "payroll/engine/MZD_ZakladyPoistenia.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

bool Ano(const QString& s) { return s == QLatin1String("A"); }

bool JeDohoda(const QString& sDruh) {
  return sDruh == QLatin1String("003") || sDruh == QLatin1String("004") || sDruh == QLatin1String("005");
}

// The bases of a line in scope order: sickness, old-age, invalidity, unemployment,
// accident, guarantee, reserve fund; and their columns.
enum { Nem, Sta, Inv, Nez, Ura, Gar, Rez, nFondov };
const char* const aStlpce[nFondov] = {"zakfond_nem", "zakfond_sta", "zakfond_inv", "zakfond_nez",
                                      "zakfond_ura", "zakfond_gar", "zakfond_rez"};

// The contract's records of the month, each with whether it holds lines assigned to
// 2022 or earlier.
const char* const sSqlPredosle =
    "SELECT h.cislo_subjektu, EXISTS (SELECT 1 FROM ksz.mzd_np_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu "
    "AND p.rok_roz <= 2022) FROM ksz.mzd_np_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "WHERE s.rok = :rok AND h.mesiac = :mesiac AND h.pracovnik = :pracovnik AND h.zmluva = :zmluva "
    "ORDER BY h.cislo_subjektu";

// The amount to apportion: up to 2022 every income of every month of those years;
// else the month's, without the meal allowances and their kind.
const char* const sSqlSuma =
    "SELECT coalesce(sum(p.suma), 0) FROM ksz.mzd_prijem_polozka p "
    "JOIN ksz.mzd_prijem_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "LEFT JOIN ksz.mzd_druh_mzdy dm ON dm.cislo_subjektu = p.dm "
    "WHERE h.pracovnik = :pracovnik AND h.zmluva = :zmluva AND (CASE WHEN "
    "CAST(:do2022 AS boolean) THEN s.rok <= 2022 ELSE h.mesiac = :mesiac AND "
    "s.rok = :rok AND coalesce(dm.typ_spec, '0') NOT IN ('3', '4') END)";

// The contract's results of the years of the rules, each with its year's maximum
// bases and the employee's pension and invalidity of that month's computed pay.
const char* const sSqlMesiace =
    "SELECT s.rok, u.mesiac, rtrim(d.refer), u.vynimka_dp, u.trener, coalesce(trunc(u.d_kal), 0), "
    "coalesce(vp.invalidita, 0), vp.pobera_dochodok, k.np_maxzak, k.sp_maxzak FROM ksz.mzd_uvazok u "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
    "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = u.druh_ppv "
    "LEFT JOIN ksz.mzd_konfig_modul k ON k.rok = s.rok "
    "LEFT JOIN LATERAL (SELECT v.invalidita, v.pobera_dochodok FROM ksz.mzd_vypocet v "
    "  JOIN ksz.subjekty vs ON vs.cislo_subjektu = v.cislo_subjektu "
    "  WHERE v.pracovnik = u.pracovnik AND v.mesiac = u.mesiac AND vs.rok = s.rok "
    "  ORDER BY v.cislo_subjektu LIMIT 1) vp ON true "
    "WHERE u.pracovnik = :pracovnik AND u.zmluva = :zmluva AND (CASE WHEN CAST(:do2022 AS boolean) "
    "THEN s.rok <= 2022 ELSE s.rok = :rok END) ORDER BY s.rok, u.mesiac, u.cislo_subjektu";

// The bases and hours the contract's records of the year gave to each month of it,
// without the records of the month this run deletes (all but those holding lines of
// 2022 or earlier, when they are kept); none under the rules up to 2022.
const char* const sSqlRozpocitane =
    "SELECT p.mesiac_roz, coalesce(sum(p.zakfond_nem), 0), coalesce(sum(p.zakfond_sta), 0), "
    "coalesce(sum(p.zakfond_inv), 0), coalesce(sum(p.zakfond_nez), 0), coalesce(sum(p.zakfond_ura), 0), "
    "coalesce(sum(p.zakfond_gar), 0), coalesce(sum(p.zakfond_rez), 0), coalesce(sum(p.pocet_hodin), 0) "
    "FROM ksz.mzd_np_polozka p JOIN ksz.mzd_np_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "WHERE NOT CAST(:do2022 AS boolean) AND s.rok = :rok AND p.rok_roz = :rok AND h.pracovnik = :pracovnik "
    "AND h.zmluva = :zmluva AND NOT (h.mesiac = :mesiac AND NOT (CAST(:ponechat AS boolean) AND EXISTS (SELECT 1 "
    "FROM ksz.mzd_np_polozka q WHERE q.cislo_subjektu = h.cislo_subjektu AND q.rok_roz <= 2022))) "
    "GROUP BY p.mesiac_roz ORDER BY p.mesiac_roz";

} // namespace

// One target month: its year, month, days, the circumstances of its result and the
// bases and type the rules give it.
struct TMZD_RozpocetNP::TMesiac {
  int nRok = 0, nMesiac = 0, nDni = 0;
  QString sDruh, sVynimka, sTrener, sPobera;
  int nInvalidita = 0;
  Currency nNpMax, nSpMax; // the maximum bases of the month's year
  std::array<Currency, nFondov> aZaklady{};
  QString sTyp, sRozsah;
};

// What the variant decides for each month: its type and scope, and lowers of bases
// (nPodiel the month's share); with bDo2022 the rules up to 2022: the contract's
// income and results of the years up to 2022 (the current month only when computed
// before 2023), the limits not lowered by earlier records and no hours.
struct TMZD_RozpocetNP::TPravidla {
  std::function<void(TMesiac&, const Currency& nPodiel)> fTypARozsah;
  bool bDo2022 = false;
};

Currency TMZD_RozpocetNP::Podiel(const Currency& nSuma, int nMesiacov) {
  return TMZD_Vypocet::DoleNaCenty(Currency::Divide(nSuma, nMesiacov, 3, Currency::TRound::Down));
}

Currency TMZD_RozpocetNP::PodielHodin(const Currency& nHodiny, int nMesiacov) {
  return Currency::Divide(nHodiny, nMesiacov, 3, Currency::TRound::Down).RoundHalfUp(2);
}

bool TMZD_RozpocetNP::Podmienky(bool bDohoda) const {
  const int nRok = v.sRok.toInt();
  if (nRok <= 2012 || (bDohoda && nRok < 2023))
    return false;
  return !Ano(v.Zmluva("vpp_rucne")) && Ano(v.Zmluva("np")) && JeDohoda(v.Zmluva("druh_ppv_refer")) == bDohoda;
}

void TMZD_RozpocetNP::RozpocitajNP(int nDni, const QString& sTyp, const QString& sRozsah, const Currency& nHodiny) {
  if (!Podmienky(false))
    return;
  Rozpocitaj({[&](TMesiac& m, const Currency&) {
               m.sTyp = sTyp;
               m.sRozsah = sRozsah;
             }},
             nDni, nHodiny, false);
}

void TMZD_RozpocetNP::RozpocitajNP2023(int nDni, const Currency& nHodiny) {
  if (!Podmienky(true))
    return;
  const Currency nDohoda = v.nOOPDohoda, nTrener = v.nOOPTrener;
  const auto Zniz = [](TMesiac& m, const Currency& n, std::initializer_list<int> aFondy) {
    for (int i : aFondy)
      m.aZaklady[size_t(i)] = std::max(m.aZaklady[size_t(i)] - n, Currency());
  };
  Rozpocitaj({[=](TMesiac& m, const Currency&) {
               if (!JeDohoda(m.sDruh))
                 return;
               m.sRozsah = S("0110111");
               m.sTyp = m.sDruh == QLatin1String("003")   ? S("ZECD3N")
                        : m.sDruh == QLatin1String("004") ? S("ZECD2N")
                                                          : S("ZECD1N");
               if (m.nRok > 2025 && Ano(m.sTrener))
                 Zniz(m, nTrener, {Nem, Sta, Inv, Rez});
               if (Ano(m.sVynimka))
                 Zniz(m, nDohoda, {Sta, Inv, Rez});
               if (m.sDruh == QLatin1String("003"))
                 return;
               if (Ano(m.sVynimka) ? Ano(m.sPobera) : (m.nInvalidita < 1 && Ano(m.sPobera)))
                 m.sRozsah = S("0100111");
             }},
             nDni, nHodiny, true);
}

int TMZD_RozpocetNP::VymazPredosle(const TSYS_Result& r, bool bDohoda) {
  int nPonechany = 0;
  QList<int> aVymazat;
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nCislo = int(r.AsInteger(i, 0));
    if (bDohoda && r.AsBoolean(i, 1)) {
      if (nPonechany == 0)
        nPonechany = nCislo;
      continue;
    }
    aVymazat << nCislo;
  }
  // The class's record deletes them as DeleteSubjekt would, all at once. One that
  // must stay (another record refers to it) fails the run with the deletion's own
  // reason: going on would put a second record of the month beside it.
  if (!aVymazat.isEmpty() && !TMZD_NpZaznam::Novy()->FDelete(aVymazat))
    throw EAbort();
  return nPonechany;
}

QList<TMZD_RozpocetNP::TMesiac> TMZD_RozpocetNP::Mesiace(const TSYS_Result& r, int nDni, bool bDo2022) const {
  QList<TMesiac> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    TMesiac m;
    m.nRok = int(r.AsInteger(i, 0));
    m.nMesiac = int(r.AsInteger(i, 1));
    m.sDruh = r.AsString(i, 2).trimmed();
    m.sVynimka = r.AsString(i, 3).trimmed();
    m.sTrener = r.AsString(i, 4).trimmed();
    m.nDni = int(r.AsInteger(i, 5));
    m.nInvalidita = int(r.AsInteger(i, 6));
    m.sPobera = r.AsString(i, 7).trimmed();
    m.nNpMax = r.AsCurrency(i, 8);
    m.nSpMax = r.AsCurrency(i, 9);
    a << m;
  }
  if (bDo2022 && v.sRok.toInt() >= 2023)
    return a;
  TMesiac m;
  m.nRok = v.sRok.toInt();
  m.nMesiac = v.nAktMes;
  m.sDruh = v.Zmluva("druh_ppv_refer");
  m.sVynimka = v.Zmluva("vynimka_dp");
  m.sTrener = v.Zmluva("trener");
  m.nDni = nDni;
  m.nInvalidita = v.ZmluvaCislo("invalidita");
  m.sPobera = v.Zmluva("pobera_dochodok");
  m.nNpMax = v.Konfig("np_maxzak");
  m.nSpMax = v.Konfig("sp_maxzak");
  a << m;
  return a;
}

QHash<int, std::array<Currency, 8>> TMZD_RozpocetNP::Rozpocitane(const TSYS_Result& r) {
  QHash<int, std::array<Currency, 8>> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    std::array<Currency, 8>& aSumy = a[int(r.AsInteger(i, 0))];
    for (int f = 0; f < 8; ++f)
      aSumy[size_t(f)] = r.AsCurrency(i, f + 1);
  }
  return a;
}

void TMZD_RozpocetNP::Limituj(TMesiac& m, const std::array<Currency, 8>& aPouzite) const {
  const Currency nNp = m.nNpMax, nSp = m.nSpMax;
  const auto Limit = [&](bool bKratit, const Currency& nMax) {
    return TMZD_Vypocet::KratitSumuPodlaDni(bKratit, m.nMesiac, m.nRok, m.nDni, nMax);
  };
  std::array<Currency, nFondov> aLimity{};
  aLimity[Nem] = Limit(true, nNp);
  aLimity[Sta] = aLimity[Inv] = aLimity[Nez] = aLimity[Rez] = Limit(true, nSp);
  aLimity[Gar] = Limit(m.sRozsah != QLatin1String("0000110"), nNp);
  for (int f = 0; f < nFondov; ++f) {
    if (f == Ura)
      continue; // the accident insurance has no limit
    const Currency nLimit = std::max(aLimity[size_t(f)] - aPouzite[size_t(f)], Currency());
    m.aZaklady[size_t(f)] = std::min(m.aZaklady[size_t(f)], nLimit);
  }
  for (int f = 0; f < nFondov; ++f)
    if (m.sRozsah.size() > f && m.sRozsah[f] == u'0')
      m.aZaklady[size_t(f)] = {};
}

void TMZD_RozpocetNP::Riadok(TSYS_Zaznam& zaznam, const TMesiac& m, const std::optional<Currency>& nHodiny) const {
  auto& d = static_cast<TSYS_DokladZaznam&>(zaznam);
  const QString sChyba = S("Chyba pri vytvorení novej položky pre NP !");
  if (!d.FResetPolozka())
    throw EKolmar(sChyba);
  d.PoleRiadku("rok_roz").SetAsInteger(m.nRok);
  d.PoleRiadku("mesiac_roz").SetAsInteger(m.nMesiac);
  d.PoleRiadku("dni").SetAsInteger(m.nDni);
  for (int f = 0; f < nFondov; ++f)
    d.PoleRiadku(aStlpce[f]).SetAsCurrency(m.aZaklady[size_t(f)]);
  d.PoleRiadku("zakfond_pfp").SetAsCurrency(Currency());
  // The line's contributions at the year's rates, as the contract's computation
  // recomputes them, so that a line just written needs no second save.
  TMZD_OdvodyNP::TRiadok r;
  r.nRokRoz = m.nRok;
  r.nMesiacRoz = m.nMesiac;
  r.aZaklady = {m.aZaklady[Nem], m.aZaklady[Sta], m.aZaklady[Inv], m.aZaklady[Nez], Currency(),
                m.aZaklady[Rez], m.aZaklady[Gar], m.aZaklady[Ura]};
  const TMZD_OdvodyNP::TOdvody aOdvody = TMZD_OdvodyNP(v).Odvody(r);
  for (int f = 0; f < TMZD_OdvodyNP::nOdvodov; ++f)
    d.PoleRiadku(TMZD_OdvodyNP::OdvodStlpce()[f]).SetAsCurrency(aOdvody[size_t(f)]);
  d.PoleRiadku("typ_zam").SetAsString(m.sTyp);
  if (nHodiny)
    d.PoleRiadku("pocet_hodin").SetAsCurrency(*nHodiny);
  if (!d.PostPolozka())
    throw EKolmar(sChyba);
}

void TMZD_RozpocetNP::Rozpocitaj(const TPravidla& p, int nDni, const Currency& nHodiny, bool bPonechat) {
  // What the apportionment reads before it writes goes in one trip: the contract's
  // records of the month, the amount, the target months and what the records of the
  // year that stay gave to each month; with them the register number of the record
  // it may make.
  const TSYS_Params params{{S("pracovnik"), v.mnPracovnik}, {S("zmluva"), v.mnZmluva},      {S("mesiac"), v.nAktMes},
                           {S("rok"), v.sRok.toInt()},      {S("do2022"), p.bDo2022},       {S("ponechat"), bPonechat}};
  QList<TSYS_Connection::TRead> aCitania{{S(sSqlPredosle), params, {}, {}},
                                         {S(sSqlSuma), params, {}, {}},
                                         {S(sSqlMesiace), params, {}, {}},
                                         {S(sSqlRozpocitane), params, {}, {}}};
  SYS_ConnectionForm->RezervujCisla(1, aCitania, {});
  const int nZaznam = VymazPredosle(aCitania[0].result, bPonechat);
  const QList<TMesiac> aMesiace = Mesiace(aCitania[2].result, nDni, p.bDo2022);
  const int nMesiacov = int(aMesiace.size());
  if (nMesiacov == 0)
    return;
  const Currency nPodiel = Podiel(aCitania[1].result.AsCurrency(0, 0), nMesiacov);
  if (nPodiel <= Currency())
    return;
  const Currency nPodielHodin = PodielHodin(nHodiny, nMesiacov);
  const std::unique_ptr<TSYS_Zaznam> pZaznam = TMZD_NpZaznam::Novy();
  const QString sChyba = S("Chyba pri vytvorení záznamu pre NP !");
  if (nZaznam != 0) {
    if (!pZaznam->FRetrieve(nZaznam))
      throw EKolmar(sChyba);
  } else {
    if (!pZaznam->FReset(TMZD_NpZaznam::nZlozka, v.sRok))
      throw EKolmar(sChyba);
    pZaznam->Pole("pracovnik").SetAsInteger(v.mnPracovnik);
    pZaznam->Pole("mesiac").SetAsInteger(v.nAktMes);
    pZaznam->Pole("zmluva").SetAsInteger(v.mnZmluva);
    if (!pZaznam->FUpdate(true, v.sRok))
      throw EKolmar(sChyba);
  }
  const QHash<int, std::array<Currency, 8>> aRozpocitane = Rozpocitane(aCitania[3].result);
  for (TMesiac m : aMesiace) {
    m.aZaklady.fill(nPodiel);
    p.fTypARozsah(m, nPodiel);
    const std::array<Currency, 8> aPouzite = aRozpocitane.value(m.nRok == v.sRok.toInt() ? m.nMesiac : 0);
    Limituj(m, aPouzite);
    Riadok(*pZaznam, m, p.bDo2022 ? std::optional<Currency>() : std::optional<Currency>(aPouzite[7] + nPodielHodin));
  }
  if (!pZaznam->FUpdate(true, v.sRok))
    throw EKolmar(S("Chyba pri vytvorení novej položky pre NP !"));
}

// ---- the rules up to 2022

void TMZD_RozpocetNP::RozpocitajNP2022(int nDni) {
  const int nRok = v.sRok.toInt();
  const QDate dKoniec = v.ZmluvaDatum("ukon_ppv");
  // The agreement ends in the month computed.
  if (nRok <= 2012 || Ano(v.Zmluva("vpp_rucne")) || !Ano(v.Zmluva("np")) || !JeDohoda(v.Zmluva("druh_ppv_refer")) ||
      !dKoniec.isValid() || dKoniec.year() != nRok || dKoniec.month() != v.nAktMes)
    return;
  const bool bPredJunom2018 = nRok < 2018 || (nRok == 2018 && v.nAktMes < 6);
  const QDate dNarodenie = v.ZmluvaDatum("datum_nar");
  const auto Zniz = [](TMesiac& m, const Currency& n) {
    for (int i : {Sta, Inv, Rez})
      m.aZaklady[size_t(i)] = std::max(m.aZaklady[size_t(i)] - n, Currency());
  };
  TPravidla p{[=](TMesiac& m, const Currency& nPodiel) {
                if (!JeDohoda(m.sDruh))
                  return;
                const bool bVynimka = Ano(m.sVynimka);
                const QString sDochodca = m.nInvalidita < 1 && Ano(m.sPobera) ? S("0100111") : S("0110111");
                if (m.sDruh == QLatin1String("003")) {
                  m.sRozsah = S("0110111");
                  m.sTyp = S("ZECD3N");
                  if (!bVynimka)
                    return;
                  const TLimity l = LimityStudenta(m.nRok);
                  const int nVek = GetPocetMesiacov(dNarodenie, GetKoniecMesiaca(m.nMesiac, QString::number(m.nRok)));
                  const Currency nLimit = nVek <= 216 ? l.nNizsia : l.nVyssia;
                  if (nPodiel <= nLimit) {
                    m.sRozsah = S("0000110");
                    m.sTyp = S("ZECD4N");
                    return;
                  }
                  m.sTyp = S("ZECD3NV");
                  Zniz(m, nLimit);
                  return;
                }
                const QString sDruh = m.sDruh == QLatin1String("004") ? S("ZECD2N") : S("ZECD1N");
                m.sRozsah = sDochodca;
                m.sTyp = sDruh;
                if (bPredJunom2018 || !bVynimka)
                  return;
                const Currency nVyssia = LimityStudenta(m.nRok).nVyssia;
                if (nPodiel <= nVyssia) {
                  m.sRozsah = S("0000110");
                  m.sTyp = sDruh + S("B");
                  return;
                }
                m.sRozsah = Ano(m.sPobera) ? S("0100111") : S("0110111");
                m.sTyp = sDruh + S("V");
                Zniz(m, nVyssia);
              },
              true};
  Rozpocitaj(p, nDni, Currency(), false);
}

TMZD_RozpocetNP::TLimity TMZD_RozpocetNP::LimityStudenta(int nRok) {
  // The limits of 2013 hold for the years before, those of 2015 for the years after.
  const int nRokLimitov = std::clamp(nRok, 2013, 2015);
  const QMap<QString, Currency> h = TSYS_ZakonneHodnoty::Nacitane().Rok(nRokLimitov);
  if (!h.contains(S("vypocet.bps_nizsia")) || !h.contains(S("vypocet.bps_vyssia")))
    throw EKolmar(S("Zákonné hodnoty miezd pre rok %1 nie sú k dispozícii, výpočet nie je povolený !").arg(nRok));
  return {h.value(S("vypocet.bps_nizsia")), h.value(S("vypocet.bps_vyssia"))};
}
