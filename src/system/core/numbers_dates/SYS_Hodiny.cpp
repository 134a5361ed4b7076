/*
 * Keeps one replaceable time source in a function-local static, asked anew at each call, with the
 * system clock as fallback.
 */
#include "system/core/numbers_dates/SYS_Hodiny.h"

namespace {
std::function<QDateTime()>& Hodiny() {
  static std::function<QDateTime()> f;
  return f;
}
} // namespace

QDateTime TSYS_Hodiny::Teraz() { return Hodiny() ? Hodiny()() : QDateTime::currentDateTime(); }

void TSYS_Hodiny::Nastav(std::function<QDateTime()> fTeraz) { Hodiny() = std::move(fTeraz); }
