/*
 * Runs the payroll of one month: checks the year's statutory values, deletes the earlier log
 * lines, results and the income lines of contracts not to be computed, then takes the employees
 * one by one. An employee's reads come in one batch; his contracts are computed and saved in turn
 * while their sums add up, and his tax, bonus and net pay follow from those sums. The helper
 * classes get the object itself and hand values on through its members, so the order of steps
 * matters. Switches set in the constructors of the older years' classes choose between variants of
 * a step.
 */
#include "payroll/engine/MZD_VypocetMiezd2026.h"

#include "payroll/employees/MZD_PridruzenyZaznam.h"

#include "payroll/engine/MZD_CistaMzda.h"
#include "payroll/engine/MZD_DanZamestnanca.h"
#include "payroll/engine/MZD_DanovyBonus.h"
#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "payroll/engine/MZD_MzdoveZlozky.h"
#include "payroll/engine/MZD_OdvodyNP.h"
#include "payroll/engine/MZD_OdvodyPoistenia.h"
#include "payroll/engine/MZD_RozpocetNP.h"
#include "payroll/engine/MZD_SumyZamestnanca.h"
#include "payroll/engine/MZD_UvazokZaznam.h"
#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "payroll/engine/MZD_VypocetZaznam.h"
#include "payroll/engine/MZD_ZakladyPoistenia.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyDan.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

const QString sNeuspech = S("Výpočet miezd nebol úspešný !");

// The employee's register row of the working year or before, not removed in it or before.
const char* const sPlatnyZamestnanec =
    "s.rok <= :rok AND (z.rok_vymaz IS NULL OR z.rok_vymaz = 0 OR z.rok_vymaz > :rok)";

// The employee's sick-leave and absence lines of the month: type, period, amount and
// days (working days at the two rates and the other ones, calendar days likewise).
const char* const sSqlDNP =
    "SELECT p.typ, p.datum_od, p.datum_do, coalesce(p.suma_n, 0) + coalesce(p.suma_v, 0), "
    "coalesce(p.dni_prac_n, 0) + coalesce(p.dni_prac_v, 0), coalesce(p.dni_prac_ost, 0), "
    "coalesce(p.dni_n, 0) + coalesce(p.dni_v, 0), coalesce(p.dni_ost, 0) "
    "FROM ksz.mzd_dnp_polozka p JOIN ksz.mzd_dnp_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "WHERE h.pracovnik = :pracovnik AND h.mesiac = :mesiac AND s.rok = :rok ORDER BY h.cislo_subjektu, p.riadok";

// The employee's income lines of the month, by contract, record and line: each line's
// days, hours, amount and the switches of its wage type, and its contract.
const char* const sSqlPrijmy =
    "SELECT coalesce(p.dni, 0), coalesce(p.hodiny, 0), coalesce(p.suma, 0), coalesce(rtrim(ds.refer), ''), "
    "dm.typ_spec = '1', dm.typ_spec = '2', coalesce(dm.dsa, 0), dm.hod, dm.fzd, dm.fne, dm.fdo, dm.fur, dm.ddp, "
    "coalesce(dm.dza, ''), dm.nep, dm.ine, dm.nad, dm.nah, dm.fga, h.zmluva "
    "FROM ksz.mzd_prijem_polozka p JOIN ksz.mzd_prijem_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "JOIN ksz.subjekty hs ON hs.cislo_subjektu = h.cislo_subjektu "
    "LEFT JOIN ksz.mzd_druh_mzdy dm ON dm.cislo_subjektu = p.dm "
    "LEFT JOIN ksz.subjekty ds ON ds.cislo_subjektu = dm.cislo_subjektu "
    "WHERE h.pracovnik = :pracovnik AND h.mesiac = :mesiac AND hs.rok = :rok ";
// From 2023 the lines of the special types 3 and 4 are not income of the month.
const char* const sSqlBezTypov34 = "AND coalesce(dm.typ_spec, '0') NOT IN ('3', '4') ";
// Kept apart from sSqlPrijmy so that sSqlBezTypov34 can go between the WHERE conditions and the
// ORDER BY.
const char* const sSqlPrijmyPoradie = "ORDER BY h.zmluva, h.cislo_subjektu, p.riadok, p.cislo_objektu";

// The day-flag columns of a monthly income header, "h.dohoda_odp_d1, ...".
QString StlpceOdpracovanych(const QString& sAlias) {
  // The list has 31 columns whatever the length of the month. SqlZmluv builds it twice, with the
  // alias of the inner SELECT and with that of the outer one, and NacitajPrijmy reads the flags
  // under the same names, so the three must change together.
  QStringList a;
  for (int d = 1; d <= 31; ++d)
    a << QStringLiteral("%1.dohoda_odp_d%2").arg(sAlias).arg(d);
  return a.join(QStringLiteral(", "));
}

