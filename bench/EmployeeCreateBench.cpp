// New employees saved by code through the employee's record, each with the eight
// records of the other payroll classes his save creates, and then his first
// contract, a new line of his contracts record saved by code through that record
// (with the month's two income records and the wage-data line its save writes):
// 1 000 into an empty register and 1 000 into a register of 50 000 employees (with
// their records and a contract each). Each run, for the employee's save and for the
// contract line's save apart: the time per employee, the round trips of the
// working connection per save, its statements per record written (the employee and
// his eight; the contracts record, the two income records and the wage data), and,
// where the server keeps pg_stat_statements, the statements the server executed
// per record; beside it the time of one set-based statement writing the same rows
// for as many employees, no goal. Median of three runs (default).
//   bench_zamestnanci [runs]
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "payroll/employees/MZD_PracZarZaznam.h"
#include "payroll/employees/MZD_ZakladneZaznam.h"
#include "support/SharedObjects.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The last two are the divisors for the statements per record: the employee with his eight records
// makes 9; the contracts record, two income records and the wage data make 4. They have to follow
// what the saves write. Beh checks the eight and the two incomes by counting rows, with the
// numbers 8 and 2 written out there.
constexpr int nNovych = 1000, nRegister = 50000, nZaznamovNaZamestnanca = 9, nZaznamovNaZmluvu = 4;

// :n employees of 2026 and their eight records, numbered by their folders after :od (the register row's name holds the employee for the
// records' rows), by one statement: the set-based writing of what the saves write.
const QString sSada = QStringLiteral(
    "WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
    "  SELECT 902, 2026, lpad((CAST(:od AS integer) + g)::text, 6, '0'), 'Nováková Jana', 0, 0 "
    "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu), "
    "u AS (INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, meno, priezvisko, pohlavie, datum_nar, rodne_cislo, "
    "  rok_vymaz, mz_vyp) SELECT cislo_subjektu, 'Jana', 'Nováková', 'Z', DATE '1988-11-07', '8861071021', 0, 'N' "
    "  FROM p RETURNING cislo_subjektu), "
    "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
    "  SELECT t, 2026, lpad((CAST(:od AS integer) + row_number() OVER (PARTITION BY t ORDER BY u.cislo_subjektu))::text, "
    "  6, '0'), u.cislo_subjektu, 0, 0 FROM u, unnest(ARRAY[924, 922, 904, 909, 933, 934, 929, 927]) t "
    "  RETURNING cislo_subjektu, zlozka, CAST(nazov AS integer) AS pracovnik), "
    "a AS (INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) "
    "  SELECT cislo_subjektu, pracovnik, 0, 0 FROM r WHERE zlozka = 924), "
    "b AS (INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik, pobera_dochodok, narok_dochodok) "
    "  SELECT cislo_subjektu, pracovnik, 'N', 'N' FROM r WHERE zlozka = 922), "
    "c AS (INSERT INTO ksz.mzd_deti_hlavicka (cislo_subjektu, pracovnik, pocet, bonus) "
    "  SELECT cislo_subjektu, pracovnik, 0, 0 FROM r WHERE zlozka = 904), "
    "d AS (INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, typ, mesiac, tarif_n, tarif_v) "
    "  SELECT cislo_subjektu, pracovnik, 1, 3, 0, 0 FROM r WHERE zlozka = 909), "
    "e AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) "
    "  SELECT cislo_subjektu, pracovnik, 3, CASE zlozka WHEN 933 THEN 'N' ELSE 'A' END FROM r "
    "  WHERE zlozka IN (933, 934)), "
    "f AS (INSERT INTO ksz.mzd_ucty_hlavicka (cislo_subjektu, pracovnik) "
    "  SELECT cislo_subjektu, pracovnik FROM r WHERE zlozka = 929) "
    "INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik) "
    "SELECT cislo_subjektu, pracovnik FROM r WHERE zlozka = 927");

