/*
 * Holds the session object's conversions of version numbers, its forwarding of progress to the
 * status-bar panel, its settings from the ini file and the VAT rate table. The settings are not
 * cached: each getter opens the ini file anew, so a changed value is seen at the next call. Two
 * getters also write, putting an entry into the file when they find none.
 */
#include "system/core/runtime/SYS_Global.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_ProgressPanel.h"

TSYS_Global* SYS_Global = nullptr;

// Works on the decimal digits: 40500 becomes "4.05.00" and 120317 becomes "12.03.17". A number of
// fewer than five digits has no major part and is returned undivided.
QString TSYS_Global::IntToVersion(int pVer) {
  const QString s = QString::number(pVer);
  const int nLen = int(s.size());
  if (nLen < 5)
    return s;
  // The last four digits are the minor and the patch number; what stands before is the major.
  return s.left(nLen - 4) + QLatin1Char('.') + s.mid(nLen - 4, 2) + QLatin1Char('.') + s.right(2);
}

int TSYS_Global::VersionToInt(const QString& pVer) {
  QString s = pVer;
  // A four-character text such as "4.05" lacks the patch number; with ".00" added it gives 40500,
  // the same as "4.05.00". Without this it would give 405 and compare as far older.
  if (s.size() == 4)
    s += QStringLiteral(".00");
  s.remove(QLatin1Char('.'));
  bool bOk = false;
  const int n = s.trimmed().toInt(&bOk);
  if (!bOk)
    throw EKolmar(QStringLiteral("'%1' nie je platné celé číslo").arg(pVer));
  return n;
}

void TSYS_Global::BeginProgress(int nMax) {
  if (pProgress)
    pProgress->BeginProgress(nMax);
}

void TSYS_Global::SetPosition(int nPos) {
  if (pProgress)
    pProgress->SetPosition(nPos);
}

void TSYS_Global::EndProgress() {
  if (pProgress)
    pProgress->EndProgress();
}

QString TSYS_Global::GetServer() const {
  const TIniFile ini(IniPath());
  const QString sServer = ini.ReadString(Ini::System, Ini::Server, QString());
  if (!sServer.isEmpty())
    return sServer;
  // Written back so that the file shows the server in use and the next read finds it.
  ini.WriteString(Ini::System, Ini::Server, Ini::ServerDefault);
  return Ini::ServerDefault;
}

void TSYS_Global::SetServer(const QString& sServer) const {
  TIniFile(IniPath()).WriteString(Ini::System, Ini::Server, sServer);
}

QString TSYS_Global::GetZaloha() const {
  const TIniFile ini(IniPath());
  const QString sZaloha = ini.ReadString(Ini::System, Ini::Zaloha, QString());
  if (sZaloha.isEmpty()) {
    ini.WriteString(Ini::System, Ini::Zaloha, QString());
    return {};
  }
  // Callers can append a file name directly. The blank case has to return earlier, or it would
  // become "/", the root folder.
  return sZaloha.endsWith(QLatin1Char('/')) ? sZaloha : sZaloha + QLatin1Char('/');
}

void TSYS_Global::SetZaloha(const QString& sZaloha) const {
  TIniFile(IniPath()).WriteString(Ini::System, Ini::Zaloha, sZaloha);
}

// The folder for backup files; PostgreSQL's dumps are written by the client, so
// there is no server default folder to fall back on: blank gives an empty text.
QString TSYS_Global::GetPathZaloha() const {
  return TIniFile(IniPath()).ReadString(Ini::System, Ini::BackupPath, QString()).trimmed();
}

// The newest period that has begun by dDatum decides alone; a missing rate is not looked for in an
// older one. Type "2" on 1 May 2010 passes over two periods and gives 19, while type "4" in 2015
// gives -1. Type "0" is 0 on every date.
int TSYS_Global::GetSadzbaDPH(const QString& sTyp, const QDate& dDatum) {
  if (sTyp == QLatin1String("0"))
    return 0;
  struct TPeriod {
    QDate dOd;
    int n1, n2, n4, nOther;
  };
  // Must stay ordered from newest to oldest, since the first period not later than the date is
  // taken. A new period goes in front.
  static const TPeriod aPeriods[] = {{QDate(2025, 1, 1), 19, 23, 5, -1},
                                     {QDate(2011, 1, 1), 10, 20, -1, -1},
                                     {QDate(2007, 1, 1), 10, 19, 6, 6},
                                     {QDate(1, 1, 1), -1, 19, -1, -1}};
  for (const TPeriod& p : aPeriods) {
    if (dDatum < p.dOd)
      continue;
    if (sTyp == QLatin1String("1"))
      return p.n1;
    if (sTyp == QLatin1String("2"))
      return p.n2;
    if (sTyp == QLatin1String("4"))
      return p.n4;
    return p.nOther;
  }
  return -1;
}

QString TSYS_Global::GetCopyright() const {
  const QString s = TIniFile(IniPath()).ReadString(Ini::Tlac, Ini::Copyright, QString()).trimmed();
  return s.isEmpty() ? Ini::CopyrightDefault : s;
}

QString TSYS_Global::GetSpracoval() const { return QStringLiteral("Spracoval: ") + GetSpracovalMeno(); }

QString TSYS_Global::GetSpracovalMeno() const {
  // Trimmed first, so an entry of blanks alone also gives way to the login.
  const QString s = TIniFile(IniPath()).ReadString(Ini::Tlac, Ini::Spracoval, QString()).trimmed();
  return s.isEmpty() ? sUserLogin : s;
}
