#pragma once
#include "accounting/documents/UCT_VymenaDokladov.h"
#include "system/ui/functions/FNC_ParamForm.h"

class QFrame;
class QLineEdit;
class QRadioButton;
class TSYS_ButtonEdit;

// The dialog of the document exchange between client databases: function 137
// (advance invoices), 138 (advance tax documents) and 139 (issued invoices). It
// asks for the direction (rbtExp: export of the marked documents into an XML file,
// rbtImp: import from one), the file (edtSubor; by default in the user's home
// folder, named by the documents' kind and the day) and, only for the import of
// issued invoices in double-entry books, the account, unit and activity the
// imported lines get (UCET, UTVAR, OKRUH of tblParams, with their codes and names;
// 0: none). The dialog writes nothing; the function's handler reads it.
class TFNC_ExpImpFakturaForm : public TFNC_ParamForm, public TUCT_VymenaDokladov::TDialog {
  Q_OBJECT
public:
  static constexpr int nFunkciaZalohoveFaktury = 137, nFunkciaDanoveDoklady = 138, nFunkciaFaktury = 139;
  static constexpr int nPosun = 55; // how much lower the dialog is without the import defaults

  TFNC_ExpImpFakturaForm();

  bool FInit(const QList<int>& aSubjekty) override;
  void rbtExpClick();
  void rbtImpClick();
  bool BeforeCiselnik(const QString& sField) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  void btnSuborClick();
  bool JeImport() const override;
  QString Subor() const override;

  QLabel* lblNadpis = nullptr;
  QRadioButton *rbtExp = nullptr, *rbtImp = nullptr;
  QLineEdit* edtSubor = nullptr;
  QLabel* lblPopis = nullptr;
  TSYS_ButtonEdit *DBUcet_refer = nullptr, *DBUcet_nazov = nullptr, *DBUtvar_refer = nullptr, *DBOkruh_refer = nullptr;
  QFrame* pnlRamcek = nullptr;

private:
  static constexpr int nVyskaDialogu = 300, nVyskaRamceka = 230; // with the import defaults
  bool bPredvolby = true; // the import defaults are shown
  // Shows or hides the import defaults; frame and dialog grow or shrink with them.
  void ZobrazPredvolby(bool bZobrazit);
};
