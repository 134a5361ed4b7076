#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <functional>

class TSLU_PrikazyZaznam;
struct TSLU_PrikazData;

// The overview of the payment orders of a folder (class 48) and the host of the
// payment-order functions. Every function runs in the one frame of RunFunkcia; this
// overview's own is function 56, which appends the liabilities marked in its dialog
// to the first marked order.
class TSLU_PrikazyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaVyberZavazkov = 56;
  static constexpr int nFunkciaMzdPrikaz = 79;
  static constexpr int nFunkciaExport = 57, nFunkciaExportSEPA = 128;

  TSLU_PrikazyPrehlad();

  // What a payment-order function reports: when it starts, when it succeeded (empty:
  // nothing), when it failed.
  struct TSpravy {
    QString sZaciatok, sUspech, sNeuspech;
  };
  // The frame of every payment-order function: one transaction around fPraca, which
  // gets an order record of its own (not loaded) and raises what stops it; the start
  // message first, on success the success message; a stop is reported with its text
  // and then the failure message, and everything the run wrote is rolled back, as it
  // is after any failure reported meanwhile. The wait cursor shows meanwhile. True
  // when the run was committed.
  static bool RunFunkcia(const TSpravy& spravy, const std::function<void(TSLU_PrikazyZaznam&)>& fPraca);
  // The first marked order; raises when none is marked.
  int PrvyPrikaz() const;

  // Function 56: a payee row for each liability marked in the dialog, in the order
  // they were marked, appended to the first marked order through its record; each
  // liability's d_prikazu becomes the order's issue date.
  void FVyberZavazkov();
  // Function 79: a new order in the overview's folder with the payroll's payments of
  // the month chosen in the dialog.
  void FMzdPrikaz();
  // Function 57: the first marked order as the file of its payer bank, into the
  // dialog's folder, which the order's own bank account then remembers.
  void FExportPrikazov();
  // Function 128: the first marked order as a SEPA credit transfer, likewise.
  void FExportPrikazovSEPA();

private:
  void Exportuj(const QString& sZaciatok, const QString& sCesta,
                const std::function<bool(const TSLU_PrikazData&)>& fZapis);
};
