#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

// The report dialog registered as sTrieda as the launcher creates it by name over
// the current record nAkt of folder nZlozka (its FInit run); null when the name
// gives no T.
template <class T>
std::unique_ptr<T> DokladDialog(const char* sTrieda, int nAkt, int nZlozka = 0) {
  std::unique_ptr<TREP_ParamForm> p = TREP_ParamRegistry::Instance().Create(QLatin1String(sTrieda));
  if (!dynamic_cast<T*>(p.get()))
    return nullptr;
  std::unique_ptr<T> r(static_cast<T*>(p.release()));
  r->FormCreate();
  r->nSubjektAkt = nAkt;
  r->FInit(0, nZlozka);
  return r;
}