// The contracts of the employee to compute, the main one last: the contract line
// and wage data of each wage-data line whose pay is computed, the employee's
// children for the tax bonus, the number of his contract lines marked as main and
// the worked-day flags of the contract's monthly income header; whether the contract
// has lines of irregular income of the month, so that the computation asks for none
// it lacks.
// The children are counted by their nVekBonus-th and nVekBonus2x-th birthdays
// against the first day of the month: older ones, those between, younger ones (0: an
// age the year's rule has not, so every child is older).
QString SqlDeti(int nVekBonus, int nVekBonus2x) {
  // The comparisons decide the birthday itself: with the ages 15 and 6 and a month starting on 1
  // March 2022, a child born on 1 March 2007 turns 15 on that day and is still counted between,
  // while one born on 28 February 2007 is counted as older.
  const auto Narodeniny = [](int nVek, const char* sPorovnanie) {
    return S("CAST(dp.dat_nar + interval '%1 years' AS date) %2 CAST(:prvy AS date)").arg(nVek).arg(S(sPorovnanie));
  };
  // The three conditions exclude each other, so a child falls into one count at most. With both
  // ages 6 nobody is between; with both 0 the first condition is plainly true and takes even a
  // child without a birth date, which the date comparisons would count nowhere.
  const QString sStarsie = nVekBonus > 0 ? Narodeniny(nVekBonus, "<") : S("true");
  const QString sMladsie = nVekBonus2x > 0 ? Narodeniny(nVekBonus2x, ">=") : S("false");
  const QString sMedzi = nVekBonus > nVekBonus2x ? Narodeniny(nVekBonus2x, "<") + S(" AND ") + Narodeniny(nVekBonus, ">=")
                                                 : S("false");
  return S("  count(*) FILTER (WHERE %1) AS deti_bonus, count(*) FILTER (WHERE %2) AS deti_bonus_1d7x, "
           "  count(*) FILTER (WHERE %3) AS deti_bonus_2x ")
      .arg(sStarsie, sMedzi, sMladsie);
}

QString SqlZmluv(int nVekBonus, int nVekBonus2x) {
  // The counts of children and of main contracts are aggregates without GROUP BY, which give one
  // row even for an employee with neither, so CROSS JOIN loses nobody. The income header is joined
  // with LIMIT 1, since a second header would repeat the contract and have it computed twice, and
  // with ON true, so that a contract without a header stays with NULL flags. Descending order puts
  // 'N' before 'A', which is how the main contract gets behind the others.
  return S("SELECT mp.zmluva, mh.pracovnik, zp.profesia, zp.hlavna, zp.druh_ppv, rtrim(d.refer) AS druh_ppv_refer, "
           "zp.uvazok, mh.pobera_dochodok, mh.dochodok_datum, mh.narok_dochodok, mh.invalidita, "
           "rtrim(inv.refer) AS invalidita_refer, zp.prfohod, "
           "mp.mesacna_mzda, mp.hodinova_mzda, mh.sposob_vypl, mh.zdr_poist, mp.priem_hod_mzda, deti.deti_bonus, "
           "deti.deti_bonus_1d7x, deti.deti_bonus_2x, mh.dochod_poist, mh.pre_prac_suma, mh.pre_prac, "
           "mh.pre_podnik_suma, mh.pre_podnik, zp.zac_ppv, zp.ukon_ppv, zp.uplatnit, mp.zdr, mp.nem, mp.sta, mp.inv, "
           "mp.zam, mp.ura, mp.gar, mp.rez, mp.f_rucne, zakl.datum_nar, mp.zostatok, mp.stala_zaloha, zp.utvar, "
           "mh.vypl_miesto, zp.doba_do, zp.bez_uvazku, zp.np, zp.vynimka_dp, zp.sezonna_praca, zp.vpp_rucne, "
           "zp.dlho_nezam, zp.zam_neplati_gp, zp.uplatnit_zp, zp.icpv, zp.typ_zampom, zp.kurzarbeit, "
           "zp.neuplatnit_min_odvod_zp, zp.trener, hl.pocet_hlavnych, rtrim(sv.refer) AS sposob_vypl_refer, "
           "EXISTS (SELECT 1 FROM ksz.mzd_np_hlavicka nh JOIN ksz.subjekty ns ON ns.cislo_subjektu = nh.cislo_subjektu "
           "  JOIN ksz.mzd_np_polozka np ON np.cislo_subjektu = nh.cislo_subjektu WHERE nh.pracovnik = mh.pracovnik "
           "  AND nh.zmluva = mp.zmluva AND nh.mesiac = :mesiac AND ns.rok = :rok) AS ma_np, ") +
         StlpceOdpracovanych(S("ph")) +
         S(" FROM ksz.mzd_mzdove_udaje_hlavicka mh "
           "JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu "
           "JOIN ksz.mzd_zakladne_udaje zakl ON zakl.cislo_subjektu = mh.pracovnik "
           "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = mh.pracovnik "
           "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.zmluva = mp.zmluva "
           "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
           "LEFT JOIN ksz.subjekty inv ON inv.cislo_subjektu = mh.invalidita "
           "LEFT JOIN ksz.subjekty sv ON sv.cislo_subjektu = mh.sposob_vypl "
           "CROSS JOIN LATERAL (SELECT ") +
         SqlDeti(nVekBonus, nVekBonus2x) +
         S("  FROM ksz.mzd_deti_hlavicka dh JOIN ksz.mzd_deti_polozka dp ON dp.cislo_subjektu = dh.cislo_subjektu "
           "  WHERE dh.pracovnik = mh.pracovnik AND dp.bonus = 'A') deti "
           "CROSS JOIN LATERAL (SELECT count(*) AS pocet_hlavnych FROM ksz.mzd_zmluvy_polozka hp "
           "  JOIN ksz.mzd_zmluvy_hlavicka hh ON hh.cislo_subjektu = hp.cislo_subjektu "
           "  WHERE hh.pracovnik = mh.pracovnik AND coalesce(hp.hlavna, 'N') = 'A') hl "
           "LEFT JOIN LATERAL (SELECT ") +
         StlpceOdpracovanych(S("h")) +
         S("  FROM ksz.mzd_prijem_hlavicka h JOIN ksz.subjekty hs ON hs.cislo_subjektu = h.cislo_subjektu "
           "  WHERE h.pracovnik = mh.pracovnik AND h.zmluva = mp.zmluva AND h.mesiac = :mesiac AND hs.rok = :rok "
           "  AND h.stale = 'N' ORDER BY h.cislo_subjektu LIMIT 1) ph ON true "
           "WHERE mh.pracovnik = :pracovnik AND mp.pocitat_mzdu = 'A' "
           "ORDER BY zp.hlavna DESC NULLS LAST, mp.zmluva, mp.cislo_objektu");
}

} // namespace

