/*
 * Builds the in-memory table of registration rows, supplies its code lists, checks a row and fills
 * rows from payroll contracts. For one row, Zmluva opens a query returning at most one contract,
 * Napln copies it into the current row, and Skontroluj then names the first field that keeps the
 * row from being stored. For a whole list, SposobyVyplatyZamestnancov opens one query and
 * ZmenoveRiadky turns its lines into change rows. Both queries code the employee type through the
 * same SQL fragment, sTypZec. Nothing is kept between calls except constant tables and lists, so
 * the caller owns both datasets and their state.
 */
#include "reports/insurance/REP_RegListRiadky.h"
#include "reports/insurance/REP_RegListVerzia.h"

#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Builds a code list in the order given; the code is stored as a string value, which is what the
// row fields hold and the checks compare.
TSYS_ComboColumn Kody(std::initializer_list<std::pair<const char*, const char*>> a) {
  TSYS_ComboColumn c;
  for (const auto& [sKod, sText] : a)
    c.aItems.append({S(sKod), S(sText)});
  return c;
}

// The fields of a row in their order, with the widths of the agency's form in the
// list of 2026 and in the older list of 2013 (-1: the version has no such field).
struct TPoleRiadku {
  const char* sNazov;
  TFieldType nTyp;
  // Indexed by TREP_RegListVerzia::nStlpec: 0 is the list of 2026, 1 that of 2013. A width of 0
  // still means the field exists, so it must not be mixed up with N: PA_KOD_BANKY {N, 0} is left
  // out in 2026 and made in 2013.
  int aDlzka[2];
};
constexpr TFieldType T = TFieldType::String, D = TFieldType::Date, I = TFieldType::Integer, C = TFieldType::Currency;
constexpr int N = -1;
// The names must match the literals passed to FieldByName below. A field with N in a column does
// not exist in that version's table, so code that names it, such as Prihlaska with
// PA_SPOSOB_VYPLATY, may run only for the other version.
const TPoleRiadku aPolia[] = {
    {"TYP", T, {2, 2}}, {"PRACOVNIK", I, {0, 0}}, {"PRACOVNIK_REFER", T, {30, 30}}, {"PRACOVNIK_NAZOV", T, {40, 40}},
    {"ICPV", T, {12, N}}, {"PA_TYPZEC", T, {10, 10}}, {"PA_DATVZNIKPOIST", D, {0, 0}}, {"PA_UCET", T, {34, 20}},
    {"PA_KOD_BANKY", I, {N, 0}}, {"PA_KOD_BANKY_REFER", T, {N, 30}}, {"PA_SWIFT", T, {20, N}},
    {"PA_SIDLO_BANKY", T, {80, 80}}, {"PA_DATVZNIKPV", D, {0, 0}}, {"PA_STATVYKPRACE", T, {2, 2}},
    {"PA_DATZANIKPOIST", D, {0, 0}}, {"PA_TYPZAMPOM", T, {1, 1}}, {"PA_ZAM_STATUTAR", T, {1, N}},
    {"PA_ZAM_PAR7", T, {1, N}}, {"PA_DATUMOOP", D, {0, N}}, {"PA_UVAZOK", C, {0, N}},
    {"PA_MIESTO_VYKONU_PRACE", T, {6, N}}, {"PA_DRUH_PRACE", T, {7, N}}, {"PA_SPOSOB_VYPLATY", T, {1, N}},
    {"PA_NAZOV_UCTU_PRIJEMCU", T, {255, N}}, {"OD_PP_DATVZNIKU", D, {0, 0}}, {"OD_PP_DATZANIKU", D, {0, 0}},
    {"OD_PP_PRACPOMER", T, {1, 1}}, {"OD_PP_TYPZEC", T, {10, N}}, {"OD_NP_DATVZNIKU", D, {0, 0}},
    {"OD_NP_DATZANIKU", D, {0, 0}}, {"OD_D_DATVZNIKU", D, {0, 0}}, {"OD_D_DATZANIKU", D, {0, 0}},
    {"OD_D_DATVZNIKPV", D, {0, 0}}, {"OD_D_TYPZEC", T, {10, 10}}, {"ZP_TYPZEC", T, {10, 10}},
    {"ZP_DATVZNIKPOIST", D, {0, 0}}, {"ZP_DATZRUSENIAPOIST", D, {0, 0}}, {"ZP_DATVZNIKPV", D, {0, 0}},
    {"PE_TYPZEC", T, {10, 10}}, {"PE_VZNIK_PRERUSENIA", D, {0, 0}}, {"PE_DOVOD", T, {2, 2}},
    {"PE_ZANIK_PRERUSENIA", D, {0, 0}}, {"ZM_UCET", T, {34, 20}}, {"ZM_KOD_BANKY", I, {N, 0}},
    {"ZM_KOD_BANKY_REFER", T, {N, 30}}, {"ZM_SIDLO_BANKY", T, {80, 80}}, {"ZM_STATVYKPRACE", T, {2, 2}},
    {"ZM_MD_ZAC", D, {0, 0}}, {"ZM_MD_KON", D, {0, 0}}, {"ZM_RD_ZAC", D, {0, 0}}, {"ZM_RD_KON", D, {0, 0}},
    {"ZM_TYPZEC", T, {10, 10}}, {"ZM_DATUM_ZMENY", D, {0, 0}}, {"ZM_TYPZAMPOM", T, {1, 1}},
    {"ZM_DATUMOOP", D, {0, N}}, {"ZM_DATUMUKONOOP", D, {0, N}}, {"ZM_UVAZOK", C, {0, N}},
    {"ZM_MIESTO_VYKONU_PRACE", T, {6, N}}, {"ZM_DRUH_PRACE", T, {7, N}}, {"ZM_SPOSOB_VYPLATY", T, {1, N}},
    {"ZM_NAZOV_UCTU_PRIJEMCU", T, {255, N}}, {"ZM_SWIFT", T, {20, N}}, {"PA_TRENER", T, {1, N}},
    {"ZM_TRENER", T, {1, N}}};

