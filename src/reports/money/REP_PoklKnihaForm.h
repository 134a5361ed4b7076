#pragma once
#include "reports/money/REP_PenaznyUcetForm.h"

#include <memory>

class QCheckBox;
class QLabel;

// "Pokladničná kniha": the cash documents of one cash desk dated in a period of the
// working year, by date, on one day the receipts first, each with the desk's balance
// before its date (the desk's own plus every earlier-dated document of the desk, of
// any year and state). A period without documents prints one row with the balance
// before its first day.
class TREP_PoklKnihaForm : public TREP_PenaznyUcetForm {
  Q_OBJECT
public:
  static constexpr int nVztahPokladne = 152;

  TREP_PoklKnihaForm();
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FRun() override;

  // The rows of the report for the dialog's choice (the template's "Master Data").
  std::unique_ptr<TSYS_DataSet> Data();

  TSYS_ButtonEdit *DBPokl_refer = nullptr, *DBPokl_nazov = nullptr;
  QLabel* lblPokladna = nullptr;
  QDateEdit *edtOd = nullptr, *edtDo = nullptr;
  QCheckBox* chkBez = nullptr;
};
