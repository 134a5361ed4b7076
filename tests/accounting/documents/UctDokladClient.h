#pragma once
#include "support/ClientSession.h"
#include "support/SampleModule.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QDate>
#include <QVariant>
#include <memory>

class TSMP_UctDokladForm;

// A client with the sample accounting documents, the currencies EUR (main), CZK,
// HUF and USD, a monthly VAT payer in 2026 whose open period is January, and the
// delivered output-VAT code of the basic rate (23 % from 2025).
struct TUctDokladClient {
  TUctDokladClient();

  // A new document in currency sMena at the rate given, dated 16 March 2026, with
  // one line of nSadzba (0: none) and the amount in the document's currency (and
  // in the main currency for a main-currency document), saved. The form stays
  // open on the saved line; 0 when the save failed.
  struct TRiadok {
    int nSadzba = 0;
    const char* sSumaCM = "0";
    const char* sSuma = "0";
    bool bPlatba = false;
    int nParovy = 0;
  };
  int Doklad(const QString& sMena, const char* sKurz, const TRiadok& riadok);
  // The form of the last Doklad.
  TSMP_UctDokladForm& Form();
  // A text of the database, for comparisons.
  QString Text(const QString& sSql, int nDoklad);
  // Unpaid amounts of a document, as an invoice keeps them.
  void Neuhradene(int nDoklad, const char* sSuma, const char* sSumaCM);
  void Kurz(const QString& sMena, const QDate& d, const char* sKurz);

  TClientSession s;
  int nKod = 0;
  int nPartner = 0;
  std::unique_ptr<TSYS_SubjektForm> pForm;
};
