#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

#include <QList>
#include <QStringList>
#include <memory>

// A record of the payroll's input classes that an employee has one of (children,
// sick leave, incomes, bank accounts, deductions of a month; vacation, wage data,
// contracts and the annual tax settlement without lines): its header table and
// columns and, where the class keeps lines, theirs. Code writes these records
// through it; the classes' own forms add their editors and checks.
class TMZD_PridruzenyZaznam : public TSYS_DokladZaznam {
public:
  // One class: its number, the form the catalogue names, its tables and columns
  // (besides the keys); a class without lines has an empty line table.
  struct TTrieda {
    int nTrieda;
    const char* sForm;
    const char* sHlavicka;
    QStringList aHlavicka;
    const char* sPolozky;
    QStringList aPolozky;
    // The class's own record class registers itself under the form's name.
    bool bVlastnyZaznam = false;
  };
  explicit TMZD_PridruzenyZaznam(const TTrieda& trieda);

  // The classes, by number.
  static const QList<TTrieda>& Triedy();
  static const TTrieda& Trieda(int nTrieda);
  // The record of class nTrieda that code writes, as its class's form will show it
  // (registered by the form's name, which the catalogue gives the class once the
  // form exists), with its class number set and its statements built.
  static std::unique_ptr<TSYS_Zaznam> Vytvor(int nTrieda);
  // Saves record z, written by code, with its checks, in the caller's transaction;
  // its writes wait for the caller's next statement, named by sChyba, so that their
  // failure, here or later in the caller's save, is told as this record's. A failed
  // save reports its cause and raises sChyba.
  static void UlozZKodu(TSYS_Zaznam& z, const QString& sChyba, const QString& sRok = {});
  // The header of class nTrieda, as its record reads and writes it.
  static TSYS_ZaznamPopis PopisHlavicky(const TTrieda& trieda);
  static TSYS_ZaznamPopis PopisPoloziek(const TTrieda& trieda);
};
