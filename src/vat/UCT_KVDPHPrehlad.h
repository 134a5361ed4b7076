#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class TFNC_KVDPHNapocetForm;

// The overview of VAT control statements (class 58). Its function 127 computes a
// new statement by the dialog's parameters, by the computation of the working year.
class TUCT_KVDPHPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaNapocet = 127;

  TUCT_KVDPHPrehlad();

  // Function 127: the computation of the working year.
  void FNapocetKVDPH();
  // The computation by the rules of the working year the dialog's statement is in.
  static void NapocetKVDPH(const TFNC_KVDPHNapocetForm& dialog);
};
