#pragma once
#include "reports/tax/REP_MZDPrehladMesUdaje.h"

#include <QByteArray>
#include <QString>

// The FDF files that fill the PDF forms of the monthly tax statement of 2012: the
// first page, the employee pages of part V (four employees a page, thirty pages a
// file, each file over its own copy of the page form) and the closing page.
class TREP_MZDPrehladMesFdf {
public:
  // sPdf: the full path of the form the file fills.
  static QByteArray PrvaStrana(const TREP_MZDPrehladMesUdaje& u, const QString& sPdf);
  // The file of the pages from nPrva (from 1) on, at most thirty.
  static QByteArray Zamestnanci(const TREP_MZDPrehladMesUdaje& u, int nPrva, const QString& sPdf);
  static QByteArray Potvrdenie(const TREP_MZDPrehladMesUdaje& u, const QString& sPdf);

  static constexpr int nStranSuboru = 30;
};