// The first contract of every employee whose contracts record is numbered after
// :od_cs, by one statement: the line (37.75 hours from 1 March, its fund of March),
// the record's counts, the wage-data line and the month's two income records.
const QString sSadaZmluv = QStringLiteral(
    "WITH z AS (SELECT cislo_subjektu AS zmluvy, pracovnik FROM ksz.mzd_zmluvy_hlavicka "
    "  WHERE cislo_subjektu > CAST(:od_cs AS integer)), "
    "l AS (INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, druh_ppv, uvazok, utvar, "
    "  typ_zampom, kurzarbeit, np, bez_uvazku, uplatnit, sezonna_praca, trener, vynimka_dp, dlho_nezam, zam_neplati_gp, "
    "  vpp_rucne, uplatnit_zp, neuplatnit_min_odvod_zp, prfohod, prfodni, mprfohod, mprfodni) "
    "  SELECT zmluvy, 1, 1, 'A', DATE '2026-03-01', CAST(:druh AS integer), 37.75, CAST(:utvar AS integer), '2', 'A', "
    "  'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 166, 22, 166, 22 FROM z), "
    "u AS (UPDATE ksz.mzd_zmluvy_hlavicka h SET neukoncene = 1, hlavna = 1 FROM z WHERE h.cislo_subjektu = z.zmluvy), "
    "m AS (INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu, sposob) "
    "  SELECT mh.cislo_subjektu, 1, 1, 'A', 'A' FROM ksz.mzd_mzdove_udaje_hlavicka mh JOIN z ON z.pracovnik = mh.pracovnik), "
    "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
    "  SELECT t, 2026, lpad(row_number() OVER (PARTITION BY t ORDER BY z.pracovnik)::text, 6, '0'), z.pracovnik, 0, 0 "
    "  FROM z, unnest(ARRAY[925, 926]) t RETURNING cislo_subjektu, zlozka, CAST(nazov AS integer) AS pracovnik) "
    "INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) "
    "SELECT cislo_subjektu, pracovnik, 1, 3, CASE zlozka WHEN 925 THEN 'N' ELSE 'A' END FROM r");

