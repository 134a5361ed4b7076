/*
 * Makes a complete sheet for one contract and saves the header and lines together in one
 * transaction. Vytvor fills the header, replaces the main contract's data by the chosen contract's
 * and finds the period to cover. For each year from 2009, Riadky cuts the period at the
 * interruptions, Dochodok splits it at the retirement date, and then excluded days and month bases
 * are spread over the resulting lines. The years 2004 to 2008 get one plain line each. The lines
 * are gathered first and added to the record at the end.
 */
#include "payroll/pension_records/MZD_VytvorenieELDP.h"

#include "payroll/pension_records/MZD_ELDPZaznam.h"
#include "payroll/pension_records/MZD_ZmluvaText.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Years from here on are built from the contract's months, earlier ones from yearly sums. The same
// boundary stands as 2008 and 2009 in sRocneZaklady and as 2008 in Vytvor, so these places must
// change together.
constexpr int nPrvyEurovyRok = 2009;
// Who was born after this day has no excluded days counted.
const QDate dHranicaNarodenia(1984, 12, 31);
// The end of an open contract in the statements.
const QDate dBezKonca(9999, 12, 31);

// The employee's latest computed month.
const QString sPosledny = QStringLiteral(
    "SELECT s.rok, v.mesiac FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "WHERE v.pracovnik = :p ORDER BY s.rok DESC, v.mesiac DESC LIMIT 1");

// The start and end of the chosen contract; if several rows carry its number, the one with the
// lowest cislo_objektu is taken.
const QString sZmluva = QStringLiteral(
    "SELECT zp.zac_ppv, zp.ukon_ppv FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp "
    "ON zp.cislo_subjektu = zh.cislo_subjektu WHERE zh.pracovnik = :p AND zp.zmluva = :z "
    "ORDER BY zp.cislo_objektu LIMIT 1");

// The absence lines of the years (typ 1 to 9; a care line starts after its paid
// days) and, as typ 0, the months of the contract of an agreement exempt from
// old-age insurance, each cut to the contract: one statement for all years.
const QString sDoby = QStringLiteral(
    "SELECT s.rok, p.typ::integer, p.datum_od + CASE WHEN p.typ = 4 THEN coalesce(p.dni_v, 0)::integer ELSE 0 END, "
    "p.datum_do, (coalesce(p.dni_n, 0) + coalesce(p.dni_v, 0))::integer, coalesce(p.dni_ost, 0) > 0 "
    "FROM ksz.mzd_dnp_polozka p JOIN ksz.mzd_dnp_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "WHERE h.pracovnik = :p AND s.rok BETWEEN :r1 AND :r2 AND p.typ BETWEEN 1 AND 9 "
    "AND p.datum_od IS NOT NULL AND p.datum_do IS NOT NULL "
    "UNION ALL "
    "SELECT s.rok, 0, greatest(make_date(s.rok, u.mesiac, 1), :zac), "
    "least((make_date(s.rok, u.mesiac, 1) + interval '1 month' - interval '1 day')::date, :kon), 0, false "
    "FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
    "JOIN ksz.subjekty d ON d.cislo_subjektu = u.druh_ppv "
    "WHERE u.pracovnik = :p AND u.zmluva = :z AND s.rok BETWEEN :r1 AND :r2 AND rtrim(d.refer) = '003' "
    "AND u.vynimka_dp = 'A' AND u.fond_sta = 0 "
    "ORDER BY 1, 3, 4");

// A contract month's old-age base as the sheet counts it: of a scope whose second
// character is 1 (insured) or 2 (the months of an invalidly ended employment).
const QString sStarobnyZaklad =
    QStringLiteral("CASE WHEN substr(u.rozsahsp, 2, 1) IN ('1', '2') THEN coalesce(u.zakfond_sta, 0) ELSE 0 END");

// The contract's old-age month bases of the years.
const QString sZaklady = QStringLiteral("SELECT s.rok, u.mesiac::integer, sum(") + sStarobnyZaklad + QStringLiteral("), max(coalesce(u.d_kal, 0)) "
    "FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
    "WHERE u.pracovnik = :p AND u.zmluva = :z AND s.rok BETWEEN :r1 AND :r2 GROUP BY s.rok, u.mesiac");

// The year bases of the years r1 to r2: the crown years from all computed pay, the
// euro years from the contract's months.
const QString sRocneZaklady =
    QStringLiteral("SELECT s.rok, sum(coalesce(v.skk_zakfond_sta, 0)) FROM ksz.mzd_vypocet v "
                   "JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                   "WHERE v.pracovnik = :p AND s.rok BETWEEN :r1 AND least(:r2, 2008) GROUP BY s.rok "
                   "UNION ALL SELECT s.rok, sum(") +
    sStarobnyZaklad +
    QStringLiteral(") FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
                   "WHERE u.pracovnik = :p AND u.zmluva = :z AND s.rok BETWEEN greatest(:r1, 2009) AND :r2 "
                   "GROUP BY s.rok");

// One row of sDoby, with both end days included. nTyp 0 is an exempt month of an agreement, 1 to 9
// the kind of absence. nPlatene is the sum of dni_n and dni_v, and bOstatne says that dni_ost is
// above zero.
struct TDoba {
  int nTyp = 0;
  QDate dOd, dDo;
  int nPlatene = 0;
  bool bOstatne = false;
};

// Tells which periods cut the insured time into separate lines: exempt months, kinds 6 to 9, and
// kind 4 only when it has dni_ost. Kinds 1, 2, 3 and 5 cut nothing and show up only as excluded
// days; kind 6 does both.
bool Prerusenie(const TDoba& d) {
  return d.nTyp == 0 || (d.nTyp >= 6 && d.nTyp <= 9) || (d.nTyp == 4 && d.bOstatne);
}

// The excluded days of a line: the absences of kinds 1 to 6 lying wholly within
// dOd..dDo, their calendar days less the paid days of a sickness.
int VylucneDni(const QList<TDoba>& aDoby, const QDate& dOd, const QDate& dDo) {
  // Kind 1 from 1 to 20 March with 10 paid days gives 20 - 10 = 10. For kind 4 the query has
  // already moved the start past dni_v, so nothing more is deducted here. A period reaching beyond
  // the range adds nothing, not even its inner part.
  int n = 0;
  for (const TDoba& d : aDoby)
    if (d.nTyp >= 1 && d.nTyp <= 6 && d.dOd >= dOd && d.dDo <= dDo)
      n += int(d.dOd.daysTo(d.dDo)) + 1 - (d.nTyp == 1 ? d.nPlatene : 0);
  return n;
}

// The old-age base of one contract month and its calendar days as stored; both are zero for a
// month without a row.
struct TMesiac {
  Currency nZaklad, nKal;
};

// The month bases of year nRok shared among its lines by their days in the month.
void Zaklady(QList<TMZD_VytvorenieELDP::TRiadok>& aRiadky, int nRok, const QHash<int, TMesiac>& aMesiace) {
  // Each month finds the lines that touch it and the days each has there, then divides the month's
  // base among them. The stored pointers stay valid because the list of lines is not resized in
  // here.
  for (int m = 1; m <= 12; ++m) {
    const QDate dPrvy(nRok, m, 1), dPosledny(nRok, m, dPrvy.daysInMonth());
    QList<std::pair<TMZD_VytvorenieELDP::TRiadok*, int>> aVMesiaci;
    for (auto& r : aRiadky) {
      // The line of a wholly interrupted year has no dates and takes no part. A line with one date
      // missing would count as open on that side.
      if (!r.dOd.isValid() && !r.dDo.isValid())
        continue;
      const QDate dOd = std::max(r.dOd.isValid() ? r.dOd : dPrvy, dPrvy);
      const QDate dDo = std::min(r.dDo.isValid() ? r.dDo : dPosledny, dPosledny);
      if (dOd <= dDo)
        aVMesiaci.append({&r, int(dOd.daysTo(dDo)) + 1});
    }
    // A month that no line touches adds its base nowhere.
    if (aVMesiaci.isEmpty())
      continue;
    // A month without a row yields a zero base, and the replacement of its zero days below keeps
    // Podiel from dividing by zero.
    const TMesiac mesiac = aMesiace.value(m);
    // A month without its calendar days counts the days it has.
    const Currency nKal = mesiac.nKal > Currency() ? mesiac.nKal : Currency(dPrvy.daysInMonth());
    // Each line but the last gets its share by days, and the last gets the remainder, so rounding
    // loses no cent. A base of 1000 in a month of 31 days, split into 14 and 17 days, gives 451.61
    // and 548.39. A line alone in the month gets the whole base, even if it covers only some of
    // its days.
    Currency nRozdelene;
    for (int i = 0; i + 1 < aVMesiaci.size(); ++i) {
      const Currency nPodiel = TMZD_VytvorenieELDP::Podiel(mesiac.nZaklad, nKal, aVMesiaci[i].second);
      aVMesiaci[i].first->nVz += nPodiel;
      nRozdelene += nPodiel;
    }
    aVMesiaci.last().first->nVz += mesiac.nZaklad - nRozdelene;
  }
}

// Appends a line to the sheet (the line defaults first).
void Pridaj(TMZD_ELDPZaznam& z, const TMZD_VytvorenieELDP::TRiadok& r) {
  // The reset must come first, as it writes the defaults that the values below replace; missing
  // dates are simply not set. A refusal here or at the posting raises an error, which ends the
  // whole creation.
  if (!z.FResetPolozka())
    throw EKolmar(S("Uloženie ELDP nebolo úspešné !"));
  z.PoleRiadku("riadok").SetAsInteger(r.nRiadok);
  z.PoleRiadku("rok").SetAsInteger(r.nRok);
  z.PoleRiadku("znak").SetAsString(r.sZnak);
  if (r.dOd.isValid())
    z.PoleRiadku("obdobie_od").SetAsDate(r.dOd);
  if (r.dDo.isValid())
    z.PoleRiadku("obdobie_do").SetAsDate(r.dDo);
  z.PoleRiadku("vz").SetAsCurrency(r.nVz);
  z.PoleRiadku("dni_vyluc").SetAsInteger(r.nDniVyluc);
  if (!z.PostPolozka())
    throw EKolmar(S("Uloženie ELDP nebolo úspešné !"));
}

} // namespace

