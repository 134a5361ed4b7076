/*
 * Keeps the one replaceable hook, initially an empty function that can be called.
 */
#include "system/core/runtime/SYS_PonukaZalohy.h"

TSYS_PonukaZalohy& SYS_PonukaZalohy() {
  static TSYS_PonukaZalohy f = [] {};
  return f;
}
