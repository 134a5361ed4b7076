#include "accounting/rules/UCT_Operacia.h"

namespace {

bool JeJednaZ(const QString& sOperacia, const char* sKody) {
  return sOperacia.size() == 1 && QLatin1String(sKody).contains(sOperacia.at(0));
}

} // namespace

bool JePrijem(const QString& sOperacia) { return JeJednaZ(sOperacia, "I+PRS"); }

bool JeVydavok(const QString& sOperacia) { return JeJednaZ(sOperacia, "U-VZT"); }
