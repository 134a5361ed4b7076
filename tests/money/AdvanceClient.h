#pragma once
#include "support/ClientSession.h"
#include "system/core/Currency.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>
#include <memory>

class TSYS_DokladForm;
class TUCT_PosPredForm;

// A monthly VAT payer in 2026 (2025 its first year) whose open VAT period is May,
// working on 14 May, with the control-statement codes set; an input and an output VAT code of 20 %, a foreign currency
// USD and a supplier with a VAT number and a default constant symbol. Provided
// advances are written straight into the register; their tax documents are made
// through the class's record form, headless or shown.
struct TAdvanceClient {
  static constexpr int nTrieda = 29, nZlozka = 400, nZlozkaZaloh = 29;

  TAdvanceClient();

  struct TZaloha {
    const char* sSuma = "100";  // main currency
    const char* sSumaCM = "100"; // the advance's currency
    bool bCudzia = false;        // in USD at 1.2 per unit
    const char* sTyp = "U";
    const char* sCerpane = "0";
  };
  // An advance paid on 10 May 2026 with pairing symbol 2026001; its record number.
  int Zaloha(const TZaloha& z);
  TZaloha Zaloha100() const { return {}; }

  // A new tax document for advance nZaloha (0: none) with one line of VAT code
  // nSadzba (-1: the input code), saved headless; its record number, 0 when
  // refused. The form stays open on it.
  int Doklad(int nZaloha, int nSadzba = -1, const QDate& dVyhotovenia = QDate(2026, 5, 12));
  TSYS_DokladForm& Form();
  // The document is deleted through the class's overview.
  bool Vymaz(int nDoklad);

  // A query's text (bound :d = nDoklad).
  QString Text(const QString& sSql, int nDoklad = 0);
  // "dan_doklad|suma_dph|sadzba" of the advance, amounts with two decimals.
  QString StavZalohy(int nZaloha);
  // The records of folder nZlozka the form's lookup sField offers now, by code.
  QString Ponuka(TUCT_PosPredForm& f, const QString& sField, int nZlozka);
  QString PonukaZaloh(TUCT_PosPredForm& f) { return Ponuka(f, QStringLiteral("zaloha"), nZlozkaZaloh); }

  // A record of folder nZlozka with that code, straight into the register.
  int Zaznam(int nZlozka, const QString& sRefer, int nRok = 2026);
  int KodDPH(const QString& sRefer, const char* sStrana);

  TClientSession s;
  int nZalohy = 0; // advances made so far
  int nKodVst = 0, nKodVys = 0, nPartner = 0, nKonstSym = 0, nUSD = 0;
  std::unique_ptr<TSYS_SubjektForm> pForm;
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
};
