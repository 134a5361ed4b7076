/*
 * Holds the rules of an asset card and writes or deletes everything that goes with it. While a new
 * card is entered, the Zmena methods derive its fields from one another. At the save FKontrola
 * checks the result, then FBeforeUpdate adds the machine, the depreciation of earlier years and
 * the accounting records. The machine comes before the records because they carry its number. A
 * saved card passes FKontrola and FBeforeUpdate straight through. Deletion goes through
 * VymazKartu, which reads and locks the dependent rows before it decides.
 */
#include "assets/cards/MAJ_KartyZaznam.h"

#include "assets/depreciation/MAJ_Odpisy.h"
#include "assets/depreciation/MAJ_OdpisyZaznam.h"
#include "assets/depreciation/MAJ_SadzbyZaznam.h"
#include "assets/movements/MAJ_Uctovanie.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <algorithm>

namespace {

// Slovak texts are UTF-8 in the source, so they must be decoded as such; Latin-1 would garble the
// diacritics.
QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// A year text that is not a number gives 0.
int PracovnyRok() { return SYS_Global->sRok.toInt(); }

constexpr int nTriedaStrojov = 18, nZlozkaStrojov = 19;

// The first value of a query about one record, bound :c; an invalid value for none.
QVariant Hodnota(const char* sSql, int nCislo) {
  return Work().Value(S(sSql), {{QStringLiteral("c"), nCislo}});
}

TSYS_ComboColumn Kody(std::initializer_list<std::pair<const char*, const char*>> a) {
  TSYS_ComboColumn c;
  for (const auto& [sKod, sText] : a)
    c.aItems.append({QString::fromLatin1(sKod), QString::fromUtf8(sText)});
  return c;
}

// Built at the first call and shared from then on. Only "R" and "Z" need a depreciation group; "O"
// and "P" keep their months or per cent in d_zivotnost, so that field's meaning depends on the
// method.
const TSYS_ComboColumn& DanoveSposoby() {
  static const TSYS_ComboColumn c = Kody({{"R", "R - rovnomerný"},
                                          {"Z", "Z - zrýchlený"},
                                          {"O", "O - odpis v mesiacoch"},
                                          {"U", "U - ako účtovný"},
                                          {"N", "N - neodpisuje sa"},
                                          {"P", "P - odpis v %"}});
  return c;
}

const TSYS_ComboColumn& UctovneSposoby() {
  static const TSYS_ComboColumn c = Kody({{"S", "S - sadzbou"}, {"X", "X - žiadny"}});
  return c;
}

} // namespace

// The column names given here are the ones Pole(), Text(), Suma() and Cislo() take in the rest of
// the class, so a renamed column has to be changed in both places.
TSYS_ZaznamPopis TMAJ_KartyZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_karty"));
  p.Pole(QStringLiteral("refer")).Popis(S("Inventárne číslo")).Pole(QStringLiteral("nazov")).Popis(S("Názov"));
  for (const char* s : {"odbor", "kp", "stavba", "poh_zar", "poh_vyr", "pracovnik", "utvar", "okruh", "stroj",
                        "d_skupina"})
    p.Odkaz(S(s));
  p.Stlpce({S("vyrcislo"),    S("datum_zar"),  S("datum_vyr"),   S("doklad_zar"),       S("doklad_vyr"),
            S("cislo_stroja"), S("kusy"),      S("zv_datum"),    S("zv_cena"),          S("d_zivotnost"),
            S("d_uplatnit"),  S("d_rok"),      S("u_sadzba"),
            S("u_zivotnost"), S("u_rok"),      S("poznamky"),    S("d_neupl_odp_1rok"), S("d_odpis_stary"),
            S("d_opravky_stary"), S("d_neupl_odp_pouzity")});
  for (const char* s : {"d_vst_cena", "d_odpis", "d_opravky", "u_mesacny", "u_od11", "u_vst_cena", "u_opravky",
                        "u_zost_cena"})
    p.Stlpec(S(s)).Suma();
  p.Stlpec(S("d_sposob")).Volby(DanoveSposoby()).Stlpec(S("u_sposob")).Volby(UctovneSposoby());
  // Whole pieces; the accounting rate in per cent with one decimal.
  p.Pole(S("kusy")).Format(S(",0")).Pole(S("u_sadzba")).Format(S(",0.0"));
  return p;
}

