#pragma once
#include "payroll/inputs/MZD_PrijemForm.h"
#include "system/data/payroll/SYS_MzdyVyhladanie.h"

#include <optional>

class QLabel;
class QPushButton;

// The record form of a contract's gross wages of a month (class 925): the shared
// header and lines of the incomes (TMZD_PrijemForm), with the line's date, whether
// the contract is an agreement and the employee registered with a health insurer,
// the days an agreement worker is registered for health insurance with their count
// and the button that marks the contract's days of the month, and under the lines
// the contract's vacation balance, the month's sick days and the year's doctor's
// visits, read after a line's save with its commit.
class TMZD_HrubeMzdyForm : public TMZD_PrijemForm {
  Q_OBJECT
public:
  TMZD_HrubeMzdyForm();

  bool FRezimPolozka(const QString& sRezim) override;
  bool FRezim(const QString& sRezim) override;
  // Marks the days of the contract within the month (the header put into edit).
  void btnCelyMesiacClick();
  // The flagged days, written into lblPocet.
  int PocitajDniDohody();

  QLabel *lblPocet = nullptr, *lblDovol = nullptr, *lblNemoc = nullptr, *lblLekar = nullptr;
  QPushButton* btnCelyMesiac = nullptr;

  // In the save: the labels' totals are read with the commit, in its trip.
  bool FAfterUpdate() override;

private:
  // The information labels of the header's month, empty for another month or on an error.
  void Informacie();
  // The header's month is the payroll month: the labels show its totals.
  bool MesiacInformacii() const;
  void ZobrazInformacie(const TSYS_MzdyVyhladanie::TSumarne& t);
  // The totals the last save's commit read, for the labels shown after it.
  std::optional<TSYS_MzdyVyhladanie::TSumarne> poUlozeni;
};
