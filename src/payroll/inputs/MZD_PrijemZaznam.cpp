/*
 * Describes the header and lines of an income record, fills in a line's rate, hours and amount,
 * and checks the line. Choosing a wage type sets the rate, leaving the days gives the hours, and
 * leaving the hours or the quantity gives the amount. Amounts are multiplied and rounded as whole
 * numbers, Currency in ten-thousandths and rates in millionths, so no binary fraction disturbs the
 * cents. Answers that hold for one employee, contract and month are shared through Dokladu, which
 * starts afresh when that key changes; retrieving or resetting a record also empties it.
 */
#include "payroll/inputs/MZD_PrijemZaznam.h"

#include "accounting/rules/UCT_Analytika.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_KatalogTabulky.h"
#include "system/data/connection/SYS_Precitane.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

#include <cmath>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

constexpr int nDniMesiaca = 31;
// Column name of a day, dohoda_odp_d1 to dohoda_odp_d31, with no leading zero.
QString Den(int d) { return QStringLiteral("dohoda_odp_d%1").arg(d); }

// ---- exact decimals: a value n with nMiesta decimals

__int128 Mocnina(int n) {
  // Ten to the power n. Zero gives 1 and so would a negative n, so NaMiesta must not be asked for
  // more decimals than the value has.
  __int128 p = 1;
  while (n-- > 0)
    p *= 10;
  return p;
}

// n rounded from nMiesta to nNa decimals: cut down (floor) or halves away from zero.
__int128 NaMiesta(__int128 n, int nMiesta, int nNa, bool bDole) {
  const __int128 d = Mocnina(nMiesta - nNa);
  if (bDole) {
    // Division cuts toward zero, so a negative value with a remainder needs one less: -15 by 10
    // gives -1 and then -2.
    __int128 q = n / d;
    if (n % d != 0 && n < 0)
      --q;
    return q;
  }
  // Half the divisor is added to the absolute value and the sign is put back: 25 by 10 gives 30 /
  // 10 = 3, and -25 gives -3.
  const __int128 a = n < 0 ? -n : n;
  const __int128 q = (a + d / 2) / d;
  return n < 0 ? -q : q;
}

// a ÷ b, halves away from zero.
__int128 Podiel(__int128 a, __int128 b) {
  // b must not be 0. Doubling both sides avoids halving an odd divisor: 7 ÷ 2 is (14 + 2) / 4 = 4,
  // and -7 ÷ 2 gives -4.
  const bool bZaporny = (a < 0) != (b < 0);
  const __int128 x = a < 0 ? -a : a, y = b < 0 ? -b : b;
  const __int128 q = (2 * x + y) / (2 * y);
  return bZaporny ? -q : q;
}

// Cents to the ten-thousandths of Currency: 123 becomes 12300, which is 1.23. The value narrows to
// 64 bits here, after the rounding.
Currency ZCentov(__int128 nCenty) { return Currency::FromRaw(qint64(nCenty * 100)); }

// The rate (millionths) × c, cut down to thousandths and rounded to cents, or
// (bOrezat false) rounded to cents at once.
Currency Krat(__int128 nSadzba, const Currency& c, bool bOrezat) {
  // For a product of zero or more both ways give the same cents; they part on negative ones.
  // -1.2341 is cut down to -1.235 and rounds to -1.24, while rounding at once gives -1.23.
  const __int128 n = nSadzba * c.Raw(); // ten decimals
  if (!bOrezat)
    return ZCentov(NaMiesta(n, 10, 2, false));
  return ZCentov(NaMiesta(NaMiesta(n, 10, 3, true), 3, 2, false));
}

// rate × perc ÷ 100 cut down to thousandths and rounded to cents, in millionths.
__int128 Percento(qint64 nSadzba, const Currency& nPerc) {
  // The result is a rate in whole cents, so the rounding happens before the hours are multiplied
  // in. A rate of 5.4321 at 25 percent is 1.358025, cut to 1.358 and rounded to 1.36, returned as
  // 1360000.
  const __int128 n = __int128(nSadzba) * nPerc.Raw(); // ten decimals, of a hundredfold
  return NaMiesta(NaMiesta(n, 12, 3, true), 3, 2, false) * 10000;
}

bool Je(const QString& s, std::initializer_list<const char*> a) {
  for (const char* p : a)
    if (s == QLatin1String(p))
      return true;
  return false;
}

} // namespace

// One static object per kind, so the reference handed to records, forms and overviews stays valid
// while the program runs. Its flag bMzdy switches on the date checks, the day marks and the
// contract fields of the header.
const TMZD_PrijemZaznam::TDruh& TMZD_PrijemZaznam::HrubeMzdy() {
  static const TDruh d{925, "N", "hrubej mzdy", true};
  return d;
}

const TMZD_PrijemZaznam::TDruh& TMZD_PrijemZaznam::PravidelnePrijmy() {
  static const TDruh d{926, "A", "pravidelných príjmov", false};
  return d;
}

