#include "accounting/documents/UCT_ZalohyZaznam.h"

#include "accounting/documents/UCT_Kurz.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Prepocet.h"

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
      .Odkaz(QStringLiteral("sadzba"));
}

TUCT_ZalohyZaznam::TUCT_ZalohyZaznam() {
  Popis = PopisTriedy();
}

bool TUCT_ZalohyZaznam::FKontrola() {
  if (JeHlavnaMena(Pole("mena").AsInteger()))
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
