/*
 * Shows the folder of VAT control statements and runs its two functions, the XML export and the
 * calculation. Each registered function takes its settings from the parameter dialog in frmParam,
 * checks the dialog's type and passes the work to a static method, which calls TUCT_KVDPHXml or
 * TUCT_NapocetKVDPH.
 */
#include "vat/UCT_KVDPHPrehlad.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "vat/FNC_KVDPHForm.h"
#include "vat/FNC_KVDPHNapocetForm.h"
#include "vat/UCT_KVDPHXml.h"
#include "vat/UCT_KVDPHZaznam.h"
#include "vat/UCT_NapocetKVDPH.h"

TUCT_KVDPHPrehlad::TUCT_KVDPHPrehlad() {
  Vytvor(TUCT_KVDPHZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), {}, 90)
             .Zoznam(QStringLiteral("nazov"), {}, 260)
             .Zoznam(QStringLiteral("druh_vykazu"), {}, 80)
             .Zoznam(QStringLiteral("obdobie_mesiac"), {}, 80)
             .Zoznam(QStringLiteral("obdobie_stvrtrok"), {}, 90)
             .Zoznam(QStringLiteral("obdobie_rok"), {}, 60)
             .Zoznam(QStringLiteral("datum_vytvorenia"), QString::fromUtf8("Dátum vytvorenia"), 90)
             .Zoznam(QStringLiteral("datum_zmeny"), QString::fromUtf8("Dátum zmeny"), 90));
  RegisterFunkcia(nFunkciaExport, [this] { FExportKVDPH(); });
  RegisterFunkcia(nFunkciaNapocet, [this] { FNapocetKVDPH(); });
}

void TUCT_KVDPHPrehlad::FExportKVDPH() {
  // A missing dialog and one of another type both give null here, and the export ends with the
  // exception before anything is written.
  const auto* pDialog = dynamic_cast<const TFNC_KVDPHForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  // The year is the global sRok, not the period of the selected statements: 2020 takes the older
  // writer and 2021 the newer. A text that is not a number converts to 0 and so takes the older
  // one.
  if (SYS_Global->sRok.toInt() < 2021)
    ExportKVDPH2014(*this, *pDialog);
  else
    ExportKVDPH2021(*this, *pDialog);
}

// The two export methods differ in the writer alone; both pass on the window's aSubjekty and the
// dialog's eDane mode.
void TUCT_KVDPHPrehlad::ExportKVDPH2021(const TSYS_PrehladGridForm& prehlad, const TFNC_KVDPHForm& dialog) {
  TUCT_KVDPHXml::Export(TUCT_KVDPHXml::TPisar::Od2021, prehlad.aSubjekty, dialog.EDaneMode());
}

void TUCT_KVDPHPrehlad::ExportKVDPH2014(const TSYS_PrehladGridForm& prehlad, const TFNC_KVDPHForm& dialog) {
  TUCT_KVDPHXml::Export(TUCT_KVDPHXml::TPisar::Pred2021, prehlad.aSubjekty, dialog.EDaneMode());
}

// The same check as in the export, against the calculation's own dialog class.
void TUCT_KVDPHPrehlad::FNapocetKVDPH() {
  const auto* pDialog = dynamic_cast<const TFNC_KVDPHNapocetForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  NapocetKVDPH(*pDialog);
}

void TUCT_KVDPHPrehlad::NapocetKVDPH(const TFNC_KVDPHNapocetForm& dialog) {
  TUCT_NapocetKVDPH::Spusti(dialog.Parametre());
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_KVDPHPrehlad);
