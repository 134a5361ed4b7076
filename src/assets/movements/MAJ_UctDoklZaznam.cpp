/*
 * Describes the asset accounting record and turns a saved one into its journal line. PopisTriedy
 * serves the record, the overview and the posting rule alike. The rule registered at the end ties
 * class 506 to UctujZaznamMajetku, which reads the header data set only and takes the accounts as
 * they were stored, without looking at the movement's posting rule again.
 */
#include "assets/movements/MAJ_UctDoklZaznam.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/datasets/SYS_DataSet.h"

namespace {

// The record's journal line: its amount from its debit to its credit account, both
// with the card's unit, activity, machine and employee, on the movement's date.
QList<TUctRiadok> UctujZaznamMajetku(TSYS_DataSet& h, TSYS_DataSet& p) {
  (void)p;
  // Both sides differ in the account alone; the dimensions are read from the same fields, so debit
  // and credit cannot diverge in them.
  const auto Strana = [&h](const char* sUcet) {
    TUctStrana s;
    s.nUcet = h.FieldByName(QString::fromLatin1(sUcet)).AsInteger();
    s.nUtvar = h.FieldByName(QStringLiteral("utvar")).AsInteger();
    s.nOkruh = h.FieldByName(QStringLiteral("okruh")).AsInteger();
    s.nStroj = h.FieldByName(QStringLiteral("stroj")).AsInteger();
    s.nPracovnik = h.FieldByName(QStringLiteral("pracovnik")).AsInteger();
    return s;
  };
  TUctRiadok r;
  r.nDoklad = h.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
  // One record gives exactly one line, so the number is fixed.
  r.nRiadok = 1;
  r.md = Strana("md");
  r.dal = Strana("dal");
  // The sign is kept: a monthly depreciation falling from 100 to 80 can be stored as -20 and is
  // posted as -20, with the accounts not swapped.
  r.nSuma = h.FieldByName(QStringLiteral("hodnota")).AsCurrency();
  // The journal takes a date with time, so the day is given as midnight.
  r.dDatum = QDateTime(h.FieldByName(QStringLiteral("datum")).AsDate(), QTime(0, 0));
  return {r};
}

} // namespace

TSYS_ZaznamPopis TMAJ_UctDoklZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_uctovne_doklady"));
  p.Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Interné číslo"))
      .Stlpec(QStringLiteral("stav"))
      .Popis(QStringLiteral("Stav dokladu"))
      .Predvolena(QStringLiteral("Z"))
      .Volby(SYS_ComboBoxStyle->DC_StavDokladu())
      .Stlpce({QStringLiteral("polozka"), QStringLiteral("mesiac"), QStringLiteral("doklad")})
      .Stlpec(QStringLiteral("datum"))
      .Popis(QStringLiteral("Dátum"))
      .Format(QStringLiteral("dd.MM.yyyy"))
      .Stlpec(QStringLiteral("hodnota"))
      .Popis(QStringLiteral("Suma"))
      .Suma()
      .Stlpec(QStringLiteral("storno"))
      .Popis(QStringLiteral("Storno"))
      .Predvolena(QStringLiteral("N"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
  const std::pair<const char*, const char*> aOdkazy[] = {
      {"karta", "Karta"}, {"maj_pohyb", "Pohyb"}, {"md", "MD"},       {"dal", "DAL"},      {"maj_odbor", "Odbor"},
      {"utvar", "Útvar"}, {"okruh", "Okruh"},     {"pracovnik", "Pracovník"}, {"stroj", "Stroj"}};
  // The captions hold accented letters and need UTF-8; the column names are plain ASCII.
  for (const auto& [sStlpec, sPopis] : aOdkazy)
    p.Odkaz(QString::fromLatin1(sStlpec)).Popis(QString::fromUtf8(sPopis));
  return p;
}

TMAJ_UctDoklZaznam::TMAJ_UctDoklZaznam() : TMAJ_OdvodenyZaznam(QStringLiteral("účtovných dokladov majetku")) {
  Popis = PopisTriedy();
}

KOLMAR_REGISTER_ZAZNAM(TMAJ_UctDoklForm, TMAJ_UctDoklZaznam);
KOLMAR_REGISTER_POSTING_RULE(506, &TMAJ_UctDoklZaznam::PopisTriedy, nullptr, &UctujZaznamMajetku,
                             QStringLiteral("Chyba pri zaúčtovaní účtovného dokladu majetku č. %1 !"));
