#include "accounting/documents/UCT_SumaDPHZaznam.h"

TUCT_SumaDPHZaznam::TUCT_SumaDPHZaznam() {
  bCisloPriUlozeni = true;
  Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.suma_dph"))
              .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("datum"), QStringLiteral("zaklad"),
                       QStringLiteral("zaklad_cm"), QStringLiteral("dph"), QStringLiteral("dph_cm"),
                       QStringLiteral("upr_dph"), QStringLiteral("upr_dph_cm"), QStringLiteral("dph_mesiac"),
                       QStringLiteral("dph_rok"), QStringLiteral("opravne"), QStringLiteral("cerpanie"),
                       QStringLiteral("strana")})
              .Odkaz(QStringLiteral("prv_doklad"));
}

bool TUCT_SumaDPHZaznam::FAfterReset() {
  Pole("cerpanie").SetAsString(QStringLiteral("N"));
  Pole("opravne").SetAsString(QStringLiteral("N"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_SumaDPHForm, TUCT_SumaDPHZaznam);
