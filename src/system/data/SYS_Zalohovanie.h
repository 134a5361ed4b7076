#pragma once
#include <QDateTime>
#include <QString>

// The backup of the connected client database. The administration subsystem makes
// the backup itself (Vytvor); what every backup shares is kept here: a backup that
// was made is recorded as the client's last backup (datum_zalohy), which the
// year closings read before and after they offered a backup (the settings window's
// backup page, SYS_PonukaZalohy).
class TSYS_Zalohovanie {
public:
  virtual ~TSYS_Zalohovanie() = default;
  // Makes a backup and, only when it was made, records the time in its own
  // transaction. False after a reported failure; datum_zalohy then stays.
  bool Zalohuj();

  // The stored form of datum_zalohy, and its reading (invalid for a text that is
  // no date).
  static QString DatumText(const QDateTime& dValue);
  static QDateTime DatumHodnota(const QString& sText);

protected:
  // Writes the backup of the connected client database; reports its own failures
  // through SYS_Error and answers false when no backup was made.
  virtual bool Vytvor() = 0;
};
