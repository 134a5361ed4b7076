#pragma once
#include <QList>
#include <QString>

// How an employee leaves the payroll. One entered in error, never paid outside the
// working year's payroll month, is deleted with every payroll record of every year
// that points to him. One paid in earlier years is removed from the records from
// the working year on (function 71): his records of the working year go and
// rok_vymaz is set, so that earlier years keep his history and list him.
class TMZD_VyradeniePracovnikov {
public:
  // The deletion of employee nPracovnik inside his record's delete transaction: the
  // refusal when he was paid outside the payroll month, then his records of every
  // payroll class. False after a reported failure.
  static bool Vymaz(int nPracovnik);
  // Function 71 on employees aPracovnici in their order, all or none in one
  // transaction; true when every one was removed (the outcome logged).
  static bool Vyrad(const QList<int>& aPracovnici);

private:
  // The records of employee nPracovnik of the tables the deletion (bVsetky) or the
  // removal clears, table by table; the removal's only of year nRok.
  static QList<int> Zaznamy(int nPracovnik, bool bVsetky, int nRok);
  // Removes one employee; raises EKolmar with the refusal's text.
  static void Vyrad(int nPracovnik, int nRok, int nMesiac);
};
