/*
 * Registers three functions on the travel order list and runs them: copying a month of orders,
 * correcting one leg and recomputing a date range. The three wrappers take their parameter form
 * from frmParam, raise if it has another type, and hand the work to Funkcia, which runs it in one
 * transaction and reports the outcome. Generuj goes through record objects, order by order, while
 * Prepocitaj works mostly in SQL and borrows TCES_PrikazZaznam::Stravne for the meal allowance.
 * Both lock the order headers before changing anything and signal failure by raising EKolmar, so
 * they need a surrounding transaction.
 */
#include "travel/CES_PrikazPrehlad.h"

#include "travel/CES_PrikazZaznam.h"
#include "travel/FNC_CesOpravPrikazForm.h"
#include "travel/FNC_CesPrikazForm.h"
#include "travel/FNC_CesPrepocetForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <cmath>

namespace {

// The month is a half-open range, so December needs no special case: 2024 and 12 give 1 December
// 2024 up to, but not including, 1 January 2025. FOR UPDATE OF h locks the order headers and
// leaves the joined vehicle row unlocked. Sorting by date and then by number fixes the sequence in
// which Generuj spreads the orders over the days.
const QString sPrikazyMesiaca = QStringLiteral(
    "SELECT h.cislo_subjektu, v.zlozka_ces FROM ksz.ces_cesty_hlavicka h JOIN ksz.ces_vozidlo v "
    "ON v.cislo_subjektu = h.vozidlo WHERE h.vozidlo = :vozidlo AND h.datum_zac >= make_date(:rok, :mesiac, 1) "
    "AND h.datum_zac < make_date(:rok, :mesiac, 1) + interval '1 month' "
    "ORDER BY h.datum_zac, h.cislo_subjektu FOR UPDATE OF h");

TSYS_Result PrikazyMesiaca(int nVozidlo, int nRok, int nMesiac) {
  return SYS_ConnectionForm->SQLConnect.Exec(
      sPrikazyMesiaca,
      {{QStringLiteral("vozidlo"), nVozidlo}, {QStringLiteral("rok"), nRok}, {QStringLiteral("mesiac"), nMesiac}});
}

// The cast is unchecked: p must not be null and must hold a record created for
// TCES_PrikazZaznam::nTrieda.
TCES_PrikazZaznam& Prikaz(std::unique_ptr<TSYS_Zaznam>& p) { return static_cast<TCES_PrikazZaznam&>(*p); }

// Runs fTelo in one transaction; a failure reports its cause, then sNeuspech, and
// the transaction rolls back; sUspech is told otherwise.
void Funkcia(const QString& sUspech, const QString& sNeuspech, const std::function<void()>& fTelo) {
  TSYS_WaitCursor kurzor;
  if (SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sPricina; }, fTelo))
    SYS_Error->SetInfo(sUspech);
  else
    SYS_Error->SetFail(sNeuspech);
}

} // namespace

