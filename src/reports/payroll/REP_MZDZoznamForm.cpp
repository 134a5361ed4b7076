/*
 * Prints ten payroll listings with a single form class, driven by the table aZoznamy. An entry
 * holds the parameters to ask for, the template, its dataset and columns, the title, the SQL
 * builder and the columns the user's conditions apply to. FRun calls Data, which has the base
 * class build the conditions, lets the entry's builder put its query around them and add its own
 * parameters, and opens the result. The title, the filter text and the visible group headings are
 * then set on the report. At program start the entries are registered as forms, together with the
 * contracts of their templates.
 */
#include "reports/payroll/REP_MZDZoznamForm.h"

#include "reports/payroll/REP_MZDSablona.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"

namespace {

using TObdobie = TREP_MZDParamForm::TObdobie;
using TTitul = TREP_MZDZoznamForm::TTitul;
using TPodmienky = TREP_MZDParamForm::TPodmienky;

QString S(const char* s) { return QString::fromUtf8(s); }

int Rok() { return SYS_Global->sRok.toInt(); }

// Offers the form both orders of employees, by reference number and by name; sDalej holds the
// further sort keys of the listing, if it has such.
QString Triedenie(const TREP_MZDZoznamForm& d, const char* sDalej = nullptr) {
  return d.Triedenie(S("subzakl.refer"), S("subzakl.nazov"), sDalej ? S(sDalej) : QString());
}

// The unit of the employee's main contract and his pay point of the wage data, over
// the employee's id column sPracovnik.
QString HlavnaZmluva(const QString& sPracovnik) {
  // Both places of %1 take the same column. The joins are all from the left, so a record stays in
  // the listing when its employee has no main contract or no wage data.
  return QStringLiteral("LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = %1 "
                        "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
                        "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = %1 "
                        "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = zp.utvar "
                        "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = mh.vypl_miesto ")
      .arg(sPracovnik);
}

// The lines (alias l) of an employee's monthly records (alias h), with the month's
// computed pay (vypoc) and the work load (uvaz, where sUvazok holds too) of the same
// year; unit and pay point those of the computed month; with the wage type's register
// row (subdm) where the lines have one. The aliases are those the user filter's
// expressions name.
QString MesacneRiadky(const char* sRiadky, const char* sHlavicky, const char* sUvazok, bool bDruhMzdy) {
  // Both arguments have the form "table alias" with exactly one space: "ksz.mzd_prijem_polozka pp"
  // gives the table in r[0] and pp in r[1].
  const QStringList r = S(sRiadky).split(u' '), h = S(sHlavicky).split(u' ');
  // Load and computed pay are joined by month and employee only, so at first the same month of
  // every year matches; the year sits in ksz.subjekty and is compared in WHERE through su and sv.
  // That comparison also drops lines that have no load or no computed pay in the year, although
  // the joins are from the left. The text ends inside the WHERE clause, so callers can append
  // further conditions directly.
  return QStringLiteral(" FROM %1 %2 "
                        "LEFT JOIN %3 %4 ON %4.cislo_subjektu = %2.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = %4.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = %4.pracovnik "
                        "LEFT JOIN ksz.mzd_uvazok uvaz ON uvaz.mesiac = %4.mesiac AND uvaz.pracovnik = %4.pracovnik AND %5 "
                        "LEFT JOIN ksz.mzd_vypocet vypoc ON vypoc.mesiac = %4.mesiac AND vypoc.pracovnik = %4.pracovnik "
                        "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = uvaz.utvar "
                        "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = vypoc.vypl_miesto "
                        "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = uvaz.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty sv ON sv.cislo_subjektu = vypoc.cislo_subjektu ")
             .arg(r[0], r[1], h[0], h[1], S(sUvazok)) +
         (bDruhMzdy ? QStringLiteral("LEFT JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = %1.dm ").arg(r[1]) : QString()) +
         QStringLiteral("WHERE s.rok = :rok AND su.rok = s.rok AND sv.rok = s.rok AND %1.mesiac = :mesiac").arg(h[1]);
}

// The values go into the same parameter set that already carries those of the user's conditions,
// because Data opens the query with that one set.
void MesiacRok(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  p.params.Set(S("rok"), Rok());
  p.params.Set(S("mesiac"), d.Mesiac());
}

// The load is matched by the contract of the income record, so the line falls under the unit of
// the contract it was earned in. The column list ends with a comma because Skupiny adds the last
// columns.
QString HrubeMzdy(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  MesiacRok(d, p);
  return S("SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, ph.zmluva, rtrim(subdm.refer) AS dm_refer, "
           "subdm.nazov AS dm_nazov, coalesce(pp.dni, 0) AS dni, coalesce(pp.hodiny, 0) AS hodiny, "
           "coalesce(pp.sadzba, 0) AS sadzba, coalesce(pp.mnozstvo, 0) AS mnozstvo, coalesce(pp.suma, 0) AS suma, ") +
         d.Skupiny() +
         MesacneRiadky("ksz.mzd_prijem_polozka pp", "ksz.mzd_prijem_hlavicka ph", "uvaz.zmluva = ph.zmluva", true) + p.sSql + Triedenie(d, "ph.zmluva, subdm.refer, ph.cislo_subjektu, pp.riadok");
}

// Here the load is the one of the main contract, so a deduction is listed under the unit of that
// contract, while HrubeMzdy goes by the contract of the line.
QString Zrazky(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  MesiacRok(d, p);
  return S("SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, rtrim(subdm.refer) AS dm_refer, "
           "subdm.nazov AS dm_nazov, coalesce(zp.mnozstvo, 0) AS mnozstvo, coalesce(zp.suma, 0) AS suma, ") +
         d.Skupiny() + MesacneRiadky("ksz.mzd_zrazky_polozka zp", "ksz.mzd_zrazky_hlavicka zh", "uvaz.hlavna = 'A'", true) +
         p.sSql + Triedenie(d, "subdm.refer, zh.cislo_subjektu, zp.riadok");
}

// Gives one row per employee, and per unit or pay point when the listing is structured so, with
// the months from MesiacOd to Mesiac added up.
QString Prostriedky(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  p.params.Set(S("rok"), Rok());
  p.params.Set(S("od"), d.MesiacOd());
  p.params.Set(S("do"), d.Mesiac());
  // Turns a list of columns into one sum: "vypoc.d_vol vypoc.d_vol_n" becomes
  // sum(coalesce(vypoc.d_vol, 0) + coalesce(vypoc.d_vol_n, 0)). Without the coalesce a single
  // empty column would make the whole addition null, and sum would skip that month's other amounts
  // too.
  const auto sucet = [](const QString& sStlpce) {
    QStringList a;
    for (const QString& s : sStlpce.split(u' '))
      a << QStringLiteral("coalesce(%1, 0)").arg(s);
    return QStringLiteral("sum(%1)").arg(a.join(QStringLiteral(" + ")));
  };
  QString sSql = S("SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, ");
  for (const char* c : {"mzda_z", "mzda_n", "mzda_o", "mzda_p"})
    sSql += sucet(S("vypoc.") + S(c)) + S(" AS ") + S(c) + S(", ");
  // mzda_c is mzda_p with the fond_ columns ending in _pod added to it. The worked hours are made
  // of two separate sums, from the load and from the computed pay.
  sSql += sucet(S("vypoc.mzda_p vypoc.fond_zdr_pod vypoc.fond_nem_pod vypoc.fond_sta_pod vypoc.fond_inv_pod "
                  "vypoc.fond_nez_pod vypoc.fond_gar_pod vypoc.fond_rez_pod vypoc.fond_ura_pod vypoc.fond_pfp_pod")) +
          S(" AS mzda_c, ") + sucet(S("uvaz.d_odp")) + S(" AS d_odp, ") + sucet(S("uvaz.h_odp")) + S(" AS h_odp, ") +
          sucet(S("uvaz.d_dov")) + S(" AS d_dov, ") + sucet(S("vypoc.d_osp")) + S(" AS d_osp, ") +
          sucet(S("vypoc.d_svt")) + S(" AS d_svt, ") + sucet(S("vypoc.d_vol vypoc.d_vol_n")) + S(" AS d_vol, ") +
          sucet(S("vypoc.d_abs vypoc.d_abs_n")) + S(" AS d_abs, ") +
          sucet(S("vypoc.d_p vypoc.d_pn vypoc.d_o vypoc.d_on vypoc.d_m_1 vypoc.d_m_2")) + S(" AS pn, ") +
          sucet(S("uvaz.h_odp")) + S(" + ") + sucet(S("vypoc.h_nah")) + S(" AS hodiny, ") + sucet(S("uvaz.prfohod")) +
          S(" AS povinne, ") + d.SkupinyPocet();
  // The computed pay is joined by contract as well, so with several contracts a load meets only
  // its own pay and nothing is added up twice across contracts. No selected column above names mh;
  // it is joined because the table entry names mh.cislo_subjektu for the conditions.
  sSql += S(" FROM ksz.mzd_uvazok uvaz "
            "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = uvaz.cislo_subjektu "
            "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = uvaz.pracovnik "
            "LEFT JOIN ksz.mzd_vypocet vypoc ON vypoc.pracovnik = uvaz.pracovnik AND vypoc.mesiac = uvaz.mesiac "
            "AND vypoc.zmluva = uvaz.zmluva "
            "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = uvaz.pracovnik "
            "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = uvaz.utvar "
            "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = vypoc.vypl_miesto "
            "LEFT JOIN ksz.subjekty sv ON sv.cislo_subjektu = vypoc.cislo_subjektu "
            "WHERE s.rok = :rok AND sv.rok = s.rok AND uvaz.mesiac >= :od AND uvaz.mesiac <= :do");
  // The order is fixed by SQL: the conditions still belong to WHERE, then comes GROUP BY, then the
  // sorting.
  return sSql + p.sSql + d.Zoskupenie() + Triedenie(d);
}

// The bonus of a record over the chosen months, each month's column read as 0 when
// empty.
QString Bonus(const TREP_MZDZoznamForm& d) {
  QStringList a;
  for (int m = d.MesiacOd(); m <= d.Mesiac(); ++m)
    a << QStringLiteral("coalesce(b.m%1, 0)").arg(m);
  // For March to May this gives (coalesce(b.m3, 0) + coalesce(b.m4, 0) + coalesce(b.m5, 0)). The
  // brackets are needed, since BonusRodicia writes "sum" straight in front of them. MesiacOd must
  // not be after Mesiac, or the brackets stay empty and the query is invalid.
  return u'(' + a.join(QStringLiteral(" + ")) + u')';
}

QString BonusOd() {
  return S(" FROM ksz.mzd_danovy_bonus b "
           "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = b.cislo_subjektu "
           "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = b.pracovnik ") +
         HlavnaZmluva(S("b.pracovnik"));
}

// One row per bonus record, with the child's name found by the row number riadok_deti in the
// employee's list of children. A record whose chosen months are all empty is still listed, with
// the sum 0.
QString BonusDeti(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  p.params.Set(S("rok"), Rok());
  return S("SELECT ") + Bonus(d) +
         S(" AS suma, 1 AS pocet, dp.meno AS meno_dietata, rtrim(subzakl.refer) AS refer, subzakl.nazov, ") +
         d.Skupiny() + BonusOd() +
         S("LEFT JOIN ksz.mzd_deti_hlavicka dh ON dh.pracovnik = b.pracovnik "
           "LEFT JOIN ksz.mzd_deti_polozka dp ON dp.cislo_subjektu = dh.cislo_subjektu AND dp.riadok = b.riadok_deti "
           "WHERE s.rok = :rok") +
         p.sSql + Triedenie(d, "b.riadok_deti");
}

// Adds up the records of an employee and counts them in pocet. The sum is written out again in
// HAVING because PostgreSQL does not accept the alias suma there; employees with no bonus in the
// chosen months drop out.
QString BonusRodicia(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  p.params.Set(S("rok"), Rok());
  return S("SELECT sum") + Bonus(d) + S(" AS suma, count(*) AS pocet, rtrim(subzakl.refer) AS refer, subzakl.nazov, ") +
         d.SkupinyPocet() + BonusOd() + S("WHERE s.rok = :rok") + p.sSql + d.Zoskupenie() + S(" HAVING sum") +
         Bonus(d) + S(" > 0") + Triedenie(d);
}

// The balance is narok plus vlanajsia less the other three: 25 + 5 - 12 - 0 - 3 = 15. Empty values
// count as 0 in it, while the single columns go out as they are stored. The unit comes from the
// contract of the leave record, not from the main one.
QString Dovolenky(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  p.params.Set(S("rok"), Rok());
  QString sSql = S("SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, d.zmluva, d.narok, d.vlanajsia, ");
  for (int m = 1; m <= 12; ++m)
    sSql += QStringLiteral("d.m%1, ").arg(m);
  return sSql +
         S("d.cerpanie, d.preplatena, d.kratenie, coalesce(d.narok, 0) + coalesce(d.vlanajsia, 0) - "
           "coalesce(d.cerpanie, 0) - coalesce(d.preplatena, 0) - coalesce(d.kratenie, 0) AS zostatok, ") +
         d.Skupiny() +
         S(" FROM ksz.mzd_dovolenka d "
           "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = d.pracovnik "
           "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = d.pracovnik "
           "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.zmluva = d.zmluva "
           "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = zp.utvar "
           "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = d.pracovnik "
           "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = mh.vypl_miesto "
           "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
           "WHERE s.rok = :rok") +
         p.sSql + Triedenie(d, "d.zmluva");
}

QString NahradyDPN(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  MesiacRok(d, p);
  // The kind comes before the employee.
  return S("SELECT dp.typ, rtrim(subzakl.refer) AS refer, subzakl.nazov, dp.datum_od, dp.datum_do, dp.dni_n, "
           "dp.dni_prac_n, dp.hod_n, dp.tarif_n, dp.suma_n, dp.dni_v, dp.dni_prac_v, dp.hod_v, dp.tarif_v, dp.suma_v, "
           "dp.dni_ost, dp.dni_prac_ost, "
           "coalesce(dp.dni_n, 0) + coalesce(dp.dni_v, 0) + coalesce(dp.dni_ost, 0) AS dni_spolu, "
           "coalesce(dp.suma_n, 0) + coalesce(dp.suma_v, 0) AS suma_spolu, ") +
         d.Skupiny() + MesacneRiadky("ksz.mzd_dnp_polozka dp", "ksz.mzd_dnp_hlavicka dh", "uvaz.hlavna = 'A'", false) + p.sSql +
         d.Triedenie(S("dp.typ, subzakl.refer"), S("dp.typ, subzakl.nazov"), S("dp.datum_od"));
}

// The employees of the working year with their main contract and its wage data.
QString Zamestnanci() {
  // Ends before WHERE, so that Prekazky can still add its joins. The wage data row must be of the
  // main contract too; an employee without one stays in, with the mp columns empty.
  return S(" FROM ksz.mzd_zakladne_udaje z "
           "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = z.cislo_subjektu "
           "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = z.cislo_subjektu "
           "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
           "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = zp.utvar "
           "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = z.cislo_subjektu "
           "LEFT JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu AND mp.zmluva = zp.zmluva "
           "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = mh.vypl_miesto ");
}

// For 2024 an employee registered in 2024 or earlier is taken if rok_vymaz is 2025 or later, 0 or
// empty; with 2024 he is left out. The brackets around OR are needed, because further conditions
// are appended with AND.
QString VRoku() { return S("subzakl.rok <= :rok AND (z.rok_vymaz > :rok OR coalesce(z.rok_vymaz, 0) = 0)"); }

// The month plays no part: the averages are read as they stand in the wage data of the main
// contract.
QString PriemeryDPN(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  p.params.Set(S("rok"), Rok());
  return S("SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, mp.zmluva, mp.den_zakl, mp.tarif_n, mp.tarif_v, "
           "mp.sposob, mp.od_dpn, mp.do_dpn, mp.pocet_dni, mp.vym_zakl, ") +
         d.Skupiny() + Zamestnanci() + S("WHERE ") + VRoku() + p.sSql + Triedenie(d, "zp.zmluva");
}

// The contract number is taken from zp and not from mp, so it is printed even when the contract
// has no wage data row.
QString PriemeryNahrad(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  p.params.Set(S("rok"), Rok());
  return S("SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, zp.zmluva, mp.priem_hod_mzda, mp.ob_zaklad, "
           "mp.ob_dni, mp.ob_hodiny, mp.os_zaklad, mp.os_dni, mp.os_hodiny, ") +
         d.Skupiny() + Zamestnanci() + S("WHERE ") + VRoku() + p.sSql + Triedenie(d, "zp.zmluva");
}

// The income lines of the employee in the chosen month, of wage type "254" alone
// when sDruh says so.
QString Prijmy(const char* sStlpce, const char* sDruh) {
  // LATERAL lets the inner query refer to z.cislo_subjektu, so it has to follow Zamestnanci. Its
  // aliases h, s, p and sdruh are seen only inside the brackets. The caller adds the name of the
  // result and the ON condition. The columns passed in must be aggregates: without GROUP BY they
  // give exactly one row, and the join cannot multiply employees.
  return QStringLiteral("LEFT JOIN LATERAL (SELECT %1 FROM ksz.mzd_prijem_hlavicka h "
                        "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                        "LEFT JOIN ksz.mzd_prijem_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty sdruh ON sdruh.cislo_subjektu = p.dm "
                        "WHERE s.rok = :rok AND h.mesiac = :mesiac AND h.pracovnik = z.cislo_subjektu%2) ")
      .arg(S(sStlpce), S(sDruh));
}

// Reads the income twice: as nahrady, only the lines of wage type 254, and as prijem, all lines of
// the month, those of 254 included. When lines of 254 have different rates, the lowest one is
// shown. An employee with no such lines gets nulls from the aggregates, which coalesce turns into
// 0, and the condition on the hours then leaves him out.
QString Prekazky(const TREP_MZDZoznamForm& d, TPodmienky& p) {
  MesiacRok(d, p);
  return S("SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, z.rodne_cislo, coalesce(prijem.suma, 0.00) AS vz, "
           "coalesce(nahrady.sadzba, 0.00) AS priem_hod_mzda, coalesce(nahrady.hodiny, 0.00) AS hodiny, "
           "coalesce(nahrady.suma, 0.00) AS suma, ") +
         d.Skupiny() + Zamestnanci() +
         Prijmy("sum(coalesce(p.hodiny, 0.00)) AS hodiny, sum(coalesce(p.suma, 0.00)) AS suma, "
                "min(coalesce(p.sadzba, 0.00)) AS sadzba",
                " AND rtrim(sdruh.refer) = '254'") +
         S("nahrady ON true ") + Prijmy("sum(coalesce(p.suma, 0.00)) AS suma", "") + S("prijem ON true WHERE ") +
         VRoku() + S(" AND coalesce(nahrady.hodiny, 0.00) > 0.00") + p.sSql + Triedenie(d);
}

} // namespace

