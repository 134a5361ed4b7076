#pragma once
#include "system/data/SYS_Result.h"

#include <QByteArray>
#include <QString>
#include <functional>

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
  };

  // The rows read by fCitaj (locked by ZamokCitania) under sKluc, of table sTabulka
  // (as statements name it, without the schema).
  static TSYS_Result Citaj(const QString& sKluc, const QByteArray& sTabulka, const std::function<TSYS_Result()>& fCitaj);
};
