/*
 * Describes the columns of a sheet and its yearly lines, fills a header from the payroll tables
 * and guards what may be saved. The static descriptions serve the overview grid as well as the
 * record, whose constructor takes both. A new sheet first gets the defaults of FAfterReset;
 * VyplnZamestnanca then copies the employer and the person over them, and FKontrola refuses a
 * header without employee, contract or sending date. Lines go the same way through
 * FAfterResetPolozka and FKontrolaPolozka.
 */
#include "payroll/pension_records/MZD_ELDPZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QDateTime>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The insurance signs of a line.
TSYS_ComboColumn Znaky() {
  // Each item pairs a code with its text. The export writes the code itself as znakPoist, so a
  // code changed here also changes the file.
  TSYS_ComboColumn c;
  for (const auto& [sKod, sText] : {std::pair{"A", "A - zamestnanec"}, std::pair{"MD", "MD - materská dovolenka"},
                                    std::pair{"RD", "RD - rodičovská dovolenka"}, std::pair{"VS", "VS - vojenská služba"},
                                    std::pair{"CS", "CS - civilná služba"}})
    c.aItems.append({S(sKod), S(sText)});
  return c;
}

// The employee with his main contract, wage data, the firm and the payroll
// configuration of the working year and his state: the sources of the header.
const QString sZamestnanec = QStringLiteral(
    "SELECT zp.zmluva, k.icz, f.ico, coalesce(f.firma_nazov, '') AS firma_nazov, coalesce(f.firma_nazov2, '') AS "
    "firma_nazov2, f.ulica AS f_ulica, f.obec AS f_obec, f.psc AS f_psc, k.cislo21, k.cislo22, z.rc_sp, z.rodne_cislo, "
    "z.priezvisko, z.meno, z.povodne, z.miesto_nar, z.ulica, z.obec, z.psc, st.kod AS stat, z.datum_nar, zp.zac_ppv, "
    "zp.ukon_ppv, mu.dochodok_datum, z.cislo "
    "FROM ksz.mzd_zakladne_udaje z "
    "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = z.cislo_subjektu "
    "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
    "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mu ON mu.pracovnik = z.cislo_subjektu "
    "LEFT JOIN ksz.firma f ON f.rok = :rok "
    "LEFT JOIN ksz.mzd_konfig_modul k ON k.rok = :rok "
    "LEFT JOIN ksz.mzd_stat st ON st.cislo_subjektu = z.stat "
    "WHERE z.cislo_subjektu = :p ORDER BY zh.cislo_subjektu, zp.riadok LIMIT 1");

} // namespace

TSYS_ZaznamPopis TMZD_ELDPZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_eldp_hlavicka"));
  p.Odkaz(S("pracovnik"))
      .Pole(S("pracovnik_refer")).Popis(S("Zamestnanec")).Typ(TFieldType::String, 30)
      .Pole(S("pracovnik_nazov")).Popis(S("Názov zamestnanca")).Typ(TFieldType::String, 50)
      .Stlpec(S("zmluva")).Popis(S("Zmluva"))
      .Stlpec(S("opravny")).Popis(S("Opravný"))
      .Volby(TSYS_ComboColumn{{{S("A"), S("Ano")}, {S("N"), S("Nie")}}}, S("Nie"))
      .Stlpec(S("datum_vytvorenia")).Popis(S("Dátum vytvorenia")).Format(S("dd.mm.yyyy hh:nn:ss")).Nekopirovat()
      .Stlpec(S("datum_odoslania")).Popis(S("Dátum odoslania")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("datum_zmeny")).Popis(S("Dátum zmeny")).Format(S("dd.mm.yyyy hh:nn:ss")).Nekopirovat();
  // These columns get no caption here, as the form brings its own. They hold the copied employer,
  // person and contact data; a new one also needs an editor in TMZD_ELDPForm and, if it is to be
  // filled from the payroll, an assignment in VyplnZamestnanca.
  for (const char* s : {"kontakt_priezvisko", "kontakt_meno", "kontakt_email", "kontakt_telefon", "zam_icz", "zam_ico",
                        "zam_nazov", "zam_ulica", "zam_sup_cislo", "zam_or_cislo", "zam_obec", "zam_psc", "zec_rc",
                        "zec_priezvisko", "zec_meno", "zec_povodne", "zec_miesto_nar", "zec_datum_nar", "zec_ulica",
                        "zec_sup_cislo", "zec_or_cislo", "zec_obec", "zec_psc", "zec_stat", "zec_zac_ppv",
                        "zec_ukon_ppv", "zec_datum_dv"})
    p.Stlpec(S(s));
  // The columns of the overview with their captions and widths; the record number is included but
  // hidden.
  return p.Zoznam(S("cislo_subjektu"), {}, 60).Skryty()
      .Zoznam(S("refer"), S("Číslo"), 80)
      .Zoznam(S("pracovnik_refer"), S("Zamestnanec"), 80)
      .Zoznam(S("pracovnik_nazov"), S("Názov zamestnanca"), 220)
      .Zoznam(S("zmluva"), S("Zmluva"), 60)
      .Zoznam(S("opravny"), S("Opravný"), 60)
      .Zoznam(S("datum_vytvorenia"), S("Dátum vytvorenia"), 130)
      .Zoznam(S("datum_odoslania"), S("Dátum odoslania"), 90)
      .Zoznam(S("datum_zmeny"), S("Dátum zmeny"), 130);
}

