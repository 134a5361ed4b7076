#pragma once
#include <QString>

// What the report host and the report functions need of the report dialog now
// running. The dialog base of the report launcher derives from it.
class TSYS_ReportDialog {
public:
  virtual ~TSYS_ReportDialog() = default;
  // The two-letter language of a print in another language, the first two letters
  // of the dialog's language choice; empty for a dialog without one.
  virtual QString Jazyk() const { return QString(); }
};