// The session with what a save needs around it: an open March 2026, the calendar, a department and
// a contract type. It also looks after the register: Register fills it, Odstran removes the
// employees numbered above nHranica, and Beh relies on both to start every run from the same
// state.
struct TSession : TBenchSession {
  TSession() {
    // The current date, the payroll month '3' below, the month 3 in both set-based statements and
    // the contract's start on 1 March belong together; moving one means moving all of them.
    SYS_Global->SetCurDate(QDate(2026, 3, 20));
    // The row of lokal_param may be there already, in which case the insert does nothing, so the
    // month is set by an UPDATE of its own.
    owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;"
                                    "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
                                    "UPDATE ksz.lokal_param SET mzdy_mesiac = '3' WHERE rok = 2026;"
                                    "INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok, spravca) VALUES (2026, 40, 'N') "
                                    "ON CONFLICT (rok) DO UPDATE SET tyz_uvazok = 40, spravca = 'N';"));
    // Filled before any contract is saved, because the contract's fund of hours and days for March
    // is counted from the calendar. The set-based statement has that fund written out as 166 and
    // 22.
    if (!VyplnKalend(QStringLiteral("2026")))
      throw EKolmar(QStringLiteral("the calendar of 2026 failed"));
    // RETURNING hands over the new department's number, which the header row after it and every
    // contract line use.
    nUtvar = owner.Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                        "VALUES (3, 2026, '01', 'Výroba', 0, 0) RETURNING cislo_subjektu"))
                 .toInt();
    owner.Exec(QStringLiteral("INSERT INTO ksz.utvary_hlavicka (cislo_subjektu) VALUES (:u)"), {{QStringLiteral("u"), nUtvar}});
    // The contract type is not inserted here but looked up among the rows the database starts
    // with; rtrim lets a padded '001' match.
    nDruh = owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND rtrim(refer) = '001'"))
                .toInt();
  }
  // Only contracts records numbered above nOd get a line. Register passes 0 and so takes all of
  // them; Beh passes the highest number before its own insert and so takes just the new ones.
  TSYS_Params ParametreZmluv(int nOd) const {
    return {{QStringLiteral("od_cs"), nOd}, {QStringLiteral("druh"), nDruh}, {QStringLiteral("utvar"), nUtvar}};
  }
  // The order matters. Odstran runs while nHranica is still 0 and so clears the employees of the
  // runs on the empty register; then employees and contracts are written, and the limit is moved
  // last. For 50,000 employees this makes 550,000 rows in ksz.subjekty: the employee, his eight
  // records and two income records each.
  void Register(int nPocet) {
    Odstran();
    owner.Exec(sSada, {{QStringLiteral("n"), nPocet}, {QStringLiteral("od"), 0}});
    owner.Exec(sSadaZmluv, ParametreZmluv(0));
    // Read after both statements, so that the income records lie below the limit as well. From now
    // on Odstran spares the register and removes only what the runs add.
    nHranica = owner.Value(QStringLiteral("SELECT coalesce(max(cislo_subjektu), 0) FROM ksz.subjekty")).toInt();
    // Without fresh statistics the planner could still take the tables for nearly empty and choose
    // plans that make the saves look slower than they are.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.mzd_zakladne_udaje; ANALYZE ksz.mzd_zmluvy_hlavicka; "
                                    "ANALYZE ksz.mzd_mzdove_udaje_hlavicka; ANALYZE ksz.mzd_deti_hlavicka; "
                                    "ANALYZE ksz.mzd_dnp_hlavicka; ANALYZE ksz.mzd_zrazky_hlavicka; "
                                    "ANALYZE ksz.mzd_ucty_hlavicka; ANALYZE ksz.mzd_rocne_zuctovanie; "
                                    "ANALYZE ksz.mzd_zmluvy_polozka; ANALYZE ksz.mzd_mzdove_udaje_polozka; "
                                    "ANALYZE ksz.mzd_prijem_hlavicka"));
  }
  // Drops the employees of the runs (after the register's) and their records.
  void Odstran() {
    // Table z collects the employees above the limit and c the numbers of their records, both
    // before the first DELETE, because the records are found through their employee. The rows of
    // ksz.subjekty go last, as the other tables carry its numbers. ON COMMIT DROP needs the whole
    // script in one transaction, or z would be gone before c is made; it also frees both names for
    // the next call. The limit is put into the first piece alone, before the two are joined.
    owner.ExecScript(QStringLiteral(
        "CREATE TEMPORARY TABLE z ON COMMIT DROP AS SELECT cislo_subjektu FROM ksz.subjekty "
        "WHERE zlozka = 902 AND cislo_subjektu > %1;").arg(nHranica) + QStringLiteral(
        "CREATE TEMPORARY TABLE c ON COMMIT DROP AS SELECT cislo_subjektu FROM ksz.mzd_zmluvy_hlavicka WHERE pracovnik IN "
        "(SELECT * FROM z) UNION ALL SELECT cislo_subjektu FROM ksz.mzd_mzdove_udaje_hlavicka WHERE pracovnik IN "
        "(SELECT * FROM z) UNION ALL SELECT cislo_subjektu FROM ksz.mzd_deti_hlavicka WHERE pracovnik IN (SELECT * FROM z) "
        "UNION ALL SELECT cislo_subjektu FROM ksz.mzd_dnp_hlavicka WHERE pracovnik IN (SELECT * FROM z) UNION ALL "
        "SELECT cislo_subjektu FROM ksz.mzd_zrazky_hlavicka WHERE pracovnik IN (SELECT * FROM z) UNION ALL "
        "SELECT cislo_subjektu FROM ksz.mzd_ucty_hlavicka WHERE pracovnik IN (SELECT * FROM z) UNION ALL "
        "SELECT cislo_subjektu FROM ksz.mzd_rocne_zuctovanie WHERE pracovnik IN (SELECT * FROM z) UNION ALL "
        "SELECT cislo_subjektu FROM ksz.mzd_prijem_hlavicka WHERE pracovnik IN (SELECT * FROM z);"
        "DELETE FROM ksz.mzd_prijem_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_zmluvy_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_mzdove_udaje_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_deti_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_dnp_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_zrazky_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_ucty_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_rocne_zuctovanie WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu IN (SELECT * FROM z);"
        "DELETE FROM ksz.historia_zmien WHERE zaznam IN (SELECT * FROM z);"
        "DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT * FROM c UNION ALL SELECT * FROM z)"));
  }
  // Counts the eight kinds of records for all employees, the register's included (400,000 for
  // 50,000 of them), so only the difference between two calls says what a run wrote.
  qint64 Pridruzenych() {
    return owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka IN (924, 922, 904, 909, 933, 934, "
                                      "929, 927)"))
        .toLongLong();
  }
  // The base class is built first, so db and owner are ready when this member is initialised, and
  // the member itself is ready before the constructor's body runs.
  TBenchServer server{db.Info(), owner};
  int nHranica = 0; // the register's last record
  int nUtvar = 0, nDruh = 0;
};

