/*
 * Describes the payroll posting record to the framework and turns a stored record into its journal
 * line. PopisTriedy gives the table, captions and links that both the record class and the posting
 * rule use, so a column added there reaches both. UctujPohybMiezd reads the stored columns at
 * posting time, and FKontrola decides which saves pass.
 */
#include "payroll/closing/MZD_UctPohZaznam.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/datasets/SYS_DataSet.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The record's one journal line: its amount from the debit to the credit account,
// both sides with the record's unit, activity, machine and employee, on its date.
QList<TUctRiadok> UctujPohybMiezd(TSYS_DataSet& h, TSYS_DataSet& p) {
  (void)p;
  // The dimensions are filled once and copied to both sides below; the two sides then differ in
  // nUcet alone.
  TUctStrana s;
  s.nUtvar = h.FieldByName(S("utvar")).AsInteger();
  s.nOkruh = h.FieldByName(S("okruh")).AsInteger();
  s.nStroj = h.FieldByName(S("stroj")).AsInteger();
  s.nPracovnik = h.FieldByName(S("pracovnik")).AsInteger();
  TUctRiadok r;
  // The record's own number serves as the document number, so its single line can be numbered 1.
  r.nDoklad = h.FieldByName(S("cislo_subjektu")).AsInteger();
  r.nRiadok = 1;
  r.md = s;
  r.md.nUcet = h.FieldByName(S("md_ucet")).AsInteger();
  r.dal = s;
  r.dal.nUcet = h.FieldByName(S("dal_ucet")).AsInteger();
  r.nSuma = h.FieldByName(S("suma")).AsCurrency();
  r.dDatum = QDateTime(h.FieldByName(S("datum")).AsDate(), QTime(0, 0));
  return {r};
}

} // namespace

TSYS_ZaznamPopis TMZD_UctPohZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_uctovne_pohyby"));
  p.Pole(S("refer"))
      .Popis(S("Interné číslo"))
      .Pole(S("nazov"))
      .Popis(S("Druh"))
      .Stlpec(S("stav"))
      .Popis(S("Stav dokladu"))
      .Predvolena(S("Z"))
      .Volby(SYS_ComboBoxStyle->DC_StavDokladu())
      .Stlpec(S("dm"))
      .Popis(S("DM"))
      .Stlpec(S("suma"))
      .Popis(S("Suma"))
      .Suma()
      .Stlpec(S("datum"))
      .Popis(S("Dátum"))
      .Format(S("dd.MM.yyyy"))
      .Stlpec(S("polozka"))
      .Popis(S("Položka"))
      .Format(S(",0"));
  // These columns hold numbers of other records, so they are declared as links, not as plain
  // values.
  const std::pair<const char*, const char*> aOdkazy[] = {{"md_ucet", "MD"},   {"dal_ucet", "DAL"},
                                                         {"pracovnik", "Pracovník"}, {"utvar", "Útvar"},
                                                         {"okruh", "Okruh"},  {"stroj", "Stroj"}};
  for (const auto& [sStlpec, sPopis] : aOdkazy)
    p.Odkaz(QString::fromLatin1(sStlpec)).Popis(S(sPopis));
  return p;
}

bool TMZD_UctPohZaznam::FKontrola() {
  // The month closing and its cancellation write the records; nobody changes them.
  if (!bVizualny)
    return true;
  // Reached when bVizualny is set. TMZD_UctovnePohyby saves through this same class, so its record
  // must keep bVizualny false or the closing could write nothing.
  return Odmietni(S("Zmena údajov nie je povolená !"), S("refer"));
}

KOLMAR_REGISTER_ZAZNAM(TMZD_UctPohForm, TMZD_UctPohZaznam);
KOLMAR_REGISTER_POSTING_RULE(923, &TMZD_UctPohZaznam::PopisTriedy, nullptr, &UctujPohybMiezd);
