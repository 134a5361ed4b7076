#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Result.h"

#include <QDateTime>
#include <QString>

class TSYS_Connection;
class TSYS_DataSet;


// Record accessors: the folder, class, code and name of a record, a record by its
// code, and one column of a record of any class by class number and column name.
// Each reports its own failure through SYS_Error and gives a neutral value ('' / 0);
// none begins a transaction. Table and column names pass the catalogue-name check.

// The header or line table of class nTrieda (the class catalogue's column
// sStlpec, "tabulka_hlavicka" or "tabulka_polozka"), lower case, read once per
// session: a class's tables do not move while the program runs. Raises when the
// class does not exist.
QString TabulkaTriedy(int nTrieda, const char* sStlpec);
// The name of class nTrieda's form in the catalogue (trieda_form), as it stands, kept
// with the tables for the session. Raises when the class does not exist.
QString FormTriedy(int nTrieda);
// Its overview class (ksz.triedy.trieda_prehlad), trimmed; empty when it has none.
QString PrehladTriedy(int nTrieda);
QString GetPodlaObdobia(int nTrieda);
int GetTriedaZlozky(int nZlozka);
int GetZlozkaSubjektu(int nCislo);
// The statement GetZlozkaSubjektu reads by (its parameter :cislo), for a caller that
// asks it ahead of its turn.
const QString& ZlozkaSubjektuSql();
int GetTriedaSubjektu(int nCislo);
// The year of the record's register row; 0 for a record of no year.
int GetRokSubjektu(int nCislo);
QString GetReferSubjektu(int nCislo);
QString GetNazovSubjektu(int nCislo);
int GetCisloSubjektu(const QString& sRefer, int nZlozka);
// A lookup field set by code, with the record's code and name beside it (sPole_refer,
// sPole_nazov) as a pick sets them, both read in one query; nCislo 0 clears the three.
void SetOdkaz(TSYS_DataSet& ds, const QString& sPole, int nCislo);
// The code of the record lookup field sPole links to: its sPole_refer beside it when
// filled (as SetOdkaz, a pick or the load set it), else read.
QString ReferOdkazu(const TSYS_DataSet& ds, const QString& sPole);
bool FindSubjektTriedy(const QString& sRefer, int nTrieda, int& nCislo);

QString GetTriedaVarS(int nTrieda, int nCislo, const QString& sColumn);
qint64 GetTriedaVarI(int nTrieda, int nCislo, const QString& sColumn);
QDateTime GetTriedaVarD(int nTrieda, int nCislo, const QString& sColumn);
Currency GetTriedaVarN(int nTrieda, int nCislo, const QString& sColumn);
// Writes the column of the record's header row and stamps the record as changed.
// A text written into a date column is read as "yyyymmdd" or "dd.mm.yyyy". Inside a
// transaction the write travels with the next statement (TSYS_Connection::ExecLater):
// its failure is raised there and the transaction cannot commit.
bool SetTriedaVarS(int nTrieda, int nCislo, const QString& sColumn, const QString& sValue);
// The number is rounded to the scale of the column (halves away from zero).
bool SetTriedaVarN(int nTrieda, int nCislo, const QString& sColumn, const Currency& nValue);
// A line's column (by cislo_objektu) in the class's line table; no change stamp.
bool SetTriedaPolVarN(int nTrieda, int nCisloObjektu, const QString& sColumn, const Currency& nValue);

// The proposed code of a new record of the folder in the year (by default the
// session year): the highest number of the folder's mask plus one. '' after a failure.
QString GetNextRefer(int nZlozka, const QString& sRokZaznamu = QString());
// The same for a folder whose mask and per-year flag are read already (the save
// reads them under the folder's lock), on connection c. Raises on a database error;
// '' when the highest number is no whole number.
QString NextRefer(TSYS_Connection& c, int nZlozka, const QString& sMaskaZlozky, bool bPodlaObdobia,
                  const QString& sRok);

// The functions (number, name, icon) and reports (number, name) of class nTrieda that
// the user menu shows as buttons, each by name: those of the record form when
// bFormular, else those of the overview. Read on the working connection; a database
// error is raised.
struct TUzivMenu {
  TSYS_Result aFunkcie;
  TSYS_Result aZostavy;
};
TUzivMenu CitajUzivMenu(int nTrieda, bool bFormular);
// CitajUzivMenu's two reads, its functions' then its reports': an overview knows its
// class before its list is read, and asks them ahead so that they travel with the
// list's trip.
QList<TSYS_Connection::TRead> CitaniaUzivMenu(int nTrieda, bool bFormular);
// Folder nZlozka's overview class (trieda_prehlad), the class's number and the
// folder's name: a pick reads it before it lists the folder, and the look-up window
// it opens then finds the row kept.
TSYS_Connection::TRead CitanieTriedyZlozky(int nZlozka);
// Class nTrieda's row for the class catalogue the session keeps, none when kept: who
// knows the class ahead asks it, then takes its answer (PrevezmiKatalog) once it came.
QList<TSYS_Connection::TRead> CitaniaKatalogu(int nTrieda);
// CitaniaKatalogu's answer kept where it came with a trip; else it is asked no more.
void PrevezmiKatalog(int nTrieda);
// Column sStlpec of class nTrieda's catalogue row (ksz.triedy), trimmed, kept with
// its tables for the session. Raises when the class or the column does not exist.
QString UdajTriedy(int nTrieda, const char* sStlpec);

// ---- classes a record's saves write, read when the record is made
// The reads of class nTrieda's catalogue row and its header table's columns that the
// session does not keep yet: asked ahead (TSYS_Connection::ReadAhead) where a record
// whose saves make records of the class is made, they travel with the trips its
// making sends anyway.
QList<TSYS_Connection::TRead> CitaniaTriedy(int nTrieda);
// Keeps class nTrieda's catalogue row and its header table's columns for the session:
// their answers asked ahead, else read now in one trip. Raises EKolmar when the class
// or its table does not exist.
void NacitajTriedu(int nTrieda);
