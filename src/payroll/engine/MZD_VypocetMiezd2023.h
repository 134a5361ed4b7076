#pragma once
#include "payroll/engine/MZD_VypocetMiezd2026.h"

// The payroll computation of the working years 2023 to 2025: the run of 2026 (its
// frame, locks, checks, deletions, selection and the order of the contracts) with
// the law of those years. Its own are the statutory values it takes (among them the
// tax bonus up to and over 18 and the students' agreement limits), the absences of
// kinds 1 to 6 leaving all their days out of a contract's part of the month, no
// coach's relief, and the initialisation shown employee by employee.
//
// It computes each contract up to its insurance scope and supplementary pension
// savings and each employee's calendar inputs; the assessment bases, contributions,
// irregular incomes, the contract's result, the employee's tax, bonus and pay of
// these years are not in the program yet. A run that reaches an employee therefore
// ends as a failure ("Výpočet miezd roku YYYY nie je k dispozícii !") and rolls
// back; one that finds nobody to compute ends as a success.
class TMZD_VypocetMiezd2023 : public TMZD_VypocetMiezd2026 {
public:
  // The statutory codes of a year the computation needs.
  static const QStringList& ZakonneKody();

  TMZD_VypocetMiezd2023();

protected:
  const QStringList& Kody() const override;
  void NastavZakonneHodnoty() override;
  void ZvysokZmluvy() override;
  void ZvysokZamestnanca(const QList<TMZD_DanZamestnanca::TZrazka>& aZrazky,
                         const QList<TMZD_DanovyBonus::TDieta>& aDeti) override;
  void PoVypocte(int nPocet) override;
};
