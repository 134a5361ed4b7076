#pragma once
#include "money/settlements/UCT_VyrovnanieForm.h"

class TUCT_KompZaznam;

// The record form of a compensation document (class 41), which shows its record
// TUCT_KompZaznam: beside the settlement header and the paired invoice
// (TUCT_VyrovnanieForm), the line's operation, typed or chosen from the menu of its
// button ("I - inkaso pohľadávok", "U - úhrada záväzkov"), which decides whether a
// receivable or a payable is offered; a changed operation clears the pairing, and a
// stored line keeps its operation.
class TUCT_KompForm : public TUCT_VyrovnanieForm {
  Q_OBJECT
public:
  TUCT_KompForm();

  bool FRezimPolozka(const QString& sRezim) override;
  void VFocusPolozka() override;
  // The operation changed while the line is edited: its pairing goes.
  void DBOperaciaChange();

  TSYS_DBEdit* DBOperacia = nullptr;
  QMenu* PopupOp = nullptr;

protected:
  bool PlatiPohladavku() override;
};
