#pragma once
#include "payroll/inputs/MZD_MesacnyVstup.h"

#include <QList>
#include <QString>

// The deductions of an employee's pay in one payroll month, one record per employee,
// month and kind, each line under a deduction wage type: the monthly deductions
// (class 933, stale "N", this month only) and the standing deductions (class 934,
// stale "A", carried into every following month, with the ordinal of the
// employee's bank account a deduction is paid to, the count of months it is still
// to be made and whether the payment order leaves it out). The two kinds differ only
// in what TDruh says. A header of a month before the payroll month is closed; new
// lines are refused only in the working year's closed months.
class TMZD_ZrazkyZaznam : public TMZD_MesacnyVstup {
public:
  // What sets one kind apart.
  struct TDruh {
    int nTrieda = 0;
    QString sForm, sPrehlad;
    QString sStale;   // the header's flag
    QString sNadpis;  // the captions of its form and overview
    bool bPravidelne = false; // standing: the ordinal, the count and the payment-order flag
    // The wage-type pick offers only deductions without a bank-deduction type.
    bool bBezBankovych = false;
  };
  static const TDruh& Mesacne();
  static const TDruh& Pravidelne();
  static const QList<TDruh>& Druhy();

  explicit TMZD_ZrazkyZaznam(const TDruh& druh);
  // The header and the lines of kind druh, as the record, its form and overview read them.
  static TSYS_ZaznamPopis PopisTriedy(const TDruh& druh);
  static TSYS_ZaznamPopis PopisRiadkov(const TDruh& druh);

  const TDruh& Druh() const { return druh; }
  // The header's month lies before the working year's payroll month.
  bool Uzavrety() const override;
  // The line's amount from its quantity: for a wage type of rate kind "M" its rate
  // (perc) times the quantity, to the cent, halves away from zero; other kinds leave
  // the amount alone. False after a reported failure.
  bool SumaZMnozstva();
  // The bank-deduction type (typ_zraz) of the line's wage type: its record number, 0 for none.
  int TypZrazky() const;
  // The designation letter of deduction type nTyp (oznac).
  static QString Oznacenie(int nTyp);

protected:
  bool FAfterReset() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;

private:
  const TDruh& druh;
};
