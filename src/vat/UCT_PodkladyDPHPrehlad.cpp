/*
 * Builds the overview of VAT working papers from the record's own description with the list
 * columns added, and ties function 130 to the computation. The function takes the input from the
 * parameter dialog, and the computation does the storing.
 */
#include "vat/UCT_PodkladyDPHPrehlad.h"

#include "vat/FNC_PodkladyDPHNapocetForm.h"
#include "vat/UCT_NapocetPodkladovDPH.h"
#include "vat/UCT_PodkladyDPHZaznam.h"

TUCT_PodkladyDPHPrehlad::TUCT_PodkladyDPHPrehlad() {
  setWindowTitle(QStringLiteral("Podklady pre DPH"));
  Vytvor(TUCT_PodkladyDPHZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 70)
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo výkazu"), 100)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Popis"), 300)
             .Zoznam(QStringLiteral("druh_vykazu"), QStringLiteral("Druh"), 80)
             .Zoznam(QStringLiteral("obdobie_mesiac"), QStringLiteral("Mesiac"), 80)
             .Zoznam(QStringLiteral("obdobie_stvrtrok"), QStringLiteral("Štvrťrok"), 80)
             .Zoznam(QStringLiteral("obdobie_rok"), QStringLiteral("Rok"), 50)
             .Zoznam(QStringLiteral("datum_vytvorenia"), QStringLiteral("Vytvorené"), 80)
             .Zoznam(QStringLiteral("datum_zmeny"), QStringLiteral("Zmenené"), 80)
             .Zoznam(QStringLiteral("datum_uhrad"), QStringLiteral("Úhrady k"), 80));
  RegisterFunkcia(130, [this] { FNapocetPodkladovDPH(); });
}

void TUCT_PodkladyDPHPrehlad::FNapocetPodkladovDPH() {
  // The dialog must be a TFNC_PodkladyDPHNapocetForm: the cast to a reference throws std::bad_cast
  // for another form. The result of Spusti is not read, as it reports through SYS_Error itself.
  TUCT_NapocetPodkladovDPH::Spusti(dynamic_cast<const TFNC_PodkladyDPHNapocetForm&>(*frmParam).Vstup());
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_PodkladyDPHPrehlad);
