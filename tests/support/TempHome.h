#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary program folder: KOLMARX_HOME and SYS_Global->sExePath point at it
// while the object lives.
class TTempHome {
public:
  TTempHome();
  ~TTempHome();
  QString Path() const; // with a trailing "/"
  QString File(const QString& sName) const { return Path() + sName; }

private:
  QTemporaryDir dir;
  QString sOldExePath;
};
