/*
 * Checks and stores stock cards whose closing state always follows from the opening state and the
 * movements. A header save normalises the item number, makes sure no other card of the year has
 * it, and has PrepocetKarty count the closing quantity, price and value. Movements form a chain: a
 * new one may not be dated before the last, and only the last may be deleted, because each stores
 * the quantity left after it. Posledny locks the card while these two rules are tested.
 */
#include "accounting/posting/UCT_JUKartyZaznam.h"

#include "accounting/rules/UCT_StavKariet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Spojenie() { return SYS_ConnectionForm->SQLConnect; }

// Quantity times price, rounded to two places with halves going up: 3 at 1.1150 is 3.345 and gives
// 3.35.
Currency Hodnota(const Currency& nStav, const Currency& nCena) {
  return Currency::Multiply(nStav, nCena, 2, Currency::TRound::HalfUp);
}

} // namespace

// The overview takes its columns from here as well. The total value is not a column of the table
// but is counted by the query, with an empty price or quantity taken as 0.
TSYS_ZaznamPopis TUCT_JUKartyZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.ju_karty_hlavicka"));
  p.Pole(S("refer")).Popis(S("Číslo"))
      .Pole(S("nazov")).Popis(S("Názov"))
      .Stlpec(S("skladpol")).Popis(S("Číslo skladovej položky"))
      .Stlpec(S("mj")).Popis(S("MJ"))
      .Stlpec(S("datum")).Popis(S("Dátum otvorenia")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("cena_ps")).Popis(S("PS - Cena za MJ")).Format(S(",0.0000"))
      .Stlpec(S("stav_ps")).Popis(S("PS - Množstvo")).Format(S(",0.00"))
      .Stlpec(S("cena_ks")).Popis(S("KS - Cena za MJ")).Format(S(",0.0000"))
      .Stlpec(S("stav_ks")).Popis(S("KS - Množstvo")).Format(S(",0.00"))
      .Vyraz(S("cena_celkom"), S("round(coalesce(ksz.ju_karty_hlavicka.cena_ks, 0) * "
                                 "coalesce(ksz.ju_karty_hlavicka.stav_ks, 0), 2)"))
      .Popis(S("Cena celkom")).Suma();
  return p.Zoznam(S("refer"), S("Číslo"), 70)
      .Zoznam(S("nazov"), S("Názov"), 200)
      .Zoznam(S("skladpol"), S("Číslo skladovej položky"), 110)
      .Zoznam(S("mj"), S("MJ"), 40)
      .Zoznam(S("datum"), S("Dátum otvorenia"), 90)
      .Zoznam(S("cena_ps"), S("PS - Cena za MJ"), 90)
      .Zoznam(S("stav_ps"), S("PS - Množstvo"), 90)
      .Zoznam(S("cena_ks"), S("KS - Cena za MJ"), 90)
      .Zoznam(S("stav_ks"), S("KS - Množstvo"), 90);
}

TSYS_ZaznamPopis TUCT_JUKartyZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(S("ksz.ju_karty_polozka"));
  p.Pole(S("riadok")).Popis(S("R."))
      .Stlpec(S("datpoh")).Popis(S("Dátum pohybu")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("text_r")).Popis(S("Popis pohybu"))
      .Stlpec(S("druhpoh")).Popis(S("DP"))
      .Stlpec(S("jedcena")).Popis(S("Jedn. cena")).Format(S(",0.0000"))
      .Stlpec(S("kusy")).Popis(S("Množstvo")).Format(S(",0.0000"))
      .Stlpec(S("zostatok")).Popis(S("Zostatok")).Format(S(",0.0000"))
      .Odkaz(S("partner")).Pole(S("partner_refer")).Popis(S("Obchodný partner"))
      .Stlpec(S("poznamka")).Popis(S("Poznámka"));
  return p;
}

TUCT_JUKartyZaznam::TUCT_JUKartyZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// A new card starts at zero, so the check of an issue and the total value have numbers to work
// with before anything is typed.
bool TUCT_JUKartyZaznam::FAfterReset() {
  for (const char* s : {"cena_ps", "stav_ps", "cena_ks", "stav_ks", "cena_celkom"})
    Pole(s).SetAsCurrency(Currency());
  return true;
}

