#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QCheckBox;

// The overview of the attached documents (class 55), by default only those of the
// working year. The list never loads the documents' content. Function 129 stores
// the files of the marked path documents in the database afterwards.
class TCIS_DokumentyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TCIS_DokumentyPrehlad();

  QCheckBox* chkAkt = nullptr;

  QString FGetFilter() override;
  int FGetPanelHeight() override { return 45; }

  static constexpr int nFunkciaDokumentDoDB = 129;
  // Function 129: each marked document in its own transaction through the record
  // form, which copies the file when db becomes "A".
  void FDokumentDoDB();

private:
  // Stores one document's file; raises EKolmar.
  static void UlozDokumentDoDB(int nCislo);
};
