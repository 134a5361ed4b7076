#pragma once
#include "system/data/SYS_JUDennik.h"
#include "system/data/SYS_UctRiadok.h"

class TSYS_PrehladGridForm;

// The posting engine behind the posting slots of every overview. It works on the
// marked records (aSubjekty, nPocetSub) of the overview that runs it, one
// transaction per document, and reports each document through SYS_Error; the
// Boolean results are not used by the function run. The posting subsystem
// installs its engine with SYS_Uctovanie(); until then the slots report that the
// object is not implemented.
class TSYS_Uctovanie {
public:
  virtual ~TSYS_Uctovanie() = default;
  virtual bool FUctuj(TSYS_PrehladGridForm& prehlad, bool bHromadne) = 0;
  virtual bool FStornuj(TSYS_PrehladGridForm& prehlad) = 0;
  // Single-entry bookkeeping.
  virtual bool FUctujJU(TSYS_PrehladGridForm& prehlad, bool bHromadne) = 0;
  virtual bool FStornujJU(TSYS_PrehladGridForm& prehlad) = 0;
  // Called by a document's posting hook while the run posts that document: checks
  // one journal line and adds it to the document's lines; raises EKolmar with the
  // refusal.
  virtual bool FPridajUctRiadok(TSYS_PrehladGridForm& prehlad, const TUctRiadok& riadok) = 0;
  // Called by a single-entry posting hook: checks and saves one single-entry line;
  // false after a reported failure.
  virtual bool AddJUDennik(TSYS_PrehladGridForm& prehlad, const TJUDennik& riadok) = 0;
};

// The installed engine (not owned); null while none is installed.
TSYS_Uctovanie*& SYS_Uctovanie();