// An entry has to agree with its SQL builder: the column list names what the query returns, and
// the columns for employee, unit, pay point and marked records must use aliases that occur in its
// FROM. That is why the bonus listings take the unit from zp.utvar and the monthly ones from
// uvaz.utvar. Where a column list runs over several literals, each piece but the last ends with a
// space, or two names would merge.
const TREP_MZDZoznamForm::TZoznam TREP_MZDZoznamForm::aZoznamy[10] = {
    {{"TREP_MZDHrubeMzdyForm", "Hrubé mzdy", TObdobie::Mesiac, true, true, false, true, true}, "mzd_hrubemzdy",
     "Hrube", "refer nazov zmluva dm_refer dm_nazov dni hodiny sadzba mnozstvo suma utvar_refer vypl_miesto_refer",
     "Hrubé mzdy - ", TTitul::Obdobie, HrubeMzdy, "ph.pracovnik", "uvaz.utvar", "vypoc.vypl_miesto", ""},
    {{"TREP_MZDZrazkyForm", "Zrážky zo mzdy", TObdobie::Mesiac, true, true, false, true, true}, "mzd_zrazky",
     "Zrazky", "refer nazov dm_refer dm_nazov mnozstvo suma utvar_refer vypl_miesto_refer", "Zrážky zo mzdy - ",
     TTitul::Obdobie, Zrazky, "zh.pracovnik", "uvaz.utvar", "vypoc.vypl_miesto", ""},
    {{"TREP_MZDProstriedkyForm", "Mzdové prostriedky", TObdobie::Rozsah, true, true, true, true, false},
     "mzd_prostriedky", "Prost",
     "refer nazov mzda_z mzda_n mzda_o mzda_p mzda_c d_odp h_odp d_dov d_osp d_svt d_vol d_abs pn hodiny povinne "
     "utvar_refer vypl_miesto_refer",
     "Čerpanie mzdových prostriedkov za obdobie ", TTitul::Obdobie, Prostriedky, "vypoc.pracovnik", "uvaz.utvar",
     "vypoc.vypl_miesto", "mh.cislo_subjektu"},
    {{"TREP_MZDDanBonDetiForm", "Daňový bonus - deti", TObdobie::Rozsah, true, true, false, true, false},
     "mzd_danbondeti", "QData", "suma pocet meno_dietata refer nazov utvar_refer vypl_miesto_refer",
     "Daňový bonus za obdobie ", TTitul::Obdobie, BonusDeti, "b.pracovnik", "zp.utvar", "mh.vypl_miesto", ""},
    {{"TREP_MZDDanBonRodicForm", "Daňový bonus - rodičia", TObdobie::Rozsah, true, true, false, true, false},
     "mzd_danbonrodic", "QData", "suma pocet refer nazov utvar_refer vypl_miesto_refer", "Daňový bonus za obdobie ",
     TTitul::Obdobie, BonusRodicia, "b.pracovnik", "zp.utvar", "mh.vypl_miesto", ""},
    {{"TREP_MZDDovolenkyForm", "Čerpanie dovoleniek", TObdobie::Ziadne, true, true, true, true, false},
     "mzd_dovolenky", "Dov",
     "refer nazov zmluva narok vlanajsia m1 m2 m3 m4 m5 m6 m7 m8 m9 m10 m11 m12 cerpanie preplatena kratenie "
     "zostatok utvar_refer vypl_miesto_refer",
     "Čerpanie dovoleniek - ", TTitul::Rok, Dovolenky, "d.pracovnik", "zp.utvar", "mh.vypl_miesto",
     "mh.cislo_subjektu"},
    {{"TREP_MZDNahradyDPNForm", "Náhrady príjmu pri DPN", TObdobie::Mesiac, true, true, false, true, false},
     "mzd_nahradydpn", "DPN",
     "typ refer nazov datum_od datum_do dni_n dni_prac_n hod_n tarif_n suma_n dni_v dni_prac_v hod_v tarif_v suma_v "
     "dni_ost dni_prac_ost dni_spolu suma_spolu utvar_refer vypl_miesto_refer",
     "Náhrada príjmu pri dočasnej PN - ", TTitul::Obdobie, NahradyDPN, "dh.pracovnik", "uvaz.utvar",
     "vypoc.vypl_miesto", ""},
    {{"TREP_MZDPriemDPNForm", "Priemery na DPN", TObdobie::Ziadne, true, true, false, true, false}, "mzd_priemdpn",
     "Priem",
     "refer nazov zmluva den_zakl tarif_n tarif_v sposob od_dpn do_dpn pocet_dni vym_zakl utvar_refer "
     "vypl_miesto_refer",
     "Priemery pre DPN - ", TTitul::Rok, PriemeryDPN, "z.cislo_subjektu", "zp.utvar", "mh.vypl_miesto", ""},
    {{"TREP_MZDPriemNahrForm", "Priemery na náhrady", TObdobie::Ziadne, true, true, false, true, false},
     "mzd_priemnahr", "Priem",
     "refer nazov zmluva priem_hod_mzda ob_zaklad ob_dni ob_hodiny os_zaklad os_dni os_hodiny utvar_refer "
     "vypl_miesto_refer",
     "Priemer pre náhrady - ", TTitul::Stvrtrok, PriemeryNahrad, "z.cislo_subjektu", "zp.utvar", "mh.vypl_miesto",
     ""},
    {{"TREP_MZDPrekazkyForm", "Prekážky v práci", TObdobie::Mesiac, true, true, false, true, false}, "mzd_prekazky",
     "Priem", "refer nazov rodne_cislo vz priem_hod_mzda hodiny suma utvar_refer vypl_miesto_refer",
     "Prekážky v práci za obdobie - ", TTitul::Obdobie, Prekazky, "z.cislo_subjektu", "zp.utvar", "mh.vypl_miesto",
     ""}};

