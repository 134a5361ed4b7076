/*
 * Keeps an employee's sick leave and absences of a month: a header with two rates, and lines
 * splitting a period into 25%, 55% and other days. ZvolDruh proposes the start date and the
 * paid-day limit, AktualizujRiadok checks a date and sets rates and flags, and VypocitajDni splits
 * the days, with Rozdel writing the results. The order matters: Rozdel multiplies by the rates
 * already in the line, and the split reads bFound and the nPred values gathered when the start
 * date was left. FKontrolaPolozka checks the whole line again and copies its rates to the header.
 */
#include "payroll/inputs/MZD_DPNZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The yes and no values of the flag fields; sPredosle compares the stored column with the same
// 'N'.
const QString sA = QStringLiteral("A");
const QString sN = QStringLiteral("N");

int RokMiezd() { return SYS_Global->sRok.toInt(); }

// Kinds 1 to 3 take the contract's rates and can have days in both the 25% and the 55% band.
bool PlatenyDruh(int nTyp) { return nTyp >= 1 && nTyp <= 3; }
// Adds kind 4, which has a paid-day limit but no rates; for these four kinds the order and year of
// the dates are checked as soon as a date is left.
bool DruhSRokom(int nTyp) { return nTyp >= 1 && nTyp <= 4; }

// The main contract's wage-data line of an employee, its weekly hours and kind.
const QString sHlavna = QStringLiteral(
    "SELECT zp.uvazok, rtrim(d.refer), round(coalesce(mp.tarif_n, 0)::numeric, 4), "
    "round(coalesce(mp.tarif_v, 0)::numeric, 4) "
    "FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu "
    "AND zp.hlavna = 'A' LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
    "LEFT JOIN LATERAL (SELECT p.tarif_n, p.tarif_v FROM ksz.mzd_mzdove_udaje_polozka p "
    "JOIN ksz.mzd_mzdove_udaje_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "WHERE h.pracovnik = zh.pracovnik AND p.zmluva = zp.zmluva ORDER BY p.riadok, p.cislo_objektu LIMIT 1) mp ON true "
    "WHERE zh.pracovnik = :p ORDER BY zh.cislo_subjektu, zp.riadok LIMIT 1");

// The employee's earlier open periods of one kind: lines of his headers of the
// previous payroll month's year up to that month.
const QString sPredosle = QStringLiteral(
    "SELECT p.datum_do, round(coalesce(p.tarif_n, 0)::numeric, 4), round(coalesce(p.tarif_v, 0)::numeric, 4), "
    "p.dat_zac, p.zaciatok, coalesce(p.dni_n, 0)::integer, coalesce(p.dni_v, 0)::integer "
    "FROM ksz.mzd_dnp_polozka p JOIN ksz.mzd_dnp_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "WHERE h.pracovnik = :p AND s.rok = :rok AND h.mesiac <= :mesiac AND p.typ = :typ AND p.uzavrete = 'N' ");
// Only the latest period is wanted. PostgreSQL sorts NULL first in descending order, so a line
// without an end date would come before the dated ones, which is why ZvolDruh tests for NULL.
const QString sPoradie = QStringLiteral(" ORDER BY p.datum_do DESC LIMIT 1");

// The wage-data line of the employee's main contract holds the assessment period.
QString ObdobieDPN(const char* sStlpec) {
  // The subquery refers to ksz.mzd_dnp_hlavicka of the outer query, so it works only where that
  // table is selected under its full name.
  return QStringLiteral("(SELECT mp.%1 FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp "
                        "ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
                        "JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = zh.pracovnik "
                        "JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu "
                        "AND mp.zmluva = zp.zmluva WHERE zh.pracovnik = ksz.mzd_dnp_hlavicka.pracovnik "
                        "ORDER BY zp.riadok, mp.riadok LIMIT 1)")
      .arg(QLatin1StringView(sStlpec));
}

Currency Suma(int nDni, const Currency& nTarif) {
  // The rate is first rounded to 4 decimals, then the product is rounded up to cents: 3 days at
  // 12.3451 make 37.0353, stored as 37.04.
  return Currency::Multiply(Currency(nDni), nTarif.Round(4, Currency::TRound::HalfUp), 2, Currency::TRound::Up);
}

} // namespace

