/*
 * Keeps the rules of a received advance invoice on top of those of the ordinary received invoice,
 * whose checks and hooks run first in each override. A new header gets its defaults in
 * FAfterReset, the editors' handlers then adjust currency and dates, and FKontrola refuses an
 * incomplete header before FBeforeUpdate works out the state. A line passes FKontrolaPolozka and
 * then FBeforeUpdatePolozka, which share the VAT date dDatumDPH. That date belongs to the document
 * being edited and is emptied for each new one.
 */
#include "invoices/UCT_EZavZalZaznam.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_RecordRoutines.h"

namespace {

constexpr int nDniSplatnosti = 14; // an advance is due two weeks after its issue

} // namespace

TSYS_ZaznamPopis TUCT_EZavZalZaznam::PopisTriedy() {
  // A copy starts anew its payment order, state, sums and payments.
  return DokonciHlavicku(HlavickaZavazku({}), {}, {QStringLiteral("d_prikazu")},
                         {QStringLiteral("d_prikazu"), QStringLiteral("stav"), QStringLiteral("fakt_suma"),
                          QStringLiteral("fakt_suma_cm"), QStringLiteral("zaloha_suma"), QStringLiteral("zaloha_suma_cm"),
                          QStringLiteral("suma"), QStringLiteral("suma_cm"), QStringLiteral("neuhr_suma"),
                          QStringLiteral("neuhr_suma_cm"), QStringLiteral("opravny"), QStringLiteral("typ"),
                          QStringLiteral("uhrada_dph"), QStringLiteral("uhrada_dph_cm")});
}

// The lines use the same table description as ordinary received invoices, so the VAT code, the
// deduction code and the drawing of an advance exist as fields here too. They are marked as not
// copied, which leaves them blank in a copied line.
TSYS_ZaznamPopis TUCT_EZavZalZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = DokonciRiadky(RiadkyZavazku({}));
  for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov", "odsek", "zaloha", "zaloha_refer", "zaloha_nazov",
                        "zal_suma", "zal_rozdiel", "dph", "dph_cm"})
    p.Pole(QString::fromLatin1(s)).Nekopirovat();
  return p.Pole(QStringLiteral("mnozstvo")).Format(QStringLiteral(",0.00"));
}

// The base constructor has already set class 32 and the descriptions of the ordinary invoice. The
// description functions are static, so it could not reach the ones of this class, and all three
// values must be assigned again here.
TUCT_EZavZalZaznam::TUCT_EZavZalZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// ---- header

bool TUCT_EZavZalZaznam::FAfterReset() {
  if (!TUCT_EZavZaznam::FAfterReset())
    return false;
  // A date left from the previous document would pass the isValid test in FBeforeUpdatePolozka and
  // be used for the lines of this one.
  dDatumDPH = QDate();
  const QDate dDnes = SYS_Global->GetCurDate();
  NastavHlavnuMenu();
  for (const char* s : {"DATUM_KURZU", "D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE"})
    Pole(s).SetAsDate(dDnes);
  Pole("D_SPLATNOSTI").SetAsDate(dDnes.addDays(nDniSplatnosti));
  for (const char* s : {"FAKT_SUMA", "FAKT_SUMA_CM", "ZALOHA_SUMA", "ZALOHA_SUMA_CM", "SUMA", "SUMA_CM", "NEUHR_SUMA",
                        "NEUHR_SUMA_CM"})
    Pole(s).SetAsCurrency(Currency());
  Pole("OPRAVNY").SetAsString(QStringLiteral("N"));
  // Advances and ordinary received invoices share one header table; "Z" sets this row apart from
  // the ordinary ones, which carry "F".
  Pole("TYP").SetAsString(QStringLiteral("Z"));
  return true;
}

// The main currency gets rate 1 for 1 unit, dated by the issue date. For a foreign currency the
// three rate fields are emptied, otherwise a document switched from the main currency would keep
// the rate 1 and its sums would be converted by it.
void TUCT_EZavZalZaznam::VyberMenu(int nMena) {
  SetOdkaz(Hlavicka, QStringLiteral("MENA"), nMena);
  if (nMena == SYS_Global->GetHlavnaMenaID()) {
    Pole("DATUM_KURZU").SetAsDate(Pole("D_VYHOTOVENIA").AsDate());
    Pole("KURZ").SetAsCurrency(Currency(1));
    Pole("POCET_MENY").SetAsCurrency(Currency(1));
  } else {
    for (const char* s : {"DATUM_KURZU", "KURZ", "POCET_MENY"})
      Pole(s).Clear();
  }
}

// PrepocitatDatumy stands last in the condition, so it is asked only for a header being edited
// with a valid issue date. An issue date of 20 January then gives 20 January as the date of
// receipt and 3 February as the due date; the delivery date and the rate date stay as they are.
void TUCT_EZavZalZaznam::PoDatumeVyhotovenia() {
  const QDate dVyhotovenia = Pole("D_VYHOTOVENIA").AsDate();
  if (!Hlavicka.Editing() || !dVyhotovenia.isValid() || !PrepocitatDatumy())
    return;
  Pole("D_EVIDENCIE").SetAsDate(dVyhotovenia);
  Pole("D_SPLATNOSTI").SetAsDate(dVyhotovenia.addDays(nDniSplatnosti));
}

