#include "accounting/documents/UCT_ZalohyZaznam.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Prepocet.h"
#include "system/data/SYS_RecordRoutines.h"

TSYS_ZaznamPopis TUCT_ZalohyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.zalohy"))
      .Stlpce({QStringLiteral("typ"), QStringLiteral("parznak"), QStringLiteral("prv_riadok"),
               QStringLiteral("d_vystav"), QStringLiteral("datum_kurzu"), QStringLiteral("kurz"),
               QStringLiteral("pocet_meny"), QStringLiteral("suma"), QStringLiteral("suma_cm"),
               QStringLiteral("suma_cerp"), QStringLiteral("suma_cerp_cm"), QStringLiteral("cerp_11"),
               QStringLiteral("cerp_11_cm"), QStringLiteral("dph_11"), QStringLiteral("suma_dph"),
               QStringLiteral("suma_dph_cerp")})
      .Odkaz(QStringLiteral("prv_doklad"))
      .Odkaz(QStringLiteral("partner"))
      .Odkaz(QStringLiteral("dan_doklad"))
      .Odkaz(QStringLiteral("mena"))
      .Odkaz(QStringLiteral("sadzba"))
      // The codes of the advance's side, received advances output VAT and provided
      // ones input VAT, valid on its date; an advance of no type is offered none.
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                             "subjekty.cislo_subjektu AND k.strana = CASE :typ WHEN 'I' THEN 'VYS' WHEN 'U' THEN 'VST' "
                             "ELSE '' END AND EXISTS (SELECT 1 FROM ksz.kody_dph_polozka p WHERE p.cislo_subjektu = "
                             "k.cislo_subjektu AND ") +
                  PlatnyRiadokKoduDPH(QStringLiteral("p"), QStringLiteral(":d_vystav")) + QStringLiteral("))"),
              {}, {QStringLiteral("typ"), QStringLiteral("d_vystav")});
}

TUCT_ZalohyZaznam::TUCT_ZalohyZaznam() {
  Popis = PopisTriedy();
}

bool TUCT_ZalohyZaznam::FKontrola() {
  if (ReferOdkazu(Hlavicka, QStringLiteral("mena")) == SYS_Global->GetHlavnaMena())
    return true;
  try {
    KontrolaKurzu(Pole("kurz").AsCurrency(), Pole("pocet_meny").AsCurrency());
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

KOLMAR_REGISTER_ZAZNAM(TUCT_ZalohyForm, TUCT_ZalohyZaznam);
