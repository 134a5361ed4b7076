/*
 * Builds the list of income headers and its filter. PopisZoznamu extends the record's own header
 * description with sums and contract data, the constructor creates the grid from it and adds two
 * check boxes, and FGetFilter turns their state into SQL conditions. One condition uses the join
 * alias prijem_zmluva, so the list and the filter must change together.
 */
#include "payroll/inputs/MZD_PrijemPrehlad.h"

#include "payroll/employees/MZD_UctyPrehlad.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/overview/SYS_FilterPolicko.h"

#include <QCheckBox>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TSYS_ZaznamPopis TMZD_PrijemPrehlad::PopisZoznamu(const TMZD_PrijemZaznam::TDruh& druh) {
  // For gross wages the description already has the join named prijem_zmluva; adding it twice
  // would repeat the alias, which SQL refuses.
  TSYS_ZaznamPopis p = TMZD_PrijemZaznam::PopisHlavicky(druh);
  // Gross wages read the contract line for the record already.
  if (!druh.bMzdy)
    p.Spojenie(TMZD_PrijemZaznam::SpojenieZmluvy());
  // A sum without GROUP BY gives one row even for a header without lines, so the header stays
  // listed once, with empty sums.
  p.Spojenie(S("  LEFT OUTER JOIN LATERAL (SELECT sum(pp.dni) AS dni, sum(pp.hodiny) AS hodiny, sum(pp.suma) AS suma "
               "FROM ksz.mzd_prijem_polozka pp WHERE pp.cislo_subjektu = ksz.mzd_prijem_hlavicka.cislo_subjektu) "
               "prijem_sucty ON true"))
      .Vyraz(S("sucet_dni"), S("prijem_sucty.dni")).Format(S(",0.0"))
      .Vyraz(S("sucet_hodiny"), S("prijem_sucty.hodiny")).Format(S(",0.0"))
      .Vyraz(S("sucet_suma"), S("prijem_sucty.suma")).Suma()
      .Vyraz(S("hlavna"), S("prijem_zmluva.hlavna"))
      .Vyraz(S("zmluva_zac_ppv"), S("prijem_zmluva.zac_ppv")).Format(S("dd.mm.yyyy"))
      .Vyraz(S("druh_ppv_nazov"), S("prijem_zmluva.druh_nazov"))
      .Vyraz(S("zmluva_ukon_ppv"), S("prijem_zmluva.ukon_ppv")).Format(S("dd.mm.yyyy"))
      .Vyraz(S("doba_do"), S("prijem_zmluva.doba_do")).Format(S("dd.mm.yyyy"))
      .Vyraz(S("profesia_nazov"), S("prijem_zmluva.profesia_nazov"))
      .Vyraz(S("utvar_refer"), S("prijem_zmluva.utvar_refer"))
      .Vyraz(S("np"), S("prijem_zmluva.np"));
  p.Zoznam(S("pracovnik_refer"), S("Číslo"), 70)
      .Zoznam(S("pracovnik_nazov"), druh.bMzdy ? S("Názov") : S("Pracovník"), 200)
      .Zoznam(S("zmluva"), S("Zmluva"), 50)
      .Zoznam(S("mesiac"), S("Mesiac"), 70)
      .Zoznam(S("sucet_dni"), S("Dni"), 55)
      .Zoznam(S("sucet_hodiny"), S("Hodiny"), 60)
      .Zoznam(S("sucet_suma"), S("Suma"), 85)
      .Zoznam(S("hlavna"), S("H."), 30)
      .Zoznam(S("zmluva_zac_ppv"), S("Zač. PPV"), 75)
      .Zoznam(S("druh_ppv_nazov"), S("Druh PPV"), 140)
      .Zoznam(S("zmluva_ukon_ppv"), S("Ukon. PPV"), 75)
      .Zoznam(S("doba_do"), S("Doba do"), 75)
      .Zoznam(S("profesia_nazov"), S("Profesia"), 120)
      .Zoznam(S("utvar_refer"), S("Útvar"), 60)
      .Zoznam(S("np"), S("NP"), 30);
  // One insurer per employee, taken from the lowest cislo_subjektu whose insurer is found, so
  // several wage data headers do not multiply the row. The order by is in small letters for the
  // reason given in SpojenieZmluvy.
  if (druh.bMzdy)
    p.Spojenie(S("  LEFT OUTER JOIN LATERAL (SELECT zpo.refer, zpo.nazov FROM ksz.mzd_mzdove_udaje_hlavicka mu "
                 "JOIN ksz.subjekty zpo ON zpo.cislo_subjektu = mu.zdr_poist WHERE mu.pracovnik = "
                 "ksz.mzd_prijem_hlavicka.pracovnik order by mu.cislo_subjektu limit 1) prijem_zp ON true"))
        .Vyraz(S("zp_refer"), S("prijem_zp.refer"))
        .Vyraz(S("zp_nazov"), S("prijem_zp.nazov"))
        .Zoznam(S("zp_refer"), S("ZP"), 40)
        .Zoznam(S("zp_nazov"), S("Názov ZP"), 160);
  return p;
}

TMZD_PrijemPrehlad::TMZD_PrijemPrehlad(const TMZD_PrijemZaznam::TDruh& druh) : TMZD_MesacnyPrehlad(14) {
  Vytvor(PopisZoznamu(druh));
  chkAkt = FilterPolicko(*this, S("zobraziť len aktuálny mesiac"), S("chkAkt"), 300, 12);
  chkNeukoncene = FilterPolicko(*this, S("zobraziť len neukončené zmluvy"), S("chkNeukoncene"), 520, 12);
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

QString TMZD_PrijemPrehlad::FGetFilter() {
  // Set whether or not a box is ticked, because both conditions name this parameter.
  Hlavicka.SetParam(S("prijem_mesiac"), GetMzdyMesiac());
  QString s;
  if (chkAkt->isChecked())
    s += S(" AND (ksz.mzd_prijem_hlavicka.mesiac = :prijem_mesiac)");
  // An empty end date counts as not ended, and so does a contract line the outer join did not
  // find.
  if (chkNeukoncene->isChecked())
    s += S(" AND (prijem_zmluva.ukon_ppv IS NULL OR (extract(year FROM prijem_zmluva.ukon_ppv) = :AKTROK: AND "
           "extract(month FROM prijem_zmluva.ukon_ppv) >= :prijem_mesiac))");
  // The employee condition applies even with both boxes cleared.
  return s + TMZD_UctyPrehlad::FilterZamestnanca(S("ksz.mzd_prijem_hlavicka"));
}
