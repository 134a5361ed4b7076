#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a code list whose record is a code of four characters, a name
// and a note (the constant symbols, the invoice types): the form lays out the three,
// and the form and the overview read the list's description.
class TCIS_KodNazovForm : public TSYS_SubjektForm {
  Q_OBJECT
protected:
  // The form named sObjekt, titled sNazov, of the records popis describes.
  TCIS_KodNazovForm(const char* sObjekt, const char* sNazov, const TSYS_ZaznamPopis& popis);
  // The description of the code list of table sTabulka: the note read along, the
  // overview's columns code, name and note.
  static TSYS_ZaznamPopis PopisZoznamu(const QString& sTabulka);
};
