#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_ClassRegistry.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_FormularStrana.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/report/SYS_ReportDialog.h"

#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class TSYS_Report;

// The dialog of a report (ksz.zostavy.param_okno), run by the report launcher.
// The parameters are the named fields of the one record of tblParam; a descendant
// declares them in its constructor (tblParam.AddField), lays out its editors on
// PanelClient (TSYS_FormLayout over tblParam) and registers itself with
// KOLMAR_REGISTER_CLASS(TREP_ParamForm, <class>). The launcher calls FormCreate,
// restores the saved values, then the hooks below in their order.
class TREP_ParamForm : public TSYS_BaseForm, public TSYS_ReportDialog {
  Q_OBJECT
public:
  explicit TREP_ParamForm(QWidget* pParent = nullptr);
  // Releases the filter window this dialog prepared.
  ~TREP_ParamForm() override;

  // Wires the editors, empties tblParam and appends its record, clears
  // bSavedParams and prepares the filter window for this dialog's class.
  void FormCreate() override;

  // Margins in millimetres; nbFixOkraj true keeps them over the stored ones. False
  // fails the launcher.
  virtual bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj);
  // Called after the saved values were restored; false fails the launcher.
  virtual bool FInit(int npTrieda, int npZlozka);
  // Builds the data and runs the report through the report host.
  virtual bool FRun() { return true; }
  // Validates the parameters; false keeps the launcher open.
  virtual bool FBeforeOK() { return true; }
  // True: the report fills an official PDF form ("Tlač do PDF").
  virtual bool FCreateFDF() { return false; }
  // True: the launcher offers "Uložiť parametre".
  virtual bool FSaveParams() { return false; }
  // The base name of the export files: sTempPDFName + "_yyyymmdd_hhmmss".
  virtual QString FGetExportFileName();
  // Focuses the first editor.
  virtual void VFocus() {}

  // The first two letters of cmbJazyk; empty without one.
  QString Jazyk() const override;

  // The dialog's name in the saved parameters: the class name without the "T".
  QString FormName() const;
  // The name the dialog was registered and created under: its class's, or, for a
  // class that serves several reports, the one set in sRegisteredName.
  QString ClassName() const;
  // The dialog's editor of that object name in PanelClient; nullptr for none.
  QWidget* Editor(const char* sMeno) const;
  QString sRegisteredName;

  int nTrieda = 0;
  int nZlozka = 0;
  int nPocetSub = 0;
  QList<int> aSubjekty; // the marked records, 0 for group rows
  int nSubjektAkt = 0;
  bool bCreatePDF = false;  // "Tlač do PDF" was pressed
  bool bVisibleAll = false; // all outputs offered although FCreateFDF is true
  QString sTempPDFName;
  bool bSavedParams = false;

  QWidget* PanelClient = nullptr;
  TSYS_DataSet tblParam{nullptr, QStringLiteral("tblParam")};
  // Created by the dialogs that print in other languages or sign their PDF.
  QComboBox* cmbJazyk = nullptr;
  QCheckBox* chkSignPDF = nullptr;
  // Created by the dialogs of statutory XML exports (CreateEDane): what to do with
  // the written file.
  QComboBox* cmbEDane = nullptr;
  // Creates cmbEDane on pParent with the choices of EDaneVolby, the Java edition chosen.
  QComboBox* CreateEDane(QWidget* pParent);
  // The SpustiEDane mode of the chosen item; the file only without cmbEDane.
  int EDaneMode() const;

protected:
  // The run of a writer that makes its files itself (statutory XML, FDF): fPraca
  // with the hourglass cursor; a failure is reported once as "Chyba pri vytváraní
  // zostavy !" with its cause.
  void Spracuj(const std::function<void()>& fPraca);
  // The usual end of FRun: fPrepare loads the template into the report host and
  // links its data; then a ticked chkSignPDF exports and signs, "Tlač do PDF"
  // exports, and otherwise the host shows or prints. A failure is reported as
  // "Chyba pri vytváraní zostavy !" with its cause; false then.
  bool PrintReport(const std::function<void()>& fPrepare);
  // The run and show of a report over one dataset, how most dialogs end FRun: with
  // the hourglass cursor, fData builds the rows, the template sSablona is loaded
  // and the rows linked to it as sData; fPremenne sets the report's own variables
  // (it may read the rows), SpolocnePremenne the ones every report sets; then
  // PrintReport shows, prints or exports it, the rows kept until it is done. What
  // PrintReport answers.
  bool ZobrazZostavu(const QString& sSablona, const QString& sData,
                     const std::function<std::unique_ptr<TSYS_DataSet>()>& fData,
                     const std::function<void(TSYS_Report&, TSYS_DataSet&)>& fPremenne = {});
  // The FDF file of a print over an official form: the program folder's FDF
  // folder, sMeno, the time as ddmmyyhhmmss and ".fdf".
  static QString FdfSubor(const QString& sMeno);
  // One FDF file of a print over an official form: its path, its bytes, and the
  // official form it fills (in the program folder's PDF/).
  struct TFdf {
    QString sSubor;
    QByteArray aObsah;
    QString sFormular;
  };
  // The print over official forms: the FDF files written as they are; then, with
  // every form they fill at hand, the forms filled by the program (each beside its
  // FDF file, named as it with ".pdf") and opened in the PDF viewer; otherwise
  // strana, the forms' lines on a layout of our own, to the screen, the printer or
  // PDF as the launcher chose. Raises EKolmar when a file cannot be written.
  void TlacFormulara(QList<TFdf> aFdf, const TSYS_FormularStrana& strana);
  // The variables every printed report sets: FIRMA (the firm's heading of the
  // working year), COPYRIGHT (the program's footer) and SPRACOVAL (who prepared it).
  static void SpolocnePremenne(TSYS_Report& report);

  // The run and show of a report over several datasets: with the hourglass cursor the
  // template sSablona is loaded, fPriprav builds the rows, links each under its name
  // (the caller keeps them until this returns) and sets the report's own variables,
  // SpolocnePremenne the ones every report sets; then PrintReport shows, prints or
  // exports it. What PrintReport answers.
  bool ZobrazZostavuDat(const QString& sSablona, const std::function<void(TSYS_Report&)>& fPriprav);

protected:
  // FMargins of a dialog that proposes nMm millimetres top and left, not fixed, so
  // that margins stored with the report take precedence: the base first.
  bool NavrhniOkraje(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj, int nMm);
};

using TREP_ParamRegistry = TSYS_ClassRegistry<TREP_ParamForm>;
