#pragma once
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"

#include <memory>

class TSYS_MainForm;
class TSYS_PrehladGridForm;

// The main window of a test client's database, the client chosen as the user
// chooses it, by the test administrator; the program folder holds the script library.
struct THlavneOkno {
  explicit THlavneOkno(const TTestClientDatabase& db);
  ~THlavneOkno();
  // The overview of the window that opening folder nZlozka in the menu tree left on top.
  TSYS_PrehladGridForm* Otvor(int nZlozka);

  TTempHome home;
  std::unique_ptr<TSYS_MainForm> form;
};