// The share of a base for nDni of nKal days: cut to three decimals, then rounded half up to two.
// 1000 x 14 / 31 = 451.6129 becomes 451.612 and then 451.61. nKal must not be zero; Zaklady sees
// to that.
Currency TMZD_VytvorenieELDP::Podiel(const Currency& nZaklad, const Currency& nKal, int nDni) {
  return Currency::MultiplyDivide(nZaklad, Currency(nDni), nKal, 3, Currency::TRound::Down).RoundHalfUp(2);
}

// Year sums by year; a year without rows is absent from the result, which Vytvor reads as zero. In
// the crown years the contract number plays no part. For a range of 2004 to 2008 the second half
// of the statement runs from 2009 to 2008 and so finds nothing.
QHash<int, Currency> TMZD_VytvorenieELDP::RocneZaklady(int nPracovnik, int nZmluva, int nOd, int nDo) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      sRocneZaklady, {{S("p"), nPracovnik}, {S("z"), nZmluva}, {S("r1"), nOd}, {S("r2"), nDo}});
  QHash<int, Currency> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a[int(r.AsInteger(i, 0))] = r.AsCurrency(i, 1);
  return a;
}

// Joins interruptions that follow each other without a gap: 1 to 10 March and 11 to 20 March
// become 1 to 20 March. It compares only neighbours, so the input must be sorted by start, as
// sDoby delivers it. Overlapping ones stay separate; Riadky copes with them.
QList<TMZD_VytvorenieELDP::TInterval> TMZD_VytvorenieELDP::Zluc(const QList<TInterval>& aRiadky) {
  QList<TInterval> a;
  for (const TInterval& i : aRiadky) {
    if (!a.isEmpty() && a.last().dDo.addDays(1) == i.dOd)
      a.last().dDo = i.dDo;
    else
      a.append(i);
  }
  return a;
}