TCES_PrikazPrehlad::TCES_PrikazPrehlad() {
  // The subquery names the header table in full instead of using an alias, so it depends on the
  // outer query reading that table under its own name. An order without legs shows 0 because of
  // the coalesce.
  const QString sSucet = QStringLiteral("(SELECT coalesce(sum(p.%1), 0) FROM ksz.ces_cesty_polozka p "
                                        "WHERE p.cislo_subjektu = ksz.ces_cesty_hlavicka.cislo_subjektu)");
  Vytvor(TCES_PrikazZaznam::PopisTriedy()
             .Vyraz(QStringLiteral("km_spolu"), sSucet.arg(QStringLiteral("km")))
             .Format(QStringLiteral(",0.0"))
             .Vyraz(QStringLiteral("upravene_spolu"), sSucet.arg(QStringLiteral("upravene")))
             .Suma()
             .Zoznam(QStringLiteral("datum_zac"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("ucet_text"), QStringLiteral("Účel cesty"), 250)
             .Zoznam(QStringLiteral("miesto_rok"), QStringLiteral("Miesto rokovania"), 250)
             .Zoznam(QStringLiteral("km_spolu"), QStringLiteral("Cesta v km"), 80)
             .Zoznam(QStringLiteral("upravene_spolu"), QStringLiteral("Cestovné spolu"), 100));
  RegisterFunkcia(nFunkciaGenerovanie, [this] { FCesPrikaz(); });
  RegisterFunkcia(nFunkciaOprava, [this] { FCesOpravPrikaz(); });
  RegisterFunkcia(nFunkciaPrepocet, [this] { FCesPrepocet(); });
}

// ---- function 103

void TCES_PrikazPrehlad::FCesPrikaz() {
  auto* p = dynamic_cast<TFNC_CesPrikazForm*>(frmParam.get());
  // dynamic_cast gives null for a missing form as well as for one of another type, so both cases
  // end here, before a transaction is opened.
  if (!p)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const TFNC_CesPrikazForm::TVolba v = p->Volba();
  TSYS_Teplomer teplomer(QStringLiteral("Generovanie cestovného príkazu ..."));
  TSYS_Teplomer::Pozicia(2);
  Funkcia(QStringLiteral("Generovanie výkazu bolo úspešne vykonané !"), QStringLiteral("Generovanie výkazu nebolo úspešné !"),
          [&] { Generuj(v.nVozidlo, v.nRokZ, v.nMesiacZ, v.nRok, v.nMesiac); });
}

void TCES_PrikazPrehlad::Generuj(int nVozidlo, int nRokZ, int nMesiacZ, int nRok, int nMesiac) {
  // The source orders are read and locked first, so an empty source month raises before any order
  // of the target month is deleted.
  const TSYS_Result zdroj = PrikazyMesiaca(nVozidlo, nRokZ, nMesiacZ);
  if (zdroj.RowCount() == 0)
    throw EKolmar(QStringLiteral("Počet cestovných príkazov pre zvolený mesiac je nulový !"));
  // The copies are filed in this folder, and the record's FAfterReset fills vozidlo from the
  // folder's vehicle; nVozidlo itself is not written into them.
  const int nZlozka = static_cast<int>(zdroj.AsInteger(0, 1));
  const TSYS_Result ciel = PrikazyMesiaca(nVozidlo, nRok, nMesiac);
  // Emptying the target month first makes a repeated run replace the earlier copies instead of
  // adding a second set.
  for (int i = 0; i < ciel.RowCount(); ++i)
    DeleteSubjekt(static_cast<int>(ciel.AsInteger(i, 0))); // a failure is flagged and rolls all back
  // One source and one target object serve the whole loop. Each remembers the vehicle it read for
  // the length of the transaction, so further orders of the same folder do not query it again.
  std::unique_ptr<TSYS_Zaznam> pS = CreateTriedaZaznam(TCES_PrikazZaznam::nTrieda);
  std::unique_ptr<TSYS_Zaznam> pT = CreateTriedaZaznam(TCES_PrikazZaznam::nTrieda);
  TCES_PrikazZaznam &s = Prikaz(pS), &t = Prikaz(pT);
  const QString sRok = QString::number(nRok);
  const int n = zdroj.RowCount();
  int i = 0;
  // d walks the calendar and i the source orders, and i moves on only when a day is used. For
  // February 2025, which begins on a Saturday, days 1 and 2 are skipped and the first order lands
  // on the 3rd.
  for (int d = 1, p = 1; i < n; ++d, ++p) {
    TSYS_Teplomer::Pozicia(static_cast<int>(std::lround(p * (100.0 / n))));
    const QDate dDatum(nRok, nMesiac, d);
    // More orders than working days push the calendar past the end of the month: February 2025 has
    // 20 working days, so a 21st order reaches day 29 and the raise undoes the whole run.
    if (!dDatum.isValid())
      throw EKolmar(QStringLiteral("%1.%2.%3 nie je platný dátum !").arg(d).arg(nMesiac).arg(nRok));
    if (dDatum.dayOfWeek() >= Qt::Saturday || (nMesiac == 1 && d == 1))
      continue;
    if (!s.FRetrieve(static_cast<int>(zdroj.AsInteger(i++, 0))))
      throw EKolmar(QStringLiteral("Chyba pri načítaní príkazu !"));
    if (!t.FReset(nZlozka, sRok))
      throw EKolmar(QStringLiteral("Chyba pri vytvorení príkazu !"));
    // Date and places are set here because the FUpdate(false, ...) below saves without the checks
    // that would otherwise derive them from the legs.
    t.Pole("datum_zac").SetAsDate(dDatum);
    for (const char* sPole : {"miesto_rok", "ucel_cesty", "ucel_cesty_refer", "ucel_cesty_nazov", "ucet_text"})
      t.Pole(sPole).SetValue(s.Pole(sPole).Value());
    const QDate dZaciatok = s.Pole("datum_zac").AsDate();
    for (s.Polozka.First(); !s.Polozka.Eof(); s.Polozka.Next()) {
      if (!t.FResetPolozka())
        throw EKolmar(QStringLiteral("Chyba pri uložení položky príkazu !"));
      // A leg keeps its distance in days from the start of its order: with a source start of 3
      // March, a leg of 4 March and a target day of 10 April, the copy is dated 11 April. Later
      // legs can therefore fall on a weekend or in the next month.
      t.PoleRiadku("datum").SetAsDate(dDatum.addDays(dZaciatok.daysTo(s.PoleRiadku("datum").AsDate())));
      // Times and amounts are carried over as stored, so the copies keep the source month's rates
      // until something recomputes them, as Prepocitaj does.
      for (const char* sPole : {"kod_cesty", "kod_cesty_refer", "odchod", "prichod", "cas_o", "cas_p", "strata_cas",
                                "praca_zac", "praca_kon", "cestovne", "stravne", "noclazne", "strata_suma", "vedl_vyd",
                                "spolu", "upravene", "km"})
        t.PoleRiadku(sPole).SetValue(s.PoleRiadku(sPole).Value());
      t.Polozka.Post();
    }
    if (!t.FUpdate(false, sRok))
      throw EKolmar(QStringLiteral("Chyba pri uložení hlavičky príkazu !"));
  }
}

// ---- function 113

void TCES_PrikazPrehlad::FCesOpravPrikaz() {
  auto* p = dynamic_cast<TFNC_CesOpravPrikazForm*>(frmParam.get());
  if (!p)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  // The parameter form does the correction itself; this function adds the transaction and the
  // messages.
  Funkcia(QStringLiteral("Oprava výkazu bola úspešne vykonaná !"), QStringLiteral("Oprava výkazu nebola úspešná !"),
          [&] { p->Uloz(); });
}

// ---- function 117

void TCES_PrikazPrehlad::FCesPrepocet() {
  auto* p = dynamic_cast<TFNC_CesPrepocetForm*>(frmParam.get());
  if (!p)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const int nVozidlo = p->tblParams.FieldByName(QStringLiteral("VOZIDLO")).AsInteger();
  const QDate dOd = p->tblParams.FieldByName(QStringLiteral("DATUM_OD")).AsDate();
  const QDate dDo = p->tblParams.FieldByName(QStringLiteral("DATUM_DO")).AsDate();
  TSYS_Teplomer teplomer(QStringLiteral("Prepočet cestovných príkazov ..."));
  TSYS_Teplomer::Pozicia(1);
  Funkcia(QStringLiteral("Prepočet príkazov bol úspešne vykonaný !"), QStringLiteral("Prepočet príkazov nebol úspešný !"),
          [&] { Prepocitaj(nVozidlo, dOd, dDo); });
}

void TCES_PrikazPrehlad::Prepocitaj(int nVozidlo, const QDate& dOd, const QDate& dDo) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params rozsah{{QStringLiteral("vozidlo"), nVozidlo}, {QStringLiteral("od"), dOd}, {QStringLiteral("do"), dDo}};
  const QString sNohy = QStringLiteral(
      "FROM ksz.ces_cesty_hlavicka h WHERE p.cislo_subjektu = h.cislo_subjektu AND h.vozidlo = :vozidlo "
      "AND p.datum BETWEEN :od AND :do");
  // The orders worked on stay locked to the end.
  c.Exec(QStringLiteral("SELECT 1 FROM ksz.ces_cesty_hlavicka h WHERE h.vozidlo = :vozidlo AND EXISTS (SELECT 1 FROM "
                        "ksz.ces_cesty_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu AND p.datum BETWEEN :od AND :do) "
                        "FOR UPDATE OF h"),
         rozsah);
  const TSYS_Result v = c.Exec(
      QStringLiteral("SELECT cena_km, st1, st2, st3, st4, odchod FROM ksz.ces_vozidlo WHERE cislo_subjektu = :vozidlo"),
      {{QStringLiteral("vozidlo"), nVozidlo}});
  if (v.RowCount() == 0)
    throw EKolmar(QStringLiteral("Vozidlo neexistuje !"));
  // Stravne picks from this array by band index, so the four rates must stay in the order from the
  // shortest band to the longest.
  const Currency aSadzby[4] = {v.AsCurrency(0, 1), v.AsCurrency(0, 2), v.AsCurrency(0, 3), v.AsCurrency(0, 4)};
  // The legs that return to the base, with their order's first leg.
  const TSYS_Result r = c.Exec(
      QStringLiteral("SELECT p.cislo_objektu, f.datum, f.cas_o, p.datum, p.cas_p FROM ksz.ces_cesty_polozka p "
                     "JOIN ksz.ces_vzdialenosti t ON t.cislo_subjektu = p.kod_cesty "
                     "JOIN LATERAL (SELECT q.datum, q.cas_o FROM ksz.ces_cesty_polozka q WHERE q.cislo_subjektu = "
                     "p.cislo_subjektu ORDER BY q.riadok LIMIT 1) f ON true, ksz.ces_cesty_hlavicka h "
                     "WHERE p.cislo_subjektu = h.cislo_subjektu AND h.vozidlo = :vozidlo AND p.datum BETWEEN :od AND :do "
                     "AND lower(rtrim(t.prichod)) = lower(rtrim(:stanoviste))"),
      {{QStringLiteral("vozidlo"), nVozidlo},
       {QStringLiteral("od"), dOd},
       {QStringLiteral("do"), dDo},
       {QStringLiteral("stanoviste"), v.AsString(0, 5)}});
  // Parallel lists: the allowance at a position belongs to the leg number at the same position,
  // and unnest pairs them again by position in the update below.
  QStringList aCisla, aStravne;
  for (int i = 0; i < r.RowCount(); ++i) {
    aCisla << r.AsString(i, 0);
    // The first leg is taken from the whole order, not from the date range. When a trip from 30
    // April to 2 May is recomputed for May, its allowance still counts from the departure on 30
    // April.
    aStravne << TCES_PrikazZaznam::Stravne(r.AsDate(i, 1), r.AsString(i, 2), r.AsDate(i, 3), r.AsString(i, 4), aSadzby)
                    .ToNumeric();
  }
  // This update has to come before the next one, which adds p.stravne into the totals. Legs that
  // do not return to the base keep the allowance they have.
  if (!aCisla.isEmpty())
    c.Exec(QStringLiteral("UPDATE ksz.ces_cesty_polozka p SET stravne = u.stravne FROM unnest(CAST(:cisla AS integer[]), "
                          "CAST(:stravne AS numeric[])) AS u (cislo, stravne) WHERE p.cislo_objektu = u.cislo"),
           {{QStringLiteral("cisla"), ArrayLiteral(aCisla)},
            {QStringLiteral("stravne"), ArrayLiteral(aStravne)}});
  // The kilometre cost at the rate and the totals with it, in one pass over the range.
  const QString sCestovne = QStringLiteral("round(coalesce(p.km, 0) * :sadzba, 2)");
  // The kilometre formula is repeated inside the total because an UPDATE reads the old column
  // values; p.cestovne would still be the previous amount. For 12.5 km at a rate of 0.25 the cost
  // is 3.125, rounded to 3.13.
  const QString sSpolu = QStringLiteral("coalesce(p.stravne, 0) + coalesce(p.noclazne, 0) + coalesce(p.strata_suma, 0) + "
                                        "coalesce(p.vedl_vyd, 0) + ") + sCestovne;
  // upravene receives the same total as spolu, so a different amount stored there before is
  // replaced.
  c.Exec(QStringLiteral("UPDATE ksz.ces_cesty_polozka p SET cestovne = %1, spolu = %2, upravene = %2 ").arg(sCestovne, sSpolu) +
             sNohy,
         {{QStringLiteral("vozidlo"), nVozidlo},
          {QStringLiteral("od"), dOd},
          {QStringLiteral("do"), dDo},
          {QStringLiteral("sadzba"), CurrVar(v.AsCurrency(0, 0))}});
  TSYS_Teplomer::Pozicia(100);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCES_PrikazPrehlad);
