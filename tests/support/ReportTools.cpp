#include "support/ReportTools.h"

#include "support/SourceDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

QString TReportFolder::Write(const QString& sName, const QString& sText) const {
  QFile file(File(sName));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << sName.toStdString();
  file.write(sText.toUtf8());
  return file.fileName();
}

QByteArray FileContent(const QString& sFile) {
  QFile file(sFile);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString RunTool(const QString& sProgram, const QStringList& aArgs) {
  QProcess process;
  process.start(sProgram, aArgs);
  const bool bDone = process.waitForFinished(60000);
  EXPECT_TRUE(bDone && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
      << sProgram.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString XsdError(const QString& sSubor, const QString& sXsd) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                            SourceDir() + QStringLiteral("/tests/xsd/") + sXsd, sSubor});
  if (!process.waitForFinished(60000))
    return QStringLiteral("xmllint did not finish");
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? QString()
                                                                                 : QString::fromUtf8(process.readAll());
}

QString GoldenDiff(const QString& sGolden, const QByteArray& aObsah) {
  QFile golden(SourceDir() + u'/' + sGolden);
  if (golden.open(QIODevice::ReadOnly) && golden.readAll() == aObsah)
    return {};
  QFile vystup(QDir::temp().filePath(QStringLiteral("kolmarx-") + QFileInfo(sGolden).fileName()));
  if (vystup.open(QIODevice::WriteOnly))
    vystup.write(aObsah);
  return QStringLiteral("differs from %1; the bytes written are in %2").arg(sGolden, vystup.fileName());
}

QString PdfText(const QString& sPdf, int nPage) {
  QStringList aArgs{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
  if (nPage > 0)
    aArgs << QStringLiteral("-f") << QString::number(nPage) << QStringLiteral("-l") << QString::number(nPage);
  return RunTool(QStringLiteral("pdftotext"), aArgs << sPdf << QStringLiteral("-"));
}

QImage PdfPage(const QString& sPdf, int nPage, int nDpi) {
  const QString sBase = sPdf + QStringLiteral("-page%1").arg(nPage);
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(nDpi),
                                       QStringLiteral("-f"), QString::number(nPage), QStringLiteral("-l"),
                                       QString::number(nPage), QStringLiteral("-singlefile"), sPdf, sBase});
  return QImage(sBase + QStringLiteral(".png"));
}