// Cuts the window dOd..dDo of one year into the lines between the interruptions. For 1 January to
// 31 December 2015 with an interruption from 1 March to 31 May it gives 1 January to 28 February
// and 1 June to 31 December. An invalid or reversed window gives no line. nRiadok is carried on,
// so the next year continues the numbering.
QList<TMZD_VytvorenieELDP::TRiadok> TMZD_VytvorenieELDP::Riadky(int nRok, const QDate& dOd, const QDate& dDo,
                                                                const QList<TInterval>& aPrerusenia, int& nRiadok) {
  QList<TRiadok> a;
  if (!dOd.isValid() || !dDo.isValid() || dOd > dDo)
    return a;
  auto Pridaj = [&](const QDate& d1, const QDate& d2) {
    // Numbers go up by 20, so 50 is followed by 70, and the line that Dochodok inserts at plus 10
    // fits between them.
    a.append({nRiadok, nRok, S("A"), d1, d2, {}, 0});
    nRiadok += 20;
  };
  // The first day not yet covered by a line or an interruption.
  QDate dKurzor = dOd;
  bool bPrerusene = false;
  for (const TInterval& i : aPrerusenia) {
    // An interruption outside the window (an absence beyond this contract's period)
    // cuts nothing.
    if (i.dDo < dOd || i.dOd > dDo)
      continue;
    bPrerusene = true;
    if (dKurzor < i.dOd)
      Pridaj(dKurzor, i.dOd.addDays(-1));
    // An interruption lying within an earlier one does not move the cursor back.
    dKurzor = std::max(dKurzor, i.dDo.addDays(1));
  }
  // What is left after the last interruption, or the whole window when there was none.
  if (dKurzor <= dDo)
    Pridaj(dKurzor, dDo);
  if (bPrerusene && a.isEmpty()) {
    // The whole window interrupted: the year alone, without sign and dates.
    a.append({nRiadok, nRok, QString(), {}, {}, {}, 0});
    nRiadok += 20;
  }
  return a;
}

