#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the general ledger (class 25, folder 24) of the working year and
// its functions: the take-over of journal movements (5, TUCT_PrevzatiePohybov), the
// opening receivables and payables (48), the check of the opening balances (49), the
// opening of the following year (50), the reset of window layouts (108), the removal
// of all-zero rows (119), and the annual (47) and interim (120) closings. The
// closings are built on the ledger (accounting/closing), so they register their
// handlers in the shared function table themselves. Each runs in one transaction
// of its own and either completes or leaves nothing. New and Delete are offered
// only while the previous year's annual closing stands at step 7.
class TUCT_MsucPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_MsucPrehlad();

  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetDataField() override { return QStringLiteral("refer"); }

  static constexpr int nFunkciaPocStav = 48, nFunkciaKontrola = 49, nFunkciaOtvorenie = 50,
                       nFunkciaNastavenieOkien = 108, nFunkciaUprava = 119;

  // Function 48: the unpaid amounts of the previous year's issued invoices become
  // opening debits of the customers account, those of received invoices opening
  // credits of the suppliers account, a ledger row per partner, pairing symbol and
  // invoice. Refused when the rows of an earlier run are there already.
  void FPrevzatiePocStavu();
  // Function 49: the opening debit and credit of the year agree; writes nothing.
  void FKontrolaHlavnejKnihy();
  // Function 119: deletes the year's rows whose amounts are all zero.
  void FUpravaHlavnejKnihy();

  // The carry-over of the statement layouts (TUCT_KonfPrenos), which the year
  // closings call there.
  static bool FKopirujKonfVysSuv();
  static bool FKopirujKonfZavierky();
};