// The year has the format "0" without a comma, so that 2015 is not grouped in thousands like the
// amounts.
TSYS_ZaznamPopis TMZD_ELDPZaznam::PopisRiadkov() {
  return TSYS_ZaznamPopis::Riadky(S("ksz.mzd_eldp_polozka"))
      .Stlpec(S("rok")).Popis(S("Rok")).Format(S("0"))
      .Stlpec(S("znak")).Popis(S("Znak")).Volby(Znaky())
      .Stlpec(S("obdobie_od")).Popis(S("Obdobie od"))
      .Stlpec(S("obdobie_do")).Popis(S("Obdobie do"))
      .Stlpec(S("vz")).Popis(S("Vymeriavací základ")).Format(S(",0.00"))
      .Stlpec(S("vz_vyluc")).Popis(S("VZ vylúčených dôb")).Format(S(",0.00"))
      .Stlpec(S("dni_vyluc")).Popis(S("Vylúčené dni")).Format(S(",0"))
      .Zoznam(S("riadok"), S("R."), 40)
      .Zoznam(S("rok"), S("Rok"), 50)
      .Zoznam(S("znak"), S("Znak"), 150)
      .Zoznam(S("obdobie_od"), S("Obdobie od"), 80)
      .Zoznam(S("obdobie_do"), S("Obdobie do"), 80)
      .Zoznam(S("vz"), S("VZ"), 100)
      .Zoznam(S("vz_vyluc"), S("VZ vylúč."), 90)
      .Zoznam(S("dni_vyluc"), S("Dni vylúč."), 70);
}

TMZD_ELDPZaznam::TMZD_ELDPZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// Copies one query row into the header and saves nothing. The form calls it after a pick;
// TMZD_VytvorenieELDP::Vytvor calls it for a new sheet and afterwards replaces the contract number
// and the two contract dates by those of the chosen contract.
void TMZD_ELDPZaznam::VyplnZamestnanca(int nPracovnik) {
  // The firm and configuration rows are those of the working year in SYS_Global, so the employer's
  // data depend on the year being worked in.
  const TSYS_Result r = Hlavicka.Connection()->Exec(
      sZamestnanec, {{S("p"), nPracovnik}, {S("rok"), SYS_Global->sRok.toInt()}});
  // The other tables are joined by LEFT JOIN, so a person without a contract, wage data or firm
  // row still gives a row. No row means that the employee's number is not found, and the header
  // stays as it was.
  if (r.RowCount() == 0)
    return;
  // Trimming makes a value of blanks count as empty in the tests below.
  auto Text = [&r](const char* s) { return r.AsString(0, r.Column(S(s))).trimmed(); };
  // A null source date is skipped, so the field keeps what it held before; it is not cleared.
  auto Datum = [&](const char* sPole, const char* sZdroj) {
    if (const int c = r.Column(S(sZdroj)); !r.IsNull(0, c))
      Pole(sPole).SetAsDate(r.AsDate(0, c));
  };
  Pole("zmluva").SetAsInteger(int(r.AsInteger(0, r.Column(S("zmluva")))));
  Pole("zam_icz").SetAsString(Text("icz"));
  Pole("zam_ico").SetAsString(Text("ico"));
  // The second part of the firm's name is added after a comma only when there is one: "Alfa" and
  // "Sever" give "Alfa, Sever", while "Alfa" alone stays without a comma.
  const QString sNazov2 = Text("firma_nazov2");
  Pole("zam_nazov").SetAsString(Text("firma_nazov") + (sNazov2.isEmpty() ? QString() : S(", ") + sNazov2));
  Pole("zam_ulica").SetAsString(Text("f_ulica"));
  Pole("zam_obec").SetAsString(Text("f_obec"));
  Pole("zam_psc").SetAsString(Text("f_psc"));
  // Both house numbers come from the payroll configuration, unlike the street and town, which come
  // from the firm row.
  Pole("zam_sup_cislo").SetAsString(Text("cislo21"));
  Pole("zam_or_cislo").SetAsString(Text("cislo22"));
  // The insurance's own birth number when the person has one.
  Pole("zec_rc").SetAsString(Text("rc_sp").isEmpty() ? Text("rodne_cislo") : Text("rc_sp"));
  // Pairs of sheet field and query column; the person's house number is missing here because it
  // has to be split first.
  for (const auto& [sPole, sZdroj] :
       {std::pair{"zec_priezvisko", "priezvisko"}, std::pair{"zec_meno", "meno"}, std::pair{"zec_povodne", "povodne"},
        std::pair{"zec_miesto_nar", "miesto_nar"}, std::pair{"zec_ulica", "ulica"}, std::pair{"zec_obec", "obec"},
        std::pair{"zec_psc", "psc"}, std::pair{"zec_stat", "stat"}})
    Pole(sPole).SetAsString(Text(sZdroj));
  Datum("zec_datum_nar", "datum_nar");
  Datum("zec_zac_ppv", "zac_ppv");
  Datum("zec_ukon_ppv", "ukon_ppv");
  Datum("zec_datum_dv", "dochodok_datum");
  // "12/3A": the registry number before the slash, the street number after it.
  const QString sCislo = Text("cislo");
  // The split is made at the first slash, so "12/3/A" gives "12" and "3/A". A number without a
  // slash counts as the street number.
  if (const int i = sCislo.indexOf(QLatin1Char('/')); i >= 0) {
    Pole("zec_sup_cislo").SetAsString(sCislo.left(i));
    Pole("zec_or_cislo").SetAsString(sCislo.mid(i + 1));
  } else {
    Pole("zec_or_cislo").SetAsString(sCislo);
  }
}

