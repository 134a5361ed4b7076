#pragma once
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportExport.h"
#include "system/ui/report/SYS_PageSetupDialog.h"
#include "system/ui/report/SYS_ReportPrinter.h"

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class TSYS_ReportPageView;

// The preview window of a prepared report: page navigation, zoom, find, print,
// the exports (and a quick PDF), the outline of the report's groups, page setup,
// and saving the prepared report to a file and loading one. Only the sheets in sight are painted. A click on an object
// whose description ends with "_REFER" or "_NAZOV" emits ObjectClicked with its
// tag, so the caller can open the record.
class TSYS_ReportPreview : public QWidget {
  Q_OBJECT
public:
  enum class TZoomMode { FitWidth, WholePage, Percent };

  explicit TSYS_ReportPreview(QWidget* pParent = nullptr);
  ~TSYS_ReportPreview() override;

  // Shows the report from its first page.
  void SetReport(TSYS_PreparedReport report);
  const TSYS_PreparedReport& Report() const { return report; }
  // The file name (without folder and extension) the exports propose.
  void SetExportName(const QString& sName) { sExportName = sName; }
  const QString& ExportName() const { return sExportName; }
  // What the edit button does (opens the report's template in the designer); the
  // button is enabled once it is set.
  void SetEditor(std::function<void()> fEdit);
  void Edit() const {
    if (fEditor)
      fEditor();
  }
  // Printer, copies and range the print dialog starts with.
  void SetPrintJob(const TSYS_PrintJob& job) { printJob = job; }
  const TSYS_PrintJob& PrintJob() const { return printJob; }

  int PageCount() const { return report.PageCount(); }
  int CurrentPage() const { return nPage; } // 0-based
  void GoToPage(int nPage);
  void FirstPage() { GoToPage(0); }
  void PriorPage() { GoToPage(nPage - 1); }
  void NextPage() { GoToPage(nPage + 1); }
  void LastPage() { GoToPage(PageCount() - 1); }

  void SetZoom(TZoomMode nMode, int nPercent = 100);
  TZoomMode ZoomMode() const { return nZoomMode; }
  // Screen pixels per 1/96 inch in force.
  double Scale() const;

  // Finds the next object holding sText (case ignored) after the one found last,
  // from the current page on and round to the start; highlights it and shows its
  // page. False when no object holds the text.
  bool Find(const QString& sText);
  // The object found last: its page (-1 for none) and index among the sheet's items.
  int FoundPage() const { return nFoundPage; }
  int FoundItem() const { return nFoundItem; }

  // The object under a point of a sheet (1/96 inch), or -1.
  int ItemAt(int nSheet, const QPointF& pos) const;
  // What a click on that point does: emits ObjectClicked for an object whose
  // description ends with "_REFER" or "_NAZOV"; true when it did.
  bool ClickAt(int nSheet, const QPointF& pos);

  // The print dialog pre-filled with the print parameters, then printing.
  bool Print();
  // Asks for the file name (SYS_Prompter) and exports; e-mail sends the PDF.
  bool Export(TReportExportKind nKind);
  bool SendMail();

  // The prepared report to a file and back (the file asked for through
  // SYS_Prompter); a file that is no prepared report is reported and the report
  // shown stays.
  bool SaveReport();
  bool LoadReport();

  // The outline beside the sheets: the group headers as a tree, each jumping to
  // its place. Shown or hidden by the tool bar.
  void ShowOutline(bool bShow);
  bool OutlineShown() const;
  QTreeWidget* Outline() const { return pOutline; }
  // Shows the place of the outline's entry (an index of the report's aOutline).
  void GoToOutline(int nEntry);

  // The paper, orientation and margins of the first sheet, and those set on every
  // sheet; PageSetup asks for them in the page-setup dialog.
  TSYS_PageSetup CurrentPageSetup() const;
  void ApplyPageSetup(const TSYS_PageSetup& setup);
  bool PageSetup();

  // The sheets painted since the report was set (only those in sight are).
  QList<int> PaintedSheets() const;

signals:
  void ObjectClicked(const QString& sTag, const QString& sDescription);
  void PageChanged(int nPage);

protected:
  void resizeEvent(QResizeEvent* pEvent) override;
  // The scroll area resized (the outline shown, hidden or dragged wider): the
  // zoom that fits the sheets is computed again.
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  QWidget* BuildToolBar();
  void ApplyZoom();
  void UpdatePageControls();
  void OnScrolled();
  void OnFind();
  void OnZoomChosen(int nIndex);
  void FillOutline();
  void ShowReport();
  QString AskFile(TReportExportKind nKind);

  TSYS_PreparedReport report;
  QString sExportName = QStringLiteral("zostava");
  TSYS_PrintJob printJob;
  int nPage = 0;
  TZoomMode nZoomMode = TZoomMode::FitWidth;
  int nPercent = 100;
  QString sFindText;
  int nFoundPage = -1, nFoundItem = -1;
  bool bScrolling = false;
  QString sMailFolder; // where the PDFs handed to the mail program stay
  std::function<void()> fEditor;
  QAction* actEdit = nullptr;

  QScrollArea* pScroll = nullptr;
  QTreeWidget* pOutline = nullptr;
  QAction* actOutline = nullptr;
  TSYS_ReportPageView* pView = nullptr;
  QSpinBox* edtPage = nullptr;
  QLabel* lblPages = nullptr;
  QComboBox* cmbZoom = nullptr;
  QLineEdit* edtFind = nullptr;
};
