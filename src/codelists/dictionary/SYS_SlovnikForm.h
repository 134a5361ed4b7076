#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class QWidget;

// The record form of an expression of the dictionary with its translation lines
// (TSYS_SlovnikZaznam says what it is).
class TSYS_SlovnikForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TSYS_SlovnikForm();

  void VFocus() override;
  void VFocusPolozka() override;

  QWidget *DBVyraz = nullptr, *DBJazyk = nullptr;
};
