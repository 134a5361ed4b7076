/*
 * Builds the SQL behind the monthly premium report for one month. LoadFondy has the database add
 * up counts and premiums per fund, while OpenPriloha returns the single rows for the attachment.
 * Both append Filter and bind its values through Parametre, so a change of the row conditions
 * reaches the totals and the attachment together. Filter relies on the aliases uvaz, zp, subppv
 * and sv, which each query must join before appending it. The fund tables at the top are indexed
 * in step and drive the column names of both queries.
 */
#include "reports/insurance/REP_MZDSocPoistUdaje.h"

#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/datasets/SYS_Query.h"

#include <QDate>
#include <QStringList>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The funds' column abbreviations in the order of TSocFond, and the place of each
// in the coverage mask (0: none).
constexpr std::array<const char*, nSocFondov> aSkratky{"nem", "sta", "inv", "nez", "ura", "gar", "rez", "pfp"};
// Places count from 1, as SQL substr does, and share their index with aSkratky; reordering one
// array means reordering the other.
constexpr std::array<int, nSocFondov> aPozicie{1, 2, 3, 4, 5, 6, 7, 0};

// "coalesce(uvaz.fond_nem_pod, 0) + ..." over the employer's premiums of the seven
// masked funds and, with bKurzarbeit, the short-time work fund's.
QString PoistneZamestnavatela(bool bKurzarbeit) {
  // Each term has its own coalesce, since a single null would make the whole sum null and Filter
  // would then drop the row.
  QStringList a;
  for (const char* s : {"nem", "sta", "inv", "nez", "gar", "rez", "ura"})
    a << S("coalesce(uvaz.fond_%1_pod, 0)").arg(QLatin1String(s));
  if (bKurzarbeit)
    a << S("coalesce(uvaz.fond_pfp_pod, 0)");
  return a.join(S(" + "));
}

// "the fund's place in the mask is not 0".
QString Poistene(int nPozicia) { return S("substr(uvaz.rozsahsp, %1, 1) <> '0'").arg(nPozicia); }

// The base of fund i, 0 where the mask leaves the fund out (the short-time work
// fund's as it is).
QString Zaklad(size_t i) {
  // Index 1 gives "CASE WHEN substr(uvaz.rozsahsp, 2, 1) <> '0' THEN uvaz.zakfond_sta ELSE 0 END";
  // index 7 gives the bare column uvaz.zakfond_pfp.
  const QString sStlpec = S("uvaz.zakfond_") + QLatin1String(aSkratky[i]);
  return aPozicie[i] == 0 ? sStlpec : S("CASE WHEN %1 THEN %2 ELSE 0 END").arg(Poistene(aPozicie[i]), sStlpec);
}

// The joins from the contract-month to its contract line and its kind.
const char* const sZmluva = "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = uvaz.pracovnik "
                            "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu "
                            "AND zp.zmluva = uvaz.zmluva "
                            "LEFT JOIN ksz.subjekty subppv ON subppv.cislo_subjektu = uvaz.druh_ppv ";

} // namespace

// Employee parts are added for the first four funds only, the same four for which LoadFondy reads
// them.
Currency TREP_SocPoistFondy::Spolu(bool bKurzarbeit) const {
  Currency c;
  for (const TSocFond f : {TSocFond::Nem, TSocFond::Sta, TSocFond::Inv, TSocFond::Nez})
    c += Zamestnanec(f);
  for (const TSocFond f : {TSocFond::Nem, TSocFond::Sta, TSocFond::Inv, TSocFond::Nez, TSocFond::Ura, TSocFond::Gar,
                           TSocFond::Rez})
    c += Zamestnavatel(f);
  if (bKurzarbeit)
    c += Zamestnavatel(TSocFond::Pfp);
  return c;
}