void TMZD_VytvorenieELDP::Dochodok(QList<TRiadok>& aRiadky, const QDate& dDv) {
  if (!dDv.isValid())
    return;
  // The lines of a year do not overlap, so at most one can contain the date and the search ends
  // with it.
  for (int i = int(aRiadky.size()) - 1; i >= 0; --i) {
    TRiadok& r = aRiadky[i];
    if (!r.dOd.isValid() || !r.dDo.isValid() || !(r.dOd < dDv && r.dDo >= dDv))
      continue;
    // The new line takes over the old end, so it must be built before r is shortened. The
    // insertion comes last, because it may move the elements and leave r dangling.
    TRiadok novy{r.nRiadok + 10, r.nRok, S("A"), dDv, r.dDo, {}, 0};
    r.dDo = dDv.addDays(-1);
    aRiadky.insert(i + 1, novy);
    return;
  }
}

// Returns the number of the new sheet, or 0 when the transaction failed and the reasons were
// reported. A contract without a start, or an open one without any computed month, still gives a
// sheet, but without lines.
int TMZD_VytvorenieELDP::Vytvor(int nPracovnik, const QString& sZmluvaText, const QDate& dOdoslanie) {
  int nVysledok = 0;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) {
        // The cause first, then what failed.
        SYS_Error->SetFail(sPricina);
        return S("Vytvorenie ELDP nebolo úspešné !");
      },
      [&] {
        TMZD_ELDPZaznam z;
        z.Vytvor();
        if (!z.FReset(TMZD_ELDPZaznam::nZlozka))
          throw EKolmar(S("Uloženie ELDP nebolo úspešné !"));
        // The order matters: VyplnZamestnanca writes the main contract's number, and the chosen
        // one must overwrite it afterwards.
        SetOdkaz(z.Hlavicka, S("pracovnik"), nPracovnik);
        z.VyplnZamestnanca(nPracovnik);
        const int nZmluva = MZD_ZmluvaText::Cislo(sZmluvaText);
        z.Pole("zmluva").SetAsInteger(nZmluva);
        z.Pole("datum_odoslania").SetAsDate(dOdoslanie);
        if (!dOdoslanie.isValid())
          z.Pole("datum_odoslania").Clear();
        // The dates of the chosen contract replace those of the main one. What it lacks is
        // cleared; otherwise an open contract would keep the end date of the main contract.
        const TSYS_Result zmluva = c.Exec(sZmluva, {{S("p"), nPracovnik}, {S("z"), nZmluva}});
        for (const auto& [sPole, nStlpec] : {std::pair{"zec_zac_ppv", 0}, std::pair{"zec_ukon_ppv", 1}}) {
          if (zmluva.RowCount() > 0 && !zmluva.IsNull(0, nStlpec))
            z.Pole(sPole).SetAsDate(zmluva.AsDate(0, nStlpec));
          else
            z.Pole(sPole).Clear();
        }
        const QDate dZac = z.Pole("zec_zac_ppv").AsDate();
        QDate dKon = z.Pole("zec_ukon_ppv").AsDate();
        // An open contract is covered up to the last day of the employee's latest computed month:
        // with May 2020 computed last, to 31 May 2020. The field in the header stays empty, so the
        // export still shows the relation as lasting.
        if (!dKon.isValid()) {
          const TSYS_Result r = c.Exec(sPosledny, {{S("p"), nPracovnik}});
          if (r.RowCount() > 0) {
            const QDate d(int(r.AsInteger(0, 0)), int(r.AsInteger(0, 1)), 1);
            dKon = QDate(d.year(), d.month(), d.daysInMonth());
          }
        }
        const QDate dNar = z.Pole("zec_datum_nar").AsDate();
        // An unknown birth date is treated like an early one, so the excluded days are counted.
        const bool bVylucene = !dNar.isValid() || dNar <= dHranicaNarodenia;
        const QDate dDv = z.Pole("zec_datum_dv").AsDate();

        QList<TRiadok> aUlozit;
        if (dZac.isValid() && dKon.isValid()) {
          // A contract from 2006 starts here with 2009; its older years are added further below.
          // One that ended before 2009 skips this part.
          const int nOd = std::max(dZac.year(), nPrvyEurovyRok), nDo = dKon.year();
          if (nOd <= nDo) {
            // For an open contract the exempt months are cut at the far date and not at dKon;
            // Riadky ignores what lies beyond the window.
            const TSYS_Params params{{S("p"), nPracovnik}, {S("z"), nZmluva}, {S("r1"), nOd}, {S("r2"), nDo},
                                     {S("zac"), dZac},      {S("kon"), z.Pole("zec_ukon_ppv").IsNull() ? dBezKonca : dKon}};
            // Both reads of all years go together.
            const TSYS_Result doby = c.Exec(sDoby, params);
            const TSYS_Result zaklady = c.Exec(sZaklady, params);
            // Grouped by year in the order of the query, by start and end, on which Zluc relies.
            std::map<int, QList<TDoba>> aDoby;
            for (int i = 0; i < doby.RowCount(); ++i)
              aDoby[int(doby.AsInteger(i, 0))].append({int(doby.AsInteger(i, 1)), doby.AsDate(i, 2), doby.AsDate(i, 3),
                                                      int(doby.AsInteger(i, 4)), doby.AsBoolean(i, 5)});
            QHash<int, QHash<int, TMesiac>> aZaklady;
            for (int i = 0; i < zaklady.RowCount(); ++i)
              aZaklady[int(zaklady.AsInteger(i, 0))][int(zaklady.AsInteger(i, 1))] = {zaklady.AsCurrency(i, 2),
                                                                                     zaklady.AsCurrency(i, 3)};
            // One numbering runs through all the years; it starts at 50 and so leaves the lower
            // numbers to the crown years.
            int nRiadok = 50;
            for (int nRok = nOd; nRok <= nDo; ++nRok) {
              // The year cut to the contract: one that began on 15 March 2012 gives the window 15
              // March to 31 December for 2012 and the full year 2013.
              const QDate dOd = std::max(QDate(nRok, 1, 1), dZac), dDo = std::min(QDate(nRok, 12, 31), dKon);
              const QList<TDoba>& aRok = aDoby[nRok];
              QList<TInterval> aPrerusenia;
              for (const TDoba& d : aRok)
                if (Prerusenie(d))
                  aPrerusenia.append({d.dOd, d.dDo});
              QList<TRiadok> aRiadky = Riadky(nRok, dOd, dDo, Zluc(aPrerusenia), nRiadok);
              // The split must come before the excluded days and the bases, since both are spread
              // over the final lines.
              Dochodok(aRiadky, dDv);
              if (bVylucene) {
                // The ranges for the excluded days leave no gap in the year: the first starts on 1
                // January, each runs to the day before the next line, the last to 31 December.
                // With lines from 1 January to 28 February and from 1 June, an absence from 1
                // March to 31 May falls into the first range and counts there. A line without
                // dates is alone in its year and gets the whole of it.
                for (int k = 0; k < aRiadky.size(); ++k) {
                  const QDate d1 = k == 0 ? QDate(nRok, 1, 1) : aRiadky[k].dOd;
                  const QDate d2 = k + 1 == aRiadky.size() ? QDate(nRok, 12, 31) : aRiadky[k + 1].dOd.addDays(-1);
                  aRiadky[k].nDniVyluc = VylucneDni(aRok, d1, d2);
                }
              }
              // Here the lines have their final dates, so each month's base can be shared by days.
              Zaklady(aRiadky, nRok, aZaklady.value(nRok));
              // A line without dates and sign is kept only for those whose excluded days are
              // counted; for the others it would carry nothing but the year.
              for (const TRiadok& r : aRiadky)
                if (r.dOd.isValid() || r.dDo.isValid() || !r.sZnak.isEmpty() || bVylucene)
                  aUlozit.append(r);
            }
          }
        }
        // The crown years from 2004 get one line each, without interruptions, excluded days or a
        // split at retirement. Their numbers run from 10 for 2004 to 14 for 2008. They are added
        // after the euro years, but the export sorts by number and so puts them first.
        if (dZac.isValid() && dKon.isValid() && dZac.year() <= 2008) {
          const QHash<int, Currency> aKoruny = RocneZaklady(nPracovnik, nZmluva, 2004, 2008);
          for (int nRok = std::max(2004, dZac.year()); nRok <= std::min(2008, dKon.year()); ++nRok)
            aUlozit.append({nRok - 1994, nRok, S("A"), std::max(QDate(nRok, 1, 1), dZac),
                            std::min(QDate(nRok, 12, 31), dKon), aKoruny.value(nRok), 0});
        }
        for (const TRiadok& r : aUlozit)
          Pridaj(z, r);
        // The header and its lines in one save.
        if (!z.FUpdate(true))
          throw EKolmar(S("Uloženie ELDP nebolo úspešné !"));
        // Set only after a successful save; an error before this point leaves the result at 0.
        nVysledok = z.nCislo_subjektu;
      });
  return bOk ? nVysledok : 0;
}
