/*
 * Writes files through a temporary name, so that a reader never meets a half-written one, and
 * supplies temporary paths and the error texts for broken XML. WriteRawFile replaces an existing
 * target, while WriteNewFile gives way to it. Failures of writing and XML faults leave as EKolmar.
 */
#include "system/core/SYS_FileRoutines.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_ExportRoutines.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUuid>
#include <QXmlStreamReader>

void WriteRawFile(QString& sPath, const QByteArray& aData) {
  // Without a slash lastIndexOf gives -1, so nNazov is 0 and the whole path counts as the name.
  // For "/tmp/a.xml" it is 5. The caller's path is changed before the file is opened, so it stays
  // changed even when a raise follows.
  const qsizetype nNazov = sPath.lastIndexOf(QLatin1Char('/')) + 1;
  sPath = sPath.left(nNazov) + StrToAscii(sPath.mid(nNazov));
  QSaveFile file(sPath);
  if (!file.open(QIODevice::WriteOnly))
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá vytvoriť: %2").arg(sPath, file.errorString()));
  if (file.write(aData) != aData.size() || !file.commit())
    throw EKolmar(QStringLiteral("Do súboru \"%1\" sa nedá zapísať: %2").arg(sPath, file.errorString()));
}

bool WriteNewFile(const QString& sPath, const QByteArray& aData) {
  if (QFileInfo::exists(sPath))
    return false;
  QTemporaryFile file(sPath + QStringLiteral(".XXXXXX"));
  if (!file.open())
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá vytvoriť: %2").arg(sPath, file.errorString()));
  // Flushing brings out a write error, such as a full disk, before the file gets its final name.
  if (file.write(aData) != aData.size() || !file.flush())
    throw EKolmar(QStringLiteral("Do súboru \"%1\" sa nedá zapísať: %2").arg(sPath, file.errorString()));
  file.close();
  // A rename never replaces an existing file: one made meanwhile stays as it is.
  if (!file.rename(sPath)) {
    // Tells a lost race with another writer from a real failure; either way the temporary file is
    // still removed automatically.
    if (QFileInfo::exists(sPath))
      return false;
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá vytvoriť: %2").arg(sPath, file.errorString()));
  }
  // After the rename the object stands for sPath itself, and its destructor would delete the
  // finished file.
  file.setAutoRemove(false);
  return true;
}

qint64 GetFileSizeByName(const QString& sPath) {
  const QFileInfo info(sPath);
  // A folder also gives -1; an empty file gives 0.
  return info.isFile() ? info.size() : -1;
}

QString GetTempDir() { return QDir::tempPath() + QLatin1Char('/'); }

QString GetTempSqlFileName() {
  return GetTempDir() + QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128).toUpper()) +
         QStringLiteral(".sql");
}

QString XmlErrorText(const QXmlStreamReader& xml, const QString& sZdroj) {
  return XmlErrorText(sZdroj, xml.lineNumber(), xml.columnNumber(), xml.errorString());
}

QString XmlErrorText(const QString& sZdroj, qint64 nRiadok, qint64 nStlpec, const QString& sDetail) {
  // The three-argument arg replaces in one pass, so a "%2" inside a file name is left alone.
  return FailText(QStringLiteral("%1 nie je platný XML dokument (riadok %2, stĺpec %3) !")
                      .arg(sZdroj, QString::number(nRiadok), QString::number(nStlpec)),
                  sDetail);
}

void CheckXmlFile(const QXmlStreamReader& xml, const QString& sSubor) {
  if (xml.hasError())
    throw EKolmar(XmlErrorText(xml, QStringLiteral("Súbor \"%1\"").arg(sSubor)));
}
