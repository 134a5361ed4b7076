/*
 * Ties the shared progress window to the lifetime of an object and passes the captions on to one
 * follower. The window may be null, so each use checks it first; the follower is told in either
 * case.
 */
#include "system/ui/dialogs/SYS_Teplomer.h"

#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <cmath>

namespace {
// A static inside the function is built on first use, so its state does not depend on
// initialization order between source files.
std::function<void(const QString&)>& Sledovatel() {
  static std::function<void(const QString&)> f;
  return f;
}
void Povedz(const QString& sCaption) {
  if (Sledovatel())
    Sledovatel()(sCaption);
}
} // namespace

// The caption after the beginning, which empties it.
TSYS_Teplomer::TSYS_Teplomer(const QString& sCaption) {
  if (SYS_TeplomerForm) {
    SYS_TeplomerForm->BeginProgress();
    SYS_TeplomerForm->SetCaption(sCaption);
  }
  Povedz(sCaption);
}

TSYS_Teplomer::~TSYS_Teplomer() {
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
  Povedz(QString());
}

void TSYS_Teplomer::Pozicia(int nPos) {
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->SetPosition(nPos);
}

void TSYS_Teplomer::Pozicia(int nZaklad, int nRozsah, int i, int n) {
  // Base 20, span 50, item 1 of 4: 12.5 + 0.5 floors to 13, so the position is 33. n must not be
  // zero.
  Pozicia(nZaklad + int(std::floor(double(nRozsah) * i / n + 0.5)));
}

void TSYS_Teplomer::Popis(const QString& sCaption) {
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->SetCaption(sCaption);
  Povedz(sCaption);
}

void TSYS_Teplomer::Sleduj(std::function<void(const QString&)> fSledovatel) { Sledovatel() = std::move(fSledovatel); }
