/*
 * Writes files so that the target name appears only once the bytes are complete, and turns
 * failures of the system and of the XML reader into Slovak messages carried by EKolmar. The
 * writers share one pattern: errno is cleared before each step, and on failure the exception is
 * built at once from errno or, where that is 0, from Qt's own text. WriteRawFile adds the folding
 * of the name to WriteFileWhole, while WriteNewFile goes its own way because it must not replace
 * anything. The XML functions build on each other, from the bare cause through the message with
 * its position to the exception.
 */
#include "system/core/files/SYS_FileRoutines.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUuid>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstdio>

QString FileErrorCause(int nErrno, const QString& sIne) {
  switch (nErrno) {
  case EACCES:
  case EPERM: return QStringLiteral("prístup bol odmietnutý");
  case ENOENT: return QStringLiteral("priečinok alebo súbor neexistuje");
  case ENOTDIR: return QStringLiteral("cesta nevedie do priečinka");
  case EISDIR: return QStringLiteral("je to priečinok");
  case EROFS: return QStringLiteral("disk je len na čítanie");
  case ENOSPC: return QStringLiteral("na disku nie je voľné miesto");
#ifdef EDQUOT
  // Compiled only where the platform defines this number.
  case EDQUOT: return QStringLiteral("prekročená kvóta disku");
#endif
  case ENAMETOOLONG: return QStringLiteral("názov je príliš dlhý");
  case EMFILE:
  case ENFILE: return QStringLiteral("otvorených súborov je príliš veľa");
  case EIO: return QStringLiteral("chyba vstupu a výstupu zariadenia");
  case ETXTBSY:
  case EBUSY: return QStringLiteral("súbor používa iný program");
  default: break;
  }
  return sIne;
}

namespace {

// The cause of the failure that file has just seen: the system's error number as
// the operation left it, else the file's own text.
QString Pricina(const QFileDevice& file, int nErrno) {
  // The number is shown when it has no text of its own, for example "chyba systému č. 5"; only a
  // zero errno falls back to the file's text.
  return FileErrorCause(nErrno, nErrno != 0 ? QStringLiteral("chyba systému č. %1").arg(nErrno) : file.errorString());
}

// The failure to create or to fill sPath, with the cause the last operation on
// file left in errno (read first, before anything can change it).
EKolmar Nevytvoreny(const QString& sPath, const QFileDevice& file) {
  const int nErrno = errno;
  // Both arguments go in with one call, so a "%2" occurring in the path is not taken for a
  // placeholder.
  return EKolmar(QStringLiteral("Súbor \"%1\" sa nedá vytvoriť: %2").arg(sPath, Pricina(file, nErrno)));
}
EKolmar Nezapisany(const QString& sPath, const QFileDevice& file) {
  const int nErrno = errno;
  return EKolmar(QStringLiteral("Do súboru \"%1\" sa nedá zapísať: %2").arg(sPath, Pricina(file, nErrno)));
}

} // namespace

void WriteFileWhole(const QString& sPath, const QByteArray& aData) {
  QSaveFile file(sPath);
  // Cleared so that a number left by some earlier call is not reported as the cause when Qt fails
  // without a system error.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly))
    throw Nevytvoreny(sPath, file);
  errno = 0;
  // After a short write commit is not reached, and the destructor of QSaveFile then discards the
  // temporary file and leaves the old one in place.
  if (file.write(aData) != aData.size() || !file.commit())
    throw Nezapisany(sPath, file);
}

void WriteRawFile(QString& sPath, const QByteArray& aData) {
  // Without a "/" lastIndexOf gives -1 and the name starts at 0, so the whole path is folded. For
  // "/x/a.xml" it starts at 3 and "/x/" stays as it is.
  const qsizetype nNazov = sPath.lastIndexOf(QLatin1Char('/')) + 1;
  // The caller's path changes before the write, so it holds the folded name even when the write
  // throws.
  sPath = sPath.left(nNazov) + StrToAscii(sPath.mid(nNazov));
  WriteFileWhole(sPath, aData);
}

bool WriteNewFile(const QString& sPath, const QByteArray& aData) {
  // Only an early way out; the rename below is what decides when another writer creates the file
  // in between.
  if (QFileInfo::exists(sPath))
    return false;
  QTemporaryFile file(sPath + QStringLiteral(".XXXXXX"));
  errno = 0;
  if (!file.open())
    throw Nevytvoreny(sPath, file);
  errno = 0;
  // The flush pushes buffered bytes out, so a full disk shows here and not after the file has its
  // final name.
  if (file.write(aData) != aData.size() || !file.flush())
    throw Nezapisany(sPath, file);
  file.close();
  // A rename never replaces an existing file: one made meanwhile stays as it is.
  if (!file.rename(sPath)) {
    // The name was taken between the first check and the rename: this counts as "already exists",
    // not as a failure, and the temporary file is removed by its destructor.
    if (QFileInfo::exists(sPath))
      return false;
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá vytvoriť: %2").arg(sPath, file.errorString()));
  }
  // The object now refers to the final name, and its destructor would otherwise delete the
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
  // Only a name is made: nothing is created or reserved on the disk.
  return GetTempDir() + QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128).toUpper()) +
         QStringLiteral(".sql");
}

