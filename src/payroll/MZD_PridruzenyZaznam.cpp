/*
 * Provides the records of payroll classes tied to an employee from one table of class numbers,
 * form names, database tables and columns. While static data are initialised, Registruj enters
 * makers for the table's entries into the record registry, skipping form names already there.
 * Vytvor later turns a class number into a form name, has the registry create the record and
 * finishes it. The table is built on first use and stays unchanged, because the registered makers
 * hold references into it.
 */
#include "payroll/MZD_PridruzenyZaznam.h"

#include "system/core/SYS_Error.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Each class's record, by the name of its form: a record with lines where the
// class keeps them, else the header alone. A class whose own record is registered
// by its unit keeps that one, whichever unit starts first.
bool Registruj() {
  // The lambda below captures t by reference. That works because t names an element of the static
  // list in Triedy, which outlives the loop; looping over copies of the entries would leave the
  // makers with dangling references.
  for (const TMZD_PridruzenyZaznam::TTrieda& t : TMZD_PridruzenyZaznam::Triedy())
    if (!TSYS_ZaznamRegistry::Instance().Contains(S(t.sForm)))
      TSYS_ZaznamRegistry::Instance().Register(S(t.sForm), [&t]() -> std::unique_ptr<TSYS_Zaznam> {
        // The first character decides: an empty name of the lines table means a header alone, for
        // which a plain TSYS_Zaznam with a header description is enough.
        if (*t.sPolozky)
          return std::make_unique<TMZD_PridruzenyZaznam>(t);
        auto p = std::make_unique<TSYS_Zaznam>();
        // The class number is not set here; Vytvor sets it once the registry has returned the
        // record. TMZD_PridruzenyZaznam sets it in its constructor as well.
        p->Popis = TMZD_PridruzenyZaznam::PopisHlavicky(t);
        return p;
      });
  return true;
}
// The initialiser is there for its side effect, the registration. Triedy can be called this early
// because its list is a local static, built on the first call and not dependent on the order in
// which units are initialised.
const bool bRegistrovane = Registruj();

} // namespace