// Each code that NastavZakonneHodnoty of this class reads is listed here. One read there but not
// listed would pass Skontroluj and quietly count as 0 in a year that does not deliver it.
const QStringList& TMZD_VypocetMiezd2026::ZakonneKody() {
  static const QStringList a{S("vypocet.oop_dohoda"),   S("vypocet.oop_dohoda_sezonna"), S("vypocet.oop_trener"),
                             S("vypocet.oop_plat_13_14"), S("vypocet.min_odvod_zp"),     S("vypocet.odpocet_zp"),
                             S("vypocet.hranica_bonusu"), S("vypocet.sadzba_kurzarbeit"), S("vypocet.bonus_do_15"),
                             S("vypocet.bonus_od_15_do_18"), S("vypocet.bonus_znizenie"), S("vypocet.bonus_limit_1"),
                             S("vypocet.bonus_limit_2"), S("vypocet.bonus_limit_3"), S("vypocet.bonus_limit_4"),
                             S("vypocet.bonus_limit_5"), S("vypocet.bonus_limit_6"), S("vypocet.nasobok_ziv_minima")};
  return a;
}

TMZD_VypocetMiezd2026::TMZD_VypocetMiezd2026() = default;
TMZD_VypocetMiezd2026::~TMZD_VypocetMiezd2026() = default;

// The bar reaches 100 only when Beh has returned without raising.
void TMZD_VypocetMiezd2026::Vypocitaj(const TParametre& p) {
  TMZD_FunkciaMiezd::Spusti(
      TMZD_FunkciaMiezd::Variant(TMZD_VypocetPrehlad::nFunkciaVypocet),
      {S("Zahájenie výpočtu miezd ..."), S("Výpočet miezd bol úspešne vykonaný !"), sNeuspech, S("Inicializácia ...")},
      {p.nAktMes, 0},
      [&] {
        Beh(p);
        TSYS_Teplomer::Pozicia(100);
      },
      [&] {
        // The two records belong to a single run: Beh creates them anew, and here they are let go.
        pUvazok.reset();
        pVypocet.reset();
      });
}

