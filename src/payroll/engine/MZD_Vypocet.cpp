/*
 * Holds the month's frame and the arithmetic that the computation of contracts draws on.
 * NastavMesiac comes first: it sets the month's dates and day counts and reads the year's
 * configuration row, on which Konfig, the contract dates and the shortening of amounts depend.
 * NacitajZmluvu then copies the current contract row into the fields, replacing the previous
 * contract's data. The remaining methods shorten amounts to days, derive minimum bases, post
 * deductions to their groups and write the computation log.
 */
#include "payroll/engine/MZD_Vypocet.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"

#include <algorithm>

namespace {

constexpr int nTriedaChyb = 912; // the computation log: class and folder

bool Ano(const QString& s) { return s == QLatin1String("A"); }

// Whole days from dOd to dDo, both counted; 0 when dDo is before dOd.
int KalendarneDni(const QDate& dOd, const QDate& dDo) {
  // An unset date gives 0 as well; the 10th to the 12th give 3.
  return dOd.isValid() && dDo.isValid() ? int(std::max<qint64>(dOd.daysTo(dDo) + 1, 0)) : 0;
}

Currency NieZaporne(const Currency& n) { return std::max(n, Currency()); }

} // namespace

// Expects nAktMes and sRok to be set. Everything else here that uses the month's dates, day counts
// or configuration relies on this having run.
void TMZD_Vypocet::NastavMesiac() {
  dDatumA = GetMzdyMesiacOd(nAktMes, sRok);
  dDatumZ = GetMzdyMesiacDo(nAktMes, sRok);
  nPocKalDni = KalendarneDni(dDatumA, dDatumZ);
  // The month's working days come from the calendar the session holds, so that no
  // contract's count needs a statement.
  if (!InitKal(sRok))
    throw EAbort();
  // Reads the calendar that InitKal has just prepared, so it cannot move above that call.
  nPocPracDni = PracovneDni(dDatumA, dDatumZ);
  QKon = SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("SELECT * FROM ksz.mzd_konfig_modul WHERE rok = :rok"),
                                             {{QStringLiteral("rok"), sRok.toInt()}});
  // Konfig reads QKon, so this has to follow the query.
  nTyzUvazok = Konfig("tyz_uvazok");
}

namespace {

// The column of the configuration row; a row without it is a fault of the program.
int StlpecKonfiguracie(const TSYS_Result& r, const char* sStlpec) {
  const int n = r.Column(QString::fromLatin1(sStlpec));
  if (n < 0)
    throw EKolmar(QStringLiteral("Stĺpec %1 v tabuľke mzd_konfig_modul neexistuje.").arg(QString::fromLatin1(sStlpec)));
  return n;
}

} // namespace

Currency TMZD_Vypocet::Konfig(const char* sStlpec) const {
  // The column is looked up before the rows are counted, so a wrong name raises even in a year
  // that has no configuration row; such a year otherwise reads as 0.
  const int n = StlpecKonfiguracie(QKon, sStlpec);
  return QKon.RowCount() > 0 ? QKon.AsCurrency(0, n) : Currency();
}

bool TMZD_Vypocet::KonfigAno(const char* sStlpec) const {
  const int n = StlpecKonfiguracie(QKon, sStlpec);
  return QKon.RowCount() > 0 && Ano(QKon.AsString(0, n).trimmed());
}

int TMZD_Vypocet::PracovneDni(const QDate& dOd, const QDate& dDo) const {
  if (!dOd.isValid() || !dDo.isValid() || dDo < dOd)
    return 0;
  // Only dOd's month is consulted, so both dates must lie in the same month. ZmluvaOd and ZmluvaDo
  // ensure this by cutting the contract to the month computed.
  return MzdyKalendar().Mesiac(dOd.month()).DniFondu(dOd.day(), dDo.day());
}