TSYS_ZaznamPopis TMZD_PrijemZaznam::PopisHlavicky(const TDruh& druh) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_prijem_hlavicka"));
  p.Odkaz(S("pracovnik"))
      .Pole(S("pracovnik_refer")).Popis(S("Osobné číslo"))
      .Pole(S("pracovnik_nazov")).Popis(S("Zamestnanec"))
      .Stlpec(S("zmluva")).Popis(S("Číslo zmluvy"))
      .Stlpec(S("mesiac")).Popis(S("Mesiac")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Mesiac))
      .Stlpec(S("stale"));
  // Standing incomes end here: their header description has no day columns, dohoda or zp, so code
  // reading these must test bMzdy first.
  if (!druh.bMzdy)
    return p;
  for (int d = 1; d <= nDniMesiaca; ++d)
    p.Stlpec(Den(d)).Popis(QStringLiteral("%1.").arg(d));
  // The contract's dates and kind, and whether the employee has a health insurer.
  return p.Spojenie(SpojenieZmluvy())
      .Vyraz(S("zac_ppv"), S("prijem_zmluva.zac_ppv"))
      .Vyraz(S("ukon_ppv"), S("prijem_zmluva.ukon_ppv"))
      .Vyraz(S("dohoda"), S("CASE WHEN prijem_zmluva.druh_refer IN ('003', '004', '005') THEN 'Ano' ELSE 'Nie' END"))
      .Popis(S("Dohoda"))
      .Vyraz(S("zp"), S("CASE WHEN EXISTS (SELECT 1 FROM ksz.mzd_mzdove_udaje_hlavicka mu WHERE mu.pracovnik = "
                        "ksz.mzd_prijem_hlavicka.pracovnik AND mu.zdr_poist > 0) THEN 'Ano' ELSE 'Nie' END"))
      .Popis(S("Prihlásený na ZP"));
}

// The text refers to ksz.mzd_prijem_hlavicka and suits only a query over that table. Limit 1 takes
// the first matching contract line by riadok, so a header is not multiplied, and the outer join
// keeps a header whose contract is not found.
QString TMZD_PrijemZaznam::SpojenieZmluvy() {
  // The inner order is written in small letters: an overview's list takes the one
  // ORDER BY in capitals as its own.
  return S("  LEFT OUTER JOIN LATERAL (SELECT zp.hlavna, zp.zac_ppv, zp.ukon_ppv, zp.doba_do, zp.np, "
           "rtrim(druh.refer) AS druh_refer, druh.nazov AS druh_nazov, profesia.nazov AS profesia_nazov, "
           "utvar.refer AS utvar_refer FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp "
           "ON zp.cislo_subjektu = zh.cislo_subjektu "
           "LEFT OUTER JOIN ksz.subjekty druh ON druh.cislo_subjektu = zp.druh_ppv "
           "LEFT OUTER JOIN ksz.subjekty profesia ON profesia.cislo_subjektu = zp.profesia "
           "LEFT OUTER JOIN ksz.subjekty utvar ON utvar.cislo_subjektu = zp.utvar "
           "WHERE zh.pracovnik = ksz.mzd_prijem_hlavicka.pracovnik AND zp.zmluva = ksz.mzd_prijem_hlavicka.zmluva "
           "order by zp.riadok limit 1) prijem_zmluva ON true");
}

TSYS_ZaznamPopis TMZD_PrijemZaznam::PopisRiadkov(const TDruh& druh) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(S("ksz.mzd_prijem_polozka"));
  // The date is described for both kinds, because FAfterResetPolozka writes it on a new line of
  // either; only the grid column depends on the kind.
  p.Stlpec(S("datum")).Popis(S("Dátum")).Format(S("dd.mm.yyyy"))
      .Odkaz(S("dm")).Pole(S("dm_refer")).Popis(S("DM")).Pole(S("dm_nazov")).Popis(S("Názov"))
      .Stlpec(S("dni")).Popis(S("Dni")).Format(S(",0.0"))
      .Stlpec(S("sadzba")).Popis(S("Sadzba")).Format(S(",0.000000"))
      .Stlpec(S("hodiny")).Popis(S("Hodiny")).Format(S(",0.0"))
      .Stlpec(S("mnozstvo")).Popis(S("Množstvo"))
      .Stlpec(S("suma")).Popis(S("Suma")).Suma()
      .Odkaz(S("utvar")).Pole(S("utvar_refer")).Popis(S("Útvar"))
      // Only the activities the line's unit allows.
      .Odkaz(S("okruh"))
      .Filter(S(" AND EXISTS (SELECT 1 FROM ksz.utvary_polozka u WHERE u.cislo_subjektu = :utvar "
                "AND u.okruh = subjekty.cislo_subjektu)"),
              {}, {S("utvar")})
      .Pole(S("okruh_refer")).Popis(S("Okruh"))
      .Odkaz(S("stroj")).Pole(S("stroj_refer")).Popis(S("Stroj"));
  p.Zoznam(S("riadok"), S("R."), 35);
  if (druh.bMzdy)
    p.Zoznam(S("datum"), S("Dátum"), 75);
  return p.Zoznam(S("dm_refer"), S("DM"), 45)
      .Zoznam(S("dm_nazov"), S("Názov"), 200)
      .Zoznam(S("dni"), S("Dni"), 55)
      .Zoznam(S("sadzba"), S("Sadzba"), 85)
      .Zoznam(S("hodiny"), S("Hodiny"), 60)
      .Zoznam(S("mnozstvo"), S("Množstvo"), 70)
      .Zoznam(S("suma"), S("Suma"), 85)
      .Zoznam(S("utvar_refer"), S("Útv."), 50)
      .Zoznam(S("okruh_refer"), S("Okr."), 50)
      .Zoznam(S("stroj_refer"), S("Stroj"), 60)
      .Zoznam(S("cislo_objektu"), {}, 40).Skryty();
}

