#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class TFNC_KVDPHForm;
class TFNC_KVDPHNapocetForm;

// The overview of VAT control statements (class 58). Its function 126 writes the
// e-filing XML of the first marked statement, its function 127 computes a new
// statement by the dialog's parameters, by the computation of the working year.
class TUCT_KVDPHPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaExport = 126;
  static constexpr int nFunkciaNapocet = 127;

  TUCT_KVDPHPrehlad();

  // Function 126: the writer of the working year, from 2021 on or before.
  void FExportKVDPH();
  static void ExportKVDPH2021(const TSYS_PrehladGridForm& prehlad, const TFNC_KVDPHForm& dialog);
  static void ExportKVDPH2014(const TSYS_PrehladGridForm& prehlad, const TFNC_KVDPHForm& dialog);

  // Function 127: the computation of the working year.
  void FNapocetKVDPH();
  // The computation by the rules of the working year the dialog's statement is in.
  static void NapocetKVDPH(const TFNC_KVDPHNapocetForm& dialog);
};
