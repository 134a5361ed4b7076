/*
 * Works out an employee's monthly income tax on the fields of the payroll computation, shared
 * through v. SqlZrazok and Zrazky supply the deduction lines, which Zaklad turns into changes of
 * the taxable gross and the contributions. Preddavok needs those results, the non-taxable part
 * from Odpocet and the tax bonus already in place. VysokyZaklad changes no amount and only
 * compares the partial base with a limit.
 */
#include "payroll/engine/MZD_DanZamestnanca.h"

#include "payroll/engine/MZD_Vypocet.h"
#include "system/data/payroll/SYS_MzdyDan.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

QString TMZD_DanZamestnanca::SqlZrazok() {
  // Zrazky reads these columns by position, so both must keep the same order. A NULL vykonat
  // arrives as -1, which Skoncena does not take as used up.
  return S("SELECT p.riadok, coalesce(rtrim(ds.refer), ''), coalesce(ds.nazov, ''), coalesce(dm.zraz_dan, 'N') = 'A', "
        "coalesce(p.suma, 0), coalesce(p.vykonat, -1), coalesce(p.vynechat_z_prikazu, 'N') = 'A', "
        "coalesce(h.stale, 'N') = 'A' "
        "FROM ksz.mzd_zrazky_polozka p JOIN ksz.mzd_zrazky_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
        "JOIN ksz.subjekty hs ON hs.cislo_subjektu = h.cislo_subjektu "
        "LEFT JOIN ksz.mzd_druh_mzdy dm ON dm.cislo_subjektu = p.dm "
        "LEFT JOIN ksz.subjekty ds ON ds.cislo_subjektu = p.dm "
        "WHERE h.pracovnik = :pracovnik AND hs.rok = :rok AND h.mesiac = :mesiac "
        "ORDER BY h.cislo_subjektu, p.riadok, p.cislo_objektu");
}

QList<TMZD_DanZamestnanca::TZrazka> TMZD_DanZamestnanca::Zrazky(const TSYS_Result& r) {
  QList<TZrazka> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << TZrazka{int(r.AsInteger(i, 0)), r.AsString(i, 1), r.AsString(i, 2), r.AsBoolean(i, 3),
                 r.AsCurrency(i, 4), int(r.AsInteger(i, 5)), r.AsBoolean(i, 6), r.AsBoolean(i, 7)};
  return a;
}

void TMZD_DanZamestnanca::Odpocet() {
  // Zero stands unless every condition below is met: a pension dated 2023 removes the part in
  // payroll year 2024, one dated 2024 does not.
  v.mnOdpoc = {};
  if (v.Zmluva("uplatnit") != QLatin1String("A") || v.mnMzda_p <= Currency())
    return;
  // A pension since an earlier year takes the non-taxable part away.
  if (v.mbPobera_dochodok && v.mdDochodok_datum.isValid() && v.mdDochodok_datum.year() < v.sRok.toInt())
    return;
  v.mnOdpoc = v.Konfig("odp_zakl");
}

// Adds to the gross already accumulated, so a second run on the same totals would count the
// adjustments twice. The 471 lines are netted first: a positive sum raises the contributions, a
// negative one the gross.
void TMZD_DanZamestnanca::Zaklad(const QList<TZrazka>& aZrazky) {
  v.mnZrazkaDoZakladuDane = {};
  v.mnRZZP = {};
  for (const TZrazka& z : aZrazky) {
    if (z.Skoncena())
      continue;
    if (z.bDoZakladu)
      v.mnZrazkaDoZakladuDane -= z.nSuma;
    if (z.sDM == QLatin1String("471"))
      v.mnRZZP += z.nSuma;
  }
  // The employee's supplementary pension contribution never lowers the tax base.
  v.mnFondy_d = v.mnFond_Zdr + v.mnFond_Nem + v.mnFond_Sta + v.mnFond_Inv + v.mnFond_Nez + v.mnFond_Pfp +
                (v.mnRZZP > Currency() ? v.mnRZZP : Currency());
  // The employer's compensation of sickness is income from employment: it is taxed.
  v.mnBrutto_d += v.mnS_p + (v.mnRZZP < Currency() ? -v.mnRZZP : Currency()) + v.mnZrazkaDoZakladuDane;
}

Currency TMZD_DanZamestnanca::CiastkovyZaklad() const { return v.mnBrutto_d - v.mnFondy_d; }

void TMZD_DanZamestnanca::Preddavok() {
  v.mnSpolu = v.mnMzda_p + v.mnS_m_1 + v.mnS_m_2 + v.mnS_p + v.mnS_o + v.mnOstDav + v.mnBondan;
  // The employer's supplementary pension contribution is the employee's taxable income.
  v.mnDan = GetPreddavokDane(v.mnBrutto_d - v.mnOdpoc - v.mnFondy_d + v.mnFond_Doc_Pod);
}

void TMZD_DanZamestnanca::VysokyZaklad() {
  // The law up to 2022 has no multiple of the subsistence minimum and so no warning.
  if (v.nNasobokZivMinima == Currency())
    return;
  // A multiple of 100 and a minimum of 210.00 make 21000.00 a year and a limit of 1750.00 a month;
  // a base of exactly 1750.00 gives no warning.
  const Currency nRocny = Currency::Multiply(v.nNasobokZivMinima, v.Konfig("ziv_minimum"), 2, Currency::TRound::HalfUp);
  const Currency nLimit = Currency::Divide(nRocny, 12, 2, Currency::TRound::HalfUp);
  if (CiastkovyZaklad().RoundHalfUp(2) > nLimit)
    v.ZapisChybu(S("Odpočítateľná položka"),
                 S("vysoký základ dane - skontrolujte možnosť uplatnenia odpočítateľnej položky"), {}, {},
                 v.mnPracovnik);
}
