#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QRadioButton;

// "Interné doklady": the single-entry internal documents chosen in their list (the
// current one or every marked one), each with its lines, its VAT bases and VAT by
// rate group (basic, reduced, second reduced) and side (input, output), and the
// firm's data. The rate groups are the rates of the working date; from the working
// year 2025 on the print has a template of its own.
class TREP_JUInterneDokladyForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_JUInterneDokladyForm();

  bool FInit(int npTrieda, int npZlozka) override;
  void VFocus() override;
  bool FRun() override;

  // The documents with their VAT columns; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Doklady() const;
  // The lines of those documents; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Polozky() const;

  QRadioButton *rbtAkt = nullptr, *rbtAll = nullptr;
  QString sTyp; // the template's suffix: "_0125" from 2025 on

private:
  // The documents chosen: the current one or the marked ones.
  QList<int> Vybrane() const;
};
