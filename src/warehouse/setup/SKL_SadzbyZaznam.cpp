/*
 * Describes the VAT rates with their period of validity and checks them before they are accepted.
 * The constructor and the overview both take PopisTriedy, while the rules for the rate and the
 * starting date are in FKontrola.
 */
#include "warehouse/setup/SKL_SadzbyZaznam.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"

// Only the code and the name are marked as required here; the rate and the starting date are
// tested in FKontrola.
TSYS_ZaznamPopis TSKL_SadzbyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skl_sadzby_dph"))
      .Stlpce({QStringLiteral("percento"), QStringLiteral("platnost_od"), QStringLiteral("platnost_do")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov je povinný údaj !"), true)
      .Pole(QStringLiteral("platnost_od")).Format(QStringLiteral("dd.mm.yyyy"))
      .Pole(QStringLiteral("platnost_do")).Format(QStringLiteral("dd.mm.yyyy"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
      .Zoznam(QStringLiteral("percento"), QStringLiteral("Sadzba"), 60)
      .Zoznam(QStringLiteral("platnost_od"), QStringLiteral("Platnosť od"), 90)
      .Zoznam(QStringLiteral("platnost_do"), QStringLiteral("Platnosť do"), 90);
}

TSKL_SadzbyZaznam::TSKL_SadzbyZaznam() { Popis = PopisTriedy(); }

bool TSKL_SadzbyZaznam::FKontrola() {
  // The rate is read as a whole number and must be above zero, so 0 and negative values are
  // refused.
  if (Pole("percento").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Sadzba je povinný údaj !"), QStringLiteral("percento"));
  // Only the start is demanded; platnost_do is not tested, so a rate may be left without an end
  // date.
  if (Pole("platnost_od").IsNull())
    return Odmietni(QStringLiteral("Platnosť od je povinný údaj !"), QStringLiteral("platnost_od"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TSKL_SadzbyForm, TSKL_SadzbyZaznam);
KOLMAR_REGISTER_PREHLAD(TSKL_SadzbyPrehlad, TSKL_SadzbyZaznam::PopisTriedy);
