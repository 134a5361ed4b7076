#include "support/ReportTools.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "system/core/config/SYS_Registry.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

// A one-page invoice template with margins that differ on every side.
QString Template(const char* sOrientation) {
  return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<report>
  <variable name="CISLO"/>
  <page name="Page1" paper="A4" orientation="%1" margin-left="11" margin-top="13" margin-right="17" margin-bottom="19">
    <report-title name="Title" height="30">
      <text name="Nadpis" width="500" height="24" size="14">Faktúra [CISLO]</text>
    </report-title>
  </page>
</report>
)")
      .arg(QLatin1String(sOrientation));
}

// The host over a template in reports/ of a temporary program folder, with the
// per-user settings in a temporary folder of their own.
struct THost {
  TTempHome home;
  TScriptedPrompter prompter;
  QTemporaryDir settings;
  TSYS_ReportForm host;

  explicit THost(const char* sOrientation = "portrait") {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QDir(home.Path()).mkpath(QStringLiteral("reports"));
    QFile file(home.File(QStringLiteral("reports/frx_faktura.xml")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Template(sOrientation).toUtf8());
    file.close();
    host.LoadReport(QStringLiteral("faktura"));
    host.frxReport.SetVariable(QStringLiteral("CISLO"), QStringLiteral("FA0012"));
  }
  ~THost() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  TSYS_ReportPage& Page() const { return *host.frxReport.Pages().front(); }
};

} // namespace

// The margins given are those of the sheet in the printer: a landscape page takes the
// top margin as its left one and the left margin as its bottom one; a portrait page
// takes them as they are. The other margins stay.
TEST(SYS_ReportForm, PrintMarginsFollowTheOrientation) {
  struct TCase {
    const char* sOrientation;
    int pHore, pVlavo;
    double nLeft, nTop, nRight, nBottom;
  } const aCases[] = {
      {"landscape", 5, 12, 5, 13, 17, 12},
      {"portrait", 5, 12, 12, 5, 17, 19},
      {"landscape", 0, 30, 0, 13, 17, 30},
      {"portrait", 25, 0, 0, 25, 17, 19},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(std::string(c.sOrientation) + " " + std::to_string(c.pHore) + "/" + std::to_string(c.pVlavo));
    THost h(c.sOrientation);
    h.host.nTyp = 3;
    h.host.pParam.pHore = c.pHore;
    h.host.pParam.pVlavo = c.pVlavo;
    h.host.PrintReport();
    EXPECT_EQ(h.Page().MarginLeft, c.nLeft);
    EXPECT_EQ(h.Page().MarginTop, c.nTop);
    EXPECT_EQ(h.Page().MarginRight, c.nRight);
    EXPECT_EQ(h.Page().MarginBottom, c.nBottom);
  }
}

// Printer, copies and range go to the print job; the range 1 to 9999 prints all
// pages, any other is kept as given. The printer dialog is always shown.
TEST(SYS_ReportForm, PrintJobFromThePrintParameters) {
  struct TCase {
    int pOd, pDo;
    int nOd, nDo;
    bool bAll;
  } const aCases[] = {
      {1, 9999, 0, 0, true},
      {2, 9999, 2, 9999, false},
      {1, 3, 1, 3, false},
      {4, 4, 4, 4, false},
  };
  THost h;
  h.host.nTyp = 3;
  for (const TCase& c : aCases) {
    SCOPED_TRACE(std::to_string(c.pOd) + "-" + std::to_string(c.pDo));
    h.host.pParam.pOd = c.pOd;
    h.host.pParam.pDo = c.pDo;
    h.host.pParam.pPocet = c.pOd + 1;
    h.host.pParam.pPrinter = QStringLiteral("Kancelária 2");
    h.host.bPrintDialog = false;
    h.host.PrintReport();
    EXPECT_EQ(h.host.PrintJob.nOd, c.nOd);
    EXPECT_EQ(h.host.PrintJob.nDo, c.nDo);
    EXPECT_EQ(h.host.PrintJob.AllPages(), c.bAll);
    EXPECT_EQ(h.host.PrintJob.nPocet, c.pOd + 1);
    EXPECT_EQ(h.host.PrintJob.sPrinter, QStringLiteral("Kancelária 2"));
    EXPECT_TRUE(h.host.bPrintDialog);
  }
  EXPECT_FALSE(h.host.pPreview) << "no preview for an output other than the screen";
}

