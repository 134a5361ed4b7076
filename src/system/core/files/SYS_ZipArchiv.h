#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

// ZIP archives that carry one file: written whole or not at all, and read back by the
// one member expected, so that no name inside an archive chooses where a file lands.
class TSYS_ZipArchiv {
public:
  // How far the member is: the bytes done and the member's uncompressed size.
  using TPriebeh = std::function<void(qint64 nHotovo, qint64 nVelkost)>;

  // Writes sArchiv holding the file sSubor as its only member, under its bare file
  // name, deflated. The archive is written under a temporary name and renamed at the
  // end, so that an older archive of that name stays until the new one is whole.
  // Raises EKolmar with the cause.
  static void Zapis(const QString& sArchiv, const QString& sSubor, const TPriebeh& fPriebeh = {});

  // Unpacks from sArchiv the member named sClen (a bare file name) into the file
  // sCiel, through a temporary name renamed at the end; no other member is written.
  // bCeleBezpecne: an archive with any member whose name holds "/", "\", ".." or a
  // drive is refused before anything is written; else such members are passed over.
  // A member larger than nMax bytes is refused. Raises EKolmar with the cause (an
  // archive without the member among them).
  static void Rozbal(const QString& sArchiv, const QString& sClen, const QString& sCiel, qint64 nMax,
                     bool bCeleBezpecne, const TPriebeh& fPriebeh = {});

  // A member's name that may be written into a folder: a bare file name.
  static bool ObycajneMeno(const QString& sMeno);
};
