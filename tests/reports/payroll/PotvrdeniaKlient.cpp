/*
 * Builds a payroll test fixture by setting process-wide state and then writing rows directly
 * through the session's owner connection. The constructor replaces the global working year and the
 * clock, copies the files and stores the firm, and the destructor puts the year back and clears
 * the clock override. Employees come first, because the contract, pay, hours, income and absence
 * methods take the record or number that Zamestnanec returns. Those last four obtain a register
 * number for the year and pass their rows to Vloz, which builds the INSERT.
 */
#include "reports/payroll/PotvrdeniaKlient.h"

#include "support/SourceDir.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Params.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TPotvrdeniaKlient::TPotvrdeniaKlient(int nMesiac, int nRok, const QStringList& aSubory)
    : sRokPred(SYS_Global->sRok), m(t, nMesiac, nRok), tlac(t, {}) {
  SYS_Global->sRok = QString::number(nRok);
  TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 3, 3), QTime(9, 0)); });
  for (const QString& s : aSubory) {
    // QFile::copy does not create directories, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(tlac.home.File(s)).path());
    QFile::copy(SourceDir() + u'/' + s, tlac.home.File(s));
  }
  // Clearing the year first leaves the firm inserted below as its only row.
  t.owner.Exec(S("DELETE FROM ksz.firma WHERE rok = :rok"), {{S("rok"), nRok}});
  t.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, firma_nazov2, ico, dic, telefon, ulica, cislo, psc, obec) "
                 "VALUES (:rok, 'Alfa s.r.o.', 'závod Juh', '36123456', '2020123456', '02 1234', 'Hlavná', '5', "
                 "'81101', 'Bratislava')"),
               {{S("rok"), nRok}});
}

TPotvrdeniaKlient::~TPotvrdeniaKlient() {
  TSYS_Hodiny::Nastav({});
  SYS_Global->sRok = sRokPred;
}

// Each column name serves as both the SQL identifier and the parameter name: pracovnik and mesiac
// give "(pracovnik,mesiac) VALUES (:pracovnik,:mesiac)". A name may therefore appear only once in
// the list, while values are bound and need no quoting.
void TPotvrdeniaKlient::Vloz(const QString& sTabulka, const TStlpce& aStlpce) {
  QStringList aMena, aHodnoty;
  TSYS_Params p;
  for (const auto& [sStlpec, v] : aStlpce) {
    aMena << sStlpec;
    aHodnoty << u':' + sStlpec;
    p.Set(sStlpec, v);
  }
  // The columns are the test's own names.
  t.owner.Exec(S("INSERT INTO %1 (%2) VALUES (%3)").arg(sTabulka, aMena.join(u','), aHodnoty.join(u',')), p);
}

TMzdyZamestnanci::TZamestnanec TPotvrdeniaKlient::Zamestnanec(const QString& sRefer, const TStlpce& aUdaje) {
  const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(sRefer, S("8001011111"));
  t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = :n WHERE cislo_subjektu = :p"),
               {{S("n"), S("Zamestnanec ") + sRefer}, {S("p"), z.nPracovnik}});
  // One UPDATE runs per column, so an empty list leaves the master record as it was created.
  for (const auto& [sStlpec, v] : aUdaje)
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET %1 = :v WHERE cislo_subjektu = :p").arg(sStlpec),
                 {{S("v"), v}, {S("p"), z.nPracovnik}});
  return z;
}

void TPotvrdeniaKlient::Zmluva(const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, const QDate& dOd,
                               const QDate& dDo, bool bHlavna, bool bPocitat) {
  const int n = m.Zmluva(z, nZmluva, S("001"), dOd, dDo);
  t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = :h WHERE cislo_objektu = :n"),
               {{S("h"), bHlavna ? S("A") : S("N")}, {S("n"), n}});
  m.MzdoveUdaje(z, nZmluva, bPocitat ? S("A") : S("N"));
}

// Each call registers a new number, so repeated calls for one month add separate rows instead of
// replacing the first. The year goes only to the register, and aStlpce must not repeat the four
// columns set here.
void TPotvrdeniaKlient::Vypocet(int nPracovnik, int nRok, int nMesiac, const TStlpce& aStlpce) {
  Vloz(S("ksz.mzd_vypocet"), TStlpce{{S("cislo_subjektu"), m.Register(931, nRok, S("v"))},
                                     {S("pracovnik"), nPracovnik},
                                     {S("mesiac"), nMesiac},
                                     {S("zmluva"), 1}} +
                                 aStlpce);
}

void TPotvrdeniaKlient::Hodiny(int nPracovnik, int nRok, int nMesiac, const QString& sHodiny) {
  Vloz(S("ksz.mzd_uvazok"), {{S("cislo_subjektu"), m.Register(930, nRok, S("u"))},
                             {S("pracovnik"), nPracovnik},
                             {S("mesiac"), nMesiac},
                             {S("zmluva"), 1},
                             {S("h_odp"), sHodiny}});
}

void TPotvrdeniaKlient::Prijem(int nPracovnik, int nRok, int nMesiac, const QDate& dDatum) {
  // The header and its line share this number, which ties them together.
  const int h = m.Register(907, nRok, S("p"));
  Vloz(S("ksz.mzd_prijem_hlavicka"), {{S("cislo_subjektu"), h}, {S("pracovnik"), nPracovnik}, {S("zmluva"), 1},
                                      {S("mesiac"), nMesiac}});
  Vloz(S("ksz.mzd_prijem_polozka"), {{S("cislo_subjektu"), h}, {S("riadok"), 1}, {S("datum"), dDatum}});
}

void TPotvrdeniaKlient::Absencia(int nPracovnik, int nRok, int nMesiac, int nTyp, const QDate& dOd, const QDate& dDo) {
  // The header has no year of its own in this query, so the year is matched through the register
  // row.
  int h = t.owner
              .Value(S("SELECT h.cislo_subjektu FROM ksz.mzd_dnp_hlavicka h JOIN ksz.subjekty s "
                       "ON s.cislo_subjektu = h.cislo_subjektu WHERE h.pracovnik = :p AND h.mesiac = :m AND s.rok = :r"),
                     {{S("p"), nPracovnik}, {S("m"), nMesiac}, {S("r"), nRok}})
              .toInt();
  // Zero means no header was found; otherwise the absence joins the existing one for that
  // employee, month and year.
  if (h == 0) {
    h = m.Register(909, nRok, S("d"));
    Vloz(S("ksz.mzd_dnp_hlavicka"), {{S("cislo_subjektu"), h}, {S("pracovnik"), nPracovnik}, {S("mesiac"), nMesiac}});
  }
  Vloz(S("ksz.mzd_dnp_polozka"),
       {{S("cislo_subjektu"), h}, {S("riadok"), 1}, {S("typ"), nTyp}, {S("datum_od"), dOd}, {S("datum_do"), dDo}});
}
