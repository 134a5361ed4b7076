/*
 * Holds one process-wide engine pointer, returned by reference so callers can replace it.
 */
#include "system/data/records/SYS_Uctovanie.h"

TSYS_Uctovanie*& SYS_Uctovanie() {
  static TSYS_Uctovanie* pEngine = nullptr;
  return pEngine;
}
