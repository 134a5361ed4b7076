#include "accounting/documents/UCT_UhradyZaznam.h"

#include "system/core/SYS_Error.h"

TSYS_ZaznamPopis TUCT_UhradyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.uhrady"))
      .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("partner"), QStringLiteral("parznak"),
               QStringLiteral("suma"), QStringLiteral("suma_cm"), QStringLiteral("kurz_roz"), QStringLiteral("mena"),
               QStringLiteral("typ"), QStringLiteral("datum_uhrady"), QStringLiteral("uhrada_dph"),
               QStringLiteral("uhrada_dph_cm")})
      .Odkaz(QStringLiteral("prv_doklad"))
      .Odkaz(QStringLiteral("parovy"));
}

TUCT_UhradyZaznam::TUCT_UhradyZaznam() {
  bCisloPriUlozeni = true;
  Popis = PopisTriedy();
}

bool TUCT_UhradyZaznam::FKontrola() {
  const auto cislo = [this](const char* s) { return Pole(s).AsInteger(); };
  QString sChyba;
  if (cislo("prv_doklad") < 1)
    sChyba = QStringLiteral("Prvotný doklad je povinný údaj !");
  else if (cislo("prv_riadok") < 1)
    sChyba = QStringLiteral("Riadok prvotného dokladu je povinný údaj !");
  else if (cislo("partner") < 1)
    sChyba = QStringLiteral("Číslo partnera je povinný údaj !");
  else if (Pole("parznak").AsString().trimmed().isEmpty())
    sChyba = QStringLiteral("Párovací znak je povinný údaj !");
  else if (Pole("datum_uhrady").IsNull())
    sChyba = QStringLiteral("Dátum úhrady je povinný údaj !");
  else if (cislo("mena") < 1)
    sChyba = QStringLiteral("Mena je povinný údaj !");
  if (sChyba.isEmpty())
    return true;
  SYS_Error->SetFail(sChyba);
  return false;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_UhradyForm, TUCT_UhradyZaznam);
