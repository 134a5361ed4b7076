#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

#include <memory>

// A document class's record form, without a window, for the length of one
// operation: created by CreateTriedaForm and freed with FreeTriedaForm when it goes
// out of scope, whatever happens. What a document's lines need of its form; a
// record without lines is written through its record (CreateTriedaZaznam). A class whose form cannot be created raises EAbort (the
// creation has reported why).
class TUCT_TriednyForm {
public:
  explicit TUCT_TriednyForm(int nTrieda);
  ~TUCT_TriednyForm();
  TUCT_TriednyForm(const TUCT_TriednyForm&) = delete;
  TUCT_TriednyForm& operator=(const TUCT_TriednyForm&) = delete;

  TSYS_SubjektForm* operator->() const { return p.get(); }
  TSYS_SubjektForm& operator*() const { return *p; }
  // A field of the form's header.
  TSYS_Field& Pole(const char* s) const { return p->Hlavicka.FieldByName(QString::fromLatin1(s)); }

private:
  std::unique_ptr<TSYS_SubjektForm> p;
};
