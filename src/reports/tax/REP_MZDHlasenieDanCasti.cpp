/*
 * Reads the per-employee parts of a year's tax statement from the payroll tables. Each query is an
 * SQL template whose numbered markers take text built here: the carried-out settlements, the
 * employee columns with their joins, or the month expressions. Otvor binds the year and opens the
 * result. Cast4 and Cast5 copy rows into records through Zamestnanec and Suma, ZoznamyDeti turns
 * children into ready XML lines keyed by employee, and Cast3 hands its open dataset to the caller.
 * No state is kept between calls and no exception is caught here, so a failing read reaches the
 * caller.
 */
#include "reports/tax/REP_MZDHlasenieDanCasti.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/datasets/SYS_Query.h"

#include <algorithm>

namespace {

// Turns a UTF-8 literal into a QString, so that the SQL templates can take arg() and the tags can
// be joined with field values.
QString S(const char* s) { return QString::fromUtf8(s); }

// The employee's data and state, outer-joined to the employee's record number
// "pracovnik" of the rows before.
const char* const sZamestnanec =
    "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = x.pracovnik "
    "LEFT JOIN ksz.mzd_stat st ON st.cislo_subjektu = z.stat "
    "LEFT JOIN ksz.subjekty sst ON sst.cislo_subjektu = z.stat ";
// Texts come with an empty string in place of null, while datum_nar may be null: it is blanked for
// state code 001 and keeps the stored date otherwise. Without a state the comparison is unknown,
// so the ELSE branch applies. The aliases z, st and sst are declared in sZamestnanec, so a
// statement has to use both fragments together.
const char* const sStlpceZamestnanca =
    "coalesce(z.rodne_cislo, '') AS rodne_cislo, CASE WHEN sst.refer = '001' THEN NULL ELSE z.datum_nar END AS "
    "datum_nar, coalesce(z.priezvisko, '') AS priezvisko, coalesce(z.meno, '') AS meno, coalesce(z.ulica, '') AS ulica, "
    "coalesce(z.cislo, '') AS cislo, coalesce(z.psc, '') AS psc, coalesce(z.obec, '') AS obec, coalesce(st.kod, '') AS "
    "stat, coalesce(sst.refer, '') AS kod_statu, coalesce(z.tin, '') AS tin";

// The carried-out settlements of the year :rok.
const char* const sVykonane =
    "SELECT r.* FROM ksz.mzd_rocne_zuctovanie r JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
    "WHERE s.rok = :rok + 1 AND r.datum_vykonania IS NOT NULL";

// Part IV: the year's pay sums of each employee without a carried-out
// settlement; the contribution correction (deductions of wage types "494" to
// "497"), the deductions of a type marked "D", and the income under contracts of
// a kind coded 3 or more, each summed by employee.
const char* const sCast4 =
    "WITH v AS (SELECT v.* FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "  WHERE s.rok = :rok), "
    "zr AS (SELECT zh.pracovnik, zp.suma, sdm.refer, t.oznac FROM ksz.mzd_zrazky_polozka zp "
    "  JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu "
    "  LEFT JOIN ksz.subjekty sdm ON sdm.cislo_subjektu = zp.dm "
    "  LEFT JOIN ksz.mzd_druh_mzdy dm ON dm.cislo_subjektu = zp.dm "
    "  LEFT JOIN ksz.mzd_typ_zrazky t ON t.cislo_subjektu = dm.typ_zraz WHERE s.rok = :rok), "
    "zrs AS (SELECT pracovnik, coalesce(sum(suma) FILTER (WHERE refer IN ('494', '495', '496', '497')), 0) AS korekcia, "
    "  coalesce(sum(suma) FILTER (WHERE oznac = 'D'), 0) AS r9 FROM zr GROUP BY pracovnik), "
    "dohody AS (SELECT ph.pracovnik, coalesce(sum(pp.suma), 0) AS r3b FROM ksz.mzd_prijem_polozka pp "
    "  JOIN ksz.mzd_prijem_hlavicka ph ON ph.cislo_subjektu = pp.cislo_subjektu "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = ph.cislo_subjektu WHERE s.rok = :rok AND EXISTS ("
    "    SELECT 1 FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zl ON zl.cislo_subjektu = zh.cislo_subjektu "
    "    JOIN ksz.subjekty sd ON sd.cislo_subjektu = zl.druh_ppv WHERE zh.pracovnik = ph.pracovnik "
    "    AND zl.zmluva = ph.zmluva AND CASE WHEN trim(sd.refer) ~ '^[0-9]{1,9}$' THEN trim(sd.refer)::integer "
    "    ELSE 0 END >= 3) GROUP BY ph.pracovnik), "
    "x AS (SELECT v.pracovnik, coalesce(sum(v.brutto_d), 0) AS brutto, coalesce(sum(v.fond_doc_pod), 0) AS doc, "
    "  coalesce(sum(v.bondan), 0) AS bondan, coalesce(sum(v.fondy_d), 0) AS fondy, coalesce(sum(v.dan), 0) AS dan, "
    "  coalesce(sum(v.odpoc), 0) AS odpoc, coalesce(sum(v.fond_zdr), 0) AS zdr, coalesce(sum(v.fond_nem), 0) + "
    "  coalesce(sum(v.fond_sta), 0) + coalesce(sum(v.fond_inv), 0) + coalesce(sum(v.fond_nez), 0) AS socialne, "
    "  coalesce(sum(v.rzzp), 0) AS rzzp, coalesce(max(v.deti_bonus), 0) AS deti, "
    "  count(*) FILTER (WHERE coalesce(v.odpoc, 0) > 0) AS r8pm, "
    "  coalesce(bit_or(1 << (v.mesiac - 1)) FILTER (WHERE v.mesiac BETWEEN 1 AND 12 AND "
    "    (coalesce(v.brutto_d, 0) <> 0 OR coalesce(v.dan, 0) <> 0)), 0) AS mesiace "
    "  FROM v WHERE NOT EXISTS (SELECT 1 FROM (%1) r WHERE r.pracovnik = v.pracovnik) GROUP BY v.pracovnik "
    "  HAVING coalesce(sum(v.brutto_d), 0) > 0 OR coalesce(sum(v.dan), 0) > 0) "
    "SELECT x.*, coalesce(zrs.korekcia, 0) AS korekcia, coalesce(zrs.r9, 0) AS r9, coalesce(dohody.r3b, 0) AS r3b, %2 "
    "FROM x LEFT JOIN zrs ON zrs.pracovnik = x.pracovnik LEFT JOIN dohody ON dohody.pracovnik = x.pracovnik %3"
    "ORDER BY z.priezvisko, z.meno, x.pracovnik";

// Part V: the carried-out settlements with the employee's income of the months
// without an assessment base of health insurance.
const char* const sCast5 =
    "WITH x AS (%1), "
    "zs AS (SELECT v.pracovnik, sum(coalesce(v.brutto_d, 0) + coalesce(v.fond_doc_pod, 0)) AS r3c "
    "  FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "  WHERE s.rok = :rok AND coalesce(v.brutto_zs, 0) <= 0 GROUP BY v.pracovnik) "
    "SELECT x.*, coalesce(zs.r3c, 0) AS r3c, %2 FROM x LEFT JOIN zs ON zs.pracovnik = x.pracovnik %3"
    "ORDER BY z.priezvisko, z.meno, x.pracovnik";