TMZD_PrijemZaznam::TMZD_PrijemZaznam(const TDruh& druh) : TMZD_MesacnyVstup(druh.sVstup), druh(druh) {
  nCislo_triedy = druh.nTrieda;
  Popis = PopisHlavicky(druh);
  PopisPolozky = PopisRiadkov(druh);
}

// Rounds instead of cutting, because a binary float may lie just under the decimal: 5.4321 has to
// give 5432100, not 5432099. An empty rate is 0.
qint64 TMZD_PrijemZaznam::Sadzba(const TSYS_Field& f) { return f.IsNull() ? 0 : std::llround(f.AsFloat() * 1e6); }

Currency TMZD_PrijemZaznam::NaPolHodiny(const Currency& nHodiny) {
  return Currency::Multiply(nHodiny, Currency(2), 0, Currency::TRound::HalfUp) / Currency(2);
}

// A record of an earlier year is closed whatever its month; a year of 0 is passed over and leaves
// the decision to the month. In payroll month 3, month 2 is closed and month 3 is open.
bool TMZD_PrijemZaznam::Uzavrety() const {
  const int nRok = SYS_Global->sRok.toInt();
  if (nYearSubjekt != 0 && nYearSubjekt < nRok)
    return true;
  return Hlavicka.FieldByName(QStringLiteral("mesiac")).AsInteger() < GetMzdyMesiac();
}

QString TMZD_PrijemZaznam::FilterDruhuMzdy(TSYS_Params& params) const {
  // The special kind of the month besides the tax-exempt income and the meal
  // allowance; "0" adds nothing.
  QString sMesiaca = QStringLiteral("0");
  // Month 5 admits kind 1 and month 11 kind 2, the same kinds for which VyberDruhMzdy shows the
  // average pay and the length of employment.
  if (druh.bMzdy && GetMzdyMesiac() == 5)
    sMesiaca = QStringLiteral("1");
  else if (druh.bMzdy && GetMzdyMesiac() == 11)
    sMesiaca = QStringLiteral("2");
  params.Set(QStringLiteral("typ_spec_mesiaca"), sMesiaca);
  // An empty typ_spec is read as '0', so ordinary wage types pass in every month.
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.mzd_druh_mzdy dm_spec WHERE dm_spec.cislo_subjektu = "
                        "subjekty.cislo_subjektu AND coalesce(nullif(trim(dm_spec.typ_spec), ''), '0') IN "
                        "('0', '3', '4', CAST(:typ_spec_mesiaca AS text)))");
}

// The returned reference points into the record. Its content holds while employee, contract and
// month stay the same; after a change of one of them the next call replaces it.
TMZD_PrijemZaznam::TDokladu& TMZD_PrijemZaznam::Dokladu() const {
  const int nMesiac = int(Hlavicka.FieldByName(QStringLiteral("mesiac")).AsInteger());
  const int nZmluva = int(Hlavicka.FieldByName(QStringLiteral("zmluva")).AsInteger());
  if (dokladu.nPracovnik != Pracovnik() || dokladu.nZmluva != nZmluva || dokladu.nMesiac != nMesiac) {
    dokladu = TDokladu{};
    dokladu.nPracovnik = Pracovnik();
    dokladu.nZmluva = nZmluva;
    dokladu.nMesiac = nMesiac;
  }
  return dokladu;
}

TMZD_PrijemZaznam::TDruhMzdy TMZD_PrijemZaznam::NacitajDruhMzdy(int nDm) const {
  // The wage types and their codes are lists the session keeps: a typed type is
  // answered without a trip once read, until another session changes the list.
  TDruhMzdy k;
  const TSYS_Result r = TSYS_ZoznamySedenia::Citaj(
      {QStringLiteral("SELECT trim(d.typ_sadzba), trim(d.typ_spec), coalesce(d.perc, 0) FROM ksz.mzd_druh_mzdy d "
                      "WHERE d.cislo_subjektu = :dm"),
       {{QStringLiteral("dm"), nDm}},
       {},
       {}});
  // A wage type that is not found comes back with nothing filled in.
  if (r.RowCount() == 0)
    return k;
  k.sRefer = TSYS_ZoznamySedenia::Subjekt(nDm).sRefer.trimmed();
  k.sTypSadzba = r.AsString(0, 0);
  k.sTypSpec = r.AsString(0, 1);
  k.nPerc = r.AsCurrency(0, 2);
  return k;
}