TMAJ_KartyZaznam::TMAJ_KartyZaznam() { Popis = PopisTriedy(); }

Currency TMAJ_KartyZaznam::SadzbaZivotnosti(const Currency& nRokov) {
  return nRokov == Currency() ? Currency() : Currency::Divide(Currency(100), nRokov, 1, Currency::TRound::Up);
}

// Any started year counts as whole: 30 % gives 3.33, so 4 years. For long lives this is no exact
// inverse of SadzbaZivotnosti: 60 years give 1.7 %, and 1.7 % gives 59 years.
Currency TMAJ_KartyZaznam::ZivotnostSadzby(const Currency& nSadzba) {
  return nSadzba == Currency() ? Currency() : Currency::Divide(Currency(100), nSadzba, 0, Currency::TRound::Up);
}

// A missing department, a null link and an unknown code all end as "X", so callers need to test
// only for "P" and "S". Each call queries the database.
QString TMAJ_KartyZaznam::PrepojenieOdboru() {
  const QVariant v = Hodnota("SELECT trim(prepojenie) FROM ksz.maj_odbory WHERE cislo_subjektu = :c", Cislo("odbor"));
  const QString s = v.toString();
  return s == QLatin1String("P") || s == QLatin1String("S") ? s : QStringLiteral("X");
}

// Empty while no kind is chosen. An empty code differs from "01", so callers treat such a card
// like one acquired in the current month.
QString TMAJ_KartyZaznam::KodPohybuZaradenia() {
  return Cislo("poh_zar") > 0 ? GetReferSubjektu(Cislo("poh_zar")).trimmed() : QString();
}

// ---- the rules of a new card's fields

void TMAJ_KartyZaznam::ZmenaDanovehoSposobu() {
  if (!Novy())
    return;
  const QString s = Text("d_sposob").left(1);
  if (s == QLatin1String("R") || s == QLatin1String("Z") || s.isEmpty())
    return;
  // These methods have no group, and a life left over from one would change its meaning: 6 years
  // would read as 6 months under "O" or 6 % under "P".
  SetOdkaz(Hlavicka, QStringLiteral("d_skupina"), 0);
  Pole("d_zivotnost").SetAsCurrency(Currency());
}

void TMAJ_KartyZaznam::ZmenaDanovejVstupnejCeny() {
  if (!Novy())
    return;
  // Replaces an accounting price typed earlier, so a price that differs from the tax one has to be
  // entered after it.
  Pole("u_vst_cena").SetAsCurrency(Suma("d_vst_cena"));
  // Called directly so the residual price follows in the same step: a price of 1000 with 200
  // already depreciated leaves 800.
  ZmenaUctovnejCeny();
}

void TMAJ_KartyZaznam::ZmenaUctovnejCeny() {
  if (Novy())
    Pole("u_zost_cena").SetAsCurrency(Suma("u_vst_cena") - Suma("u_opravky"));
}

void TMAJ_KartyZaznam::ZmenaUctovnehoSposobu() {
  if (!Novy())
    return;
  if (Text("u_sposob") == QLatin1String("S")) {
    // The life is column 0 and the rate column 1. An unknown department gives zeros for both, and
    // KontrolaUctovnychOdpisov then refuses the zero rate under "S".
    const TSYS_Result r = Work().Exec(QStringLiteral("SELECT doba, sadzba FROM ksz.maj_odbory WHERE cislo_subjektu = :c"),
                                      {{QStringLiteral("c"), Cislo("odbor")}});
    Pole("u_zivotnost").SetAsCurrency(r.RowCount() > 0 ? r.AsCurrency(0, 0) : Currency());
    Pole("u_sadzba").SetAsCurrency(r.RowCount() > 0 ? r.AsCurrency(0, 1) : Currency());
  } else {
    Pole("u_zivotnost").SetAsCurrency(Currency());
    Pole("u_sadzba").SetAsCurrency(Currency());
  }
}

void TMAJ_KartyZaznam::ZmenaUctovnejZivotnosti() {
  if (!Novy())
    return;
  // A rate that already yields this life is kept, so a typed one is not lost: 13 % gives 8 years,
  // and leaving the life at 8 keeps 13 instead of putting 12.5 there.
  const Currency n = Suma("u_zivotnost"), s = Suma("u_sadzba");
  if (n == Currency())
    Pole("u_sadzba").SetAsCurrency(Currency());
  else if (s == Currency() || ZivotnostSadzby(s) != n)
    Pole("u_sadzba").SetAsCurrency(SadzbaZivotnosti(n));
}

