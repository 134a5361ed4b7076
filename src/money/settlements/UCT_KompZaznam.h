#pragma once
#include "money/settlements/UCT_VyrovnanieZaznam.h"

// A compensation (set-off) document (class 41), wherever it is saved: receivables
// of the firm set off against its payables without money moving. Every line either
// collects a receivable (operation "I") or pays a payable ("U"), paired with the
// invoice, advance invoice or other receivable or payable it settles.
//
// Beside what every settlement document does (TUCT_VyrovnanieZaznam): a new line
// takes the partner of the document's stored line 1; a line needs a valid
// operation before anything else; a line paired with an advance invoice keeps an
// advance record of its operation's type, and a line whose advance was drawn from or
// got a tax document is neither changed nor deleted. After a save whose collections
// and payments differ the user is told the two totals: posting needs them equal,
// saving does not.
class TUCT_KompZaznam : public TUCT_VyrovnanieZaznam {
public:
  static constexpr int nTrieda = 41;

  TUCT_KompZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The totals of the "I" and the "U" lines of stored document nDoklad.
  static std::pair<Currency, Currency> Sumy(int nDoklad);

protected:
  QString OperaciaRiadku() override { return PoleRiadku("OPERACIA").AsString().trimmed(); }
  QString ChybaPrepoctu() const override;
  bool PredUhradou() override;
  bool PoUhrade(const TPlatenyDoklad* pParovy) override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FAfterUpdate() override;
  bool FBeforeDeletePolozkaInTrans() override;
  // A document deleted by code goes as one deleted through its overview.
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  // Document nDoklad may go: none of its lines made an advance that was drawn from or
  // got a tax document (read before the deletion's transaction); false after a
  // reported refusal.
  static bool MozeVymazat(int nDoklad);
  // The advance and payment records of every line of document nDoklad go, in line
  // order; false after a reported failure (the caller's transaction rolls back).
  static bool VymazRiadky(int nDoklad);
};
