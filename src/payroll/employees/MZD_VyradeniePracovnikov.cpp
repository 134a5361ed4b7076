/*
 * Takes employees out of the payroll, either by full deletion or by removal from a given year on.
 * Both ways collect the dependent records with Zaznamy and pass them to DeleteSubjekty. Vymaz
 * opens no transaction and relies on its caller's. The list form of Vyrad opens one for the whole
 * batch, locks the employees and handles them one by one; the first exception ends the loop. Its
 * result comes from the error state of the run, so each failure has to be recorded with SetFail.
 */
#include "payroll/employees/MZD_VyradeniePracovnikov.h"

#include "payroll/employees/MZD_ZakladneZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The payroll tables whose records point to an employee, in the order they are
// deleted, and whether the removal from the records clears them too (those it
// keeps: the contracts, wage data, children, bank accounts and settlements). The
// irregular incomes apportioned by a computation of the payroll month go with a
// deleted employee as well, so that none is left pointing at nobody.
struct TTabulka {
  const char* sTabulka;
  bool bVyradenie;
};
// The order of the rows is the order of deletion, because Zaznamy numbers the tables by their
// position here. A further table that points to employees needs a row of its own, or its records
// are left behind.
const TTabulka aTabulky[] = {
    {"ksz.mzd_danovy_bonus", true},           {"ksz.mzd_deti_hlavicka", false},
    {"ksz.mzd_dnp_hlavicka", true},           {"ksz.mzd_dovolenka", true},
    {"ksz.mzd_chyba", true},                  {"ksz.mzd_mzdove_udaje_hlavicka", false},
    {"ksz.mzd_zmluvy_hlavicka", false},       {"ksz.mzd_prijem_hlavicka", true},
    {"ksz.mzd_rocne_zuctovanie", false},      {"ksz.mzd_ucty_hlavicka", false},
    {"ksz.mzd_np_hlavicka", false},           {"ksz.mzd_zrazky_hlavicka", true},
    {"ksz.mzd_uvazok", true},                 {"ksz.mzd_vypocet", true},
};

TSYS_Connection& Spojenie() { return SYS_ConnectionForm->SQLConnect; }

} // namespace

// Joins one SELECT per chosen table into a single query. Each part carries its table's number, so
// the sort restores the table order and then goes by record number.
QList<int> TMZD_VyradeniePracovnikov::Zaznamy(int nPracovnik, bool bVsetky, int nRok) {
  QStringList aCasti;
  int nPoradie = 0;
  for (const TTabulka& t : aTabulky) {
    // Counted before the test, so skipped tables leave gaps: in a removal the tax bonus gets 1 and
    // the sick leave 3. Only the order matters.
    ++nPoradie;
    if (bVsetky || t.bVyradenie)
      aCasti << S("SELECT cislo_subjektu, %1 AS poradie FROM %2 WHERE pracovnik = :p").arg(nPoradie).arg(S(t.sTabulka));
  }
  // The year is kept in the register ksz.subjekty, not in the payroll tables. A full deletion has
  // no year condition, so the 0 that Vymaz passes as nRok filters nothing.
  const QString sRok = bVsetky ? QString() : S(" WHERE s.rok = :rok");
  const TSYS_Result r = Spojenie().Exec(S("SELECT z.cislo_subjektu FROM (%1) z JOIN ksz.subjekty s ON s.cislo_subjektu = "
                                          "z.cislo_subjektu%2 ORDER BY z.poradie, z.cislo_subjektu")
                                            .arg(aCasti.join(S(" UNION ALL ")), sRok),
                                        {{S("p"), nPracovnik}, {S("rok"), nRok}});
  QList<int> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << int(r.AsInteger(i, 0));
  return a;
}