void TMZD_Vypocet::NacitajZmluvu() {
  mnZmluva = ZmluvaCislo("zmluva");
  mnPracovnik = ZmluvaCislo("pracovnik");
  msRok = sRok;
  mnMes = nAktMes;
  mnVypl_miesto = ZmluvaCislo("vypl_miesto");
  mnUtvar = ZmluvaCislo("utvar");
  mnProfesia = ZmluvaCislo("profesia");
  mnDruh_ppv = ZmluvaCislo("druh_ppv");
  msDruh_ppv = Zmluva("druh_ppv_refer");
  msICPV = Zmluva("icpv");
  msTyp_zampom = Zmluva("typ_zampom");
  msKurzarbeit = Zmluva("kurzarbeit");
  mnUvazok = ZmluvaSuma("uvazok");
  // A contract without hours of its own takes the weekly hours of the configuration, so
  // NastavMesiac must have set nTyzUvazok.
  if (mnUvazok == Currency())
    mnUvazok = nTyzUvazok;
  mbBezUvazku = Ano(Zmluva("bez_uvazku"));
  mbPobera_dochodok = Ano(Zmluva("pobera_dochodok"));
  mdDochodok_datum = ZmluvaDatum("dochodok_datum");
  mbNarok_dochodok = Ano(Zmluva("narok_dochodok"));
  mnInvalidita = ZmluvaCislo("invalidita");
  msInvalidita = Zmluva("invalidita_refer");
  mnPrFoHod = ZmluvaSuma("prfohod");
  mnMesacna_mzda = ZmluvaSuma("mesacna_mzda");
  mnHodinova_mzda = ZmluvaSuma("hodinova_mzda");
  mnPriem_hod_mzda = ZmluvaSuma("priem_hod_mzda");
  mnSposob_vypl = ZmluvaCislo("sposob_vypl");
  mnZdr_poist = ZmluvaCislo("zdr_poist");
  mnDeti_bonus = ZmluvaCislo("deti_bonus");
  mnDeti_bonus_1d7x = ZmluvaCislo("deti_bonus_1d7x");
  mnDeti_bonus_2x = ZmluvaCislo("deti_bonus_2x");
  // This and the employee type below are not read from the row; they are reset so that the
  // previous contract's values do not carry over.
  mnDeti_starob = 0;
  msTyp_zam.clear();
  msNP = Zmluva("np");
  msVynimka_DP = Zmluva("vynimka_dp");
  msNeuplatnit_min_odvod_ZP = Zmluva("neuplatnit_min_odvod_zp");
  msSezonna_praca = Zmluva("sezonna_praca");
  msTrener = Zmluva("trener");
  msDlho_nezam = Zmluva("dlho_nezam");
  msZam_neplati_GP = Zmluva("zam_neplati_gp");
  msUplatnit_ZP = Zmluva("uplatnit_zp");
  mnDochod_poist = ZmluvaCislo("dochod_poist");
  mnPre_prac_suma = ZmluvaSuma("pre_prac_suma");
  mnPre_podnik_suma = ZmluvaSuma("pre_podnik_suma");
  mbPre_prac_perc = Zmluva("pre_prac") == QLatin1String("%");
  mbPre_podnik_perc = Zmluva("pre_podnik") == QLatin1String("%");
  // The numbering of log lines starts again with every contract loaded.
  nRiadokChyby = 1;
}