void TMZD_VypocetMiezd2026::Beh(const TParametre& p) {
  // One record object of each kind serves the whole run; UlozVysledok resets it before it is
  // filled for the next contract or employee.
  pUvazok = CreateTriedaZaznam(TMZD_UvazokZaznam::nTrieda);
  // Records nobody sees before they are saved: each save numbers its record.
  pUvazok->bBezVerzie = true;
  pUvazok->bCisloPriUlozeni = true;
  pVypocet = CreateTriedaZaznam(TMZD_VypocetZaznam::nTrieda);
  pVypocet->bBezVerzie = true;
  pVypocet->bCisloPriUlozeni = true;
  TSYS_Teplomer::Pozicia(1);
  // Year and month come first, because the check, the statutory values and the conditions of the
  // statements below read them from the members.
  sRok = SYS_Global->sRok;
  nAktMes = GetMzdyMesiac();
  // The check stands before the first deletion, so a year without its values is refused while the
  // earlier results are still in place.
  Skontroluj();
  NastavZakonneHodnoty();
  NastavMesiac();
  VymazChyby(p);
  VymazPrijmy(p);
  // The columns are used by position: number, reference, name and the count of wage-data lines to
  // compute. That count has the condition by which SqlZmluv picks its lines, as
  // VypocitajZamestnanca reserves record numbers by it. A :pracovnik of 0 selects everybody, and
  // with bZaciatokZmluvy an employee needs a computed contract that begins in the working year or
  // before.
  QSel = Work().Exec(S("SELECT z.cislo_subjektu, rtrim(s.refer), s.nazov, (SELECT count(*) FROM "
                       "ksz.mzd_mzdove_udaje_hlavicka mh JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = "
                       "mh.cislo_subjektu WHERE mh.pracovnik = z.cislo_subjektu AND mp.pocitat_mzdu = 'A') "
                       "FROM ksz.mzd_zakladne_udaje z "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu WHERE ") +
                         S(sPlatnyZamestnanec) +
                         S(" AND EXISTS (SELECT 1 FROM ksz.mzd_mzdove_udaje_hlavicka mh "
                           "  JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu ") +
                         S(bZaciatokZmluvy
                               ? "  JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = mh.pracovnik "
                                 "  JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.zmluva = mp.zmluva "
                                 "  WHERE mh.pracovnik = z.cislo_subjektu AND mp.pocitat_mzdu = 'A' "
                                 "  AND extract(year FROM zp.zac_ppv) <= :rok) "
                               : "  WHERE mh.pracovnik = z.cislo_subjektu AND mp.pocitat_mzdu = 'A') ") +
                         S("AND (:pracovnik = 0 OR z.cislo_subjektu = :pracovnik) "
                           "AND (NOT CAST(:nevypocitane AS boolean) OR z.mz_vyp = 'N') "
                           "ORDER BY s.refer, z.cislo_subjektu"),
                     Podmienky(p));
  const int n = QSel.RowCount();
  const auto Popis = [&](const char* sFaza, int i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, n);
    TSYS_Teplomer::Popis(S(sFaza) + QSel.AsString(i, 1) + S("  ") + QSel.AsString(i, 2));
  };
  // The earlier results of all of them go together, before the first is computed.
  DeleteSubjekty(Vysledky());
  // Nothing is initialised in this loop; it only shows the names, as the deletion just above has
  // already covered the whole selection.
  if (bInicializaciaPoZamestnancoch)
    for (int i = 0; i < n; ++i)
      Popis("Inicializácia - zamestnanec: ", i);
  for (int i = 0; i < n; ++i) {
    Popis("Výpočet - zamestnanec: ", i);
    VypocitajZamestnanca(i);
  }
  PoVypocte(n);
}

// The engines of older years override this, so that Skontroluj asks for the codes of the engine
// that is running and not for those of 2026.
QStringList TMZD_VypocetMiezd2026::Kody() const { return ZakonneKody(); }

// Does nothing here. Beh calls it once after the last employee with the number of those selected,
// which can be 0.
void TMZD_VypocetMiezd2026::PoVypocte(int) {}

// A year is refused as soon as one code is absent or the year has no tax bands. Presence is
// tested, not the amount, so a value delivered as 0 passes.
void TMZD_VypocetMiezd2026::Skontroluj() {
  const int nRok = sRok.toInt();
  const QMap<QString, Currency> aHodnoty = TSYS_ZakonneHodnoty::Nacitane().Rok(nRok);
  for (const QString& sKod : Kody())
    if (!aHodnoty.contains(sKod) || !MaDanovePasma(nRok))
      throw EKolmar(S("Zákonné hodnoty miezd pre rok %1 nie sú k dispozícii, výpočet nie je povolený !").arg(nRok));
}

// A code the year does not deliver reads as 0 instead of raising. The class of 2023 to 2025 relies
// on that: it calls this method first and then replaces the bonus amounts its years have
// differently.
void TMZD_VypocetMiezd2026::NastavZakonneHodnoty() {
  const QMap<QString, Currency> h = TSYS_ZakonneHodnoty::Nacitane().Rok(sRok.toInt());
  nOOPDohoda = h.value(S("vypocet.oop_dohoda"));
  nOOPDohodaSezonna = h.value(S("vypocet.oop_dohoda_sezonna"));
  nOOPTrener = h.value(S("vypocet.oop_trener"));
  nOOPPlat_13_14 = h.value(S("vypocet.oop_plat_13_14"));
  nMinOdvodZP = h.value(S("vypocet.min_odvod_zp"));
  nOdpocZP = h.value(S("vypocet.odpocet_zp"));
  nHranicaBonusu = h.value(S("vypocet.hranica_bonusu"));
  nSadzbaKurzarbeit = h.value(S("vypocet.sadzba_kurzarbeit"));
  nBonusDo15 = h.value(S("vypocet.bonus_do_15"));
  nBonusOd15Do18 = h.value(S("vypocet.bonus_od_15_do_18"));
  nBonusZnizenie = h.value(S("vypocet.bonus_znizenie"));
  // The codes are numbered from 1 and the array from 0, so element 0 takes vypocet.bonus_limit_1.
  for (int i = 0; i < int(aBonusLimity.size()); ++i)
    aBonusLimity[size_t(i)] = h.value(S("vypocet.bonus_limit_%1").arg(i + 1));
  nNasobokZivMinima = h.value(S("vypocet.nasobok_ziv_minima"));
}

