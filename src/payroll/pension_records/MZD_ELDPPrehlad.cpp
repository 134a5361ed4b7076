/*
 * Lists the sheets in a grid built from the record's own description and starts the two functions:
 * one makes a sheet from the dialog's answers, the other exports the marked sheets.
 */
#include "payroll/pension_records/MZD_ELDPPrehlad.h"

#include "payroll/pension_records/FNC_MzdVytvorELDPForm.h"
#include "payroll/pension_records/MZD_ELDPZaznam.h"
#include "payroll/pension_records/MZD_ExportELDP.h"
#include "payroll/pension_records/MZD_VytvorenieELDP.h"
#include "system/core/runtime/SYS_Error.h"

TMZD_ELDPPrehlad::TMZD_ELDPPrehlad() {
  setObjectName(QStringLiteral("MZD_ELDPPrehlad"));
  Vytvor(TMZD_ELDPZaznam::PopisTriedy());
  RegisterFunkcia(nFunkciaVytvorenie, [this] { FVytvorenieELDP(); });
  RegisterFunkcia(nFunkciaExport, [this] { FExportELDP(); });
}

void TMZD_ELDPPrehlad::FVytvorenieELDP() {
  // The answers are read from the creation dialog held in frmParam; with none there, or a form of
  // another type, the function stops with an error before anything is made.
  auto* pDialog = dynamic_cast<TFNC_MzdVytvorELDPForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  TMZD_VytvorenieELDP::Vytvor(pDialog->Pracovnik(), pDialog->ZmluvaText(), pDialog->DatumOdoslania());
}

void TMZD_ELDPPrehlad::FExportELDP() {
  // Numbers of zero or below are left out. The order of the rest is kept, and the first one
  // matters: it supplies the employer, sending date and contact of the file.
  QList<int> aZaznamy;
  for (int n : aSubjekty)
    if (n > 0)
      aZaznamy.append(n);
  TMZD_ExportELDP::Exportuj(aZaznamy);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_ELDPPrehlad);
