#pragma once
#include "vat/VatClient.h"

#include <QDate>
#include <memory>

class TUCT_PosPredForm;

// The VAT payer of the VAT documents' tests, here with May as its open VAT period
// and the control-statement codes set; its partner has a VAT number and a default
// constant symbol, and there is a foreign currency USD. Provided advances are
// written straight into the register; their tax documents are made through the
// class's record form, headless or shown.
struct TAdvanceClient : TVatClient {
  static constexpr int nTrieda = 29, nZlozka = 400, nZlozkaZaloh = 29;

  TAdvanceClient();

  struct TZaloha {
    const char* sSuma = "100";  // main currency
    const char* sSumaCM = "100"; // the advance's currency
    bool bCudzia = false;        // in USD at 1.2 per unit
    const char* sTyp = "U";
    const char* sCerpane = "0";
  };
  // An advance paid on 10 May 2026 with pairing symbol 2026001, coded Z0001, Z0002…;
  // its record number.
  int Zaloha(const TZaloha& z);
  TZaloha Zaloha100() const { return {}; }

  // A new tax document for advance nZaloha (0: none) with one line of VAT code
  // nSadzba (-1: the input code), saved headless; its record number, 0 when
  // refused. The form stays open on it.
  int Doklad(int nZaloha, int nSadzba = -1, const QDate& dVyhotovenia = QDate(2026, 5, 12));
  // The document is deleted through the class's overview.
  bool Vymaz(int nDoklad);

  // "dan_doklad|suma_dph|sadzba" of the advance, amounts with two decimals.
  QString StavZalohy(int nZaloha);
  // The records of folder nZlozka the form's lookup sField offers now, by code.
  QString Ponuka(TUCT_PosPredForm& f, const QString& sField, int nZlozka);
  QString PonukaZaloh(TUCT_PosPredForm& f) { return Ponuka(f, QStringLiteral("zaloha"), nZlozkaZaloh); }

  int nZalohy = 0; // advances made so far
  int nKonstSym = 0, nUSD = 0;
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
};
