/*
 * Describes, checks and saves the wage data of one employee, a header plus a line per contract.
 * The two Popis functions tie fields to columns and to joined lookups, and the checks, defaults
 * and save steps then reach those fields by name. In a save, FKontrola and FKontrolaPolozka refuse
 * bad input, while FBeforeUpdate and FBeforeUpdatePolozka carry the consequences into other
 * records. The line step relies on the stored line still holding its old values, because the
 * vacation change is worked out as a difference. Failures caught here are put into SYS_Error and
 * returned as false, or as -1 by the searches.
 */
#include "payroll/employees/MZD_MzdoveUdajeZaznam.h"

#include "payroll/employees/MZD_HlavnaZmluva.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

namespace {

// Decodes the literal as UTF-8; the Slovak captions and messages hold letters such as č and š that
// Latin-1 lacks.
QString S(const char* s) { return QString::fromUtf8(s); }

// All statements sent from these functions use this one connection, so they share its transaction
// and see each other's changes.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }
// The working year is kept as text; text that is not a number gives 0, and the queries by year
// would then look for year 0.
int Rok() { return SYS_Global->sRok.toInt(); }

// Each pair is the stored code and its shown text. VybranaDochodkovaPoistovna writes the code "S",
// so the two must stay in step. The list is built on first use and shared by both contribution
// fields.
const TSYS_ComboColumn& DruhyPrispevku() {
  static const TSYS_ComboColumn volby{{{S("S"), S("suma")}, {S("%"), S("%")}}};
  return volby;
}

const TSYS_ComboColumn& SposobyVypoctu() {
  static const TSYS_ComboColumn volby{{{S("A"), S("automaticky")}, {S("R"), S("ručne")}}};
  return volby;
}

// The employee's wage account (his bank-account line "M1") for the header whose
// employee is sPracovnik and payment method sSposob (SQL expressions), only while
// that method's code is "002": the IBAN when it has one, else the account number
// and the bank's code, and the variable symbol. The overview finds its own ORDER BY
// by the capitals: the joined query's order is written in small letters.
QString UcetPodla(const QString& sPracovnik, const QString& sSposob) {
  // LATERAL lets the subquery read the header's columns, and the left join on true keeps the
  // header when no account fits, with all three columns null. An account with an IBAN gives the
  // IBAN and no bank code; one with a blank IBAN gives the account number and the bank's code.
  // Both arguments are pasted in as SQL text, so they must be column names or parameter names,
  // never values typed by a user.
  return S("LEFT OUTER JOIN LATERAL (SELECT CASE WHEN coalesce(u.iban, '') <> '' THEN u.iban ELSE u.cislo_uctu END "
           "AS cislo_uctu, CASE WHEN coalesce(u.iban, '') = '' THEN rtrim(b.refer) END AS kod_banky_refer, u.varsym "
           "FROM ksz.mzd_ucty_hlavicka uh JOIN ksz.mzd_ucty_polozka u ON u.cislo_subjektu = uh.cislo_subjektu "
           "LEFT OUTER JOIN ksz.subjekty b ON b.cislo_subjektu = u.kod_banky "
           "JOIN ksz.subjekty sv ON sv.cislo_subjektu = %2 AND rtrim(sv.refer) = '002' "
           "WHERE uh.pracovnik = %1 AND rtrim(u.kod) = 'M1' order by uh.cislo_subjektu, u.riadok, u.cislo_objektu "
           "LIMIT 1) ucet ON true")
      .arg(sPracovnik, sSposob);
}

// The order follows the columns selected in ZobrazUcet, which copies result column i into the
// field named at index i. The names are also those of the three account expressions in
// PopisHlavicky.
const char* const aUcet[] = {"cislo_uctu", "kod_banky_refer", "varsym"};

// The contract line of the same number as the wage-data line, of the employee
// whose wage data it is.
const QString sZmluvaRiadku = S(
    "  LEFT OUTER JOIN LATERAL (SELECT zp.zac_ppv, zp.ukon_ppv, zp.hlavna, zp.druh_ppv, rtrim(d.refer) AS druh_refer "
    "FROM ksz.mzd_mzdove_udaje_hlavicka mh JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = mh.pracovnik "
    "JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu "
    "AND zp.zmluva = ksz.mzd_mzdove_udaje_polozka.zmluva LEFT OUTER JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
    "WHERE mh.cislo_subjektu = ksz.mzd_mzdove_udaje_polozka.cislo_subjektu "
    "order by zh.cislo_subjektu, zp.riadok, zp.cislo_objektu LIMIT 1) zml ON true");

// A vacation count is kept in whole or half days.
bool NaPolDna(const Currency& n) {
  // Raw() counts ten-thousandths, so one day is 10000 and half a day 5000.
  constexpr qint64 nDen = 10000;
  // The remainder of a negative number is negative in C++, so a day is added and the remainder
  // taken again, which brings it into 0 to 9999. For example -0.5 is -5000, becomes 5000 and
  // passes, while 12.25 leaves 2500 and fails.
  const qint64 nZvysok = ((n.Raw() % nDen) + nDen) % nDen;
  return nZvysok == 0 || nZvysok == nDen / 2;
}

} // namespace