// One set of parameters serves the selection and both deletions, so that they agree on whom the
// run concerns. A statement need not name all four: VymazPrijmy does, VymazChyby uses just the
// last two.
TSYS_Params TMZD_VypocetMiezd2026::Podmienky(const TParametre& p) const {
  return {{S("rok"), sRok.toInt()},
          {S("mesiac"), nAktMes},
          {S("pracovnik"), p.nPracovnik},
          {S("nevypocitane"), p.bLenNevypocitane}};
}

// The condition has neither month nor year, so the chosen employees' log lines go whatever month
// they came from. Lines whose employee has no register row are deleted too, except in a run
// limited to those not yet computed, where the NULL of mz_vyp fails the comparison.
void TMZD_VypocetMiezd2026::VymazChyby(const TParametre& p) {
  const TSYS_Result r = Work().Exec(S("SELECT c.cislo_subjektu FROM ksz.mzd_chyba c "
                                      "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = c.pracovnik "
                                      "WHERE (:pracovnik = 0 OR c.pracovnik = :pracovnik) "
                                      "AND (NOT CAST(:nevypocitane AS boolean) OR z.mz_vyp = 'N') "
                                      "ORDER BY c.cislo_subjektu"),
                                    Podmienky(p));
  QList<int> aCisla;
  for (int i = 0; i < r.RowCount(); ++i)
    aCisla << int(r.AsInteger(i, 0));
  DeleteSubjekty(aCisla);
}

// Clears the month's income of contracts switched off from the computation, which would otherwise
// keep lines of an earlier run. In a run limited to employees not yet computed, a contract with an
// end date must end in the working year and not before the payroll month: in March one ending in
// April is taken, one that ended in February is left alone.
void TMZD_VypocetMiezd2026::VymazPrijmy(const TParametre& p) {
  const TSYS_Result r = Work().Exec(
      S("SELECT DISTINCT mh.pracovnik, mp.zmluva FROM ksz.mzd_mzdove_udaje_polozka mp "
        "JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.cislo_subjektu = mp.cislo_subjektu "
        "JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = mh.pracovnik "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
        "JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = mh.pracovnik "
        "JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.zmluva = mp.zmluva "
        "WHERE mp.pocitat_mzdu = 'N' AND ") +
          S(sPlatnyZamestnanec) +
          S(bZaciatokZmluvy ? " AND extract(year FROM zp.zac_ppv) <= :rok" : "") +
          S(" AND (:pracovnik = 0 OR mh.pracovnik = :pracovnik) "
            "AND (NOT CAST(:nevypocitane AS boolean) OR ((zp.ukon_ppv IS NULL OR (extract(year FROM zp.ukon_ppv) = :rok "
            "  AND extract(month FROM zp.ukon_ppv) >= :mesiac)) AND z.mz_vyp = 'N')) "
            "ORDER BY mh.pracovnik, mp.zmluva"),
      Podmienky(p));
  // One parameter set for each contract; DISTINCT above keeps a contract with several wage-data
  // lines from being deleted twice.
  QList<TSYS_Params> aRiadky;
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, r.RowCount());
    aRiadky << TSYS_Params{{S("pracovnik"), r.AsInteger(i, 0)}, {S("zmluva"), r.AsInteger(i, 1)},
                           {S("mesiac"), nAktMes}, {S("rok"), sRok.toInt()}};
  }
  // The lines go, their headers stay.
  Work().ExecBatch(S("DELETE FROM ksz.mzd_prijem_polozka p USING ksz.mzd_prijem_hlavicka h, ksz.subjekty s "
                     "WHERE p.cislo_subjektu = h.cislo_subjektu AND s.cislo_subjektu = h.cislo_subjektu "
                     "AND h.pracovnik = :pracovnik AND h.zmluva = :zmluva AND h.mesiac = :mesiac AND s.rok = :rok"),
                   aRiadky);
}

// Works from QSel, so it must run after the selection, and before the first save, or it would also
// find the new results. With nobody selected the array is empty and no row matches.
QList<int> TMZD_VypocetMiezd2026::Vysledky() const {
  // The employees' contract results first, then their computed pay, read for all of
  // them at once.
  QList<int> aPracovnici;
  for (int i = 0; i < QSel.RowCount(); ++i)
    aPracovnici << int(QSel.AsInteger(i, 0));
  const TSYS_Result r = Work().Exec(
      S("SELECT u.pracovnik, u.cislo_subjektu, 1 FROM ksz.mzd_uvazok u "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
        "WHERE u.pracovnik = ANY(CAST(:pracovnici AS integer[])) AND u.mesiac = :mesiac AND s.rok = :rok "
        "UNION ALL SELECT v.pracovnik, v.cislo_subjektu, 2 FROM ksz.mzd_vypocet v "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
        "WHERE v.pracovnik = ANY(CAST(:pracovnici AS integer[])) AND v.mesiac = :mesiac AND s.rok = :rok "
        "ORDER BY 1, 3, 2"),
      {{S("pracovnici"), IntArrayToSQLArray(aPracovnici)}, {S("mesiac"), nAktMes}, {S("rok"), sRok.toInt()}});
  // The third column, 1 or 2, exists for the sorting alone: within an employee it puts the
  // contract results before the pay. The number to delete is in column 1.
  QList<int> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << int(r.AsInteger(i, 1));
  return a;
}

