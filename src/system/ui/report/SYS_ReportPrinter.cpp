/*
 * Turns a print job into printer settings, optionally lets the user change them in a dialog, and
 * paints the chosen sheets. Print runs Setup, CreateDialog and PrintTo in that order on one
 * QPrinter, which carries the copies and range between them, so what the user picks in the dialog
 * replaces the job's values.
 */
#include "system/ui/report/SYS_ReportPrinter.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportPainter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>

// A range is pulled into the report: with 5 pages, 3 to 9 becomes 3 to 5, and 3 to 0 becomes 3 to
// 3.
void TSYS_ReportPrinter::Setup(QPrinter& printer, const TSYS_PrintJob& job, const TSYS_PreparedReport& report) {
  if (!job.sPrinter.isEmpty())
    printer.setPrinterName(job.sPrinter);
  printer.setCopyCount(std::max(1, job.nPocet));
  printer.setFullPage(true); // the sheets hold their margins
  if (job.AllPages()) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return;
  }
  // At least 1, so that the clamp bounds stay in order for an empty report.
  const int nLast = std::max(1, report.PageCount());
  const int nFrom = std::clamp(job.nOd, 1, nLast);
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(nFrom, std::clamp(job.nDo, nFrom, nLast));
}

QPrintDialog* TSYS_ReportPrinter::CreateDialog(QPrinter& printer, const TSYS_PreparedReport& report,
                                               QWidget* pParent) {
  auto* pDialog = new QPrintDialog(&printer, pParent);
  pDialog->setMinMax(1, std::max(1, report.PageCount()));
  pDialog->setOption(QAbstractPrintDialog::PrintPageRange);
  pDialog->setOption(QAbstractPrintDialog::PrintToFile);
  return pDialog;
}

void TSYS_ReportPrinter::PrintTo(QPrinter& printer, const TSYS_PreparedReport& report) {
  if (report.aSheets.empty())
    throw EKolmar(QStringLiteral("Zostava nemá žiadnu stranu !"));
  // Sheet indexes are 0-based and printer pages 1-based: pages 2 to 4 become indexes 1 to 3.
  int nFrom = 0, nTo = report.PageCount() - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    nFrom = std::clamp(printer.fromPage() - 1, 0, nTo);
    nTo = std::clamp(printer.toPage() - 1, nFrom, nTo);
  }
  // A printer that makes the copies itself gets the sheets once; otherwise the loop below repeats
  // the whole range.
  const int nCopies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  printer.setPageLayout(TSYS_PreparedReport::PageLayout(report.aSheets[nFrom]));
  QPainter painter;
  if (!painter.begin(&printer))
    throw EKolmar(QStringLiteral("Tlač na tlačiareň \"%1\" sa nedá začať !").arg(printer.printerName()));
  bool bFirst = true;
  for (int nCopy = 0; nCopy < nCopies; ++nCopy)
    for (int i = nFrom; i <= nTo; ++i) {
      const auto& sheet = report.aSheets[i];
      // begin() has already opened the first page. For later ones the layout must be set before
      // newPage(), as it applies to the page opened next.
      if (!bFirst) {
        printer.setPageLayout(TSYS_PreparedReport::PageLayout(sheet));
        if (!printer.newPage())
          throw EKolmar(QStringLiteral("Tlač strany %1 nebola úspešná !").arg(i + 1));
      }
      bFirst = false;
      // Sheets are measured in 1/96 inch; at 600 dpi the scale is 6.25.
      TSYS_ReportPainter::Paint(painter, sheet, printer.resolution() / 96.0);
    }
  if (!painter.end())
    throw EKolmar(QStringLiteral("Tlač na tlačiareň \"%1\" nebola úspešná !").arg(printer.printerName()));
}

bool TSYS_ReportPrinter::Print(const TSYS_PreparedReport& report, const TSYS_PrintJob& job, bool bDialog,
                               QWidget* pParent) {
  QPrinter printer(QPrinter::HighResolution);
  Setup(printer, job, report);
  if (bDialog) {
    std::unique_ptr<QPrintDialog> pDialog(CreateDialog(printer, report, pParent));
    if (pDialog->exec() != QDialog::Accepted)
      return false;
  }
  try {
    PrintTo(printer, report);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Tlač zostavy nebola úspešná !"), ExceptionText(std::current_exception())));
    return false;
  }
}