QString Text(const TSYS_DataSet& r, const char* s) { return r.FieldByName(s).AsString(); }
// Tests the raw text, so a value of spaces counts as filled in; Bez trims first and treats the
// same value as empty.
bool Prazdny(const TSYS_DataSet& r, const char* s) { return Text(r, s).isEmpty(); }
bool Bez(const TSYS_DataSet& r, const char* s) { return Text(r, s).trimmed().isEmpty(); }

QDate PlusMesiac(const QDate& d) { return d.addMonths(1); }
// The first day of the month before the month of d.
QDate PrvyPredMesiacom(const QDate& d) { return QDate(d.year(), d.month(), 1).addMonths(-1); }

// These messages are constants because Prihlaska and Zmena refuse with the same text. sOopMesiac
// goes with the limit of one month ahead; sOopDnes goes with the stricter limit of today, which
// Zmena applies when both the start and the end are given.
const QString sOopMesiac = S("Dátum oznámenia uplatnenia OOP nemôže byť väčší ako systémový dátum plus jeden mesiac !");
const QString sOopDnes = S("Dátum oznámenia uplatnenia OOP nemôže byť väčší ako aktuálny systémový dátum !");
const QString sOopVznik = S("Dátum oznámenia uplatnenia OOP nemôže byť menší ako 1. deň kalendárneho mesiaca "
                            "predchádzajúci mesiacu dátumu vzniku poistenia !");
const QString sUkonDnes = S("Dátum oznámenia ukončenia uplatňovania OOP nemôže byť väčší ako aktuálny systémový dátum !");
const QString sUkonVznik = S("Dátum oznámenia ukončenia uplatňovania OOP nemôže byť menší ako dátum vzniku poistenia !");
const QString sLenDohody = S("Dátum oznámenia uplatnenia OOP je povolené zadať len pre DoVP, DoPČ alebo DoBPŠ !");

using TChyba = TREP_RegListRiadky::TChyba;

// The account of a registration or a change (prefix "PA_" or "ZM_") paid to an
// account: its IBAN upper-cased, checked (a warning only), and a foreign one's BIC
// and holder.
std::optional<TChyba> Ucet(TSYS_DataSet& r, const QString& p) {
  // The prefix picks the field set, so one routine serves both row kinds; the UCET, SWIFT and
  // NAZOV_UCTU_PRIJEMCU fields must exist under each prefix passed in.
  TSYS_Field& ucet = r.FieldByName(p + S("UCET"));
  if (ucet.AsString().trimmed().isEmpty())
    return TChyba{ucet.FieldName(), S("Pre spôsob výplaty \"na účet\" IBAN zamestnanca je povinný údaj !")};
  // Written back only when the text changes. It has to precede the country test below, which
  // compares with capital letters: "sk" typed in small letters is then recognised as Slovak.
  if (const QString s = ucet.AsString().toUpper(); s != ucet.AsString())
    ucet.SetAsString(s);
  // No result is taken from the check, so a bad IBAN does not stop the row here.
  KontrolaIBAN(ucet.AsString());
  // A Slovak account needs neither BIC nor holder, so the remaining checks concern foreign
  // accounts only.
  if (ucet.AsString().left(2) == QLatin1String("SK"))
    return std::nullopt;
  if (r.FieldByName(p + S("SWIFT")).AsString().trimmed().isEmpty())
    return TChyba{p + S("SWIFT"), S("Pre účet iný ako slovenský \"SWIFT/BIC\" kód je povinný údaj !")};
  if (r.FieldByName(p + S("NAZOV_UCTU_PRIJEMCU")).AsString().trimmed().isEmpty())
    return TChyba{p + S("NAZOV_UCTU_PRIJEMCU"), S("Pre účet iný ako slovenský \"Názov účtu príjemcu\" je povinný údaj !")};
  return std::nullopt;
}

