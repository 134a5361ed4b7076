#pragma once

// The progress panel of the main window's status bar, driven through the session
// object by the script runner, list downloads and closing steps. The window layer
// implements it; a status bar whose progress panel is missing does nothing.
class TSYS_ProgressPanel {
public:
  virtual ~TSYS_ProgressPanel() = default;
  virtual void BeginProgress(int nMax) = 0; // maximum nMax, position 0, percentage shown
  virtual void SetPosition(int nPos) = 0;
  virtual void EndProgress() = 0;           // position 0, maximum 100, percentage hidden
};