void TMAJ_KartyZaznam::ZmenaUctovnejSadzby() {
  if (Novy())
    Pole("u_zivotnost").SetAsCurrency(ZivotnostSadzby(Suma("u_sadzba")));
}

void TMAJ_KartyZaznam::ZmenaDatumuZaradenia() {
  if (!Novy() || Pole("datum_zar").IsNull())
    return;
  // The year of inclusion itself counts as the first: inclusion in the working year gives 1, three
  // years before it 4. A later year gives 0 or less, which the checks at the save refuse.
  const int nRok = PracovnyRok() - Pole("datum_zar").AsDate().year() + 1;
  Pole("d_rok").SetAsInteger(nRok);
  Pole("u_rok").SetAsInteger(nRok);
}

// Despite its name zv_cena holds no price but a flag, "A" once a date of increase is entered and
// "N" without one.
void TMAJ_KartyZaznam::ZmenaDatumuZvysenia() {
  if (Novy())
    Pole("zv_cena").SetAsString(Pole("zv_datum").IsNull() ? QStringLiteral("N") : QStringLiteral("A"));
}

// This method and the three after it do not test the mode themselves, so call them only for a card
// being entered. With "X" both classification links are cleared, because FKontrola asks for
// neither.
void TMAJ_KartyZaznam::ZmenaOdboru() {
  const QString s = PrepojenieOdboru();
  if (s != QLatin1String("P"))
    SetOdkaz(Hlavicka, QStringLiteral("kp"), 0);
  if (s != QLatin1String("S"))
    SetOdkaz(Hlavicka, QStringLiteral("stavba"), 0);
}

// Any name other than "kp" selects the table of buildings. The table goes into the SQL text
// because a name cannot be a bound parameter; it is one of two constants.
void TMAJ_KartyZaznam::ZmenaKodu(const char* sPole) {
  const QString sTabulka = QLatin1String(sPole) == QLatin1String("kp") ? S("ksz.maj_kp") : S("ksz.maj_stavby");
  const int nSkupina =
      Work()
          .Value(QStringLiteral("SELECT odp_skupina FROM %1 WHERE cislo_subjektu = :c").arg(sTabulka),
                 {{QStringLiteral("c"), Cislo(sPole)}})
          .toInt();
  // A code without a group, or no code at all, leaves the card's group, life and method as they
  // are.
  if (nSkupina <= 0)
    return;
  // The group has to be set first, since ZmenaSkupiny reads it back from the field to find the
  // life.
  SetOdkaz(Hlavicka, QStringLiteral("d_skupina"), nSkupina);
  ZmenaSkupiny();
  // The method must be chosen again for the new group, as KontrolaDanovychOdpisov refuses an empty
  // one.
  Pole("d_sposob").Clear();
}

void TMAJ_KartyZaznam::ZmenaPohybuZaradenia() {
  // Kind "01" keeps the date and ordinal years that were entered; for any other kind they are
  // fixed to the current asset period.
  if (KodPohybuZaradenia() == QLatin1String("01"))
    return;
  const int nMesiac = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed().toInt();
  // A month that is empty or not a number reads as 0 and is clamped to January, which keeps the
  // date valid. FKontrola compares the month without the clamp, so such a card is still refused
  // there.
  Pole("datum_zar").SetAsDate(QDate(PracovnyRok(), std::clamp(nMesiac, 1, 12), 1));
  Pole("d_rok").SetAsInteger(1);
  Pole("u_rok").SetAsInteger(1);
}

void TMAJ_KartyZaznam::ZmenaSkupiny() {
  const int nSkupina = Cislo("d_skupina");
  // Without a group the life becomes zero, so the period of the previous group does not stay
  // behind.
  Pole("d_zivotnost")
      .SetAsCurrency(nSkupina > 0 ? GetTriedaVarN(TMAJ_SadzbyZaznam::nTrieda, nSkupina, QStringLiteral("doba"))
                                  : Currency());
}

// ---- a new card

