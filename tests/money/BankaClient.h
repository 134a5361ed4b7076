#pragma once
#include "invoices/EpohClient.h"

#include <QDate>
#include <QString>

class TUCT_BankaZaznam;

// The issued invoices' client in a year after 2025 (June its open VAT period,
// working date 15 June 2026) with two own bank accounts saved through their record
// form, each with the folder of its statements: "01" in euro, opened with
// 1 000.00, and "02" in Czech koruna, opened with 25 000.00 CZK worth 1 000.00.
// Statements are saved headless through their record.
struct TBankaClient : TEpohClient {
  TBankaClient();

  // A new statement of folder nZlozka dated dDatum, its statements built (reset only);
  // a foreign one at 25 units of its currency to the euro of that date.
  bool Vypis(TUCT_BankaZaznam& z, int nZlozka, const QDate& dDatum = QDate(2026, 6, 15));
  struct TRiadok {
    const char* sOperacia = "+";
    const char* sSuma = "100"; // in the statement's currency
    const char* sParznak = "";
    bool bPartner = false;
    QDate dDatum = QDate(2026, 6, 15);
  };
  // A new line of the statement held by z with the values of r, not saved.
  bool Riadok(TUCT_BankaZaznam& z, const TRiadok& r);
  // "prijem|vydaj|prijem_cm|vydaj_cm" of the stored statement, two decimals.
  QString Sumy(int nVypis);

  int nUcetEUR = 0, nUcetCZK = 0, nZlozkaEUR = 0, nZlozkaCZK = 0;
};
