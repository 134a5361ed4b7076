#pragma once
#include "system/core/runtime/SYS_ProgressPanel.h"

#include <QPointer>
#include <QStatusBar>

class QProgressBar;

// The progress panel of the main window's status bar: the fourth panel (index 3,
// counted from the left) when it is a progress bar. Any other status bar is left
// alone.
class TSYS_StatusProgress : public TSYS_ProgressPanel {
public:
  explicit TSYS_StatusProgress(QStatusBar* pBar) : pStatusBar(pBar) {}

  void BeginProgress(int nMax) override;
  void SetPosition(int nPos) override;
  void EndProgress() override;

  // A progress panel for the status bar: one orange for all levels, percentage hidden.
  static QProgressBar* NewPanel(QWidget* parent = nullptr);

private:
  QProgressBar* Panel() const;
  QPointer<QStatusBar> pStatusBar;
};
