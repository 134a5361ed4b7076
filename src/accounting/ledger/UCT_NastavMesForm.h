#pragma once
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/forms/SYS_KonfigForm.h"

class TSYS_DBCheckBox;
class TSYS_DBComboBox;

// The card of the working year's accounting month (a row of ksz.lokal_param): a
// fixed month 1 to 12, or 0 for the month of each document's recording date, and
// whether receivables and payables are dated by their date of supply, which only a
// year without a fixed month offers.
class TUCT_NastavMesForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TUCT_NastavMesForm();

  // The year's row of local parameters the card reads and writes.
  static TSYS_ZaznamPopis Popis();

  // The check box is enabled exactly when the month shows "podľa evidenčného dátumu".
  bool FRezim(const QString& sMode) override;
  void DBUctovny_mesiacChange();

  TSYS_DBComboBox* DBUctovny_mesiac = nullptr;
  TSYS_DBCheckBox* DBPodla_dodania = nullptr;
};