// The figures of one save, per employee.
struct TFigury {
  // A negative nServer means not measured, as 0 would read as a result. nMsSada is not set by
  // TMeranie::Figury; Beh adds it after the loop.
  double nMs = 0, nTripy = 0, nPrikazy = 0, nServer = -1, nMsSada = 0;
};
// One run's results. Vypis is told by a pointer to member which of the two saves to print, so both
// share its code.
struct TBeh {
  TFigury zamestnanec, zmluva;
  double nTripyNacitania = 0; // opening the contracts record before its new line
};

// What one loop of saves asked: time, trips, statements and the server's count.
struct TMeranie {
  // Two of these work on the same connection in turn, one for the employee and one for the
  // contract line. Each adds only the differences around its own calls, so neither sees the
  // other's statements nor the opening of the contracts record between them.
  explicit TMeranie(TSession& s) : s(s), trips(s.module.SQLConnect) {}
  // The counters are read before the clock starts and after it is stopped, so asking the server
  // for its count does not lengthen the save. If fUloz throws, nothing is added and the run ends.
  template <class F> void operator()(F fUloz) {
    const qint64 nTripy = trips.Trips(), nPrikazy = trips.Statements();
    const qint64 nServer = s.server.bZapnuta ? s.server.Vykonane() : 0;
    t.start();
    fUloz();
    // Summed in nanoseconds, because a save may take a few milliseconds and rounding each to whole
    // ones would distort the total.
    nNs += t.nsecsElapsed();
    nTripySpolu += trips.Trips() - nTripy;
    nPrikazySpolu += trips.Statements() - nPrikazy;
    if (s.server.bZapnuta)
      nServerSpolu += s.server.Vykonane() - nServer;
  }
  // Turns the sums into figures: time and round trips per employee, statements per record written.
  // A total of 5,000,000,000 ns over 1,000 employees is 5 ms; 18,000 statements over 1,000 * 9
  // records are 2.00.
  TFigury Figury(int nZaznamov) const {
    TFigury f;
    f.nMs = double(nNs) / 1e6 / nNovych;
    f.nTripy = double(nTripySpolu) / nNovych;
    f.nPrikazy = double(nPrikazySpolu) / (nNovych * nZaznamov);
    if (s.server.bZapnuta)
      f.nServer = double(nServerSpolu) / (nNovych * nZaznamov);
    return f;
  }
  TSession& s;
  TBenchTrips trips;
  QElapsedTimer t;
  qint64 nNs = 0, nTripySpolu = 0, nPrikazySpolu = 0, nServerSpolu = 0;
};

