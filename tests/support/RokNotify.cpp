#include "support/RokNotify.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"

TRokNotify::TRokNotify(TSYS_Connection& c, const QString& sDotaz) : observer(c), sDotaz(sDotaz) {
  SYS_Global->pMainNotify = this;
}

TRokNotify::~TRokNotify() { SYS_Global->pMainNotify = nullptr; }

void TRokNotify::ResetRok() { aVidel << observer.Value(sDotaz).toString(); }
