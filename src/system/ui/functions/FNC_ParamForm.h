#pragma once
#include "system/core/runtime/SYS_ClassRegistry.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QList>
#include <memory>

class QLabel;
class QPushButton;

// The parameter dialog of a function (ksz.funkcie.param_okno). The parameters are
// the named fields of the one record of tblParams; the function's handler reads
// them from there. A function without parameters names this class itself: the
// bare dialog is never shown, the run only asks for confirmation.
//
// A descendant declares its fields in its constructor (tblParams.AddField) and lays
// out its editors on PanelClient (TSYS_FormLayout over tblParams); it registers
// itself with KOLMAR_REGISTER_CLASS(TFNC_ParamForm, <class>). The creation step
// (Create) then runs FormCreate, which opens tblParams with its one record.
class TFNC_ParamForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TFNC_ParamForm(QWidget* pParent = nullptr);

  // The dialog named sParamOkno for function nFunkcia, created: Tag -1 for the bare
  // dialog, else 0. Null when the name is not registered.
  static std::unique_ptr<TFNC_ParamForm> Create(const QString& sParamOkno, int nFunkcia);

  // Wires the editors, clears bShowNoError, empties tblParams and appends its record.
  void FormCreate() override;

  // OK: leaves the editor that has the focus as the user leaves it (a typed lookup
  // code finds its record), writes the editors into tblParams and asks FBeforeOK;
  // only true closes the dialog with the OK result. A refusal leaves it open with the values as entered.
  virtual void btnOKClick();
  // Validates the parameters; a descendant reports what is wrong through SYS_Error
  // before it returns false.
  virtual bool FBeforeOK() { return true; }
  // Called once before the dialog is shown, with the records the function is to
  // work on; false cancels the function without a message.
  virtual bool FInit(const QList<int>& aSubjekty) {
    (void)aSubjekty;
    return true;
  }

  bool bShowNoError = false; // show the function log also after a run without failure
  int nIDFunkcie = 0;        // ksz.funkcie.cislo_funkcie
  int Tag = 0;               // -1: the bare dialog

  QWidget* PanelClient = nullptr;
  QWidget* PanelBottom = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  TSYS_DataSet tblParams{nullptr, QStringLiteral("tblParams")};

protected:
  // The warning of a dialog that only asks to go on: its lines centred on
  // PanelClient, one below the other, the "! ! !" heading and the "POZOR" line in
  // bold. The labels made, in order.
  QList<QLabel*> Upozornenie(const QStringList& aRiadky);
  // Below PanelClient's lines, in red, that the function may run again without
  // harm to the data.
  void PoznamkaOpakovania();
};

using TFNC_ParamRegistry = TSYS_ClassRegistry<TFNC_ParamForm>;
