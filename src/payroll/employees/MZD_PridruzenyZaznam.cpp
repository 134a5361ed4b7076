#include "payroll/employees/MZD_PridruzenyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Each class's record, by the name of its form: a record with lines where the
// class keeps them, else the header alone; a class whose full record registered
// itself first keeps it (a full record's registration replaces this one's).
bool Registruj() {
  for (const TMZD_PridruzenyZaznam::TTrieda& t : TMZD_PridruzenyZaznam::Triedy()) {
    // A class whose own record registers itself: marked so, by an entry without a
    // table, or by having registered first.
    if (t.bVlastnyZaznam || !*t.sHlavicka || TSYS_ZaznamRegistry::Instance().Contains(S(t.sForm)))
      continue;
    TSYS_ZaznamRegistry::Instance().Register(S(t.sForm), [&t]() -> std::unique_ptr<TSYS_Zaznam> {
      if (*t.sPolozky)
        return std::make_unique<TMZD_PridruzenyZaznam>(t);
      auto p = std::make_unique<TSYS_Zaznam>();
      p->Popis = TMZD_PridruzenyZaznam::PopisHlavicky(t);
      return p;
    });
  }
  return true;
}
const bool bRegistrovane = Registruj();

} // namespace

const QList<TMZD_PridruzenyZaznam::TTrieda>& TMZD_PridruzenyZaznam::Triedy() {
  static const QList<TTrieda> aTriedy = {
      {904, "TMZD_DetiForm", "ksz.mzd_deti_hlavicka",
       {"pracovnik", "pocet", "bonus", "sp_datum_od", "sp_datum_do"},
       "ksz.mzd_deti_polozka", {"meno", "pohlavie", "dat_nar", "rc", "bonus"}, true},
      {909, "TMZD_DPNForm", "ksz.mzd_dnp_hlavicka",
       {"pracovnik", "typ", "mesiac", "tarif_n", "tarif_v"},
       "ksz.mzd_dnp_polozka", {"typ", "datum_od", "datum_do", "prac_dni", "dni_n", "dni_v", "dni_ost", "dni_prac_n", "dni_prac_v", "dni_prac_ost", "hod_n", "hod_v", "tarif_n", "tarif_v", "suma_n", "suma_v", "zaciatok", "dat_zac", "uzavrete"}, true},
      {910, "TMZD_DovolenkaForm", "ksz.mzd_dovolenka",
       {"pracovnik", "zmluva", "narok", "vlanajsia", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "m11", "m12", "cerpanie", "preplatena", "kratenie"},
       "", {}},
      // The wage data's full record (TMZD_MzdoveUdajeZaznam) registers itself.
      {922, "TMZD_MzdoveUdajeForm", "ksz.mzd_mzdove_udaje_hlavicka", {"pracovnik"}, "", {}},
      {924, "TMZD_PracZarForm", "ksz.mzd_zmluvy_hlavicka",
       {"pracovnik", "neukoncene", "hlavna"},
       "", {}},
      // Gross wages and standing incomes: their record (TMZD_PrijemZaznam) describes them.
      {925, "TMZD_HrubeMzdyForm", "ksz.mzd_prijem_hlavicka", {}, "ksz.mzd_prijem_polozka", {}},
      {926, "TMZD_PravPrijForm", "ksz.mzd_prijem_hlavicka", {}, "ksz.mzd_prijem_polozka", {}},
      // The annual tax settlement's record (TMZD_RocZucZaznam) registers itself.
      {927, "TMZD_RocZucForm", "", {}, "", {}},
      // The bank accounts and the deductions have records of their own, registered
      // by their forms' names (TMZD_UctyZaznam, TMZD_ZrazkyZaznam).
      {929, "TMZD_UctyForm", "", {}, "", {}},
      {933, "TMZD_MesZrazForm", "", {}, "", {}},
      {934, "TMZD_PravZrazForm", "", {}, "", {}},
  };
  return aTriedy;
}

const TMZD_PridruzenyZaznam::TTrieda& TMZD_PridruzenyZaznam::Trieda(int nTrieda) {
  for (const TTrieda& t : Triedy())
    if (t.nTrieda == nTrieda)
      return t;
  throw EKolmar(QStringLiteral("Trieda %1 nemá záznam zamestnanca").arg(nTrieda));
}

std::unique_ptr<TSYS_Zaznam> TMZD_PridruzenyZaznam::Vytvor(int nTrieda) {
  std::unique_ptr<TSYS_Zaznam> p = TSYS_ZaznamRegistry::Instance().Create(S(Trieda(nTrieda).sForm));
  if (!p)
    throw EKolmar(QStringLiteral("Záznam triedy č. %1 nie je implementovaný !").arg(nTrieda));
  p->nCislo_triedy = nTrieda;
  p->Vytvor();
  return p;
}

TSYS_ZaznamPopis TMZD_PridruzenyZaznam::PopisHlavicky(const TTrieda& trieda) {
  return TSYS_ZaznamPopis::Hlavicka(S(trieda.sHlavicka)).Stlpce(trieda.aHlavicka);
}

TSYS_ZaznamPopis TMZD_PridruzenyZaznam::PopisPoloziek(const TTrieda& trieda) {
  return TSYS_ZaznamPopis::Riadky(S(trieda.sPolozky)).Stlpce(trieda.aPolozky);
}

TMZD_PridruzenyZaznam::TMZD_PridruzenyZaznam(const TTrieda& trieda) {
  nCislo_triedy = trieda.nTrieda;
  Popis = PopisHlavicky(trieda);
  PopisPolozky = PopisPoloziek(trieda);
}

void TMZD_PridruzenyZaznam::UlozZKodu(TSYS_Zaznam& z, const QString& sChyba, const QString& sRok) {
  // Its writes travel with the next statement of the larger save; named by its
  // failure text, a failure of theirs there is told as this record's.
  TSYS_Connection& c = *z.Hlavicka.Connection();
  bool bUlozeny = false;
  {
    const TSYS_Connection::TZapisuje zapisuje(c, sChyba);
    bUlozeny = z.FUpdate(true, sRok);
  }
  if (!bUlozeny)
    throw EKolmar(c.ChybaZapisu(sChyba));
}
