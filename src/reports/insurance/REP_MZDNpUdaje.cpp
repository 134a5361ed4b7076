/*
 * Builds two SQL statements over the same joined rows and the same filter, so that the totals and
 * the attachment describe one set of lines. LoadFondy returns the sums and the counts of persons
 * as a plain structure, while OpenPriloha hands over an open data set that the caller owns and
 * reads row by row. Both work with the chosen month; the month of payment, one later, serves the
 * printed period and the choice of form version. The object holds just the year and the month, so
 * the methods can be called in any order.
 */
#include "reports/insurance/REP_MZDNpUdaje.h"

#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"

#include <QStringList>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The funds' column abbreviations in the order of TSocFond.
constexpr std::array<const char*, nSocFondov> aSkratky{"nem", "sta", "inv", "nez", "ura", "gar", "rez", "pfp"};

// The lines of the chosen month's contract-months carrying an irregular income,
// with the header of the same year; a header without lines gives one row.
const char* const sRiadky = " FROM ksz.mzd_uvazok uvaz "
                            "LEFT JOIN ksz.mzd_np_hlavicka nph ON nph.pracovnik = uvaz.pracovnik "
                            "AND nph.mesiac = uvaz.mesiac AND nph.zmluva = uvaz.zmluva "
                            "LEFT JOIN ksz.subjekty sn ON sn.cislo_subjektu = nph.cislo_subjektu "
                            "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = uvaz.cislo_subjektu "
                            "LEFT JOIN ksz.mzd_np_polozka npp ON npp.cislo_subjektu = nph.cislo_subjektu ";
// A comparison with null is not true, so su.rok = sn.rok drops a contract-month without a header
// although the header is joined from the left. The lines stay outside the condition, which is why
// a header without lines survives.
const char* const sFilter = " WHERE su.rok = :rok AND uvaz.mesiac = :mesiac AND su.rok = sn.rok "
                            "AND uvaz.rozsahsp IS NOT NULL AND coalesce(uvaz.np, 'N') = 'A' ";

} // namespace

TREP_MZDNpUdaje::TREP_MZDNpUdaje(int nRok, int nMesiac) : nRok(nRok), nMesiac(nMesiac) {}

QString TREP_MZDNpUdaje::Obdobie() const {
  // The month is padded to two digits: December 2021 gives "012022", March 2022 gives "042022".
  return QStringLiteral("%1%2").arg(MesiacVyplaty(), 2, 10, QLatin1Char('0')).arg(RokVyplaty());
}

QString TREP_MZDNpUdaje::GetKodVykazu(int nRok, int nMesiac) {
  // The form changes in the months of payment the monthly report's form changes
  // in; the form of irregular incomes has no older version than that of 2011.
  const TREP_MZDNpUdaje u(nRok, nMesiac);
  // The monthly report's own rule is asked with the month of payment, so December 2013 is judged
  // as January 2014.
  const QString s = TREP_MZDSocPoistUdaje::GetKodVykazu(u.RokVyplaty(), u.MesiacVyplaty());
  return s == QLatin1String("0808") ? S("0111") : s;
}

TREP_SocPoistFondy TREP_MZDNpUdaje::LoadFondy() const {
  const TSYS_WaitCursor kurzor;
  // Three column lists grow in one pass over the funds: sums for the totals, bases per person, and
  // counts over those bases. The employee's premium is summed for the first four funds alone, and
  // the reading loop below has to keep the same limit.
  QStringList aSumy{S("count(*) AS riadkov")}, aZaklady, aOsoby;
  for (size_t i = 0; i < aSkratky.size(); ++i) {
    const QString s = QLatin1String(aSkratky[i]);
    aSumy << S("coalesce(sum(npp.fond_%1_pod), 0) AS pod_%1").arg(s);
    if (i < 4)
      aSumy << S("coalesce(sum(npp.fond_%1), 0) AS zam_%1").arg(s);
    aZaklady << S("coalesce(sum(npp.zakfond_%1), 0) AS %1").arg(s);
    aOsoby << S("count(*) FILTER (WHERE o.%1 <> 0) AS poc_%1").arg(s);
  }
  auto q = CreateQuery();
  // Both halves of the cross join are aggregates without an outer grouping, so exactly one row
  // comes back even when no line matches, and it can be read without a test for emptiness. The
  // inner query first sums the bases per birth number: a person with two contracts counts once,
  // and bases of 100 and -100 count as nobody.
  q->SQL = QStringList{S("SELECT * FROM (SELECT ") + aSumy.join(S(", ")) + S(sRiadky) + S(sFilter) +
                       S(") r CROSS JOIN (SELECT ") + aOsoby.join(S(", ")) + S(" FROM (SELECT ") +
                       aZaklady.join(S(", ")) + S(sRiadky) +
                       S("LEFT JOIN ksz.mzd_zakladne_udaje zh ON zh.cislo_subjektu = nph.pracovnik") + S(sFilter) +
                       S("GROUP BY zh.rodne_cislo) o) p")};
  q->SetParam(S("rok"), nRok);
  q->SetParam(S("mesiac"), nMesiac);
  q->Open();
  TREP_SocPoistFondy f;
  f.nRiadkov = q->FieldByName(S("riadkov")).AsInteger();
  for (size_t i = 0; i < aSkratky.size(); ++i) {
    const QString s = QLatin1String(aSkratky[i]);
    // The short-time work fund has no count of persons on the form.
    if (i < aSkratky.size() - 1)
      f.aPocet[i] = q->FieldByName(S("poc_") + s).AsInteger();
    f.aZamestnavatel[i] = q->FieldByName(S("pod_") + s).AsCurrency();
    if (i < 4)
      f.aZamestnanec[i] = q->FieldByName(S("zam_") + s).AsCurrency();
  }
  return f;
}

