/*
 * Describes an insurer's row for either of two tables and checks its bank connection. Both the
 * form and the overview depend on the description built here, so a column that only the health
 * insurers have must stay under bZdravotna in the columns and in the overview list alike.
 */
#include "payroll/setup/MZD_PoistovnaZaznam.h"

#include "codelists/money/CIS_BankoveSpojenie.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TSYS_ZaznamPopis TMZD_PoistovnaZaznam::PopisTriedy(bool bZdravotna) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(bZdravotna ? S("ksz.mzd_zp") : S("ksz.mzd_ddp"));
  p.Pole(S("refer")).Povinny(S("Kód je povinný údaj !"), true);
  // The branch is mandatory, but only for a health insurer, whose table has the column.
  if (bZdravotna)
    p.Stlpec(S("pobocka")).Popis(S("Pobočka")).Povinny(S("Pobočka je povinný údaj !"), true);
  p.Pole(S("nazov")).Povinny(S("Názov je povinný údaj !"), true);
  if (bZdravotna)
    p.Stlpec(S("platitel")).Popis(S("Číslo platiteľa")).Stlpec(S("ico")).Popis(S("IČO poisťovne"));
  p.Stlpec(S("ucet"))
      .Popis(S("Účet"))
      .Odkaz(S("banka"))
      .Stlpec(S("iban"))
      .Popis(S("IBAN"))
      .Odkaz(S("konsym"))
      .Stlpec(S("varsym"))
      .Popis(S("Var. symbol"))
      .Stlpec(S("specsym"))
      .Popis(S("Špec. symbol"));
  // From here on the overview's columns are listed, in the order they are shown.
  p.Zoznam(S("refer"), S("Kód"), 60);
  if (bZdravotna)
    p.Zoznam(S("pobocka"), S("Pobočka"), 60);
  p.Zoznam(S("nazov"), S("Názov"), 250);
  if (bZdravotna)
    p.Zoznam(S("platitel"), S("Platiteľ"), 110).Zoznam(S("ico"), S("IČO poisťovne"), 90);
  // Bank and constant symbol are references, so the list names their _refer and _nazov fields and
  // not the columns banka and konsym.
  return p.Zoznam(S("ucet"), S("Účet"), 120)
      .Zoznam(S("banka_refer"), S("Kód banky"), 70)
      .Zoznam(S("banka_nazov"), S("Názov banky"), 180)
      .Zoznam(S("iban"), S("IBAN"), 190)
      .Zoznam(S("konsym_refer"), S("Konšt. symbol"), 80)
      .Zoznam(S("varsym"), S("Var. symbol"), 90)
      .Zoznam(S("specsym"), S("Špec. symbol"), 90);
}

TMZD_PoistovnaZaznam::TMZD_PoistovnaZaznam(bool bZdravotna) { Popis = PopisTriedy(bZdravotna); }

bool TMZD_PoistovnaZaznam::FKontrola() {
  // The check is given the names of the fields, not their values, and reads them from this record.
  return TCIS_BankoveSpojenie{"ucet", "banka", "iban"}.Skontroluj(*this);
}
