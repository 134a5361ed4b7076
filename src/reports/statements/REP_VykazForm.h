#pragma once
#include "reports/statements/REP_HlavickaVykazu.h"
#include "system/ui/report/REP_ParamForm.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialogs of the financial statements: the period, the kind of the
// statements, the dates they were drawn up and approved, the activity code, the
// firm's name as stored or in capital letters, and the button "Export ..." with
// what to do with the written file. Each statement names its controls and says
// which it has; its output runs on the statement line engine.
class TREP_VykazForm : public TREP_ParamForm {
  Q_OBJECT
public:
  // The controls of one statement dialog: their names and the items that differ.
  struct TOvladace {
    const char* sMesiac;           // the period's last month
    const char* sMesiacPred;       // the previous period's last month; null: none
    const char* sZav1;             // "riadna", "mimoriadna", "priebežná"
    const char* sZav2;             // null: none
    QStringList aZav2;             // its items, the first chosen
    QString sZav2Popis;            // its label
    const char* sZostaveny;
    const char* sSchvaleny;
    const char* sBez;
    bool bBezPredvolene = false;   // the name as stored by default
    bool bJazyk = false;           // the language of the printed form
    bool bNeprevzate = false;      // the warning of journal rows not taken over
    int nZav2 = 0;                 // the item of sZav2 chosen first
    // The labels of the two dates, agreeing with what the statement is called.
    const char* sZostavenyPopis = "Zostavený dňa";
    const char* sSchvalenyPopis = "Schválený dňa";
  };

  TREP_VykazForm(const QString& sNazov, const TOvladace& o);

  bool FInit(int npTrieda, int npZlozka) override;
  // The launcher's buttons print the official form (or say why not).
  bool FCreateFDF() override { return true; }
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;

  // The header as the controls and the firm's data give it now.
  TREP_HlavickaVykazu Hlavicka() const;
  // The export: the button's work, which the dialog's statement does.
  virtual void btnExportClick() = 0;

  QComboBox *cmbMesiac = nullptr, *cmbMesiacPred = nullptr, *cmbZav1 = nullptr, *cmbZav2 = nullptr;
  QCheckBox *chkZostaveny = nullptr, *chkSchvaleny = nullptr, *chkBez = nullptr;
  QDateEdit *edtZostaveny = nullptr, *edtSchvaleny = nullptr;
  QLineEdit* edtNace = nullptr;
  QLabel* lblNeprevzate = nullptr;
  QPushButton* btnExport = nullptr;

protected:
  // The statement's work with the hourglass cursor; a failure is reported as
  // "Chyba pri vytváraní zostavy !" with its cause.
  bool Spracuj(const std::function<void()>& fPraca);

private:
  TOvladace o;
};

// The row of a statement dialog's export on row nRiadok of g: the note that the
// export is the statement's electronic form for e-filing, the button "Export ..." in
// bold and the choice of what to do with the written file; the button.
QPushButton* ExportVykazu(TREP_ParamForm& dialog, QGridLayout* g, int nRiadok);
