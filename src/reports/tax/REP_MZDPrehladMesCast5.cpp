/*
 * Reads a month's payroll from the database and turns it into one row per employee, with the
 * social and health premiums split. The SQL text does nearly all of the work: it sums, joins and
 * sorts, so the loop in NacitajCast5 only copies columns and derives a few values. Poistne is
 * plain arithmetic on sums that were already added up over the contracts, and it touches no data.
 * Nothing is kept between calls, and a month without computed pay gives an empty list.
 */
#include "reports/tax/REP_MZDPrehladMesCast5.h"

#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The month's computed pay per employee, several contracts summed, with the
// income of agreements (contracts of a kind numbered 3 or more), whether an annual
// settlement was performed in the month, and the negative amounts of the
// settlement's bonus ("473") and premium ("472") turned positive: each grouped by
// employee once and joined to him.
QString Dotaz() {
  // Each joined subquery yields at most one row per employee; a second row would repeat him in the
  // result. Their missing rows, and a FILTER that matches nothing, come back as null, hence the
  // coalesce around them. The CASE lets only one to nine digits reach the cast, so a reference
  // such as "12a" counts as 0 instead of failing the statement. The children are the max and not
  // the sum, since two contracts with 2 children each still mean 2. The employee number ends the
  // sort so that namesakes keep a fixed order.
  return S("SELECT m.*, coalesce(d.prijem_dohoda, 0) AS prijem_dohoda, r.pracovnik IS NOT NULL AS rzd, "
           "coalesce(z.s473, 0) AS s473, coalesce(z.s472, 0) AS s472 "
           "FROM (SELECT v.pracovnik, zakl.meno, zakl.priezvisko, zakl.ulica, zakl.psc, zakl.obec, "
           "zakl.cislo, zakl.rodne_cislo, st.kod AS stat_nazov, zakl.datum_nar, "
           "sum(coalesce(v.brutto_d, 0)) + sum(coalesce(v.fond_doc_pod, 0)) AS prijem, "
           "sum(coalesce(v.bondan, 0)) AS bondan, sum(coalesce(v.fondy_d, 0)) AS fondy_d, "
           "sum(coalesce(v.fond_zdr, 0)) AS fond_zdr, sum(coalesce(v.fond_nem, 0)) AS fond_nem, "
           "sum(coalesce(v.fond_sta, 0)) AS fond_sta, sum(coalesce(v.fond_inv, 0)) AS fond_inv, "
           "sum(coalesce(v.fond_nez, 0)) AS fond_nez, sum(coalesce(v.dan, 0)) AS dan, "
           "sum(coalesce(v.odpoc, 0)) AS odpoc, sum(coalesce(v.rzzp, 0)) AS rzzp, "
           "max(coalesce(v.deti_bonus, 0)) AS deti "
           "FROM ksz.mzd_vypocet v LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
           "LEFT JOIN ksz.mzd_zakladne_udaje zakl ON zakl.cislo_subjektu = v.pracovnik "
           "LEFT JOIN ksz.subjekty substat ON substat.cislo_subjektu = zakl.stat "
           "LEFT JOIN ksz.mzd_stat st ON st.cislo_subjektu = zakl.stat "
           "WHERE s.rok = :rok AND v.mesiac = :mesiac "
           "GROUP BY zakl.priezvisko, zakl.meno, zakl.ulica, zakl.cislo, zakl.obec, zakl.rodne_cislo, zakl.psc, "
           "v.pracovnik, st.kod, substat.refer, zakl.datum_nar) m "
           "LEFT JOIN (SELECT h.pracovnik, sum(p.suma) AS prijem_dohoda FROM ksz.mzd_prijem_polozka p "
           " JOIN ksz.mzd_prijem_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
           " JOIN ksz.subjekty sh ON sh.cislo_subjektu = h.cislo_subjektu "
           " WHERE sh.rok = :rok AND h.mesiac = :mesiac AND EXISTS (SELECT 1 FROM ksz.mzd_zmluvy_polozka zp "
           "  JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
           "  LEFT JOIN ksz.subjekty sd ON sd.cislo_subjektu = zp.druh_ppv "
           "  WHERE zh.pracovnik = h.pracovnik AND zp.zmluva = h.zmluva AND CASE WHEN trim(sd.refer) ~ "
           "  '^[0-9]{1,9}$' THEN trim(sd.refer)::integer ELSE 0 END >= 3) "
           " GROUP BY h.pracovnik) d ON d.pracovnik = m.pracovnik "
           "LEFT JOIN (SELECT DISTINCT z.pracovnik FROM ksz.mzd_rocne_zuctovanie z "
           " JOIN ksz.subjekty sz ON sz.cislo_subjektu = z.cislo_subjektu "
           " WHERE sz.rok = :rok AND extract(month FROM z.datum_vykonania) = :mesiac) r ON r.pracovnik = m.pracovnik "
           "LEFT JOIN (SELECT zh.pracovnik, -sum(zp.suma) FILTER (WHERE subdm.refer = '473') AS s473, "
           " -sum(zp.suma) FILTER (WHERE subdm.refer = '472') AS s472 FROM ksz.mzd_zrazky_polozka zp "
           " JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
           " JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm "
           " JOIN ksz.subjekty sz ON sz.cislo_subjektu = zh.cislo_subjektu "
           " WHERE sz.rok = :rok AND zh.mesiac = :mesiac AND zp.suma < 0 AND subdm.refer IN ('472', '473') "
           " GROUP BY zh.pracovnik) z ON z.pracovnik = m.pracovnik "
           "ORDER BY m.priezvisko, m.meno, m.pracovnik");
}

} // namespace

