#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

#include <QString>

// An expression of the dictionary (class 44): the Slovak text vyraz and, as lines,
// its translations, each in one language (jazyk: EN, MA, CZ, NE or FR) that a
// line must name. The report function that translates a text looks it up here.
class TSYS_SlovnikZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 44, nZlozka = 45;

  TSYS_SlovnikZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  // The languages of the translations: code and the text the form's list shows.
  static const TSYS_ComboColumn& Jazyky();

protected:
  bool FAfterReset() override;
  bool FAfterResetPolozka() override;
};
