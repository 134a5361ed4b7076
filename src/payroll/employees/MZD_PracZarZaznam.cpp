/*
 * Keeps an employee's payroll data in step with his contract lines as they are checked, saved and
 * deleted. A line is first checked, then its fund and its missing income and wage-data records are
 * made before it is written. Around the write of the header the main contract and the counts are
 * set, and the contract number is counted for duplicates. Deletion first asks whether pay of
 * another period exists, then removes the dependent records inside the transaction. Dostupnost
 * leaves two flags behind that the later checks of a shown form depend on.
 */
#include "payroll/employees/MZD_PracZarZaznam.h"

#include "payroll/employees/MZD_HlavnaZmluva.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

// The literals hold Slovak letters, so they are decoded as UTF-8 explicitly and do not depend on
// the local 8-bit encoding.
QString S(const char* s) { return QString::fromUtf8(s); }

// Text that is not a number gives 0, a year no valid date has, so VMesiaciMiezd would then refuse
// every date.
int Rok() { return SYS_Global->sRok.toInt(); }

// The line stores the key, not the text. FBeforeUpdatePolozka compares the keys "2" and "3", so
// renumbering the choices would change the kurzarbeit flag.
const TSYS_ComboColumn& TypyPomeru() {
  static const TSYS_ComboColumn volby{{{S("1"), S("štátnozamestnanecký pomer")},
                                       {S("2"), S("pracovný pomer")},
                                       {S("3"), S("zmluva o profesionálnom vykonávaní športu")},
                                       {S("4"), S("iný právny vzťah")}}};
  return volby;
}

// Both "A" and "O" differ from "N", and Dostupnost opens the health-insurance deductible only for
// "N", so either relief closes that switch.
const TSYS_ComboColumn& DlhoNezamestnani() {
  static const TSYS_ComboColumn volby{
      {{S("N"), S("Nie - bez odvodovej úľavy pre dlhodobo nezamestnaných")},
       {S("A"), S("Ano - odvodová úľava pre dlhodobo nezamestnaných")},
       {S("O"), S("Ano - odvodová úľava pre dlhodobo nezamestnaných z NRO")}}};
  return volby;
}

// The switches of a line, "N" in a new one.
const char* const aPrepinace[] = {"hlavna",     "uplatnit",       "bez_uvazku", "np",          "sezonna_praca",
                                  "trener",     "vynimka_dp",     "dlho_nezam", "zam_neplati_gp", "vpp_rucne",
                                  "uplatnit_zp", "kurzarbeit",    "neuplatnit_min_odvod_zp"};

// The month's income records of a contract: gross wages (925) and standing incomes (926).
struct TPrijem {
  int nTrieda;
  // The value Prijmy writes to the new record's "stale" field, which tells the two classes'
  // records apart.
  const char* sStale;
  const char* sChyba;
};
const TPrijem aPrijmy[] = {
    {925, "N", "Chyba pri uložení záznamu do triedy hrubých príjmov !"},
    {926, "A", "Chyba pri uložení záznamu do triedy pravidelných príjmov !"},
};

const char* const sChybaMzdovychUdajov = "Chyba pri uložení záznamu do triedy mzdových údajov !";

// What a line's save needs to know, read in one trip: whether the contract has its
// incomes of the payroll month, the employee's wage data and whether it has the
// contract's line; the stored line when there is one.
const QString sPrijmy = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM ksz.mzd_prijem_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "WHERE h.pracovnik = :p AND h.zmluva = :z AND h.mesiac = :mesiac AND s.rok = :rok)");
// No row means the employee has no wage data at all; a row with false means only the contract's
// line is missing. PrepocitajSuvisiace adds a line only in the second case. Ordering before LIMIT
// 1 makes the choice repeatable if there are more headers.
const QString sMzdoveUdaje = QStringLiteral(
    "SELECT h.cislo_subjektu, EXISTS (SELECT 1 FROM ksz.mzd_mzdove_udaje_polozka p WHERE p.cislo_subjektu = "
    "h.cislo_subjektu AND p.zmluva = :z) FROM ksz.mzd_mzdove_udaje_hlavicka h WHERE h.pracovnik = :p "
    "ORDER BY h.cislo_subjektu LIMIT 1");