TSYS_ZaznamPopis TMZD_DPNZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_dnp_hlavicka"))
      .Odkaz(S("pracovnik"))
      .Pole(S("pracovnik_refer")).Popis(S("Osobné číslo"))
      .Pole(S("pracovnik_nazov")).Popis(S("Zamestnanec"))
      .Stlpec(S("typ"))
      .Stlpec(S("mesiac")).Popis(S("Mesiac")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Mesiac))
      .Stlpec(S("tarif_n")).Popis(S("Tarif 25%")).Format(S("0.0000"))
      .Stlpec(S("tarif_v")).Popis(S("Tarif 55%")).Format(S("0.0000"))
      .Vyraz(S("od_dpn"), ObdobieDPN("od_dpn")).Popis(S("Rozhodné obdobie od"))
      .Vyraz(S("do_dpn"), ObdobieDPN("do_dpn")).Popis(S("do"))
      .Zoznam(S("pracovnik_refer"), S("Číslo"), 80)
      .Zoznam(S("pracovnik_nazov"), S("Názov"), 250)
      .Zoznam(S("mesiac"), S("Mesiac"), 90)
      .Zoznam(S("tarif_n"), S("Tarif 25%"), 90)
      .Zoznam(S("tarif_v"), S("Tarif 55%"), 90)
      .Zoznam(S("cislo_subjektu"), {}, 60).Skryty();
}

TSYS_ZaznamPopis TMZD_DPNZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(S("ksz.mzd_dnp_polozka"));
  p.Stlpec(S("typ")).Popis(S("Druh")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::NemocTyp))
      .Stlpec(S("datum_od")).Popis(S("Dátum od"))
      .Stlpec(S("datum_do")).Popis(S("Dátum do"))
      .Stlpec(S("prac_dni")).Popis(S("Platené dni")).Format(S("0"))
      .Stlpec(S("zaciatok")).Popis(S("Začiatok"))
      .Stlpec(S("dat_zac")).Popis(S("Dát. začatia"))
      .Stlpec(S("uzavrete")).Popis(S("Uzavretý"));
  for (const char* s : {"dni_n", "dni_v", "dni_ost", "dni_prac_n", "dni_prac_v", "dni_prac_ost"})
    p.Stlpec(S(s)).Format(S("0"));
  p.Stlpec(S("hod_n")).Format(S("0.0")).Stlpec(S("hod_v")).Format(S("0.0"));
  p.Stlpec(S("tarif_n")).Format(S("0.0000")).Stlpec(S("tarif_v")).Format(S("0.0000"));
  p.Stlpec(S("suma_n")).Suma().Stlpec(S("suma_v")).Suma();
  return p.Zoznam(S("riadok"), S("R."), 40)
      .Zoznam(S("typ"), S("Druh"), 140)
      .Zoznam(S("datum_od"), S("Dátum od"), 80)
      .Zoznam(S("datum_do"), S("Dátum do"), 80)
      .Zoznam(S("dni_n"), S("Dni 25%"), 60)
      .Zoznam(S("dni_v"), S("Dni 55%"), 60)
      .Zoznam(S("dni_ost"), S("Dni ost."), 60)
      .Zoznam(S("suma_n"), S("Suma 25%"), 80)
      .Zoznam(S("suma_v"), S("Suma 55%"), 80);
}

