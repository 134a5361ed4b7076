#pragma once
#include "invoices/EpohClient.h"

#include <QStringList>

class TUCT_EpohIneZaznam;

// The issued-invoice client (TEpohClient) set up for other receivables, keeping
// double-entry books while it lives: the year's
// other-receivables account 315001, a second receivables account 315002 and the
// revenue accounts 648001 and 602001 the lines are posted to; the control-statement
// codes of the year as sKodyKV gives them (the EPOHINE code at its place, shown when
// the last letter is "A").
struct TEpohIneClient {
  static constexpr int nZlozka = 36;

  explicit TEpohIneClient(bool bPrvyRok = true, const char* sKodyKV = "XX|XX|XX|XX|A1|A1|XX|XX|A");
  ~TEpohIneClient();

  // A new document of the lines (saved line by line), the accounts of its lines set
  // after in the stored lines as aUcty gives them (riadok 1 the first); fHlavicka
  // changes the header first. 0 after a refusal.
  int Doklad(TUCT_EpohIneZaznam& z, const QList<TEpohClient::TRiadok>& aRiadky, const QList<int>& aUcty = {},
             const std::function<void(TUCT_EpohIneZaznam&)>& fHlavicka = {});
  // "line|debit account|credit account|amount|date" of the document's journal lines, sorted.
  QStringList Dennik(int nDoklad);
  QString Stav(int nDoklad);

  TEpohClient t;
  bool bPU = false; // the books kept before
  int nZvlpoh = 0, nUcetDokladu = 0, nVynos648 = 0, nVynos602 = 0;
};
