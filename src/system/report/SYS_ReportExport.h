#pragma once
#include <QString>
#include <QStringList>

class TSYS_PreparedReport;

// The file exports of a prepared report, as the preview offers them.
enum class TReportExportKind { Pdf, Docx, Rtf, Xlsx, Csv, Html, Text, Png };

// Writes a prepared report to a file. The texts are those printed on the sheets;
// XLSX, CSV and plain text lay them out in rows (objects at the same height of a
// sheet) and columns (objects with the same left edge across the report):
// - XLSX: one sheet, one cell per text, amounts as numbers;
// - CSV: one line per row, values separated by ";", a value holding ";", a double
//   quote or a line break in double quotes; UTF-8 with a byte-order mark;
// - DOCX and RTF: in the exact page layout, one section per sheet, the page header
//   and footer as text in the document's header and footer, pictures as PNG;
// - HTML: the sheets one after another, every object at its place on its sheet;
// - text: the rows as lines of characters, no frames or lines, empty lines and
//   empty columns dropped;
// - PNG: one picture per sheet.
// Every file is written under a temporary name and renamed when complete, so a
// failure never leaves half a file under the target name. Failures are reported
// through SYS_Error with a Slovak text; the result is then false.
class TSYS_ReportExport {
public:
  static bool Save(const TSYS_PreparedReport& report, TReportExportKind nKind, const QString& sFile);

  static bool SavePdf(const TSYS_PreparedReport& report, const QString& sFile);
  static bool SaveDocx(const TSYS_PreparedReport& report, const QString& sFile);
  static bool SaveRtf(const TSYS_PreparedReport& report, const QString& sFile);
  static bool SaveXlsx(const TSYS_PreparedReport& report, const QString& sFile);
  static bool SaveCsv(const TSYS_PreparedReport& report, const QString& sFile);
  static bool SaveHtml(const TSYS_PreparedReport& report, const QString& sFile);
  static bool SaveText(const TSYS_PreparedReport& report, const QString& sFile);
  // One sheet (0-based) under sFile, or with nSheet -1 every sheet: a report of one
  // sheet under sFile, of more as "<name>_<n>.<ext>" (n from 1). The files written
  // (none after a failure: those already written are removed).
  static QStringList SavePng(const TSYS_PreparedReport& report, const QString& sFile, int nSheet = -1,
                             int nDpi = 150);

  // The texts the CSV, XLSX and text exports lay out: rows of cells, a cell per
  // column (empty where the row has no text in that column).
  static QList<QStringList> Cells(const TSYS_PreparedReport& report);
  static QString PlainText(const TSYS_PreparedReport& report);
  static QString Html(const TSYS_PreparedReport& report, const QString& sTitle = QString());

  // Writes the PDF to sPdfFile and hands it to the mail program
  // ("<MailProgram> --attach <file>"), which opens a new message of the user's
  // mail client. False, with the reason reported, when either step fails.
  static bool SendMail(const TSYS_PreparedReport& report, const QString& sPdfFile);
  static QString MailProgram; // "xdg-email"; tests point it elsewhere

  // "pdf", "docx", "rtf", "xlsx", "csv", "html", "txt", "png".
  static QString Extension(TReportExportKind nKind);
  // The Slovak caption of the export in menus and file dialogs.
  static QString Caption(TReportExportKind nKind);
};