int TREP_SocPoistFondy::Strany(int nRok, int nRiadkov) {
  // Rounds up to whole sheets: 7 rows need (7 + 2) / 3 = 3 pages from 2013 and (7 + 5) / 6 = 2
  // before. No rows give 0 pages.
  const int nNaStranu = nRok >= 2013 ? 3 : 6;
  return (nRiadkov + nNaStranu - 1) / nNaStranu;
}

TREP_MZDSocPoistUdaje::TREP_MZDSocPoistUdaje(int nRok, int nMesiac, bool bKurzarbeit)
    : nRok(nRok), nMesiac(nMesiac), bKurzarbeit(bKurzarbeit) {}

// The tests run from the newest form down, each relying on the earlier ones having returned:
// February 2022 falls through to "0121", March 2022 gives "0322".
QString TREP_MZDSocPoistUdaje::GetKodVykazu(int nRok, int nMesiac) {
  if (nRok >= 2023 || (nRok == 2022 && nMesiac >= 3))
    return S("0322");
  if (nRok >= 2021)
    return S("0121");
  if (nRok >= 2014)
    return S("0114");
  if (nRok == 2013)
    return S("0113");
  return nRok >= 2011 ? S("0111") : S("0808");
}

QString TREP_MZDSocPoistUdaje::Filter() const {
  // A contract that ended before the month stays only if the employer's premiums do not add up to
  // 0. For March, one ended on 28 February with 12.50 of premium is kept and with 0 dropped, while
  // one ended on 1 March is kept either way. Rows with an empty mask or no contract kind drop out,
  // and a null np counts as 'N'.
  return S(" WHERE sv.rok = :rok AND uvaz.mesiac = :mesiac "
           "AND (zp.ukon_ppv IS NULL OR zp.ukon_ppv >= :prvy OR (zp.ukon_ppv < :prvy AND (") +
         PoistneZamestnavatela(bKurzarbeit) +
         S(") <> 0)) AND rtrim(subppv.refer) <= '005' "
           "AND coalesce(uvaz.rozsahsp, '') <> '' AND coalesce(uvaz.np, 'N') <> 'A' ");
}

// Binds the names used in Filter, so it is called once the SQL is set and before Open. The month
// must be 1 to 12 for the date to be valid.
void TREP_MZDSocPoistUdaje::Parametre(TSYS_DataSet& q) const {
  q.SetParam(S("rok"), nRok);
  q.SetParam(S("mesiac"), nMesiac);
  q.SetParam(S("prvy"), QDate(nRok, nMesiac, 1));
}

TREP_SocPoistFondy TREP_MZDSocPoistUdaje::LoadFondy() const {
  const TSYS_WaitCursor kurzor;
  QStringList a{S("count(*) AS riadkov")};
  for (size_t i = 0; i < aSkratky.size(); ++i) {
    const QString s = QLatin1String(aSkratky[i]);
    // A fund counts a row insured in it whose base is not 0; the short-time work
    // fund every row with a base.
    const QString sBaza = S("coalesce(uvaz.zakfond_%1, 0) <> 0").arg(s);
    // For the first fund this reads "count(*) FILTER (WHERE substr(uvaz.rozsahsp, 1, 1) <> '0' AND
    // coalesce(uvaz.zakfond_nem, 0) <> 0) AS poc_nem".
    a << S("count(*) FILTER (WHERE %1) AS poc_%2")
             .arg(aPozicie[i] == 0 ? sBaza : Poistene(aPozicie[i]) + S(" AND ") + sBaza, s);
    // Unlike the count, the premium is summed whatever the mask says.
    a << S("coalesce(sum(uvaz.fond_%1_pod), 0) AS pod_%1").arg(s);
    if (i < 4)
      a << S("coalesce(sum(uvaz.fond_%1), 0) AS zam_%1").arg(s);
  }
  auto q = CreateQuery();
  // Here sv is the subject of the contract-month itself; in OpenPriloha the same alias belongs to
  // the payroll calculation.
  q->SQL = QStringList{S("SELECT ") + a.join(S(", ")) + S(" FROM ksz.mzd_uvazok uvaz ") + S(sZmluva) +
                       S("LEFT JOIN ksz.subjekty sv ON sv.cislo_subjektu = uvaz.cislo_subjektu") + Filter()};
  Parametre(*q);
  q->Open();
  TREP_SocPoistFondy f;
  // An aggregate without GROUP BY returns one row even when nothing matches, so the fields are
  // read without testing for the end; counts and sums are then 0.
  f.nRiadkov = q->FieldByName(S("riadkov")).AsInteger();
  for (size_t i = 0; i < aSkratky.size(); ++i) {
    const QString s = QLatin1String(aSkratky[i]);
    f.aPocet[i] = q->FieldByName(S("poc_") + s).AsInteger();
    f.aZamestnavatel[i] = q->FieldByName(S("pod_") + s).AsCurrency();
    // The condition must match the one that built the select list, as the later funds have no zam_
    // column.
    if (i < 4)
      f.aZamestnanec[i] = q->FieldByName(S("zam_") + s).AsCurrency();
  }
  return f;
}

