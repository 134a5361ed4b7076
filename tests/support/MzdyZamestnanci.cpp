/*
 * Creates payroll employees and the rows that depend on them by direct SQL on one connection. The
 * constructor prepares the year and caches the employment kinds, which contract lines and results
 * later look up by code. An employee must be made first, because the record numbers returned for
 * him key his contract lines, wage data and results. Each main record gets its number from a row
 * in the common register ksz.subjekty, inserted before the record itself.
 */
#include "support/MzdyZamestnanci.h"

#include "support/ClientSession.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/connection/SYS_Result.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMzdyZamestnanci::TMzdyZamestnanci(TClientSession& t, int nMesiac, int nRok) : TMzdyZamestnanci(t.owner, nMesiac, nRok) {}

// The connection is kept by reference and must outlive this object.
TMzdyZamestnanci::TMzdyZamestnanci(TSYS_Connection& owner, int nMesiac, int nRok) : nRok(nRok), c(owner) {
  // A year that already has a row keeps it unchanged, whereas the weekly hours and the payroll
  // month below are overwritten. The fixture can thus be set up again over the same year with
  // another month.
  c.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (:rok, 'N') ON CONFLICT DO NOTHING"), {{S("rok"), nRok}});
  c.Exec(S("INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (:rok, 40) "
                 "ON CONFLICT (rok) DO UPDATE SET tyz_uvazok = excluded.tyz_uvazok"),
               {{S("rok"), nRok}});
  c.Exec(S("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (:rok, :mesiac) "
                 "ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac"),
               {{S("rok"), nRok}, {S("mesiac"), QString::number(nMesiac)}});
  // Read once, so a kind added to folder 913 later is not known to this object. Codes are trimmed
  // to let callers pass "001" without padding.
  const TSYS_Result r = c.Exec(S("SELECT rtrim(refer), cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913"));
  for (int i = 0; i < r.RowCount(); ++i)
    aDruhy.insert(r.AsString(i, 0), int(r.AsInteger(i, 1)));
}

// The code also serves as the name. The parameter nRok hides the member of that name, so callers
// choose the year: most pass the working year, DruhMzdy passes 0.
int TMzdyZamestnanci::Register(int nZlozka, int nRok, const QString& sRefer) {
  return c
      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
               "(:zlozka, :rok, :refer, :refer, 0, 0) RETURNING cislo_subjektu"),
             {{S("zlozka"), nZlozka}, {S("rok"), nRok}, {S("refer"), sRefer}})
      .toInt();
}

TMzdyZamestnanci::TZamestnanec TMzdyZamestnanci::Zamestnanec(const QString& sRefer, const QString& sRodneCislo) {
  TZamestnanec z;
  // This number comes first, since the contracts and wage-data headers below both refer to it as
  // pracovnik.
  z.nPracovnik = Register(902, nRok, sRefer);
  // A missing rodne_cislo is stored as NULL, not as an empty text. The flag mz_vyp starts as "A".
  c.Exec(S("INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, rodne_cislo, mz_vyp) "
                 "VALUES (:p, :refer, :rc, 'A')"),
               {{S("p"), z.nPracovnik}, {S("refer"), sRefer}, {S("rc"), sRodneCislo.isEmpty() ? QVariant() : sRodneCislo}});
  z.nZmluvy = Register(924, nRok, sRefer);
  c.Exec(S("INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) VALUES (:z, :p, 0, 0)"),
               {{S("z"), z.nZmluvy}, {S("p"), z.nPracovnik}});
  z.nMzdoveUdaje = Register(922, nRok, sRefer);
  // The payment method and pay point "001", as a new employee's wage data get them.
  c.Exec(S("INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik, sposob_vypl, vypl_miesto, "
                 "pobera_dochodok, narok_dochodok) VALUES (:m, :p, (SELECT cislo_subjektu FROM ksz.subjekty "
                 "WHERE zlozka = 917 AND refer = '001'), (SELECT cislo_subjektu FROM ksz.subjekty "
                 "WHERE zlozka = 919 AND refer = '001'), 'N', 'N')"),
               {{S("m"), z.nMzdoveUdaje}, {S("p"), z.nPracovnik}});
  return z;
}

int TMzdyZamestnanci::Zmluva(const TZamestnanec& z, int nZmluva, const QString& sDruh, const QDate& dZac,
                             const QDate& dKon, const Currency& nUvazok, const QString& sIcpv) {
  return c
      .Value(S("INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, ukon_ppv, uvazok, "
               "druh_ppv, icpv) VALUES (:z, :riadok, :zmluva, 'N', :zac, :kon, :uvazok, :druh, :icpv) "
               "RETURNING cislo_objektu"),
             {{S("z"), z.nZmluvy},
              {S("riadok"), nZmluva},
              {S("zmluva"), nZmluva},
              {S("zac"), dZac},
              {S("kon"), dKon},
              {S("uvazok"), CurrVar(nUvazok)},
              {S("druh"), aDruhy.value(sDruh)},
              {S("icpv"), sIcpv.isNull() ? QVariant() : sIcpv}})
      .toInt();
}

