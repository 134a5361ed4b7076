/*
 * Describes the table of low-value assets and checks an item before it is saved. PopisTriedy
 * serves both the record, through the constructor, and the overview, which adds its columns to it.
 * FKontrola stops at the first broken rule and names the field concerned, so the later tests may
 * rely on the earlier ones.
 */
#include "accounting/posting/UCT_JUKratkoZaznam.h"

#include "system/core/runtime/SYS_Global.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TSYS_ZaznamPopis TUCT_JUKratkoZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.ju_km"));
  p.Pole(S("refer")).Popis(S("Por. číslo"))
      .Pole(S("nazov")).Popis(S("Názov"))
      .Stlpec(S("miesto")).Popis(S("Zodpovedné miesto"))
      .Stlpec(S("doklad")).Popis(S("Doklad"))
      .Stlpec(S("cena")).Popis(S("Vstupná cena")).Suma()
      .Stlpec(S("datzar")).Popis(S("Dát. zaradenia")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("datvyr")).Popis(S("Dát. vyradenia")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("dovod")).Popis(S("Dôvod vyradenia"))
      .Odkaz(S("utvar")).Pole(S("utvar_refer")).Popis(S("Útvar"))
      .Odkaz(S("okruh")).Pole(S("okruh_refer")).Popis(S("Okruh"));
  return p;
}

TUCT_JUKratkoZaznam::TUCT_JUKratkoZaznam() { Popis = PopisTriedy(); }

bool TUCT_JUKratkoZaznam::FKontrola() {
  // A text of blanks alone counts as empty.
  const auto prazdne = [this](const char* s) { return Pole(s).AsString().trimmed().isEmpty(); };
  if (prazdne("refer"))
    return Odmietni(S("Poradové číslo je povinný údaj !"), S("refer"));
  if (prazdne("nazov"))
    return Odmietni(S("Názov je povinný údaj !"), S("nazov"));
  // Zero and negative prices are refused alike.
  if (Pole("cena").AsCurrency() <= Currency())
    return Odmietni(S("Vstupná cena je povinný údaj !"), S("cena"));
  if (Pole("datzar").IsNull())
    return Odmietni(S("Dátum zaradenia je povinný údaj !"), S("datzar"));
  const int nRok = SYS_Global->GetCurDate().year();
  const QDate dZar = Pole("datzar").AsDate();
  // Only later years are refused; an item may have been put into use in any earlier one.
  if (dZar.year() > nRok)
    return Odmietni(S("Rok môže byť ") + QString::number(nRok) + S(" alebo menší !"), S("datzar"));
  if (Pole("datvyr").IsNull())
    return true;
  const QDate dVyr = Pole("datvyr").AsDate();
  // The year must match exactly: in 2024 an item with a retirement date in 2023 no longer passes,
  // even if only its name was changed.
  if (dVyr.year() != nRok)
    return Odmietni(S("Dátum vyradenia je mimo účtovného roka !"), S("datvyr"));
  if (dVyr < dZar)
    return Odmietni(S("Dátum vyradenia je menší ako dátum zaradenia !"), S("datvyr"));
  return true;
}
