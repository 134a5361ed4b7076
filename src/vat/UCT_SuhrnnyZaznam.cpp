#include "vat/UCT_SuhrnnyZaznam.h"

TSYS_ZaznamPopis TUCT_SuhrnnyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.suhrnny_vykaz"))
      .Odkaz(QStringLiteral("prv_doklad"), QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"),
             {QStringLiteral("refer")})
      .Popis(QStringLiteral("Prvotný doklad"))
      .Stlpec(QStringLiteral("v_dic"))
      .Popis(QStringLiteral("Vlastné DIČ"))
      .Stlpec(QStringLiteral("v_icdph"))
      .Popis(QStringLiteral("Vlastné IČ DPH"))
      .Stlpec(QStringLiteral("p_dic"))
      .Popis(QStringLiteral("Partnerovo DIČ"))
      .Stlpec(QStringLiteral("p_icdph"))
      .Popis(QStringLiteral("Partnerovo IČ DPH"))
      .Stlpec(QStringLiteral("trojstranny"))
      .Popis(QStringLiteral("Kód"))
      .Stlpec(QStringLiteral("suma"))
      .Popis(QStringLiteral("Suma"))
      .Suma();
}

TUCT_SuhrnnyZaznam::TUCT_SuhrnnyZaznam() {
  // Nobody sees a row's code before it is saved: the save numbers it.
  bCisloPriUlozeni = true;
  Popis = PopisTriedy();
}

KOLMAR_REGISTER_ZAZNAM(TUCT_SuhrnnyForm, TUCT_SuhrnnyZaznam);
