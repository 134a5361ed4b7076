#pragma once
#include "system/core/text/SYS_GridTypes.h"

#include <QString>

// File exports of an overview grid: every row of the table as it is given (groups
// expanded, group rows, group footers and the footer), with a header row of the
// column captions.
//
// sExt chooses the format:
// - "xls": an Excel workbook in the XLSX format (one sheet); values that are
//   numbers are written as numbers, amounts with two decimals, dates as dates;
//   each column is as wide as the longest value it shows, its caption included;
// - "csv": plain text in UTF-8, one line per row ending in CR LF, "|" written
//   before each value and nothing after it; a value that holds "|", a double
//   quote, CR or LF is put in double quotes with its double quotes doubled, so
//   every line still splits into its values;
// - "html": a table, texts escaped, line breaks kept;
// - "xml": the columns and the rows as elements, texts escaped.
// Characters that XML cannot hold (control characters other than tab, CR and LF)
// are left out of the HTML and XML files.
//
// The file is written under a temporary name in the target folder and renamed at
// the end, so a failure leaves neither half a file nor a lost old one. An
// unsupported extension and every failure are reported through SYS_Error; false
// when nothing was written.
bool ExportGrid(const TSYS_ExportTable& table, const QString& sPath, const QString& sExt);

// The extension of the file ExportGrid writes for sExt: "xlsx" for "xls", else sExt.
QString ExportFileExtension(const QString& sExt);
