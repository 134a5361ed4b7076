#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TREP_ParamForm;
class TScriptedPrompter;
class TSYS_ReportForm;
class TTempHome;

// A temporary folder for the templates, pictures and outputs of one test.
class TReportFolder {
public:
  QString File(const QString& sName) const { return dir.filePath(sName); }
  // Writes the text (UTF-8) and gives the file's path.
  QString Write(const QString& sName, const QString& sText) const;

private:
  QTemporaryDir dir;
};

// A PNG picture of one colour, as a firm's logo or signature is stored.
QByteArray PngOfColor(int nWidth, int nHeight, const QColor& color);
// The bytes of a file; empty when it cannot be read.
QByteArray FileContent(const QString& sFile);
// Runs an outside tool and gives what it wrote; fails the test when it cannot run or
// ends with an error.
QString RunTool(const QString& sProgram, const QStringList& aArgs);
// Empty when the XML file sSubor is valid against the schema sXsd of tests/xsd, else
// what xmllint says of it.
QString XsdError(const QString& sSubor, const QString& sXsd);
// Empty when aObsah is byte for byte the golden file sGolden (a path below the
// source tree, such as "tests/vat/golden/x.xml"), else where the bytes were put to
// be compared (or taken as the new golden file once looked at).
QString GoldenDiff(const QString& sGolden, const QByteArray& aObsah);
// The text of a PDF as pdftotext -layout gives it; nPage 0 for all pages.
QString PdfText(const QString& sPdf, int nPage = 0);
// One page (1-based) of a PDF rendered by pdftoppm.
QImage PdfPage(const QString& sPdf, int nPage, int nDpi);
// The cells of the first sheet of the workbook sXlsx that show more characters
// than their column is wide, each as "B7 '1 234 567,89' in 9.5": what a spreadsheet
// shows as "###" for a number. A text shows as its longest line, a number as its
// format writes it (thousands separated, with its decimals), a date as dd.mm.yyyy.
// Empty when everything fits; a column without a width counts as 8.43 characters.
QStringList XlsxCellsTooWide(const QString& sXlsx);

class TSYS_Report;
// The signature flags of a posting voucher's report (JE_PODPIS_ROZUCTOVAL,
// JE_PODPIS_KONTROLOVAL, JE_PODPIS_SCHVALIL) as digits, e.g. "110".
QString PodpisoveZnaky(TSYS_Report& report);

// The report of dialog f exported to sPdf through the report host, as the launcher
// runs it with "Tlač do PDF"; without sPdf no file is asked for.
void TlacDoPdf(TREP_ParamForm& f, TSYS_ReportForm& host, TScriptedPrompter& prompter, const QString& sPdf);
// The program folder with the source tree's report templates named by sVzor
// ("frx_faktura*.xml").
void SablonyZostav(const TTempHome& home, const QString& sVzor);
// The program folder with the files of the source tree's folder sPriecinok
// ("images") named by sVzor ("*_0518.jpg").
void SuboryProgramu(const TTempHome& home, const QString& sPriecinok, const QString& sVzor);