const QList<TMZD_PridruzenyZaznam::TTrieda>& TMZD_PridruzenyZaznam::Triedy() {
  // Classes 925 and 926 name the same tables and columns, as do 933 and 934, so within each pair
  // the entries differ only in class number and form name. A column added for one of a pair has to
  // be added to the other too if they are to stay alike.
  static const QList<TTrieda> aTriedy = {
      {904, "TMZD_DetiForm", "ksz.mzd_deti_hlavicka",
       {"pracovnik", "pocet", "bonus", "sp_datum_od", "sp_datum_do"},
       "ksz.mzd_deti_polozka", {"meno", "pohlavie", "dat_nar", "rc", "bonus"}},
      {909, "TMZD_DPNForm", "ksz.mzd_dnp_hlavicka",
       {"pracovnik", "typ", "mesiac", "tarif_n", "tarif_v"},
       "ksz.mzd_dnp_polozka", {"typ", "datum_od", "datum_do", "prac_dni", "dni_n", "dni_v", "dni_ost", "dni_prac_n", "dni_prac_v", "dni_prac_ost", "hod_n", "hod_v", "tarif_n", "tarif_v", "suma_n", "suma_v", "zaciatok", "dat_zac", "uzavrete"}},
      {910, "TMZD_DovolenkaForm", "ksz.mzd_dovolenka",
       {"pracovnik", "zmluva", "narok", "vlanajsia", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "m11", "m12", "cerpanie", "preplatena", "kratenie"},
       "", {}},
      {922, "TMZD_MzdoveUdajeForm", "ksz.mzd_mzdove_udaje_hlavicka",
       {"pracovnik", "zdr_poist", "dochod_poist", "dds_cislo_zmluvy", "pre_prac", "pre_prac_suma", "pre_podnik", "pre_podnik_suma", "pobera_dochodok", "narok_dochodok", "dochodok_datum", "invalidita", "sposob_vypl", "vypl_miesto"},
       "ksz.mzd_mzdove_udaje_polozka", {"zmluva", "mesacna_mzda", "hodinova_mzda", "stala_zaloha", "pocitat_mzdu", "narok", "vlanajsia", "cerpanie", "preplatena", "kratenie", "zostatok", "f_rucne", "zdr", "nem", "sta", "inv", "zam", "ura", "gar", "rez", "ob_od", "ob_do", "ob_zaklad", "ob_dni", "ob_hodiny", "os_od", "os_do", "os_zaklad", "os_dni", "os_hodiny", "priem_hod_mzda", "od_dpn", "do_dpn", "pocet_dni", "vym_zakl", "mes_zakl", "den_zakl", "sposob", "posledny_vyp", "tarif_n", "tarif_v"}},
      {924, "TMZD_PracZarForm", "ksz.mzd_zmluvy_hlavicka",
       {"pracovnik", "neukoncene", "hlavna"},
       "", {}},
      {925, "TMZD_HrubeMzdyForm", "ksz.mzd_prijem_hlavicka",
       {"pracovnik", "zmluva", "mesiac", "stale", "dohoda_odp_d1", "dohoda_odp_d2", "dohoda_odp_d3", "dohoda_odp_d4", "dohoda_odp_d5", "dohoda_odp_d6", "dohoda_odp_d7", "dohoda_odp_d8", "dohoda_odp_d9", "dohoda_odp_d10", "dohoda_odp_d11", "dohoda_odp_d12", "dohoda_odp_d13", "dohoda_odp_d14", "dohoda_odp_d15", "dohoda_odp_d16", "dohoda_odp_d17", "dohoda_odp_d18", "dohoda_odp_d19", "dohoda_odp_d20", "dohoda_odp_d21", "dohoda_odp_d22", "dohoda_odp_d23", "dohoda_odp_d24", "dohoda_odp_d25", "dohoda_odp_d26", "dohoda_odp_d27", "dohoda_odp_d28", "dohoda_odp_d29", "dohoda_odp_d30", "dohoda_odp_d31"},
       "ksz.mzd_prijem_polozka", {"datum", "dm", "dni", "sadzba", "hodiny", "mnozstvo", "suma", "utvar", "okruh", "stroj"}},
      {926, "TMZD_PravPrijForm", "ksz.mzd_prijem_hlavicka",
       {"pracovnik", "zmluva", "mesiac", "stale", "dohoda_odp_d1", "dohoda_odp_d2", "dohoda_odp_d3", "dohoda_odp_d4", "dohoda_odp_d5", "dohoda_odp_d6", "dohoda_odp_d7", "dohoda_odp_d8", "dohoda_odp_d9", "dohoda_odp_d10", "dohoda_odp_d11", "dohoda_odp_d12", "dohoda_odp_d13", "dohoda_odp_d14", "dohoda_odp_d15", "dohoda_odp_d16", "dohoda_odp_d17", "dohoda_odp_d18", "dohoda_odp_d19", "dohoda_odp_d20", "dohoda_odp_d21", "dohoda_odp_d22", "dohoda_odp_d23", "dohoda_odp_d24", "dohoda_odp_d25", "dohoda_odp_d26", "dohoda_odp_d27", "dohoda_odp_d28", "dohoda_odp_d29", "dohoda_odp_d30", "dohoda_odp_d31"},
       "ksz.mzd_prijem_polozka", {"datum", "dm", "dni", "sadzba", "hodiny", "mnozstvo", "suma", "utvar", "okruh", "stroj"}},
      {927, "TMZD_RocZucForm", "ksz.mzd_rocne_zuctovanie",
       {"pracovnik", "brutto", "brutto_dohody", "fondy", "fondy_sp", "fondy_zp", "zakl3", "odpoc", "manz", "dopln_spor", "kup_star", "kup_star_manzelka", "nezds", "zdan", "dan", "zampr", "zampr_nespr", "nbon", "vbon", "zbon", "zbon_znizeny", "sbon", "dan_znizena", "bonus_uroky", "bonus_uroky_znizeny", "dan_znizena_uroky", "suhrn", "bnedop", "bprepl", "nedop", "prepl", "vyberie", "vyplati", "datum_vykonania", "pocet_deti", "pocet_mesiacov", "uhrn_90", "zaklpr", "prmes", "zakls", "doch_spor", "uc_spor", "ziv_poist", "prac_vzdel", "zdrprac", "danzr", "nbon1", "nbon2"},
       "", {}},
      {929, "TMZD_UctyForm", "ksz.mzd_ucty_hlavicka",
       {"pracovnik"},
       "ksz.mzd_ucty_polozka", {"kod", "cislo_uctu", "kod_banky", "varsym", "specsym", "popis", "iban"}},
      {933, "TMZD_MesZrazForm", "ksz.mzd_zrazky_hlavicka",
       {"pracovnik", "mesiac", "stale"},
       "ksz.mzd_zrazky_polozka", {"dm", "mnozstvo", "suma", "pc", "vykonat", "vynechat_z_prikazu"}},
      {934, "TMZD_PravZrazForm", "ksz.mzd_zrazky_hlavicka",
       {"pracovnik", "mesiac", "stale"},
       "ksz.mzd_zrazky_polozka", {"dm", "mnozstvo", "suma", "pc", "vykonat", "vynechat_z_prikazu"}},
  };
  return aTriedy;
}

