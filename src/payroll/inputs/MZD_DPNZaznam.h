#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "payroll/inputs/MZD_MesacnyVstup.h"

#include <QDate>
#include <optional>

// An employee's sick leave and other absences of one payroll month (class 909): a
// header per employee and month with the last daily rates of the 25 % and 55 %
// bands, and a line per period of one kind (1 sickness, 2 injury at work, 3 other
// injury, 4 care of a family member, 5 maternity, 6 parental allowance, 7 unpaid
// leave, 8 absence, 9 strike). A line's calendar days are split into the bands the
// employer pays at 25 % and 55 % of the daily base and the other days; each band
// gets its working days and hours from the payroll calendar and the main contract's
// weekly hours, and the two paid bands their amounts. How many days the employer
// pays is the year's delivered statutory value, never a constant here. A period
// that reaches the month's end stays open and the next month's line from the 1st
// continues its bands, rates and first day.
//
// Code creates the headers (the employee's save, the month closing) and writes the
// rates into them; users add the lines. Unlike the other inputs of a month, a save
// fails when the employee's pay cannot be marked to be computed again.
class TMZD_DPNZaznam : public TMZD_MesacnyVstup {
public:
  static constexpr int nTrieda = 909;

  TMZD_DPNZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The days the employer pays of kind nTyp in year nRok from payroll month nMesiac
  // on, as delivered: kinds 1 to 3 the two bands together, kind 4 the care days; 0
  // for the other kinds; none when the year's value is not delivered.
  static std::optional<int> PlateneDni(int nTyp, int nRok, int nMesiac);
  // The captions of the 55 % and the other band for kind nTyp: kind 4 names the
  // paid care days ("do 14.", "od 15."), the others "55%" and "Ostatné".
  static QString PopisPasma55(int nTyp);
  static QString PopisOstatne(int nTyp);

  // The header's month is before the payroll month (or the record is of an earlier
  // year): read-only.
  bool Uzavrety() const override;

  // The kind of the new line was chosen: the proposed first day, the paid days,
  // then AktualizujRiadok(""). False when a check refused.
  bool ZvolDruh();
  // An empty date left becomes the first (bOd) or the last day of the payroll month.
  void DoplnDatum(bool bOd);
  // The checks and defaults after the kind or a date changed (sControl: "", "DBDatum_od"
  // or "DBDatum_do"): the dates' year, the earlier period the line continues, the
  // rates and the start; a date left outside the header's month is refused first.
  // False after a reported refusal of a date.
  bool AktualizujRiadok(const QString& sControl);
  // Date d lies in the header's month.
  bool VMesiaci(const QDate& d);
  inline static const QString sMimoMesiaca = QStringLiteral("Uvedený dátum je mimo aktuálneho mesiaca !");
  // The day split of the line from its dates.
  void VypocitajDni();
  // The working days, hours, amounts and other days again from the typed days of
  // the two bands.
  void Prepocet();

  struct TPracovne {
    int nDni = 0;
    Currency nHodiny;
  };
  // Is there any earlier open period of the line's kind (what the correction dialog
  // asks).
  bool ExistujePredosle();

  // What the line keeps of the earlier open period it continues.
  bool bFound = false, bPredPrvy = false;
  int nPredDni25 = 0, nPredDni55 = 0;
  Currency nPred25, nPred55;
  QDate dDatZac;
  // May the user change "Začiatok" and "Uzavretý" of the line as it stands.
  bool bZaciatokPovoleny = false, bUzavretePovolene = true;

protected:
  bool FBeforeUpdate() override;
  bool FAfterReset() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;

private:
  struct THlavna {
    bool bExistuje = false;
    Currency nUvazok, nTarifN, nTarifV;
    QString sDruh;
  };
  THlavna HlavnaZmluva();
  int Typ() { return PoleRiadku("typ").AsInteger(); }
  QDate Datum(const char* sPole) { return PoleRiadku(sPole).AsDate(); }
  // The latest earlier open period of the line's kind; with dKoniec valid, the one
  // that ended on that day. Columns: datum_do, tarif_n, tarif_v, dat_zac, zaciatok,
  // dni_n, dni_v.
  TSYS_Result Predosle(const QDate& dKoniec);
  // Writes the split of the line's days into nN days of the 25 % band, the nV
  // following days of the 55 % band and nO other days: their working days and
  // hours and the two amounts.
  void Rozdel(int nN, int nV, int nO);
  // The main contract's hours of a working day: its weekly hours over five days.
  Currency DenneHodiny();
  // The working days and hours from dOd to dDo inclusive: the days of type "P" or
  // "S" of the working year's calendar, nDenne hours each; raises EKolmar.
  static TPracovne Pracovne(const QDate& dOd, const QDate& dDo, const Currency& nDenne);
  bool Upravuje() const;
  void HlavickaNaUpravu();
};