// The calls form a chain in which Pole, Popis, Format, Volby and Predvolena refine the field
// opened just before them, so moving one changes another field. The three account expressions read
// the alias "ucet" and therefore need the join given by Spojenie. They are looked up, not columns
// of the header table.
TSYS_ZaznamPopis TMZD_MzdoveUdajeZaznam::PopisHlavicky() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_mzdove_udaje_hlavicka"));
  p.Odkaz(S("pracovnik")).Pole(S("pracovnik_refer")).Popis(S("Zamestnanec"))
      .Odkaz(S("zdr_poist")).Pole(S("zdr_poist_refer")).Popis(S("Zdr. poisťovňa"))
      .Odkaz(S("dochod_poist")).Pole(S("dochod_poist_refer")).Popis(S("Poisťovňa"))
      .Stlpec(S("dds_cislo_zmluvy")).Popis(S("Číslo zmluvy"))
      .Stlpec(S("pre_prac")).Popis(S("Zamestnanec")).Volby(DruhyPrispevku())
      .Stlpec(S("pre_prac_suma")).Format(S(",0.00"))
      .Stlpec(S("pre_podnik")).Popis(S("Zamestnávateľ")).Volby(DruhyPrispevku())
      .Stlpec(S("pre_podnik_suma")).Format(S(",0.00"))
      .Stlpec(S("pobera_dochodok")).Popis(S("Poistné na IP a PvN neplatí (dôchodca)")).Predvolena(S("N"))
      .Stlpec(S("narok_dochodok")).Popis(S("Nárok na dôchodok")).Predvolena(S("N"))
      .Stlpec(S("dochodok_datum")).Format(S("dd.mm.yyyy"))
      .Odkaz(S("invalidita")).Pole(S("invalidita_refer")).Popis(S("Invalidita"))
      .Odkaz(S("sposob_vypl")).Pole(S("sposob_vypl_refer")).Popis(S("Spôsob vyplácania"))
      .Odkaz(S("vypl_miesto")).Pole(S("vypl_miesto_refer")).Popis(S("Výplatné miesto"))
      .Spojenie(S("  ") + UcetPodla(S("ksz.mzd_mzdove_udaje_hlavicka.pracovnik"), S("ksz.mzd_mzdove_udaje_hlavicka.sposob_vypl")))
      .Vyraz(S("cislo_uctu"), S("ucet.cislo_uctu")).Popis(S("Číslo účtu"))
      .Vyraz(S("kod_banky_refer"), S("ucet.kod_banky_refer")).Popis(S("Kód banky"))
      .Vyraz(S("varsym"), S("ucet.varsym")).Popis(S("Variabilný symbol"));
  // The names ending in _nazov are not declared above; they come with the link of the same base
  // name, as sposob_vypl_nazov does with sposob_vypl.
  return p.Zoznam(S("pracovnik_refer"), S("Číslo"), 80)
      .Zoznam(S("pracovnik_nazov"), S("Pracovník"), 260)
      .Zoznam(S("zdr_poist_refer"), S("ZP"), 50)
      .Zoznam(S("dochod_poist_refer"), S("DP"), 50)
      .Zoznam(S("pobera_dochodok"), S("Pob. dôch."), 75)
      .Zoznam(S("narok_dochodok"), S("Nárok"), 50)
      .Zoznam(S("dochodok_datum"), S("Dátum dôch."), 85)
      .Zoznam(S("invalidita_nazov"), S("Invalidita"), 140)
      .Zoznam(S("sposob_vypl_nazov"), S("Spôsob vyplácania"), 140)
      .Zoznam(S("vypl_miesto_nazov"), S("Výplatné miesto"), 140);
}