// Finds an entry by its class name, compared exactly. The result refers into the static table, so
// it stays valid for the whole run; an unknown name raises EKolmar.
const TREP_MZDZoznamForm::TZoznam& TREP_MZDZoznamForm::Zoznam(const QString& sTrieda) {
  for (const TZoznam& z : aZoznamy)
    if (QLatin1String(z.popis.sTrieda) == sTrieda)
      return z;
  throw EKolmar(QStringLiteral("Neznáma zostava %1").arg(sTrieda));
}

TREP_MZDZoznamForm::TREP_MZDZoznamForm(const TZoznam& z) : TREP_MZDParamForm(z.popis), zoznam(z) {}

// The names are split at single spaces, so a double space in the table would produce an empty
// field name.
QStringList TREP_MZDZoznamForm::Polia() const { return QString::fromLatin1(zoznam.sPolia).split(u' '); }

// Months 1 to 3 give 1, 4 to 6 give 2, 7 to 9 give 3 and the rest 4. The range is not checked: 0
// would count as the first quarter.
int TREP_MZDZoznamForm::Stvrtrok(int m) { return m < 4 ? 1 : m < 7 ? 2 : m < 10 ? 3 : 4; }

// The quarter comes from MzdyMesiac and not from a chosen month, because the listing with this
// title asks for no period. Month 5 of 2024 gives "Priemer pre náhrady - 2. štvrťrok 2024". The
// other titles get their period from the base class.
QString TREP_MZDZoznamForm::Titul() const {
  const QString sText = QString::fromUtf8(zoznam.sTitul);
  switch (zoznam.nTitul) {
  case TTitul::Rok:
    return sText + SYS_Global->sRok;
  case TTitul::Stvrtrok:
    return sText + QString::number(Stvrtrok(MzdyMesiac())) + QStringLiteral(". štvrťrok ") + SYS_Global->sRok;
  default:
    return TREP_MZDParamForm::Titul(sText);
  }
}