// The rate follows from the wage type's rate code: M means 1, 6 and 7 take the type's own perc as
// the rate, 2 to 5 read pay data, and another code gives 0.
qint64 TMZD_PrijemZaznam::SadzbaDruhu(const TDruhMzdy& k) {
  const auto milionty = [](const Currency& c) { return c.Raw() * 100; };
  const QString& s = k.sTypSadzba;
  if (s == QLatin1String("M"))
    return 1000000;
  // Answered before the kept rates are looked up, since those are keyed by the code alone and two
  // types with code 6 may have different rates.
  if (Je(s, {"6", "7"}))
    return k.nPerc > Currency() ? milionty(k.nPerc) : 0;
  QHash<QString, qint64>& aSadzby = Dokladu().aSadzby;
  if (const auto it = aSadzby.constFind(s); it != aSadzby.constEnd())
    return *it;
  qint64 nSadzba = 0;
  // Monthly pay divided by the fund's hours: 1200 ÷ 168 gives 7.142857. Without hours the rate
  // stays 0 instead of dividing by zero.
  if (s == QLatin1String("2")) {
    const Currency nFond = Fond().nHodiny;
    if (nFond != Currency())
      nSadzba = qint64(Podiel(__int128(GetMesacnaMzda(Pracovnik(), Zmluva()).Raw()) * Mocnina(6), nFond.Raw()));
  } else if (s == QLatin1String("3")) {
    nSadzba = milionty(GetHodinovaMzda(Pracovnik(), Zmluva()));
  } else if (s == QLatin1String("4")) {
    nSadzba = milionty(GetPriemHodMzda(Pracovnik(), Zmluva()));
  } else if (s == QLatin1String("5")) {
    nSadzba = milionty(GetMzdyVarN(QStringLiteral("MIN_HOD_MZDA")));
  } else {
    return 0;
  }
  // A read that failed is not kept: the next line asks again.
  if (!SYS_Error->Failed())
    aSadzby.insert(s, nSadzba);
  return nSadzba;
}

TMZD_PrijemZaznam::TFond TMZD_PrijemZaznam::Fond() {
  std::optional<TFond>& fond = Dokladu().fond;
  if (fond)
    return *fond;
  // The hours come first and the days second, and DniZadane unpacks them in that order. After a
  // failed read the values are returned but not kept, so the next call asks again.
  const TFond f{GetZmluvaVarN(Pracovnik(), Zmluva(), QStringLiteral("MPRFOHOD")),
                GetZmluvaVarN(Pracovnik(), Zmluva(), QStringLiteral("MPRFODNI"))};
  if (!SYS_Error->Failed())
    fond = f;
  return f;
}

// Millionths to ten-thousandths. Nothing is lost, since Percento returns whole cents: 1360000
// becomes 13600, which is 1.36.
Currency TMZD_PrijemZaznam::Percentom(qint64 nSadzba, const Currency& nPerc) {
  return Currency::FromRaw(qint64(Percento(nSadzba, nPerc) / 100));
}

// Adds dnipr and dnisv of the header's month in the working year's calendar. A month without a
// calendar row gives 0, and that answer is kept for the document too.
Currency TMZD_PrijemZaznam::DniKalendara() const {
  std::optional<Currency>& nDni = Dokladu().nDniKalendara;
  if (nDni)
    return *nDni;
  const TSYS_Result r = Hlavicka.Connection()->Exec(
      QStringLiteral("SELECT coalesce(k.dnipr, 0) + coalesce(k.dnisv, 0) FROM ksz.mzd_kalendar k JOIN ksz.subjekty s "
                     "ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = :rok AND k.mesiac = :mesiac "
                     "ORDER BY k.cislo_subjektu LIMIT 1"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()},
       {QStringLiteral("mesiac"), int(Hlavicka.FieldByName(QStringLiteral("mesiac")).AsInteger())}});
  nDni = r.RowCount() == 0 ? Currency() : Currency(r.AsInteger(0, 0));
  return *nDni;
}

