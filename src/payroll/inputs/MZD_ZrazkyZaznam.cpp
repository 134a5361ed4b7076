/*
 * Defines the two kinds of deductions and the record that serves both. The flags of a kind decide
 * which columns, list fields and wage-type filter the descriptions get, and the constructor hands
 * these to the base class. The remaining methods fill the defaults of a new header or line, check
 * a line, and read the wage type to compute an amount or find its bank-deduction type.
 */
#include "payroll/inputs/MZD_ZrazkyZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

constexpr int nDruhyMiezd = 908; // the deduction wage types
constexpr int nTypyZrazok = 928; // the deduction types

// An empty or non-numeric setting gives 0, and then Uzavrety finds no month from 1 up closed.
int MesiacMiezd() { return SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt(); }

} // namespace

const TMZD_ZrazkyZaznam::TDruh& TMZD_ZrazkyZaznam::Mesacne() { return Druhy()[0]; }
const TMZD_ZrazkyZaznam::TDruh& TMZD_ZrazkyZaznam::Pravidelne() { return Druhy()[1]; }

// Mesacne() and Pravidelne() pick their kind by position, so the order of the entries matters. The
// list is static because records keep a reference to their entry for their whole life.
const QList<TMZD_ZrazkyZaznam::TDruh>& TMZD_ZrazkyZaznam::Druhy() {
  static const QList<TDruh> a = {
      {933, S("TMZD_MesZrazForm"), S("TMZD_MesZrazPrehlad"), S("N"), S("Mesačné zrážky"), false, true},
      {934, S("TMZD_PravZrazForm"), S("TMZD_PravZrazPrehlad"), S("A"), S("Pravidelné zrážky"), true, false},
  };
  return a;
}

TSYS_ZaznamPopis TMZD_ZrazkyZaznam::PopisTriedy(const TDruh& druh) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_zrazky_hlavicka"));
  p.Odkaz(S("pracovnik"))
      .Pole(S("pracovnik_refer")).Popis(S("Osobné číslo"))
      .Pole(S("pracovnik_nazov")).Popis(S("Zamestnanec"))
      .Stlpec(S("mesiac")).Popis(S("Mesiac")).Volby(SYS_ComboBoxStyle->DC_Mesiac())
      .Stlpec(S("stale")).Predvolena(druh.sStale);
  p.Zoznam(S("pracovnik_refer"), S("Číslo"), 60).Zoznam(S("pracovnik_nazov"), S("Názov"), 200)
      .Zoznam(S("mesiac"), S("Mesiac"), 80);
  if (!druh.bPravidelne)
    // The month's total of the lines, an empty amount as 0.
    p.Vyraz(S("suma"), S("(SELECT coalesce(sum(coalesce(z.suma, 0)), 0) FROM ksz.mzd_zrazky_polozka z "
                         "WHERE z.cislo_subjektu = ksz.mzd_zrazky_hlavicka.cislo_subjektu)"))
        .Popis(S("Suma")).Format(TSYS_ZaznamPopis::sFormatSumy)
        .Zoznam(S("suma"), S("Suma"), 90);
  return p.Zoznam(S("cislo_subjektu"), {}, 60).Skryty();
}

TSYS_ZaznamPopis TMZD_ZrazkyZaznam::PopisRiadkov(const TDruh& druh) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(S("ksz.mzd_zrazky_polozka"));
  p.Odkaz(S("dm"));
  // The coalesce makes an empty typ_zraz count as 0, so a wage type without the value stays on
  // offer like one holding 0.
  if (druh.bBezBankovych)
    // Deductions paid to a bank account are entered as standing deductions only.
    p.Filter(S(" AND NOT EXISTS (SELECT 1 FROM ksz.mzd_druh_mzdy d WHERE d.cislo_subjektu = subjekty.cislo_subjektu "
               "AND coalesce(d.typ_zraz, 0) <> 0)"));
  p.Pole(S("dm_refer")).Popis(S("DM"))
      .Pole(S("dm_nazov")).Popis(S("Názov"))
      .Stlpec(S("mnozstvo")).Popis(S("Množstvo")).Format(TSYS_ZaznamPopis::sFormatSumy)
      .Stlpec(S("suma")).Popis(S("Suma")).Suma()
      .Stlpec(S("pc")).Popis(S("Pč"))
      .Stlpec(S("vykonat")).Popis(S("Zrážku vykonať ešte"));
  // FAfterResetPolozka writes this column under the same condition; the two must change together,
  // as the monthly lines do not have it.
  if (druh.bPravidelne)
    p.Stlpec(S("vynechat_z_prikazu"));
  p.Zoznam(S("riadok"), S("R."), 30).Zoznam(S("dm_refer"), S("DM"), 50).Zoznam(S("dm_nazov"), S("Názov"), 220)
      .Zoznam(S("mnozstvo"), S("Množstvo"), 80).Zoznam(S("suma"), S("Suma"), 90);
  if (druh.bPravidelne)
    p.Zoznam(S("pc"), S("Por. čísl."), 60);
  return p;
}

