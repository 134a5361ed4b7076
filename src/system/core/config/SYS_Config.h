#pragma once
#include "system/core/config/IniFile.h"

#include <optional>

// The keys of kolmarx.ini with their defaults, and its client sections
// [KLIENT001] to [KLIENT999].
namespace Ini {
inline const QString System = QStringLiteral("System");
// [System] LastLogin: the login used last; before the first login, the one that
// scripts/local-server.sh made.
inline const QString LastLogin = QStringLiteral("LastLogin");
inline const QString LastLoginDefault = QStringLiteral("uzivatel");
inline const QString Tlac = QStringLiteral("Tlac");
inline const QString Version = QStringLiteral("Version");
inline const QString Server = QStringLiteral("Server");
// The usual local PostgreSQL server; scripts/local-server.sh writes its own address.
inline const QString ServerDefault = QStringLiteral("127.0.0.1:5432");
inline const QString Zaloha = QStringLiteral("Zaloha");
inline const QString BackupPath = QStringLiteral("BackupPath");
inline const QString DefaultExportPath = QStringLiteral("DefaultExportPath");
inline const QString DefaultDocumentOpenPath = QStringLiteral("DefaultDocumentOpenPath");
inline const QString DLauncher2Path = QStringLiteral("DLauncher2Path");
inline const QString DLauncher2PathDefault = QStringLiteral("/opt/dlauncher2/dLauncher2");
inline const QString DocumentIntoDB = QStringLiteral("DocumentIntoDB");
inline const QString KontrolaVerzie = QStringLiteral("KontrolaVerzie");
// The program update: the server's address ("https://host[:port]", without a path;
// empty: no update server) and the time-out of each of its requests, in seconds
// without a received byte.
inline const QString UpdateServer = QStringLiteral("UpdateServer");
inline const QString UpdateTimeout = QStringLiteral("UpdateTimeout");
inline constexpr int UpdateTimeoutDefault = 30;
// The euro reference rates of the European Central Bank: the addresses of the day's
// list, of the last 90 days and of the complete history, and the time-out of each
// download, in seconds.
inline const QString KurzECBDenny = QStringLiteral("KurzECBDenny");
inline const QString KurzECBDennyDefault = QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
inline const QString KurzECB90 = QStringLiteral("KurzECB90");
inline const QString KurzECB90Default = QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist-90d.xml");
inline const QString KurzECBHistoria = QStringLiteral("KurzECBHistoria");
inline const QString KurzECBHistoriaDefault = QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist.xml");
inline const QString KurzECBTimeout = QStringLiteral("KurzECBTimeout");
inline constexpr int KurzECBTimeoutDefault = 60;
// The partners' outside checks: the VIES service's address and the time-out of each
// request, in seconds.
inline const QString ViesServer = QStringLiteral("ViesServer");
inline const QString ViesServerDefault =
    QStringLiteral("https://ec.europa.eu/taxation_customs/vies/services/checkVatService");
inline const QString ViesTimeout = QStringLiteral("ViesTimeout");
inline constexpr int ViesTimeoutDefault = 30;
// The tax authority's lists of VAT payers and of their bank accounts (ZIP archives)
// and the time-out of each download, in seconds.
inline const QString ZoznamDPHUrl = QStringLiteral("ZoznamPlatitelovDPH");
inline const QString ZoznamDPHUrlDefault = QStringLiteral("https://report.financnasprava.sk/ds_dphs.zip");
inline const QString ZoznamIBANUrl = QStringLiteral("ZoznamUctovPlatitelovDPH");
inline const QString ZoznamIBANUrlDefault = QStringLiteral("https://report.financnasprava.sk/ds_dph_iban.zip");
inline const QString ZoznamTimeout = QStringLiteral("ZoznamDPHTimeout");
inline constexpr int ZoznamTimeoutDefault = 600;
inline const QString NavBarWidth = QStringLiteral("dxMainNavBarWidth");
inline const QString NavBarActiveGroupIndex = QStringLiteral("dxMainNavBarActiveGroupIndex");
inline const QString NavBarCollapsed = QStringLiteral("dxMainNavBarCollapsed");
inline const QString NoteWindow = QStringLiteral("NoteWindow");
// [Tlac] Copyright: the footer text of every printed report; Spracoval: the name in
// its prepared-by text (the login when empty).
inline const QString Copyright = QStringLiteral("Copyright");
inline const QString CopyrightDefault = QStringLiteral("KOLMAR.VEXO");
inline const QString Spracoval = QStringLiteral("Spracoval");
} // namespace Ini

// A client of the workstation: its section number, shown name and database.
struct TKlientIni {
  int nCislo = 0;
  QString sNazov;
  QString sDatabaza;
};

class TSYS_Config {
public:
  explicit TSYS_Config(const QString& sIniPath) : ini(sIniPath) {}
  const TIniFile& File() const { return ini; }

  static QString KlientSection(int nCislo); // "KLIENT005"
  // Sections 1 to 999 that have a Nazov, in number order; gaps are allowed.
  QList<TKlientIni> Klienti() const;
  // The first section, in number order, whose Nazov is sNazov.
  std::optional<TKlientIni> FindKlient(const QString& sNazov) const;
  int NextKlientCislo() const; // one above the highest in use
  // The new section's number; 0 when the file can't take it, with the cause in
  // ErrorString(). A failed write leaves no section that lists a client.
  int AddKlient(const QString& sNazov, const QString& sDatabaza) const;
  // Why the last AddKlient failed, in Slovak.
  const QString& ErrorString() const { return sError; }
  bool ChangeKlient(const QString& sOldNazov, const QString& sNazov, const QString& sDatabaza) const;
  bool DeleteKlient(const QString& sNazov) const;

  // A network time-out of the System section in milliseconds; a missing, zero or
  // negative setting gives the default (in seconds).
  int TimeoutMs(const QString& sKey, int nDefaultSeconds) const;

  // The main window's navigation pane
  int NavBarWidth() const;
  bool NavBarWidthStored() const; // false before the first end of the program
  int NavBarActiveGroupIndex() const;
  bool NavBarCollapsed() const;
  void SetNavBar(int nWidth, int nActiveGroupIndex, bool bCollapsed) const;

  // Position and size of the notes window; -1 each when never stored.
  struct TGeometry {
    int nTop = -1, nLeft = -1, nHeight = -1, nWidth = -1;
  };
  TGeometry NoteWindow() const;
  void SetNoteWindow(const TGeometry& g) const;

private:
  TIniFile ini;
  mutable QString sError;
};
