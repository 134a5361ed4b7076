/*
 * Collects the template contracts in one list created on first use, so that static initialisers
 * can register in any order.
 */
#include "reports/payroll/REP_MZDSablona.h"

QList<TREP_MZDSablona>& TREP_MZDSablona::Vsetky() {
  static QList<TREP_MZDSablona> a;
  return a;
}

bool TREP_MZDSablona::Registruj(const TREP_MZDSablona& sablona) {
  Vsetky().append(sablona);
  return true;
}
