#pragma once
#include <QString>

class QPrinter;
class QPrintDialog;
class QWidget;
class TSYS_PreparedReport;

// What goes to the printer: its name (empty: the default printer), the copies and
// the first and last page, 1-based; nOd 0 or the range 1 to 9999 prints all pages.
struct TSYS_PrintJob {
  QString sPrinter;
  int nPocet = 1;
  int nOd = 0, nDo = 0;
  bool AllPages() const { return nOd <= 0 || (nOd == 1 && nDo == 9999); }
};

// Prints a prepared report with QPrinter: the printer by name, the copies and the
// page range of the job, every sheet in the orientation of its page.
class TSYS_ReportPrinter {
public:
  // Sets printer name, copies and page range on the printer; a range past the
  // last page ends at it.
  static void Setup(QPrinter& printer, const TSYS_PrintJob& job, const TSYS_PreparedReport& report);
  // The print dialog over a printer already set up; its range fields span the
  // report's pages.
  static QPrintDialog* CreateDialog(QPrinter& printer, const TSYS_PreparedReport& report, QWidget* pParent);
  // Prints the sheets in the printer's range, as many times as it has copies when
  // the printer cannot make copies itself. Failures raise EKolmar.
  static void PrintTo(QPrinter& printer, const TSYS_PreparedReport& report);
  // Sets up a printer from the job, shows the print dialog pre-filled with it when
  // bDialog, and prints. False when the user cancelled the dialog or printing
  // failed (reported through SYS_Error).
  static bool Print(const TSYS_PreparedReport& report, const TSYS_PrintJob& job, bool bDialog,
                    QWidget* pParent = nullptr);
};
