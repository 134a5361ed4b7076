#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// "Import partnerov z programu KOLMAR1-2": the client folder of the older program
// to take the business partners and partner groups from (ADRESAR) and which of the
// two programs kept it (PROGRAM, "1" or "2"). No function of this system runs an
// import from it yet; the dialog is there for the function row that names it.
class TFNC_ImportPartnerovForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_ImportPartnerovForm();
};
