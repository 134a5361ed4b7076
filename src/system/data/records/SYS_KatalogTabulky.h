#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Result.h"

#include <QList>
#include <QString>

class TSYS_Connection;

// The columns of one table as the database's catalogue describes them: what a
// record description needs to build its statements and to refuse a column the
// table does not have.
class TSYS_KatalogTabulky {
public:
  struct TStlpec {
    QString sNazov;        // lower case
    QString sTyp;          // as the catalogue writes it: "numeric(19,4)", "character varying(100)"
    bool bNotNull = false;
    bool bCiselny = false; // a number type
    bool bOdkaz = false;   // the only column of a foreign key
    TFieldType nDruh = TFieldType::Unknown; // as a dataset's field of it is made
    int nDlzka = 0;        // the declared length of a text, else 0
  };

  // The columns of sTabulka ("schema.table"), read once per session of connection c
  // and kept for that session. Raises EKolmar when the table does not exist.
  static const TSYS_KatalogTabulky& Nacitaj(TSYS_Connection& c, const QString& sTabulka);

  // The column sNazov (letter case ignored); nullptr when the table has none.
  const TStlpec* Stlpec(const QString& sNazov) const;

  // Column sStlpec of the row of year nRok of sTabulka, a table keyed by rok (a
  // module's yearly configuration), read without a lock unless sZamok (a locking
  // clause the read ends with) asks one: no row when the year has none. The name is
  // checked against the table's columns before it goes into the statement; raises EKolmar for a column the table lacks and on a database error.
  static TSYS_Result CitajStlpecRoka(TSYS_Connection& c, const QString& sTabulka, const QString& sStlpec, int nRok,
                                     const QString& sZamok = {});

  QString sTabulka;
  QList<TStlpec> aStlpce;

  // ---- the columns of a class's table read with the class
  // The read of the columns of the table that column sStlpec of class nTrieda's row
  // of the catalogue names, in one statement with no answer of the class's before it.
  static TSYS_Connection::TRead CitanieTriedy(int nTrieda, const QString& sStlpec);
  // Whether the session of c has the columns of sTabulka already.
  static bool Nacitany(const TSYS_Connection& c, const QString& sTabulka);
  // Keeps r, the answer of CitanieTriedy, as the columns of sTabulka, the table the
  // class named, unless the session has them already. Raises EKolmar when r has no
  // column (the table does not exist).
  static void Prevezmi(const TSYS_Connection& c, const QString& sTabulka, const TSYS_Result& r);
};