// With 65 of social premiums, 28 of health, a settlement of 7 and a cap of 93, the total of 100 is
// cut to 93 and the result is 65 and 28. With a cap of 50 the social part takes all of it and the
// health part is 0.
std::pair<Currency, Currency> TREP_MZDPrehladMesCast5::Poistne(const TPoistne& p) {
  const Currency nSocialne = p.nNem + p.nSta + p.nInv + p.nNez;
  // A negative settlement, a refund, is left out here and does not lower the total.
  const Currency nSpolu = nSocialne + p.nZdr + (p.nRzzp > Currency() ? p.nRzzp : Currency());
  const Currency nPoistene = std::min(nSpolu, p.nFondyD);
  const Currency nSp = std::min(nSocialne, p.nFondyD);
  // Taking the health part as the remainder makes the two add up to the capped total exactly.
  return {nSp, nPoistene - nSp};
}

QList<TREP_PrehladCast5Riadok> TREP_MZDPrehladMesCast5::NacitajCast5(int nRok, int nMesiac) {
  auto q = CreateQuery();
  q->SQL = QStringList{Dotaz()};
  // Both parameters recur in the subqueries under the same names, so the pay, agreements,
  // settlements and deductions are all limited to the same month.
  q->SetParam(S("rok"), nRok);
  q->SetParam(S("mesiac"), nMesiac);
  q->Open();
  const auto text = [&q](const char* s) { return q->FieldByName(S(s)).AsString(); };
  const auto suma = [&q](const char* s) { return q->FieldByName(S(s)).AsCurrency(); };
  QList<TREP_PrehladCast5Riadok> a;
  for (q->First(); !q->Eof(); q->Next()) {
    TREP_PrehladCast5Riadok r;
    r.sRodneCislo = text("rodne_cislo");
    r.sPriezvisko = text("priezvisko");
    r.sMeno = text("meno");
    r.sUlica = text("ulica");
    r.sCislo = text("cislo");
    r.sPsc = text("psc");
    r.sObec = text("obec");
    r.sStat = text("stat_nazov");
    r.nPrijem = suma("prijem");
    r.nPrijemDohoda = suma("prijem_dohoda");
    // The values are matched to the fields of TPoistne by position and all have the same type, so
    // a swapped pair would compile and give wrong premiums.
    std::tie(r.nPoistSp, r.nPoistZp) = Poistne({suma("fond_nem"), suma("fond_sta"), suma("fond_inv"), suma("fond_nez"),
                                                suma("fond_zdr"), suma("rzzp"), suma("fondy_d")});
    r.nPreddavky = suma("dan");
    r.bOdpocet = suma("odpoc") != Currency();
    r.bRocneZuctovanie = q->FieldByName(S("rzd")).AsBoolean();
    // Has to be set before nBonusA, which contains it: 20 of monthly bonus and 5 from the
    // settlement give nBonusA 25 and nBonusB 5.
    r.nBonusB = suma("s473");
    r.nBonusA = suma("bondan") + r.nBonusB;
    r.nPremia = suma("s472");
    r.nDeti = suma("deti");
    a.append(r);
  }
  return a;
}
