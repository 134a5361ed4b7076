#include "support/ReportTools.h"

#include "support/ScriptedPrompter.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/REP_ParamForm.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

QByteArray PngOfColor(int nWidth, int nHeight, const QColor& color) {
  QImage image(nWidth, nHeight, QImage::Format_RGB32);
  image.fill(color);
  QByteArray a;
  QBuffer buffer(&a);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return a;
}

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

namespace {

QByteArray ZipEntry(QuaZip& zip, const QString& sName) {
  if (!zip.setCurrentFile(sName))
    return QByteArray();
  QuaZipFile f(&zip);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A number as a cell of format sFormat shows it: "#,##0.00" with a blank between
// the thousands, a date format as its ten characters, otherwise as written.
QString ShownNumber(const QString& sValue, const QString& sFormat) {
  if (sFormat.contains(QLatin1String("yy")))
    return QStringLiteral("dd.mm.yyyy");
  const int nDecimals = sFormat.contains(u'.') ? int(sFormat.size() - sFormat.lastIndexOf(u'.') - 1) : -1;
  if (nDecimals < 0)
    return sValue;
  const double n = sValue.toDouble();
  const QString s = QString::number(std::abs(n), 'f', nDecimals);
  QString sCele = s.left(nDecimals > 0 ? s.size() - nDecimals - 1 : s.size());
  if (sFormat.contains(u','))
    for (qsizetype i = sCele.size() - 3; i > 0; i -= 3)
      sCele.insert(i, u' ');
  return (n < 0 ? QStringLiteral("-") : QString()) + sCele + (nDecimals > 0 ? u',' + s.right(nDecimals) : QString());
}

} // namespace

QStringList XlsxCellsTooWide(const QString& sXlsx) {
  QuaZip zip(sXlsx);
  if (!zip.open(QuaZip::mdUnzip))
    return {QStringLiteral("not a workbook: ") + sXlsx};
  QStringList aShared;
  QXmlStreamReader s(ZipEntry(zip, QStringLiteral("xl/sharedStrings.xml")));
  while (!s.atEnd())
    if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("si"))
      aShared.append(s.readElementText(QXmlStreamReader::IncludeChildElements));
  // The number format of each cell style.
  QMap<int, QString> mFormaty{{0, QString()}, {2, QStringLiteral("0.00")}, {4, QStringLiteral("#,##0.00")},
                              {14, QStringLiteral("dd.mm.yy")}};
  QList<QString> aStyly;
  QXmlStreamReader st(ZipEntry(zip, QStringLiteral("xl/styles.xml")));
  bool bXfs = false;
  while (!st.atEnd()) {
    st.readNext();
    if (st.isStartElement() && st.name() == QLatin1String("numFmt"))
      mFormaty.insert(st.attributes().value(QLatin1String("numFmtId")).toInt(),
                      st.attributes().value(QLatin1String("formatCode")).toString());
    else if (st.name() == QLatin1String("cellXfs"))
      bXfs = st.isStartElement();
    else if (bXfs && st.isStartElement() && st.name() == QLatin1String("xf"))
      aStyly.append(mFormaty.value(st.attributes().value(QLatin1String("numFmtId")).toInt()));
  }
  QMap<int, double> mSirky;
  QStringList aPrilis;
  QXmlStreamReader r(ZipEntry(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
  QString sRef, sTyp;
  int nStl = 0, nStyl = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement())
      continue;
    const QXmlStreamAttributes a = r.attributes();
    if (r.name() == QLatin1String("col")) {
      for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
        mSirky.insert(c, a.value(QLatin1String("width")).toDouble());
    } else if (r.name() == QLatin1String("c")) {
      sRef = a.value(QLatin1String("r")).toString();
      sTyp = a.value(QLatin1String("t")).toString();
      nStyl = a.value(QLatin1String("s")).toInt();
      nStl = 0;
      for (QChar ch : sRef)
        if (ch.isLetter())
          nStl = nStl * 26 + (ch.unicode() - 'A' + 1);
    } else if (r.name() == QLatin1String("v")) {
      const QString v = r.readElementText();
      QString sUkazane = sTyp == QLatin1String("s") ? aShared.value(v.toInt()) : ShownNumber(v, aStyly.value(nStyl));
      qsizetype nZnakov = 0;
      for (const QString& sRiadok : sUkazane.split(u'\n'))
        nZnakov = std::max(nZnakov, sRiadok.size());
      const double nSirka = mSirky.value(nStl, 8.43);
      if (nZnakov > nSirka)
        aPrilis.append(QStringLiteral("%1 '%2' in %3").arg(sRef, sUkazane).arg(nSirka));
    }
  }
  if (r.hasError())
    aPrilis.append(QStringLiteral("sheet: ") + r.errorString());
  return aPrilis;
}

QString PodpisoveZnaky(TSYS_Report& report) {
  QString s;
  for (const char* v : {"JE_PODPIS_ROZUCTOVAL", "JE_PODPIS_KONTROLOVAL", "JE_PODPIS_SCHVALIL"})
    s += QString::number(report.Variable(QLatin1String(v)).toInt());
  return s;
}

void TlacDoPdf(TREP_ParamForm& f, TSYS_ReportForm& host, TScriptedPrompter& prompter, const QString& sPdf) {
  host.frmParam = &f;
  host.sExportName = f.FGetExportFileName();
  SYS_ReportForm = &host;
  if (!sPdf.isEmpty())
    prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  f.FRun();
  SYS_ReportForm = nullptr;
}

void SablonyZostav(const TTempHome& home, const QString& sVzor) { SuboryProgramu(home, QStringLiteral("reports"), sVzor); }

void SuboryProgramu(const TTempHome& home, const QString& sPriecinok, const QString& sVzor) {
  QDir().mkpath(home.File(sPriecinok));
  const QString sZdroj = SourceDir() + u'/' + sPriecinok + u'/';
  const QStringList aSubory = QDir(sZdroj).entryList({sVzor}, QDir::Files);
  ASSERT_FALSE(aSubory.isEmpty()) << sPriecinok.toStdString() << '/' << sVzor.toStdString();
  for (const QString& s : aSubory)
    ASSERT_TRUE(QFile::copy(sZdroj + s, home.File(sPriecinok + u'/' + s))) << s.toStdString();
}