// The screen output prepares the report afresh and shows it in a preview window
// that prints with the job of the print parameters.
TEST(SYS_ReportForm, PreviewShowsTheReportPreparedAfresh) {
  THost h;
  h.host.nTyp = 1;
  h.host.pParam.pOd = 2;
  h.host.pParam.pDo = 5;
  h.host.PrintReport();
  ASSERT_TRUE(h.host.pPreview);
  EXPECT_TRUE(h.host.pPreview->isVisible());
  EXPECT_EQ(h.host.pPreview->PageCount(), 1);
  EXPECT_EQ(h.host.pPreview->Report().aSheets.at(0).aItems.at(0).sText, QStringLiteral("Faktúra FA0012"));
  EXPECT_EQ(h.host.pPreview->PrintJob().nOd, 2);
  EXPECT_EQ(h.host.pPreview->PrintJob().nDo, 5);

  h.host.frxReport.SetVariable(QStringLiteral("CISLO"), QStringLiteral("FA0013"));
  h.host.PrintReport();
  EXPECT_EQ(h.host.pPreview->Report().aSheets.at(0).aItems.at(0).sText, QStringLiteral("Faktúra FA0013"));
  h.host.pPreview->close();
}

namespace {

// A signing tool of the test: a bash script that writes its arguments, one a line,
// to args.txt beside itself, then runs sBody.
QString WriteSigner(const QTemporaryDir& dir, const QString& sBody) {
  const QString sPath = dir.filePath(QStringLiteral("pdfSigner"));
  QFile file(sPath);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QStringLiteral("#!/bin/bash\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n").toUtf8() +
             sBody.toUtf8() + "\n");
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return sPath;
}

// Copies the PDF and appends an incremental update with a signature dictionary.
const char* const sSigns =
    "[ \"$1\" = -S ] || exit 7\n"
    "cp -- \"$2\" \"$3\" || exit 8\n"
    "printf '\\n9 0 obj\\n<< /Type /Sig /Filter /Adobe.PPKLite /ByteRange [0 10 20 30] /Contents <00ff> >>\\n"
    "endobj\\n%%%%EOF\\n' >> \"$3\"";

} // namespace

// The signed PDF replaces the export only when the tool exits with 0 and writes a PDF
// with a signature; otherwise the unsigned export stays, no signed file is left and
// the user learns that the signed document was not made.
TEST(SYS_ReportForm, SignedPdfOnlyFromASuccessfulSigner) {
  const QString sNotSigned = QStringLiteral("Podpísaný PDF dokument nebol vytvorený !");
  struct TCase {
    const char* sCase;
    QString sBody;
    bool bSigned;
  } const aCases[] = {
      {"signs", QString::fromLatin1(sSigns), true},
      {"signs, but exits 1", QString::fromLatin1(sSigns) + QStringLiteral("\nexit 1"), false},
      {"times out",
       QStringLiteral("d=$(dirname \"$0\")\necho $$ > \"$d/pid.tmp\" && mv \"$d/pid.tmp\" \"$d/pid.txt\"\nexec sleep 30"),
       false},
      {"writes no signature", QStringLiteral("cp -- \"$2\" \"$3\"\necho '%% koniec' >> \"$3\""), false},
      {"writes nothing", QStringLiteral("exit 0"), false},
      {"signs in place, same size",
       QStringLiteral("cp -- \"$2\" \"$3\"\nprintf /ByteRange | dd of=\"$3\" bs=1 seek=9 conv=notrunc status=none"),
       false},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sCase);
    THost h;
    QTemporaryDir tools;
    TSYS_Registry::WriteString(TSYS_ReportForm::sSignerValue, WriteSigner(tools, c.sBody));
    h.host.nSignerTimeoutMs = 1500;
    // A folder and a name with blanks and an apostrophe reach the tool intact.
    QDir(h.home.Path()).mkpath(QStringLiteral("Moje faktúry"));
    const QString sPdf = h.home.File(QStringLiteral("Moje faktúry/FA 12 O'Brien.pdf"));
    const QString sSigned = h.home.File(QStringLiteral("Moje faktúry/FA 12 O'Brien_signed.pdf"));
    h.prompter.aSaveFiles = {sPdf};
    h.host.PDFAndSignReport();

    ASSERT_EQ(h.prompter.aMessages.size(), 1);
    EXPECT_EQ(FileContent(tools.filePath(QStringLiteral("args.txt"))),
              (QStringLiteral("-S\n") + sPdf + QLatin1Char('\n') + sSigned + QLatin1Char('\n')).toUtf8());
    EXPECT_FALSE(QFile::exists(sSigned));
    EXPECT_TRUE(PdfText(sPdf).contains(QStringLiteral("Faktúra FA0012")));
    EXPECT_EQ(FileContent(sPdf).contains("/ByteRange"), c.bSigned);
    if (c.bSigned) {
      EXPECT_EQ(h.prompter.aMessages[0].kind, TMsgKind::Info);
      EXPECT_EQ(h.prompter.aMessages[0].sText,
                QStringLiteral("PDF dokument s digitálnym podpisom bol vytvorený do adresára:\r\r") + sPdf);
    } else {
      EXPECT_EQ(h.prompter.aMessages[0].kind, TMsgKind::Fail);
      EXPECT_EQ(h.prompter.aMessages[0].sText, sNotSigned);
    }
    const QByteArray aPid = FileContent(tools.filePath(QStringLiteral("pid.txt"))).trimmed();
    EXPECT_EQ(aPid.isEmpty(), std::string(c.sCase) != "times out");
    if (!aPid.isEmpty()) {
      EXPECT_NE(::kill(aPid.toInt(), 0), 0) << "the timed-out tool was ended";
    }
  }
}