// One run: removes the previous run's employees, saves 1,000 new ones with a contract line each,
// checks by row counts that everything was written, and then times the set-based statements in a
// transaction that is rolled back. The saved rows stay until the next Odstran.
TBeh Beh(TSession& s) {
  TBeh b;
  s.Odstran();
  // Counted after the removal, so the difference at the end is this run's own.
  const qint64 nPred = s.Pridruzenych();
  // The factory returns the base type, and the class number decides what is behind it, hence the
  // cast. Both record objects are created once and used for all 1,000 employees, so creating them
  // is not in the measured times.
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TMZD_ZakladneZaznam::nTrieda);
  auto& z = static_cast<TMZD_ZakladneZaznam&>(*p);
  const std::unique_ptr<TSYS_Zaznam> pZmluvy = CreateTriedaZaznam(TMZD_PracZarZaznam::nTrieda);
  auto& zmluvy = static_cast<TMZD_PracZarZaznam&>(*pZmluvy);
  TMeranie zamestnanec(s), zmluva(s);
  // A third counter, for the opening of the contracts record alone, which belongs to neither save
  // and is printed on a line of its own.
  TBenchTrips nacitanie(s.module.SQLConnect);
  qint64 nTripyNacitania = 0;
  const QString sZmluvy = QStringLiteral("SELECT cislo_subjektu FROM ksz.mzd_zmluvy_hlavicka WHERE pracovnik = :p");
  for (int i = 1; i <= nNovych; ++i) {
    // One trace per employee, numbered by i; the Oddel calls further down divide it where the work
    // on the contracts record and its new line begins.
    TBenchStopaRiadku stopa(s.module.SQLConnect, i);
    // Empties the record for a new employee, so that nothing of the previous one is saved again.
    if (!z.FReset(TMZD_ZakladneZaznam::nTrieda))
      throw EKolmar(QStringLiteral("reset failed"));
    z.Pole("meno").SetAsString(QStringLiteral("Jana"));
    z.Pole("priezvisko").SetAsString(QStringLiteral("Nováková"));
    z.Pole("pohlavie").SetAsString(QStringLiteral("Z"));
    z.Pole("datum_nar").SetAsDate(QDate(1988, 11, 7));
    // Has to follow the sex and the date of birth, from which the first part of the birth number
    // comes. A woman's month is raised by 50, so 7 November 1988 gives 886107, and with the 1021
    // set next it is the 8861071021 of the set-based statement.
    z.OdvodRodne1();
    z.Pole("rodne2").SetAsString(QStringLiteral("1021"));
    // Puts the register name together from first name and surname, so it comes after both; sSada
    // writes the same name, 'Nováková Jana'.
    z.SkladajNazov();
    // Only the save is timed here; filling the fields above is left out. A refused save throws,
    // because the averages divide by all 1,000 employees.
    zamestnanec([&] {
      if (!z.FUpdate(true))
        throw EKolmar(QStringLiteral("save failed at %1").arg(i));
    });
    stopa.Oddel(QStringLiteral("the contracts record opened"));
    // After the save the record holds the new employee's number, and his contracts record exists
    // already as one of the eight. This lookup is made before the counter is reset, so it does not
    // count as part of the opening.
    const int nZmluvy =
        s.module.SQLConnect.Value(sZmluvy, {{QStringLiteral("p"), z.nCislo_subjektu}}).toInt();
    nacitanie.Reset();
    if (!zmluvy.FRetrieve(nZmluvy))
      throw EKolmar(QStringLiteral("the contracts record %1 did not open").arg(nZmluvy));
    nTripyNacitania += nacitanie.Trips();
    stopa.Oddel(QStringLiteral("the contract line saved"));
    // Unlike the employee's, this measurement takes in the new line and the filling of its fields,
    // so statements asked while fields are set are counted with the save.
    zmluva([&] {
      if (!zmluvy.FResetPolozka())
        throw EKolmar(QStringLiteral("new line failed at %1").arg(i));
      zmluvy.PoleRiadku("zmluva").SetAsInteger(1);
      zmluvy.PoleRiadku("utvar").SetAsInteger(s.nUtvar);
      zmluvy.PoleRiadku("zac_ppv").SetAsDate(QDate(2026, 3, 1));
      // The contract type goes in twice, as its number and as its code 001, and the two must name
      // the same type; nDruh was looked up by that very code.
      zmluvy.PoleRiadku("druh_ppv").SetAsInteger(s.nDruh);
      zmluvy.PoleRiadku("druh_ppv_refer").SetAsString(QStringLiteral("001"));
      zmluvy.PoleRiadku("typ_zampom").SetAsString(QStringLiteral("2"));
      // The 37.75 hours, like the other values of the line, repeat those in sSadaZmluv, so that
      // both ways write comparable rows.
      zmluvy.PoleRiadku("uvazok").SetAsCurrency(Currency(QStringLiteral("37.75")));
      if (!zmluvy.FUpdate(true))
        throw EKolmar(QStringLiteral("contract save failed at %1").arg(i));
    });
  }
  b.zamestnanec = zamestnanec.Figury(nZaznamovNaZamestnanca);
  b.zmluva = zmluva.Figury(nZaznamovNaZmluvu);
  b.nTripyNacitania = double(nTripyNacitania) / nNovych;
  // Expects 1,000 * 8 = 8,000 new records. Fewer or more would mean that the divisor of 9 records
  // per employee no longer fits, and the statements per record would be wrong without any sign.
  if (s.Pridruzenych() - nPred != qint64(nNovych) * 8)
    throw EKolmar(QStringLiteral("the saves wrote %1 companion records").arg(s.Pridruzenych() - nPred));
  // The limit leaves out the register's own income records, 100,000 with the large register, so
  // the runs' 2,000 can be compared exactly.
  const qint64 nPrijmov = s.owner
                              .Value(QStringLiteral("SELECT count(*) FROM ksz.mzd_prijem_hlavicka WHERE pracovnik > :h"),
                                     {{QStringLiteral("h"), s.nHranica}})
                              .toLongLong();
  if (nPrijmov != qint64(nNovych) * 2)
    throw EKolmar(QStringLiteral("the contract saves wrote %1 income records").arg(nPrijmov));
  // The same rows by one statement each, undone again.
  s.owner.Exec(QStringLiteral("BEGIN"));
  // The highest number before the insert. The contract statement below then touches only the
  // contracts records sSada is about to write, and not those of the saved employees, which have
  // their line already.
  const int nOd = s.owner.Value(QStringLiteral("SELECT max(cislo_subjektu) FROM ksz.subjekty")).toInt();
  QElapsedTimer t;
  t.start();
  // The folders begin at 051001, above the register's 50,000 with room for the 1,000 saved
  // employees, and the same start serves the empty register.
  s.owner.Exec(sSada, {{QStringLiteral("n"), nNovych}, {QStringLiteral("od"), nRegister + nNovych}});
  b.zamestnanec.nMsSada = Ms(t) / nNovych;
  t.restart();
  s.owner.Exec(sSadaZmluv, s.ParametreZmluv(nOd));
  b.zmluva.nMsSada = Ms(t) / nNovych;
  // Takes the rows back, so the tables do not grow from run to run. The times beside the saves
  // therefore contain no commit.
  s.owner.Exec(QStringLiteral("ROLLBACK"));
  return b;
}

