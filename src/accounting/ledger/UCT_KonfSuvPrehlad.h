/*
 * Binds the shared layout overview to the balance-sheet script and gives riadok as its data field.
 */
#pragma once
#include "accounting/ledger/UCT_KonfPrehlad.h"

// The balance sheet layout (class 46, folder 47).
class TUCT_KonfSuvPrehlad : public TUCT_KonfPrehlad {
  Q_OBJECT
public:
  TUCT_KonfSuvPrehlad() : TUCT_KonfPrehlad(TKonfSkript::Suvaha, QStringLiteral("Generovanie SQL skriptu a DB")) {}
  QString FGetDataField() override { return QStringLiteral("riadok"); }
};