// Checks a "PA" row and stops at the first failure, so the order of the tests decides which field
// gets the focus. Ucet may already have upper-cased the IBAN in the row when a later test refuses
// it.
std::optional<TChyba> Prihlaska(TSYS_DataSet& r, const QDate& dDnes) {
  if (Prazdny(r, "PA_TYPZEC"))
    return TChyba{S("PA_TYPZEC"), S("Typ zamestnanca je povinný údaj !")};
  // Kept for the lower limit of the OOP date further down; refusing an unset date here guarantees
  // that the limit is computed from a real one.
  const QDate dVznik = TREP_RegListRiadky::Datum(r, "PA_DATVZNIKPOIST");
  if (!TREP_RegListRiadky::Zadany(dVznik))
    return TChyba{S("PA_DATVZNIKPOIST"), S("Dátum vzniku poistenia je povinný údaj !")};
  const QString sTyp = Text(r, "PA_TYPZEC");
  // Only the plain regular employee, code "ZEC", must state the kind of employment; "ZECN" and the
  // agreements pass without it.
  if (sTyp == QLatin1String("ZEC") && Prazdny(r, "PA_TYPZAMPOM"))
    return TChyba{S("PA_TYPZAMPOM"), S("Typ zamestnaneckého pomeru je povinný údaj !")};
  if (Prazdny(r, "PA_SPOSOB_VYPLATY"))
    return TChyba{S("PA_SPOSOB_VYPLATY"), S("Spôsob výplaty je povinný údaj !")};
  // "0" is payment to an account. With "1", in cash, the account fields are not looked at, even
  // when they are filled.
  if (Text(r, "PA_SPOSOB_VYPLATY") == QLatin1String("0"))
    if (auto c = Ucet(r, S("PA_")))
      return c;
  // The OOP date is optional and is tested only when set. With today 10.3.2026 and insurance from
  // 15.3.2026 it may lie from 1.2.2026 to 10.4.2026, both ends included.
  if (const QDate dOop = TREP_RegListRiadky::Datum(r, "PA_DATUMOOP"); TREP_RegListRiadky::Zadany(dOop)) {
    // The type is tested before the range, so for a type that may not have the date at all the
    // user is told that first, whatever the date is.
    if (!IsKodZECD(sTyp))
      return TChyba{S("PA_DATUMOOP"), sLenDohody};
    if (dOop > PlusMesiac(dDnes))
      return TChyba{S("PA_DATUMOOP"), sOopMesiac};
    if (dOop < PrvyPredMesiacom(dVznik))
      return TChyba{S("PA_DATUMOOP"), sOopVznik};
  }
  // Zero hours are refused like negative ones; Napln avoids a zero from the contract by putting in
  // the standard weekly hours.
  if (r.FieldByName("PA_UVAZOK").AsCurrency() <= Currency())
    return TChyba{S("PA_UVAZOK"), S("Rozsah pracovného času je povinný údaj !")};
  if (Prazdny(r, "PA_MIESTO_VYKONU_PRACE"))
    return TChyba{S("PA_MIESTO_VYKONU_PRACE"), S("Kód miesta výkonu práce je povinný údaj !")};
  if (Prazdny(r, "PA_DRUH_PRACE"))
    return TChyba{S("PA_DRUH_PRACE"), S("Kód druhu práce je povinný údaj !")};
  return std::nullopt;
}

// Checks a "ZM" row, stopping at the first failure. dVznik is the contract's start that Skontroluj
// looked up by the IČPV and found set; the row itself has no such field for a change.
std::optional<TChyba> Zmena(TSYS_DataSet& r, const QDate& dDnes, const QDate& dVznik) {
  if (Prazdny(r, "ZM_TYPZEC"))
    return TChyba{S("ZM_TYPZEC"), S("Typ zamestnanca je povinný údaj !")};
  if (!TREP_RegListRiadky::Zadany(TREP_RegListRiadky::Datum(r, "ZM_DATUM_ZMENY")))
    return TChyba{S("ZM_DATUM_ZMENY"), S("Dátum zmeny je povinný údaj !")};
  // An account without a payment method is refused, because the account tests below run only for
  // method "0" and would otherwise be skipped. Leaving both empty is allowed: the change then does
  // not concern the payment.
  if (!Bez(r, "ZM_UCET") && Prazdny(r, "ZM_SPOSOB_VYPLATY"))
    return TChyba{S("ZM_SPOSOB_VYPLATY"), S("Účet môžete uviesť po nastavení spôsobu výplaty \"na účet\" !")};
  if (Text(r, "ZM_SPOSOB_VYPLATY") == QLatin1String("0"))
    if (auto c = Ucet(r, S("ZM_")))
      return c;
  const bool bDohoda = IsKodZECD(Text(r, "ZM_TYPZEC"));
  const QDate dOop = TREP_RegListRiadky::Datum(r, "ZM_DATUMOOP"), dUkon = TREP_RegListRiadky::Datum(r, "ZM_DATUMUKONOOP");
  // The two flags split the rest into start only, end only and both. When neither date is set no
  // branch is taken and the row passes. Napln repeats these limits when it copies the dates, so a
  // change here has to be made there too.
  const bool bOop = TREP_RegListRiadky::Zadany(dOop), bUkon = TREP_RegListRiadky::Zadany(dUkon);
  const QString o = S("ZM_DATUMOOP"), u = S("ZM_DATUMUKONOOP");
  // A start on its own may be announced ahead, up to one month from today, as in Prihlaska.
  if (bOop && !bUkon) {
    if (!bDohoda)
      return TChyba{o, sLenDohody};
    if (dOop > PlusMesiac(dDnes))
      return TChyba{o, sOopMesiac};
    if (dOop < PrvyPredMesiacom(dVznik))
      return TChyba{o, sOopVznik};
  } else if (bUkon && !bOop) {
    if (!bDohoda)
      return TChyba{u, S("Dátum oznámenia ukončenia uplatňovania OOP je povolené zadať len pre DoVP, DoPČ alebo DoBPŠ !")};
    // An end may not lie in the future; today itself is accepted.
    if (dUkon > dDnes)
      return TChyba{u, sUkonDnes};
    // The lower limit is the exact start of the contract, not the first day of the month before as
    // for the start date. For a contract from 15.3.2026 an end of 14.3.2026 is refused, while a
    // start of 1.2.2026 is accepted.
    if (dUkon < dVznik)
      return TChyba{u, sUkonVznik};
  } else if (bOop && bUkon) {
    if (!bDohoda)
      return TChyba{o, S("Dátumy pre OOP je povolené zadať len pre DoVP, DoPČ alebo DoBPŠ !")};
    // Once an end is given too, the start loses its month ahead: with today 10.3.2026 a start of
    // 5.4.2026 passes alone but is refused together with an end.
    if (dOop > dDnes)
      return TChyba{o, sOopDnes};
    if (dUkon > dDnes)
      return TChyba{u, sUkonDnes};
    if (dOop < PrvyPredMesiacom(dVznik))
      return TChyba{o, sOopVznik};
    if (dUkon < dVznik)
      return TChyba{u, sUkonVznik};
  }
  return std::nullopt;
}

