#pragma once
#include <QString>

#include <functional>

// The progress window for the time of one piece of work, where the program has one
// (headless runs have none): begun and given its caption on construction, closed on
// destruction, also when the work raised.
class TSYS_Teplomer {
public:
  explicit TSYS_Teplomer(const QString& sCaption);
  ~TSYS_Teplomer();
  TSYS_Teplomer(const TSYS_Teplomer&) = delete;
  TSYS_Teplomer& operator=(const TSYS_Teplomer&) = delete;

  // Of 100. Static, as the steps of a run deep inside it move the one shared window
  // without being handed the object.
  static void Pozicia(int nPos);
  // Item i of n done, of a piece of work that fills nRozsah of the bar from nZaklad
  // on (halves rounded up).
  static void Pozicia(int nZaklad, int nRozsah, int i, int n);
  // The caption of the phase a run has reached, static for the same reason.
  static void Popis(const QString& sCaption);

  // Who follows the phases of the runs (a benchmark timing them) hears every caption
  // a window begins with or Popis sets, and an empty one when a window closes, with
  // or without a window on the screen; empty: nobody.
  static void Sleduj(std::function<void(const QString&)> fSledovatel);
};