bool TMAJ_KartyZaznam::FBeforeReset() {
  // Any value but "A", an empty one included, lets a new card begin.
  if (SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis).trimmed() != QLatin1String("A"))
    return true;
  SYS_Error->SetFail(S("Daňové odpisy sú už vypočítané, nahrávanie kariet nie je povolené !\r\rV prípade potreby "
                       "nahrávania kariet treba vystornovať daňové odpisy !"));
  return false;
}

bool TMAJ_KartyZaznam::FAfterReset() {
  Pole("zv_cena").SetAsString(QStringLiteral("N"));
  Pole("d_uplatnit").SetAsString(QStringLiteral("A"));
  Pole("kusy").SetAsCurrency(Currency(1));
  Pole("d_neupl_odp_pouzity").SetAsString(QStringLiteral("N"));
  for (const char* s : {"d_zivotnost", "d_vst_cena", "d_odpis", "d_opravky", "d_odpis_stary", "d_opravky_stary",
                        "u_sadzba", "u_zivotnost", "u_mesacny", "u_od11", "u_vst_cena", "u_opravky", "u_zost_cena",
                        "d_neupl_odp_1rok"})
    Pole(s).SetAsCurrency(Currency());
  // Zero is a value the save refuses, so the ordinal years must be filled by the inclusion date or
  // kind before the card can pass.
  for (const char* s : {"d_rok", "u_rok"})
    Pole(s).SetAsInteger(0);
  // "X" needs no rate or life. FKontrola also leaves the "utvar" and "okruh" links optional under
  // IsJU().
  if (SYS_Global->IsJU())
    Pole("u_sposob").SetAsString(QStringLiteral("X"));
  return true;
}

bool TMAJ_KartyZaznam::FKontrola() {
  if (!Novy())
    return true;
  // The first failed check ends the control, so the user gets one message at a time. Odmietni also
  // takes the name of the field concerned, which for a link is its "_refer" field.
  if (Text("nazov").isEmpty())
    return Odmietni(S("Názov je povinný údaj !"), S("nazov"));
  if (Text("refer").isEmpty())
    return Odmietni(S("Inventárne číslo je povinný údaj !"), S("refer"));
  if (Cislo("odbor") <= 0)
    return Odmietni(S("Odbor je povinný údaj !"), S("odbor_refer"));
  // Only the classification the department is linked to is required; with "X" neither code is
  // asked for.
  const QString sPrepojenie = PrepojenieOdboru();
  if (sPrepojenie == QLatin1String("P") && Cislo("kp") <= 0)
    return Odmietni(S("Kód produkcie je povinný údaj !"), S("kp_refer"));
  if (sPrepojenie == QLatin1String("S") && Cislo("stavba") <= 0)
    return Odmietni(S("Stavbu je povinný údaj !"), S("stavba_refer"));
  if (!SYS_Global->IsJU() && Cislo("utvar") <= 0)
    return Odmietni(S("Útvar je povinný údaj !"), S("utvar_refer"));
  if (!SYS_Global->IsJU() && Cislo("okruh") <= 0)
    return Odmietni(S("Okruh činnosti je povinný údaj !"), S("okruh_refer"));
  if (Cislo("poh_zar") <= 0)
    return Odmietni(S("Pohyb zaradenia je povinný údaj !"), S("poh_zar_refer"));
  if (Pole("datum_zar").IsNull())
    return Odmietni(S("Dátum zaradenia je povinný údaj !"), S("datum_zar"));
  // The date is read only after the null test above, and the later checks of the years rely on
  // that too.
  const QDate dZaradenie = Pole("datum_zar").AsDate();
  const int nMesiac = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed().toInt();
  // Kind "01" may carry any month; every other kind must fall in the month of the current asset
  // period.
  if (KodPohybuZaradenia() != QLatin1String("01") && dZaradenie.month() != nMesiac)
    return Odmietni(S("Mesiac zaradenia sa musí rovnať aktuálnemu obdobiu majetku !"), S("datum_zar"));
  if (dZaradenie.year() > PracovnyRok())
    return Odmietni(S("Chyba - rok zaradenia je väčší ako aktuálny rok !"), S("datum_zar"));
  return KontrolaDanovychOdpisov() && KontrolaUctovnychOdpisov();
}