// The employee type of a contract line p of kind d, as the agency codes it.
const char* sTypZec =
    "CASE WHEN p.dlho_nezam = 'A' THEN 'ZECDN' WHEN p.dlho_nezam = 'O' THEN 'ZECNRO' "
    "WHEN p.np = 'N' THEN CASE rtrim(d.refer) WHEN '001' THEN 'ZEC' WHEN '003' THEN 'ZECD3' WHEN '004' THEN 'ZECD2' "
    "WHEN '005' THEN 'ZECD1' ELSE '' END "
    "ELSE CASE rtrim(d.refer) WHEN '001' THEN 'ZECN' WHEN '003' THEN 'ZECD3N' WHEN '004' THEN 'ZECD2N' "
    "WHEN '005' THEN 'ZECD1N' ELSE '' END END";

void Nastav(TSYS_DataSet& r, const char* sPole, const QVariant& v) { r.FieldByName(sPole).SetValue(v); }
void Vycisti(TSYS_DataSet& r, std::initializer_list<const char*> a) {
  for (const char* s : a)
    r.FieldByName(s).Clear();
}

} // namespace

// Expects a dataset without fields and a version whose nStlpec is 0 or 1, as it indexes the two
// widths directly. The fields are added in the order of aPolia, and all of them before
// CreateDataSet, which makes the table from them.
void TREP_RegListRiadky::Vytvor(TSYS_DataSet& tbl, const TREP_RegListVerzia& v) {
  for (const TPoleRiadku& p : aPolia)
    if (const int n = p.aDlzka[v.nStlpec]; n != N)
      tbl.AddField(QLatin1String(p.sNazov), p.nTyp, n);
  tbl.CreateDataSet();
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// codes are the values of TYP that Skontroluj, Zmluva and Napln branch on, so a code changed here
// must change there as well.
const TSYS_ComboColumn& TREP_RegListRiadky::Typy() {
  static const TSYS_ComboColumn c = Kody({{"PA", "Prihláška"},
                                          {"OD", "Odhláška"},
                                          {"ZP", "Zrušenie prihlášky"},
                                          {"PE", "Prerušenie"},
                                          {"ZM", "Zmena"}});
  return c;
}

// The full list; the 2013 version selects its codes from it. Contracts yield only ZEC, ZECN, ZECD1
// to ZECD3 with their N forms, ZECDN and ZECNRO, because those are the results of sTypZec; the
// other codes never come from a loaded contract.
const TSYS_ComboColumn& TREP_RegListRiadky::TypyZec() {
  static const TSYS_ComboColumn c =
      Kody({{"ZEC", "Zamestnanec - pravidelný príjem"},
            {"ZECN", "Zamestnanec - nepravidelný príjem"},
            {"ZECD1", "DoVP (Dohoda o\u00A0vykonaní práce) – pravidelný príjem"},
            {"ZECD1N", "DoVP - nepravidelný príjem"},
            {"ZECD1B", "DoVP bez DP – pravidelný príjem (do 31.12.2022)"},
            {"ZECD1NB", "DoVP bez DP – nepravidelný príjem (do 31.12.2022)"},
            {"ZECD1DPP", "DoVP len na DP - pravidelný príjem (do 31.12.2022)"},
            {"ZECD1DPN", "DoVP len na DP - nepravidelný príjem (do 31.12.2022)"},
            {"ZECD2", "DoPČ (Dohoda o\u00A0pracovnej činnosti) – pravidelný príjem"},
            {"ZECD2N", "DoPČ – nepravidelný príjem"},
            {"ZECD2B", "DoPČ bez DP – pravidelný príjem (do 31.12.2022)"},
            {"ZECD2NB", "DoPČ bez DP – nepravidelný príjem (do 31.12.2022)"},
            {"ZECD2DPP", "DoPČ len na DP - pravidelný príjem (do 31.12.2022)"},
            {"ZECD2DPN", "DoPČ len na DP - nepravidelný príjem (do 31.12.2022)"},
            {"ZECD3", "DoBPŠ (Dohoda o\u00A0brigádnickej práci študentov) – pravidelný príjem"},
            {"ZECD3N", "DoBPŠ – nepravidelný príjem"},
            {"ZECD4", "DoBPŠ bez DP - pravidelný príjem (do 31.12.2022)"},
            {"ZECD4N", "DoBPŠ bez DP - nepravidelný príjem (do 31.12.2022)"},
            {"ZECDDPP", "DoBPŠ len na DP – pravidelný príjem (do 31.12.2022)"},
            {"ZECDDPN", "DoBPŠ len na DP - nepravidelný príjem (do 31.12.2022)"},
            {"ZECD", "Dohoda do 31.12.2012"},
            {"ZECDN", "Zamestnanec - dlhodobo nezamestnaný UP,GP"},
            {"ZECDNDP", "Zamestnanec - dlhodobo nezamestnaný len na DP"},
            {"ZECDNNPDPPVN", "Zamestnanec - dlhodobo nezamestnaný len na NP,DP,PvN"},
            {"ZECDNSDP", "Zamestnanec - dlhodobo nezamestnaný DP,UP,GP"},
            {"ZECNRO", "Zamestnanec - nezamestnaný NRO"},
            {"ZECDVSP", "Dohoda o pracovnej činnosti na výkon sezónnej práce"}});
  return c;
}

// Code "2" is what Napln puts in when the contract names no kind, so it has to stay in the list of
// both versions.
const TSYS_ComboColumn& TREP_RegListRiadky::TypyPomeru() {
  static const TSYS_ComboColumn c = Kody({{"1", "štátnozamestnanecký pomer"},
                                          {"2", "pracovný pomer"},
                                          {"3", "zmluva o profesionálnom vykonávaní športu"},
                                          {"4", "iný právny vzťah"}});
  return c;
}

// Uses the same codes "1" and "2" as TypyPomeru, but here they tell an indefinite from a fixed
// term, so the two lists cannot stand in for each other.
const TSYS_ComboColumn& TREP_RegListRiadky::PracovnePomery() {
  static const TSYS_ComboColumn c =
      Kody({{"1", "pracovný pomer na dobu neurčitú"}, {"2", "pracovný pomer na dobu určitú"}});
  return c;
}

// Code "0" is the one that makes Prihlaska and Zmena demand an account, and the one Napln presets
// on a registration.
const TSYS_ComboColumn& TREP_RegListRiadky::SposobyVyplaty() {
  static const TSYS_ComboColumn c = Kody({{"0", "na účet"}, {"1", "v hotovosti"}});
  return c;
}

// Codes run from "1" to "13" as text, which is why PE_DOVOD is two characters wide.
const TSYS_ComboColumn& TREP_RegListRiadky::DovodyPrerusenia() {
  static const TSYS_ComboColumn c = Kody(
      {{"1", "zamestnanec - čerpanie pracovného voľna bez náhrady mzdy alebo služobného voľna bez nároku na plat alebo "
             "služobný príjem"},
       {"2", "zamestnanec - dlhodobé uvoľnenie z pracovného pomeru, štátnozamestnaneckého pomeru alebo zo služobného "
             "pomeru na výkon verejnej funkcie alebo na výkon odborovej funkcie podľa osobitných predpisov"},
       {"3", "zamestnanec - neospravedlnená neprítomnosť v práci"},
       {"4", "zamestnanec/SZČO - prerušenie od 11 . dňa potreby ošetrovania fyzickej osoby uvedenej v § 39 ods. 1 písm. "
             "a) zákona č. 461/2003 Z. z. o sociálnom poistení alebo prerušenie od 11 . dňa starostlivosti o dieťa "
             "uvedené v § 39 ods. 1 písm. b) zákona č. 461/2003 Z. z. o sociálnom poistení"},
       {"5", "zamestnanec/SZČO - výkon väzby alebo výkon trestu odňatia slobody"},
       {"6", "zamestnanec  - čerpanie rodičovskej dovolenky"},
       {"7", "SZČO - nárok na rodičovský príspevok"},
       {"8", "zamestnanec/SZČO - trvanie dočasnej pracovnej neschopnosti odo dňa nasledujúceho po uplynutí 52 týždňov"},
       {"9", "zamestnanec – neospravedlnená neprítomnosť v práci z dôvodu jeho účasti na štrajku"},
       {"10", "SZČO – pozastavené prevádzkovanie živnosti, pozastavený výkon činnosti alebo pozastavená činnosť"},
       {"11", "SZČO - obdobie trvania dobrovoľnej vojenskej prípravy"},
       {"12", "prerušenie od 91. dňa osobného a celodenného ošetrovania fyzickej osoby uvedenej v § 39 ods. 1 písm. a) "
              "druhom bode zákona v znení neskorších predpisov do skončenia tohto ošetrovania"},
       {"13", "prerušenie odo dňa nasledujúceho po uplynutí predĺženého podporného obdobia na čerpanie nemocenského, v "
              "prípadoch kedy podporné obdobie uplynulo počas trvania krízovej situácie, resp. v lehote šiestich "
              "mesiacov od jej skončenia podľa § 293fec zákona o sociálnom poistení v znení zákona č. 130/2021 Z. z."}});
  return c;
}

// 30.12.1899 is day zero of OLE Automation dates, so a zero read as a date is a valid QDate and
// has to be excluded by name.
bool TREP_RegListRiadky::Zadany(const QDate& d) { return d.isValid() && d != QDate(1899, 12, 30); }

QDate TREP_RegListRiadky::Datum(const TSYS_DataSet& r, const char* sPole) { return r.FieldByName(sPole).AsDate(); }

// Needs the current row of r to be writable, because checking a paid-to-account row may rewrite
// its IBAN. The common tests come first, then those of the row's kind.
std::optional<TChyba> TREP_RegListRiadky::Skontroluj(TSYS_DataSet& r, const QDate& dDnes,
                                                     const TREP_RegListVerzia& v) {
  const QString sTyp = Text(r, "TYP");
  if (sTyp.isEmpty())
    return TChyba{S("TYP"), S("Typ riadku je povinný údaj !")};
  // The employee's number is what is tested, but the refusal names the reference field beside it.
  if (r.FieldByName("PRACOVNIK").AsInteger() == 0)
    return TChyba{S("PRACOVNIK_REFER"), S("Zamestnanec je povinný údaj !")};
  // Has to come before the tests below: ICPV, and several fields Prihlaska and Zmena read, are not
  // in the table of the 2013 version.
  if (!v.bPlneKontroly)
    return std::nullopt;
  // Handled before the IČPV is asked for, so a registration can be stored without one.
  if (sTyp == QLatin1String("PA"))
    return Prihlaska(r, dDnes);
  if (Prazdny(r, "ICPV"))
    return TChyba{S("ICPV"), S("IČPV je povinný údaj !")};
  // An unset start date is taken to mean that the employee has no contract with this IČPV. For
  // "OD", "ZP" and "PE" this is the last test; "ZM" also uses the date as the lower limit for its
  // OOP dates.
  const QDate dVznik = GetZacPPVIcpv(r.FieldByName("PRACOVNIK").AsInteger(), Text(r, "ICPV"));
  if (!Zadany(dVznik))
    return TChyba{S("ICPV"), S("IČPV neexistuje !")};
  if (sTyp == QLatin1String("ZM"))
    return Zmena(r, dDnes, dVznik);
  return std::nullopt;
}

// Opens q with no line or one. LIMIT 1 leaves the order to choose among several contracts: the
// latest start wins, then the highest cislo_objektu. NULLS LAST lets a line without a start date
// win only when no other line has one.
void TREP_RegListRiadky::Zmluva(TSYS_DataSet& q, const QString& sTyp, int nPracovnik, int nRok, int nMesiac) {
  QString sPodmienka, sPoradie = S(" ORDER BY p.zac_ppv DESC NULLS LAST, p.cislo_objektu DESC");
  if (sTyp == QLatin1String("PA")) {
    // Looks one month ahead so that a coming start can be registered early: year 2026 and month 3
    // find starts in March and April 2026.
    sPodmienka = S(" AND extract(year FROM p.zac_ppv) = :rok AND extract(month FROM p.zac_ppv) IN (:mesiac, :dalsi)");
  } else if (sTyp == QLatin1String("OD")) {
    // Ends are matched in the given month only. A contract without an end date fails the
    // comparison, so this order needs no rule for nulls.
    sPodmienka = S(" AND extract(year FROM p.ukon_ppv) = :rok AND extract(month FROM p.ukon_ppv) = :mesiac");
    sPoradie = S(" ORDER BY p.ukon_ppv DESC, p.cislo_objektu DESC");
  }
  // The aliases p and d are fixed by sTypZec, which refers to them. The kind, profession and basic
  // data are left-joined, so a contract lacking one of them is still found, with empty columns. A
  // line marked bez_uvazku reports 99.99 hours in place of its own figure.
  q.SQL = QStringList{
      S("SELECT p.zac_ppv, p.ukon_ppv, rtrim(d.refer) AS druh, p.np, p.icpv, p.typ_zampom, p.vynimka_dp, p.trener, "
        "p.miesto_vykonu_prace, pr.druh_prace, z.dat_zac_oop, z.dat_kon_oop, ") +
      S(sTypZec) +
      S(" AS typ_zec, CASE WHEN coalesce(p.bez_uvazku, 'N') = 'A' THEN 99.99 ELSE p.uvazok END AS uvazok, "
        "CASE WHEN p.zam_neplati_gp = 'A' THEN '1' ELSE '0' END AS statutar "
        "FROM ksz.mzd_zmluvy_hlavicka h JOIN ksz.mzd_zmluvy_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
        "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = p.druh_ppv "
        "LEFT JOIN ksz.mzd_profesia pr ON pr.cislo_subjektu = p.profesia "
        "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = h.pracovnik "
        "WHERE h.pracovnik = :pracovnik") +
      sPodmienka + sPoradie + S(" LIMIT 1")};
  q.SetParam(S("pracovnik"), nPracovnik);
  // The text for the other kinds contains no condition on the period, so year and month are bound
  // only for these two.
  if (sTyp == QLatin1String("PA") || sTyp == QLatin1String("OD")) {
    q.SetParam(S("rok"), nRok);
    q.SetParam(S("mesiac"), nMesiac);
    // In month 12 only December matches; the closed December (13) matches nothing.
    q.SetParam(S("dalsi"), nMesiac + 1);
  }
  q.Open();
}

// q must be the statement Zmluva opened for the same sTyp, as nothing here checks that they match.
// The row is only changed, not posted, so the caller still has to check and store it.
std::optional<TREP_RegListRiadky::TOdhlaska> TREP_RegListRiadky::Napln(TSYS_DataSet& r, const QString& sTyp,
                                                                       TSYS_DataSet& q, const Currency& nTyzUvazok,
                                                                       const QDate& dDnes) {
  const bool bNajdena = q.RecordCount() == 1;
  // The return type is spelled out to hand back a reference; a deduced one would copy the field
  // object.
  const auto z = [&q](const char* s) -> const TSYS_Field& { return q.FieldByName(s); };
  // A contract with zero hours takes the year's standard: with nTyzUvazok 40, 0 becomes 40, while
  // 20 stays 20 and the 99.99 set by the query stays as it is.
  const auto uvazok = [&] {
    const Currency n = z("uvazok").AsCurrency();
    return n == Currency() ? nTyzUvazok : n;
  };
  // Stays empty when no contract was found, so no column is read from an empty result.
  const QString sDruh = bNajdena ? z("druh").AsString() : QString();
  if (sTyp == QLatin1String("PA")) {
    if (!bNajdena) {
      // Clears values that an earlier employee or contract may have left in the row, so they are
      // not taken for those of the current one.
      Vycisti(r, {"PA_TYPZEC", "PA_DATVZNIKPOIST", "PA_DATVZNIKPV", "PA_DATUMOOP", "PA_UVAZOK", "PA_MIESTO_VYKONU_PRACE",
                  "PA_DRUH_PRACE"});
      Nastav(r, "PA_ZAM_STATUTAR", S("0"));
      Nastav(r, "PA_TYPZAMPOM", S("2"));
      Nastav(r, "PA_SPOSOB_VYPLATY", S("0"));
      return std::nullopt;
    }
    // May be an empty text, since sTypZec has no code for other kinds of contract; Prihlaska then
    // asks for the type.
    Nastav(r, "PA_TYPZEC", z("typ_zec").AsString());
    Nastav(r, "PA_DATVZNIKPOIST", z("zac_ppv").AsDate());
    // For agreements the contract's start is reported as well as the start of insurance, both from
    // the same date.
    if (IsDohoda(sDruh))
      Nastav(r, "PA_DATVZNIKPV", z("zac_ppv").AsDate());
    // Only kind "001" carries a kind of employment; a blank one in the contract becomes "2". For
    // other kinds the field keeps what it had.
    if (sDruh == QLatin1String("001")) {
      const QString sPomer = z("typ_zampom").AsString();
      Nastav(r, "PA_TYPZAMPOM", sPomer.trimmed().isEmpty() ? S("2") : sPomer);
    }
    Nastav(r, "PA_ZAM_STATUTAR", z("statutar").AsString());
    // The date is taken over only while the exemption is marked "A"; a date stored without the
    // mark is ignored.
    if (z("vynimka_dp").AsString() == QLatin1String("A"))
      Nastav(r, "PA_DATUMOOP", z("dat_zac_oop").AsDate());
    if (z("trener").AsString() == QLatin1String("A"))
      Nastav(r, "PA_TRENER", S("1"));
    r.FieldByName("PA_UVAZOK").SetAsCurrency(uvazok());
    Nastav(r, "PA_MIESTO_VYKONU_PRACE", z("miesto_vykonu_prace").AsString());
    Nastav(r, "PA_DRUH_PRACE", z("druh_prace").AsString());
    // Payment to an account is preset but the account is not filled in here, so under the full
    // checks Prihlaska refuses the row until an IBAN is entered.
    Nastav(r, "PA_SPOSOB_VYPLATY", S("0"));
    return std::nullopt;
  }
  if (sTyp == QLatin1String("OD")) {
    // All three sections are emptied first, because a contract fills just one of them and the
    // values of another would otherwise be reported too.
    Vycisti(r, {"OD_PP_DATVZNIKU", "OD_PP_DATZANIKU", "OD_PP_PRACPOMER", "OD_PP_TYPZEC", "OD_NP_DATVZNIKU",
                "OD_NP_DATZANIKU", "OD_D_DATVZNIKU", "OD_D_DATZANIKU", "OD_D_DATVZNIKPV", "OD_D_TYPZEC"});
    if (!bNajdena)
      return TOdhlaska::PP;
    const QVariant vZac = z("zac_ppv").AsDate(), vKon = z("ukon_ppv").AsDate();
    const QString sNp = z("np").AsString();
    std::optional<TOdhlaska> n = TOdhlaska::PP;
    // Kind "001" is split by np: "N" goes to the PP section, "A" to NP. Agreements go to D
    // whatever their np is.
    if (sDruh == QLatin1String("001") && sNp == QLatin1String("N")) {
      Nastav(r, "OD_PP_DATVZNIKU", vZac);
      Nastav(r, "OD_PP_DATZANIKU", vKon);
      Nastav(r, "OD_PP_TYPZEC", z("typ_zec").AsString());
    } else if (sDruh == QLatin1String("001") && sNp == QLatin1String("A")) {
      n = TOdhlaska::NP;
      Nastav(r, "OD_NP_DATVZNIKU", vZac);
      Nastav(r, "OD_NP_DATZANIKU", vKon);
    } else if (IsDohoda(sDruh)) {
      n = TOdhlaska::D;
      Nastav(r, "OD_D_TYPZEC", z("typ_zec").AsString());
      Nastav(r, "OD_D_DATVZNIKU", vZac);
      Nastav(r, "OD_D_DATZANIKU", vKon);
      Nastav(r, "OD_D_DATVZNIKPV", vZac);
    } else {
      // A line of another kind fills nothing but the IČPV and leaves the option.
      n = std::nullopt;
    }
    // Reached from each branch above, so the IČPV is set even when the contract's kind fills no
    // section.
    Nastav(r, "ICPV", z("icpv").AsString());
    return n;
  }
  if (sTyp == QLatin1String("ZM")) {
    if (!bNajdena) {
      Vycisti(r, {"ZM_UVAZOK", "ZM_MIESTO_VYKONU_PRACE", "ZM_DRUH_PRACE"});
      return std::nullopt;
    }
    const QString sTypZec = z("typ_zec").AsString();
    Nastav(r, "ZM_TYPZEC", sTypZec);
    r.FieldByName("ZM_UVAZOK").SetAsCurrency(uvazok());
    Nastav(r, "ZM_MIESTO_VYKONU_PRACE", z("miesto_vykonu_prace").AsString());
    Nastav(r, "ZM_DRUH_PRACE", z("druh_prace").AsString());
    // The conditions below mirror those of Zmena, with the contract's start in the role of dVznik;
    // the two places must be changed together, or a freshly loaded row could be refused on saving.
    if (z("vynimka_dp").AsString() == QLatin1String("A") && IsKodZECD(sTypZec)) {
      // Copied only where the save's checks would take them.
      const QDate dZac = z("zac_ppv").AsDate(), dOop = z("dat_zac_oop").AsDate(), dKon = z("dat_kon_oop").AsDate();
      const bool bOop = Zadany(dOop), bKon = Zadany(dKon);
      // With both dates stored, either both are copied or neither. With today 10.3.2026 and a
      // contract from 1.3.2026, a start of 5.4.2026 alone is copied; with an end stored beside it,
      // both are left out.
      if (bOop && !bKon && dOop <= PlusMesiac(dDnes) && dOop >= PrvyPredMesiacom(dZac))
        Nastav(r, "ZM_DATUMOOP", dOop);
      else if (bKon && !bOop && dKon <= dDnes && dKon >= dZac)
        Nastav(r, "ZM_DATUMUKONOOP", dKon);
      else if (bOop && bKon && dOop <= dDnes && dKon <= dDnes && dOop >= PrvyPredMesiacom(dZac) && dKon >= dZac) {
        Nastav(r, "ZM_DATUMOOP", dOop);
        Nastav(r, "ZM_DATUMUKONOOP", dKon);
      }
    }
    Nastav(r, "ICPV", z("icpv").AsString());
    return std::nullopt;
  }
  // "ZP", "PE" and other kinds take over just the IČPV; it is emptied when there is no contract,
  // so that of a previous employee does not remain.
  Nastav(r, "ICPV", bNajdena ? z("icpv").AsString() : QString());
  return std::nullopt;
}

// Gives a line per contract marked to be computed, so an employee with two such contracts appears
// twice. The payment method and account are left-joined and employees without them stay in the
// list, with method "0" and an empty IBAN. One whose rok_vymaz equals nRok is left out; a later,
// empty or zero year keeps them.
void TREP_RegListRiadky::SposobyVyplatyZamestnancov(TSYS_DataSet& q, int nRok) {
  // The contract line is called zp here, so the shared fragment is rewritten from "p." to "zp.",
  // for example p.np to zp.np. The replacement is plain text: another alias ending in p added to
  // sTypZec would be changed as well.
  q.SQL = QStringList{
      S("SELECT z.cislo_subjektu AS pracovnik, s.refer, s.nazov, zp.icpv, ") + QString(S(sTypZec)).replace(S("p."), S("zp.")) +
      S(" AS typ_zec, CASE WHEN rtrim(sv.refer) = '001' THEN '1' ELSE '0' END AS sposob, "
        "CASE WHEN rtrim(sv.refer) = '002' THEN coalesce(up.iban, '') ELSE '' END AS iban, "
        "CASE WHEN rtrim(sv.refer) = '002' AND left(coalesce(up.iban, ''), 2) <> 'SK' THEN coalesce(pu.swift, '') "
        "ELSE '' END AS bic, "
        "CASE WHEN rtrim(sv.refer) = '001' OR (rtrim(sv.refer) = '002' AND left(coalesce(up.iban, ''), 2) = 'SK') "
        "THEN '' ELSE 'Účet príjemcu' END AS prijemca "
        "FROM ksz.mzd_zakladne_udaje z JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
        "JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = z.cislo_subjektu "
        "JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu "
        "JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = z.cislo_subjektu "
        "JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.zmluva = mp.zmluva "
        "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
        "LEFT JOIN ksz.subjekty sv ON sv.cislo_subjektu = mh.sposob_vypl "
        "LEFT JOIN ksz.mzd_ucty_hlavicka uh ON uh.pracovnik = z.cislo_subjektu "
        "LEFT JOIN ksz.mzd_ucty_polozka up ON up.cislo_subjektu = uh.cislo_subjektu AND up.kod = 'M1' "
        "LEFT JOIN ksz.penazne_ustavy pu ON pu.cislo_subjektu = up.kod_banky "
        "WHERE s.rok <= :rok AND (z.rok_vymaz > :rok OR z.rok_vymaz IS NULL OR z.rok_vymaz = 0) "
        "AND extract(year FROM zp.zac_ppv) <= :rok AND mp.pocitat_mzdu = 'A'")};
  q.SetParam(S("rok"), nRok);
  q.Open();
}

// Needs q opened by SposobyVyplatyZamestnancov and r made for the 2026 version, since ICPV,
// ZM_SPOSOB_VYPLATY and ZM_SWIFT exist only there. The old rows are deleted before the new ones
// are read, so an empty q leaves an empty list.
void TREP_RegListRiadky::ZmenoveRiadky(TSYS_DataSet& r, TSYS_DataSet& q, const QDateTime& tZmena) {
  r.DisableControls();
  try {
    // An entry in progress is dropped instead of being stored before the rows go.
    if (r.Editing())
      r.Cancel();
    // Deletes from the end, moving to the new last row after each deletion until none is left.
    for (r.Last(); !r.IsEmpty(); r.Last())
      r.Delete();
    const auto z = [&q](const char* s) { return q.FieldByName(s).AsString(); };
    for (q.First(); !q.Eof(); q.Next()) {
      r.Append();
      Nastav(r, "TYP", S("ZM"));
      r.FieldByName("PRACOVNIK").SetAsInteger(q.FieldByName("pracovnik").AsInteger());
      Nastav(r, "PRACOVNIK_REFER", z("refer"));
      Nastav(r, "PRACOVNIK_NAZOV", z("nazov"));
      Nastav(r, "ICPV", z("icpv"));
      Nastav(r, "ZM_TYPZEC", z("typ_zec"));
      r.FieldByName("ZM_DATUM_ZMENY").SetAsDateTime(tZmena);
      Nastav(r, "ZM_SPOSOB_VYPLATY", z("sposob"));
      Nastav(r, "ZM_UCET", z("iban"));
      Nastav(r, "ZM_SWIFT", z("bic"));
      Nastav(r, "ZM_NAZOV_UCTU_PRIJEMCU", z("prijemca"));
      // Stores what Skontroluj might refuse: a line with method "0" and no IBAN gets its row here
      // and would be stopped only by a later check.
      r.Post();
    }
  } catch (...) {
    // A half-filled row is cancelled and the controls are enabled again before the exception goes
    // on, to keep the calls balanced. Rows already posted stay and the deleted ones are not
    // brought back.
    if (r.Editing())
      r.Cancel();
    r.EnableControls();
    throw;
  }
  r.EnableControls();
}