// The children with a tax bonus of the year, four at most an employee.
const char* const sDeti =
    "SELECT * FROM (SELECT h.pracovnik, p.riadok, coalesce(p.meno, '') AS meno, p.dat_nar, coalesce(p.rc, '') AS rc, "
    "  p.pohlavie, %1, row_number() OVER (PARTITION BY h.pracovnik ORDER BY p.riadok) AS poradie "
    "  FROM ksz.mzd_deti_hlavicka h JOIN ksz.mzd_deti_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
    "  JOIN ksz.mzd_danovy_bonus b ON b.pracovnik = h.pracovnik AND b.riadok_deti = p.riadok "
    "  JOIN ksz.subjekty sb ON sb.cislo_subjektu = b.cislo_subjektu "
    "  WHERE sb.rok = :rok AND %2 > 0) d WHERE poradie <= 4 ORDER BY pracovnik, riadok";

// Runs a finished statement for one year. The parameter rok is set once although the templates
// name it in several places, also as rok + 1 inside sVykonane. The dataset comes back positioned
// by First, so callers loop on Eof directly, and the caller owns it.
std::unique_ptr<TSYS_DataSet> Otvor(const QString& sSql, int nRok) {
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  q->SetParam(S("rok"), nRok);
  q->Open();
  q->First();
  return q;
}

