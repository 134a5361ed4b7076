#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>
#include <optional>

// Reads that ride on another read of one row at most (the statement that locks the
// record a save writes), in its statement, right behind it: each locks its rows in
// its turn, as it would in a statement of its own behind it in the same trip, and
// after the trip each gets its answer as a read asked ahead with its locks
// (TSYS_Connection::KeepAnswer), for its ask later in the transaction. aJedno read
// one row at most each (a parameter row by its key); mnohe, last, any number of rows.
class TSYS_CitaniaSpolu {
public:
  TSYS_CitaniaSpolu(TSYS_Connection::TRead& r, QList<TSYS_Connection::TRead> aJedno,
                    std::optional<TSYS_Connection::TRead> mnohe);
  // After the trip of r (the read joined, wherever it was moved since): r gets its own
  // columns and rows back, and each read its rows on c (none when r read no row, as
  // the reads did not run then).
  void Rozdel(TSYS_Connection& c, TSYS_Connection::TRead& r) const;

private:
  QList<TSYS_Connection::TRead> aCitania; // aJedno, then mnohe
  bool bMnohe = false;
};