// Wages, advance and vacation counts start at 0 and the fund switches at "N", which
// FAfterResetPolozka writes into a new line. Columns without Predvolena, such as the averages and
// the sick-pay base, get no default from here. The contract's dates, kind and main mark are
// expressions over the alias "zml" of the joined contract line, so they are read with the line but
// belong to the contract.
TSYS_ZaznamPopis TMZD_MzdoveUdajeZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(S("ksz.mzd_mzdove_udaje_polozka"));
  const QString sDni = S(",0.0");
  // Hourly and daily rates show four decimals, the full resolution of Currency; two would hide
  // part of a stored rate.
  const QString sHodinova = S(",0.0000");
  p.Stlpec(S("zmluva")).Popis(S("Zmluva"))
      .Stlpec(S("mesacna_mzda")).Popis(S("Mesačná mzda")).Predvolena(0).Format(TSYS_ZaznamPopis::sFormatSumy)
      .Stlpec(S("hodinova_mzda")).Popis(S("Hodinová mzda")).Predvolena(0).Format(sHodinova)
      .Stlpec(S("stala_zaloha")).Popis(S("Stála záloha")).Predvolena(0).Format(TSYS_ZaznamPopis::sFormatSumy)
      .Stlpec(S("pocitat_mzdu")).Popis(S("Počítať mzdu"))
      .Stlpec(S("narok")).Popis(S("Nárok")).Predvolena(0).Format(sDni)
      .Stlpec(S("vlanajsia")).Popis(S("Vlaňajšia")).Predvolena(0).Format(sDni)
      .Stlpec(S("cerpanie")).Popis(S("Čerpanie")).Predvolena(0).Format(sDni)
      .Stlpec(S("preplatena")).Popis(S("Preplatená")).Predvolena(0).Format(sDni)
      .Stlpec(S("kratenie")).Popis(S("Krátenie")).Predvolena(0).Format(sDni)
      .Stlpec(S("zostatok")).Popis(S("Zostatok")).Predvolena(0).Format(sDni)
      .Stlpec(S("f_rucne")).Popis(S("Fondy individuálne")).Predvolena(S("N"));
  // These switches differ only in their names, so one loop gives them all the same start value as
  // f_rucne.
  for (const char* s : {"zdr", "nem", "sta", "inv", "zam", "ura", "gar", "rez"})
    p.Stlpec(S(s)).Predvolena(S("N"));
  p.Stlpec(S("ob_od")).Popis(S("Od")).Stlpec(S("ob_do")).Popis(S("do"))
      .Stlpec(S("ob_zaklad")).Popis(S("Základ pre náhrady")).Format(TSYS_ZaznamPopis::sFormatSumy)
      .Stlpec(S("ob_dni")).Popis(S("Odpracované dni")).Stlpec(S("ob_hodiny")).Popis(S("Odpracované hodiny"))
      .Stlpec(S("os_od")).Popis(S("Od")).Stlpec(S("os_do")).Popis(S("do"))
      .Stlpec(S("os_zaklad")).Popis(S("Základ pre náhrady")).Format(TSYS_ZaznamPopis::sFormatSumy)
      .Stlpec(S("os_dni")).Popis(S("Odpracované dni")).Stlpec(S("os_hodiny")).Popis(S("Odpracované hodiny"))
      .Stlpec(S("priem_hod_mzda")).Popis(S("Priemerná hodinová mzda")).Format(sHodinova)
      .Stlpec(S("od_dpn")).Popis(S("Rozhodujúce obdobie od")).Stlpec(S("do_dpn")).Popis(S("do"))
      .Stlpec(S("pocet_dni")).Popis(S("Počet kalendárnych dní"))
      .Stlpec(S("vym_zakl")).Popis(S("Vymeriavací základ")).Format(TSYS_ZaznamPopis::sFormatSumy)
      .Stlpec(S("mes_zakl")).Popis(S("Mesačný základ")).Format(TSYS_ZaznamPopis::sFormatSumy)
      .Stlpec(S("den_zakl")).Popis(S("Denný základ")).Format(sHodinova)
      .Stlpec(S("sposob")).Popis(S("Spôsob výpočtu")).Volby(SposobyVypoctu())
      .Stlpec(S("posledny_vyp")).Popis(S("Posledný výpočet"))
      .Stlpec(S("tarif_n")).Popis(S("Tarif 25%")).Format(sHodinova)
      .Stlpec(S("tarif_v")).Popis(S("Tarif 55%")).Format(sHodinova)
      .Spojenie(sZmluvaRiadku)
      .Vyraz(S("zac_ppv"), S("zml.zac_ppv")).Popis(S("Zač. PPV"))
      .Vyraz(S("ukon_ppv"), S("zml.ukon_ppv")).Popis(S("Ukon. PPV"))
      .Vyraz(S("hlavna"), S("zml.hlavna")).Popis(S("H."))
      .Vyraz(S("druh_ppv"), S("zml.druh_ppv"))
      .Vyraz(S("druh_ppv_refer"), S("zml.druh_refer")).Popis(S("Druh PPV"));
  // An empty heading is passed where the column already has a caption from Popis; only zmluva and
  // pocitat_mzdu give a shorter one for the list.
  return p.Zoznam(S("zmluva"), S("Zml."), 40)
      .Zoznam(S("hlavna"), {}, 25)
      .Zoznam(S("zac_ppv"), {}, 75)
      .Zoznam(S("ukon_ppv"), {}, 75)
      .Zoznam(S("mesacna_mzda"), {}, 90)
      .Zoznam(S("hodinova_mzda"), {}, 90)
      .Zoznam(S("stala_zaloha"), {}, 80)
      .Zoznam(S("narok"), {}, 55)
      .Zoznam(S("cerpanie"), {}, 60)
      .Zoznam(S("zostatok"), {}, 60)
      .Zoznam(S("pocitat_mzdu"), S("Počítať"), 55);
}

