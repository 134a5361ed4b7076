#pragma once
#include "vat/VatClient.h"

#include <QDate>
#include <memory>

class TUCT_PreddavokForm;

// The VAT payer of the VAT documents' tests, here with May as its open VAT period
// and the control-statement codes set; its partner has a VAT number and a default
// constant symbol, and there is a foreign currency USD. Advances are written
// straight into the register; their tax documents (of provided advances unless
// told otherwise) are made through the class's record form, headless or shown.
struct TAdvanceClient : TVatClient {
  static constexpr int nTrieda = 29, nZlozka = 400, nZlozkaZaloh = 29;
  static constexpr int nTriedaPrijatej = 28, nZlozkaPrijatej = 401;

  // bPrijata: the tax documents are those of received advances.
  explicit TAdvanceClient(bool bPrijata = false);

  struct TZaloha {
    const char* sSuma = "100";  // main currency
    const char* sSumaCM = "100"; // the advance's currency
    bool bCudzia = false;        // in USD at 1.2 per unit
    const char* sTyp = nullptr; // null: the kind of the client's tax documents
    const char* sCerpane = "0";
  };
  // An advance paid on 10 May 2026 with pairing symbol 2026001, coded Z0001, Z0002…;
  // its record number.
  int Zaloha(const TZaloha& z);
  TZaloha Zaloha100() const { return {}; }

  // A new tax document for advance nZaloha (0: none) with one line of VAT code
  // nSadzba (-1: the code of the document's side), saved headless; its record number, 0 when
  // refused. The form stays open on it.
  int Doklad(int nZaloha, int nSadzba = -1, const QDate& dVyhotovenia = QDate(2026, 5, 12));
  // The document is deleted through the class's overview.
  bool Vymaz(int nDoklad);

  // "dan_doklad|suma_dph|sadzba" of the advance, amounts with two decimals.
  QString StavZalohy(int nZaloha);
  // The records of folder nZlozka the form's lookup sField offers now, by code.
  QString Ponuka(TUCT_PreddavokForm& f, const QString& sField, int nZlozka);
  QString PonukaZaloh(TUCT_PreddavokForm& f) { return Ponuka(f, QStringLiteral("zaloha"), nZlozkaZaloh); }

  // The class and folder of the tax documents, and the type of their advances.
  int nTriedaD = nTrieda, nZlozkaD = nZlozka;
  const char* sTypZaloh = "U";

  int nZalohy = 0; // advances made so far
  int nKonstSym = 0, nUSD = 0;
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
};