// Copies the columns of sStlpceZamestnanca and the employee's record number into a record of part
// IV or part V. It is a template because it relies only on both record types having members of the
// same names; a column added to the fragment has to be copied here as well to reach both parts.
template <class T>
void Zamestnanec(const TSYS_DataSet& q, T& r) {
  r.RODNE_CISLO = q.FieldByName("rodne_cislo").AsString();
  r.DATUM_NARODENIA = q.FieldByName("datum_nar").AsDate();
  r.PRIEZVISKO = q.FieldByName("priezvisko").AsString();
  r.MENO = q.FieldByName("meno").AsString();
  r.ULICA = q.FieldByName("ulica").AsString();
  r.CISLO = q.FieldByName("cislo").AsString();
  r.PSC = q.FieldByName("psc").AsString();
  r.OBEC = q.FieldByName("obec").AsString();
  r.STAT = q.FieldByName("stat").AsString();
  r.KOD_STATU = q.FieldByName("kod_statu").AsString();
  r.TIN = q.FieldByName("tin").AsString();
  r.PRACOVNIK = q.FieldByName("pracovnik").AsInteger();
}

// Shorthand for a money column of the current row. The name has to be a column or alias of the
// statement that was opened.
Currency Suma(const TSYS_DataSet& q, const char* s) { return q.FieldByName(s).AsCurrency(); }

} // namespace

// One record for each row of sCast4, in the order of the statement. Employees with a carried-out
// settlement are already left out by its NOT EXISTS, so they do not appear both here and in Cast5
// for the same year.
QList<TREP_MZDHlasenieDanCast4> TREP_MZDHlasenieDanCasti::Cast4(int nRok) {
  const auto q = Otvor(S(sCast4).arg(S(sVykonane), S(sStlpceZamestnanca), S(sZamestnanec)), nRok);
  QList<TREP_MZDHlasenieDanCast4> a;
  for (; !q->Eof(); q->Next()) {
    TREP_MZDHlasenieDanCast4 r;
    Zamestnanec(*q, r);
    r.R3A = Suma(*q, "brutto") + Suma(*q, "doc");
    r.R3B = Suma(*q, "r3b");
    // The months arrive as a bit mask, bit 0 for January. A value of 5 has bits 0 and 2 set and so
    // marks January and March; MES then holds 1 at the indexes 0 and 2, and the same flags give
    // the text in MESIACE.
    const int nMesiace = q->FieldByName("mesiace").AsInteger();
    std::array<bool, 12> aMesiace{};
    for (int m = 0; m < 12; ++m) {
      aMesiace[m] = nMesiace & (1 << m);
      r.MES[m] = aMesiace[m] ? 1 : 0;
    }
    r.MESIACE = GetMesiaceText(aMesiace);
    // The social part is served first out of the contributions the pay counted,
    // corrected by the year's correction deductions.
    const Currency nStrop = Suma(*q, "fondy") + Suma(*q, "korekcia");
    // R5A and R5B together do not exceed nStrop. With 94 social, 40 health and no rzzp, a limit of
    // 134 gives 94 and 40, a limit of 120 gives 94 and 26, and a limit of 80 gives 80 and 0.
    const Currency nSocialne = Suma(*q, "socialne");
    r.R5A = std::min(nStrop, nSocialne);
    // The limit is applied to the whole sum and R5A taken off afterwards, which leaves the health
    // part what the social part did not use. A negative rzzp counts as zero, so it cannot lower
    // the health part.
    r.R5B = std::min(nStrop, Suma(*q, "zdr") + nSocialne + std::max(Suma(*q, "rzzp"), Currency())) - r.R5A;
    r.R6 = Suma(*q, "dan");
    r.R7SUMA = Suma(*q, "bondan");
    r.R7DETI = q->FieldByName("deti").AsInteger();
    // The flag follows the sum of odpoc over the year, whereas R8PM below counts the single pay
    // rows with a positive odpoc.
    r.R8ANO = Suma(*q, "odpoc") > Currency() ? 1 : 0;
    r.R8PM = q->FieldByName("r8pm").AsInteger();
    r.R9 = Suma(*q, "r9");
    a.append(r);
  }
  return a;
}

