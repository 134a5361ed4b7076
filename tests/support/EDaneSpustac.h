#pragma once
#include <QString>

// The e-filing client's Java launcher as a test stands it in: a script in the
// folder sPriecinok that keeps the arguments it was given, each followed by "|";
// SYS_Global->sDLauncher2Path names it while the object lives.
class TEDaneSpustac {
public:
  explicit TEDaneSpustac(const QString& sPriecinok);
  ~TEDaneSpustac();
  TEDaneSpustac(const TEDaneSpustac&) = delete;
  TEDaneSpustac& operator=(const TEDaneSpustac&) = delete;

  // What the launcher was given, once it has run (waiting up to five seconds);
  // empty when it did not run.
  QString Odovzdane() const;
  // Forgets what it was given, before the next hand-off.
  void Zabudni() const;

private:
  QString Subor() const;
  QString sPriecinok, sOldLauncher;
};
