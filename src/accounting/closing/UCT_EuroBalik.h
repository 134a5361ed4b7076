#pragma once
#include <QString>

// The bundle of the euro conversion scripts: an outside component beside the
// program (a binary Qt resource file), not part of the program. It holds the
// scripts "prep1" to "prep11", each a UTF-8 SQL script whose batches end at "GO"
// lines. The bundle is mapped into memory while the object lives and the scripts
// are read from there: nothing is written to a file, so no other process can change
// a script between its writing and its run.
class TUCT_EuroBalik {
public:
  explicit TUCT_EuroBalik(const QString& sSubor);
  ~TUCT_EuroBalik();
  TUCT_EuroBalik(const TUCT_EuroBalik&) = delete;
  TUCT_EuroBalik& operator=(const TUCT_EuroBalik&) = delete;

  // The program folder's bundle, "euro.rcc".
  static QString Subor();
  // Script "prep" + n; raises EKolmar "Interná chyba - " + the cause + " !" when the
  // bundle could not be loaded or holds no such script.
  QString Skript(int n) const;

  static constexpr int nSkriptov = 11;

private:
  QString sSubor, sKoren;
  bool bNacitany = false;
};
