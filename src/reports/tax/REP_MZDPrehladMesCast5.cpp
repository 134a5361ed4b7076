#include "reports/tax/REP_MZDPrehladMesCast5.h"

#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_Query.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The sum of the negative amounts of a deduction kind the annual settlement put
// into the employee's month, turned positive.
QString Zrazka(const char* sDruh) {
  return S("(SELECT coalesce(-sum(zp.suma), 0) FROM ksz.mzd_zrazky_polozka zp "
           "JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
           "JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm "
           "JOIN ksz.subjekty sz ON sz.cislo_subjektu = zh.cislo_subjektu "
           "WHERE sz.rok = :rok AND zh.pracovnik = m.pracovnik AND subdm.refer = '%1' AND zp.suma < 0 "
           "AND zh.mesiac = :mesiac)")
      .arg(QLatin1String(sDruh));
}

// The month's computed pay per employee, several contracts summed, with the
// income of agreements (contracts of a kind numbered 3 or more), whether an annual
// settlement was performed in the month, and the settlement's bonus and premium.
QString Dotaz() {
  return S("SELECT m.*, "
           "(SELECT coalesce(sum(p.suma), 0) FROM ksz.mzd_prijem_polozka p "
           " JOIN ksz.mzd_prijem_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
           " JOIN ksz.subjekty sh ON sh.cislo_subjektu = h.cislo_subjektu "
           " WHERE sh.rok = :rok AND h.mesiac = :mesiac AND h.pracovnik = m.pracovnik AND h.zmluva IN "
           " (SELECT zp.zmluva FROM ksz.mzd_zmluvy_polozka zp "
           "  JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
           "  LEFT JOIN ksz.subjekty sd ON sd.cislo_subjektu = zp.druh_ppv "
           "  WHERE zh.pracovnik = m.pracovnik AND CASE WHEN trim(sd.refer) ~ '^[0-9]{1,9}$' "
           "  THEN trim(sd.refer)::integer ELSE 0 END >= 3)) AS prijem_dohoda, "
           "EXISTS (SELECT 1 FROM ksz.mzd_rocne_zuctovanie z JOIN ksz.subjekty sz ON sz.cislo_subjektu = "
           " z.cislo_subjektu WHERE sz.rok = :rok AND z.pracovnik = m.pracovnik AND "
           " extract(month FROM z.datum_vykonania) = :mesiac) AS rzd, ") +
         Zrazka("473") + S(" AS s473, ") + Zrazka("472") +
         S(" AS s472 FROM (SELECT v.pracovnik, zakl.meno, zakl.priezvisko, zakl.ulica, zakl.psc, zakl.obec, "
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
           "ORDER BY m.priezvisko, m.meno, m.pracovnik");
}

} // namespace

std::pair<Currency, Currency> TREP_MZDPrehladMesCast5::Poistne(const TPoistne& p) {
  const Currency nSocialne = p.nNem + p.nSta + p.nInv + p.nNez;
  const Currency nSpolu = nSocialne + p.nZdr + (p.nRzzp > Currency() ? p.nRzzp : Currency());
  const Currency nPoistene = std::min(nSpolu, p.nFondyD);
  const Currency nSp = std::min(nSocialne, p.nFondyD);
  return {nSp, nPoistene - nSp};
}

QList<TREP_PrehladCast5Riadok> TREP_MZDPrehladMesCast5::NacitajCast5(int nRok, int nMesiac) {
  auto q = CreateQuery();
  q->SQL = QStringList{Dotaz()};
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
    std::tie(r.nPoistSp, r.nPoistZp) = Poistne({suma("fond_nem"), suma("fond_sta"), suma("fond_inv"), suma("fond_nez"),
                                                suma("fond_zdr"), suma("rzzp"), suma("fondy_d")});
    r.nPreddavky = suma("dan");
    r.bOdpocet = suma("odpoc") != Currency();
    r.bRocneZuctovanie = q->FieldByName(S("rzd")).AsBoolean();
    r.nBonusB = suma("s473");
    r.nBonusA = suma("bondan") + r.nBonusB;
    r.nPremia = suma("s472");
    r.nDeti = suma("deti");
    a.append(r);
  }
  return a;
}
