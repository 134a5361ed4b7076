#pragma once
#include "system/core/files/SYS_ZipArchiv.h"

#include <QDateTime>
#include <QString>
#include <functional>

// The backup of the connected client database and the restore of a backup into a
// new client database, both administrative work of the logged-in user (a member of
// the administrators' role).
//
// A backup is a dump of the whole client database by pg_dump, in its custom format,
// into the dump folder ([System] BackupPath, else the program folder's "backup/"),
// one file per database, "kolmarx-<database>-eur.bkp", replaced by each backup: it
// is written under a temporary name and renamed once the dump succeeded, so that a
// failed dump never replaces the last good one. Only then is its time recorded as
// the client's last backup (datum_zalohy), which the year closings read before and
// after they offered a backup (the settings window's backup page, SYS_PonukaZalohy).
// A copy of it goes, as the only member of "kolmarx-<database>-eur.zip", into the
// folder for backup copies ([System] Zaloha) when one is set.
//
// A restore never overwrites: it goes only into a database that does not exist yet,
// made as a client database and dropped again when the restore fails. The client's
// restore takes the dump out of its ZIP copy, else the dump folder's dump, into
// "<database>_obnova_<yyyymmdd_hhmm>".
//
// The user's password reaches pg_dump and pg_restore in a password file of the
// user's own (mode 0600) named in their environment, never on a command line.
class TSYS_Zalohovanie {
public:
  // Makes a backup of the connected client database and, only when it was made,
  // records the time in its own transaction; then its ZIP copy, whose failure (or a
  // missing folder for it) is reported and leaves the backup standing. False after a
  // reported failure of the backup; datum_zalohy then stays.
  bool Zalohuj();
  // Restores the backup file sSubor into the new database sDatabaza. False after a
  // reported failure (among them a database of that name that exists already).
  bool Obnov(const QString& sSubor, const QString& sDatabaza);
  // The client's restore: the dump of database sDatabaza taken out of its ZIP copy
  // when a folder for copies is set and the copy is there, else the dump folder's
  // dump, restored into the new database DatabazaObnovy(sDatabaza, dCas). A copy
  // that is missing or cannot be unpacked is reported and the dump folder's dump
  // restored. False after a reported failure, nothing made then.
  bool ObnovKlienta(const QString& sDatabaza, const QDateTime& dCas);
  // The database the last ObnovKlienta made; empty before one.
  QString NovaDatabaza() const { return sNova; }

  // The file of the last backup Zalohuj made; empty before one.
  QString Subor() const { return sSubor; }
  // The position of the running step, 0 to 100 (-1: the step ended without it).
  std::function<void(int)> OnProgress;
  // The step that starts ("Vytvorenie zálohy (backup) ..." and the like).
  std::function<void(const QString&)> OnKrok;

  // The stored form of datum_zalohy, and its reading (invalid for a text that is
  // no date).
  static QString DatumText(const QDateTime& dValue);
  static QDateTime DatumHodnota(const QString& sText);
  // The last backup as the user reads it: the stored time, "nikdy" before the
  // first backup.
  static QString PoslednaZaloha(const QString& sDatumZalohy);

  // The folder of the dumps, with a trailing "/": [System] BackupPath as it stands
  // (a path ending without "/" gets one), else the program folder's "backup/".
  static QString AdresarZaloh();
  // The dump of database sDatabaza, its ZIP copy (bare file names) and the full
  // name of the copy in the folder for backup copies ('' when none is set).
  static QString SuborZalohy(const QString& sDatabaza);
  static QString SuborZipu(const QString& sDatabaza);
  static QString CestaZipu(const QString& sDatabaza);
  // The new database and the client a restore of database sDatabaza (of client
  // sKlient) at time dCas makes.
  static QString DatabazaObnovy(const QString& sDatabaza, const QDateTime& dCas);
  static QString KlientObnovy(const QString& sKlient, const QDateTime& dCas);
  // The share of an archive's member done, nHotovo of nVelkost bytes, in percent:
  // rounded half to even and held between 1 and 100; 100 for an empty member.
  static int PercentoZipu(qint64 nHotovo, qint64 nVelkost);

  // How long (ms) the reading of a backup before its restore may go without
  // writing a byte before it is ended as stuck in the file's damage.
  int nTicho = 60000;

private:
  // Writes the dump of database sDatabaza; reports its own failures through SYS_Error.
  bool Vytvor(const QString& sDatabaza);
  // The ZIP copy of the dump just made, when a folder for the copies is set.
  void Kopiruj(const QString& sDatabaza);
  // A step between a dump and its ZIP copy, told as sKrok: fPrenos with the progress
  // of the member. Its failure is reported with what is done instead (sInak); false then.
  bool Prenes(const QString& sKrok, const QString& sInak,
              const std::function<void(const TSYS_ZipArchiv::TPriebeh&)>& fPrenos);
  void Krok(const QString& sText) const;
  // Has pg_restore read the backup sZaloha with aArgs (its output in *pVystup when
  // given), ending it when it stops writing. A failure is reported as sChyba with
  // the file (%1) and the cause (%2); false then.
  bool Skontroluj(const QString& sZaloha, const QStringList& aArgs, const QString& sChyba, QByteArray* pVystup) const;
  void Progress(int nPos) const;

  QString sSubor;
  QString sNova;
};
