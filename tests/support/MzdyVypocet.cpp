/*
 * Writes the inputs of a pay computation by direct SQL, on top of the employees that m has
 * created. Income, worked days, sick leave and children hang on header rows that are looked up
 * first and inserted only when absent, so repeated calls add to the same header. Changes of single
 * columns all pass through one UPDATE builder. The session t and the employees m are held by
 * reference and must outlive the object.
 */
#include "support/MzdyVypocet.h"

#include "support/ClientSession.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Params.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The year comes from m, so the calendar, the register rows and the headers all belong to the same
// year.
TMzdyVypocet::TMzdyVypocet(TClientSession& t, TMzdyZamestnanci& m) : t(t), m(m) { VyplnKalend(QString::number(m.nRok)); }

// Each column name doubles as its parameter name: the pairs hod and dsa give "SET hod = :hod, dsa
// = :dsa". A parameter used in sKde must therefore not bear the name of a column being changed, or
// both would share one placeholder. Table, column and condition texts go into the statement as
// they are; only the values are bound.
void TMzdyVypocet::Uprav(const QString& sTabulka, const TStlpce& aStlpce, const QString& sKde, TSYS_Params params) {
  // An empty list would leave "SET" with nothing after it, which is not valid SQL.
  if (aStlpce.isEmpty())
    return;
  QStringList aSet;
  for (const auto& [sStlpec, v] : aStlpce) {
    aSet << sStlpec + S(" = :") + sStlpec;
    params.Set(sStlpec, v);
  }
  t.owner.Exec(S("UPDATE %1 SET %2 WHERE %3").arg(sTabulka, aSet.join(S(", ")), sKde), params);
}

int TMzdyVypocet::DruhMzdy(const QString& sKod, const TStlpce& aStlpce) {
  // The first character picks the folder: "210" goes to 906, and whatever does not start with 1 or
  // 2 goes to 907.
  const int nZlozka = sKod.startsWith(u'1') ? 905 : sKod.startsWith(u'2') ? 906 : 907;
  int n = t.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z AND rtrim(refer) = :r"),
                        {{S("z"), nZlozka}, {S("r"), sKod}})
              .toInt();
  // A code that is not there yet gets a register row and a bare wage type row, so the two updates
  // below always have a row to work on.
  if (n == 0) {
    n = m.Register(nZlozka, m.nRok, sKod);
    t.owner.Exec(S("INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu) VALUES (:n)"), {{S("n"), n}});
  }
  // A wage type found by its code may carry switches of its own or from an earlier call. They are
  // cleared first and the caller's columns set after, so the caller's values win; columns outside
  // this list keep what they had.
  t.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET hod = 'N', fzd = 'N', fne = 'N', fga = 'N', fdo = 'N', fur = 'N', "
                 "ddp = 'N', dza = 'N', dsa = 0, nep = 'N', ine = 'N', nad = 'N', nah = 'N', typ_spec = NULL "
                 "WHERE cislo_subjektu = :n"),
               {{S("n"), n}});
  Uprav(S("ksz.mzd_druh_mzdy"), aStlpce, S("cislo_subjektu = :n"), {{S("n"), n}});
  return n;
}

int TMzdyVypocet::Hlavicka(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, int nMesiac) {
  // The whole key decides whether a header is reused: the same contract in months 4 and 5 gets two
  // headers. The employee's number also becomes the code of the register row.
  return m.Hlavicka(925, S("ksz.mzd_prijem_hlavicka"),
                    {{S("pracovnik"), z.nPracovnik}, {S("zmluva"), nZmluva}, {S("mesiac"), nMesiac}, {S("stale"), S("N")}});
}

int TMzdyVypocet::Prijem(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, int nMesiac, int nDruh,
                         const Currency& nSuma, const Currency& nDni, const Currency& nHodiny) {
  const int nHlavicka = Hlavicka(z, nZmluva, nMesiac);
  return t.owner
      .Value(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, dni, hodiny, suma) VALUES "
               "(:h, (SELECT coalesce(max(riadok), 0) + 1 FROM ksz.mzd_prijem_polozka WHERE cislo_subjektu = :h), "
               ":dm, :dni, :hodiny, :suma) RETURNING cislo_objektu"),
             {{S("h"), nHlavicka},
              {S("dm"), nDruh},
              {S("dni"), CurrVar(nDni)},
              {S("hodiny"), CurrVar(nHodiny)},
              {S("suma"), CurrVar(nSuma)}})
      .toInt();
}