bool TMAJ_KartyZaznam::KontrolaDanovychOdpisov() {
  const QString sSposob = Text("d_sposob").left(1);
  const bool bSkupinou = sSposob == QLatin1String("R") || sSposob == QLatin1String("Z");
  if (bSkupinou && Cislo("d_skupina") <= 0)
    return Odmietni(S("Odpisová skupina je povinný údaj !"), S("d_skupina_refer"));
  if (sSposob.isEmpty())
    return Odmietni(S("Spôsob daňového odpisu je povinný údaj !"), S("d_sposob"));
  // Accelerated depreciation is allowed only for a group whose rate row has a positive z1. A
  // missing row, a null and a zero are all refused.
  if (sSposob == QLatin1String("Z")) {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT coalesce(z1, 0)::numeric(19,4) FROM ksz.maj_odpisove_sadzby WHERE cislo_subjektu = :c"),
        {{QStringLiteral("c"), Cislo("d_skupina")}});
    if (r.RowCount() == 0 || !(r.AsCurrency(0, 0) > Currency()))
      return Odmietni(S("Daňové odpisy - pre odpisovú skupinu ") + GetReferSubjektu(Cislo("d_skupina")).trimmed() +
                          S(" nie je povolené nastaviť spôsob odpisovania \"Zrýchlený\" !"),
                      S("d_sposob"));
  }
  // What is asked of this field depends on the method: months above zero for "O", a percentage
  // from 2 to 100 with both limits allowed for "P", nothing for the others.
  const Currency nZivotnost = Suma("d_zivotnost");
  if (sSposob == QLatin1String("O") && !(nZivotnost > Currency()))
    return Odmietni(S("Treba uviesť dobu v mesiacoch pre daňový odpis !"), S("d_zivotnost"));
  if (sSposob == QLatin1String("P") && (nZivotnost < Currency(2) || nZivotnost > Currency(100)))
    return Odmietni(S("Treba uviesť odpis v % medzi 2 a 100 pre daňový odpis !"), S("d_zivotnost"));
  // Together the two tests keep d_odpis <= d_opravky <= d_vst_cena. With a price of 1000 and 300
  // depreciated, a year's depreciation of 100 passes and 400 does not; equal amounts pass, so a
  // fully depreciated asset is valid.
  if (Suma("d_vst_cena") < Suma("d_opravky"))
    return Odmietni(S("Chyba - daňové oprávky > daňová vstupná cena !"), S("d_vst_cena"));
  if (Suma("d_opravky") < Suma("d_odpis"))
    return Odmietni(S("Chyba - daňový odpis > daňové oprávky !"), S("d_vst_cena"));
  return true;
}

bool TMAJ_KartyZaznam::KontrolaUctovnychOdpisov() {
  const QString sSposob = Text("u_sposob");
  if (sSposob.isEmpty())
    return Odmietni(S("Spôsob účtovného odpisu je povinný údaj !"), S("u_sposob"));
  if (sSposob == QLatin1String("S") && Suma("u_sadzba") == Currency())
    return Odmietni(S("Sadzba a doba odpisu je povinný údaj !"), S("u_sadzba"));
  // The amounts must nest: month <= since 1 January <= accumulated <= price, with the accumulated
  // one not negative. For instance 50, 150, 500 and 1000 pass, while 50, 40, 500 and 1000 fail at
  // the month.
  const Currency nOpravky = Suma("u_opravky"), nOd11 = Suma("u_od11");
  if (nOpravky < Currency())
    return Odmietni(S("Chyba - oprávky < 0 !"), S("u_vst_cena"));
  if (Suma("u_vst_cena") < nOpravky)
    return Odmietni(S("Chyba - oprávky > vstupná cena !"), S("u_vst_cena"));
  if (nOd11 < Suma("u_mesacny"))
    return Odmietni(S("Chyba - mesačný odpis > odpis od 1.1. !"), S("u_vst_cena"));
  if (nOpravky < nOd11)
    return Odmietni(S("Chyba - odpis od 1.1. > oprávky !"), S("u_vst_cena"));
  // An increase must come in a later year than the inclusion; one in the same year is refused. No
  // date of increase means nothing to compare.
  if (!Pole("zv_datum").IsNull() && Pole("zv_datum").AsDate().year() <= Pole("datum_zar").AsDate().year())
    return Odmietni(S("Chyba - rok zaradenia >= rok zvýšenia ceny !"), S("zv_datum"));
  if (Cislo("d_rok") <= 0)
    return Odmietni(S("Chyba - rok daňového odpisu <= 0 !"), S("d_rok"));
  if (Cislo("u_rok") <= 0)
    return Odmietni(S("Chyba - rok účtovného odpisu <= 0 !"), S("u_rok"));
  return true;
}

