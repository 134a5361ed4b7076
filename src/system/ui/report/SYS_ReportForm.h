#pragma once
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportPrinter.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class TSYS_ReportDesignData;
class TSYS_ReportDesigner;
class TSYS_ReportDialog;
class TSYS_ReportPreview;

// The print parameters the report launcher fills: margins in whole millimetres of
// the sheet as it goes through the printer, copies, first and last page (1 to 9999:
// all pages) and the printer.
struct prnParams {
  int pHore = 0;
  int pVlavo = 0;
  int pPocet = 1;
  int pOd = 1;
  int pDo = 9999;
  QString pPrinter;
};

// The report host: the one report engine of the run, which every report dialog
// loads its template into, and what the dialogs do with the prepared report: show
// it, print it, or export it to PDF and have the outside signing tool sign it.
class TSYS_ReportForm {
public:
  // Registers the extra functions of the report expressions.
  TSYS_ReportForm();

  // The registry value with the path of the PDF signing tool, and the path used
  // while none is stored.
  static const QString sSignerValue;
  static const QString sSignerDefault;

  TSYS_Report frxReport;
  int nTyp = 1; // 1 preview, 2 printer, 3 PDF
  prnParams pParam;
  TSYS_ReportDialog* frmParam = nullptr; // the dialog of the running report, else null
  // The folder and base name every export proposes, without the extension; the
  // launcher sets it for each run.
  QString sExportName;
  // What a click on a record reference in the preview does; set by the launcher
  // while it runs.
  std::function<void(const QString& sTag, const QString& sDescription)> OnClickObject;
  int nSignerTimeoutMs = 5000;
  // What the last ApplyPrintParams set: printing always goes through the printer
  // dialog, pre-filled with the job.
  TSYS_PrintJob PrintJob;
  bool bPrintDialog = true;
  QPointer<TSYS_ReportPreview> pPreview; // the preview window shown last, while open
  // Whether the user may save over a template the program delivers; the main
  // window answers it, nobody may without it.
  std::function<bool()> IsAdministrator;

  // Clears the engine and loads reports/frx_<sName>.xml of the program folder.
  void LoadReport(const QString& sName);
  // The print parameters applied, then by nTyp: 1 the preview, 2 the printer.
  void PrintReport();
  // Asks for the file (sExportName proposed) and exports the prepared report to
  // PDF; the file written, or empty when the user cancelled. Raises EKolmar.
  QString ExportPdf();
  // Exports the prepared report to PDF and has it signed; every failure is reported
  // through SYS_Error, and an exported unsigned PDF stays.
  void PDFAndSignReport();
  // The template file in the designer window, with the data of the run; null after
  // the message when the template does not open.
  TSYS_ReportDesigner* OpenDesigner(const QString& sTemplate, std::shared_ptr<const TSYS_ReportDesignData> pData);

private:
  void ApplyPrintParams();
  void SignPdf(const QString& sPdf) const;
  QString SignerPath() const;
};

// The host of the run; created when the session starts.
extern TSYS_ReportForm* SYS_ReportForm;