// The columns are read by position in PrepocitajSuvisiace (0 hours, 1 start, 2 end), so their
// order must not change alone.
const QString sUlozeny = QStringLiteral(
    "SELECT uvazok, zac_ppv, ukon_ppv FROM ksz.mzd_zmluvy_polozka WHERE cislo_subjektu = :cs AND riadok = :riadok");

} // namespace

// The birth date belongs to the employee's basic data and is only joined in. The outer join keeps
// a contracts header in the result even when that row is absent.
TSYS_ZaznamPopis TMZD_PracZarZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_zmluvy_hlavicka"))
      .Odkaz(S("pracovnik"))
      .Pole(S("pracovnik_refer")).Popis(S("Osobné číslo"))
      .Pole(S("pracovnik_nazov")).Popis(S("Zamestnanec"))
      .Stlpec(S("neukoncene")).Popis(S("Počet neukončených zmlúv"))
      .Stlpec(S("hlavna")).Popis(S("Číslo hlavnej zmluvy"))
      .Spojenie(S("  LEFT OUTER JOIN ksz.mzd_zakladne_udaje zamestnanec ON zamestnanec.cislo_subjektu = "
                  "ksz.mzd_zmluvy_hlavicka.pracovnik"))
      .Vyraz(S("datum_narodenia"), S("zamestnanec.datum_nar"))
      .Pole(S("datum_narodenia")).Format(S("dd.mm.yyyy"));
}

// A link column holds a record number and its "_refer" field the readable code; KodDruhu works
// with the code, the required-field checks with the number. The last four columns have no caption,
// as PracovnyFond fills them.
TSYS_ZaznamPopis TMZD_PracZarZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(S("ksz.mzd_zmluvy_polozka"));
  p.Stlpec(S("zmluva")).Popis(S("Číslo zmluvy"))
      .Stlpec(S("hlavna")).Popis(S("Hlavná"))
      .Odkaz(S("utvar")).Pole(S("utvar_refer")).Popis(S("Útvar"))
      .Stlpec(S("zac_ppv")).Popis(S("Začiatok PPV")).Format(S("dd.mm.yyyy"))
      .Odkaz(S("druh_ppv")).Pole(S("druh_ppv_refer")).Popis(S("Druh PPV"))
      .Stlpec(S("typ_zampom")).Popis(S("Typ zam.pom.")).Volby(TypyPomeru())
      .Stlpec(S("kurzarbeit")).Popis(S("Kurzarbeit"))
      .Stlpec(S("uplatnit")).Popis(S("Uplatniť odpočítateľnú položku"))
      .Stlpec(S("sezonna_praca")).Popis(S("Sezónna práca pre DoPČ"))
      .Stlpec(S("trener")).Popis(S("Tréner"))
      .Stlpec(S("vynimka_dp")).Popis(S("Uplatniť OOP pre dohody"))
      .Stlpec(S("dlho_nezam")).Volby(DlhoNezamestnani())
      .Stlpec(S("zam_neplati_gp"))
      .Popis(S("Zamestnanec, ktorý je štatutárnym orgánom alebo členom štatutárneho orgánu zamestnávateľa a má "
               "najmenej 50% účasť na majetku zamestnávateľa (neplatí GP)"))
      .Stlpec(S("uplatnit_zp")).Popis(S("Uplatniť odpočítateľnú položku pre zdravotné poistenie"))
      .Stlpec(S("uvazok")).Popis(S("Úväzok"))
      .Stlpec(S("bez_uvazku")).Popis(S("bez úväzku"))
      .Stlpec(S("icpv")).Popis(S("IČPV"))
      .Odkaz(S("profesia")).Pole(S("profesia_refer")).Popis(S("Profesia"))
      .Stlpec(S("doba_do")).Popis(S("Doba určitá do")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("ukon_ppv")).Popis(S("Ukončenie PPV od")).Format(S("dd.mm.yyyy"))
      .Odkaz(S("dovod")).Pole(S("dovod_refer")).Popis(S("Dôvod"))
      .Stlpec(S("miesto_vykonu_prace")).Popis(S("Miesto"))
      .Stlpec(S("np")).Popis(S("nepravidelný príjem"))
      .Stlpec(S("vpp_rucne")).Popis(S("ručné nahrávanie VZ a odvodov do VPP pre SP"))
      .Stlpec(S("neuplatnit_min_odvod_zp")).Popis(S("Neuplatniť minimálny odvod zamestnaca pre zdravotné poistenie"))
      .Stlpce({S("prfohod"), S("prfodni"), S("mprfohod"), S("mprfodni")});
  return p;
}