// An exception on the way skips the marking at the end, so an employee is marked as computed only
// after his contracts and his pay have gone through.
void TMZD_VypocetMiezd2026::VypocitajZamestnanca(int i) {
  const int nPracovnik = int(QSel.AsInteger(i, 0));
  ResetZamestnanca();
  // What the employee's computation reads before it writes, in one trip: his
  // contracts, the sick leave and income lines of the month, his deductions of the
  // month and his children with their tax-bonus records; with them the register
  // numbers of his results (one per contract and his pay), so that their saves wait
  // for no number.
  const TSYS_Params p{{S("pracovnik"), nPracovnik}, {S("mesiac"), nAktMes}, {S("rok"), sRok.toInt()}, {S("prvy"), dDatumA}};
  // The results are taken by position below: 0 contracts, 1 sick leave, 2 income, 3 deductions, 4
  // children. A new read belongs at the end, or those indexes must move with it.
  QList<TSYS_Connection::TRead> aCitania{{SqlZmluv(nVekBonus, nVekBonus2x), p, {}, {}},
                                         {S(sSqlDNP), p, {}, {}},
                                         {S(sSqlPrijmy) + S(bTypy34 ? "" : sSqlBezTypov34) +
                                              S(sSqlPrijmyPoradie), p, {}, {}},
                                         {TMZD_DanZamestnanca::SqlZrazok(), p, {}, {}},
                                         {TMZD_DanovyBonus::SqlDeti(nAktMes), p, {}, {}}};
  try {
    // One number for each contract line and one for the pay: an employee with two lines to compute
    // reserves three.
    SYS_ConnectionForm->RezervujCisla(int(QSel.AsInteger(i, 3)) + 1, aCitania, {});
  } catch (const EKolmar& e) {
    // A write of the employee before that travelled with these reads failed: told
    // as the failure of its record's save.
    const QString sZapis = Work().ChybaZapisu({});
    // An empty text means that no earlier write failed, so the error is that of the reads
    // themselves and goes on unchanged.
    if (sZapis.isEmpty())
      throw;
    // The original error is kept as the detail, while the exception the user gets carries the text
    // of the failed save.
    SYS_Error->SetFail(e.Text());
    throw EKolmar(sZapis);
  }
  QSelM = aCitania[0].result;
  QDNP = aCitania[1].result;
  QPrijmy = aCitania[2].result;
  // The count is the same in each row, so the first is enough. It covers the employee's main lines
  // even when their pay is not computed, and the refusal comes before any of his contracts is
  // saved.
  if (QSelM.RowCount() > 0 && QSelM.AsInteger(0, QSelM.Column(S("pocet_hlavnych"))) >= 2)
    throw EKolmar(S("Zamestnanec \"%1 - %2\" má viac ako jednu zmluvu označenú ako hlavnú !")
                      .arg(QSel.AsString(i, 1), QSel.AsString(i, 2)));
  // The counter is a member because it marks the current row of QSelM for the methods that read
  // the contract. After the loop it stands behind the last row, so the employee's remaining steps
  // have no current contract to read.
  for (nSelM = 0; nSelM < QSelM.RowCount(); ++nSelM)
    VypocitajZmluvu();
  // Set again from the selection, so that the steps for the whole employee do not depend on what
  // the contract loop left in it.
  mnPracovnik = nPracovnik;
  ZvysokZamestnanca(TMZD_DanZamestnanca::Zrazky(aCitania[3].result), TMZD_DanovyBonus::Deti(aCitania[4].result));
  SetMzVyp(nPracovnik, true);
}

// The steps hand their results on through the shared members, so they cannot be reordered freely:
// the contracts' sums are taken over before the tax base is built, and the bonus needs the partial
// base, which is asked for only after Zaklad has run. The net pay comes after the tax advance.
void TMZD_VypocetMiezd2026::ZvysokZamestnanca(const QList<TMZD_DanZamestnanca::TZrazka>& aZrazky,
                                              const QList<TMZD_DanovyBonus::TDieta>& aDeti) {
  TMZD_SumyZamestnanca sumy(*this);
  sumy.Hlavna();
  sumy.Dni();
  TMZD_DanZamestnanca dan(*this);
  dan.Odpocet();
  sumy.Sumy(aSumyFondov);
  sumy.Zdravotne();
  dan.Zaklad(aZrazky);
  TMZD_DanovyBonus bonus(*this);
  const TMZD_DanovyBonus::TVysledok rBonus = bonus.Vypocitaj(aDeti, dan.CiastkovyZaklad());
  // The bonus is computed once, above, in either case; bBonusPoMzde moves only the writing of its
  // records, before the pay or after it, and just one of the two calls runs.
  if (!bBonusPoMzde)
    bonus.Zapis(aDeti, rBonus);
  dan.Preddavok();
  TMZD_CistaMzda cista(*this);
  cista.PredZrazkami();
  dan.VysokyZaklad();
  cista.Zrazky(aZrazky, *pUvazok);
  // Without bPridaj no pay record is saved, though the contract results and the bonus records are
  // still written.
  if (bPridaj)
    UlozMzdu();
  if (bBonusPoMzde)
    bonus.Zapis(aDeti, rBonus);
}

