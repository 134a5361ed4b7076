#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Result.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The stored parameters (the rows of ksz.global_param, and the year rows of
// ksz.lokal_param and ksz.uzavierky) as the session last read them, kept across
// transactions for the reads of a save and of a document line's entry: each line
// asks for the same parameters, and gets them without a trip.
//
// While a save or an entry runs (TPouzitie), its first read outside a transaction
// checks a fingerprint of all parameter rows, asked ahead so that it travels with the
// first trip the save or entry makes anyway: a change by any session empties what is
// kept, so that the next save reads the new value. The session's own write of one of
// the tables drops that table's rows at once. Inside a transaction the reads take their
// shared row locks as always (Precitane), and outside a save or an entry every read
// goes to the server.
class TSYS_ParametreSedenia {
public:
  // A save or a line's entry: the reads outside its transaction come from what is kept.
  class TPouzitie {
  public:
    TPouzitie();
    ~TPouzitie();
    TPouzitie(const TPouzitie&) = delete;
    TPouzitie& operator=(const TPouzitie&) = delete;

  private:
    bool bVPoli = false; // an entry of a field left (not a save's): the field's check holds
  };

  // A field left in a record window (its value written, its look-up and handlers run):
  // its reads outside a transaction come from what is kept, as an entry's do, and the
  // fingerprint is checked once for the record the window began or opened
  // (NovyZaznam), not at every field: a change saved by any session is seen at the
  // next record. A save the field's handlers run checks as every save does.
  class TPoleZaznamu {
  public:
    TPoleZaznamu();
    ~TPoleZaznamu();
    TPoleZaznamu(const TPoleZaznamu&) = delete;
    TPoleZaznamu& operator=(const TPoleZaznamu&) = delete;

  private:
    bool bVonkajsie = false;
  };
  // A record window begins a new record or opens one: its fields check the
  // fingerprint anew, asked ahead here so that it travels with the record's first trip.
  static void NovyZaznam();

  // The rows read by citanie (locked by ZamokCitania) under sKluc, of table sTabulka
  // (as statements name it, without the schema): one of the parameter tables
  // (global_param, lokal_param, uzavierky). fVyber picks the same rows from all rows
  // of the table: outside a transaction the tables come whole, the three together
  // with the fingerprint in one trip, where nothing is kept (a session's first save
  // or entry, or one after a change) or the session wrote one of them since.
  using TVyber = std::function<TSYS_Result(const TSYS_Result& vsetky)>;
  static TSYS_Result Citaj(const QString& sKluc, const QByteArray& sTabulka, const TSYS_Connection::TRead& citanie,
                           const TVyber& fVyber);
  // A read that takes no lock (which year is the first): inside the transaction of a
  // save whose fingerprint was checked in that save, the rows come from the tables
  // read with that fingerprint, as such a read would have given them, not from another
  // trip; in a save's checks before its transaction citanie goes to the server (or
  // takes its answer asked ahead); outside a save as Citaj.
  static TSYS_Result CitajBezZamku(const QString& sKluc, const QByteArray& sTabulka,
                                   const TSYS_Connection::TRead& citanie, const TVyber& fVyber);

  // ---- a save's check in its transaction's first trip
  // A record's save (the outermost while it lives): its checks before its transaction
  // take what is kept without the fingerprint, which travels instead in the first
  // trip of the save's transaction (Overenie); when it moved, the save runs its checks
  // again, reading anew (Overene). A save that ends before that trip (a check
  // refused) checks it on its way out, so that the next save reads the new value.
  class TUlozenie {
  public:
    TUlozenie();
    ~TUlozenie();
    TUlozenie(const TUlozenie&) = delete;
    TUlozenie& operator=(const TUlozenie&) = delete;

  private:
    bool bVonkajsie = false;
    TPouzitie pouzitie;
  };
  // The fingerprint's read for the first trip of the running save's transaction, on
  // connection c, while something is kept and the fingerprint is not checked; none else.
  static std::optional<TSYS_Connection::TRead> Overenie(const TSYS_Connection& c);
  // After that trip, the fingerprint checked on c (its answer is taken from the trip):
  // false when it moved and the save's checks took a kept row unchecked, which are
  // then dropped.
  static bool Overene(TSYS_Connection& c);

  // ---- the fingerprint read by another statement of the save's first trip
  // Whether r is Overenie's read.
  static bool JeOverenie(const TSYS_Connection::TRead& r);
  // Read r, a SELECT of columns of its own, gets the columns of Overenie's read o
  // behind them, so that one statement asks both.
  static void PridajOverenie(TSYS_Connection::TRead& r, const TSYS_Connection::TRead& o);
  // The fingerprint as such a read's last two columns of r gave it: Overene on c
  // takes it instead of asking.
  static void PrevezmiOverenie(const TSYS_Connection& c, const TSYS_Result& r);

  // ---- the parameters of a save's checks locked in its first trip
  // The reads of the parameters the running save's checks took (each once), with
  // their shared locks: the save's hooks read the same parameters in its transaction,
  // and where the session knows no earlier save of the record's class to ask ahead
  // by, they travel in the save's first trip instead.
  static QList<TSYS_Connection::TRead> CitaniaKontrol();

  // ---- the reads of single parameters, for a save's first trip
  // The read of global parameter sNazov (TSYS_Global::GetGlobalVar), with its lock.
  static TSYS_Connection::TRead GlobalnyParameter(const QString& sNazov);
  // The read of the parameters of year nRok (TSYS_Global::GetLokalVar), with its lock.
  static TSYS_Connection::TRead ParametreRoka(int nRok);
  // The read of year nRok's closing row (TSYS_Global::GetUzavVar), with its lock.
  static TSYS_Connection::TRead UzavierkaRoka(int nRok);

  // ---- the rows of single parameters read by the statement of a record's lock
  // The reads above of aVopred (one row at most each), taken out of it, for the
  // statement that locks the record a save writes (TSYS_CitaniaSpolu); none outside a
  // transaction or in a session that takes no locks.
  static QList<TSYS_Connection::TRead> RiadkyParametrov(QList<TSYS_Connection::TRead>& aVopred);
};
