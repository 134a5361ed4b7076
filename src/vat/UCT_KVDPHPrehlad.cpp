#include "vat/UCT_KVDPHPrehlad.h"

#include "system/core/SYS_Error.h"
#include "vat/FNC_KVDPHNapocetForm.h"
#include "vat/UCT_KVDPHZaznam.h"
#include "vat/UCT_NapocetKVDPH.h"

TUCT_KVDPHPrehlad::TUCT_KVDPHPrehlad() {
  Vytvor(TUCT_KVDPHZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("cislo_subjektu")).Skryty()
             .Zoznam(QStringLiteral("refer"), {}, 90)
             .Zoznam(QStringLiteral("nazov"), {}, 260)
             .Zoznam(QStringLiteral("druh_vykazu"), {}, 80)
             .Zoznam(QStringLiteral("obdobie_mesiac"), {}, 80)
             .Zoznam(QStringLiteral("obdobie_stvrtrok"), {}, 90)
             .Zoznam(QStringLiteral("obdobie_rok"), {}, 60)
             .Zoznam(QStringLiteral("podklady_dph_refer"), QStringLiteral("Podklady DPH"), 100)
             .Zoznam(QStringLiteral("datum_vytvorenia"), {}, 90));
  RegisterFunkcia(nFunkciaNapocet, [this] { FNapocetKVDPH(); });
}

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
