#pragma once
#include <QStringList>

struct TREP_MZDHlasenieDanUdaje;

// The e-filing XML of the annual tax statement ("dokument" without attributes),
// one element per line indented by two blanks a level: the header, parts I to III
// of the reviewed amounts, parts IV and V in pages of two employees' columns (a
// page's empty column filled with empty pairs; an empty part still has its page),
// each employee's children list at the left margin after the column, and the
// request to refund an overpayment (row 10).
class TREP_MZDHlasenieDanXml {
public:
  struct TVerzia {
    const char* sKod; // the e-filing form code: "HLASENIEv23"
  };
  // HLASENIEv23, from 2023.
  static const TVerzia v23;

  static QStringList Riadky(const TREP_MZDHlasenieDanUdaje& u, const TVerzia& v);
  // The pages of a part of n employees: half of them, rounded up, at least one.
  static int Strany(qsizetype n);
};