// Saves a log line and repeats it as a warning to the user. An EKolmar on the way becomes the
// reported failure and a result of false, so the caller has to check the result; other exceptions
// pass through.
bool TMZD_Vypocet::ZapisChybu(const QString& sText, const QString& sPopis, const Currency& nZraz,
                              const Currency& nNezraz, int nPracovnik) {
  try {
    const std::unique_ptr<TSYS_Zaznam> pChyba = CreateTriedaZaznam(nTriedaChyb);
    // Nobody sees the line's code before it is saved: the save numbers it.
    pChyba->bCisloPriUlozeni = true;
    if (!pChyba->FReset(nTriedaChyb, sRok))
      throw EKolmar(QStringLiteral("Chyba pri uložení chyby výpočtu !"));
    pChyba->Pole("pracovnik").SetAsInteger(nPracovnik);
    pChyba->Pole("riadok").SetAsInteger(nRiadokChyby);
    pChyba->Pole("zraz").SetAsCurrency(nZraz);
    pChyba->Pole("nezraz").SetAsCurrency(nNezraz);
    pChyba->Pole("text").SetAsString(sText);
    pChyba->Pole("popis").SetAsString(sPopis);
    if (!pChyba->FUpdate(true, sRok))
      throw EKolmar(QStringLiteral("Chyba pri uložení chyby výpočtu !"));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  QString sSprava = QStringLiteral("Pracovník: ") + GetNazovSubjektu(nPracovnik);
  // Both amounts are shown as soon as one of them is not zero.
  if (nZraz != Currency() || nNezraz != Currency())
    sSprava += QStringLiteral(" - zrazené: ") + FormatCurr(QStringLiteral(",0.00"), nZraz) +
               QStringLiteral(" - nezrazené: ") + FormatCurr(QStringLiteral(",0.00"), nNezraz);
  SYS_Error->SetWarning(sSprava + QStringLiteral(" - text: ") + sText + QStringLiteral(" - popis: ") + sPopis);
  // Raised only after a successful save, so a failed line does not use up a number.
  ++nRiadokChyby;
  return true;
}

// For a contract that starts after the month, this date lies behind ZmluvaDo, and both day counts
// then give 0.
QDate TMZD_Vypocet::ZmluvaOd() const { return std::max(ZmluvaDatum("zac_ppv"), dDatumA); }

QDate TMZD_Vypocet::ZmluvaDo() const {
  const QDate dKon = ZmluvaDatum("ukon_ppv");
  // An open end has to be tested for, because an unset date compares as earlier than any set one
  // and std::min would pick it.
  return dKon.isValid() ? std::min(dKon, dDatumZ) : dDatumZ;
}

Currency TMZD_Vypocet::KratitPodlaZmluvy(bool bKratit, bool bPracovneDni, const Currency& nSuma) const {
  if (!bKratit)
    return nSuma;
  // The interruption days are taken off in the same kind of day as the contract's; more of them
  // than contract days give 0, not a negative amount.
  const Currency nDni = NieZaporne(bPracovneDni ? Currency(PracovneDni(ZmluvaOd(), ZmluvaDo())) - niPocPracDni
                                                : Currency(KalendarneDni(ZmluvaOd(), ZmluvaDo())) - niPocKalDni);
  const Currency nMesiac = bPracovneDni ? nPocPracDni : nPocKalDni;
  // A full month returns the amount untouched, since the daily rate would lose cents: 1000 over 30
  // days is 33.33 a day, or 999.90 for all 30.
  if (nDni == nMesiac)
    return nSuma;
  // The daily rate is cut to cents before it is multiplied: 1000 for 20 of 30 days gives 33.33 *
  // 20 = 666.60.
  return Currency::Divide(nSuma, nMesiac, 2, Currency::TRound::Down) * nDni;
}

// The same daily-rate method as KratitPodlaZmluvy, for a day count and month given by the caller
// and always in calendar days.
Currency TMZD_Vypocet::KratitSumuPodlaDni(bool bKratit, int nMesiac, int nRok, int nDni, const Currency& nSuma) {
  const int nDniMesiaca = GetKoniecMesiaca(nMesiac, QString::number(nRok)).day();
  if (!bKratit || nDni == nDniMesiaca)
    return nSuma;
  return Currency::Divide(nSuma, nDniMesiaca, 2, Currency::TRound::Down) * nDni;
}

Currency TMZD_Vypocet::KratitSumu(int nMesiac, int nRok, const Currency& nDni, const Currency& nSuma,
                                  Currency::TRound mode) {
  const int nDniMesiaca = GetKoniecMesiaca(nMesiac, QString::number(nRok)).day();
  if (nDni == Currency(nDniMesiaca))
    return nSuma;
  // Multiplies before dividing and rounds once, unlike the daily-rate methods: 1000 for 20 of 30
  // days gives 666.67 rounded up and 666.66 rounded down. Exchanging the two methods changes
  // results by cents.
  return Currency::MultiplyDivide(nSuma, nDni, nDniMesiaca, 2, mode);
}

Currency TMZD_Vypocet::KratitSumuHore(int nMesiac, int nRok, const Currency& nDni, const Currency& nSuma) {
  return KratitSumu(nMesiac, nRok, nDni, nSuma, Currency::TRound::Up);
}

Currency TMZD_Vypocet::KratitSumuDole(int nMesiac, int nRok, const Currency& nDni, const Currency& nSuma) {
  return KratitSumu(nMesiac, nRok, nDni, nSuma, Currency::TRound::Down);
}

// The fund's configured minimum base times the share of the month the contract covers. With 15 of
// 20 working days the ratio is 0.75, and a minimum of 200 becomes 150.
Currency TMZD_Vypocet::GetMinZaklad(bool bBezAbsencie, bool bPracovneDni, const QString& sFond,
                                    bool bBezNeplateneho) const {
  try {
    const Currency nNeplatene = bBezNeplateneho ? mnZD_vol : Currency();
    Currency nDni, nVynechane, nPomer;
    if (bPracovneDni) {
      nDni = PracovneDni(ZmluvaOd(), ZmluvaDo());
      nVynechane = (bBezAbsencie ? niPocPracDni : Currency()) + nNeplatene;
      nPomer = Currency::Divide(nDni - nVynechane, nPocPracDni, 4, Currency::TRound::HalfUp);
    } else {
      nDni = KalendarneDni(ZmluvaOd(), ZmluvaDo());
      nVynechane = (bBezAbsencie ? niPocKalDni : Currency()) + nNeplatene;
      // Without the absences left out, the days of wage type 251 do not shorten the
      // ratio either; they only leave no base when they cover every day.
      nPomer = Currency::Divide(bBezAbsencie ? nDni - nVynechane : nDni, nPocKalDni, 4, Currency::TRound::HalfUp);
    }
    // Tests the days less everything left out, even where the ratio above ignored the unpaid ones.
    if (nDni - nVynechane <= Currency())
      return {};
    // Any fund code other than these three takes up_minzak, an unknown one included.
    const char* sStlpec = sFond == QLatin1String("ZDR")   ? "zd_minzak"
                          : sFond == QLatin1String("NEM") ? "np_minzak"
                          : sFond == QLatin1String("STA") ? "sp_minzak"
                                                          : "up_minzak";
    return Currency::Multiply(NieZaporne(nPomer), Konfig(sStlpec), 4, Currency::TRound::HalfUp);
  } catch (...) {
    // Whatever is thrown above, including Konfig's error for a missing column, ends as a base of 0
    // and is not reported.
    return {};
  }
}

Currency TMZD_Vypocet::DoleNaCenty(const Currency& n) {
  const Currency nOrez = n.Round(2, Currency::TRound::Down);
  // Cutting moves a negative amount towards zero, so a cent is taken off to round it truly down:
  // -12.341 is cut to -12.34 and becomes -12.35, while 12.349 simply gives 12.34.
  return nOrez > n ? nOrez - Currency::FromRaw(100) : nOrez;
}

void TMZD_Vypocet::ZrazkaDoSkupiny(const Currency& nSuma, const QString& sDM) {
  // Net pay falls by the amount whichever group receives it below.
  mnPlat -= nSuma;
  // The pairs hold references, so adding to nSkupina in the loop changes the computation's own
  // field. The codes are compared in this order and the first match ends the search, so an amount
  // enters a single group.
  const std::pair<const QString&, Currency&> aSkupiny[] = {
      {sDM_Poi, mnPoist},    {sDM_Poz, mnPozic},     {sDM_Spo, mnSporen},    {sDM_Exe, mnEx},
      {sDM_Vyz, mnVyz},      {sDM_Zal, mnZaloha_p},  {sDM_Noh, mnNoh},       {sDM_Dan, mnDan},
      {sDM_Danzvl, mnZvldan}, {sDM_1f, mnFond_Zdr},  {sDM_2f, mnFond_Nem},   {sDM_3f, mnFond_Sta},
      {sDM_4f, mnFond_Inv},  {sDM_zf, mnFond_Nez},   {sDM_pf, mnFond_Doc}};
  for (const auto& [sKod, nSkupina] : aSkupiny)
    if (sDM == sKod) {
      nSkupina += nSuma;
      return;
    }
  // Reached only when no configured code matched. The two fixed codes have their own sums and the
  // rest is collected in mnOstzr, so no deduction is lost: 50 under "402" lowers mnPlat by 50 and
  // raises mnStrava by 50.
  if (sDM == QLatin1String("401"))
    mnNajom += nSuma;
  else if (sDM == QLatin1String("402"))
    mnStrava += nSuma;
  else
    mnOstzr += nSuma;
}
