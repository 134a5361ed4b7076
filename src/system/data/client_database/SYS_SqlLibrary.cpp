/*
 * Binds the script library's three exported functions at run time and turns their C strings into
 * Qt strings and lists. Load must succeed before anything that asks the library; until then those
 * calls raise EKolmar through RequireLoaded. Script names come from List, and a name then fetches
 * its text through Script.
 */
#include "system/data/client_database/SYS_SqlLibrary.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QRegularExpression>
#include <algorithm>

// With an empty sFolder and no SYS_Global, the path is the bare file name.
TSYS_SqlLibrary::TSYS_SqlLibrary(const QString& sFolder)
    : sPath((sFolder.isEmpty() && SYS_Global ? SYS_Global->sExePath : sFolder) + FileName()) {}

TSYS_SqlLibrary::~TSYS_SqlLibrary() { Unload(); }

void TSYS_SqlLibrary::Load() {
  if (IsLoaded())
    return;
  lib.setFileName(sPath);
  if (!lib.load())
    throw EKolmar(QStringLiteral("Chyba pri načítaní súboru SQL.DLL !"));
  pVerzia = reinterpret_cast<TVerzia>(lib.resolve("KolmarXVerzia"));
  pZoznam = reinterpret_cast<TZoznam>(lib.resolve("KolmarXZoznam"));
  pSkript = reinterpret_cast<TSkript>(lib.resolve("KolmarXSkript"));
  if (!pVerzia || !pZoznam || !pSkript) {
    // IsLoaded looks at pVerzia alone, so a partly resolved library would otherwise count as
    // loaded and a later call could go through a null pointer.
    Unload();
    throw EKolmar(QStringLiteral("Chyba pri kontrole verzie súboru SQL.DLL !"));
  }
}

void TSYS_SqlLibrary::Unload() {
  // The pointers lead into the library's code, so none may outlive the unloading.
  pVerzia = nullptr;
  pZoznam = nullptr;
  pSkript = nullptr;
  if (lib.isLoaded())
    lib.unload();
}

void TSYS_SqlLibrary::RequireLoaded() const {
  if (!IsLoaded())
    throw EKolmar(QStringLiteral("Chyba pri načítaní súboru SQL.DLL !"));
}

int TSYS_SqlLibrary::Version() const {
  RequireLoaded();
  return pVerzia();
}

void TSYS_SqlLibrary::CheckVersion(int nExeVersion) const {
  const int nVersion = Version();
  if (nVersion != nExeVersion)
    throw EKolmar(QStringLiteral("Verzia súboru SQL.DLL (") + TSYS_Global::IntToVersion(nVersion) +
                  QStringLiteral(") a programu (") + TSYS_Global::IntToVersion(nExeVersion) +
                  QStringLiteral(") nie je rovnaká !"));
}

QStringList TSYS_SqlLibrary::List(int nDruh) const {
  RequireLoaded();
  const char* s = pZoznam(nDruh);
  // A null answer gives an empty list, and empty lines are dropped: "a\n\nb" yields two names.
  return s ? QString::fromUtf8(s).split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

QStringList TSYS_SqlLibrary::CreateScripts() const { return List(0); }

QStringList TSYS_SqlLibrary::UpgradeScripts() const { return List(1); }

QStringList TSYS_SqlLibrary::UpgradeScripts(int nFrom, int nTo) const {
  return UpgradeRange(UpgradeScripts(), nFrom, nTo);
}

QStringList TSYS_SqlLibrary::UpgradeRange(const QStringList& aNames, int nFrom, int nTo) {
  static const QRegularExpression reName(QStringLiteral("^upg(\\d{6})$"));
  QList<std::pair<int, QString>> aFound;
  for (const QString& sName : aNames) {
    const QRegularExpressionMatch m = reName.match(sName);
    if (!m.hasMatch())
      continue;
    const int nVersion = m.captured(1).toInt();
    // The lower bound is exclusive: from 26403 to 26405, upg026403 is left out while upg026404 and
    // upg026405 stay.
    if (nVersion > nFrom && nVersion <= nTo)
      aFound.append({nVersion, sName});
  }
  // Pairs compare by version first, so the result doesn't depend on the order of aNames.
  std::sort(aFound.begin(), aFound.end());
  QStringList aResult;
  for (const auto& found : aFound)
    aResult.append(found.second);
  return aResult;
}

bool TSYS_SqlLibrary::HasScript(const QString& sName) const {
  RequireLoaded();
  return pSkript(sName.toUtf8().constData(), nullptr) != nullptr;
}

QString TSYS_SqlLibrary::Script(const QString& sName) const {
  RequireLoaded();
  int nLength = 0;
  const char* s = pSkript(sName.toUtf8().constData(), &nLength);
  if (!s)
    throw EKolmar(QStringLiteral("Skript \"") + sName + QStringLiteral("\" sa v súbore SQL.DLL nenachádza !"));
  // The length comes from the library, so the text isn't measured by a terminating zero.
  return QString::fromUtf8(s, nLength);
}