bool TUCT_JUKartyZaznam::FKontrola() {
  const auto prazdne = [this](const char* s) { return Pole(s).AsString().trimmed().isEmpty(); };
  if (prazdne("refer"))
    return Odmietni(S("Poradové číslo je povinný údaj !"), S("refer"));
  if (prazdne("nazov"))
    return Odmietni(S("Názov je povinný údaj !"), S("nazov"));
  if (prazdne("mj"))
    return Odmietni(S("Merná jednotka je povinný údaj !"), S("mj"));
  if (Pole("datum").IsNull())
    return Odmietni(S("Dátum je povinný údaj !"), S("datum"));
  // The year closing writes the following year's cards by code.
  if (bVizualny && Pole("datum").AsDate().year() > SYS_Global->GetCurDate().year())
    return Odmietni(S("Dátum je väčší ako účtovný rok !"), S("datum"));
  // The form types the number through a mask whose dash is not stored.
  const QString sDesat = CisloPolozky(Pole("skladpol").AsString());
  // The padded number has at least ten characters, so at(0) exists even when nothing was typed. An
  // empty number becomes ten zeros and is refused here, as 0 is not among the allowed first
  // digits.
  if (!QStringLiteral("952").contains(sDesat.at(0)))
    return Odmietni(S("Chybné číslo skladovej položky !\rPrvý znak musí byť: 9-tovar, 5-materiál, 2-výrobky !"),
                    S("skladpol"));
  const Currency nHodnota = Hodnota(Pole("stav_ks").AsCurrency(), Pole("cena_ks").AsCurrency());
  // A movement's save checks the card as it stands, changing nothing of it.
  if (Pole("skladpol").AsString() != sDesat || Pole("cena_celkom").AsCurrency() != nHodnota) {
    if (!Hlavicka.Editing())
      Hlavicka.Edit();
    Pole("skladpol").SetAsString(sDesat);
    Pole("cena_celkom").SetAsCurrency(nHodnota);
  }
  return true;
}