// The defaults of a new sheet. VyplnZamestnanca writes none of these fields, so filling in the
// employee afterwards keeps them.
bool TMZD_ELDPZaznam::FAfterReset() {
  Pole("datum_vytvorenia").SetAsDateTime(QDateTime::currentDateTime());
  Pole("opravny").SetAsString(S("N"));
  Pole("datum_odoslania").SetAsDate(QDate::currentDate());
  // The contact person is copied from the payroll variables into the sheet; changing the variables
  // later does not alter sheets that already have their copy.
  for (const auto& [sPole, sPremenna] :
       {std::pair{"kontakt_priezvisko", "FO_PRIEZVISKO"}, std::pair{"kontakt_meno", "FO_MENO"},
        std::pair{"kontakt_email", "FO_MAIL"}, std::pair{"kontakt_telefon", "FO_TEL"}})
    Pole(sPole).SetAsString(GetMzdyVarS(S(sPremenna)));
  return true;
}

// The first missing value ends the check, so one message is given at a time. The employee is
// tested by his number, but the refusal names pracovnik_refer, the field that has an editor. The
// change stamp comes after the checks, so a refused save does not touch it.
bool TMZD_ELDPZaznam::FKontrola() {
  if (Pole("pracovnik").AsInteger() <= 0)
    return Odmietni(S("Zamestnanec je povinný údaj !"), S("pracovnik_refer"));
  if (Pole("zmluva").AsInteger() <= 0)
    return Odmietni(S("Zmluva je povinný údaj !"), S("zmluva"));
  if (Pole("datum_odoslania").IsNull())
    return Odmietni(S("Dátum odoslania je povinný údaj !"), S("datum_odoslania"));
  // A change made in the shown form is stamped; a sheet saved by code keeps its date.
  if (sMode != S("I") && bVizualny)
    Pole("datum_zmeny").SetAsDateTime(QDateTime::currentDateTime());
  return true;
}

// A new line starts with sign A and with zeros in place of nulls. Lines made by function 132 then
// get their own sign, base and excluded days but no vz_vyluc, which therefore stays at this zero.
bool TMZD_ELDPZaznam::FAfterResetPolozka() {
  PoleRiadku("znak").SetAsString(S("A"));
  for (const char* s : {"vz", "vz_vyluc"})
    PoleRiadku(s).SetAsCurrency(Currency());
  PoleRiadku("dni_vyluc").SetAsInteger(0);
  return true;
}

// Only the year is demanded: a wholly interrupted year is kept as a line without sign and dates,
// and a stricter check would refuse it.
bool TMZD_ELDPZaznam::FKontrolaPolozka() {
  if (PoleRiadku("rok").AsInteger() < 1)
    return OdmietniPolozku(S("Rok je povinný údaj !"), S("rok"));
  return true;
}
KOLMAR_REGISTER_ZAZNAM(TMZD_ELDPForm, TMZD_ELDPZaznam);