void TMzdyVypocet::Odpracovane(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, int nMesiac,
                               const QList<int>& aDni) {
  const int nHlavicka = Hlavicka(z, nZmluva, nMesiac);
  TStlpce a;
  // Each day has its own column: 3 becomes dohoda_odp_d3 = 'A'. Days not listed keep their value,
  // so a second call adds days and clears none. With an empty list the header is still made, but
  // nothing is updated.
  for (int d : aDni)
    a << std::pair{QStringLiteral("dohoda_odp_d%1").arg(d), QVariant(S("A"))};
  Uprav(S("ksz.mzd_prijem_hlavicka"), a, S("cislo_subjektu = :n"), {{S("n"), nHlavicka}});
}

void TMzdyVypocet::DNP(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, int nTyp, const QDate& dOd,
                       const QDate& dDo, int nDni, int nDniOst, int nPrac, int nPracOst) {
  // One header serves an employee for a month, so several absences in it become lines of the same
  // header.
  int n = t.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_dnp_hlavicka WHERE pracovnik = :p AND mesiac = :m"),
                        {{S("p"), z.nPracovnik}, {S("m"), nMesiac}})
              .toInt();
  if (n == 0) {
    n = m.Register(909, m.nRok, QString::number(z.nPracovnik));
    t.owner.Exec(S("INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac) VALUES (:n, :p, :m)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}});
  }
  // Day counts are stored as given and not worked out from dOd and dDo, so the caller must keep
  // them consistent. The columns dni_v and dni_prac_v are always 0 here.
  t.owner.Exec(S("INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ, datum_od, datum_do, dni_n, dni_v, "
                 "dni_ost, dni_prac_n, dni_prac_v, dni_prac_ost) VALUES (:n, (SELECT coalesce(max(riadok), 0) + 1 FROM "
                 "ksz.mzd_dnp_polozka WHERE cislo_subjektu = :n), :typ, :od, :do, :dni, 0, :ost, :prac, 0, :pracost)"),
               {{S("n"), n},
                {S("typ"), nTyp},
                {S("od"), dOd},
                {S("do"), dDo},
                {S("dni"), nDni},
                {S("ost"), nDniOst},
                {S("prac"), nPrac},
                {S("pracost"), nPracOst}});
}

void TMzdyVypocet::Dieta(const TMzdyZamestnanci::TZamestnanec& z, const QDate& dNarodenie) {
  // Unlike the sick-leave header, this one has no month: all the children of an employee are lines
  // of a single header.
  int n = t.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_deti_hlavicka WHERE pracovnik = :p"),
                        {{S("p"), z.nPracovnik}})
              .toInt();
  if (n == 0) {
    n = m.Register(904, m.nRok, QString::number(z.nPracovnik));
    t.owner.Exec(S("INSERT INTO ksz.mzd_deti_hlavicka (cislo_subjektu, pracovnik) VALUES (:n, :p)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}});
  }
  t.owner.Exec(S("INSERT INTO ksz.mzd_deti_polozka (cislo_subjektu, riadok, dat_nar, bonus) VALUES (:n, "
                 "(SELECT coalesce(max(riadok), 0) + 1 FROM ksz.mzd_deti_polozka WHERE cislo_subjektu = :n), :d, 'A')"),
               {{S("n"), n}, {S("d"), dNarodenie}});
}

void TMzdyVypocet::Zmluva(int nZmluvaObjekt, const TStlpce& aStlpce) {
  Uprav(S("ksz.mzd_zmluvy_polozka"), aStlpce, S("cislo_objektu = :n"), {{S("n"), nZmluvaObjekt}});
}

// The line must already exist, as TMzdyZamestnanci::MzdoveUdaje makes it; for a contract without
// one the UPDATE matches no row and changes nothing.
void TMzdyVypocet::MzdoveUdaje(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, const TStlpce& aStlpce) {
  Uprav(S("ksz.mzd_mzdove_udaje_polozka"), aStlpce, S("cislo_subjektu = :m AND zmluva = :zmluva"),
        {{S("m"), z.nMzdoveUdaje}, {S("zmluva"), nZmluva}});
}

void TMzdyVypocet::MzdoveUdajeHlavicka(const TMzdyZamestnanci::TZamestnanec& z, const TStlpce& aStlpce) {
  Uprav(S("ksz.mzd_mzdove_udaje_hlavicka"), aStlpce, S("cislo_subjektu = :m"), {{S("m"), z.nMzdoveUdaje}});
}
