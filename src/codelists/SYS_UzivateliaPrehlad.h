#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The users' overview: an administrator sees every user with the states of the
// login, any other login only its own user. Users are deleted by function 145
// alone; function 144 brings the login of the first marked user into line.
class TSYS_UzivateliaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TSYS_UzivateliaPrehlad();
  QString FGetFilter() override;
  int FGetPanelHeight() override { return 45; }

  void FVytvorenieLoginov();
  void FOdstranenieLoginov();
};
