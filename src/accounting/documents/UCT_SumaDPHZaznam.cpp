/*
 * Describes a row of ksz.suma_dph to the record base class, which works from the description the
 * constructor puts into Popis.
 */
#include "accounting/documents/UCT_SumaDPHZaznam.h"

TSYS_ZaznamPopis TUCT_SumaDPHZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.suma_dph"))
      .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("datum"), QStringLiteral("zaklad"),
               QStringLiteral("zaklad_cm"), QStringLiteral("dph"), QStringLiteral("dph_cm"), QStringLiteral("upr_dph"),
               QStringLiteral("upr_dph_cm"), QStringLiteral("dph_mesiac"), QStringLiteral("dph_rok"),
               QStringLiteral("opravne"), QStringLiteral("cerpanie")})
      .Stlpec(QStringLiteral("strana"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Strana))
      .Odkaz(QStringLiteral("prv_doklad"));
}

TUCT_SumaDPHZaznam::TUCT_SumaDPHZaznam() {
  bCisloPriUlozeni = true;
  Popis = PopisTriedy();
}

bool TUCT_SumaDPHZaznam::FAfterReset() {
  // A new record starts as neither a drawing nor a correction; code that creates one of those must
  // set the flag after the reset.
  Pole("cerpanie").SetAsString(QStringLiteral("N"));
  Pole("opravne").SetAsString(QStringLiteral("N"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_SumaDPHForm, TUCT_SumaDPHZaznam);
