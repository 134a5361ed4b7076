#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>
#include <QString>

// What a record form reads once a look-up has chosen a record and that depends on
// which record it is (a stock line's card of the chosen material): a form offering
// it (TSYS_BaseForm::Resolve looks for it on the form) has those reads travel with
// the look-up's own trip, over the candidates the look-up's single-record read
// finds, instead of costing a trip of their own after the choice.
class TSYS_CitaniaVolby {
public:
  virtual ~TSYS_CitaniaVolby() = default;
  // The reads of field sField's choice over the candidates of read kandidati (its
  // first column the register number; at most two rows), each a row per candidate
  // whose first column is that number; none where the field reads nothing more. They
  // are asked ahead with the look-up's trip and forgotten when the look-up ends: the
  // form takes their answers (TSYS_Connection::Odpoved) while it fills the choice,
  // and reads as before where none came or the chosen record is not among them.
  virtual QList<TSYS_Connection::TRead> CitaniaVolby(const QString& sField,
                                                     const TSYS_Connection::TRead& kandidati) = 0;
};