void TUCT_EZavZalZaznam::PoVariabilnomSymbole() {
  if (!Hlavicka.Editing())
    return;
  // Another invoice of the supplier with the number is only told of.
  if (const QString sSymbol = Pole("PARZNAK").AsString().trimmed(); !sSymbol.isEmpty())
    ExistujeCisloFaktury(nCislo_subjektu, Pole("PARTNER").AsInteger(), sSymbol, strana.sHlavicka);
}

// The first failed check ends the method with its message and the name of the field concerned, so
// the order here is the order in which the user is told. The IBAN and bank are checked last, once
// the mandatory fields are filled.
bool TUCT_EZavZalZaznam::FKontrola() {
  if (!TUCT_EZavZaznam::FKontrola())
    return false;
  if (Pole("PARTNER").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Obchodní partner je povinný údaj ! !"), QStringLiteral("partner_refer"));
  if (Pole("PARZNAK").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Variabilný symbol je povinný údaj !"), QStringLiteral("parznak"));
  // The names serve twice: in upper case to read the field, and turned to lower case to name it in
  // the refusal, as "D_DODANIA" becomes "d_dodania".
  const struct {
    const char *sPole, *sSprava;
  } aDatumy[] = {{"D_DODANIA", "Dátum dodania je povinný údaj !"},
                 {"D_VYHOTOVENIA", "Dátum vyhotovenia je povinný údaj !"},
                 {"D_EVIDENCIE", "Dátum evidencie je povinný údaj !"},
                 {"D_SPLATNOSTI", "Dátum splatnosti je povinný údaj !"}};
  for (const auto& d : aDatumy)
    if (Pole(d.sPole).IsNull())
      return Odmietni(QString::fromUtf8(d.sSprava), QString::fromLatin1(d.sPole).toLower());
  if (Pole("NAZOV").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text do knihy je povinný údaj !"), QStringLiteral("nazov"));
  return KontrolaIBANBanky();
}

// The state is worked out only after the base has agreed to the save, and a failure of either step
// is returned to the caller.
bool TUCT_EZavZalZaznam::FBeforeUpdate() { return TUCT_EZavZaznam::FBeforeUpdate() && PrepocetStavu(); }

// ---- lines

bool TUCT_EZavZalZaznam::FBeforeResetPolozka() {
  return TUCT_EZavZaznam::FBeforeResetPolozka() &&
         KontrolaPredRiadkom(QStringLiteral("Dátum vyhotovenia je povinný údaj !"),
                             QStringLiteral("Dátum vyhotovenia je mimo účtovného roka !"));
}

bool TUCT_EZavZalZaznam::FAfterResetPolozka() {
  if (!TUCT_EZavZaznam::FAfterResetPolozka())
    return false;
  // A saved document's header is edited by its new line (its sums change with it).
  if (!Hlavicka.Editing())
    Hlavicka.Edit();
  // The book text is offered as the line's text. When it is empty the line starts empty too, and
  // KontrolaSumyRiadku refuses it until a text is typed.
  PoleRiadku("TEXT_R").SetAsString(Pole("NAZOV").AsString());
  return true;
}

// The amount is tested in the document's own currency: a foreign document with 0 in SUMA_R_CM is
// refused whatever SUMA_R holds. Only zero is refused, so a negative amount passes.
bool TUCT_EZavZalZaznam::KontrolaSumyRiadku() {
  if (PoleRiadku("TEXT_R").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj !"), QStringLiteral("text_r"));
  const char* sSuma = Cudzia() ? "SUMA_R_CM" : "SUMA_R";
  if (PoleRiadku(sSuma).AsCurrency() == Currency())
    return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"), QString::fromLatin1(sSuma).toLower());
  return true;
}

bool TUCT_EZavZalZaznam::FKontrolaPolozka() {
  // A refusal by the base leaves dDatumDPH as it was; the date is renewed only when the check gets
  // as far as KontrolaSumyRiadku.
  if (!TUCT_EZavZaznam::FKontrolaPolozka())
    return false;
  const bool bPlatny = KontrolaSumyRiadku();
  // The VAT date is settled with every check of the line, refused or not.
  dDatumDPH = UpresniDatumDPHFD(Pole("D_EVIDENCIE").AsDate(), Pole("D_DODANIA").AsDate());
  return bPlatny;
}

bool TUCT_EZavZalZaznam::FBeforeUpdatePolozka() {
  if (!TUCT_EZavZaznam::FBeforeUpdatePolozka())
    return false;
  // A save of lines without their check (code) settles the date the check would.
  if (!dDatumDPH.isValid())
    dDatumDPH = UpresniDatumDPHFD(Pole("D_EVIDENCIE").AsDate(), Pole("D_DODANIA").AsDate());
  // A line without VAT code writes no VAT record; the save gives it its twin amount.
  TSumaDPHRiadku r;
  r.sZnamienko = strana.sZnamienko;
  r.dDatumDPH = r.dDatumKurzu = dDatumDPH;
  if (!SaveSumaDPHObdobia(r))
    return false;
  // Comes after SaveSumaDPHObdobia because that call completes the amounts of the line in both
  // currencies, and the unit price should be reckoned from finished amounts.
  JednotkovaCenaRiadku();
  return true;
}

// The state is recomputed only after the base has finished the deletion, so that it no longer
// counts the removed line.
bool TUCT_EZavZalZaznam::FAfterDeletePolozka() {
  return TUCT_EZavZaznam::FAfterDeletePolozka() && PrepocetStavu();
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EZavZalForm, TUCT_EZavZalZaznam);
