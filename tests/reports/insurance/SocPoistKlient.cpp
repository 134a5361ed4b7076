/*
 * Prepares a client database and program folder for payroll report tests, then writes test records
 * straight into the tables. The constructor points the shared SYS_Global at the working year and
 * the destructor puts the former values back, so nested instances must end in reverse order.
 * Uvazok and Vypocet append their own columns to the caller's and pass the list to Vloz, which
 * takes a register number and builds the INSERT. Banka writes through Konfiguracia, which sets its
 * defaults again on each call.
 */
#include "SocPoistKlient.h"

#include "support/SourceDir.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Params.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// sOldRok and sOldDatabaza are declared last, so they hold what SYS_Global contains once s and m
// are built, not before.
TSocPoistKlient::TSocPoistKlient(int nRok, int nMzdyMesiac)
    : m(s, nMzdyMesiac), nRok(nRok), sOldRok(SYS_Global->sRok), sOldDatabaza(SYS_Global->sDatabaza) {
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->sDatabaza = S("vzor");
  s.owner.Exec(S("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (:rok, :mesiac) "
                 "ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac"),
               {{S("rok"), nRok}, {S("mesiac"), QString::number(nMzdyMesiac)}});
  // The golden files carry a host of the tests' own.
  s.AsOwner(S("UPDATE ksz.vykaz_adresy SET hodnota = 'http://socpoist.test.invalid' WHERE vykaz = 'MVPP'"));
  Konfiguracia();
  Firma(S("Alfa s.r.o."));
  // QFile::copy creates no directories, so these must exist before the templates and pictures are
  // copied.
  for (const char* s : {"XML", "reports", "images"})
    QDir().mkpath(home.File(S(s)));
  for (const char* s : {"reports/frx_mzd_vyksoc_0322.xml", "reports/frx_mzd_vyksocp_0322.xml", "images/socvyk_0322.jpg",
                        "images/socpri_0322.jpg"})
    QFile::copy(SourceDir() + u'/' + S(s), home.File(S(s)));
}

// The body runs before the members are destroyed, so s closes with the former year and database
// name already back in SYS_Global.
TSocPoistKlient::~TSocPoistKlient() {
  SYS_Global->sRok = sOldRok;
  SYS_Global->sDatabaza = sOldDatabaza;
}

// Columns outside the defaults survive a later call: after Banka has set banka and ucet, a plain
// Konfiguracia() rewrites its seven columns and leaves those two alone.
void TSocPoistKlient::Konfiguracia(const TStlpce& aStlpce) {
  TStlpce a{{S("icz"), S("12345678")},         {S("iban"), S("SK3111000000002612345678")},
            {S("denvyp"), S("15")},            {S("fo_priezvisko"), S("Mzdárová")},
            {S("fo_meno"), S("Eva")},          {S("fo_tel"), S("02/12345678")},
            {S("fo_mail"), S("mzdy@vzor.sk")}};
  for (const auto& [sStlpec, v] : aStlpce) {
    // A given column replaces its default in place, because PostgreSQL refuses an UPDATE that
    // assigns one column twice.
    const auto it = std::find_if(a.begin(), a.end(), [&](const auto& p) { return p.first == sStlpec; });
    it == a.end() ? a.append({sStlpec, v}) : void(it->second = v);
  }
  QStringList aNastav;
  TSYS_Params p;
  p.Set(S("rok"), nRok);
  for (const auto& [sStlpec, v] : a) {
    aNastav << sStlpec + S(" = :") + sStlpec;
    p.Set(sStlpec, v);
  }
  // The UPDATE below needs a row to hit; one that is already there is kept as it is.
  s.owner.Exec(S("INSERT INTO ksz.mzd_konfig_modul (rok) VALUES (:rok) ON CONFLICT DO NOTHING"), {{S("rok"), nRok}});
  s.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET ") + aNastav.join(S(", ")) + S(" WHERE rok = :rok"), p);
}