// Sets the rate, and for gross wages the days, but neither hours nor amount; those follow when the
// user leaves the fields.
bool TMZD_PrijemZaznam::VyberDruhMzdy(int nDm) {
  try {
    if (druh.bMzdy)
      PoleRiadku("dni").SetAsCurrency(DniKalendara());
    const TDruhMzdy k = NacitajDruhMzdy(nDm);
    PoleRiadku("sadzba").SetAsFloat(double(SadzbaDruhu(k)) / 1e6);
    if (k.sRefer == QLatin1String("251"))
      SYS_Error->SetWarning(S("Treba uviesť počet kalendárnych dní pracovného voľna !"));
    if (druh.bMzdy && Je(k.sTypSpec, {"1", "2"})) {
      const int nRok = SYS_Global->sRok.toInt();
      SYS_Error->SetWarning(
          S("Priemerný mesačný plat zamestnanca: ") +
          CurrToStrDot(GetPriemernyZarobok(Pracovnik(), GetMzdyMesiac(), nRok), 2) + S("\r\r") +
          (k.sTypSpec == QLatin1String("1") ? S("Doba zamestnania k 30. aprílu: ") : S("Doba zamestnania k 31. októbru: ")) +
          QString::number(GetDobaZamestnania(Pracovnik(), GetMzdyMesiac(), nRok, Zmluva())) + S(" (mes)"));
    }
    return true;
  } catch (...) {
    // An exception becomes a reported failure and false. Values written before it, such as the
    // days, stay on the line.
    SYS_Error->SetFail(S("Chyba po naviazaní vzťahu !\r\rChybové hlásenie: ") + ExceptionText(std::current_exception()));
    return false;
  }
}

// Machine 0 and a machine that is not found both put 0 in the unit and activity, replacing what
// was chosen there.
bool TMZD_PrijemZaznam::VyberStroj(int nStroj) {
  try {
    int nUtvar = 0, nOkruh = 0;
    if (nStroj > 0) {
      const TSYS_Result r =
          Hlavicka.Connection()->Exec(QStringLiteral("SELECT coalesce(utvar, 0), coalesce(okruh, 0) FROM ksz.stroje "
                                                 "WHERE cislo_subjektu = :stroj"),
                                  {{QStringLiteral("stroj"), nStroj}});
      if (r.RowCount() > 0) {
        nUtvar = int(r.AsInteger(0, 0));
        nOkruh = int(r.AsInteger(0, 1));
      }
    }
    SetOdkaz(Polozka, QStringLiteral("utvar"), nUtvar);
    SetOdkaz(Polozka, QStringLiteral("okruh"), nOkruh);
    return true;
  } catch (...) {
    SYS_Error->SetFail(S("Chyba po naviazaní vzťahu !\r\rChybové hlásenie: ") + ExceptionText(std::current_exception()));
    return false;
  }
}

void TMZD_PrijemZaznam::DniZadane() {
  if (!Upravuje())
    return;
  // If the fund lacks hours or days, the line's hours are left as they are. Otherwise, with a fund
  // of 160 hours in 21 days, 3 days give 6 × 160 ÷ 21 = 45.7, rounded to 46 half hours, so 23
  // hours.
  const auto [nHodiny, nDni] = Fond();
  if (nHodiny == Currency() || nDni == Currency())
    return;
  // Half hours: the doubled hours rounded once to whole ones.
  const Currency nPol =
      Currency::MultiplyDivide(PoleRiadku("dni").AsCurrency() * 2, nHodiny, nDni, 0, Currency::TRound::HalfUp);
  // Wage type 251 is entered in calendar days, as the warning in VyberDruhMzdy tells the user, so
  // its days yield no hours.
  PoleRiadku("hodiny").SetAsCurrency(PoleRiadku("dm_refer").AsString().trimmed() == QLatin1String("251")
                                         ? Currency()
                                         : nPol / 2);
}

void TMZD_PrijemZaznam::HodinyZadane() {
  if (!Upravuje())
    return;
  TSYS_Field& hodiny = PoleRiadku("hodiny");
  const Currency nHodiny = NaPolHodiny(hodiny.AsCurrency());
  // Written back only when the rounding changed something, so the message appears just for a real
  // correction.
  if (nHodiny != hodiny.AsCurrency()) {
    SYS_Error->SetInfo(S("Úprava hodín na celé pol-hodiny !"));
    hodiny.SetAsCurrency(nHodiny);
  }
  const TDruhMzdy k = NacitajDruhMzdy(int(PoleRiadku("dm").AsInteger()));
  // Code M is paid by quantity, and its amount is left to MnozstvoZadane.
  if (k.sTypSadzba == QLatin1String("M"))
    return;
  const qint64 nSadzba = Sadzba(PoleRiadku("sadzba"));
  Currency nSuma;
  // For codes 6 and 7 the percentage already is the rate, so applying it here would count it
  // twice. Without a percentage step, code 7 pays by days and the rest by hours. A rate of 5.4321
  // at 25 percent for 8 hours gives 1.36 × 8 = 10.88.
  if (k.nPerc != Currency() && !Je(k.sTypSadzba, {"6", "7"}))
    nSuma = Krat(Percento(nSadzba, k.nPerc), nHodiny, true);
  else if (k.sTypSadzba == QLatin1String("7"))
    nSuma = Krat(nSadzba, PoleRiadku("dni").AsCurrency(), false);
  else
    nSuma = Krat(nSadzba, nHodiny, false);
  PoleRiadku("suma").SetAsCurrency(nSuma);
}