// Both descriptions have to be in place before a record is started or read, since the line
// defaults are taken from PopisPolozky.
TMZD_MzdoveUdajeZaznam::TMZD_MzdoveUdajeZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisHlavicky();
  PopisPolozky = PopisRiadkov();
}

// Gives a new header its payment method and pay point. The cached list holds six values, the
// number, code and name of the payment method followed by the same three of the pay point.
bool TMZD_MzdoveUdajeZaznam::FAfterReset() {
  // The first payment method and pay point of the delivered code lists, read once
  // for all the records this object starts (an employees' import makes hundreds).
  try {
    // Only an empty list is filled, so a change in the code lists is not noticed until another
    // record object is created. When the query throws, the list stays empty and the next new
    // record tries again.
    if (aPredvolene.isEmpty()) {
      // WITH ORDINALITY fixes the row order, 917 first and 919 second. The left join returns a row
      // of nulls when a list has no code "001", so there are still two rows and the positions
      // below do not shift.
      const TSYS_Result r = Work().Exec(
          S("SELECT s.cislo_subjektu, s.refer, s.nazov FROM unnest(ARRAY[917, 919]) WITH ORDINALITY AS z (zlozka, n) "
            "LEFT OUTER JOIN LATERAL (SELECT cislo_subjektu, rtrim(refer) AS refer, nazov FROM ksz.subjekty "
            "WHERE zlozka = z.zlozka AND rtrim(refer) = '001' ORDER BY cislo_subjektu LIMIT 1) s ON true ORDER BY z.n"));
      // The rows are laid end to end, so row i, column j lands at index i * 3 + j.
      for (int i = 0; i < r.RowCount(); ++i)
        for (int j = 0; j < 3; ++j)
          aPredvolene << r.Value(i, j);
    }
  } catch (...) {
    // The exception goes no further than this method: its text is reported and false tells the
    // caller that the start of the record failed.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  // Anything but six values means the list is incomplete, and no default is set. For i = 1 the pay
  // point takes the values at 3, 4 and 5.
  for (int i = 0; i < 2 && aPredvolene.size() == 6; ++i) {
    const QString sPole = QString::fromLatin1(i == 0 ? "sposob_vypl" : "vypl_miesto");
    // Number, code and name are set together so that the form shows the choice without another
    // look-up. A null number leaves the field empty, and FKontrola then asks for a value at the
    // save.
    Hlavicka.FieldByName(sPole).SetValue(aPredvolene[i * 3]);
    Hlavicka.FieldByName(sPole + S("_refer")).SetValue(aPredvolene[i * 3 + 1]);
    Hlavicka.FieldByName(sPole + S("_nazov")).SetValue(aPredvolene[i * 3 + 2]);
  }
  return true;
}

// Uses the same join as the header query, but with the values now in the record as parameters, so
// a changed payment method shows its account before anything is saved. The one-row "(SELECT 1) x"
// only gives the join something to attach to. There is no catch here: a failed query reaches the
// caller.
void TMZD_MzdoveUdajeZaznam::ZobrazUcet() {
  const TSYS_Result r = Work().Exec(S("SELECT ucet.cislo_uctu, ucet.kod_banky_refer, ucet.varsym FROM (SELECT 1) x ") +
                                        UcetPodla(S(":pracovnik"), S(":sposob")),
                                    {{S("pracovnik"), Pole("pracovnik").AsInteger()},
                                     {S("sposob"), Pole("sposob_vypl").AsInteger()}});
  // With no matching account the row holds nulls, so an account shown earlier is cleared and does
  // not linger.
  for (int i = 0; i < 3; ++i)
    Pole(aUcet[i]).SetValue(r.RowCount() > 0 ? r.Value(0, i) : QVariant());
}

// Proposes the code "S", an amount instead of a percentage, for employee and employer; the sums
// themselves are left for the clerk.
void TMZD_MzdoveUdajeZaznam::VybranaDochodkovaPoistovna() {
  for (const char* s : {"pre_prac", "pre_podnik"})
    Pole(s).SetAsString(S("S"));
}

// Sets the fields to null, not to 0 or "N", so that nothing is left of a contract whose company is
// gone. The link to the company is not touched here.
void TMZD_MzdoveUdajeZaznam::ZrusenaDochodkovaPoistovna() {
  for (const char* s : {"dds_cislo_zmluvy", "pre_prac", "pre_prac_suma", "pre_podnik", "pre_podnik_suma"})
    Pole(s).SetValue(QVariant());
}

// Ticking the box also grants the entitlement, but clearing it leaves narok_dochodok as it was,
// since a person can be entitled without drawing a pension.
void TMZD_MzdoveUdajeZaznam::PoberaDochodok(bool bPobera) {
  if (bPobera)
    Pole("narok_dochodok").SetAsString(S("A"));
  // Emptied in both cases. After ticking, FKontrola refuses the save until a date is entered;
  // after clearing, an old date would have no meaning.
  Pole("dochodok_datum").SetValue(QVariant());
}

// The checks run in order and the first refusal ends the method. Odmietni gets the message and the
// field it concerns; for a link that is the _refer field, which the clerk edits.
bool TMZD_MzdoveUdajeZaznam::FKontrola() {
  // A link counts as missing both when it is null and when it is 0.
  const auto prazdne = [this](const char* s) { return Pole(s).IsNull() || Pole(s).AsInteger() == 0; };
  if (prazdne("sposob_vypl"))
    return Odmietni(S("Spôsob vyplácania je povinný údaj !"), S("sposob_vypl_refer"));
  if (prazdne("vypl_miesto"))
    return Odmietni(S("Výplatné miesto je povinný údaj !"), S("vypl_miesto_refer"));
  if (Pole("pobera_dochodok").AsString() == QLatin1String("A") && Pole("dochodok_datum").IsNull())
    return Odmietni(S("Dátum odchodu na starobný dôchodok je povinný údaj !"), S("dochodok_datum"));
  // Only with a visible form is there someone to read the warning, so other saves skip the query.
  if (bVizualny && !prazdne("zdr_poist")) {
    try {
      const TSYS_Result r = Work().Exec(S("SELECT coalesce(rtrim(z.ucet), ''), rtrim(s.refer) FROM ksz.mzd_zp z "
                                          "JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
                                          "WHERE z.cislo_subjektu = :zp"),
                                        {{S("zp"), Pole("zdr_poist").AsInteger()}});
      // coalesce makes a null account look like an empty one, so both give the warning. An insurer
      // without a row in mzd_zp gives no result and therefore no warning.
      if (r.RowCount() > 0 && r.AsString(0, 0).isEmpty())
        SYS_Error->SetWarning(S("V konfigurácií ZP nie sú vyplnené položky pre poisťovňu č. \"") + r.AsString(0, 1) +
                              S("\" !"));
    } catch (const EKolmar&) {
      // The warning is a courtesy: a failed look-up does not stop the save.
    }
  }
  return true;
}

// Runs before the header is written, and a false result stops the save.
bool TMZD_MzdoveUdajeZaznam::FBeforeUpdate() {
  const int nPracovnik = Pole("pracovnik").AsInteger();
  // The order matters: the main contract is settled first, and only when that succeeds is the
  // employee's pay marked as still to be computed.
  if (!TMZD_HlavnaZmluva::NastavHlavnuZmluvuPracovnika(nPracovnik) || !SetMzVyp(nPracovnik, false))
    return false;
  // The lines show the contracts' main mark, which may have moved.
  if (bVizualny)
    bRefreshPolozka = true;
  return true;
}

// Takes the start values from PopisRiadkov, for example narok 0 and f_rucne "N", so a changed
// default belongs there.
bool TMZD_MzdoveUdajeZaznam::FAfterResetPolozka() {
  PopisPolozky.Predvolene(Polozka);
  return true;
}

// Only a negative wage stops the save. With a minimum of 700, a wage of 650 passes with a warning,
// 700 passes silently and -1 is refused.
bool TMZD_MzdoveUdajeZaznam::KontrolaMzdy(const char* sPole, const char* sZaporna, const char* sMinimum,
                                          const char* sVarovanie, const char* sFormat) {
  // A wage of 0 means none was given, so a line paid by the hour is not warned about its monthly
  // wage.
  const Currency nMzda = PoleRiadku(sPole).AsCurrency();
  if (nMzda == Currency())
    return true;
  if (nMzda < Currency())
    return OdmietniPolozku(S(sZaporna), S(sPole));
  // The minimum comes from the payroll variables and is read only when there is a positive wage to
  // compare.
  const Currency nMin = GetMzdyVarN(S(sMinimum));
  if (nMzda < nMin)
    SYS_Error->SetWarning(S(sVarovanie) + FormatCurr(S(sFormat), nMin) + S(" !"));
  return true;
}

// The first refusal ends the method, so the balance is recomputed only for a line that passed
// every check.
bool TMZD_MzdoveUdajeZaznam::FKontrolaPolozka() {
  if (!KontrolaMzdy("mesacna_mzda", "Mesačná mzda nemôže byť záporná !", "MIN_MZDA", "Minimálna mesačná mzda je ",
                    ",0.00") ||
      !KontrolaMzdy("hodinova_mzda", "Hodinová mzda nemôže byť záporná !", "MIN_HOD_MZDA",
                    "Minimálna hodinová mzda je ", "0.0000"))
    return false;
  if (PoleRiadku("stala_zaloha").AsCurrency() < Currency())
    return OdmietniPolozku(S("Záloha nemôže byť záporná !"), S("stala_zaloha"));
  // 20.5 is accepted, 20.25 is refused.
  if (!NaPolDna(PoleRiadku("narok").AsCurrency()))
    return OdmietniPolozku(S("Dovolenka - nárok - hodnotu treba uviesť s presnosťou na 0.5 dní !"), S("narok"));
  if (!NaPolDna(PoleRiadku("vlanajsia").AsCurrency()))
    return OdmietniPolozku(S("Dovolenka - vlaňajšia - hodnotu treba uviesť s presnosťou na 0.5 dní !"), S("vlanajsia"));
  // Entitlement plus last year's rest, less what was taken, paid out and cut. For example 25 + 3.5
  // - 10 - 0 - 1 leaves 17.5.
  Currency nZostatok = PoleRiadku("narok").AsCurrency() + PoleRiadku("vlanajsia").AsCurrency();
  for (const char* s : {"cerpanie", "preplatena", "kratenie"})
    nZostatok -= PoleRiadku(s).AsCurrency();
  // The balance is derived at each save, so a value typed into it does not last. It may go below
  // zero when more was taken than granted.
  PoleRiadku("zostatok").SetAsCurrency(nZostatok);
  return true;
}

// Passes on the changes of the main contract's line only; the lines of other contracts are saved
// without these steps.
bool TMZD_MzdoveUdajeZaznam::FBeforeUpdatePolozka() {
  // The main mark comes from the joined contract, so a line whose contract was not found counts as
  // not main. A payroll month above 12 stands for a closed year, in which other records must not
  // change.
  if (PoleRiadku("hlavna").AsString() != QLatin1String("A") || GetMzdyMesiac() > 12)
    return true;
  // Only an employment relationship keeps vacation; a failed look-up was reported.
  const bool bPracovnyPomer = IsPracovnyPomer(Pole("pracovnik").AsInteger(), PoleRiadku("zmluva").AsInteger());
  // The failure is tested before the answer is used: a failed look-up could otherwise pass for "no
  // employment relationship" and the vacation would be skipped without notice.
  if (SYS_Error->Failed() || (bPracovnyPomer && !AktualizujDovolenku()))
    return false;
  // The tariffs are carried over for every kind of main contract, not only for an employment
  // relationship.
  return AktualizujTarify();
}

// Compares the line's vacation with the stored line, then updates or deletes the year's vacation
// record and shifts the balances of earlier months. It has to run before the line is written, or
// old and new values would be equal and nothing would be passed on.
bool TMZD_MzdoveUdajeZaznam::AktualizujDovolenku() {
  const int nPracovnik = Pole("pracovnik").AsInteger();
  const int nZmluva = PoleRiadku("zmluva").AsInteger();
  const Currency nNarok = PoleRiadku("narok").AsCurrency();
  const Currency nVlanajsia = PoleRiadku("vlanajsia").AsCurrency();
  std::unique_ptr<TSYS_Zaznam> pDovolenka;
  try {
    // The line as it is stored; a line not stored yet had no vacation.
    Currency nPredtym;
    // A positive cislo_objektu marks a line that is already stored; for a new line nPredtym stays
    // 0.
    if (PoleRiadku("cislo_objektu").AsInteger() > 0) {
      const TSYS_Result r = Work().Exec(
          S("SELECT coalesce(narok, 0) + coalesce(vlanajsia, 0), coalesce(narok, 0), coalesce(vlanajsia, 0) "
            "FROM ksz.mzd_mzdove_udaje_polozka WHERE cislo_objektu = :o"),
          {{S("o"), PoleRiadku("cislo_objektu").AsInteger()}});
      if (r.RowCount() > 0) {
        // The two counts are compared one by one, not by their sum: a change from 25 + 0 to 24 + 1
        // keeps the total, yet the vacation record needs the new split.
        if (r.AsCurrency(0, 1) == nNarok && r.AsCurrency(0, 2) == nVlanajsia)
          return true;
        nPredtym = r.AsCurrency(0, 0);
      }
    } else if (nNarok == Currency() && nVlanajsia == Currency()) {
      // A new line without any vacation has nothing to pass on, so no empty vacation record is
      // made for it.
      return true;
    }
    // With 20 + 2 stored and 25 + 2 entered, the difference is 27 - 22 = 5. It is added below to
    // z_dov of the months before the payroll month; adding the difference and not the total keeps
    // whatever else those balances hold.
    const Currency nRozdiel = nNarok + nVlanajsia - nPredtym;
    // The year's record of the contract, locked: two saves of the employee's wage
    // data wait for each other here.
    const TSYS_Result d = Work().Exec(
        S("SELECT d.cislo_subjektu, coalesce(d.m1, 0) = 0 AND coalesce(d.m2, 0) = 0 AND coalesce(d.m3, 0) = 0 AND "
          "coalesce(d.m4, 0) = 0 AND coalesce(d.m5, 0) = 0 AND coalesce(d.m6, 0) = 0 AND coalesce(d.m7, 0) = 0 AND "
          "coalesce(d.m8, 0) = 0 AND coalesce(d.m9, 0) = 0 AND coalesce(d.m10, 0) = 0 AND coalesce(d.m11, 0) = 0 AND "
          "coalesce(d.m12, 0) = 0 FROM ksz.mzd_dovolenka d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
          "WHERE d.pracovnik = :p AND d.zmluva = :z AND s.rok = :rok ORDER BY d.cislo_subjektu LIMIT 1 FOR UPDATE OF d"),
        {{S("p"), nPracovnik}, {S("z"), nZmluva}, {S("rok"), Rok()}});
    pDovolenka = TMZD_PridruzenyZaznam::Vytvor(910);
    // Becomes true only when all four counts of the line are 0.
    bool bNic = true;
    for (const char* s : {"narok", "vlanajsia", "preplatena", "kratenie"})
      bNic = bNic && PoleRiadku(s).AsCurrency() == Currency();
    // The record is removed only when the line has no vacation and the stored m1 to m12 are all 0
    // or null, so recorded monthly values are not lost. When no record exists, the other branch
    // creates one even for zero counts.
    if (d.RowCount() > 0 && bNic && d.Value(0, 1).toBool()) {
      if (!pDovolenka->FDelete(d.Value(0, 0).toInt()))
        return false;
    } else {
      // An existing record is loaded and opened for editing; otherwise a new one is started for
      // the working year.
      if (d.RowCount() > 0) {
        if (!pDovolenka->FRetrieve(d.Value(0, 0).toInt()))
          throw EKolmar(S("Chyba pri uložení záznamu o dovolenkách !"));
        pDovolenka->Hlavicka.Edit();
      } else {
        pDovolenka->bCisloPriUlozeni = true;
        if (!pDovolenka->FReset(910, SYS_Global->sRok))
          throw EKolmar(S("Chyba pri uložení záznamu o dovolenkách !"));
        // Employee and contract are set only on a new record; an existing one was found by these
        // very values.
        pDovolenka->Pole("pracovnik").SetAsInteger(nPracovnik);
        pDovolenka->Pole("zmluva").SetAsInteger(nZmluva);
      }
      pDovolenka->Pole("narok").SetAsCurrency(nNarok);
      pDovolenka->Pole("vlanajsia").SetAsCurrency(nVlanajsia);
      // A refused save is turned into an exception, so it ends in the catch below like a failed
      // query and the balances of the months are not touched.
      if (!pDovolenka->FUpdate(true, SYS_Global->sRok))
        throw EKolmar(S("Chyba pri uložení záznamu o dovolenkách !"));
    }
    // The balance of the months computed so far.
    Work().Exec(S("UPDATE ksz.mzd_uvazok u SET z_dov = coalesce(u.z_dov, 0) + :rozdiel FROM ksz.subjekty s "
                  "WHERE s.cislo_subjektu = u.cislo_subjektu AND s.rok = :rok AND u.pracovnik = :p AND u.zmluva = :z "
                  "AND u.mesiac < :mesiac"),
                {{S("rozdiel"), CurrVar(nRozdiel)},
                 {S("rok"), Rok()},
                 {S("p"), nPracovnik},
                 {S("z"), nZmluva},
                 {S("mesiac"), GetMzdyMesiac()}});
    return true;
  } catch (...) {
    // Receives database errors as well as the exceptions thrown above, and puts the cause behind
    // one common message. The false result goes back through FBeforeUpdatePolozka.
    SYS_Error->SetFail(FailText(S("Chyba pri aktualizácií dovoleniek !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// Copies the line's two tariffs into the employee's sick-leave record of the payroll month, if
// there is one.
bool TMZD_MzdoveUdajeZaznam::AktualizujTarify() {
  try {
    const QVariant v = Work().Value(
        S("SELECT h.cislo_subjektu FROM ksz.mzd_dnp_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
          "WHERE h.pracovnik = :p AND s.rok = :rok AND h.mesiac = :mesiac ORDER BY h.cislo_subjektu LIMIT 1"),
        {{S("p"), Pole("pracovnik").AsInteger()}, {S("rok"), Rok()}, {S("mesiac"), GetMzdyMesiac()}});
    // No sick-leave record in this month is the ordinary case and counts as success; none is
    // created.
    if (v.isNull() || !v.isValid())
      return true;
    const std::unique_ptr<TSYS_Zaznam> pDpn = TMZD_PridruzenyZaznam::Vytvor(909);
    // The record is loaded whole and saved through its own class, so that class's save steps run
    // too, which a plain UPDATE would bypass.
    if (!pDpn->FRetrieve(v.toInt()))
      throw EKolmar(S("Chyba pri uložení záznamu do triedy náhrady pri DPN !"));
    pDpn->Hlavicka.Edit();
    // The values are passed on as they are, so an empty tariff stays empty and does not turn into
    // 0.
    for (const char* s : {"tarif_n", "tarif_v"})
      pDpn->Pole(s).SetValue(PoleRiadku(s).Value());
    if (!pDpn->FUpdate(true, SYS_Global->sRok))
      throw EKolmar(S("Chyba pri uložení záznamu do triedy náhrady pri DPN !"));
    // Its writes wait for the next statement: sent now, a failure is this step's.
    Work().Flush();
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri aktualizácií náhrad pri DPN !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// Compares whole months. In payroll month 5 an end in April of the same year counts as ended, an
// end on any day of May does not, and an end in an earlier year counts whatever its month. A
// contract without an end date has not ended.
bool TMZD_MzdoveUdajeZaznam::SkoncenaZmluva() {
  const QDate dKoniec = PoleRiadku("ukon_ppv").AsDate();
  return dKoniec.isValid() &&
         (dKoniec.year() < Rok() || (dKoniec.year() == Rok() && dKoniec.month() < GetMzdyMesiac()));
}

// Shared by both searches, which differ in their SQL and in the message for a failure. The
// parameters are taken by value, so the ones added here do not reach the caller's set.
int TMZD_MzdoveUdajeZaznam::NajdiPravidelny(const QString& sSql, TSYS_Params params, bool bPolozky,
                                            const QString& sChyba) {
  try {
    params.Set(S("p"), Pole("pracovnik").AsInteger());
    params.Set(S("rok"), Rok());
    params.Set(S("mesiac"), GetMzdyMesiac());
    params.Set(S("polozky"), bPolozky);
    const QVariant v = Work().Value(sSql, params);
    // -1 stands for "none found" and, in the catch below, also for a failure; a caller tells them
    // apart by SYS_Error.
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChyba, ExceptionText(std::current_exception())));
    return -1;
  }
}

// Whether it has lines or not, the header of a standing record tells whether the
// month is still open for it: the month closing makes the next month's.
const QString TMZD_MzdoveUdajeZaznam::sPolozkyPravidelneho = QStringLiteral(
    " AND h.mesiac = :mesiac AND h.stale = 'A' AND (NOT CAST(:polozky AS boolean) OR EXISTS (SELECT 1 FROM %1 l "
    "WHERE l.cislo_subjektu = h.cislo_subjektu)) ORDER BY h.cislo_subjektu LIMIT 1");

// The shared ending is completed with the table of income lines. With bPolozky false its condition
// holds for every header; with true the header must have at least one line.
int TMZD_MzdoveUdajeZaznam::NajdiPravidelnePrijmy(bool bPolozky) {
  // Without a current line there is no contract to read, and the search goes on with contract
  // number 0.
  const int nZmluva = Polozka.Active() && !Polozka.IsEmpty() ? PoleRiadku("zmluva").AsInteger() : 0;
  return NajdiPravidelny(
      S("SELECT h.cislo_subjektu FROM ksz.mzd_prijem_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
        "WHERE h.pracovnik = :p AND h.zmluva = :z AND s.rok = :rok") +
          sPolozkyPravidelneho.arg(S("ksz.mzd_prijem_polozka")),
      {{S("z"), nZmluva}}, bPolozky, S("Chyba pri načítaní pravidelných príjmov !"));
}

// Deductions are searched for the employee as a whole, so the query has no contract condition and
// no extra parameter.
int TMZD_MzdoveUdajeZaznam::NajdiPravidelneZrazky(bool bPolozky) {
  return NajdiPravidelny(
      S("SELECT h.cislo_subjektu FROM ksz.mzd_zrazky_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
        "WHERE h.pracovnik = :p AND s.rok = :rok") +
          sPolozkyPravidelneho.arg(S("ksz.mzd_zrazky_polozka")),
      {}, bPolozky, S("Chyba pri načítaní pravidelných zrážok !"));
}

KOLMAR_REGISTER_ZAZNAM(TMZD_MzdoveUdajeForm, TMZD_MzdoveUdajeZaznam);
