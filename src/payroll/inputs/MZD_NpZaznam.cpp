/*
 * Describes the header and line tables of irregular incomes and holds the rules a record must
 * meet. The constructor builds both descriptions, with the lists of texts for months, employee
 * types and yes/no fields, and the form lays out its editors from them. The hooks then follow the
 * record's life: a new header gets the payroll month, a new line needs an open month and a
 * contract whose pay is computed, and the checks refuse missing data. Both forms of Uzavrety rest
 * on one comparison with the payroll month.
 */
#include "payroll/inputs/MZD_NpZaznam.h"

#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <initializer_list>
#include <utility>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Built on the first call and shared by all records of the class. The constructor takes the
// header's table name and the line's description from here, so a new line column has to be added
// to this list.
const TMZD_PridruzenyZaznam::TTrieda& TriedaNp() {
  static const TMZD_PridruzenyZaznam::TTrieda t{
      TMZD_NpZaznam::nTrieda,
      "TMZD_NpForm",
      "ksz.mzd_np_hlavicka",
      {"pracovnik", "zmluva", "mesiac"},
      "ksz.mzd_np_polozka",
      {"mesiac_roz", "rok_roz", "zakfond_nem", "zakfond_sta", "zakfond_inv", "zakfond_nez", "zakfond_rez",
       "zakfond_gar", "zakfond_ura", "zakfond_pfp", "fond_nem", "fond_sta", "fond_inv", "fond_nez", "fond_pfp",
       "fond_nem_pod", "fond_sta_pod", "fond_inv_pod", "fond_nez_pod", "fond_pfp_pod", "fond_rez_pod", "fond_gar_pod",
       "fond_ura_pod", "dni", "neprepocitat", "strajk", "po_skonceni", "typ_zam", "dni_ost", "neplatne_skonceny_pv",
       "pocet_hodin", "trener"}};
  return t;
}

} // namespace

TMZD_NpZaznam::TMZD_NpZaznam() : TMZD_MesacnyVstup("nepravidelných príjmov") {
  nCislo_triedy = nTrieda;
  PopisPolozky = TMZD_PridruzenyZaznam::PopisPoloziek(TriedaNp());
  // The form shows the employee by his register's code and name, and the months
  // and the employee type by their texts.
  const TSYS_ComboColumn& mesiace = TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Mesiac);
  Popis = TSYS_ZaznamPopis::Hlavicka(S(TriedaNp().sHlavicka))
              .Odkaz(S("pracovnik"))
              .Stlpce({S("zmluva"), S("mesiac")})
              .Pole(S("mesiac")).Volby(mesiace);
  // The lists of texts can be attached only now, after PopisPoloziek has created the line's
  // description.
  PopisPolozky.Pole(S("mesiac_roz")).Volby(mesiace).Pole(S("typ_zam")).Volby(TypyZamestnanca());
  for (const char* sPole : {"neprepocitat", "po_skonceni", "neplatne_skonceny_pv", "trener"})
    PopisPolozky.Pole(S(sPole)).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
}

// The list is built once, by the lambda on the first call, and the returned reference stays valid
// for the program's run. Each entry pairs the code with the text shown for it, for example "ZECN"
// with "Zamestnanec – nepravidelný príjem".
const TSYS_ComboColumn& TMZD_NpZaznam::TypyZamestnanca() {
  static const TSYS_ComboColumn typy = [] {
    TSYS_ComboColumn c;
    for (const auto& [sKod, sText] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ZEC", "Zamestnanec – pravidelný príjem"},
             {"ZECN", "Zamestnanec – nepravidelný príjem"},
             {"ZECD1", "DoVP – pravidelný príjem"},
             {"ZECD1V", "DoVP - pravidelný príjem výnimka"},
             {"ZECD1N", "DoVP – nepravidelný príjem"},
             {"ZECD1NV", "DoVP - nepravidelný príjem výnimka"},
             {"ZECD1B", "DoVP bez dôchodkového poistenia – pravidelný príjem"},
             {"ZECD1NB", "DoVP bez dôchodkového poistenia – nepravidelný príjem"},
             {"ZECD2", "DoPČ – pravidelný príjem"},
             {"ZECD2V", "DoPČ - pravidelný príjem výnimka"},
             {"ZECD2N", "DoPČ – nepravidelný príjem"},
             {"ZECD2NV", "DoPČ - nepravidelný príjem výnimka"},
             {"ZECD2B", "DoPČ bez dôchodkového poistenia – pravidelný príjem"},
             {"ZECD2NB", "DoPČ bez dôchodkového poistenia – nepravidelný príjem"},
             {"ZECD3", "DoBPŠ – pravidelný príjem"},
             {"ZECD3V", "DoBPŠ – pravidelný príjem výnimka"},
             {"ZECD3N", "DoBPŠ – nepravidelný príjem"},
             {"ZECD3NV", "DoBPŠ – nepravidelný príjem výnimka"},
             {"ZECD4", "DoBPŠ bez dôchodkového poistenia – pravidelný príjem"},
             {"ZECD4N", "DoBPŠ bez dôchodkového poistenia – nepravidelný príjem"},
             {"ZECD", "Dohoda do 31.12.2012"},
             {"ZECDN", "Zamestnanec - dlhodobo nezamestnaný UP,GP"},
             {"ZECDNSDP", "Zamestnanec - dlhodobo nezamestnaný DP,UP,GP"},
             {"ZECNRO", "Zamestnanec - nezamestnaný NRO"}})
      c.aItems.append({S(sKod), S(sText)});
    return c;
  }();
  return typy;
}

