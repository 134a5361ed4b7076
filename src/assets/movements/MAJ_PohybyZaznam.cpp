/*
 * Describes the fields of a movement kind and keeps its sale flag in step with its type.
 * PopisTriedy is the shared description: each record object takes it in its constructor, and the
 * overview adds its columns to it. FBeforeUpdate then corrects the flag at saving.
 */
#include "assets/movements/MAJ_PohybyZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"

namespace {

// An item may be empty: the kind then posts fewer amounts.
TSYS_ComboColumn PolozkyVolby() {
  TSYS_ComboColumn c = SYS_ComboBoxStyle->DC_MajPohybPolozka();
  // The empty choice goes into the local copy c, in front of the item codes.
  c.aItems.prepend({QString(), QString()});
  return c;
}

} // namespace

TSYS_ZaznamPopis TMAJ_PohybyZaznam::PopisTriedy() {
  // Built on the first call and reused by every later one, for all four item fields.
  static const TSYS_ComboColumn polozky = PolozkyVolby();
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_pohyby"));
  p.Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Pohyb"))
      .Povinny(QStringLiteral("Číslo pohybu je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov"))
      .Popis(QStringLiteral("Názov pohybu"))
      .Povinny(QStringLiteral("Názov pohybu je povinný údaj !"), true)
      .Stlpec(QStringLiteral("typ"))
      .Popis(QStringLiteral("Typ"))
      .Povinny(QStringLiteral("Typ pohybu je povinný údaj !"), true)
      .Predvolena(QStringLiteral("01"))
      .Volby(SYS_ComboBoxStyle->DC_MajPohybTyp())
      .Stlpec(QStringLiteral("uctovny"))
      .Popis(QStringLiteral("Účtovný"))
      .Predvolena(QStringLiteral("N"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie))
      .Stlpec(QStringLiteral("predaj"))
      .Popis(QStringLiteral("Predaj"))
      .Predvolena(QStringLiteral("N"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
  for (int i = 1; i <= 4; ++i)
    p.Stlpec(QStringLiteral("polozka%1").arg(i)).Popis(QStringLiteral("Položka %1").arg(i)).Volby(polozky);
  return p;
}

TMAJ_PohybyZaznam::TMAJ_PohybyZaznam() { Popis = PopisTriedy(); }

bool TMAJ_PohybyZaznam::FBeforeUpdate() {
  // Corrects the flag instead of refusing the save: a kind changed from "08" to "01" with the sale
  // still ticked is stored with "N".
  if (Pole("typ").AsString().trimmed() != sVyradenie)
    Pole("predaj").SetAsString(QStringLiteral("N"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TMAJ_PohybyForm, TMAJ_PohybyZaznam);
