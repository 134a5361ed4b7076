#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>

class TSYS_Zaznam;

// The reads a record's save asks in its transaction of what it does not write
// itself (the year's parameters, a VAT code's rate, the bank account of the payment
// text), asked by the last two saves of the same record class in the session alike:
// the next save of the class asks them ahead, with
// their shared row locks, in its first trip (TSYS_Connection::ExecReads), and each
// takes its answer where the save asks it, without a trip of its own. What the save
// writes (the register, its own tables) is never read ahead: those reads wait for
// the locks that order saves into one folder. Reads that lock rows for an update do
// not go ahead either.
//
// Lives for the writes of a save in a transaction of its own (a save inside a longer
// transaction, a posting's, notes and asks nothing); a failed save keeps what the
// save before it noted.
class TSYS_PrecitaneUlozenia {
public:
  TSYS_PrecitaneUlozenia(TSYS_Connection& c, const TSYS_Zaznam& z);
  ~TSYS_PrecitaneUlozenia();
  TSYS_PrecitaneUlozenia(const TSYS_PrecitaneUlozenia&) = delete;
  TSYS_PrecitaneUlozenia& operator=(const TSYS_PrecitaneUlozenia&) = delete;

  // What the last two saves of the class asked, to be asked ahead now; for the
  // class's first two saves in the session, while no two saves asked alike, what the
  // one before read under its shared locks and the parameters the save's checks took
  // (TSYS_ParametreSedenia::CitaniaKontrol).
  const QList<TSYS_Connection::TRead>& Vopred() const { return minule.aVopred.isEmpty() ? aKontroly : minule.aVopred; }

private:
  struct TUlozenia {
    QList<TSYS_Connection::TRead> aVopred;   // asked by the last two saves
    QList<TSYS_Connection::TRead> aPosledne; // asked by the last
    int nUlozeni = 0;                        // the saves noted, up to two
  };
  static TUlozenia& Minule(const TSYS_Connection& c, const TSYS_Zaznam& z);

  TSYS_Connection& c;
  TUlozenia& minule;
  TSYS_Connection::TCitaniaTransakcie log;
  TSYS_Connection::TCitaniaTransakcie* pPred = nullptr;
  int nVynimiek = 0;

  // ---- the parameters of the save's checks
  QList<TSYS_Connection::TRead> aKontroly;
};
