#pragma once
#include "support/ClientSession.h"
#include "support/SampleOverviews.h"

#include <QStringList>

// A client with the sample partners (class 9001, folder 9001), the same partners
// kept with a change history (class 11, folders 9011 and 9012), and
// documents kept by years (class 21, folder 9021 and folder 9022 not on offer). Years 2026 (working year)
// and 2027 are open, 2025 is closed.
struct TOperations : TClientSession {
  static constexpr int nPartneri = 9001;
  static constexpr int nHistoria = 11;
  static constexpr int nDoklady = 21;
  static constexpr int nZlozkaDokladov = 9021;

  TOperations();
  // A partner of folder nZlozka (9001, 9011 or 9012) with code sRefer; its record number.
  int AddPartner(int nZlozka, const QString& sRefer, const QString& sObec = QStringLiteral("Nitra"));
  // A document of folder 9021 in year nRok.
  int AddDoklad(int nRok, const QString& sRefer, const QString& sPoznamka = QStringLiteral("nákup"));
  bool Exists(int nCislo);
  // The codes of the register rows of the folder, in code order, "rok:refer".
  QStringList Codes(int nZlozka);
  qint64 Count(const QString& sSql);
};

// The list of class 21 documents.
class TTestDokladPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TTestDokladPrehlad();
};
