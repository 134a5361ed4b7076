#pragma once
#include "system/core/numbers_dates/Currency.h"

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
    // The versions before 2019: PREHLADv16 with the tax office in the header, the
    // dated row 8, the requests of the bonus and the premium and the account in
    // four parts; Prehlad-13 besides with its own header (split phones, the
    // preparer inside it) and the two request blocks as parts III and IV.
    // Prehlad-12 is Prehlad-13 in CDATA sections, with the count of part V's pages
    // and employees in the header and part V after part IV.
    enum class TTvar { Od2019, V16, V13, V12 };
    TTvar nTvar = TTvar::Od2019;
  };
  // PREHLADv26 from 2026, PREHLADv24 (2024 and 2025) without r01b, PREHLADv19 (2019
  // to 2023) also without r01a and r08b.
  static const TVerzia v26, v24, v19, v16, v13, v12;
  // Part V's pages: four employees a page.
  static int StranyCast5(qsizetype nZamestnancov) { return int((nZamestnancov + 3) / 4); }

  static QStringList Riadky(const TREP_MZDPrehladMesUdaje& u, const TVerzia& v);
  // An amount with two decimals and a dot; empty for an amount that is 0.00.
  static QString Suma(const Currency& c);
  // A phone as Prehlad-13 splits it: the text before the first "/" and at most
  // eight characters after it without blanks (no "/": an empty prefix and the
  // first eight characters).
  static std::pair<QString, QString> Telefon(const QString& s);
};
