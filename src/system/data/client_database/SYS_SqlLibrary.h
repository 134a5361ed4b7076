#pragma once
#include <QLibrary>
#include <QString>
#include <QStringList>

// The script library libkolmarsql.so of the program folder: the scripts that
// create a client database and those that upgrade one, and the library's version.
// The library is loaded while the object lives.
class TSYS_SqlLibrary {
public:
  // sFolder ends with "/"; empty means the program folder (SYS_Global->sExePath).
  explicit TSYS_SqlLibrary(const QString& sFolder = QString());
  ~TSYS_SqlLibrary();
  TSYS_SqlLibrary(const TSYS_SqlLibrary&) = delete;
  TSYS_SqlLibrary& operator=(const TSYS_SqlLibrary&) = delete;

  static QString FileName() { return QStringLiteral("libkolmarsql.so"); }
  QString FilePath() const { return sPath; }

  // Raises EKolmar "Chyba pri načítaní súboru SQL.DLL !" when the library does not
  // load and "Chyba pri kontrole verzie súboru SQL.DLL !" when it lacks its
  // functions. A second call does nothing.
  void Load();
  bool IsLoaded() const { return pVerzia != nullptr; }
  void Unload();

  // The library's version (26405 for 2.64.05); raises when not loaded.
  int Version() const;
  // Raises "Verzia súboru SQL.DLL (x) a programu (y) nie je rovnaká !" when the
  // library's version is not nExeVersion.
  void CheckVersion(int nExeVersion) const;

  // The creation scripts in the order they run.
  QStringList CreateScripts() const;
  // Every upgrade script ("upg" and six digits), by ascending version.
  QStringList UpgradeScripts() const;
  // The upgrade scripts that bring a database from version nFrom to nTo: those
  // with nFrom < version <= nTo, by ascending version.
  QStringList UpgradeScripts(int nFrom, int nTo) const;
  static QStringList UpgradeRange(const QStringList& aNames, int nFrom, int nTo);

  bool HasScript(const QString& sName) const;
  // The text of a script; raises EKolmar when the library has no such script.
  QString Script(const QString& sName) const;

private:
  using TVerzia = int (*)();
  using TZoznam = const char* (*)(int);
  using TSkript = const char* (*)(const char*, int*);
  void RequireLoaded() const;
  QStringList List(int nDruh) const;

  QString sPath;
  QLibrary lib;
  TVerzia pVerzia = nullptr;
  TZoznam pZoznam = nullptr;
  TSkript pSkript = nullptr;
};
