#pragma once
#include "system/core/Currency.h"

#include <QStringList>

struct TREP_MZDPrehladMesUdaje;

// The e-filing XML of the monthly tax statement ("dokument", universal.xsd), one
// element per line indented by two blanks a level, the filer's empty elements by
// three tabs; the form versions from 2019 differ only in the lines below.
class TREP_MZDPrehladMesXml {
public:
  struct TVerzia {
    const char* sSubor; // the word of the file name: "prehlad26"
    const char* sKod;   // the e-filing form code: "PREHLADv26"
    bool bRiadok01a;    // r01a (line 1a)
    bool bRiadok01b;    // the empty r01b
    bool bRiadok08b;    // r08b ("§ 40 ods. 8")
  };
  // PREHLADv26 from 2026, PREHLADv24 (2024 and 2025) without r01b, PREHLADv19 (2019
  // to 2023) also without r01a and r08b.
  static const TVerzia v26, v24, v19;

  static QStringList Riadky(const TREP_MZDPrehladMesUdaje& u, const TVerzia& v);
  // An amount with two decimals and a dot; empty for an amount that is 0.00.
  static QString Suma(const Currency& c);
};