// Without a stored tool the user is asked for it; the file picked is stored and
// used by the next run without asking. Cancelling the question fails with the path
// that was looked for, and the unsigned export stays.
TEST(SYS_ReportForm, SignerPathAskedOnceAndStored) {
  THost h;
  QTemporaryDir tools;
  const QString sSigner = WriteSigner(tools, QString::fromLatin1(sSigns));
  TSYS_Registry::WriteString(TSYS_ReportForm::sSignerValue, QStringLiteral("   "));

  h.prompter.aSaveFiles = {h.home.File(QStringLiteral("a.pdf"))};
  h.prompter.aOpenFiles = {QString()};
  h.host.PDFAndSignReport();
  ASSERT_EQ(h.prompter.aMessages.size(), 1);
  EXPECT_EQ(h.prompter.aMessages[0].sText,
            QStringLiteral("Neexistujúca cesta pre pdfSigner.EXE !\r\r") + TSYS_ReportForm::sSignerDefault);
  EXPECT_TRUE(PdfText(h.home.File(QStringLiteral("a.pdf"))).contains(QStringLiteral("Faktúra FA0012")));

  h.prompter.aMessages.clear();
  h.prompter.aSaveFiles = {h.home.File(QStringLiteral("b.pdf"))};
  h.prompter.aOpenFiles = {sSigner};
  h.host.PDFAndSignReport();
  ASSERT_EQ(h.prompter.aMessages.size(), 1);
  EXPECT_EQ(h.prompter.aMessages[0].kind, TMsgKind::Info);
  EXPECT_EQ(TSYS_Registry::ReadString(TSYS_ReportForm::sSignerValue), sSigner);
  EXPECT_EQ(h.prompter.aOpenQuestions.size(), 2);

  h.prompter.aMessages.clear();
  h.prompter.aSaveFiles = {h.home.File(QStringLiteral("c.pdf"))};
  h.host.PDFAndSignReport();
  EXPECT_EQ(h.prompter.aOpenQuestions.size(), 2) << "the stored tool is used without asking";
  EXPECT_TRUE(FileContent(h.home.File(QStringLiteral("c.pdf"))).contains("/ByteRange"));
}

// A cancelled export ends without a message and without running the tool; a report
// that cannot be prepared is reported with the engine's own text and writes nothing.
TEST(SYS_ReportForm, CancelledOrFailedExportSignsNothing) {
  THost h;
  QTemporaryDir tools;
  TSYS_Registry::WriteString(TSYS_ReportForm::sSignerValue, WriteSigner(tools, QString::fromLatin1(sSigns)));
  h.prompter.aSaveFiles = {QString()};
  h.host.PDFAndSignReport();
  EXPECT_TRUE(h.prompter.aMessages.isEmpty());
  EXPECT_FALSE(QFile::exists(tools.filePath(QStringLiteral("args.txt"))));

  h.host.frxReport.Object(QStringLiteral("Nadpis")).Text = QStringLiteral("[NEZNAMA]");
  const QString sPdf = h.home.File(QStringLiteral("zla.pdf"));
  h.prompter.aSaveFiles = {sPdf};
  h.host.PDFAndSignReport();
  ASSERT_EQ(h.prompter.aMessages.size(), 1);
  EXPECT_EQ(h.prompter.aMessages[0].kind, TMsgKind::Fail);
  EXPECT_TRUE(h.prompter.aMessages[0].sText.startsWith(QStringLiteral("Šablóna frx_faktura.xml: objekt Nadpis")))
      << h.prompter.aMessages[0].sText.toStdString();
  EXPECT_FALSE(QFile::exists(sPdf));
  EXPECT_FALSE(QFile::exists(tools.filePath(QStringLiteral("args.txt"))));
}
