#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// The backup of the connected client database and the restore of a backup into a
// new client database, both administrative work of the logged-in user (a member of
// the administrators' role).
//
// A backup is a dump of the whole client database by pg_dump, in its custom format,
// into the backup folder ([System] Zaloha): written under a temporary name and
// renamed once the dump succeeded, so that a failed dump never leaves a file that
// looks like a backup. Only then is its time recorded as the client's last backup
// (datum_zalohy), which the year closings read before and after they offered a
// backup (the settings window's backup page, SYS_PonukaZalohy). A restore goes only
// into a database that does not exist yet; it is made as a client database and
// dropped again when the restore fails.
//
// The user's password reaches pg_dump and pg_restore in a password file of the
// user's own (mode 0600) named in their environment, never on a command line.
class TSYS_Zalohovanie {
public:
  // Makes a backup and, only when it was made, records the time in its own
  // transaction. False after a reported failure; datum_zalohy then stays.
  bool Zalohuj();
  // Restores the backup file sSubor into the new database sDatabaza. False after a
  // reported failure (among them a database of that name that exists already).
  bool Obnov(const QString& sSubor, const QString& sDatabaza);

  // The file of the last backup Zalohuj made; empty before one.
  QString Subor() const { return sSubor; }
  // The position of the running backup or restore, 0 to 100.
  std::function<void(int)> OnProgress;

  // The stored form of datum_zalohy, and its reading (invalid for a text that is
  // no date).
  static QString DatumText(const QDateTime& dValue);
  static QDateTime DatumHodnota(const QString& sText);
  // The last backup as the user reads it: the stored time, "nikdy" before the
  // first backup.
  static QString PoslednaZaloha(const QString& sDatumZalohy);

private:
  // Writes the backup; reports its own failures through SYS_Error.
  bool Vytvor();
  void Progress(int nPos) const;

  QString sSubor;
};