std::unique_ptr<TSYS_DataSet> TREP_MZDNpUdaje::OpenPriloha() const {
  const TSYS_WaitCursor kurzor;
  // The number in rc_sp goes before the birth number unless it is null or blank. The expression is
  // repeated for the whole number and for its two parts, characters 1 to 6 and 7 to 10.
  const QString sRc = S("CASE WHEN trim(coalesce(zu.rc_sp, '')) <> '' THEN zu.rc_sp ELSE zu.rodne_cislo END");
  // One digit per fund, joined below in this order into rozsahsp: bases in nem and ura alone give
  // "1000100". A negative base also counts as '1', since the test is for a value other than zero.
  QStringList aRozsah;
  for (const char* s : {"nem", "sta", "inv", "nez", "ura", "gar", "rez"})
    aRozsah << S("CASE WHEN coalesce(npp.zakfond_%1, 0) <> 0 THEN '1' ELSE '0' END").arg(QLatin1String(s));
  QStringList aFondy;
  for (const char* s : {"zakfond_nem", "fond_nem_pod", "fond_nem", "zakfond_sta", "fond_sta_pod", "fond_sta",
                        "zakfond_inv", "fond_inv_pod", "fond_inv", "zakfond_nez", "fond_nez_pod", "fond_nez",
                        "zakfond_ura", "fond_ura_pod", "zakfond_gar", "fond_gar_pod", "zakfond_rez", "fond_rez_pod",
                        "zakfond_pfp", "fond_pfp_pod"})
    aFondy << S("npp.") + QLatin1String(s);
  auto q = CreateQuery();
  q->SQL = QStringList{
      S("SELECT 0 AS porcis, subzakl.refer AS oscisl, subzakl.nazov, ") + sRc + S(" AS rc, substr(") + sRc +
      S(", 1, 6) AS rc1, substr(") + sRc +
      S(", 7, 4) AS rc2, npp.dni, npp.rok_roz, npp.strajk, npp.po_skonceni, "
        "lpad(npp.mesiac_roz::text, 2, '0') AS mesiac_roz, ") +
      aFondy.join(S(", ")) +
      S(", uvaz.typ_zmluvy, npp.typ_zam, npp.dni_ost, npp.neplatne_skonceny_pv, '0' AS vynimkavz, uvaz.icpv, "
        "CASE WHEN coalesce(npp.trener, 'N') = 'A' THEN '1' ELSE '0' END AS trener, "
        // Short-time work has its premium from March 2022.
        "CASE WHEN npp.rok_roz > 2022 OR (npp.rok_roz = 2022 AND npp.mesiac_roz > 2) THEN uvaz.kurzarbeit "
        "ELSE 'N' END AS kurzarbeit, ") +
      aRozsah.join(S(" || ")) +
      S(" AS rozsahsp, CASE WHEN coalesce(npp.neplatne_skonceny_pv, 'N') = 'A' THEN '2222222' ELSE '' END "
        "AS rozsahsp_2021, npp.pocet_hodin") +
      S(sRiadky) +
      S("LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = uvaz.pracovnik "
        "LEFT JOIN ksz.mzd_zakladne_udaje zu ON zu.cislo_subjektu = uvaz.pracovnik") +
      S(sFilter) + S("ORDER BY subzakl.nazov, npp.rok_roz, npp.mesiac_roz")};
  q->SetParam(S("rok"), nRok);
  q->SetParam(S("mesiac"), nMesiac);
  q->Open();
  // The data set is returned open, and the caller's pointer keeps it alive.
  return q;
}
