#pragma once
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_ProgressPanel.h"

#include <QStringList>

// The status-bar progress panel as the main window has it, set on the session for
// its lifetime and recording what it was told: "B<max>", "P<position>", "E".
class TProgressRecorder : public TSYS_ProgressPanel {
public:
  TProgressRecorder() : pOld(SYS_Global->pProgress) { SYS_Global->SetProgress(this); }
  ~TProgressRecorder() override { SYS_Global->SetProgress(pOld); }
  TProgressRecorder(const TProgressRecorder&) = delete;
  TProgressRecorder& operator=(const TProgressRecorder&) = delete;

  void BeginProgress(int nMax) override { aKroky << QStringLiteral("B%1").arg(nMax); }
  void SetPosition(int nPos) override { aKroky << QStringLiteral("P%1").arg(nPos); }
  void EndProgress() override { aKroky << QStringLiteral("E"); }

  QStringList aKroky;

private:
  TSYS_ProgressPanel* pOld;
};