QString XmlFaultText(const QXmlStreamReader& xml) {
  // Must precede the general test for a premature end, which an empty file meets too.
  if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && xml.characterOffset() == 0)
    return QStringLiteral("súbor je prázdny");
  if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
    return QStringLiteral("dokument sa končí predčasne, niektorý prvok nie je uzavretý");
  if (xml.error() == QXmlStreamReader::UnexpectedElementError)
    return QStringLiteral("prvok na tomto mieste nie je očakávaný");
  // The reader's texts are fixed sentences (English, or Qt's translation of them
  // where one is loaded); each is known by its sentence with the names left open.
  static const struct {
    const char* sVeta;
    const char* sSlovensky;
  } aChyby[] = {
      {"Opening and ending tag mismatch.", "koncová značka nezodpovedá začiatočnej"},
      {"Extra content at end of document.", "za koncom dokumentu nasleduje ďalší obsah"},
      {"XML declaration not at start of document.", "deklarácia XML nie je na začiatku súboru"},
      {"Encountered incorrectly encoded content.", "obsah nezodpovedá kódovaniu znakov súboru"},
      {"%1 is an invalid encoding name.", "neplatný názov kódovania znakov"},
      {"Encoding %1 is unsupported", "kódovanie znakov súboru nie je podporované"},
      {"Invalid XML character.", "neplatný znak"},
      {"Invalid character reference.", "neplatný odkaz na znak"},
      {"Namespace prefix '%1' not declared", "predpona menného priestoru nie je deklarovaná"},
      {"Illegal namespace declaration.", "neplatná deklarácia menného priestoru"},
      {"Attribute '%1' redefined.", "atribút je uvedený dvakrát"},
      {"Entity '%1' not declared.", "neznáma entita (znak \"&\" sa v texte zapisuje ako \"&amp;\")"},
      {"Invalid entity value.", "neplatná hodnota entity"},
      {"Reference to unparsed entity '%1'.", "nepovolený odkaz na entitu"},
      {"Reference to external entity '%1' in attribute value.", "nepovolený odkaz na entitu"},
      {"Sequence ']]>' not allowed in content.", "postupnosť \"]]>\" nie je v texte povolená"},
      {"Invalid XML version string.", "neplatná verzia XML"},
      {"Unsupported XML version.", "nepodporovaná verzia XML"},
      {"Standalone accepts only yes or no.", "neplatný údaj standalone v deklarácii XML"},
      {"The standalone pseudo attribute must appear after the encoding.", "neplatný údaj standalone v deklarácii XML"},
      {"Invalid attribute in XML declaration.", "neplatný atribút v deklarácii XML"},
      {"%1 is an invalid processing instruction name.", "neplatná inštrukcia na spracovanie"},
      {"Invalid processing instruction name.", "neplatná inštrukcia na spracovanie"},
      {"Start tag expected.", "očakáva sa začiatočná značka prvku"},
      {"Invalid XML name.", "neplatný názov prvku alebo atribútu"},
      {"Invalid document.", "neplatný dokument"},
      {"Expected character data.", "očakáva sa text"},
      {"Expected %1, but got '%2'.", "neočakávaný znak alebo text"},
      {"Unexpected '%1'.", "neočakávaný znak alebo text"},
  };
  const QString sText = xml.errorString();
  const auto zhoda = [&sText](const QString& sVeta) {
    // "Attribute '%1' redefined." is cut at the placeholder, its parts are escaped so that the
    // full stop stays literal, and they are joined as "^Attribute '.*' redefined\.$". Any name
    // then fits, even one with a line break.
    QStringList aCasti = sVeta.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString& sCast : aCasti)
      sCast = QRegularExpression::escape(sCast);
    return QRegularExpression(QLatin1Char('^') + aCasti.join(QStringLiteral(".*")) + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(sText)
        .hasMatch();
  };
  for (const auto& c : aChyby)
    if (zhoda(QString::fromUtf8(c.sVeta)) || zhoda(QCoreApplication::translate("QXmlStream", c.sVeta)))
      return QString::fromUtf8(c.sSlovensky);
  // Reached for any sentence not in the table, and also when the reader has no error at all, so
  // callers test hasError first, as CheckXmlFile does.
  return QStringLiteral("dokument nie je správne utvorený XML");
}

QString XmlErrorText(const QXmlStreamReader& xml, const QString& sKde) {
  return QStringLiteral("Chyba %1 na riadku %2, stĺpec %3: %4")
      .arg(sKde, QString::number(xml.lineNumber()), QString::number(xml.columnNumber()), XmlFaultText(xml));
}

void CheckXmlFile(const QXmlStreamReader& xml, const QString& sSubor) {
  if (xml.hasError())
    throw EKolmar(XmlErrorText(xml, QStringLiteral("v súbore")) + QStringLiteral("\r\rSúbor: \"%1\"").arg(sSubor));
}

bool RenameReplacing(const QString& sFrom, const QString& sTo) {
  // std::rename is used because QFile::rename refuses to replace an existing file.
  return std::rename(QFile::encodeName(sFrom).constData(), QFile::encodeName(sTo).constData()) == 0;
}