void TMZD_PrijemZaznam::MnozstvoZadane() {
  if (!Upravuje())
    return;
  const TDruhMzdy k = NacitajDruhMzdy(int(PoleRiadku("dm").AsInteger()));
  if (k.sTypSadzba != QLatin1String("M"))
    return;
  // The rate is read from the line, where choosing the type put 1. A quantity of 12 then gives
  // 12.00, or at 50 percent 0.50 × 12 = 6.00.
  const qint64 nSadzba = Sadzba(PoleRiadku("sadzba"));
  const Currency nMnozstvo = PoleRiadku("mnozstvo").AsCurrency();
  PoleRiadku("suma").SetAsCurrency(k.nPerc != Currency() ? Krat(Percento(nSadzba, k.nPerc), nMnozstvo, true)
                                                         : Krat(nSadzba, nMnozstvo, false));
}

int TMZD_PrijemZaznam::PocetDniDohody() const {
  // The kind is tested first because the header of a standing income has no day columns to read.
  if (!druh.bMzdy || !Hlavicka.Active())
    return 0;
  int n = 0;
  for (int d = 1; d <= nDniMesiaca; ++d)
    if (Hlavicka.FieldByName(Den(d)).AsString().trimmed() == QLatin1String("A"))
      ++n;
  return n;
}

void TMZD_PrijemZaznam::OznacCelyMesiac() {
  if (!druh.bMzdy || !Hlavicka.Editing())
    return;
  // Clears old marks first, so a day outside the contract does not keep an earlier A. All 31
  // columns are written even in a shorter month.
  for (int d = 1; d <= nDniMesiaca; ++d)
    Hlavicka.FieldByName(Den(d)).SetAsString(QStringLiteral("N"));
  QDate dOd = GetMzdyMesiacOd(), dDo = GetMzdyMesiacDo();
  const TSYS_Field& zac = Pole("zac_ppv");
  const TSYS_Field& kon = Pole("ukon_ppv");
  // Narrows the payroll month to the contract; an empty date sets no limit. In April a contract
  // that starts on the 10th and has no end marks days 10 to 30.
  if (!zac.IsNull() && zac.AsDate() > dOd)
    dOd = zac.AsDate();
  if (!kon.IsNull() && kon.AsDate() < dDo)
    dDo = kon.AsDate();
  // A contract outside the month marks none.
  for (QDate d = dOd; d <= dDo; d = d.addDays(1))
    Hlavicka.FieldByName(Den(d.day())).SetAsString(QStringLiteral("A"));
}

// ---- hooks

bool TMZD_PrijemZaznam::FAfterUpdate() {
  // This hook can warn but does not refuse. bMzdy is tested first because dohoda and zp exist only
  // in the gross wages description.
  if (!druh.bMzdy || Pole("dohoda").AsString() != QLatin1String("Ano") || Pole("zp").AsString() != QLatin1String("Ano"))
    return true;
  const Currency nDni =
      Hlavicka.Connection()
          ->Exec(QStringLiteral("SELECT coalesce(sum(coalesce(dni, 0)), 0) FROM ksz.mzd_prijem_polozka "
                               "WHERE cislo_subjektu = :cs"),
                {{QStringLiteral("cs"), nCislo_subjektu}})
          .AsCurrency(0, 0);
  // The whole days of the lines.
  const qint64 nCele = qint64(NaMiesta(nDni.Raw(), 4, 0, true));
  // Halves were cut off before comparing: lines of 2.5 and 3 days make 5.5, which agrees with 5
  // marked days.
  if (nCele != PocetDniDohody())
    SYS_Error->SetWarning(S("Počet skutočne odpracovaných dní sa nerovná počtu dní na položkách hrubej mzdy !"));
  return true;
}

bool TMZD_PrijemZaznam::FAfterRetrieve() {
  // Emptied even when the same document is read again, so answers from before the retrieve are not
  // reused.
  dokladu = TDokladu{};
  return TMZD_MesacnyVstup::FAfterRetrieve();
}

bool TMZD_PrijemZaznam::FAfterReset() {
  dokladu = TDokladu{};
  // N for gross wages and A for standing incomes, as HrubeMzdy and PravidelnePrijmy define them.
  Pole("stale").SetAsString(S(druh.sStale));
  if (druh.bMzdy)
    for (int d = 1; d <= nDniMesiaca; ++d)
      Hlavicka.FieldByName(Den(d)).SetAsString(QStringLiteral("N"));
  return true;
}

bool TMZD_PrijemZaznam::FBeforeResetPolozka() {
  // The general permission for a new line is asked first, before the contract's state is looked
  // up. The last call runs only for a contract that is not computed, and its result is then the
  // answer.
  if (!NovyRiadokPovoleny())
    return false;
  return PocitaMzdu() || OdmietniNepocitanuZmluvu();
}

bool TMZD_PrijemZaznam::FAfterResetPolozka() {
  // The last day of the header's month in the working year. The form of standing incomes offers no
  // date field, so a line entered there keeps this date.
  PoleRiadku("datum").SetAsDate(GetKoniecMesiaca(int(Pole("mesiac").AsInteger()), SYS_Global->sRok));
  return true;
}