bool TMAJ_KartyZaznam::FBeforeUpdate() {
  if (!Novy())
    return true;
  // Both checks run before anything is written, so a refusal here leaves no machine or record to
  // undo.
  if (!KontrolaStroja() || !KontrolaUctovaniaPohybu(Cislo("poh_zar"), Cislo("odbor"), true))
    return false;
  // Stays 0 unless the month's depreciation has been computed, and UlozZaznamy takes 0 to mean
  // that only the inclusion is recorded.
  int nAutomaticky = 0;
  // The month's run has already passed, so this card must catch up with its own depreciation, and
  // the kind of movement for it has to exist.
  const bool bOdpisMesiaca = SYS_Global->GetLokalVar(SYS_Global->srUctovnyOdpis).trimmed() == QLatin1String("A");
  if (bOdpisMesiaca) {
    try {
      nAutomaticky = PohybAutomatickehoOdpisu();
    } catch (...) {
      SYS_Error->SetFail(S("Chyba pri kontrole pohybu pre odpisy, chybové hlásenie: \r\r") +
                         ExceptionText(std::current_exception()));
      return false;
    }
    if (nAutomaticky <= 0) {
      SYS_Error->SetFail(S("Číselník pohybov neobsahuje účtovný pohyb pre automatické mesačné odpisy !"));
      return false;
    }
    // The automatic movement is checked for this department as well, still before the first write.
    if (!KontrolaUctovaniaPohybu(nAutomaticky, Cislo("odbor"), true))
      return false;
  }
  // Must precede UlozZaznamy, which copies the "stroj" link set here into the records.
  if (!PridajStroj())
    return false;
  // Rows typed for earlier years are written only if the inclusion still lies before the working
  // year; after a change of date to the working year they are left out.
  if (pPredchadzajuce && Pole("datum_zar").AsDate().year() < PracovnyRok() &&
      !TMAJ_OdpisyZaznam::UlozRiadky(*pPredchadzajuce, nCislo_subjektu))
    return false;
  return UlozZaznamy(nAutomaticky);
}

// Two cards of one machine number, or a card and a machine typed in its list, never
// both pass: every save of a machine looks under the machines' lock.
bool TMAJ_KartyZaznam::KontrolaStroja() {
  const QString sStroj = Text("cislo_stroja");
  if (sStroj.isEmpty())
    return true;
  try {
    // The lock has to come before the look: two saves that looked first could both find the number
    // free.
    Work().AdvisoryLock(TLockKind::YearJob, nTriedaStrojov * 10000);
    // Letter case and trailing blanks of the stored code do not count, so "ab1" collides with
    // "AB1". Only the machine's row is locked, not its row in subjekty.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT st.cislo_subjektu FROM ksz.stroje st JOIN ksz.subjekty s USING (cislo_subjektu) "
                       "WHERE lower(rtrim(s.refer)) = lower(:stroj) FOR UPDATE OF st"),
        {{QStringLiteral("stroj"), sStroj}});
    if (r.RowCount() == 0)
      return true;
    SYS_Error->SetFail(S("Stroj č. ") + sStroj + S(" už existuje v číselníku !"));
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri kontrole čísla stroja, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
  // Reached after a match as well as after an exception; the only ways to pass are an empty number
  // and an empty result.
  return false;
}

