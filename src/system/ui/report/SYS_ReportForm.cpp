/*
 * Keeps one report engine for the run and turns the loaded template into a preview window, a print
 * job or a signed PDF. LoadReport has to come first and the launcher fills the parameters;
 * PrintReport then writes them into the first page and the job before it prepares anything. The
 * preview gets the prepared sheets by move and a copy of the data, so it can outlive the dialog
 * that started it. On the PDF path ExportPdf feeds SignPdf, which asks SignerPath for the tool,
 * and failures climb as exceptions to PDFAndSignReport.
 */
#include "system/ui/report/SYS_ReportForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_Process.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/config/SYS_Registry.h"
#include "system/report/SYS_ReportDesignData.h"
#include "system/ui/report/SYS_ReportDesigner.h"
#include "system/ui/report/SYS_ReportExtraFunctions.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

TSYS_ReportForm* SYS_ReportForm = nullptr;

const QString TSYS_ReportForm::sSignerValue = QStringLiteral("pdfSigner");
const QString TSYS_ReportForm::sSignerDefault = QStringLiteral("/opt/pdfsigner/pdfSigner");

namespace {
// A signed PDF: a PDF file whose content has a signature dictionary or the byte range
// a signature covers.
bool IsSignedPdf(const QString& sFile) {
  QFile file(sFile);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  // The marks can stand anywhere in a PDF, so the whole content is read and searched, with both
  // spellings of the type entry accepted.
  const QByteArray a = file.readAll();
  return a.startsWith("%PDF-") && (a.contains("/ByteRange") || a.contains("/Type /Sig") || a.contains("/Type/Sig"));
}
} // namespace

TSYS_ReportForm::TSYS_ReportForm() { RegisterExtraFunctions(); }

void TSYS_ReportForm::LoadReport(const QString& sName) {
  // No separator is put after sExePath, so it has to end with one.
  frxReport.LoadFromFile(SYS_Global->sExePath + QStringLiteral("reports/frx_") + sName + QStringLiteral(".xml"));
}

void TSYS_ReportForm::PrintReport() {
  // Must run before Prepare, which builds the sheets from the page whose margins are set here.
  ApplyPrintParams();
  // With nTyp 3 neither branch runs; the PDF comes from ExportPdf or PDFAndSignReport.
  if (nTyp == 1) {
    TSYS_PreparedReport prepared = frxReport.Prepare();
    pPreview = new TSYS_ReportPreview;
    // The window deletes itself on closing, and the QPointer then turns null by itself.
    pPreview->setAttribute(Qt::WA_DeleteOnClose);
    pPreview->setWindowTitle(QStringLiteral("Náhľad zostavy"));
    pPreview->SetPrintJob(PrintJob);
    pPreview->SetExportName(sExportName);
    // An empty function would throw when called, so it is not connected. The connection holds its
    // own copy, and the launcher may clear OnClickObject while the preview stays open.
    if (OnClickObject)
      QObject::connect(pPreview, &TSYS_ReportPreview::ObjectClicked, pPreview, OnClickObject);
    pPreview->SetReport(std::move(prepared));
    // The data are copied now: the dialog that owns the datasets may close before
    // the edit button is pressed.
    auto pData = std::make_shared<const TSYS_ReportDesignData>(frxReport);
    // The path is worked out now, because the shared engine may hold another template by the time
    // the edit button is pressed.
    const QString sTemplate = QDir(frxReport.Folder()).filePath(frxReport.TemplateName());
    pPreview->SetEditor([this, sTemplate, pData] { OpenDesigner(sTemplate, pData); });
    pPreview->show();
  } else if (nTyp == 2)
    TSYS_ReportPrinter::Print(frxReport.Prepare(), PrintJob, bPrintDialog);
}

TSYS_ReportDesigner* TSYS_ReportForm::OpenDesigner(const QString& sTemplate,
                                                   std::shared_ptr<const TSYS_ReportDesignData> pData) {
  auto* pDesigner = new TSYS_ReportDesigner;
  pDesigner->setAttribute(Qt::WA_DeleteOnClose);
  pDesigner->IsAdministrator = IsAdministrator;
  // The window has not been shown yet, so no close event would delete it; a failed opening has to
  // delete it here.
  if (!pDesigner->Open(sTemplate)) {
    delete pDesigner;
    return nullptr;
  }
  pDesigner->SetData(std::move(pData));
  pDesigner->show();
  return pDesigner;
}