// An empty date passes here, and FKontrolaPolozka refuses it separately as missing. The first and
// last day of the payroll month are both allowed.
bool TMZD_PrijemZaznam::DatumVMesiaci() {
  const TSYS_Field& datum = PoleRiadku("datum");
  return !druh.bMzdy || datum.IsNull() || (datum.AsDate() >= GetMzdyMesiacOd() && datum.AsDate() <= GetMzdyMesiacDo());
}

bool TMZD_PrijemZaznam::DatumOpusteny() {
  // The refusal is issued only while a line is being edited and its date lies outside the month;
  // otherwise the short circuit skips it.
  return !Polozka.Editing() || DatumVMesiaci() || OdmietniPolozku(sMimoMesiaca, S("datum"));
}

bool TMZD_PrijemZaznam::FKontrolaPolozka() {
  // Once the line is refused, bOk makes the later checks pass it by, except the one for half days.
  bool bOk = true;
  const TSYS_Field& datum = PoleRiadku("datum");
  if (druh.bMzdy && datum.IsNull())
    bOk = OdmietniPolozku(S("Dátum je povinný údaj !"), S("datum"));
  else if (PoleRiadku("dm").AsInteger() <= 0)
    bOk = OdmietniPolozku(S("Druh mzdy je povinný údaj !"), S("dm_refer"));
  if (bOk && !DatumVMesiaci())
    bOk = OdmietniPolozku(sMimoMesiaca, S("datum"));
  const Currency nDni = PoleRiadku("dni").AsCurrency();
  if (bOk && nDni == Currency() && Je(PoleRiadku("dm_refer").AsString().trimmed(), {"170", "180", "190"}))
    bOk = OdmietniPolozku(S("Treba uviesť počet odpracovaných dní !"), S("dni"));
  // Whole or half days, whatever was refused before.
  qint64 nZlomok = nDni.Raw() % Currency::nScale;
  // The remainder takes the sign of the dividend: -0.5 leaves -5000, which becomes 5000 and passes
  // as a half, while -0.3 becomes 7000 and is refused.
  if (nZlomok < 0)
    nZlomok += Currency::nScale;
  if (nZlomok != 0 && nZlomok != Currency::nScale / 2)
    bOk = OdmietniPolozku(S("Počet dní treba uviesť s presnosťou na 0.5 dní !"), S("dni"));
  // Comes last because it may have to query the account; a line already refused is spared that.
  if (bOk && UctujeDokladu() && SYS_Global->IsPU())
    bOk = KontrolaAnalytiky();
  return bOk;
}

bool TMZD_PrijemZaznam::KontrolaAnalytiky() {
  const TUcetDruhu u = UcetDruhu(int(PoleRiadku("dm").AsInteger()));
  if (u.nUcet <= 0)
    return true;
  const QString& sAnalytika = u.sAnalytika;
  const QString sUcet = S("Pre účet \"") + u.sRefer.trimmed() + S("\"");
  if (JePovinnyUtvar(sAnalytika) && PoleRiadku("utvar").AsInteger() <= 0)
    return OdmietniPolozku(sUcet + S(" útvar je povinná položka !"), S("utvar_refer"));
  if (JePovinnyOkruh(sAnalytika) && PoleRiadku("okruh").AsInteger() <= 0)
    return OdmietniPolozku(sUcet + S(" okruh činnosti je povinná položka !"), S("okruh_refer"));
  // A missing machine is not refused; -1 marks the line instead. The form treats values below 1 as
  // no machine, so its unit and activity lookups stay open.
  if (JePovinnyStroj(sAnalytika) && PoleRiadku("stroj").AsInteger() == 0)
    PoleRiadku("stroj").SetAsInteger(-1);
  return true;
}

// ---- what the lines' checks read, once for many lines

void TMZD_PrijemZaznam::PocitaMzduVopred(const QList<QPair<int, int>>& aZmluvy) {
  TSYS_Connection& c = *Hlavicka.Connection();
  // The answers are stamped with the transaction and the serial of mzd_mzdove_udaje_polozka.
  // PocitaMzdu takes them only while both still match, so after a change of either it turns to its
  // other sources.
  aPocitaVopred = IsPocitatMzdu(aZmluvy);
  nPocitaTransakcia = c.Transakcia();
  nPocitaStav = c.ReadSerial("mzd_mzdove_udaje_polozka");
}

bool TMZD_PrijemZaznam::PocitaMzdu() {
  // While updates of the lines are pending for the same employee and contract, the last answer is
  // reused without asking.
  const bool bPostnute = Polozka.Active() && Polozka.UpdatesPending();
  if (!bPostnute || nPocitaPracovnik != Pracovnik() || nPocitaZmluva != Zmluva()) {
    TSYS_Connection& c = *Hlavicka.Connection();
    const QPair<int, int> z{Pracovnik(), Zmluva()};
    const bool bVopred = nPocitaTransakcia != 0 && nPocitaTransakcia == c.Transakcia() &&
                         nPocitaStav == c.ReadSerial("mzd_mzdove_udaje_polozka") && aPocitaVopred.contains(z);
    // Outside a transaction (a new line's start) the document's first line's answer.
    std::optional<bool>& bDokladu = Dokladu().bPocita;
    // Answers read ahead come first, then, outside a transaction, the one kept for the document,
    // and otherwise a fresh call.
    if (bVopred)
      bPocita = aPocitaVopred.value(z);
    else if (!c.InTransaction() && bDokladu)
      bPocita = *bDokladu;
    else
      bPocita = IsPocitatMzdu(Pracovnik(), Zmluva());
    // An answer obtained inside a transaction or by a failed read is not kept for the document.
    if (!c.InTransaction() && !SYS_Error->Failed())
      bDokladu = bPocita;
    nPocitaPracovnik = Pracovnik();
    nPocitaZmluva = Zmluva();
  }
  return bPocita;
}