// The figures of one kind of save over the runs.
void Vypis(const char* sCo, int nPocet, const std::vector<TBeh>& aBehy, TFigury TBeh::*pFigury, TSession& s,
           std::optional<double>& nMsPrazdny) {
  // Gathers the chosen half of every run into one list. The median is then taken figure by figure,
  // so the values on one printed line may come from different runs.
  std::vector<TFigury> a;
  for (const TBeh& b : aBehy)
    a.push_back(b.*pFigury);
  const double nMs = Median(a, &TFigury::nMs);
  std::printf("  register of %6d, %s: %.3f ms per employee, %.2f round trips per save (goal at most 15), "
              "%.2f statements per record (goal at most 25), server statements per record %s; one set-based "
              "statement %.4f ms per employee (ratio %.1f)\n",
              nPocet, sCo, nMs, Median(a, &TFigury::nTripy), Median(a, &TFigury::nPrikazy),
              s.server.bZapnuta ? qPrintable(QString::number(Median(a, &TFigury::nServer), 'f', 2))
                                : "n/a (no pg_stat_statements)",
              Median(a, &TFigury::nMsSada), nMs / Median(a, &TFigury::nMsSada));
  // The first call for a kind of save keeps its time as the base, and the next compares itself
  // with it: 6 ms against 5 ms prints 1.20. This depends on main measuring the empty register
  // first.
  if (!nMsPrazdny)
    nMsPrazdny = nMs;
  else
    std::printf("  %s: time with the large register against the empty one: %.2f (goal at most 1.3)\n", sCo,
                nMs / *nMsPrazdny);
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const TSharedObjects shared;
  // At least one run, also for an argument that is 0, negative or no number; without a run there
  // would be nothing to take a median of.
  const int nBehov = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  try {
    TSession s;
    std::printf("%d new employees with their eight records each and one contract line each, saved by code, median of %d runs\n", nNovych, nBehov);
    // One base time for each kind of save, kept outside the loop so that the round with the large
    // register finds them.
    std::optional<double> nMsZamestnanec, nMsZmluva;
    // The empty register has to come first: its times are the base for the second round, and once
    // Register has moved the limit, Odstran no longer empties the tables.
    for (const int nPocet : {0, nRegister}) {
      if (nPocet > 0)
        s.Register(nPocet);
      // All runs for one size are finished before a figure is printed, so a failure in any of them
      // prints none for that size.
      const std::vector<TBeh> aBehy = Behy(nBehov, [&] { return Beh(s); });
      Vypis("employee with his eight records", nPocet, aBehy, &TBeh::zamestnanec, s, nMsZamestnanec);
      Vypis("his first contract line (its two incomes and wage-data line)", nPocet, aBehy, &TBeh::zmluva, s, nMsZmluva);
      std::printf("  register of %6d: opening the contracts record before the line: %.2f round trips\n", nPocet,
                  Median(aBehy, &TBeh::nTripyNacitania));
    }
  } catch (const EKolmar& e) {
    // Failed saves and row counts that do not match arrive here as exceptions, so exit code 0 also
    // means that the checks in Beh held. The goals are printed only and do not affect it.
    std::fprintf(stderr, "bench_zamestnanci: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
