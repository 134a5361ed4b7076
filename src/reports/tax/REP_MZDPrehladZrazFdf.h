#pragma once
#include "reports/tax/REP_MZDPrehladZrazXml.h"

#include <QByteArray>
#include <QString>

// The FDF files that fill the official PDF forms of the quarterly statement of
// withheld tax advances of 2010 to 2012: the statement (its header, the three
// months of the quarter, the requests of sections IV and V) and the request that
// the tax office pay out the bonus and premium differences.
class TREP_MZDPrehladZrazFdf {
public:
  // sPdf: the full path of the form the file fills.
  static QByteArray Prehlad(const TREP_MZDPrehladZrazXml::TUdaje& u, const QString& sPdf);
  static QByteArray Ziadost(const TREP_MZDPrehladZrazXml::TUdaje& u, const QString& sPdf);
};