TMZD_DPNZaznam::TMZD_DPNZaznam() : TMZD_MesacnyVstup("náhrad pre DPN", true) {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// Gives the limit of paid days in force in a month. Zero is a real answer for kinds without a
// limit, while an empty result means the year has no such value; callers must tell the two apart.
std::optional<int> TMZD_DPNZaznam::PlateneDni(int nTyp, int nRok, int nMesiac) {
  if (nTyp < 1 || nTyp > 4)
    return 0;
  const QString sKod = nTyp == 4 ? S("dpn.osetrovanie_dni") : S("dpn.platene_dni");
  const QMap<QString, Currency> aRok = TSYS_ZakonneHodnoty::Nacitane().Rok(nRok);
  // The value in force from the latest month up to nMesiac that has one of its own.
  for (int m = std::min(nMesiac, 12); m >= 2; --m)
    if (const auto it = aRok.constFind(sKod + QStringLiteral("_od_%1").arg(m)); it != aRok.constEnd())
      return int(it->Round(0, Currency::TRound::HalfUp).Raw() / Currency::nScale);
  // The key without a month suffix holds from January until the first monthly value. For month 5
  // the keys ending in _od_5, _od_4, _od_3 and _od_2 are tried before it.
  if (const auto it = aRok.constFind(sKod); it != aRok.constEnd())
    return int(it->Round(0, Currency::TRound::HalfUp).Raw() / Currency::nScale);
  return std::nullopt;
}

// Kind 4 uses the 55% band for the days up to its limit, so the caption names the last such day: a
// limit of 10 reads "do 10." here and "od 11." in PopisOstatne. A missing limit counts as 0.
QString TMZD_DPNZaznam::PopisPasma55(int nTyp) {
  if (nTyp != 4)
    return S("55%");
  return QStringLiteral("do %1.").arg(PlateneDni(4, RokMiezd(), GetMzdyMesiac()).value_or(0));
}

QString TMZD_DPNZaznam::PopisOstatne(int nTyp) {
  if (nTyp != 4)
    return S("Ostatné");
  return QStringLiteral("od %1.").arg(PlateneDni(4, RokMiezd(), GetMzdyMesiac()).value_or(0) + 1);
}

// A record is closed once its month lies before the payroll month or its year before the working
// year: in payroll month 5, a record of month 4 is closed and one of month 5 is not. The working
// year stands in when the record has no year of its own.
bool TMZD_DPNZaznam::Uzavrety() const {
  if (!Hlavicka.Active() || Hlavicka.IsEmpty())
    return false;
  const int nRok = nYearSubjekt > 0 ? nYearSubjekt : RokMiezd();
  return nRok < RokMiezd() || Hlavicka.FieldByName("mesiac").AsInteger() < GetMzdyMesiac();
}

bool TMZD_DPNZaznam::Upravuje() const {
  return Polozka.State() == TDataSetState::Insert || Polozka.State() == TDataSetState::Edit;
}

void TMZD_DPNZaznam::HlavickaNaUpravu() {
  if (Hlavicka.State() == TDataSetState::Browse)
    Hlavicka.Edit();
}

// bExistuje separates "no main contract" from a contract with zero rates: the wage data are joined
// with LEFT JOIN, so a contract without them still returns a row with both rates 0.
TMZD_DPNZaznam::THlavna TMZD_DPNZaznam::HlavnaZmluva() {
  THlavna h;
  const TSYS_Result r = Hlavicka.Connection()->Exec(sHlavna, {{S("p"), Pole("pracovnik").AsInteger()}});
  if (r.RowCount() == 0)
    return h;
  h.bExistuje = true;
  h.nUvazok = r.AsCurrency(0, 0);
  h.sDruh = r.AsString(0, 1);
  h.nTarifN = r.AsCurrency(0, 2);
  h.nTarifV = r.AsCurrency(0, 3);
  return h;
}

TSYS_Result TMZD_DPNZaznam::Predosle(const QDate& dKoniec) {
  // The month before the payroll month, December of the year before for January.
  const int nMesiac = GetMzdyMesiac();
  const int nRok = nMesiac <= 1 ? RokMiezd() - 1 : RokMiezd();
  TSYS_Params params{{S("p"), Pole("pracovnik").AsInteger()},
                     {S("rok"), nRok},
                     {S("mesiac"), nMesiac <= 1 ? 12 : nMesiac - 1},
                     {S("typ"), Typ()}};
  if (!dKoniec.isValid())
    return Hlavicka.Connection()->Exec(sPredosle + sPoradie, params);
  // With an end date given, only a period ending on exactly that day matches, that is, one which
  // the new line directly continues.
  params.Set(S("koniec"), dKoniec);
  return Hlavicka.Connection()->Exec(sPredosle + QStringLiteral("AND p.datum_do = :koniec") + sPoradie, params);
}

// Prepares the line after its kind was chosen: start date, paid-day limit, then rates and flags.
// It returns false when the lookup fails or the year's limit is unknown, and the rates are then
// not set.
bool TMZD_DPNZaznam::ZvolDruh() {
  bFound = false;
  try {
    // The newest open period, whenever it ended, only proposes a start date: the day after its
    // end, but not before the payroll month begins. An end on 10 March with payroll month May
    // proposes 1 May. Without such a period the date is left empty for DoplnDatum.
    const TSYS_Result r = Predosle(QDate());
    if (r.RowCount() == 0 || r.IsNull(0, 0))
      PoleRiadku("datum_od").Clear();
    else
      PoleRiadku("datum_od").SetAsDate(std::max(r.AsDate(0, 0).addDays(1), GetMzdyMesiacOd()));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  const std::optional<int> nDni = PlateneDni(Typ(), RokMiezd(), GetMzdyMesiac());
  if (!nDni) {
    SYS_Error->SetFail(QStringLiteral("Zákonné hodnoty miezd pre rok %1 nie sú k dispozícii, platené dni nie sú "
                                      "známe !")
                           .arg(RokMiezd()));
    PoleRiadku("prac_dni").SetAsInteger(0);
    return false;
  }
  PoleRiadku("prac_dni").SetAsInteger(*nDni);
  // The empty control name marks the call as the choice of the kind, the only case that warns
  // about zero rates.
  return AktualizujRiadok(QString());
}

// Fills only an empty date, with the first or last day of the payroll month; a typed date is never
// replaced.
void TMZD_DPNZaznam::DoplnDatum(bool bOd) {
  TSYS_Field& f = PoleRiadku(bOd ? "datum_od" : "datum_do");
  if (f.IsNull())
    f.SetAsDate(bOd ? GetMzdyMesiacOd() : GetMzdyMesiacDo());
}

// Brings rates and flags in line with the dates. sControl names the editor just left, and its date
// is checked first; a refused date returns false before rates and flags are touched.
bool TMZD_DPNZaznam::AktualizujRiadok(const QString& sControl) {
  const int nTyp = Typ();
  const QDate dOd = Datum("datum_od"), dDo = Datum("datum_do");
  const QString sRok = QStringLiteral("Povolený je rok %1 !").arg(RokMiezd());
  const auto Odmietni = [this](const QString& sText, const char* sPole) { return OdmietniPolozku(sText, S(sPole)); };
  try {
    if (sControl == QLatin1String("DBDatum_od")) {
      if (DruhSRokom(nTyp) && dOd.isValid()) {
        if (dDo.isValid() && dDo < dOd)
          return Odmietni(S("Dátum od je väčší ako dátum do !"), "datum_od");
        if (dOd.year() != RokMiezd())
          return Odmietni(sRok, "datum_od");
      }
      // A date of another month is told as soon as it is left, and stays as typed
      // for the clerk to correct.
      if (dOd.isValid() && !VMesiaci(dOd))
        return Odmietni(sMimoMesiaca, "datum_od");
      // What was remembered for an earlier start date is dropped before the new lookup, so its
      // rates and day counts cannot leak into this one.
      nPred25 = nPred55 = Currency();
      dDatZac = QDate();
      bPredPrvy = false;
      nPredDni25 = nPredDni55 = 0;
      if (dOd.isValid()) {
        // A continuation must join without a gap: a start on 1 May looks for an open period of the
        // same kind that ended on 30 April. Its rates, start date and used days are kept for the
        // rates below and for VypocitajDni.
        const TSYS_Result r = Predosle(dOd.addDays(-1));
        if (r.RowCount() > 0) {
          bFound = true;
          PoleRiadku("zaciatok").SetAsString(sN);
          nPred25 = r.AsCurrency(0, 1);
          nPred55 = r.AsCurrency(0, 2);
          dDatZac = r.AsDate(0, 3);
          bPredPrvy = r.AsString(0, 4).trimmed() == sA;
          nPredDni25 = int(r.AsInteger(0, 5));
          nPredDni55 = int(r.AsInteger(0, 6));
        }
      }
    }
    if (sControl == QLatin1String("DBDatum_do") && DruhSRokom(nTyp) && dDo.isValid()) {
      if (dOd.isValid() && dDo < dOd)
        return Odmietni(S("Dátum od je väčší ako dátum do !"), "datum_do");
      if (dDo.year() != RokMiezd())
        return Odmietni(sRok, "datum_do");
    }
    if (sControl == QLatin1String("DBDatum_do") && dDo.isValid() && !VMesiaci(dDo))
      return Odmietni(sMimoMesiaca, "datum_do");
    const THlavna h = HlavnaZmluva();
    if (sControl.isEmpty() && PlatenyDruh(nTyp) && h.nTarifN == Currency() && h.nTarifV == Currency())
      SYS_Error->SetWarning(S("Sadzby pre 25% a 55% sú nulové !"));
    // Other kinds start from zero rates, so their days are recorded but the computed amounts come
    // out as 0.
    const Currency nMzdN = PlatenyDruh(nTyp) ? h.nTarifN : Currency();
    const Currency nMzdV = PlatenyDruh(nTyp) ? h.nTarifV : Currency();
    const auto Sadzby = [this](const Currency& n, const Currency& v) {
      PoleRiadku("tarif_n").SetAsCurrency(n);
      PoleRiadku("tarif_v").SetAsCurrency(v);
    };
    if (nTyp == 4) {
      Sadzby(nMzdN, nMzdV);
      PoleRiadku("zaciatok").SetAsString(sA);
      PoleRiadku("uzavrete").SetAsString(sA);
      PoleRiadku("dat_zac").SetAsDate(dOd);
      bZaciatokPovoleny = bUzavretePovolene = false;
    } else if (dOd.isValid() && dOd.day() == 1 && PoleRiadku("dni_n").AsInteger() != 3 && bFound) {
      // Earlier periods come from previous months, so only a line starting on the 1st can continue
      // one. The clerk may still mark it as a new start, which is why "Začiatok" is opened here.
      bZaciatokPovoleny = true;
      if (PoleRiadku("zaciatok").AsString().trimmed() == sA) {
        Sadzby(nMzdN, nMzdV);
        PoleRiadku("dat_zac").SetAsDate(dOd);
      } else {
        // A continuation keeps the rates of the earlier period even if the contract's have changed
        // since; the contract's rate replaces only one that was zero. The original start date is
        // carried over as well.
        Sadzby(nPred25 != Currency() ? nPred25 : nMzdN, nPred55 != Currency() ? nPred55 : nMzdV);
        PoleRiadku("zaciatok").SetAsString(sN);
        PoleRiadku("dat_zac").SetAsDate(dDatZac);
        bUzavretePovolene = false;
      }
    } else {
      // Here the line begins a new period: current contract rates, and its own first day as the
      // start date.
      Sadzby(nMzdN, nMzdV);
      PoleRiadku("zaciatok").SetAsString(sA);
      PoleRiadku("dat_zac").SetAsDate(dOd);
      bZaciatokPovoleny = nTyp >= 5;
    }
    // A period that ends before the month's last day is over, so it is closed and the clerk cannot
    // reopen it.
    if (dDo.isValid() && dDo.day() != dDo.daysInMonth()) {
      bUzavretePovolene = false;
      PoleRiadku("uzavrete").SetAsString(sA);
    } else {
      bUzavretePovolene = true;
    }
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri aktualizácií okna !\r\r") + ExceptionText(std::current_exception()));
  }
  return true;
}

// One fifth of the weekly hours, so 37.5 a week gives 7.5 a day. A contract of kind 001 with no
// weekly hours takes them from the payroll variable TYZ_UVAZOK; without a main contract the result
// is 0.
Currency TMZD_DPNZaznam::DenneHodiny() {
  const THlavna h = HlavnaZmluva();
  Currency nTyzdenne = h.nUvazok;
  if (h.bExistuje && h.sDruh == QLatin1String("001") && nTyzdenne == Currency())
    nTyzdenne = GetMzdyVarN(S("TYZ_UVAZOK"));
  return Currency::Divide(nTyzdenne, Currency(5), 4, Currency::TRound::HalfUp);
}

// Counts the working days from dOd to dDo, both included, and adds nDenne hours for each. Missing
// or reversed dates give zeros.
TMZD_DPNZaznam::TPracovne TMZD_DPNZaznam::Pracovne(const QDate& dOd, const QDate& dDo, const Currency& nDenne) {
  TPracovne t;
  if (!dOd.isValid() || !dDo.isValid() || dDo < dOd)
    return t;
  // The working year's calendar, by the month of each day.
  if (!InitKal(SYS_Global->sRok))
    throw EKolmar(S("Kalendár nie je vyplnený !"));
  // Only month and day are looked up, in the calendar of the working year, so the dates must
  // belong to that year. The day array starts at 0, hence day minus one.
  const TSYS_MzdyKalendar& k = MzdyKalendar();
  for (QDate d = dOd; d <= dDo; d = d.addDays(1))
    if (TSYS_MzdyKalendar::JeDenFondu(k.Mesiac(d.month()).aDni[size_t(d.day() - 1)])) {
      ++t.nDni;
      t.nHodiny += nDenne;
    }
  return t;
}

// Writes the split to the line. The bands follow each other from the start date: with a start on 1
// May, nN 3 and nV 7, the 25% band is 1 to 3 May, the 55% band 4 to 10 May, and the other days
// begin on 11 May.
void TMZD_DPNZaznam::Rozdel(int nN, int nV, int nO) {
  const QDate dOd = Datum("datum_od"), dDo = Datum("datum_do");
  TPracovne spolu, n, v;
  if (nN + nV + nO > 0) {
    try {
      const Currency nDenne = DenneHodiny();
      spolu = Pracovne(dOd, dDo, nDenne);
      if (nN > 0)
        n = Pracovne(dOd, dOd.addDays(nN - 1), nDenne);
      if (nV > 0)
        v = Pracovne(dOd.addDays(nN), dOd.addDays(nN + nV - 1), nDenne);
    } catch (...) {
      // A calendar or contract failure is reported but does not stop the writing: day counts and
      // amounts need only calendar days and the line's rates.
      SYS_Error->SetFail(S("Chyba pri načítaní pracovných dní !\r\r") + ExceptionText(std::current_exception()));
    }
  }
  PoleRiadku("dni_n").SetAsInteger(nN);
  PoleRiadku("dni_prac_n").SetAsInteger(n.nDni);
  PoleRiadku("hod_n").SetAsCurrency(n.nHodiny);
  // The amount is paid for calendar days, not working days, at the rate the line holds now, so
  // rates must be set before the split.
  PoleRiadku("suma_n").SetAsCurrency(Suma(nN, PoleRiadku("tarif_n").AsCurrency()));
  PoleRiadku("dni_v").SetAsInteger(nV);
  PoleRiadku("dni_prac_v").SetAsInteger(v.nDni);
  PoleRiadku("hod_v").SetAsCurrency(v.nHodiny);
  PoleRiadku("suma_v").SetAsCurrency(Suma(nV, PoleRiadku("tarif_v").AsCurrency()));
  PoleRiadku("dni_ost").SetAsInteger(nO);
  // Kinds 5 and 6 have no other days, and so no other working days.
  PoleRiadku("dni_prac_ost").SetAsInteger(nO > 0 ? spolu.nDni - n.nDni - v.nDni : 0);
}

// Divides the period by kind. Kinds 1 to 3 use the 25% band and then the 55% band up to the limit,
// kind 4 fills the 55% band up to its limit, kinds 5 and 6 put all days there, and 7 to 9 count
// all days as other.
void TMZD_DPNZaznam::VypocitajDni() {
  const QDate dOd = Datum("datum_od"), dDo = Datum("datum_do");
  if (!dDo.isValid())
    return;
  const int nTyp = Typ();
  // Both end days count, so 1 to 10 May is 10 days; a reversed period gives 0.
  int nD = dOd.isValid() ? std::max<int>(0, int(dOd.daysTo(dDo)) + 1) : 0;
  const int nPlatene = PoleRiadku("prac_dni").AsInteger();
  const bool bZaciatok = PoleRiadku("zaciatok").AsString().trimmed() == sA;
  int nN = 0, nV = 0;
  if (PlatenyDruh(nTyp) && (bZaciatok || (bFound && bPredPrvy && (nPredDni25 == 1 || nPredDni25 == 2)))) {
    // The 25% band lasts 3 days in total, shared with the period being continued. A new 20-day
    // period with a limit of 10 and none before it gives 3, 7 and 10 other days. If the earlier
    // part used 2 days at 25%, this one gets 1 at 25% and min(20, 8) - 1 = 7 at 55%, so both parts
    // together reach 10.
    nN = std::min(nD, bZaciatok ? 3 : 3 - nPredDni25);
    const int nP = nPlatene - (bFound ? nPredDni25 : 0);
    nV = std::max(0, std::min(nD, nP) - nN);
  } else if (PlatenyDruh(nTyp)) {
    // The 25% days are used up, so only the rest of the limit is left: limit 10 after 3 and 5 days
    // leaves 2. An earlier period that was itself a continuation leaves nothing.
    const int nC = !bFound ? nPlatene : (bPredPrvy ? std::max(0, nPlatene - nPredDni25 - nPredDni55) : 0);
    nV = std::min(nD, nC);
  } else if (nTyp == 4) {
    nV = std::min(nD, nPlatene);
  } else if (nTyp == 5 || nTyp == 6) {
    nV = nD;
  } else if (nTyp < 7 || nTyp > 9) {
    nD = 0; // no kind: nothing
  }
  Rozdel(nN, nV, nD - nN - nV);
}

// Keeps the 25% and 55% days as typed and gives the remainder to the other days: 10 days with 3
// and 4 typed leave 3. Working days, hours and amounts are then recounted, while the paid-day
// limit is not applied.
void TMZD_DPNZaznam::Prepocet() {
  const QDate dOd = Datum("datum_od"), dDo = Datum("datum_do");
  if (!Upravuje() || !dOd.isValid() || !dDo.isValid())
    return;
  const int nN = PoleRiadku("dni_n").AsInteger(), nV = PoleRiadku("dni_v").AsInteger();
  Rozdel(nN, nV, std::max<int>(0, int(dOd.daysTo(dDo)) + 1) - nN - nV);
}

// Asks for an open period of the line's kind whatever its end date, unlike the start date's check,
// which wants one ending the day before. A failed query is recorded and answers false.
bool TMZD_DPNZaznam::ExistujePredosle() {
  try {
    return Predosle(QDate()).RowCount() > 0;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

bool TMZD_DPNZaznam::FBeforeUpdate() { return SetMzVyp(Pracovnik(), false); }

// The header's rates start at zero and are taken from a line when that line passes
// FKontrolaPolozka.
bool TMZD_DPNZaznam::FAfterReset() {
  Pole("tarif_n").SetAsInteger(0);
  Pole("tarif_v").SetAsInteger(0);
  return true;
}

// A line needs the main contract, the source of its rates and daily hours, so without one the
// insert is refused. Missing health insurance only warns.
bool TMZD_DPNZaznam::FBeforeResetPolozka() {
  if (!NovyRiadokPovoleny())
    return false;
  try {
    if (!HlavnaZmluva().bExistuje) {
      SYS_Error->SetFail(S("Pracovník nemá nahratú hlavnú pracovnú zmluvu !"));
      return false;
    }
    const QVariant vPoistovna = Hlavicka.Connection()->Value(
        S("SELECT max(zdr_poist) FROM ksz.mzd_mzdove_udaje_hlavicka WHERE pracovnik = :p"),
        {{S("p"), Pole("pracovnik").AsInteger()}});
    // max over no rows yields NULL, so an employee without wage data is warned about like one
    // whose insurer is not filled in.
    if (vPoistovna.isNull() || vPoistovna.toInt() < 1)
      SYS_Error->SetWarning(S("Pracovník nie je zdravotne poistený !"));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  return true;
}

// These flags live in the record object, not in the line, so a new line must reset what the
// previous one left. It begins as an open period that is its own start.
bool TMZD_DPNZaznam::FAfterResetPolozka() {
  bFound = false;
  bZaciatokPovoleny = false;
  bUzavretePovolene = true;
  PoleRiadku("zaciatok").SetAsString(sA);
  PoleRiadku("uzavrete").SetAsString(sN);
  PoleRiadku("prac_dni").SetAsInteger(0);
  return true;
}

// Tests against the record's own month and year, both end days included, which can differ from the
// current payroll month.
bool TMZD_DPNZaznam::VMesiaci(const QDate& d) {
  const QString sRok = QString::number(nYearSubjekt > 0 ? nYearSubjekt : RokMiezd());
  const int nMesiac = Pole("mesiac").AsInteger();
  return d >= GetMzdyMesiacOd(nMesiac, sRok) && d <= GetMzdyMesiacDo(nMesiac, sRok);
}

// The last check before a line is accepted. It repeats the date checks because a refused date
// stays in its field as typed, and because the correction dialog does not go through
// AktualizujRiadok.
bool TMZD_DPNZaznam::FKontrolaPolozka() {
  if (PoleRiadku("typ").IsNull() || Typ() < 1)
    return OdmietniPolozku(S("Druh je povinný údaj !"), S("typ"));
  const QDate dOd = Datum("datum_od"), dDo = Datum("datum_do");
  if (!dOd.isValid())
    return OdmietniPolozku(S("Dátum od je povinný údaj !"), S("datum_od"));
  if (!dDo.isValid())
    return OdmietniPolozku(S("Dátum do je povinný údaj !"), S("datum_do"));
  // The line's days are the month's: a period outside it or turned round would be
  // counted into the month's pay.
  if (dDo < dOd)
    return OdmietniPolozku(S("Dátum od je väčší ako dátum do !"), S("datum_od"));
  if (!VMesiaci(dOd))
    return OdmietniPolozku(sMimoMesiaca, S("datum_od"));
  if (!VMesiaci(dDo))
    return OdmietniPolozku(sMimoMesiaca, S("datum_do"));
  // The header is touched only after every check has passed, so a refused line leaves it
  // unchanged. It then shows the rates of the line accepted last.
  HlavickaNaUpravu();
  Pole("tarif_n").SetAsCurrency(PoleRiadku("tarif_n").AsCurrency());
  Pole("tarif_v").SetAsCurrency(PoleRiadku("tarif_v").AsCurrency());
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TMZD_DPNForm, TMZD_DPNZaznam);
