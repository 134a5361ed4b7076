#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The users' overview: an administrator sees every user with the states of the
// login, any other login only its own user. Users are deleted by function 145
// alone; function 144 brings the login of the first marked user into line.
class QLabel;

class TSYS_UzivateliaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TSYS_UzivateliaPrehlad();
  // The list, and above it the session's login, marked when it is an administrator's.
  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetFilter() override;
  int FGetPanelHeight() override { return 45; }

  void FVytvorenieLoginov();
  void FOdstranenieLoginov();

  QLabel* lblUzivatel = nullptr; // beside "Prihlásený užívateľ:"
};
