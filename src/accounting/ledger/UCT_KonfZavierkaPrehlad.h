#pragma once
#include "accounting/ledger/UCT_KonfPrehlad.h"

// The closing-statement layouts (class 59, folders 61 and 62), by type and row;
// the type shows as "Výsledovka" or "Súvaha". Besides the plain script it writes
// the upgrade script, which adds only the rows a database lacks.
class TUCT_KonfZavierkaPrehlad : public TUCT_KonfPrehlad {
  Q_OBJECT
public:
  TUCT_KonfZavierkaPrehlad();
  QString FGetDataField() override { return QStringLiteral("typ, riadok"); }

  QPushButton* btnSkriptUpg = nullptr;
};