// One record for each carried-out settlement, not for each employee. The amounts are columns of
// the settlement row itself, which sVykonane selects whole; only r3c is summed from the monthly
// pay.
QList<TREP_MZDHlasenieDanCast5> TREP_MZDHlasenieDanCasti::Cast5(int nRok) {
  const auto q = Otvor(S(sCast5).arg(S(sVykonane), S(sStlpceZamestnanca), S(sZamestnanec)), nRok);
  QList<TREP_MZDHlasenieDanCast5> a;
  for (; !q->Eof(); q->Next()) {
    TREP_MZDHlasenieDanCast5 r;
    Zamestnanec(*q, r);
    r.R3A = Suma(*q, "brutto");
    r.R3B = Suma(*q, "brutto_dohody");
    // Pay rows of the working year itself, although the settlement beside them is registered a
    // year later: for 2013 the settlement is one of 2014 and this income is of 2013. An employee
    // without such rows gets 0.
    r.R3C = Suma(*q, "r3c");
    r.R4A = Suma(*q, "fondy_sp");
    r.R4B = Suma(*q, "fondy_zp");
    r.R5 = Suma(*q, "odpoc");
    r.R6 = Suma(*q, "suhrn");
    r.R7SUMA = Suma(*q, "manz");
    r.R7DETI = q->FieldByName("pocet_deti").AsInteger();
    r.R8_SDS = Suma(*q, "doch_spor");
    r.R9_DDS = Suma(*q, "dopln_spor");
    r.R8SUMA = Suma(*q, "zampr");
    r.R8MESIACE = q->FieldByName("prmes").AsInteger();
    r.R9BONUS = Suma(*q, "nbon");
    r.R9MESIACE = q->FieldByName("pocet_mesiacov").AsInteger();
    // Both columns are added into one figure with the signs they are stored with.
    r.R10 = Suma(*q, "nedop") + Suma(*q, "prepl");
    r.R8_KUP_STAR = Suma(*q, "kup_star");
    r.R12_BONUS_UROKY = Suma(*q, "bonus_uroky");
    // Only the exact value "A" gives "1"; an empty or different value gives "0".
    r.UHRN_90 = q->FieldByName("uhrn_90").AsString() == QLatin1String("A") ? S("1") : S("0");
    a.append(r);
  }
  return a;
}

// Builds one finished block of XML lines for each employee while walking rows sorted by employee
// and line. The limit of four is numbered after the bonus filter, so children without a bonus do
// not use up places.
QHash<int, QStringList> TREP_MZDHlasenieDanCasti::ZoznamyDeti(int nRok) {
  // Two expressions are generated over the twelve month columns: flags such as "coalesce(b.m3, 0)
  // > 0 AS m3" for the select list, and the sum of all months, which has to be positive for a
  // child to be listed.
  QStringList aMesiace, aSucet;
  for (int m = 1; m <= 12; ++m) {
    aMesiace << S("coalesce(b.m%1, 0) > 0 AS m%1").arg(m);
    aSucet << S("coalesce(b.m%1, 0)").arg(m);
  }
  const auto q = Otvor(S(sDeti).arg(aMesiace.join(S(", ")), u'(' + aSucet.join(S(" + ")) + u')'), nRok);
  QHash<int, QStringList> aZoznamy;
  for (; !q->Eof(); q->Next()) {
    // The first access creates an empty list, which marks the employee's first child and gets the
    // opening tag. For a further child the closing tag, the last line so far, is removed and
    // written again after the child. The block is therefore complete after every row and needs no
    // look-ahead to the next employee.
    QStringList& a = aZoznamy[q->FieldByName("pracovnik").AsInteger()];
    if (a.isEmpty())
      a << S("<detiZoznam>");
    else
      a.removeLast();
    // The date part as yymmdd, a girl's month raised by 50.
    const QDate d = q->FieldByName("dat_nar").AsDate();
    // Adding 5000 to the date as a number raises the month by 50: 20100315 becomes 20105315, and
    // the six digits from the third on are 105315. The month reaches 62 at most, so the year is
    // not touched. Without a valid date only the stored rc is written.
    QString sDatum = d.isValid() ? d.toString(S("yyyyMMdd")) : QString();
    if (d.isValid() && q->FieldByName("pohlavie").AsString() == QLatin1String("Z"))
      sDatum = QString::number(sDatum.toInt() + 5000);
    a << S("<dietaUdaje>") << S("  <dietaRodneCislo>") + sDatum.mid(2, 6) + q->FieldByName("rc").AsString() +
                                  S("</dietaRodneCislo>");
    a << S("  <dietaMenoPriezv>") + XmlEscape(q->FieldByName("meno").AsString()) + S("</dietaMenoPriezv>");
    a << S("  <dietaMesiace>");
    std::array<bool, 12> aBoxy{};
    for (int m = 0; m < 12; ++m)
      aBoxy[m] = q->FieldByName(S("m%1").arg(m + 1)).AsBoolean();
    // The whole year and single months exclude each other. Twelve bonus months give box00 1 and
    // the others 0; January to March give box00 0, box01 to box03 1 and the rest 0.
    const bool bCely = std::all_of(aBoxy.begin(), aBoxy.end(), [](bool b) { return b; });
    a << S("    <box00>%1</box00>").arg(bCely ? 1 : 0);
    for (int m = 0; m < 12; ++m)
      a << S("    <box%1>%2</box%1>").arg(m + 1, 2, 10, QLatin1Char('0')).arg(!bCely && aBoxy[m] ? 1 : 0);
    a << S("  </dietaMesiace>") << S("</dietaUdaje>") << S("</detiZoznam>");
  }
  return aZoznamy;
}

