/*
 * Builds the database and global state that the monthly tax statement's dialog reads, then opens
 * the dialog on it. The constructor writes the firm, payroll configuration and payroll month,
 * which the data methods build on: they add pay and deductions by raw SQL, taking record numbers
 * from Register. Tests put their data in first and then call Otvor. The working year, database
 * name, login and clock are process-wide, so the destructor must put them back for the tests that
 * follow.
 */
#include "reports/tax/PrehladMesKlient.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/data/connection/SYS_Params.h"

#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The old globals are saved in the initializer list, before the body overwrites them. Here nRok
// means the parameter, which equals the member by then.
TPrehladMesKlient::TPrehladMesKlient(int nRok, int nMesiac, const char* sDenVyp)
    : nRok(nRok), sOldRok(SYS_Global->sRok), sOldDatabaza(SYS_Global->sDatabaza),
      sOldLogin(SYS_Global->sUserLogin) {
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->sDatabaza = S("Ryba_2026");
  SYS_Global->sUserLogin = S("Eva Malá");
  QDir().mkpath(home.File(S("XML")));
  const TSYS_Params rok{{S("rok"), nRok}};
  // An upsert, so these values hold whether or not the year already has a row; a plain INSERT
  // would fail on the conflict.
  t.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, dic, typ_organizacie, ulica, cislo, psc, obec, telefon, "
                 "email, danovy_urad) VALUES (:rok, 'Ryba s.r.o.', '2020654321', 'PO', 'Rybárska', '7', '81101', "
                 "'Bratislava', '02/5441 2233', 'mzdy@ryba.sk', 'Daňový úrad Bratislava') ON CONFLICT (rok) DO UPDATE "
                 "SET firma_nazov = excluded.firma_nazov, dic = excluded.dic, typ_organizacie = "
                 "excluded.typ_organizacie, ulica = excluded.ulica, cislo = excluded.cislo, psc = excluded.psc, "
                 "obec = excluded.obec, telefon = excluded.telefon, email = excluded.email, "
                 "danovy_urad = excluded.danovy_urad"),
               rok);
  // Columns not named here, such as banka, keep what an existing row holds.
  t.owner.Exec(S("INSERT INTO ksz.mzd_konfig_modul (rok, denvyp, iban, ucet, pravna_forma_du) VALUES "
                 "(:rok, :den, 'SK3111000000002945123456', '19-123456', 's.r.o.') ON CONFLICT (rok) DO UPDATE SET "
                 "denvyp = excluded.denvyp, iban = excluded.iban, ucet = excluded.ucet, "
                 "pravna_forma_du = excluded.pravna_forma_du"),
               {{S("rok"), nRok}, {S("den"), S(sDenVyp)}});
  t.owner.Exec(S("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (:rok, :mesiac) "
                 "ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac"),
               {{S("rok"), nRok}, {S("mesiac"), QString::number(nMesiac)}});
  // Zrazka finds these records by their refer, so they must exist before it is called.
  for (const char* s : {"470", "472", "473", "474"})
    Register(908, S(s));
  // The clock is fixed whatever nRok is; a test of another year still runs in July 2026.
  TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 7, 5), QTime(9, 30)); });
}

TPrehladMesKlient::~TPrehladMesKlient() {
  TSYS_Hodiny::Nastav({});
  SYS_Global->sRok = sOldRok;
  SYS_Global->sDatabaza = sOldDatabaza;
  SYS_Global->sUserLogin = sOldLogin;
}

// Inserts a new record at each call, even for a repeated refer, and returns its number. A year of
// 0 means the working year: with nRok 2026, passing 2025 files the record under 2025, passing
// nothing under 2026.
int TPrehladMesKlient::Register(int nZlozka, const QString& sRefer, int nRokRegistra) {
  return t.owner
      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
               "(:zlozka, :rok, :refer, :refer, 0, 0) RETURNING cislo_subjektu"),
             {{S("zlozka"), nZlozka}, {S("rok"), nRokRegistra ? nRokRegistra : nRok}, {S("refer"), sRefer}})
      .toInt();
}

void TPrehladMesKlient::Vypocet(int nMesiac, const char* sBrutto, const char* sDan, const char* sBonus) {
  t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, brutto_d, fond_doc_pod, dan, bondan) "
                 "VALUES (:n, :mesiac, 1, :brutto, NULL, :dan, :bonus)"),
               {{S("n"), Register(931, S("1"))},
                {S("mesiac"), nMesiac},
                {S("brutto"), CurrVar(Currency(S(sBrutto)))},
                {S("dan"), CurrVar(Currency(S(sDan)))},
                {S("bonus"), CurrVar(Currency(S(sBonus)))}});
}

void TPrehladMesKlient::Zrazena(int nRokVypoctu, int nMesiac, const char* sZvldan) {
  t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zvldan) VALUES (:n, :mesiac, 1, :zvldan)"),
               {{S("n"), Register(931, S("1"), nRokVypoctu)},
                {S("mesiac"), nMesiac},
                {S("zvldan"), CurrVar(Currency(S(sZvldan)))}});
}

void TPrehladMesKlient::Banka(const char* sKod) {
  t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET banka = :banka WHERE rok = :rok"),
               {{S("banka"), Register(10, S(sKod))}, {S("rok"), nRok}});
}

// The header and its single line share one number, so Register is called once and its result kept.
void TPrehladMesKlient::Zrazka(int nMesiac, const char* sDruh, const char* sSuma) {
  const int n = Register(933, S("1"));
  t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) "
                 "VALUES (:n, 1, :mesiac, 'N')"),
               {{S("n"), n}, {S("mesiac"), nMesiac}});
  // A sDruh without a record of zlozka 908 makes the subselect NULL, and the line then carries no
  // wage type.
  t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:n, 1, "
                 "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = :druh), :suma)"),
               {{S("n"), n}, {S("druh"), S(sDruh)}, {S("suma"), CurrVar(Currency(S(sSuma)))}});
}

// EXPECT is used because ASSERT cannot return from a non-void function; the form is handed back
// even when FInit fails. The reference is to the member f and ends with this object.
TREP_MZDPrehladMesForm& TPrehladMesKlient::Otvor(int nMesiac) {
  f.FormCreate();
  EXPECT_TRUE(f.FInit(0, 0)) << t.Messages().toStdString();
  // The list counts from 0: June, 6, is index 5.
  f.cmbMesiac->setCurrentIndex(nMesiac - 1);
  f.cmbEDane->setCurrentIndex(1); // the Java launcher
  return f;
}

QStringList TPrehladMesKlient::Subory() const {
  QStringList a;
  for (const QString& s : QDir(home.File(S("XML"))).entryList(QDir::Files, QDir::Name))
    a << home.File(S("XML/") + s);
  return a;
}