TMZD_PracZarZaznam::TMZD_PracZarZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// Without open lines the code is empty and matches no kind, so callers may compare it without
// testing Polozka first. Trimming lets a code padded with blanks still equal "001".
QString TMZD_PracZarZaznam::KodDruhu() const {
  return Polozka.Active() ? Polozka.FieldByName(S("druh_ppv_refer")).AsString().trimmed() : QString();
}

bool TMZD_PracZarZaznam::VMesiaciMiezd(const QDate& d) {
  return d.isValid() && d.year() == Rok() && d.month() == GetMzdyMesiac();
}

// Starts from everything closed except the minimum-contribution switch, then opens what the mode
// and the line allow. A stored line's mode without open lines leaves it at that.
TMZD_PracZarZaznam::TDostupnost TMZD_PracZarZaznam::Dostupnost(const QString& sRezim) {
  TDostupnost d;
  if (sRezim == QLatin1String("I")) {
    // A new line has no kind yet, so the switches that depend on the kind stay closed here. The
    // contract number is open in this mode only.
    d.bZmluva = d.bZaciatok = d.bDruh = d.bNp = d.bKoniec = d.bUvazok = true;
  } else if (Polozka.Active()) {
    const auto zapnuty = [this](const char* s) { return PoleRiadku(s).AsString() == QLatin1String("A"); };
    const QString sKod = KodDruhu();
    d.bZaciatok = d.bDruh = d.bNp = d.bKoniec = true;
    // The administrator may change the dates of the whole working year, a clerk those
    // of the payroll month; any other setting restricts nothing.
    const QString sSpravca = GetMzdyVarS(S("SPRAVCA"));
    // With payroll month May 2024, a date of 1.3.2024 is closed under "N" and open under "A";
    // 1.3.2023 is closed under both.
    const auto otvoreny = [&sSpravca](const QDate& dDatum) {
      if (sSpravca == QLatin1String("N"))
        return VMesiaciMiezd(dDatum);
      if (sSpravca == QLatin1String("A"))
        return dDatum.year() == Rok();
      return true;
    };
    const TSYS_Field& zac = PoleRiadku("zac_ppv");
    // The kind and the irregular-income switch close together with the start, but the end is
    // judged by its own date. A contract begun years ago and not yet ended can therefore still be
    // given an end, while its start and kind stay fixed.
    if (!zac.IsNull() && !otvoreny(zac.AsDate()))
      d.bZaciatok = d.bNp = d.bDruh = false;
    const TSYS_Field& kon = PoleRiadku("ukon_ppv");
    if (!kon.IsNull() && !otvoreny(kon.AsDate()))
      d.bKoniec = false;
    d.bUvazok = !zapnuty("bez_uvazku");
    d.bSezonna = sKod == QLatin1String("004");
    d.bTrener = true;
    // Kinds 003 and 005 open this switch unconditionally, kind 004 only while seasonal work is
    // off. Changing the seasonal switch therefore calls for a new Dostupnost.
    d.bOop = sKod == QLatin1String("003") || sKod == QLatin1String("005") ||
             (sKod == QLatin1String("004") && !zapnuty("sezonna_praca"));
    // The comparison is with "N", not with "anything but A", so an unset switch keeps the editor
    // closed.
    d.bDlhoNezam = sKod == QLatin1String("001") && PoleRiadku("np").AsString() == QLatin1String("N");
    d.bVppRucne = zapnuty("np");
    d.bUplatnitZp = !IsDohoda(sKod) && PoleRiadku("dlho_nezam").AsString() == QLatin1String("N");
  }
  // KontrolaRetazca reads these two at save time, so they reflect the latest call. A start from an
  // earlier year, closed to a clerk, is thus not refused when he saves another change to the line.
  bZaciatokPovoleny = d.bZaciatok;
  bKoniecPovoleny = d.bKoniec;
  return d;
}