int TSocPoistKlient::Banka(const QString& sKod, const QString& sNazov) {
  const int n = m.Register(901, nRok, sKod);
  s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :nazov WHERE cislo_subjektu = :p"), {{S("nazov"), sNazov}, {S("p"), n}});
  Konfiguracia({{S("banka"), n}, {S("ucet"), S("2612345678")}});
  return n;
}

void TSocPoistKlient::Firma(const QString& sNazov) {
  s.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, ico, ulica, cislo, psc, obec) VALUES (:rok, :nazov, "
                 "'36123456', 'Hlavná', '1', '81101', 'Bratislava') ON CONFLICT (rok) DO UPDATE SET "
                 "firma_nazov = excluded.firma_nazov, ico = excluded.ico"),
               {{S("rok"), nRok}, {S("nazov"), sNazov}});
}

// The register code is Z and the first four characters of the birth number: 9051... gives Z9051.
TMzdyZamestnanci::TZamestnanec TSocPoistKlient::Zamestnanec(const QString& sNazov, const QString& sRc) {
  const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S("Z%1").arg(sRc.left(4)), sRc);
  s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :nazov WHERE cislo_subjektu = :p"),
               {{S("nazov"), sNazov}, {S("p"), z.nPracovnik}});
  return z;
}

// Tries m.Druh first, where 0 means no such kind, then a register row of folder 913 from whatever
// year, and registers the code only when both fail.
int TSocPoistKlient::Druh(const QString& sKod) {
  if (const int n = m.Druh(sKod))
    return n;
  const QVariant v = s.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = :k"),
                                   {{S("k"), sKod}});
  return v.isValid() && !v.isNull() ? v.toInt() : m.Register(913, nRok, sKod);
}

void TSocPoistKlient::Zmluva(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, const QString& sDruh,
                             const QDate& dKon) {
  // Starting on 1 January of the previous year (2025-01-01 for 2026), the contract covers the
  // whole working year unless dKon cuts it short.
  const int n = m.Zmluva(z, nZmluva, S("001"), QDate(nRok - 1, 1, 1), dKon);
  s.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET druh_ppv = :d WHERE cislo_objektu = :n"),
               {{S("d"), Druh(sDruh)}, {S("n"), n}});
}

// The first value of a column wins and later ones are skipped. cislo_subjektu is seeded before the
// loop, so a caller cannot replace the register number. Column names go into the SQL as text and
// only values are bound.
void TSocPoistKlient::Vloz(const QString& sTabulka, int nZlozka, const TStlpce& aStlpce) {
  QStringList aMena{S("cislo_subjektu")}, aHodnoty{S(":cislo_subjektu")};
  TSYS_Params p;
  p.Set(S("cislo_subjektu"), m.Register(nZlozka, nRok, sTabulka));
  for (const auto& [sStlpec, v] : aStlpce) {
    if (aMena.contains(sStlpec))
      continue;
    aMena << sStlpec;
    aHodnoty << S(":") + sStlpec;
    p.Set(sStlpec, v);
  }
  s.owner.Exec(S("INSERT INTO ksz.%1 (%2) VALUES (%3)").arg(sTabulka, aMena.join(S(", ")), aHodnoty.join(S(", "))), p);
}

void TSocPoistKlient::Uvazok(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, int nZmluva, const QString& sDruh,
                             const TStlpce& aStlpce) {
  // The columns given win over the defaults: Vloz keeps the first of a name.
  TStlpce a = aStlpce;
  // Druh(sDruh) is evaluated even when aStlpce brings its own druh_ppv, so the kind may be
  // registered without being used here.
  a += TStlpce{{S("mesiac"), nMesiac}, {S("pracovnik"), z.nPracovnik}, {S("zmluva"), nZmluva},
               {S("druh_ppv"), Druh(sDruh)}, {S("rozsahsp"), S("1111111")}};
  Vloz(S("mzd_uvazok"), 930, a);
}

void TSocPoistKlient::Vypocet(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, int nZmluva,
                              const TStlpce& aStlpce) {
  TStlpce a = aStlpce;
  a += TStlpce{{S("mesiac"), nMesiac}, {S("pracovnik"), z.nPracovnik}, {S("zmluva"), nZmluva}};
  Vloz(S("mzd_vypocet"), 931, a);
}
