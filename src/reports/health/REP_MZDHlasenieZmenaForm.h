#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class TSYS_DBDateEdit;
struct TREP_ZPPoistovna;

// "Hlásenie o zmene platiteľa ZP": for one health insurer and one month of the
// working year, the insured employees for whom the employer started or stopped
// paying the premium (a contract or an absence that begins or ends in the month),
// under the payer category's code. The rows are reviewed by the user in their
// editor, numbered, cut into the pages of the insurer's form and printed over its
// picture, or written as the insurer's text batch 601.
class TREP_MZDHlasenieZmenaForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDHlasenieZmenaForm();
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The month's rows of insurer code sKod in tblZmena, by RC and date.
  void FillZmena(const QString& sKod);
  // The rows sorted by RC and date again (the review may have added or changed
  // some), numbered, and given their pages of the form of insurer code sKod; the
  // number of pages, 0 without rows.
  int GroupZmena(const QString& sKod);
  // The rows of each page of the printed form of insurer code sKod.
  static int RiadkovNaStranu(const QString& sKod);
  // The month's name for the forms that print it in words, its two digits for the
  // others (insurers 24, 25 and 26).
  static QString MesiacFormulara(const QString& sKod, int nMesiac);

  // The change handler of the month: nothing follows from the choice.
  void cmbDoChange() {}
  // Writes the batch 601 of the chosen insurer, kind, month and date.
  void btnExportClick();

  int Mesiac() const;
  // The date of "Dátum:", what was typed into it posted.
  QDate Datum();

  QComboBox *cmbZostava = nullptr, *cmbTyp = nullptr, *cmbDo = nullptr;
  QLineEdit* edtVyplnil = nullptr;
  TSYS_DBDateEdit* edtDatum = nullptr;
  QPushButton* btnExport = nullptr;
  // The rows of the report; closing and reopening it empties it.
  TSYS_DataSet tblZmena{nullptr, QStringLiteral("tblZmena")};

private:
  // The review in the row editor; a failure is reported and the rows stay as they are.
  void Uprava();
  void Tlac();
  std::unique_ptr<TSYS_DataSet> QMzdy, QFirma;
};
