/*
 * Sets up the columns of the exchange-rate overview and attaches the import function to it. The
 * function takes source, file and quietness from its dialog and leaves the work to TCIS_KurzyECB.
 */
#include "codelists/money/CIS_KurzPrehlad.h"

#include "codelists/money/CIS_KurzZaznam.h"
#include "codelists/money/CIS_KurzyECB.h"
#include "codelists/money/FNC_ImportKurzuECBForm.h"
#include "system/core/runtime/SYS_Error.h"

TCIS_KurzPrehlad::TCIS_KurzPrehlad() {
  Vytvor(TCIS_KurzZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("datum_kurzu"), QStringLiteral("Dátum kurzu"), 90)
             .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 60)
             .Zoznam(QStringLiteral("mena_nazov"), QStringLiteral("Názov meny"), 200)
             .Zoznam(QStringLiteral("pocet_meny"), QStringLiteral("Počet meny"), 80)
             .Zoznam(QStringLiteral("kurz"), QStringLiteral("Kurz"), 100));
  RegisterFunkcia(nFunkciaImportECB, [this] { FImportKurzuECB(); });
}

void TCIS_KurzPrehlad::FImportKurzuECB() {
  // The cast gives null both when there is no dialog and when it is of another class; either way
  // the import does not start.
  auto* pDialog = dynamic_cast<TFNC_ImportKurzuECBForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const bool bTicho = pDialog->BezSpravy();
  // Set before the import runs, so the choice already holds when the run fails.
  pDialog->bShowNoError = !bTicho;
  TCIS_KurzyECB::Importuj(pDialog->Zdroj(), pDialog->Subor(), bTicho);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_KurzPrehlad);
