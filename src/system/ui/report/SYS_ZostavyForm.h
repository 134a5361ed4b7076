#pragma once
#include "system/ui/report/REP_ParamForm.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QList>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

// The report launcher: creates the report's dialog by the class the catalogue
// (ksz.zostavy) names, restores the values saved for that dialog
// (ksz.zostavy_params), embeds the dialog's panel beside the printer and margin
// settings and runs the report to the screen, the printer or PDF through the
// report host. Margins and the default flag go back to the catalogue when it
// closes; a read-only session writes nothing.
class TSYS_ZostavyForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_ZostavyForm(QWidget* pParent = nullptr);
  ~TSYS_ZostavyForm() override;

  // Runs the launcher for report npZostava of class npTrieda in folder npZlozka,
  // modally; returns when it is closed. Failures are reported through SYS_Error.
  void Enter(int npTrieda, int npZlozka, int npZostava, int nPocetSub, const QList<int>& aSubjekty, int nSubjektAkt);

  void btnObrazovkaClick() { RunOutput(1); }
  void btnTlaciarenClick() { RunOutput(2); }
  void btnDesignClick() { RunOutput(3); }
  void btnFilterClick();
  // Replaces the saved values of the dialog by its present ones.
  void btnSaveParamsClick();
  // Deletes the saved values of the dialog (right mouse button on the save button).
  void ClearSavedParams();

  QWidget* MainPanel = nullptr;
  QWidget* TlacPanel = nullptr;
  QWidget* ParamPanel = nullptr;
  QCheckBox* chkPredvolena = nullptr;
  QPushButton *btnObrazovka = nullptr, *btnTlaciaren = nullptr, *btnDesign = nullptr, *btnFilter = nullptr,
              *btnSkoncit = nullptr, *btnSaveParams = nullptr;
  QComboBox* cmbPrinter = nullptr;
  QSpinBox *edtPocet = nullptr, *edtStranaOd = nullptr, *edtStranaDo = nullptr, *edtHore = nullptr, *edtVlavo = nullptr;

  std::unique_ptr<TREP_ParamForm> frmZost;
  bool bOldDefault = false;

protected:
  void showEvent(QShowEvent* pEvent) override;
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  void CreateControls();
  // Steps of Enter; each raises EKolmar on failure.
  void CreateDialog(const QString& sParamOkno, const QString& sNazov, int nPocetSub, const QList<int>& aSubjekty,
                    int nSubjektAkt);
  void ApplyMargins(int nOkrajHore, int nOkrajVlavo);
  void EmbedDialog();
  void PrepareHost();
  void EnableOutputs();
  // Margins and the default flag back to the catalogue, in one transaction.
  void StoreCatalogue();
  void ResetHost();
  void FillPrinters();
  void RunOutput(int nTyp);

  int nTrieda = 0;
  int nZostava = 0;
};

// Installs the launcher behind SYS_ZostavaLauncher, so that the overviews' and the
// record forms' report menus run it.
void InstallSYS_ZostavyForm();
