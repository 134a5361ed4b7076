#pragma once
#include "reports/statements/REP_JUVykazy.h"
#include "system/ui/report/REP_ParamForm.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The dialogs of the statutory statements of single-entry books: the kind of the
// statements, the day they were drawn up, the statement date, the activity code,
// the red warning of documents not posted, and the button "Export ..." with what to
// do with the written file; the statements of assets and liabilities add the lines
// the books do not hold, typed for the start and the end of the period, and line 2,
// the residual value of the fixed assets at the start and at the statement date.
// Each statement says what it is (TVykaz): the statements of income and expenses
// and of assets and liabilities serve dates up to 30.12.2014, the financial
// statements dates from 31.12.2014. The print and the export compute the lines in
// one routine (Vypocet); only the export writes the file and hands it on.
class TREP_JUVykazForm : public TREP_ParamForm {
  Q_OBJECT
public:
  struct TVykaz {
    const char* sNazov;     // the caption
    bool bPrijmy, bMajetok; // the statement of income and expenses, of assets and liabilities
    const char* sZostavena; // the name of the date drawn up
    const char* sSablona;   // the template
    const char* sTlac;      // what the print warning names
  };
  explicit TREP_JUVykazForm(const TVykaz& v);

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void btnExportClick();
  void edtKuDnuChange();
  // The lines of the statement date into nRiadky, nRiadky_Z and nRiadky_K; with
  // bTlac false the file written and handed on. False after a reported failure.
  bool Vypocet(bool bTlac);

  QRadioButton *rbtVykaz1 = nullptr, *rbtVykaz2 = nullptr, *rbtVykaz3 = nullptr;
  QDateEdit *edtZostavena = nullptr, *edtKuDnu = nullptr;
  QLineEdit* edtNace = nullptr;
  QPushButton* btnExport = nullptr;
  QLabel* lblNeprevzate = nullptr;
  aCurrency nRiadky, nRiadky_Z, nRiadky_K;

private:
  // Why the statement date is not served ('' when it is), for the print or the export.
  QString Nepovoleny(bool bTlac) const;
  bool JeUctZav() const { return v.bPrijmy && v.bMajetok; }
  void Export();
  TVykaz v;
};
