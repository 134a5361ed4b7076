#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLineEdit;

// The dialog of an import of routes (function 105) or purposes (function 106) from
// the client folder of the older program generation ("Adresár klienta:"). Such an
// import is not supported: its handler reports so and writes nothing.
class TFNC_CesImportForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  explicit TFNC_CesImportForm(const QString& sNadpis);

  // The handler of both imports.
  static void Neimportuj();

  QLineEdit* edtAdresar = nullptr;
};

class TFNC_CesImpVzdialForm : public TFNC_CesImportForm {
  Q_OBJECT
public:
  TFNC_CesImpVzdialForm() : TFNC_CesImportForm(QStringLiteral("Import vzdialeností z programu KOLMAR1")) {}
};

class TFNC_CesImpUcelForm : public TFNC_CesImportForm {
  Q_OBJECT
public:
  TFNC_CesImpUcelForm() : TFNC_CesImportForm(QStringLiteral("Import účelov ciest z programu KOLMAR1")) {}
};