bool TMAJ_KartyZaznam::PridajStroj() {
  // Stored in "stroj" when the card has no machine number. VymazKartu takes only a number above
  // zero for a machine.
  int nStroj = -1;
  const QString sStroj = Text("cislo_stroja");
  if (!sStroj.isEmpty()) {
    try {
      const std::unique_ptr<TSYS_Zaznam> pStroj = CreateTriedaZaznam(nTriedaStrojov);
      bool bUlozeny = pStroj->FReset(nZlozkaStrojov);
      if (bUlozeny) {
        // The machine inherits the card's name and links, and "A" in "majetok" marks it as
        // belonging to an asset until VymazKartu sets "N".
        pStroj->Pole("refer").SetAsString(sStroj);
        pStroj->Pole("nazov").SetAsString(Pole("nazov").AsString());
        SetOdkaz(pStroj->Hlavicka, QStringLiteral("utvar"), Cislo("utvar"));
        SetOdkaz(pStroj->Hlavicka, QStringLiteral("okruh"), Cislo("okruh"));
        pStroj->Pole("majetok").SetAsString(QStringLiteral("A"));
        bUlozeny = pStroj->FUpdate(true);
      }
      // A failed preparation and a failed save of the machine both end here and stop the card's
      // save.
      if (!bUlozeny) {
        SYS_Error->SetFail(S("Pridanie nového záznamu do číselníka strojov nebolo úspešné !"));
        return false;
      }
      nStroj = pStroj->nCislo_subjektu;
      SYS_Error->SetInfo(S("Stroj \"") + sStroj + S("\" bol pridaný do číselníka !"));
    } catch (...) {
      SYS_Error->SetFail(S("Chyba pri pridaní nového záznamu do číselníka strojov, chybové hlásenie: \r\r") +
                         ExceptionText(std::current_exception()));
      return false;
    }
  }
  Pole("stroj").SetAsInteger(nStroj);
  return true;
}

// The inclusion's records, and the month's depreciation with its records once the
// month's accounting depreciation is computed (nAutomaticky its kind).
bool TMAJ_KartyZaznam::UlozZaznamy(int nAutomaticky) {
  TMAJ_Pohyb pohyb;
  pohyb.nPohyb = Cislo("poh_zar");
  pohyb.nOdbor = Cislo("odbor");
  pohyb.nKarta = nCislo_subjektu;
  pohyb.dDatum = Pole("datum_zar").AsDate();
  pohyb.sDoklad = Pole("doklad_zar").AsString();
  pohyb.nUtvar = Cislo("utvar");
  pohyb.nOkruh = Cislo("okruh");
  pohyb.nStroj = Cislo("stroj");
  // Reads the fields at the moment of the call, so the second use below picks up the amounts
  // changed in between.
  const auto Sumy = [this](const Currency& nMesacny) {
    return TMAJ_SumyPohybu{Suma("u_vst_cena"), Currency(), Suma("u_opravky"), Suma("u_zost_cena"),
                           nMesacny,           Currency(), Suma("u_od11")};
  };
  // The inclusion must be recorded before the month's depreciation is added, so that it carries
  // the amounts as they were entered.
  if (!UlozUctovnyZaznamMajetku(pohyb, Sumy(Suma("u_mesacny"))))
    return false;
  if (nAutomaticky <= 0)
    return true;
  // The month's amount m moves three totals at once: with m = 20, accumulated 300 becomes 320, the
  // residual 900 becomes 880 and the sum since 1 January 40 becomes 60. Price = accumulated +
  // residual thus still holds.
  const Currency m = GetMesacnyUctovnyOdpis(Text("u_sposob"), Suma("u_vst_cena"), Suma("u_sadzba"), Suma("u_opravky"));
  Pole("u_opravky").SetAsCurrency(Suma("u_opravky") + m);
  Pole("u_mesacny").SetAsCurrency(m);
  Pole("u_zost_cena").SetAsCurrency(Suma("u_zost_cena") - m);
  Pole("u_od11").SetAsCurrency(Suma("u_od11") + m);
  // The same movement serves again with the automatic kind; the document number belongs to the
  // inclusion alone and is dropped.
  pohyb.nPohyb = nAutomaticky;
  pohyb.sDoklad.clear();
  return UlozUctovnyZaznamMajetku(pohyb, Sumy(m));
}

// ---- deleting a card

bool TMAJ_KartyZaznam::FBeforeDeleteInTrans(int nCislo) {
  try {
    // VymazKartu throws when a read fails; the catch turns that into a message and a refusal, so
    // no exception leaves this method.
    return VymazKartu(nCislo);
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri vymazaní karty, chybové hlásenie:\r\r") + ExceptionText(std::current_exception()));
    return false;
  }
}

