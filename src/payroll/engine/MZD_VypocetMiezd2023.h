#pragma once
#include "payroll/engine/MZD_VypocetMiezd2026.h"

// The payroll computation of the working years 2023 to 2025: the run of 2026 (its
// frame, locks, checks, deletions, selection, the order of the contracts, the steps
// of each contract and of each employee) with the law of those years. Its own are
// the statutory values it takes (among them the tax bonus up to and over 18 of the
// years up to 2024 and the students' agreement limits), the absences of kinds 1 to
// 6 leaving all their days out of a contract's part of the month, no coach's relief,
// the initialisation shown employee by employee, the contributions of the social
// funds but sickness rounded down to the cent from the exact amount, the insured
// days as the days of a new pensioner's base and of the apportionment, and the
// apportionment of an ending agreement's irregular income of 2022 and before.
class TMZD_VypocetMiezd2023 : public TMZD_VypocetMiezd2026 {
public:
  // The statutory codes year nRok needs: a year whose delivered values have the
  // bonus of a child under 15 (2025) takes the bonus by the ages 15 and 18 with its
  // reduction, any other one the bonus up to and over 18.
  static QStringList ZakonneKody(int nRok);

  TMZD_VypocetMiezd2023();

protected:
  QStringList Kody() const override;
  void NastavZakonneHodnoty() override;
};
