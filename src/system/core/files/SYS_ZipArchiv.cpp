/*
 * Packs one file into a ZIP archive and unpacks one named member, both in chunks so that file size
 * does not decide memory use. Each direction writes to a temporary file and puts it in place as
 * the last step, after the closing calls have reported no error. Any failure before that raises
 * EKolmar and leaves the target as it was. Progress is reported after each chunk.
 */
#include "system/core/files/SYS_ZipArchiv.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

// One mebibyte per read, which is also the step of the progress reports.
constexpr qint64 nKus = qint64(1) << 20;

} // namespace

// The two dots are refused anywhere in the name, so "a..b.xml" fails as well as "../b.xml".
bool TSYS_ZipArchiv::ObycajneMeno(const QString& s) {
  return !s.isEmpty() && !s.contains(QLatin1Char('/')) && !s.contains(QLatin1Char('\\')) &&
         !s.contains(QLatin1String("..")) && !s.contains(QLatin1Char(':'));
}

void TSYS_ZipArchiv::Zapis(const QString& sArchiv, const QString& sSubor, const TPriebeh& fPriebeh) {
  QFile zdroj(sSubor);
  if (!zdroj.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá otvoriť: %2").arg(sSubor, zdroj.errorString()));
  const qint64 nVelkost = zdroj.size();
  // A name of its own beside the archive (readable by the user alone), renamed at
  // the end; QuaZip closes the file it wrote when it closes the archive.
  QTemporaryFile docasny(sArchiv + QStringLiteral(".XXXXXX"));
  // Cleared first, so that a value left by an earlier call is not taken for the cause; it is saved
  // right after the failure because later calls may change it.
  errno = 0;
  if (!docasny.open()) {
    const int nErrno = errno;
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá vytvoriť: %2").arg(sArchiv, FileErrorCause(nErrno, docasny.errorString())));
  }
  {
    QuaZip zip(&docasny);
    // From 4294967295 bytes up the 32-bit size fields no longer suffice, that value itself being
    // the ZIP64 marker. The choice must be made before the member is opened.
    zip.setZip64Enabled(nVelkost >= 0xFFFFFFFFLL);
    if (!zip.open(QuaZip::mdCreate))
      throw EKolmar(QStringLiteral("Archív \"%1\" sa nedá vytvoriť (chyba %2) !").arg(sArchiv).arg(zip.getZipError()));
    QuaZipFile clen(&zip);
    const QString sMeno = QFileInfo(sSubor).fileName();
    if (!clen.open(QIODevice::WriteOnly, QuaZipNewInfo(sMeno, sSubor), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
      throw EKolmar(QStringLiteral("Do archívu \"%1\" sa nedá zapísať (chyba %2) !").arg(sArchiv).arg(clen.getZipError()));
    qint64 nHotovo = 0;
    while (!zdroj.atEnd()) {
      const QByteArray a = zdroj.read(nKus);
      // An empty chunk counts as a failure only together with an error of the source file.
      if (a.isEmpty() && zdroj.error() != QFileDevice::NoError)
        throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá prečítať: %2").arg(sSubor, zdroj.errorString()));
      if (clen.write(a) != a.size())
        throw EKolmar(QStringLiteral("Do archívu \"%1\" sa nedá zapísať: %2").arg(sArchiv, docasny.errorString()));
      nHotovo += a.size();
      if (fPriebeh)
        fPriebeh(nHotovo, nVelkost);
    }
    // An empty file never enters the loop, so its single progress call is made here.
    if (nVelkost == 0 && fPriebeh)
      fPriebeh(0, 0);
    clen.close();
    zip.close();
    // Closing writes the remaining compressed data and the central directory, so a full disk may
    // show up only now; the member's own error is preferred in the message.
    if (clen.getZipError() != 0 || zip.getZipError() != 0)
      throw EKolmar(QStringLiteral("Do archívu \"%1\" sa nedá zapísať (chyba %2) !")
                        .arg(sArchiv)
                        .arg(clen.getZipError() != 0 ? clen.getZipError() : zip.getZipError()));
  }
  if (!RenameReplacing(docasny.fileName(), sArchiv))
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá vytvoriť: %2").arg(sArchiv, FileErrorCause(errno, QString())));
  // Until this line any exception lets the destructor delete the temporary file.
  docasny.setAutoRemove(false);
}

void TSYS_ZipArchiv::Rozbal(const QString& sArchiv, const QString& sClen, const QString& sCiel, qint64 nMax,
                            bool bCeleBezpecne, const TPriebeh& fPriebeh) {
  QuaZip zip(sArchiv);
  if (!zip.open(QuaZip::mdUnzip))
    throw EKolmar(QStringLiteral("Archív sa nedá otvoriť (%1) !").arg(zip.getZipError()));
  // A separate pass over all names, finished before the target is opened, so a bad name behind the
  // wanted member still stops the unpacking.
  if (bCeleBezpecne)
    for (bool b = zip.goToFirstFile(); b; b = zip.goToNextFile())
      if (!ObycajneMeno(zip.getCurrentFileName()))
        throw EKolmar(QStringLiteral("Archív obsahuje nepovolený názov súboru \"%1\" !").arg(zip.getCurrentFileName()));
  for (bool b = zip.goToFirstFile(); b; b = zip.goToNextFile()) {
    // Only the expected member, by its plain name, ever leaves the archive.
    const QString sMeno = zip.getCurrentFileName();
    if (!ObycajneMeno(sMeno) || sMeno != sClen)
      continue;
    QuaZipFileInfo64 info;
    // This tests the size the archive declares, which saves unpacking a member that is too large;
    // the loop below counts the bytes that really come out.
    if (!zip.getCurrentFileInfo(&info) || info.uncompressedSize > quint64(nMax))
      throw EKolmar(QStringLiteral("Súbor %1 v archíve je príliš veľký !").arg(sClen));
    QuaZipFile clen(&zip);
    if (!clen.open(QIODevice::ReadOnly))
      throw EKolmar(QStringLiteral("Súbor %1 sa nedá z archívu prečítať !").arg(sClen));
    // Without commit() QSaveFile discards what was written, so each throw below keeps an existing
    // sCiel.
    QSaveFile ciel(sCiel);
    if (!ciel.open(QIODevice::WriteOnly))
      throw EKolmar(ciel.errorString());
    qint64 nSpolu = 0;
    while (!clen.atEnd()) {
      const QByteArray a = clen.read(nKus);
      nSpolu += a.size();
      if (a.isEmpty() && clen.getZipError() != 0)
        throw EKolmar(QStringLiteral("Súbor %1 sa nedá z archívu prečítať !").arg(sClen));
      // Tested before the chunk is written, so no more than nMax bytes reach the temporary file.
      if (nSpolu > nMax)
        throw EKolmar(QStringLiteral("Súbor %1 v archíve je príliš veľký !").arg(sClen));
      if (ciel.write(a) != a.size())
        throw EKolmar(ciel.errorString());
      if (fPriebeh)
        fPriebeh(nSpolu, qint64(info.uncompressedSize));
      // An empty read without an error ends the loop even if atEnd() has not turned true, which
      // would otherwise spin forever.
      if (a.isEmpty())
        break;
    }
    // The checksum of a fully read member is compared on closing, so this has to come before
    // commit().
    clen.close();
    if (clen.getZipError() != 0)
      throw EKolmar(QStringLiteral("Súbor %1 v archíve je poškodený !").arg(sClen));
    if (!ciel.commit())
      throw EKolmar(ciel.errorString());
    // The first member of that name is taken; a duplicate later in the archive is not looked at.
    return;
  }
  throw EKolmar(QStringLiteral("Archív neobsahuje súbor %1 !").arg(sClen));
}
