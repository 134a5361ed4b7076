/*
 * Describes the bank-account record, its header and its lines, and enforces the payroll's rules
 * when they are saved or deleted. Lines pass the bank-account check of the codelists; a line's
 * deletion first looks for deductions that use its code. Saves and line deletions both call
 * SetMzVyp for the employee. The registration at the end ties the record to its form's name, by
 * which TMZD_PridruzenyZaznam::Vytvor creates it.
 */
#include "payroll/employees/MZD_UctyZaznam.h"

#include "codelists/money/CIS_BankoveSpojenie.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A field of the employee's net-pay account "M1", for the overview (its order in
// small letters: the list's own ORDER BY is found by its capitals).
QString PoleM1(const char* sVyraz) {
  // The subquery finds its record by the header table's full name, so the outer query must read
  // that table without an alias. The left join keeps an account that has no bank, and the limit
  // takes the lowest line should there be several M1 lines.
  return S("(SELECT ") + S(sVyraz) +
         S(" FROM ksz.mzd_ucty_polozka m LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = m.kod_banky "
           "WHERE m.cislo_subjektu = ksz.mzd_ucty_hlavicka.cislo_subjektu AND m.kod = 'M1' order by m.riadok limit 1)");
}

} // namespace

// The m1_ columns are computed for each header row, so an employee without an M1 line still
// appears in the list, with these columns null.
TSYS_ZaznamPopis TMZD_UctyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_ucty_hlavicka"))
      .Odkaz(S("pracovnik"))
      .Pole(S("pracovnik_refer")).Popis(S("Osobné číslo"))
      .Pole(S("pracovnik_nazov")).Popis(S("Zamestnanec"))
      .Vyraz(S("m1_cislo_uctu"), PoleM1("m.cislo_uctu"))
      .Vyraz(S("m1_kod_banky"), PoleM1("b.refer"))
      .Vyraz(S("m1_nazov_banky"), PoleM1("b.nazov"))
      .Vyraz(S("m1_iban"), PoleM1("m.iban"))
      .Vyraz(S("m1_varsym"), PoleM1("m.varsym"))
      .Zoznam(S("pracovnik_refer"), S("Číslo"), 60)
      .Zoznam(S("pracovnik_nazov"), S("Pracovník"), 200)
      .Zoznam(S("m1_cislo_uctu"), S("Číslo účtu pre výplatu"), 130)
      .Zoznam(S("m1_kod_banky"), S("Kód banky"), 70)
      .Zoznam(S("m1_nazov_banky"), S("Názov banky"), 180)
      .Zoznam(S("m1_iban"), S("IBAN"), 190)
      .Zoznam(S("m1_varsym"), S("Var. symbol"), 90)
      .Zoznam(S("cislo_subjektu"), {}, 60).Skryty();
}

// kod_banky holds the bank's record number; its _refer and _nazov fields are what the user sees.
TSYS_ZaznamPopis TMZD_UctyZaznam::PopisRiadkov() {
  return TSYS_ZaznamPopis::Riadky(S("ksz.mzd_ucty_polozka"))
      .Stlpec(S("kod")).Popis(S("Kód"))
      .Stlpec(S("cislo_uctu")).Popis(S("Číslo účtu"))
      .Odkaz(S("kod_banky"))
      .Pole(S("kod_banky_refer")).Popis(S("Banka"))
      .Pole(S("kod_banky_nazov")).Popis(S("Názov banky"))
      .Stlpec(S("varsym")).Popis(S("Variabilný symbol"))
      .Stlpec(S("specsym")).Popis(S("Špecifický symbol"))
      .Stlpec(S("popis")).Popis(S("Popis účtu"))
      .Stlpec(S("iban")).Popis(S("IBAN"))
      .Zoznam(S("riadok"), S("R."), 30)
      .Zoznam(S("kod"), S("Kód"), 40)
      .Zoznam(S("cislo_uctu"), S("Číslo účtu"), 130)
      .Zoznam(S("kod_banky_refer"), S("Banka"), 60)
      .Zoznam(S("kod_banky_nazov"), S("Názov banky"), 180)
      .Zoznam(S("iban"), S("IBAN"), 190)
      .Zoznam(S("varsym"), S("Var. symbol"), 90)
      .Zoznam(S("specsym"), S("Špec. symbol"), 90)
      .Zoznam(S("popis"), S("Popis"), 200);
}

TMZD_UctyZaznam::TMZD_UctyZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// Takes the code apart: "S2" asks for a deduction type marked S, in either case, with ordinal 2. A
// code such as "S" or "SX" is answered with false without a query.
bool TMZD_UctyZaznam::PouzivaZrazka(int nPracovnik, const QString& sKod) {
  // A code whose second character is no digit names no deduction's ordinal.
  if (sKod.size() < 2 || !sKod.at(1).isDigit())
    return false;
  return Hlavicka.Connection()
      ->Value(S("SELECT EXISTS (SELECT 1 FROM ksz.mzd_zrazky_polozka p "
                "JOIN ksz.mzd_zrazky_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
                "JOIN ksz.mzd_druh_mzdy d ON d.cislo_subjektu = p.dm "
                "JOIN ksz.mzd_typ_zrazky t ON t.cislo_subjektu = d.typ_zraz "
                "WHERE h.pracovnik = :pracovnik AND upper(t.oznac) = upper(:oznac) AND p.pc = :pc)"),
              {{S("pracovnik"), nPracovnik}, {S("oznac"), sKod.left(1)}, {S("pc"), sKod.at(1).digitValue()}})
      .toBool();
}

bool TMZD_UctyZaznam::FBeforeUpdate() {
  // The result is deliberately dropped: the save goes on even when the marking fails.
  SetMzVyp(Pole("pracovnik").AsInteger(), false);
  return true;
}

// Unlike in FBeforeUpdate, the result of the marking is handed back to the caller.
bool TMZD_UctyZaznam::FAfterDeletePolozka() { return SetMzVyp(Pole("pracovnik").AsInteger(), false); }

// Only a completed search that finds no deduction allows the deletion. A code in use and a
// database error are both reported and return false, so a failed query never lets a line go.
bool TMZD_UctyZaznam::FBeforeDeletePolozkaInTrans() {
  try {
    if (!PouzivaZrazka(Pole("pracovnik").AsInteger(), PoleRiadku("kod").AsString().trimmed()))
      return true;
    SYS_Error->SetFail(S("Riadok nie je povolené vymazať !"));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  return false;
}

bool TMZD_UctyZaznam::FKontrolaPolozka() {
  return TCIS_BankoveSpojenie{"cislo_uctu", "kod_banky", "iban", true}.Skontroluj(
      Polozka, [this](const QString& sText, const QString& sPole) {
        // An empty text still means a refusal. Without an attached view there is no field to point
        // to, and false alone tells the caller.
        if (sText.isEmpty()) {
          // The check has warned itself: only the field to correct.
          if (pPohladDokladu)
            pPohladDokladu->FOdmietnutaPolozka(sPole);
          return false;
        }
        return OdmietniPolozku(sText, sPole);
      });
}

KOLMAR_REGISTER_ZAZNAM(TMZD_UctyForm, TMZD_UctyZaznam);
