/*
 * Connects the payroll overview to the engine: the constructor binds four function numbers to
 * methods, and each method runs one job. Such a method takes its input from the dialog in frmParam
 * and tests its type first; with another dialog, or none, it sets an error and starts no job. The
 * computation goes through Variant, which maps working year and payroll month to one of four paths
 * served by three classes. Each computing object lives for a single call, so the overview keeps
 * nothing of a run.
 */
#include "payroll/engine/MZD_VypocetPrehlad.h"

#include "payroll/closing/FNC_MzdObdobieForm.h"
#include "payroll/closing/FNC_MzdUzavRokForm.h"
#include "payroll/engine/FNC_MzdVypocetForm.h"
#include "payroll/engine/MZD_UvazokZaznam.h"
#include "payroll/closing/MZD_UzavierkaMesiaca.h"
#include "payroll/closing/MZD_UzavierkaRoka.h"
#include "payroll/engine/MZD_VypocetMiezd2022.h"
#include "payroll/engine/MZD_VypocetMiezd2023.h"
#include "payroll/engine/MZD_VypocetMiezd2026.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QAction>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMZD_VypocetPrehlad::TMZD_VypocetPrehlad() {
  Vytvor(TMZD_UvazokZaznam::PopisUpozornenia(S("ksz.mzd_vypocet")));
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  // The handlers capture this, so they may be called only while the overview exists.
  RegisterFunkcia(nFunkciaVypocet, [this] { FVypocetMiezd(); });
  RegisterFunkcia(nFunkciaUzavierka, [this] { FUzavierkaMesiaca(); });
  RegisterFunkcia(nFunkciaZrusenie, [this] { FZrusenieUzavierky(); });
  RegisterFunkcia(nFunkciaRocna, [this] { FRocnaUzavierkaMiezd(); });
}

// The tests go from the newest year down and the first match decides, so their order matters. The
// month counts in 2022 alone: 2025 gives V2023 in any month, 2022 with month 3 gives V2022, with
// month 2 V2021, as does December 2021.
TMZD_VypocetPrehlad::TVariant TMZD_VypocetPrehlad::Variant(int nRok, int nMesiac) {
  if (nRok >= 2026)
    return TVariant::V2026;
  if (nRok >= 2023)
    return TVariant::V2023;
  if (nRok == 2022 && nMesiac >= 3)
    return TVariant::V2022;
  return TVariant::V2021;
}

void TMZD_VypocetPrehlad::FVypocetMiezd() {
  // The cast gives null for an empty frmParam as well as for a dialog of another type, so both end
  // in the error branch.
  const auto* pDialog = dynamic_cast<const TFNC_MzdVypocetForm*>(frmParam.get());
  if (pDialog) {
    const int nMesiac = GetMzdyMesiac();
    // The switch has no default: a new TVariant value needs its own case here, or its months would
    // compute nothing. A year text that is not a number converts to 0 and so selects V2021.
    switch (Variant(SYS_Global->sRok.toInt(), nMesiac)) {
    case TVariant::V2026:
      VypocetMiezd2026(*pDialog);
      break;
    case TVariant::V2023:
      VypocetMiezd2023(*pDialog);
      break;
    case TVariant::V2022:
      VypocetMiezd2022(*pDialog);
      break;
    case TVariant::V2021:
      VypocetMiezd2021(*pDialog);
      break;
    }
  } else {
    SYS_Error->SetFail(S("Objekt nie je implementovaný !"));
  }
  // The dashboard shows the count of employees not computed: it is told whatever
  // the computation's outcome.
  if (SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->StavKlienta();
}

void TMZD_VypocetPrehlad::VypocetMiezd2026(const TFNC_MzdVypocetForm& dialog) {
  TMZD_VypocetMiezd2026().Vypocitaj(dialog.Parametre());
}

void TMZD_VypocetPrehlad::VypocetMiezd2023(const TFNC_MzdVypocetForm& dialog) {
  TMZD_VypocetMiezd2023().Vypocitaj(dialog.Parametre());
}

void TMZD_VypocetPrehlad::VypocetMiezd2022(const TFNC_MzdVypocetForm& dialog) {
  // One class serves both 2022 variants; false selects the rules from March 2022, true those up to
  // February 2022.
  TMZD_VypocetMiezd2022(false).Vypocitaj(dialog.Parametre());
}

void TMZD_VypocetPrehlad::VypocetMiezd2021(const TFNC_MzdVypocetForm& dialog) {
  TMZD_VypocetMiezd2022(true).Vypocitaj(dialog.Parametre());
}

// The closings run only with their dialog, which stamps the month.
void TMZD_VypocetPrehlad::FUzavierkaMesiaca() {
  // The month closed is the one held by the dialog; it is not read again here.
  if (const auto* d = dynamic_cast<const TFNC_MzdObdobieForm*>(frmParam.get()))
    TMZD_UzavierkaMesiaca::Uzavri(d->nAktMes);
  else
    SYS_Error->SetFail(S("Objekt nie je implementovaný !"));
}

void TMZD_VypocetPrehlad::FZrusenieUzavierky() {
  if (const auto* d = dynamic_cast<const TFNC_MzdObdobieForm*>(frmParam.get()))
    TMZD_UzavierkaMesiaca::Zrus(d->nAktMes);
  else
    SYS_Error->SetFail(S("Objekt nie je implementovaný !"));
}

void TMZD_VypocetPrehlad::FRocnaUzavierkaMiezd() {
  // The dialog's presence alone is required, as the year closing takes no value from it.
  if (dynamic_cast<const TFNC_MzdUzavRokForm*>(frmParam.get()))
    TMZD_UzavierkaRoka::Uzavri();
  else
    SYS_Error->SetFail(S("Objekt nie je implementovaný !"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_VypocetPrehlad);