// The line is tied to its contract only by the number in zmluva, under the employee's wage-data
// header; no contract row is looked up here.
void TMzdyZamestnanci::MzdoveUdaje(const TZamestnanec& z, int nZmluva, const QString& sPocitat,
                                   const Currency& nMesacna, const Currency& nHodinova) {
  c.Exec(S("INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu, mesacna_mzda, "
                 "hodinova_mzda) VALUES (:m, :riadok, :zmluva, :pocitat, :mesacna, :hodinova)"),
               {{S("m"), z.nMzdoveUdaje},
                {S("riadok"), nZmluva},
                {S("zmluva"), nZmluva},
                {S("pocitat"), sPocitat},
                {S("mesacna"), CurrVar(nMesacna)},
                {S("hodinova"), CurrVar(nHodinova)}});
}

void TMzdyZamestnanci::Vysledok(const TZamestnanec& z, int nRok, int nMesiac, int nZmluva, const QString& sDruh,
                                const Currency& nUvazok, const Currency& nZakNah1, const Currency& nZakNah2,
                                const Currency& nHodiny) {
  // The register row is made while the parameters are put together, so it exists before the result
  // that uses its number. Each call makes a new one: two results of the same month are two
  // records. The year is kept only in that register row, and nRok here is the caller's, not the
  // working year.
  c.Exec(S("INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, druh_ppv, uvazok, zak_nah_1, "
                 "zak_nah_2, h_odp) VALUES (:u, :mesiac, :p, :zmluva, :druh, :uvazok, :z1, :z2, :h)"),
               {{S("u"), Register(930, nRok, QString::number(z.nPracovnik))},
                {S("mesiac"), nMesiac},
                {S("p"), z.nPracovnik},
                {S("zmluva"), nZmluva},
                {S("druh"), aDruhy.value(sDruh)},
                {S("uvazok"), CurrVar(nUvazok)},
                {S("z1"), CurrVar(nZakNah1)},
                {S("z2"), CurrVar(nZakNah2)},
                {S("h"), CurrVar(nHodiny)}});
}

int TMzdyZamestnanci::DruhMzdy(int nZlozka, const QString& sRefer, const QString& sTypSadzba, const QString& sPerc,
                               const QString& sTypSpec) {
  // Registered under year 0, not under the working year.
  const int n = Register(nZlozka, 0, sRefer);
  // The percentage arrives as text and the database converts it, so "12.5" becomes the number 12.5
  // with no rounding on the way. An empty percentage or special kind is stored as NULL.
  c.Exec(S("INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, typ_sadzba, perc, typ_spec, ochrana) "
           "VALUES (:n, :typ, CAST(:perc AS numeric), :spec, 'N')"),
         {{S("n"), n},
          {S("typ"), sTypSadzba},
          {S("perc"), sPerc.isEmpty() ? QVariant() : sPerc},
          {S("spec"), sTypSpec.isEmpty() ? QVariant() : sTypSpec}});
  return n;
}

// One pass over the key builds both statements. The pairs pracovnik and mesiac give "pracovnik =
// :pracovnik AND mesiac = :mesiac" for the lookup, and the columns "cislo_subjektu, pracovnik,
// mesiac" for the insert. Key values must not be null, because "=" never matches NULL and a new
// header would be made at each call. No key column may be called "n", the parameter of the record
// number.
int TMzdyZamestnanci::Hlavicka(int nZlozka, const QString& sTabulka, const QList<std::pair<QString, QVariant>>& aKluc) {
  QStringList aPodmienky, aStlpce{S("cislo_subjektu")}, aHodnoty{S(":n")};
  TSYS_Params p;
  QString sPracovnik;
  for (const auto& [sStlpec, v] : aKluc) {
    aPodmienky << sStlpec + S(" = :") + sStlpec;
    aStlpce << sStlpec;
    aHodnoty << S(":") + sStlpec;
    p.Set(sStlpec, v);
    // The employee's number becomes the code of the register row if a header has to be made.
    if (sStlpec == QLatin1String("pracovnik"))
      sPracovnik = v.toString();
  }
  int n = c.Value(S("SELECT cislo_subjektu FROM %1 WHERE %2").arg(sTabulka, aPodmienky.join(S(" AND "))), p).toInt();
  // No row found reads as 0, which therefore stands for "not there yet".
  if (n == 0) {
    n = Register(nZlozka, nRok, sPracovnik);
    // Added only now, as the lookup has no :n and the number does not exist before the register
    // row.
    p.Set(S("n"), n);
    c.Exec(S("INSERT INTO %1 (%2) VALUES (%3)").arg(sTabulka, aStlpce.join(S(", ")), aHodnoty.join(S(", "))), p);
  }
  return n;
}