// An explicit "N" is needed because some conditions test for "N" itself; an empty np or dlho_nezam
// would count as neither on nor off.
bool TMZD_PracZarZaznam::FAfterResetPolozka() {
  for (const char* s : aPrepinace)
    PoleRiadku(s).SetAsString(S("N"));
  return true;
}

// Code that writes a line names its kind by the record number alone: the code is
// read once, as a pick would have shown it.
void TMZD_PracZarZaznam::DoplnKodDruhu() {
  TSYS_Field& refer = PoleRiadku("druh_ppv_refer");
  const int nDruh = PoleRiadku("druh_ppv").AsInteger();
  // A code already present is kept and costs no lookup. A number of 0 is not looked up either; the
  // check for a required kind refuses such a line afterwards.
  if (nDruh > 0 && refer.AsString().trimmed().isEmpty())
    refer.SetAsString(GetReferSubjektu(nDruh));
}

// The code of the kind is completed first because the chained checks compare it. Their result is
// held back instead of returned at once, so the seasonal-work rule is tested even when one of them
// has refused the line.
bool TMZD_PracZarZaznam::FKontrolaPolozka() {
  DoplnKodDruhu();
  const bool bOk = KontrolaRetazca();
  if (PoleRiadku("sezonna_praca").AsString() == QLatin1String("A") && PoleRiadku("np").AsString() == QLatin1String("A"))
    return OdmietniPolozku(S("Dohodu o pracovnej činnosti na výkon sezónnej práce je povolené nahrať len ako "
                             "pravidelný príjem !"),
                           S("np"));
  return bOk;
}

// Stops at the first refusal. The order matters: the start date is proved present before the
// period and the other dates are compared with it.
bool TMZD_PracZarZaznam::KontrolaRetazca() {
  // A null and a 0 are both taken as missing, for the contract number as well as for the linked
  // records.
  const auto prazdne = [this](const char* s) { return PoleRiadku(s).IsNull() || PoleRiadku(s).AsInteger() == 0; };
  if (prazdne("zmluva"))
    return OdmietniPolozku(S("Číslo zmluvy je povinný údaj !"), S("zmluva"));
  if (prazdne("utvar"))
    return OdmietniPolozku(S("Útvar je povinný údaj !"), S("utvar_refer"));
  if (PoleRiadku("zac_ppv").IsNull())
    return OdmietniPolozku(S("Začiatok PPV je povinný údaj !"), S("zac_ppv"));
  if (prazdne("druh_ppv"))
    return OdmietniPolozku(S("Druh PPV je povinný údaj !"), S("druh_ppv_refer"));
  const QString sKod = KodDruhu();
  const bool bNp = PoleRiadku("np").AsString() == QLatin1String("A");
  // Only kind 001 with regular income needs the type, the same case in which FBeforeUpdatePolozka
  // derives the kurzarbeit flag from it.
  if (sKod == QLatin1String("001") && !bNp && PoleRiadku("typ_zampom").AsString().trimmed().isEmpty())
    return OdmietniPolozku(S("Pre pracovný pomer typ zamestnaneckého pomeru je povinný údaj !"), S("typ_zampom"));
  const QDate dZac = PoleRiadku("zac_ppv").AsDate();
  const TSYS_Field& kon = PoleRiadku("ukon_ppv");
  // The period's checks of a shown form, of the dates the user could change.
  if (bVizualny) {
    const bool bSpravcaN = GetMzdyVarS(S("SPRAVCA")) == QLatin1String("N");
    if (bZaciatokPovoleny && bSpravcaN && !VMesiaciMiezd(dZac))
      return OdmietniPolozku(S("Dátum začiatku PPV je mimo aktuálneho obdobia !"), S("zac_ppv"));
    if (bKoniecPovoleny && !kon.IsNull()) {
      const QDate dKon = kon.AsDate();
      // This limit holds whatever SPRAVCA says. With payroll month May 2024, an end in June 2024
      // or in any other year is refused; one in March 2024 passes here and is stopped by the next
      // check only when SPRAVCA is "N".
      if (dKon.year() != Rok() || dKon.month() > GetMzdyMesiac())
        return OdmietniPolozku(S("Dátum ukončenia PPV nemôže byť väčší ako aktuálne obdobie miezd !"), S("ukon_ppv"));
      if (bSpravcaN && !VMesiaciMiezd(dKon))
        return OdmietniPolozku(S("Dátum ukončenia PPV je mimo aktuálneho obdobia !"), S("ukon_ppv"));
    }
  }
  // The comparison is strict, so a contract may end on the day it starts; the same holds for the
  // end of the relationship below.
  if (!PoleRiadku("doba_do").IsNull() && PoleRiadku("doba_do").AsDate() < dZac)
    return OdmietniPolozku(S("Dátum \"Doba určitá do\" je menší ako dátum začiatku PPV !"), S("doba_do"));
  if (!kon.IsNull() && kon.AsDate() < dZac)
    return OdmietniPolozku(S("Dátum ukončenia PPV je menší ako dátum začiatku PPV !"), S("ukon_ppv"));
  // Whole quarters of an hour: the raw value holds ten-thousandths.
  const qint64 nZlomok = PoleRiadku("uvazok").AsCurrency().Raw() % 10000;
  // For 37.5 the raw 375000 leaves 5000, a multiple of 2500, and passes. For 37.3 the raw 373000
  // leaves 3000, and 3000 % 2500 = 500 refuses it.
  if (nZlomok % 2500 != 0)
    return OdmietniPolozku(S("Povolené hodnoty pre pracovný úväzok sú XX.00, XX.25, XX.50, XX.75 !"), S("uvazok"));
  return true;
}

