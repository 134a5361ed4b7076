#pragma once
#include "reports/statements/REP_HlavickaVykazu.h"
#include "reports/statements/REP_RiadkyVykazu.h"

#include <QDate>
#include <QStringList>

// The e-filing files of the statements of single-entry books: the statement of
// income and expenses (UVFO1-12 with every text in a CDATA section, UVFO1-13), of
// assets and liabilities (UVFO2-12 and UVFO2-13, one file) and the financial
// statements (UZFOv14). Every text outside a CDATA section is escaped.
struct TREP_JUHlavicka {
  TREP_HlavickaVykazu firma; // the firm's data and the activity code typed
  int nRok = 0;              // the working year
  QDate dKuDnu;              // the statement date
  QDate dZostavena;          // the day it was drawn up
  int nDruh = 0;             // 0 ordinary, 1 extraordinary, 2 interim
};

QStringList XmlUvfo1(const TREP_JUHlavicka& h, const aCurrency& aRiadky, bool b2013);
QStringList XmlUvfo2(const TREP_JUHlavicka& h, const aCurrency& aZ, const aCurrency& aK);
QStringList XmlUzfo(const TREP_JUHlavicka& h, const aCurrency& aRiadky, const aCurrency& aZ, const aCurrency& aK);