// The caller owns the returned data set, which is already open.
std::unique_ptr<TSYS_DataSet> TREP_MZDSocPoistUdaje::OpenPriloha() const {
  const TSYS_WaitCursor kurzor;
  QStringList a;
  // The masked base keeps the raw column's name, so readers still ask for zakfond_nem and the
  // like.
  for (size_t i = 0; i < aSkratky.size(); ++i)
    a << Zaklad(i) + S(" AS zakfond_") + QLatin1String(aSkratky[i]);
  for (const char* s : {"nem_pod", "nem", "sta_pod", "sta", "inv_pod", "inv", "nez_pod", "nez", "ura_pod", "gar_pod",
                        "rez_pod", "pfp_pod"})
    a << S("uvaz.fond_") + QLatin1String(s);
  // A blank rc_sp, spaces included, falls back to rodne_cislo. The expression is repeated for rc1
  // (characters 1 to 6) and rc2 (the next four), so all three come from the same number.
  const QString sRc = S("CASE WHEN trim(coalesce(zu.rc_sp, '')) <> '' THEN zu.rc_sp ELSE zu.rodne_cislo END");
  // Before 2011 the relationship's exception came from the invalidity and the part
  // time (weekly hours neither 0 nor full time); from 2011 it is always "0".
  const QString sVynimka =
      nRok >= 2011 ? S("'0'")
                   : S("CASE WHEN rtrim(subinv.refer) = '001' AND %1 THEN 'AC' WHEN rtrim(subinv.refer) = '003' AND %1 "
                       "THEN 'BC' WHEN rtrim(subppv.refer) > '002' THEN '0' WHEN rtrim(subinv.refer) = '001' THEN 'A' "
                       "WHEN rtrim(subinv.refer) = '003' THEN 'B' WHEN %1 THEN 'C' ELSE '0' END")
                         .arg(S("coalesce(uvaz.uvazok, 0) NOT IN (0, :uv)"));
  // Dates count only when both ends are known. A period from 10 February to 20 April gives
  // datum_od in February, 'x' in trva for March and datum_do in April.
  const QString sObdobie = S("deti.sp_datum_od IS NOT NULL AND deti.sp_datum_do IS NOT NULL");
  auto q = CreateQuery();
  // The calculation is joined by worker and month without a year. The year test on sv in Filter
  // and the closing su.rok = sv.rok together hold both records to nRok, and a contract-month with
  // no calculation drops out. The closing condition continues the WHERE clause, so it must follow
  // Filter().
  q->SQL = QStringList{
      S("SELECT 0 AS porcis, uvaz.rozsahsp, uvaz.typ_zam, subzakl.refer AS oscisl, subzakl.nazov, ") + sRc +
      S(" AS rc, substr(") + sRc + S(", 1, 6) AS rc1, substr(") + sRc +
      S(", 7, 4) AS rc2, vypoc.deti_bonus AS deti, vypoc.d_str_nk AS pocet_dni_strajku, uvaz.d_kal AS dni, "
        "uvaz.d_kal_bez_pr AS dni_bez_pr, uvaz.d_kal_ost AS dni_ost, uvaz.druh_ppv, ") +
      a.join(S(", ")) +
      S(", vypoc.invalidita, CASE WHEN rtrim(subppv.refer) IN ('003', '004', '005') THEN 'X' ELSE '' END AS dohodar, ") +
      sVynimka +
      S(" AS vynimkavz, uvaz.uvazok, vypoc.pobera_dochodok, "
        "CASE WHEN ") + sObdobie +
      S(" AND deti.sp_datum_od >= :prvy AND deti.sp_datum_od < :dalsi THEN deti.sp_datum_od END AS datum_od, "
        "CASE WHEN ") + sObdobie +
      S(" AND deti.sp_datum_do >= :prvy AND deti.sp_datum_do < :dalsi THEN deti.sp_datum_do END AS datum_do, "
        "CASE WHEN ") + sObdobie +
      S(" AND deti.sp_datum_od < :prvy AND deti.sp_datum_do >= :dalsi THEN 'x' ELSE '' END AS trva, "
        "uvaz.icpv, uvaz.kurzarbeit, CASE WHEN coalesce(uvaz.trener, 'N') = 'A' THEN '1' ELSE '0' END AS trener, "
        "(SELECT sum(coalesce(u2.h_odp, 0)) + sum(coalesce(v2.h_nah, 0)) FROM ksz.mzd_uvazok u2 "
        "JOIN ksz.subjekty s2 ON s2.cislo_subjektu = u2.cislo_subjektu "
        "JOIN ksz.mzd_vypocet v2 ON v2.pracovnik = u2.pracovnik AND v2.mesiac = u2.mesiac AND v2.zmluva = u2.zmluva "
        "JOIN ksz.subjekty sv2 ON sv2.cislo_subjektu = v2.cislo_subjektu AND sv2.rok = s2.rok "
        "WHERE u2.cislo_subjektu = uvaz.cislo_subjektu) AS pocet_hodin "
        "FROM ksz.mzd_uvazok uvaz "
        "LEFT JOIN ksz.mzd_vypocet vypoc ON vypoc.pracovnik = uvaz.pracovnik AND vypoc.mesiac = uvaz.mesiac ") +
      S(sZmluva) +
      S("LEFT JOIN ksz.subjekty subinv ON subinv.cislo_subjektu = vypoc.invalidita "
        "LEFT JOIN ksz.subjekty sv ON sv.cislo_subjektu = vypoc.cislo_subjektu "
        "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = uvaz.cislo_subjektu "
        "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = uvaz.pracovnik "
        "LEFT JOIN ksz.mzd_zakladne_udaje zu ON zu.cislo_subjektu = uvaz.pracovnik "
        "LEFT JOIN ksz.mzd_deti_hlavicka deti ON deti.pracovnik = uvaz.pracovnik") +
      Filter() + S("AND su.rok = sv.rok ORDER BY subzakl.nazov, subzakl.refer, uvaz.zmluva, uvaz.cislo_subjektu")};
  Parametre(*q);
  // The first day of the next month is an exclusive upper bound; December gives 1 January of the
  // following year.
  q->SetParam(S("dalsi"), QDate(nRok, nMesiac, 1).addMonths(1));
  // The :uv parameter appears in the SQL only for years before 2011, so this test must stay in
  // step with the one choosing sVynimka.
  if (nRok < 2011)
    q->SetParam(S("uv"), CurrVar(GetMzdyVarN(S("TYZ_UVAZOK"), QString::number(nRok))));
  q->Open();
  return q;
}
