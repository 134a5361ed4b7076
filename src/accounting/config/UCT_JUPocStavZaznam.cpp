/*
 * Holds the opening items of one year, derives their difference and, after a save, compares bank
 * and cash with the books. Majetok() and Zavazky() are the lists of item columns behind both the
 * column description and Rozdiel(), so a new item belongs in one of them.
 */
#include "accounting/config/UCT_JUPocStavZaznam.h"

#include "accounting/rules/UCT_StavPenazi.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// One warning when the saved item and the books' opening differ in whole cents.
void Porovnaj(const Currency& nPolozka, const Currency& nKnihy, const char* sUvod, const char* sKnihy) {
  // Both sides are rounded before comparing: 100.004 against 100.00 is silent, 100.005 warns, as
  // it rounds to 100.01.
  if (nPolozka.RoundHalfUp(2) == nKnihy.RoundHalfUp(2))
    return;
  SYS_Error->SetWarning(S(sUvod) + S(" (") + FormatCurr(S(",0.00"), nPolozka) + S(") sa nerovná sume počiatočných stavov ") +
                        S(sKnihy) + S(" v účtovnom denníku (") + FormatCurr(S(",0.00"), nKnihy) + S(") !"));
}

} // namespace

const QStringList& TUCT_JUPocStavZaznam::Majetok() {
  static const QStringList a{S("zp_ps"), S("zas_ps"), S("pohlad_ps"), S("peniaz_ps"), S("banka_ps"), S("prieb_ps")};
  return a;
}

const QStringList& TUCT_JUPocStavZaznam::Zavazky() {
  static const QStringList a{S("opasiv_ps"), S("zavaz_ps"), S("uver_ps")};
  return a;
}

TSYS_ZaznamPopis TUCT_JUPocStavZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Rocny(S("ksz.ju_pocstav"));
  for (const QString& s : Majetok() + Zavazky() + QStringList{S("maj_ps")})
    p.Stlpec(s).Suma();
  return p.Stlpce({S("odp"), S("odp2"), S("danbon"), S("preddavky"), S("zalohy"), S("uplatnit_odp")});
}

TUCT_JUPocStavZaznam::TUCT_JUPocStavZaznam(bool bLenPriznanie) : bLenPriznanie(bLenPriznanie) { Popis = PopisTriedy(); }

// Assets add and liabilities subtract, so the result is negative when the liabilities are larger.
Currency TUCT_JUPocStavZaznam::Rozdiel() {
  Currency n;
  for (const QString& s : Majetok())
    n += Hlavicka.FieldByName(s).AsCurrency();
  for (const QString& s : Zavazky())
    n -= Hlavicka.FieldByName(s).AsCurrency();
  return n;
}

// A mismatch only warns; the result is true either way, so it does not count as a failed save.
bool TUCT_JUPocStavZaznam::FAfterUpdate() {
  if (bLenPriznanie)
    return true;
  Porovnaj(Hlavicka.FieldByName(S("banka_ps")).AsCurrency(), GetStavBankovehoUctu(0).nPocStavTM,
           "Počiatočný stav bankových účtov", "bankových výpisov");
  Porovnaj(Hlavicka.FieldByName(S("peniaz_ps")).AsCurrency(), GetStavPokladne(0).nPocStavTM, "Počiatočný stav pokladní",
           "pokladničných dokladov");
  return true;
}
