#pragma once
#include "payroll/engine/MZD_VypocetStav.h"

// What every yearly variant of the payroll computation shares besides its state:
// loading the contract being computed, writing a line of the computation log,
// shortening a monthly amount to a part of the month, the minimum assessment base
// of a fund and booking a deduction into its bucket. None opens a transaction of
// its own; they run inside the computation's.
class TMZD_Vypocet : public TMZD_VypocetStav {
public:
  // The working year's payroll configuration row (read by ReadKonfiguraciu) and the
  // calendar of the payroll month; the period of the month and its day counts.
  TSYS_Result QKon;
  // Reads the configuration row of the year sRok into QKon and the month nAktMes's
  // period and day counts (the calendar of the year read into the session); raises.
  void NastavMesiac();

  // The contract values from the current row of QSelM; the log's lines restart at 1.
  void NacitajZmluvu();
  // A line of the computation log of employee nPracovnik, echoed as a warning; false
  // after the failure to save it was reported (nothing echoed, the line number kept).
  bool ZapisChybu(const QString& sText, const QString& sPopis, const Currency& nZraz, const Currency& nNezraz,
                  int nPracovnik);
  // The amount for the part of the payroll month that the current contract of QSelM
  // covers, less the days of the month's absences that leave the insurance out
  // (working days when bPracovneDni, else calendar days): the whole amount when it
  // covers all of them or when bKratit is false, else whole cents a day times its days.
  Currency KratitPodlaZmluvy(bool bKratit, bool bPracovneDni, const Currency& nSuma) const;
  // The amount for nDni days of month nMesiac of year nRok: whole cents a day times
  // the days, the whole amount for all the month's days or when bKratit is false.
  static Currency KratitSumuPodlaDni(bool bKratit, int nMesiac, int nRok, int nDni, const Currency& nSuma);
  // The amount for nDni days of that month, rounded up / down to the cent; the whole
  // amount for all its days.
  static Currency KratitSumuHore(int nMesiac, int nRok, const Currency& nDni, const Currency& nSuma);
  static Currency KratitSumuDole(int nMesiac, int nRok, const Currency& nDni, const Currency& nSuma);
  // The minimum assessment base of fund sFond ("ZDR", "NEM", "STA", any other: the
  // accident fund's) for the current contract's part of the month, its days less the
  // absences (bBezAbsencie) and the days of wage type 251 (bBezNeplateneho); 0 when
  // no day is left, and 0 on any failure.
  Currency GetMinZaklad(bool bBezAbsencie, bool bPracovneDni, const QString& sFond, bool bBezNeplateneho) const;
  // A number column of QKon (0 without the row or for NULL); whether a switch
  // column of it is on ("A").
  Currency Konfig(const char* sStlpec) const;
  bool KonfigAno(const char* sStlpec) const;
  // An amount rounded toward minus infinity to the cent (a contribution or a share of
  // a negative amount is rounded away from zero).
  static Currency DoleNaCenty(const Currency& n);
  // A deduction of nSuma of wage type sDM: off the pay, into its bucket.
  void ZrazkaDoSkupiny(const Currency& nSuma, const QString& sDM);

protected:
  // The current contract's first and last day within the payroll month.
  QDate ZmluvaOd() const;
  QDate ZmluvaDo() const;
  // The working days (fund days of the calendar) from dOd to dDo of the payroll
  // month; 0 when dDo is before dOd.
  int PracovneDni(const QDate& dOd, const QDate& dDo) const;

private:
  static Currency KratitSumu(int nMesiac, int nRok, const Currency& nDni, const Currency& nSuma, Currency::TRound mode);
};