// A linear search that returns a reference into the static list, so the caller may keep it. A
// number not in the list, such as 930, throws and never yields an empty entry.
const TMZD_PridruzenyZaznam::TTrieda& TMZD_PridruzenyZaznam::Trieda(int nTrieda) {
  for (const TTrieda& t : Triedy())
    if (t.nTrieda == nTrieda)
      return t;
  throw EKolmar(QStringLiteral("Trieda %1 nemá záznam zamestnanca").arg(nTrieda));
}

// For 933 the path is: Trieda finds the entry, its form name TMZD_MesZrazForm goes to the
// registry, and the created record gets number 933 before its own Vytvor runs. The caller owns the
// result and never receives null: an unlisted class throws in Trieda, and a form name for which
// the registry creates nothing throws here.
std::unique_ptr<TSYS_Zaznam> TMZD_PridruzenyZaznam::Vytvor(int nTrieda) {
  std::unique_ptr<TSYS_Zaznam> p = TSYS_ZaznamRegistry::Instance().Create(S(Trieda(nTrieda).sForm));
  if (!p)
    throw EKolmar(QStringLiteral("Záznam triedy č. %1 nie je implementovaný !").arg(nTrieda));
  // Set for every record, because a header-only one comes from its maker without it. The Vytvor
  // called next is the record's own, without arguments, not this function again.
  p->nCislo_triedy = nTrieda;
  p->Vytvor();
  return p;
}

TSYS_ZaznamPopis TMZD_PridruzenyZaznam::PopisHlavicky(const TTrieda& trieda) {
  return TSYS_ZaznamPopis::Hlavicka(S(trieda.sHlavicka)).Stlpce(trieda.aHlavicka);
}

// Meant for entries that name a lines table: Registruj makes a TMZD_PridruzenyZaznam, whose
// constructor calls this, only for those.
TSYS_ZaznamPopis TMZD_PridruzenyZaznam::PopisPoloziek(const TTrieda& trieda) {
  return TSYS_ZaznamPopis::Riadky(S(trieda.sPolozky)).Stlpce(trieda.aPolozky);
}

// One type serves different classes, as the entry alone decides the number, the tables and the
// columns.
TMZD_PridruzenyZaznam::TMZD_PridruzenyZaznam(const TTrieda& trieda) {
  nCislo_triedy = trieda.nTrieda;
  Popis = PopisHlavicky(trieda);
  PopisPolozky = PopisPoloziek(trieda);
}