// Looks for another card with the same item number in the same year, then counts the closing
// state. The lock has to come before the query: without it two saves could both find no such card
// and both store one.
bool TUCT_JUKartyZaznam::FBeforeUpdate() {
  try {
    // The year comes from the card's row in ksz.subjekty, not from its opening date, which may lie
    // in an earlier year. It also becomes part of the lock's key, so saves in different years do
    // not wait for each other.
    const int nRok = int(Spojenie()
                             .Exec(S("SELECT rok FROM ksz.subjekty WHERE cislo_subjektu = :karta"),
                                   {{S("karta"), nCislo_subjektu}})
                             .AsInteger(0, 0));
    // Two saves of one item number count one after the other.
    Spojenie().AdvisoryLock(TLockKind::YearJob, nTrieda * 10000 + nRok);
    // The card itself is left out, otherwise saving a stored card again would report its own
    // number as taken.
    const TSYS_Result r = Spojenie().Exec(
        S("SELECT count(*) FROM ksz.ju_karty_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
          "WHERE s.rok = :rok AND h.skladpol = :skladpol AND h.cislo_subjektu <> :karta"),
        {{S("rok"), nRok}, {S("skladpol"), Pole("skladpol").AsString()}, {S("karta"), nCislo_subjektu}});
    if (r.AsInteger(0, 0) > 0) {
      SYS_Error->SetFail(S("Uvedená skladová položka už existuje !"));
      return false;
    }
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return PrepocetKarty();
}

// Removes dashes and spaces and fills up with zeros on the right, so "52-17" becomes "5217000000".
// A number already in this form comes out unchanged, which lets both the form and FKontrola call
// it. Longer input is not cut.
QString TUCT_JUKartyZaznam::CisloPolozky(const QString& sTypovane) {
  return QString(sTypovane).remove(QLatin1Char('-')).remove(QLatin1Char(' ')).trimmed().leftJustified(10, QLatin1Char('0'));
}

// Has StavKariet count the state of this one card and puts the result into the header. It is
// called before a header is stored and after a movement is deleted. Errors, including the one
// thrown below, are reported here and returned as false.
bool TUCT_JUKartyZaznam::PrepocetKarty() {
  try {
    // The opening state is passed from the header's fields and not read from the table, so values
    // not stored yet are counted. The casts give the parameters their types, which a bare SELECT
    // of parameters does not.
    const QList<TStavKarty> a = StavKariet(
        S("SELECT CAST(:karta AS integer) AS karta, CAST(:stav_ps AS numeric) AS stav_ps, "
          "CAST(:cena_ps AS numeric) AS cena_ps"),
        {{S("karta"), nCislo_subjektu},
         {S("stav_ps"), CurrVar(Pole("stav_ps").AsCurrency())},
         {S("cena_ps"), CurrVar(Pole("cena_ps").AsCurrency())}});
    // Exactly one card went in, so exactly one must come back. A state flagged by bNulovy is
    // refused in the same way, before any header field is changed.
    if (a.size() != 1 || a[0].bNulovy)
      throw EKolmar(sNulovyStavKarty);
    if (!Hlavicka.Editing())
      Hlavicka.Edit();
    Pole("stav_ks").SetAsCurrency(a[0].nStav);
    Pole("cena_ks").SetAsCurrency(a[0].nCena);
    Pole("cena_celkom").SetAsCurrency(a[0].nHodnota);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri prepočte hlavičky skladovej karty !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// Tests the movement against the fields in memory; the comparison with other stored movements
// waits for FBeforeUpdatePolozka. A revaluation changes only the price, so its quantity must be
// zero, while other kinds need a quantity.
bool TUCT_JUKartyZaznam::FKontrolaPolozka() {
  const TSYS_Field& datum = PoleRiadku("datpoh");
  if (datum.IsNull())
    return OdmietniPolozku(S("Dátum pohybu je povinný údaj !"), S("datpoh"));
  if (datum.AsDate() < Pole("datum").AsDate())
    return OdmietniPolozku(S("Dátum pohybu nemôže byť menší ako dátum otvorenia karty !"), S("datpoh"));
  if (PoleRiadku("text_r").AsString().trimmed().isEmpty())
    return OdmietniPolozku(S("Text pohybu je povinný údaj !"), S("text_r"));
  const QString sDruh = PoleRiadku("druhpoh").AsString().trimmed();
  if (sDruh.isEmpty())
    return OdmietniPolozku(S("Druh pohybu je povinný údaj !"), S("druhpoh"));
  if (PoleRiadku("jedcena").AsCurrency() == Currency())
    return OdmietniPolozku(S("Jednotková cena pohybu je povinný údaj !"), S("jedcena"));
  const Currency nKusy = PoleRiadku("kusy").AsCurrency();
  const bool bPrecenenie = sDruh == QLatin1String("C");
  if (!bPrecenenie && nKusy == Currency())
    return OdmietniPolozku(S("Množstvo pohybu je povinný údaj !"), S("kusy"));
  if (bPrecenenie && nKusy != Currency())
    return OdmietniPolozku(S("Množstvo pohybu pre precenenie musí byť nulové !"), S("kusy"));
  // A stored movement is already part of the closing quantity. Going on would count it a second
  // time, so its remaining quantity stays as first saved.
  if (sModeP != QLatin1String("I"))
    return true;
  const Currency nStav = Pole("stav_ks").AsCurrency();
  const bool bVydaj = sDruh == QLatin1String("V");
  // An issue may empty the card but not go below zero: with 10 in stock, 10 passes and 10.5 is
  // refused.
  if (bVydaj && nKusy > nStav)
    return OdmietniPolozku(S("Na sklade je ") + FormatCurr(S("0.00"), nStav) + QLatin1Char(' ') +
                               Pole("mj").AsString().trimmed() + S(" tovaru !"),
                           S("kusy"));
  // With 10 in stock, an issue of 4 leaves 6 and a receipt of 4 leaves 14. A revaluation has
  // quantity 0 and leaves 10.
  PoleRiadku("zostatok").SetAsCurrency(bVydaj ? nStav - nKusy : nStav + nKusy);
  return true;
}

// Returns the latest date among the card's other movements and the highest line number among all
// of them. The current line is left out of the date only, so that a movement is not compared with
// itself. FOR UPDATE holds the card's header row until the transaction ends, so a second save or
// deletion calling this on the same card waits its turn.
std::pair<QDate, int> TUCT_JUKartyZaznam::Posledny() {
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT (SELECT max(p.datpoh) FROM ksz.ju_karty_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu "
        "AND p.riadok <> :riadok), (SELECT max(p.riadok) FROM ksz.ju_karty_polozka p "
        "WHERE p.cislo_subjektu = h.cislo_subjektu) FROM ksz.ju_karty_hlavicka h WHERE h.cislo_subjektu = :karta "
        "FOR UPDATE OF h"),
      {{S("karta"), nCislo_subjektu}, {S("riadok"), PoleRiadku("riadok").AsInteger()}});
  // No header row was found, so the date is invalid and the line number 0.
  if (r.RowCount() == 0)
    return {};
  return {r.AsDate(0, 0), int(r.AsInteger(0, 1))};
}

bool TUCT_JUKartyZaznam::FBeforeUpdatePolozka() {
  if (sModeP != QLatin1String("I"))
    return true;
  try {
    const QDate dPosledny = Posledny().first;
    // An invalid date means there is no other movement, so any date passes. A movement on the same
    // day as the last one is allowed.
    if (dPosledny.isValid() && PoleRiadku("datpoh").AsDate() < dPosledny) {
      SYS_Error->SetFail(S("Dátum pohybu nemôže byť menší ako dátum posledného pohybu ! !"));
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// Only the movement with the highest line number may go. Taking out an earlier one would leave the
// remaining quantities stored in the later movements wrong.
bool TUCT_JUKartyZaznam::FBeforeDeletePolozkaInTrans() {
  try {
    if (Posledny().second != PoleRiadku("riadok").AsInteger()) {
      SYS_Error->SetFail(S("Vymazanie je povolené len pre posledný riadok !"));
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// The closing state still includes the deleted movement until it is counted again.
bool TUCT_JUKartyZaznam::FAfterDeletePolozka() { return PrepocetKarty(); }

KOLMAR_REGISTER_ZAZNAM(TUCT_JUKartyForm, TUCT_JUKartyZaznam);
