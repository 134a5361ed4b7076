#pragma once
#include "invoices/EpohClient.h"

#include <QDate>
#include <QString>

class TUCT_PokladnaZaznam;

// The issued invoices' client in a year after 2025 (June its open VAT period,
// working date 15 June 2026) with two cash desks saved through their record form,
// each with the folder of its documents: "01" in euro, opened with 500.00, and
// "02" in Czech koruna, opened with 2 500.00 CZK worth 100.00. Cash documents are
// saved headless through their record.
struct TPokladnaClient : TEpohClient {
  TPokladnaClient();

  // A new document of folder nZlozka dated 15 June 2026 of type sTyp, reset only.
  bool Doklad(TUCT_PokladnaZaznam& z, int nZlozka, const char* sTyp = "P");
  struct TRiadok {
    const char* sOperacia = "+";
    const char* sSuma = "100"; // in the document's currency
    bool bDPH = false;         // with the 20 % output code (input code on an expenditure)
    const char* sParznak = "";
  };
  // A new line of the document held by z with the values of r, not saved.
  bool Riadok(TUCT_PokladnaZaznam& z, const TRiadok& r);
  // A document of folder nZlozka saved line by line; 0 when refused.
  int Uloz(int nZlozka, const char* sTyp, const QList<TRiadok>& aRiadky);
  // "suma_dokl|suma_dokl_cm" of the stored document, two decimals.
  QString Sumy(int nDoklad);
  // "riadok|text|op|suma_r|suma_r_cm" of the stored lines, by line number.
  QStringList Riadky(int nDoklad);

  int nPokladnaEUR = 0, nPokladnaCZK = 0, nZlozkaEUR = 0, nZlozkaCZK = 0, nKodVST20 = 0;
};