// In a grouped query the constant 'XXX' among the group columns is replaced by the number of rows
// in the group. The replacement works on the text, so the constant has to be spelled the same here
// as in Skupiny.
QString TREP_MZDZoznamForm::SkupinyPocet() const {
  return Skupiny().replace(QStringLiteral("'XXX'"), QStringLiteral("sum(1)"));
}

// Structure 1 gives " GROUP BY subutv.refer, subzakl.refer, subzakl.nazov", structure 2 has
// subvypl.refer in front, and 0 groups by the employee alone. qBound keeps the index inside the
// array: -1 is read as 0 and 5 as 2.
QString TREP_MZDZoznamForm::Zoskupenie() const {
  static const QString aSkupina[] = {QString(), QStringLiteral("subutv.refer, "), QStringLiteral("subvypl.refer, ")};
  return QStringLiteral(" GROUP BY ") + aSkupina[qBound(0, Struktura(), 2)] + QStringLiteral("subzakl.refer, subzakl.nazov");
}

// The conditions come first, because the builder writes their text into its query and adds its own
// parameters to the same p. The caller owns the returned dataset; pFilter may be null when the
// filter text is not wanted.
std::unique_ptr<TSYS_DataSet> TREP_MZDZoznamForm::Data(QString* pFilter) const {
  TPodmienky p = Podmienky({QLatin1String(zoznam.sPracovnik), QLatin1String(zoznam.sUtvar),
                            QLatin1String(zoznam.sVyplMiesto), QLatin1String(zoznam.sOznacene)});
  const QString sSql = zoznam.fSql(*this, p);
  if (pFilter)
    *pFilter = p.sFilter;
  // p.params is complete only after fSql has run, so the query cannot be opened earlier.
  return Otvor(sSql, p.params);
}