void TMZD_VypocetMiezd2026::UlozMzdu() {
  UlozVysledok(*pVypocet, TMZD_VypocetZaznam::nTrieda, S("Chyba pri uložení záznamu do triedy vypočítanej mzdy !"),
               TMZD_VypocetZaznam::Vypln);
}

void TMZD_VypocetMiezd2026::UlozVysledok(TSYS_Zaznam& z, int nTrieda, const QString& sChyba,
                                         void (*fVypln)(TSYS_Zaznam&, const TMZD_VypocetStav&)) {
  // A new record's first statement carries the writes of records saved before it
  // (the tax bonus's): their failure is told by their own text.
  if (!z.FReset(nTrieda, sRok))
    throw EKolmar(Work().ChybaZapisu(sChyba));
  // Filling has to stand between FReset, which starts the new record, and the save that sends it.
  fVypln(z, *this);
  TMZD_PridruzenyZaznam::UlozZKodu(z, sChyba, sRok);
}

// Loading comes right after the reset, and the switches of the engine come after loading, because
// they overwrite values just taken from the contract row. The income lines are read only then, so
// the helpers already see the contract as the engine's years treat it.
void TMZD_VypocetMiezd2026::VypocitajZmluvu() {
  ResetZmluvy();
  NacitajZmluvu();
  if (!bTrener)
    msTrener.clear();
  // An engine without the short-time-work fund blanks the contract's entries for it, so later
  // steps find none even when the contract has them filled in.
  if (!bKurzarbeit) {
    msKurzarbeit.clear();
    msTyp_zampom.clear();
  }
  if (bDohodyDo2022)
    msSezonna_praca = msNeuplatnit_min_odvod_ZP = QStringLiteral("N");
  // Sick-leave lines belong to the employee, not to a contract; taking them with the main contract
  // counts them once, where two contracts would otherwise double the amounts and days.
  if (JeHlavna())
    NacitajDNP();
  TMZD_ZakladyPoistenia zaklady(*this);
  NacitajPrijmy(zaklady);
  zaklady.Rozsah();
  TMZD_OdvodyPoistenia(*this).DoplnkoveSporenie();
  ZvysokZmluvy();
}

// Creates its own helpers, distinct from those of VypocitajZmluvu, so whatever the income lines
// brought must already be in the shared members. The limits are applied to the assessment bases
// before the contributions are computed.
void TMZD_VypocetMiezd2026::ZvysokZmluvy() {
  TMZD_ZakladyPoistenia zaklady(*this);
  TMZD_OdvodyPoistenia odvody(*this);
  zaklady.Limity();
  odvody.Vypocitaj();
  // The irregular income goes to the months of the year by the contract's whole days
  // (DniZmluvy) and its hours (with the compensated ones on the main contract).
  const int nDni = int(DniZmluvy().Raw() / Currency::nScale);
  // The days are cut to whole ones by dividing the raw value by its scale, so 20.5 days go on as
  // 20; the hours keep their fraction.
  const Currency nHodiny = mnH_odp + (JeHlavna() ? mnH_nah : Currency());
  TMZD_RozpocetNP rozpocet(*this);
  // The engines of 2025 and before turn this step on. Those of 2022 and before turn the 2023 step
  // off, and the common one below then gets zero hours.
  if (bRozpocetNP2022)
    rozpocet.RozpocitajNP2022(nDni);
  if (bRozpocetNP2023)
    rozpocet.RozpocitajNP2023(nDni, nHodiny);
  rozpocet.RozpocitajNP(nDni, msTyp_zam, msZRozsahSP, bRozpocetNP2023 ? nHodiny : Currency());
  TMZD_OdvodyNP(*this).Vypocitaj();
  UlozZmluvu();
}

// Amounts and days are added even for a line without valid dates; only the marking of its days is
// left out.
void TMZD_VypocetMiezd2026::NacitajDNP() {
  const TSYS_Result& r = QDNP;
  for (int i = 0; i < r.RowCount(); ++i) {
    // The values fill TDNP by position, so columns 3 to 7 of sSqlDNP have to keep the order of its
    // members.
    PripocitajDNP(int(r.AsInteger(i, 0)), {r.AsCurrency(i, 3), r.AsCurrency(i, 4), r.AsCurrency(i, 5),
                                           r.AsCurrency(i, 6), r.AsCurrency(i, 7)});
    bMaDNP = true;
    const QDate dOd = r.AsDate(i, 1), dDo = r.AsDate(i, 2);
    // Days are marked by their number in the month, so a line is expected to lie within the
    // payroll month: from the 10th to the 14th sets elements 10 to 14. Element 0 stays unused.
    if (dOd.isValid() && dDo.isValid())
      for (int d = dOd.day(); d <= dDo.day(); ++d)
        aDniDNP[size_t(d)] = 1;
  }
}

