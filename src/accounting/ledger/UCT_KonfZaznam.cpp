#include "accounting/ledger/UCT_KonfZaznam.h"

TSYS_ZaznamPopis TUCT_KonfZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.vysledovka_suvaha_hlavicka"))
      .Stlpce({QStringLiteral("popis"), QStringLiteral("typ"), QStringLiteral("riadok"), QStringLiteral("suctovy"),
               QStringLiteral("zvyrazneny"), QStringLiteral("aktivum")});
}

TUCT_KonfZaznam::TUCT_KonfZaznam() {
  Popis = PopisTriedy();
  PopisPolozky = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.vysledovka_suvaha_polozka"))
                     .Stlpce({QStringLiteral("korekcia"), QStringLiteral("podla_strany"), QStringLiteral("suc_riad"),
                              QStringLiteral("znamienko")})
                     .Odkaz(QStringLiteral("ucet"));
}

KOLMAR_REGISTER_ZAZNAM(TUCT_KonfVysForm, TUCT_KonfZaznam);
KOLMAR_REGISTER_ZAZNAM(TUCT_KonfSuvForm, TUCT_KonfZaznam);
KOLMAR_REGISTER_ZAZNAM(TUCT_KonfZavierkaForm, TUCT_KonfZaznam);