bool TMZD_VyradeniePracovnikov::Vymaz(int nPracovnik) {
  try {
    // Counts the pay results outside the current payroll month. In May 2024 a result for April
    // 2024 or May 2023 blocks the deletion, while one for May 2024 does not and is deleted with
    // the rest.
    const qint64 nVypocitane =
        Spojenie()
            .Value(S("SELECT count(*) FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                     "WHERE v.pracovnik = :p AND NOT (s.rok = :rok AND v.mesiac = :m)"),
                   {{S("p"), nPracovnik}, {S("rok"), SYS_Global->sRok.toInt()}, {S("m"), GetMzdyMesiac()}})
            .toLongLong();
    if (nVypocitane > 0) {
      SYS_Error->SetFail(S("Pracovník má vypočítané mzdy v predchádzajúcom období, vymazanie nie je povolené !\r\r"
                           "Pre vyradenie pracovníka z evidencie treba spustiť funkciu \"Vyradenie pracovníka\"."));
      return false;
    }
    return DeleteSubjekty(Zaznamy(nPracovnik, true, 0));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// All three tests come before the first deletion, so a refusal leaves this employee's records
// untouched. Refusals are thrown, which also stops the batch.
void TMZD_VyradeniePracovnikov::Vyrad(int nPracovnik, int nRok, int nMesiac) {
  const QString sNazov = Uvodzovky(GetNazovSubjektu(nPracovnik).trimmed());
  SYS_Error->SetInfo(S("Zahájenie vyradenia pracovníka ") + sNazov + S(" z evidencie ..."));
  // The employee's open contracts, his pay of the working year and his pay outside
  // its payroll month, in one trip.
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT EXISTS (SELECT 1 FROM ksz.mzd_mzdove_udaje_polozka mp JOIN ksz.mzd_mzdove_udaje_hlavicka mh "
        "ON mh.cislo_subjektu = mp.cislo_subjektu WHERE mh.pracovnik = :p AND mp.pocitat_mzdu = 'A'), "
        "EXISTS (SELECT 1 FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
        "WHERE v.pracovnik = :p AND s.rok = :rok), "
        "EXISTS (SELECT 1 FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
        "WHERE v.pracovnik = :p AND NOT (s.rok = :rok AND v.mesiac = :m))"),
      {{S("p"), nPracovnik}, {S("rok"), nRok}, {S("m"), nMesiac}});
  // One wage-data line with pocitat_mzdu 'A' is enough to refuse; the query does not limit these
  // lines by year.
  if (r.AsBoolean(0, 0))
    throw EKolmar(S("Pracovník ") + sNazov + S(" má otvorené zmluvy v aktuálnom roku, vyradenie nie je povolené !"));
  if (r.AsBoolean(0, 1))
    throw EKolmar(S("Pracovník má vypočítané mzdy v aktuálnom roku, vyradenie nie je povolené !"));
  // Pay of the working year is already ruled out, so the third answer can be true only through
  // another year. Without such pay there is no history to keep, and the employee is a case for
  // Vymaz.
  if (!r.AsBoolean(0, 2))
    throw EKolmar(S("Pracovník nemá vypočítané mzdy v predchádzajúcom období, záznam treba vymazať !"));
  // EAbort carries no text of its own: the list form then adds only its closing message, whereas
  // the text of an EKolmar is reported first.
  if (!DeleteSubjekty(Zaznamy(nPracovnik, false, nRok)))
    throw EAbort();
  // With 2024 stored here, FilterZamestnanca still lists the employee in working year 2023 but no
  // longer in 2024.
  if (!SetTriedaVarS(TMZD_ZakladneZaznam::nTrieda, nPracovnik, S("rok_vymaz"), QString::number(nRok)))
    throw EKolmar(S("Chyba pri nastavení roka vymazania pre pracovníka ") + sNazov + S(" !"));
}

bool TMZD_VyradeniePracovnikov::Vyrad(const QList<int>& aPracovnici) {
  // Has to live until the return, where RunFailed is asked about this run.
  const TSYS_Error::TNestedRun beh(*SYS_Error);
  SYS_ConnectionForm->FBeginTransaction();
  {
    // The inner block ends the progress display before the transaction is closed.
    const TSYS_Teplomer teplomer(S("Vyradenie pracovníkov z evidencie ..."));
    try {
      const int nRok = SYS_Global->sRok.toInt();
      // The marked employees locked before the first test: two clerks removing the
      // same employees wait for each other.
      Spojenie().Exec(S("SELECT count(*) FROM (SELECT 1 FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = "
                        "ANY(CAST(:c AS integer[])) FOR UPDATE) z"),
                      {{S("c"), IntArrayToSQLArray(aPracovnici)}});
      // Year and month are read once, so that the whole batch is judged by the same payroll
      // period.
      const int nMesiac = GetMzdyMesiac();
      for (int i = 0; i < aPracovnici.size(); ++i) {
        TSYS_Teplomer::Pozicia(0, 100, i, int(aPracovnici.size()));
        Vyrad(aPracovnici[i], nRok, nMesiac);
      }
      SYS_Error->SetInfo(S("Vyradenie pracovníkov bolo úspešne vykonané !"));
    } catch (const EAbort&) {
      SYS_Error->SetFail(S("Vyradenie pracovníkov nebolo úspešné !"));
    } catch (...) {
      SYS_Error->SetFail(ExceptionText(std::current_exception()));
      SYS_Error->SetFail(S("Vyradenie pracovníkov nebolo úspešné !"));
    }
  }
  try {
    // Reached after success and failure alike, since the exceptions were caught above. An error
    // while closing the transaction is reported too and turns the result to false.
    SYS_ConnectionForm->FEndTransaction();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(S("Vyradenie pracovníkov nebolo úspešné !"));
  }
  return !SYS_Error->RunFailed();
}