TMZD_ZrazkyZaznam::TMZD_ZrazkyZaznam(const TDruh& druh) : TMZD_MesacnyVstup("mesačných zrážok"), druh(druh) {
  nCislo_triedy = druh.nTrieda;
  Popis = PopisTriedy(druh);
  PopisPolozky = PopisRiadkov(druh);
}

// With no header loaded nothing counts as closed. In payroll month 5 a header of month 4 is
// closed, those of months 5 and 6 are not.
bool TMZD_ZrazkyZaznam::Uzavrety() const {
  return Hlavicka.Active() && !Hlavicka.IsEmpty() && Hlavicka.FieldByName(S("mesiac")).AsInteger() < MesiacMiezd();
}

bool TMZD_ZrazkyZaznam::SumaZMnozstva() {
  try {
    // The wage types are a list the session keeps: no trip once the type was read.
    const TSYS_Result r = TSYS_ZoznamySedenia::Citaj(
        {S("SELECT typ_sadzba, perc FROM ksz.mzd_druh_mzdy WHERE cislo_subjektu = :dm"),
         {{S("dm"), PoleRiadku("dm").AsInteger()}},
         {},
         {}});
    // An unknown wage type or another rate kind is no failure: the amount stays as it was typed
    // and the result is true.
    if (r.RowCount() == 0 || r.AsString(0, 0) != QLatin1String("M"))
      return true;
    // A rate of 1.25 and a quantity of 3.5 give 4.375, stored as 4.38.
    PoleRiadku("suma").SetAsCurrency(
        Currency::Multiply(r.AsCurrency(0, 1), PoleRiadku("mnozstvo").AsCurrency(), 2, Currency::TRound::HalfUp));
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// A line without a wage type gives 0 with no lookup, the same answer as a wage type that has no
// bank-deduction type; the form opens the ordinal only above 0.
int TMZD_ZrazkyZaznam::TypZrazky() const {
  const int nDm = Polozka.FieldByName(S("dm")).AsInteger();
  return nDm > 0 ? int(GetTriedaVarI(nDruhyMiezd, nDm, S("typ_zraz"))) : 0;
}

QString TMZD_ZrazkyZaznam::Oznacenie(int nTyp) { return GetTriedaVarS(nTypyZrazok, nTyp, S("oznac")).trimmed(); }

bool TMZD_ZrazkyZaznam::FAfterReset() {
  Pole("stale").SetAsString(druh.sStale);
  return true;
}

// The base class's permission is asked only when the record belongs to the working year; a record
// of another year takes a new line without that question.
bool TMZD_ZrazkyZaznam::FBeforeResetPolozka() {
  return nYearSubjekt != SYS_Global->sRok.toInt() || NovyRiadokPovoleny();
}

// A new line starts with the amount 0, not empty, and a standing one stays in the payment order
// until the user ticks the box.
bool TMZD_ZrazkyZaznam::FAfterResetPolozka() {
  PoleRiadku("suma").SetAsCurrency(Currency());
  if (druh.bPravidelne)
    PoleRiadku("vynechat_z_prikazu").SetAsString(S("N"));
  return true;
}

// The wage type is the only thing checked here, so a zero amount or quantity passes. The refusal
// names dm_refer, the field the user types in, because dm itself is not on the form.
bool TMZD_ZrazkyZaznam::FKontrolaPolozka() {
  if (PoleRiadku("dm").AsInteger() == 0)
    return OdmietniPolozku(S("Druh mzdy je povinný údaj !"), S("dm_refer"));
  return true;
}