KOLMAR_REGISTER_ZAZNAM(TMZD_NpForm, TMZD_NpZaznam);

std::unique_ptr<TSYS_Zaznam> TMZD_NpZaznam::Novy() {
  auto p = std::make_unique<TMZD_NpZaznam>();
  // The record is handed out only after Vytvor has run on it. Calling it through a base reference
  // uses the name and access declared in TSYS_Zaznam.
  static_cast<TSYS_Zaznam&>(*p).Vytvor();
  return p;
}

// The payroll month itself counts as open: with payroll month 5, month 4 is closed while 5 and 6
// are not.
bool TMZD_NpZaznam::Uzavrety(int nMesiac) { return nMesiac < GetMzdyMesiac(); }

bool TMZD_NpZaznam::Uzavrety() const { return Uzavrety(int(Hlavicka.FieldByName("mesiac").AsInteger())); }

bool TMZD_NpZaznam::FCanEdit(bool) {
  if (!Uzavrety())
    return true;
  // Sets the error at once, where the base class would only leave the text in sCanEditMessage.
  SYS_Error->SetFail(ZakazOpravy());
  return false;
}

bool TMZD_NpZaznam::FBeforeDelete(int nCislo) {
  // The month is looked up by the number of the record to be deleted and not taken from Hlavicka,
  // so the answer does not depend on which record is loaded here.
  if (!Uzavrety(int(GetTriedaVarI(nTrieda, nCislo, S("mesiac")))))
    return true;
  return OdmietniVymazanie();
}

// The checks stop at the first failure, so the user gets one message at a time, tied to the field
// it concerns.
bool TMZD_NpZaznam::FKontrola() {
  if (Pole("pracovnik").AsInteger() < 1)
    return Odmietni(S("Pracovník je povinný údaj !"), S("pracovnik"));
  if (Pole("zmluva").AsInteger() < 1)
    return Odmietni(S("Zmluva zamestnanca je povinný údaj !"), S("zmluva"));
  return true;
}

bool TMZD_NpZaznam::FAfterReset() {
  // A new record starts in the payroll month and is therefore open, since Uzavrety asks for a
  // strictly smaller month.
  Pole("mesiac").SetAsInteger(GetMzdyMesiac());
  return true;
}

bool TMZD_NpZaznam::FBeforeResetPolozka() {
  if (!NovyRiadokPovoleny())
    return false;
  // Reached only in an open month. OdmietniNepocitanuZmluvu sets the message and returns false, so
  // a contract without computed pay refuses the line.
  return IsPocitatMzdu(Pracovnik(), int(Pole("zmluva").AsInteger())) || OdmietniNepocitanuZmluvu();
}

bool TMZD_NpZaznam::FAfterResetPolozka() {
  // The same four fields get the yes/no list in the constructor; a further field of this kind
  // belongs in both places, or its new lines start without a value.
  for (const char* sPole : {"neprepocitat", "po_skonceni", "neplatne_skonceny_pv", "trener"})
    PoleRiadku(sPole).SetAsString(S("N"));
  return true;
}

bool TMZD_NpZaznam::FKontrolaPolozka() {
  if (PoleRiadku("rok_roz").AsInteger() <= 0)
    return OdmietniPolozku(S("Rok rozpočítania VZ je povinný údaj !"), S("rok_roz"));
  if (PoleRiadku("mesiac_roz").AsInteger() <= 0)
    return OdmietniPolozku(S("Mesiac rozpočítania VZ je povinný údaj !"), S("mesiac_roz"));
  // Trimmed first, so a type made only of spaces counts as missing.
  if (PoleRiadku("typ_zam").AsString().trimmed().isEmpty())
    return OdmietniPolozku(S("Typ zamestnanca je povinný údaj !"), S("typ_zam"));
  return true;
}