bool TREP_MZDZoznamForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  QString sFilter;
  // The first callback reads the data and fills sFilter, and the second prints that text, so they
  // depend on running in this order. Both hold sFilter by reference, a local variable, and so must
  // not be kept beyond this call.
  ZobrazZostavu(QLatin1String(zoznam.sSablona), QLatin1String(zoznam.sData), [this, &sFilter] { return Data(&sFilter); },
                [this, &sFilter](TSYS_Report& report, TSYS_DataSet&) {
                  PayrollPremenne(report, Titul(), sFilter);
                  // A group's heading shows only under its own structure.
                  report.Band(QStringLiteral("UtvarHeader")).Visible = Struktura() == 1;
                  report.Band(QStringLiteral("VyplHeader")).Visible = Struktura() == 2;
                });
  return true;
}

// Every listing under its own class name, the name the catalogue stores, and the
// contract of its template.
static const bool bRegistered_TREP_MZDZoznamForm = [] {
  // The variables common to the ten templates; FILTERSTRING is added below only for listings whose
  // description has bFilter set.
  const QStringList aPremenne{QStringLiteral("TITLE"), QStringLiteral("STRUKT"), QStringLiteral("FILTER"),
                              QStringLiteral("FIRMA"), QStringLiteral("COPYRIGHT"), QStringLiteral("SPRACOVAL")};
  for (const TREP_MZDZoznamForm::TZoznam& z : TREP_MZDZoznamForm::aZoznamy) {
    // The reference to z stays valid after the loop, because it points to an element of the static
    // table. The table is defined earlier in the same source, so it is initialised before this
    // code runs.
    TREP_ParamRegistry::Instance().Register(QLatin1String(z.popis.sTrieda),
                                            [&z] { return std::unique_ptr<TREP_ParamForm>(new TREP_MZDZoznamForm(z)); });
    // The dataset name and the columns come from the same entry that Data and FRun use. The two
    // bands are part of the contract because FRun looks them up by name for every listing,
    // whatever its structure.
    TREP_MZDSablona::Registruj(
        {QLatin1String(z.sSablona),
         {{QLatin1String(z.sData), QString::fromLatin1(z.sPolia).split(u' ')}},
         z.popis.bFilter ? aPremenne + QStringList{QStringLiteral("FILTERSTRING")} : aPremenne,
         {QStringLiteral("UtvarHeader"), QStringLiteral("VyplHeader")}});
  }
  return true;
}();