void TMZD_VypocetMiezd2026::PripocitajDNP(int nTyp, const TDNP& d) {
  // Unpaid leave, absence and strike leave the insurance out for their days.
  const auto Vynechat = [&](Currency& nPracovne, Currency& nKalendarne) {
    nPracovne += d.nPracOst;
    nKalendarne += d.nKalOst;
    niPocPracDni += d.nPracOst;
    niPocKalDni += d.nKalOst;
  };
  // Kinds 1 to 3 share one set of sums. A kind outside 1 to 9 adds nothing here, although
  // NacitajDNP still marks its days.
  switch (nTyp) {
  case 1:
  case 2:
  case 3:
    mnS_p += d.nSuma, mnD_p += d.nPrac, mnD_pn += d.nPracOst, mnD_pk += d.nKal, mnD_pnk += d.nKalOst;
    break;
  case 4:
    mnS_o += d.nSuma, mnD_o += d.nPrac, mnD_on += d.nPracOst, mnD_ok += d.nKal, mnD_onk += d.nKalOst;
    break;
  case 5:
    mnS_m_1 += d.nSuma, mnD_m_1 += d.nPrac, mnD_m_1k += d.nKal;
    break;
  case 6:
    mnS_m_2 += d.nSuma, mnD_m_2 += d.nPrac, mnD_m_2k += d.nKal;
    break;
  case 7:
    Vynechat(mnD_vol_n, mnD_vol_nk);
    break;
  case 8:
    Vynechat(mnD_abs_n, mnD_abs_nk);
    break;
  case 9:
    Vynechat(mnD_str_n, mnD_str_nk);
    break;
  default:
    break;
  }
  // Bit n of the mask stands for kind n. With 0b1111110 and kind 4 the shift gives 0b111, whose
  // lowest bit is set, so a line with 10 paid and 4 other calendar days takes out 14. The range
  // ends at 6 because Vynechat has already counted kinds 7 to 9, which would otherwise go in
  // twice.
  if (nTyp >= 1 && nTyp <= 6 && (nDNPVsetkyDni >> nTyp) & 1u) {
    niPocKalDni += d.nKalOst + d.nKal;
    niPocPracDni += d.nPracOst + d.nPrac;
  }
}

void TMZD_VypocetMiezd2026::NacitajPrijmy(TMZD_ZakladyPoistenia& zaklady) {
  const TSYS_Result& r = QPrijmy;
  TMZD_MzdoveZlozky zlozky(*this);
  for (int i = 0; i < r.RowCount(); ++i) {
    // QPrijmy holds the lines of all the employee's contracts, read once; column 19 is the
    // contract, and the others' lines are passed over.
    if (r.AsInteger(i, 19) != mnZmluva)
      continue;
    bMaPrijmy = true;
    // Trimmed, so that a switch padded with blanks still compares equal to its letter.
    const auto T = [&](int n) { return r.AsString(i, n).trimmed(); };
    // Filled by position from sSqlPrijmy, with column 6 taken ahead of 3. A column inserted into
    // the middle of that SELECT would shift the switches without any error.
    const TMZD_MzdoveZlozky::TRiadok riadok{r.AsCurrency(i, 0), r.AsCurrency(i, 1), r.AsCurrency(i, 2),
                                            r.AsCurrency(i, 6), T(3), r.AsBoolean(i, 4), r.AsBoolean(i, 5), T(7),
                                            T(8), T(9), T(10), T(11), T(12), T(13), T(14), T(15), T(16), T(17), T(18)};
    zlozky.Riadok(riadok);
    zaklady.Riadok(riadok);
  }
  // Indexed by the day, 1 to 31, with element 0 left false. A flag other than "A", as for a
  // contract without an income header, means a day not worked.
  TMZD_MzdoveZlozky::TOdpracovane aOdpracovane{};
  for (int d = 1; d <= 31; ++d)
    aOdpracovane[size_t(d)] = Zmluva(QStringLiteral("dohoda_odp_d%1").arg(d).toLatin1().constData()) == QLatin1String("A");
  // Runs once after the last line, and also for a contract that has no income line at all.
  zlozky.PoRiadkoch(aOdpracovane);
}

void TMZD_VypocetMiezd2026::UlozZmluvu() {
  UlozVysledok(*pUvazok, TMZD_UvazokZaznam::nTrieda, S("Chyba pri uložení záznamu do triedy miezd podľa úväzkov !"),
               TMZD_UvazokZaznam::Vypln);
  // The contract's amounts join the employee's sums here, before ResetZmluvy clears them for the
  // next contract; ZvysokZamestnanca later passes the same aSumyFondov on.
  TMZD_SumyZamestnanca::Pripocitaj(*this, aSumyFondov);
  if (JeHlavna()) {
    // The record gets its number on saving, so it can be read only after UlozVysledok. The main
    // contract's values are copied aside because the next contract or the pay steps may change the
    // members they come from.
    nHlavnyZaznam = pUvazok->nCislo_subjektu;
    nHlavnyZdr_U = mnZakFond_Zdr_U;
    sHlavnyRozsahSP = msZRozsahSP;
  }
}
