/*
 * Binds the shared layout overview to the income-statement script and gives riadok as its data
 * field.
 */
#pragma once
#include "accounting/ledger/UCT_KonfPrehlad.h"

// The income statement layout (class 45, folder 46).
class TUCT_KonfVysPrehlad : public TUCT_KonfPrehlad {
  Q_OBJECT
public:
  TUCT_KonfVysPrehlad() : TUCT_KonfPrehlad(TKonfSkript::Vysledovka, QStringLiteral("Generovanie SQL skriptu")) {}
  QString FGetDataField() override { return QStringLiteral("riadok"); }
};