namespace {

// Part III: the year's pay sums of each employee with gross income or a tax
// advance, the contributions counted beside the employee's own funds, the
// months with income or tax, whether the settlement was carried out, and the
// employee premium of the settlement registered in the year itself (the year
// before's; the first by record number where there are several).
const char* const sCast3 =
    "WITH v AS (SELECT v.* FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "  WHERE s.rok = :rok), "
    "x AS (SELECT v.pracovnik, coalesce(sum(v.brutto_d), 0) AS brutto, coalesce(sum(v.fond_doc_pod), 0) AS doc, "
    "  coalesce(sum(v.bondan), 0) AS bondan, coalesce(sum(v.fondy_d), 0) AS fondy, coalesce(sum(v.dan), 0) AS dan, "
    "  coalesce(sum(coalesce(v.fond_zdr, 0) + coalesce(v.fond_nem, 0) + coalesce(v.fond_sta, 0) + "
    "    coalesce(v.fond_inv, 0) + coalesce(v.fond_nez, 0)), 0) AS fondy_zam, coalesce(max(v.deti_bonus), 0) AS deti, "
    "  coalesce(bit_or(1 << (v.mesiac - 1)) FILTER (WHERE v.mesiac BETWEEN 1 AND 12 AND "
    "    (coalesce(v.brutto_d, 0) <> 0 OR coalesce(v.dan, 0) <> 0)), 0) AS mesiace "
    "  FROM v GROUP BY v.pracovnik HAVING coalesce(sum(v.brutto_d), 0) > 0 OR coalesce(sum(v.dan), 0) > 0) "
    "SELECT x.*, %2, z.datum_nar AS datum_nar_zobr, "
    "  EXISTS (SELECT 1 FROM (%1) r WHERE r.pracovnik = x.pracovnik) AS vykonane, "
    "  coalesce((SELECT r.zampr FROM ksz.mzd_rocne_zuctovanie r JOIN ksz.subjekty s ON "
    "    s.cislo_subjektu = r.cislo_subjektu WHERE s.rok = :rok AND r.pracovnik = x.pracovnik "
    "    ORDER BY r.cislo_subjektu LIMIT 1), 0) AS premia "
    "FROM x %3ORDER BY z.priezvisko, z.meno, x.pracovnik";

} // namespace

// Returns the rows unconverted, as the caller copies them into a table of its own. The settlement
// flag and the premium look at different years: vykonane at settlements registered in the year
// after, premia at those registered in the year itself.
std::unique_ptr<TSYS_DataSet> TREP_MZDHlasenieDanCasti::Cast3(int nRok) {
  // The three-argument arg() fills the markers by number in a single pass, so it does not matter
  // that %2 stands before %1 in this template.
  return Otvor(S(sCast3).arg(S(sVykonane), S(sStlpceZamestnanca), S(sZamestnanec)), nRok);
}
