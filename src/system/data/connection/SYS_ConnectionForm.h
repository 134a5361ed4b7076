#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <functional>

class TSYS_DataSet;

// The data module: the three connections of the session and the transaction calls
// every save, delete and function relies on.
//
// The working pair (FBeginTransaction/FEndTransaction on SQLConnect) and the
// administrative pair (on SQLConnectAdmin) share one nesting counter and the
// failure flag of SYS_Error: only the outermost begin and end reach the server,
// and the outermost end rolls back when any failure was reported since the
// outermost begin.
class TSYS_ConnectionForm {
public:
  TSYS_ConnectionForm();
  // The server of kolmarx.ini with the logged-in user's own login and password,
  // for database sDatabase: how every connection of a session logs in.
  static TConnectInfo LoginInfo(const QString& sDatabase);

  TSYS_Connection SQLConnect{QStringLiteral("kolmar_work")};
  TSYS_Connection SQLConnect2{QStringLiteral("kolmar_second")};
  TSYS_Connection SQLConnectAdmin{QStringLiteral("kolmar_admin")};

  bool FBeginTransaction() { return Begin(SQLConnect); }
  bool FEndTransaction() { return End(SQLConnect); }
  bool FAdminBeginTransaction() { return Begin(SQLConnectAdmin); }
  bool FAdminEndTransaction() { return End(SQLConnectAdmin); }
  int TranCount() const { return nTranCount; }
  // The message of a failed transaction, made of the caught exception's text.
  using TFailText = std::function<QString(const QString& sCause)>;
  // Runs fBody in a nested transaction of the working pair: an exception of the
  // begin, of fBody or of the end is reported as fFailText(its text) (EAbort
  // silently), and the end commits or rolls back by the failure flag. True when
  // nothing failed and the end went through. Every transaction outside this data
  // module runs through it.
  bool RunInTransaction(const TFailText& fFailText, const std::function<void()>& fBody);
  // The same, reported as FailText(sContext, the exception's text).
  bool RunInTransaction(const QString& sContext, const std::function<void()>& fBody);
  // The same on the administrative pair.
  bool RunInAdminTransaction(const TFailText& fFailText, const std::function<void()>& fBody);

  // Record number of the logged-in user in ksz.uzivatelia; 0 when none or on error.
  // Every save stamps it, so the answer (none too) is kept for the working
  // connection's session and login; a users' record written through this module
  // (FHistoryLog of class 62) makes it asked again. An error is not kept.
  int FGetUzivatel();

  // Reserves the register numbers of the next nPocet records this transaction makes,
  // in one trip: the register row of a record numbered by its folder then travels
  // with the statements after it instead of waiting for its number. Numbers the
  // transaction leaves unused are lost, as a rolled-back insert loses its own.
  // Numbers reserved earlier in the transaction and not yet taken count: only the
  // rest is asked for.
  void RezervujCisla(int nPocet);
  // The same, with the reads aSpolu in the same trip and, behind them, the reads
  // aVopred asked ahead with their locks, and the save's own aVlastne
  // (TSYS_Connection::ExecReads): aSpolu gets their answers; the first that failed
  // is raised.
  void RezervujCisla(int nPocet, QList<TSYS_Connection::TRead>& aSpolu, const QList<TSYS_Connection::TRead>& aVopred,
                     const QList<TSYS_Connection::TRead>& aVlastne = {});

  // The record register: inserts (sOp "I", nID receives the new number) or updates
  // the register row of a record, with the closed-period guard when bKontrola and
  // the unique-code check of the folder. False after a reported failure; the
  // caller's rollback then removes what was written.
  // pCislovat, for an insert whose code is the folder's proposal and not one the user
  // typed: the code proposed when the record was started may have been taken since,
  // so the record gets the folder's next code of its year, read under the folder's
  // lock, in place of sRefer; the code taken is written into *pCislovat.
  // pObsadena, for an update: whether another record of the folder has the code
  // sRefer, asked already in this transaction under the lock of the record's row and
  // folder (ksz.referencia_obsadena), so that the code is not counted again.
  bool FUpdateSubjekty(const QString& sOp, int& nID, const QString& sRefer, const QString& sNazov, int nZlozka,
                       bool bKontrola, const QString& sNovyRok, QString* pCislovat = nullptr,
                       const bool* pObsadena = nullptr);
  // Why a record of class nTrieda in year nRok may not be changed; '' when it may.
  QString FKontrolaUzavierky(int nRok, int nTrieda);

  // The change history of partners (11), users (62) and employees (902): spOp "F"
  // (opened) and "D" (deleted) write one row; "I" and "U" compare every watched
  // column of pQTab (the header dataset about to be written) with the stored row
  // and write a row per difference. Other classes write nothing. False after a
  // reported failure.
  bool FHistoryLog(const QString& spOp, int npCislo_triedy, int npCislo_subjektu, const TSYS_DataSet* pQTab);

  // Runs a script batch by batch (split at "GO" lines), moving the status-bar
  // progress; no transaction of its own. A failure raises after the progress ends.
  void FRunScript(const QString& sFileName, TSYS_Connection& pExec);
  void FRunScriptText(const QString& sScript, TSYS_Connection& pExec);

  // One row of the change history: attribute sAtribut of record nID of class nTrieda
  // went from sOld to sNew by operation sOp; who and when the server stamps. For a
  // change a function makes to a record whose class keeps no history of its saves.
  void RegisterHistory(int nTrieda, int nID, const QString& sAtribut, const QString& sOld, const QString& sNew,
                       const QString& sOp);

private:
  bool Begin(TSYS_Connection& c);
  bool End(TSYS_Connection& c);
  bool Run(TSYS_Connection& c, const TFailText& fFailText, const std::function<void()>& fBody);
  int nTranCount = 0;
  quint64 nUzivatelSession = 0; // 0: not known
  QString sUzivatelLogin;
  int nUzivatel = 0;

public:
  // Deletes the register rows aCisla, of folders aZlozky, in one statement; the
  // number of rows deleted. The codes this session numbered last in other folders stay
  // their highest, so that FUpdateSubjekty numbers on from them without a read.
  int FDeleteSubjekty(const QList<int>& aCisla, const QList<int>& aZlozky);

  // ---- numbers reserved by another read of a save's first trip
  // How many numbers RezervujCisla(nPocet) would ask for now (those the running
  // transaction holds still not counted); 0 when none, or outside a transaction. A
  // read of the save's first trip reserves them itself with the column
  // RezervaciaStlpec (parameter :rezervovat, that count), one statement less.
  int NaRezervovanie(int nPocet) const;
  static QString RezervaciaStlpec();
  // The numbers that column gave ("n,n,..."), reserved for the running transaction.
  void Rezervovane(const QString& sCisla);

  // ---- the user's id read at login
  // Logs the working connection in with info and acts as role sRola from then on; the
  // logged-in user's record number (FGetUzivatel) is read in the same trip as the
  // role's change and kept, so that the session's first save asks no trip for it.
  // Raises EDatabase as the connection's login or the role's change does.
  void Prihlas(const TConnectInfo& info, const QString& sRola);
};

// Per thread, like SYS_Error: a test's second session runs on a thread of its own.
extern thread_local TSYS_ConnectionForm* SYS_ConnectionForm;

// A code or name as the register stores it: without apostrophes.
QString WithoutApostrophes(QString s);