TMZD_PrijemZaznam::TUcetDruhu TMZD_PrijemZaznam::UcetDruhu(int nDm) {
  TUcetDruhu u;
  // The same list builds the SELECT and reads the result back, so their order agrees; its columns
  // start at index 2, after ucet and refer.
  const QStringList aStlpce = StlpcePovinnejAnalytiky();
  try {
    const TSYS_Result r = Precitane(QStringLiteral("mzd_ucet_druhu:%1").arg(nDm), "mzd_druh_mzdy", [&] {
      // The lock names only d, because PostgreSQL refuses FOR SHARE on the nullable side of an
      // outer join. It is added only when ZamokCitania asks for one.
      return SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("SELECT d.ucet, u.refer, r.%1 FROM ksz.mzd_druh_mzdy d "
                                             "LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = d.ucet "
                                             "LEFT JOIN ksz.uctovny_rozvrh r ON r.cislo_subjektu = d.ucet "
                                             "WHERE d.cislo_subjektu = :dm%2")
                                  .arg(aStlpce.join(QStringLiteral(", r.")),
                                       ZamokCitania().isEmpty() ? QString() : QStringLiteral(" FOR SHARE OF d")),
                              {{QStringLiteral("dm"), nDm}});
    }, true);
    // A wage type that is not found or has no account returns u unfilled, with no required
    // analytics.
    if (r.RowCount() == 0 || r.IsNull(0, 0))
      return u;
    u.nUcet = int(r.AsInteger(0, 0));
    u.sRefer = r.AsString(0, 1);
    QStringList aHodnoty;
    for (int i = 0; i < aStlpce.size(); ++i)
      aHodnoty << r.AsString(0, 2 + i).trimmed();
    u.sAnalytika = PismenaPovinnejAnalytiky(aHodnoty);
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri zisťovaní povinnej dod. analytiky pre účet druhu mzdy %1!").arg(nDm),
                                ExceptionText(std::current_exception())));
  }
  return u;
}

bool TMZD_PrijemZaznam::UctujeDokladu() {
  // Inside a transaction the answer kept for the document is passed over and Uctuje is asked each
  // time.
  if (Hlavicka.Connection()->InTransaction())
    return Uctuje();
  std::optional<bool>& bUctuje = Dokladu().bUctuje;
  if (bUctuje)
    return *bUctuje;
  const bool b = Uctuje();
  if (!SYS_Error->Failed())
    bUctuje = b;
  return b;
}

bool TMZD_PrijemZaznam::Uctuje() {
  const QString sRok = SYS_Global->sRok;
  try {
    // The configuration's read of every payroll variable, kept for the run.
    const TSYS_Result r = Precitane(QStringLiteral("mzd_uctovat:%1").arg(sRok), "mzd_konfig_modul", [&] {
      return TSYS_KatalogTabulky::CitajStlpecRoka(SYS_ConnectionForm->SQLConnect, QStringLiteral("ksz.mzd_konfig_modul"),
                                                  QStringLiteral("uctovat"), sRok.toInt(), ZamokCitania());
    }, true);
    // Posting is on only for the value A; a year without a configuration row counts as off.
    return r.RowCount() > 0 && r.AsString(0, 0).trimmed() == QLatin1String("A");
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri načítaní lokálnej premennej miezd \"UCTOVAT\" !"),
                                ExceptionText(std::current_exception())));
    // False here does not mean that posting is off: the failure is reported, and UctujeDokladu
    // does not keep the answer.
    return false;
  }
}

namespace {
// Both classes' records, by their forms' names.
const bool bHrubeMzdy = TSYS_ZaznamRegistry::Instance().Register(QStringLiteral("TMZD_HrubeMzdyForm"), [] {
  return std::unique_ptr<TSYS_Zaznam>(new TMZD_PrijemZaznam(TMZD_PrijemZaznam::HrubeMzdy()));
});
// Runs during static initialization; the bool exists so that the call can stand at namespace
// scope. The registered function makes a new record for the name without building the form.
const bool bPravidelnePrijmy = TSYS_ZaznamRegistry::Instance().Register(QStringLiteral("TMZD_PravPrijForm"), [] {
  return std::unique_ptr<TSYS_Zaznam>(new TMZD_PrijemZaznam(TMZD_PrijemZaznam::PravidelnePrijmy()));
});
} // namespace
