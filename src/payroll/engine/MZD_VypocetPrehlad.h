#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class TFNC_MzdVypocetForm;

// The overview of the computed pay of a month (class 931, "Vypočítaná mzda"): its
// rows are not shown, only the warning that the class's data are not to be viewed
// directly; the engine alone makes and removes them, so "New" and "Delete" are off.
// It runs the payroll computation (function 67): the variant of the working year
// and payroll month computes, and the main window's client dashboard is refreshed
// whatever the outcome.
class TMZD_VypocetPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaVypocet = 67;

  // The variants of the computation, by working year and payroll month.
  enum class TVariant { V2021, V2022, V2023, V2026 };
  static TVariant Variant(int nRok, int nMesiac);

  TMZD_VypocetPrehlad();

  // Function 67 with its dialog frmParam.
  void FVypocetMiezd();
  void VypocetMiezd2026(const TFNC_MzdVypocetForm& dialog);
  // The working years 2023 to 2025 (TMZD_VypocetMiezd2023 tells how far it computes).
  void VypocetMiezd2023(const TFNC_MzdVypocetForm& dialog);
  // March to December 2022, and up to February 2022 (January and February 2022 and
  // every earlier year); TMZD_VypocetMiezd2022 tells which years have their values.
  void VypocetMiezd2022(const TFNC_MzdVypocetForm& dialog);
  void VypocetMiezd2021(const TFNC_MzdVypocetForm& dialog);

  // The month closing (function 68) and its cancellation (function 72), each with
  // its dialog (the payroll month it was opened on).
  static constexpr int nFunkciaUzavierka = 68;
  static constexpr int nFunkciaZrusenie = 72;
  void FUzavierkaMesiaca();
  void FZrusenieUzavierky();

  // The payroll year closing (function 69) with its dialog.
  static constexpr int nFunkciaRocna = 69;
  void FRocnaUzavierkaMiezd();
};