bool TMZD_PracZarZaznam::FBeforeUpdatePolozka() {
  DoplnKodDruhu();
  const QString sKod = KodDruhu();
  const bool bNp = PoleRiadku("np").AsString() == QLatin1String("A");
  const QString sTyp = PoleRiadku("typ_zampom").AsString().trimmed();
  // The flag is derived anew on each save, so a value set by other means does not last. Kind 001
  // with regular income and type "2" gives "A"; the same line with type "4" gives "N".
  PoleRiadku("kurzarbeit")
      .SetAsString(sKod == QLatin1String("001") && !bNp && (sTyp == QLatin1String("2") || sTyp == QLatin1String("3"))
                       ? S("A")
                       : S("N"));
  const int nMesiac = GetMzdyMesiac();
  // Beyond month 12 the line is still saved, but its fund and the dependent records are left
  // alone.
  if (nMesiac > 12)
    return true;
  // A contract starting after the payroll month has nothing in it yet.
  const QDate dZac = PoleRiadku("zac_ppv").AsDate();
  if (dZac.isValid() && (dZac.year() > Rok() || (dZac.year() == Rok() && dZac.month() > nMesiac)))
    return true;
  // The helpers below report failure by throwing, while this method answers with a bool, so each
  // exception is turned into an error text and false here.
  try {
    PrepocitajSuvisiace();
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(S("Chyba pri prepočte pracovného fondu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// Reads the present state first and then does only what is missing or changed, so saving an
// unchanged line again makes no second set of records.
void TMZD_PracZarZaznam::PrepocitajSuvisiace() {
  const int nPracovnik = Pracovnik();
  const int nZmluva = PoleRiadku("zmluva").AsInteger();
  const int nMesiac = GetMzdyMesiac();
  const bool bUlozeny = sModeP != QLatin1String("I");
  QList<TSYS_Connection::TRead> aCitania = {
      {sPrijmy, {{S("p"), nPracovnik}, {S("z"), nZmluva}, {S("mesiac"), nMesiac}, {S("rok"), Rok()}}, {}, {}},
      {sMzdoveUdaje, {{S("p"), nPracovnik}, {S("z"), nZmluva}}, {}, {}},
  };
  // This read must stay last, since its result is taken with last(); the other two are used by
  // index 0 and 1.
  if (bUlozeny)
    aCitania.append({sUlozeny, {{S("cs"), nCislo_subjektu}, {S("riadok"), PoleRiadku("riadok").AsInteger()}}, {}, {}});
  Polozka.Connection()->ExecReads(aCitania);
  // Each read carries its own error, so all are examined before any result is used.
  for (const TSYS_Connection::TRead& r : aCitania)
    if (r.error)
      throw *r.error;

  // The fund stays while the hours (to the hundredth) and both dates stay.
  const TSYS_Result& ulozeny = aCitania.last().result;
  // bUlozeny has to be tested first: for a new line the last read is the wage-data one, and its
  // columns are not hours and dates. A stored line that is not found also counts as changed, so
  // the fund is computed.
  const bool bRovnaky = bUlozeny && ulozeny.RowCount() > 0 &&
                        ulozeny.AsCurrency(0, 0).RoundHalfUp(2) == PoleRiadku("uvazok").AsCurrency().RoundHalfUp(2) &&
                        ulozeny.AsDate(0, 1) == PoleRiadku("zac_ppv").AsDate() &&
                        ulozeny.AsDate(0, 2) == PoleRiadku("ukon_ppv").AsDate();
  if (!bRovnaky)
    PracovnyFond();
  if (!aCitania[0].result.AsBoolean(0, 0))
    Prijmy(nPracovnik, nZmluva, nMesiac);
  const TSYS_Result& mzdove = aCitania[1].result;
  // The row count comes first because an employee without wage data has no row to read; nothing is
  // added for him.
  if (mzdove.RowCount() > 0 && !mzdove.AsBoolean(0, 1))
    MzdoveUdaje(int(mzdove.AsInteger(0, 0)), nZmluva);
}

void TMZD_PracZarZaznam::PracovnyFond() {
  TSYS_MzdyKalendar::TFond fond;
  // An error may already be set when the fund is computed. Remembering that lets only a newly
  // raised one count as this computation's failure, even when the function returns true.
  const bool bVynimka = SYS_Error->Failed();
  if (!GetPracovnyFond(PoleRiadku("zac_ppv").AsDate(), PoleRiadku("ukon_ppv").AsDate(), PoleRiadku("uvazok").AsCurrency(),
                       KodDruhu(), GetMzdyVarN(S("TYZ_UVAZOK")), fond) ||
      (!bVynimka && SYS_Error->Failed()))
    throw EKolmar(S("Pracovný fond sa nepodarilo vypočítať !"));
  // The line's fund fields are written only after the computation succeeded, so a failure leaves
  // their former values in place.
  PoleRiadku("prfohod").SetAsCurrency(fond.nHodiny);
  PoleRiadku("prfodni").SetAsCurrency(fond.nDni);
  PoleRiadku("mprfohod").SetAsCurrency(fond.nHodinyMesiaca);
  PoleRiadku("mprfodni").SetAsCurrency(fond.nDniMesiaca);
}

void TMZD_PracZarZaznam::Prijmy(int nPracovnik, int nZmluva, int nMesiac) {
  for (const TPrijem& p : aPrijmy) {
    // Class 925 has its own holder and every other entry falls to the second one, so a further
    // class in aPrijmy would need a holder of its own.
    std::unique_ptr<TSYS_Zaznam>& pZaznam = p.nTrieda == 925 ? pHrube : pPravidelne;
    if (!pZaznam)
      pZaznam = TMZD_PridruzenyZaznam::Vytvor(p.nTrieda);
    TSYS_Zaznam& z = *pZaznam;
    // Nobody sees its code before it is saved: the save numbers it.
    z.bCisloPriUlozeni = true;
    z.bBezVerzie = true;
    // The record object is reused for several lines, so it is reset to a new record of the working
    // year before the contract's values go in.
    if (!z.FReset(p.nTrieda, SYS_Global->sRok))
      throw EKolmar(S(p.sChyba));
    z.Pole("pracovnik").SetAsInteger(nPracovnik);
    z.Pole("zmluva").SetAsInteger(nZmluva);
    z.Pole("mesiac").SetAsInteger(nMesiac);
    z.Pole("stale").SetAsString(S(p.sStale));
    TMZD_PridruzenyZaznam::UlozZKodu(z, S(p.sChyba));
  }
}

void TMZD_PracZarZaznam::MzdoveUdaje(int nMzdoveUdaje, int nZmluva) {
  if (!pMzdoveUdaje)
    pMzdoveUdaje = TMZD_PridruzenyZaznam::Vytvor(922);
  // Only a record with lines can take the contract's line, while the holder has the general type;
  // null here means the class produced something else.
  auto* pDoklad = dynamic_cast<TSYS_DokladZaznam*>(pMzdoveUdaje.get());
  if (!pDoklad)
    throw EKolmar(S(sChybaMzdovychUdajov));
  pDoklad->bBezVerzie = true;
  // The employee's existing wage data is loaded first and a new line opened in it; if loading
  // fails, no line is started.
  if (!pDoklad->FRetrieve(nMzdoveUdaje) || !pDoklad->FResetPolozka())
    throw EKolmar(S(sChybaMzdovychUdajov));
  pDoklad->PoleRiadku("zmluva").SetAsInteger(nZmluva);
  pDoklad->PoleRiadku("pocitat_mzdu").SetAsString(S("A"));
  pDoklad->PoleRiadku("sposob").SetAsString(S("A"));
  TMZD_PridruzenyZaznam::UlozZKodu(*pDoklad, S(sChybaMzdovychUdajov));
}

// On failure the header fields keep their values and false stops the caller's chain before
// SetMzVyp.
bool TMZD_PracZarZaznam::NastavHlavnu() {
  TMZD_HlavnaZmluva::TPocty pocty;
  if (!TMZD_HlavnaZmluva::NastavHlavnuZmluvu(nCislo_subjektu, &pocty))
    return false;
  // The header is written after this: with the counts just stored.
  Pole("neukoncene").SetAsInteger(pocty.nNeukoncene);
  Pole("hlavna").SetAsInteger(pocty.nHlavna);
  // A shown record's lines show the main contract's flags the statement set; code
  // that saves the record writes what it holds, and the statement sets them again.
  if (bVizualny)
    bRefreshPolozka = true;
  return true;
}

// An existing record left without lines still gets its main contract and counts set; only the read
// ahead is skipped, as there is no current contract number to count.
bool TMZD_PracZarZaznam::FBeforeUpdate() {
  // The record an employee's save makes has no lines yet, nor anything to recount.
  if (sMode == QLatin1String("I") && (!Polozka.Active() || Polozka.IsEmpty()))
    return true;
  // The lines are written and nothing but the main contract's statement writes them
  // again: the count of the contract's number that FAfterUpdate checks travels in its
  // trip.
  if (Polozka.Active() && !Polozka.IsEmpty())
    Polozka.Connection()->ReadAhead({PocetZmluvy()});
  // The employee's pay is marked as not computed only after the main contract was set; either
  // failure makes the method return false.
  return NastavHlavnu() && SetMzVyp(Pracovnik(), false);
}

// Both the read ahead and the check in FAfterUpdate take the statement from here, so its text and
// parameters are the same in both places.
TSYS_Connection::TRead TMZD_PracZarZaznam::PocetZmluvy() {
  return {S("SELECT count(*) FROM ksz.mzd_zmluvy_polozka WHERE cislo_subjektu = :cs AND zmluva = :z"),
          {{S("cs"), nCislo_subjektu}, {S("z"), PoleRiadku("zmluva").AsInteger()}},
          {},
          {}};
}

bool TMZD_PracZarZaznam::FAfterUpdate() {
  if (!Polozka.Active() || Polozka.IsEmpty())
    return true;
  const int nZmluva = PoleRiadku("zmluva").AsInteger();
  const TSYS_Connection::TRead r = PocetZmluvy();
  const qint64 nPocet = Polozka.Connection()->Value(r.sStatement, r.params).toLongLong();
  // The lines are already written, so the count includes the saved one: 1 is normal and 2 means
  // another line has the same number.
  if (nPocet > 1)
    return OdmietniPolozku(S("Zmluva č. %1 už existuje !").arg(nZmluva), S("zmluva"));
  return true;
}

bool TMZD_PracZarZaznam::FBeforeDeletePolozka() {
  const int nZmluva = PoleRiadku("zmluva").AsInteger();
  try {
    // Looks for working-time records outside the payroll month. With May 2024 current, one of
    // April 2024 or May 2023 blocks the deletion, while one of May 2024 does not, as it is removed
    // along with the line.
    const bool bIne = Polozka.Connection()
                          ->Value(S("SELECT EXISTS (SELECT 1 FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON "
                                    "s.cislo_subjektu = u.cislo_subjektu WHERE u.pracovnik = :p AND u.zmluva = :z AND "
                                    "NOT (s.rok = :rok AND u.mesiac = :mesiac))"),
                                  {{S("p"), Pracovnik()}, {S("z"), nZmluva}, {S("rok"), Rok()}, {S("mesiac"), GetMzdyMesiac()}})
                          .toBool();
    if (bIne) {
      SYS_Error->SetFail(S("Na zmluvu č. %1 už bola vypočítaná mzda v období inom ako je aktuálne, vymazanie nie je "
                           "povolené !")
                             .arg(nZmluva));
      return false;
    }
    // Deletion goes on only after a successful read; an exception from the query refuses it too.
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// The contract number is read from the line while it still exists, and everything tied to it is
// removed before the line itself.
bool TMZD_PracZarZaznam::FBeforeDeletePolozkaInTrans() {
  const int nPracovnik = Pracovnik();
  const int nZmluva = PoleRiadku("zmluva").AsInteger();
  try {
    TSYS_Connection& c = *Polozka.Connection();
    c.Exec(S("DELETE FROM ksz.mzd_mzdove_udaje_polozka p USING ksz.mzd_mzdove_udaje_hlavicka h WHERE "
             "p.cislo_subjektu = h.cislo_subjektu AND h.pracovnik = :p AND p.zmluva = :z"),
           {{S("p"), nPracovnik}, {S("z"), nZmluva}});
    // The contract's incomes of every month and year, then the employee's results of
    // the payroll month, of all his contracts.
    const TSYS_Result r = c.Exec(
        S("SELECT cislo_subjektu FROM ksz.mzd_prijem_hlavicka WHERE pracovnik = :p AND zmluva = :z UNION ALL "
          "SELECT * FROM (SELECT u.cislo_subjektu FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = "
          "u.cislo_subjektu WHERE u.pracovnik = :p AND s.rok = :rok AND u.mesiac = :mesiac UNION ALL "
          "SELECT v.cislo_subjektu FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
          "WHERE v.pracovnik = :p AND s.rok = :rok AND v.mesiac = :mesiac ORDER BY 1) v"),
        {{S("p"), nPracovnik}, {S("z"), nZmluva}, {S("rok"), Rok()}, {S("mesiac"), GetMzdyMesiac()}});
    // The numbers were collected beforehand, and each record goes through DeleteSubjekt. The first
    // failure throws, which ends the loop and makes the method return false; with no rows nothing
    // is deleted here.
    for (int i = 0; i < r.RowCount(); ++i)
      if (!DeleteSubjekt(int(r.AsInteger(i, 0))))
        throw EKolmar(S("Vymazanie záznamu nebolo úspešné !"));
    if (!SetMzVyp(nPracovnik, false))
      throw EKolmar(S("Nastavenie príznaku vypočítanej mzdy pracovníka nebolo úspešné !"));
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(S("Chyba pri vymazaní zmluvy zo mzdových údajov !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// The deleted line may have been the main or an open contract, so the main contract and the counts
// are set again from what remains.
bool TMZD_PracZarZaznam::FAfterDeletePolozka() { return NastavHlavnu() && SetMzVyp(Pracovnik(), false); }

KOLMAR_REGISTER_ZAZNAM(TMZD_PracZarForm, TMZD_PracZarZaznam);