bool TMAJ_KartyZaznam::VymazKartu(int nCislo) {
  // What the deletion reads goes in one trip: the card's code and machine, and under
  // their locks its archive copies of earlier years, its posted records, all its
  // records, its depreciation rows and its archive copies.
  const TSYS_Params k{{QStringLiteral("k"), nCislo}};
  // The results are picked by position below, so the order of these reads must match the indexes 0
  // to 5. A record counts as posted unless its stav is 'Z'.
  QList<TSYS_Connection::TRead> aCitania{
      {S("SELECT s.refer, coalesce(k.stroj, 0) FROM ksz.subjekty s LEFT JOIN ksz.maj_karty k "
         "ON k.cislo_subjektu = s.cislo_subjektu WHERE s.cislo_subjektu = :k"),
       k, {}, {}},
      {S("SELECT cislo_subjektu FROM ksz.maj_archiv WHERE karta = :k AND archiv_rok < :rok FOR UPDATE"),
       {{QStringLiteral("k"), nCislo}, {QStringLiteral("rok"), SYS_Global->sRok.toInt()}}, {}, {}},
      {S("SELECT cislo_subjektu FROM ksz.maj_uctovne_doklady WHERE karta = :k AND stav <> 'Z' FOR UPDATE"), k, {}, {}},
      {S("SELECT cislo_subjektu FROM ksz.maj_uctovne_doklady WHERE karta = :k ORDER BY cislo_subjektu FOR UPDATE"), k,
       {}, {}},
      {S("SELECT cislo_subjektu FROM ksz.maj_odpisy WHERE karta = :k ORDER BY cislo_subjektu FOR UPDATE"), k, {}, {}},
      {S("SELECT cislo_subjektu FROM ksz.maj_archiv WHERE karta = :k ORDER BY cislo_subjektu FOR UPDATE"), k, {}, {}}};
  Work().ExecReads(aCitania);
  // Each read keeps its own error, so it has to be looked for and raised here; otherwise a failed
  // read could pass for one without rows, and the refusals below would not apply.
  for (const TSYS_Connection::TRead& r : std::as_const(aCitania))
    if (r.error)
      throw *r.error;
  const auto Cisla = [&](int i) {
    QList<int> a;
    for (int j = 0; j < aCitania[i].result.RowCount(); ++j)
      a << int(aCitania[i].result.AsInteger(j, 0));
    return a;
  };
  const TSYS_Result& karta = aCitania[0].result;
  const QString sKarta = karta.RowCount() > 0 ? karta.AsString(0, 0).trimmed() : QString();
  if (aCitania[1].result.RowCount() > 0) {
    SYS_Error->SetFail(S("Karta č. ") + sKarta + S(" bola zaevidovaná v predchádzajúcich rokoch, vymazanie nie je povolené !"));
    return false;
  }
  if (aCitania[2].result.RowCount() > 0) {
    SYS_Error->SetFail(S("Ku karte č. ") + sKarta + S(" už existuje zaúčtovaný pohyb, vymazanie nie je povolené !"));
    return false;
  }
  // Posted records have already stopped the deletion, so these are only the ones still in state
  // 'Z'. A deletion without a visible form does not ask and goes on.
  const QList<int> aDoklady = Cisla(3);
  if (!aDoklady.isEmpty() && bVizualny &&
      SYS_Prompter().Question(S("Ku karte č. ") + sKarta +
                              S(" už existujú účtovné pohyby ! Skutočne chcete vymazať kartu ?")) != TAnswer::Yes)
    return false;
  QList<int> aZavisle = Cisla(4);
  aZavisle << aDoklady << Cisla(5);
  // The card's rows, records and archive copies, each by its class's own deletion,
  // all at once.
  if (!aZavisle.isEmpty() && !DeleteSubjekty(aZavisle))
    return false;
  // A card without a machine may hold null or -1; neither passes the test for a number above zero.
  const int nStroj = karta.RowCount() > 0 ? int(karta.AsInteger(0, 1)) : 0;
  if (nStroj > 0) {
    // The flag is cleared before the question, so a machine that stays in the list is no longer
    // marked as an asset.
    SetTriedaVarS(nTriedaStrojov, nStroj, QStringLiteral("majetok"), QStringLiteral("N"));
    // A "no", or a deletion without a visible form, keeps the machine; a failed deletion of the
    // machine fails the card's as well.
    if (bVizualny &&
        SYS_Prompter().Question(S("Chcete stroj č. ") + GetReferSubjektu(nStroj).trimmed() +
                                S(" vymazať aj z číselníka strojov ?")) == TAnswer::Yes &&
        !DeleteSubjekt(nStroj))
      return false;
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TMAJ_KartyForm, TMAJ_KartyZaznam);
