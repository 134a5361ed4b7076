#pragma once
#include "support/SharedObjects.h"

#include <QApplication>
#include <optional>

// What every benchmark opens with: the offscreen platform unless another one is
// chosen, the application object and, unless bSpolocne is off (a benchmark of the
// data layer alone), the session's shared objects.
class TBenchApp {
public:
  TBenchApp(int& argc, char** argv, bool bSpolocne = true);

private:
  // Chooses the platform before the application object exists.
  struct TPlatforma {
    TPlatforma();
  } platforma;
  QApplication app;
  std::optional<TSharedObjects> spolocne;
};