void TSYS_ReportForm::ApplyPrintParams() {
  if (!frxReport.Pages().empty()) {
    // The margins given are those of the sheet as it goes through the printer: a
    // landscape sheet goes in turned, its left edge first.
    TSYS_ReportPage& page = *frxReport.Pages().front();
    // With pHore 10 and pVlavo 5, a landscape page gets left 10 and bottom 5, an upright one top
    // 10 and left 5. The other margins keep the template's values.
    if (page.Orientation == QPageLayout::Landscape) {
      page.MarginLeft = pParam.pHore;
      page.MarginBottom = pParam.pVlavo;
    } else {
      page.MarginTop = pParam.pHore;
      page.MarginLeft = pParam.pVlavo;
    }
  }
  bPrintDialog = true;
  // A fresh job, so that a page range from an earlier run does not carry over when this one prints
  // all pages.
  PrintJob = TSYS_PrintJob{};
  PrintJob.sPrinter = pParam.pPrinter;
  PrintJob.nPocet = pParam.pPocet;
  if (pParam.pOd != 1 || pParam.pDo != 9999) {
    PrintJob.nOd = pParam.pOd;
    PrintJob.nDo = pParam.pDo;
  }
}

QString TSYS_ReportForm::ExportPdf() {
  const QString sPdf = SYS_Prompter().SaveFileName(QStringLiteral("Export do PDF"), sExportName + QStringLiteral(".pdf"),
                                                   QStringLiteral("PDF súbory *.pdf|*.pdf"), QStringLiteral("pdf"));
  if (!sPdf.isEmpty())
    frxReport.ExportPdf(sPdf);
  return sPdf;
}

void TSYS_ReportForm::PDFAndSignReport() {
  try {
    const QString sPdf = ExportPdf();
    if (sPdf.isEmpty())
      return;
    SignPdf(QFileInfo(sPdf).absoluteFilePath());
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

// Tries the stored path, then the default, then the user's choice. The path is stored after it has
// proved to be a file, so a cancelled search leaves the registry as it was.
QString TSYS_ReportForm::SignerPath() const {
  QString sPath = TSYS_Registry::ReadString(sSignerValue).trimmed();
  if (sPath.isEmpty())
    sPath = sSignerDefault;
  if (!QFileInfo(sPath).isFile()) {
    const QString sPicked = SYS_Prompter().OpenFileName(
        QStringLiteral("Vyhľadávanie súboru pdfSigner pre podpisovanie PDF"), sPath,
        QStringLiteral("Program pdfSigner|pdfSigner*"));
    if (!sPicked.isEmpty())
      sPath = sPicked;
  }
  if (!QFileInfo(sPath).isFile())
    throw EKolmar(QStringLiteral("Neexistujúca cesta pre pdfSigner.EXE !\r\r") + sPath);
  TSYS_Registry::WriteString(sSignerValue, sPath);
  return sPath;
}

void TSYS_ReportForm::SignPdf(const QString& sPdf) const {
  // The last four characters, ".pdf", give way to the new ending: "list.pdf" becomes
  // "list_signed.pdf" in the same folder, which lets a plain rename replace the original later.
  const QString sSigned = QFileInfo(sPdf).absolutePath() + QLatin1Char('/') + QFileInfo(sPdf).fileName().chopped(4) +
                          QStringLiteral("_signed.pdf");
  // Only our own child is ended when the tool does not finish in time.
  const bool bDone = ExecAndWait(SignerPath(), {QStringLiteral("-S"), sPdf, sSigned}, nSignerTimeoutMs);
  // The tool's result is judged by its file: not empty, of another size than the input, and with
  // the marks of a signature.
  if (bDone && GetFileSizeByName(sSigned) > 0 && GetFileSizeByName(sSigned) != GetFileSizeByName(sPdf) &&
      IsSignedPdf(sSigned)) {
    // One rename replaces the unsigned file, so no moment is left without either.
    if (std::rename(QFile::encodeName(sSigned).constData(), QFile::encodeName(sPdf).constData()) != 0)
      throw EKolmar(QStringLiteral("Podpísaný PDF dokument nebol vytvorený !"));
    SYS_Error->SetInfo(QStringLiteral("PDF dokument s digitálnym podpisom bol vytvorený do adresára:\r\r") + sPdf);
    return;
  }
  // Whatever the tool left is removed, and the exported PDF stays as it was.
  QFile::remove(sSigned);
  throw EKolmar(QStringLiteral("Podpísaný PDF dokument nebol vytvorený !"));
}
