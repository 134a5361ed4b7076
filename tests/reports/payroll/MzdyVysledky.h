#pragma once
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// The computed pay of a month written straight into its tables for the employees of
// TMzdyZamestnanci (year 2026, payroll month nMesiac): the employee's row of the
// month (class 931) and his main contract's row (class 930), paid in cash at pay
// point "001" unless a test says otherwise; units, health insurers and net-pay
// accounts as a test needs them.
class TMzdyVysledky {
public:
  using TStlpce = QList<std::pair<QString, QVariant>>;

  explicit TMzdyVysledky(TClientSession& t, int nMesiac = 5);

  // The employee's computed pay of month nMesiac (columns aVypocet of ksz.mzd_vypocet)
  // and his main contract's (aUvazok of ksz.mzd_uvazok); the employee's record number.
  int Vypocet(const QString& sRefer, int nMesiac, const TStlpce& aVypocet, const TStlpce& aUvazok = {});
  // A further contract's row of the month (not the main one).
  void Zmluva(int nPracovnik, int nMesiac, int nZmluva, const TStlpce& aUvazok);
  // A register row of folder nZlozka coded sRefer and named sNazov; its record number.
  int Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov);
  // The record number of the code sRefer in folder nZlozka.
  int Kod(int nZlozka, const QString& sRefer) const;
  // A health insurer (bZdravotna, folder 918) or a supplementary-pension insurer
  // (folder 921) of code sRefer; its record number.
  int Poistovna(bool bZdravotna, const QString& sRefer);
  // The employee's net-pay account (kind M1).
  void Ucet(int nPracovnik, const QString& sIban, const QString& sCislo = QString(), int nBanka = 0);

  TClientSession& t;
  TMzdyZamestnanci m;

  // The computed pay of an existing employee nPracovnik in month nMesiac: his row of
  // the month (class 931) and his contract nZmluva's work load (930, the main one
  // when nZmluva is 1), with the columns given.
  void Mesiac(int nPracovnik, int nMesiac, const TStlpce& aVypocet, const TStlpce& aUvazok = {}, int nZmluva = 1);

private:
  void Vloz(const QString& sTabulka, int nCislo, TStlpce aStlpce);
};
