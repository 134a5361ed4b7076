// libkolmarsql.so: the scripts that create and upgrade a client database, built
// into the library as Qt resources, and the C functions through which the program
// reads them. The program checks the library's version against its own before it
// uses any script.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#define KOLMARSQL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const QString sRoot = QStringLiteral(":/kolmarsql/");

// Every script of the library under its name: the creation scripts and the
// set-up scripts (a module's, init_after) by the file name without ".sql", the
// upgrade scripts as "upg" and six digits.
struct TScripts {
  QMap<QByteArray, QByteArray> aText;
  QMap<QByteArray, QByteArray> aData; // the delivered data files, by "data/" and the name without ".sql"
  QByteArray sCreate;  // the creation scripts in the order of the manifest, one per line
  QByteArray sUpgrade; // the upgrade scripts by ascending version, one per line

  // A script brings the text of another by naming it on a line of its own: an
  // upgrade script what a creation script gives a new database, "\i
  // create/<script>.sql", so that the statements are written once; a creation or an
  // upgrade script a delivered data file, "\i data/<file>.sql", so that a new
  // database and an upgraded one load the same data with the same checks. The line
  // is replaced by that text. A name the library does not hold stays as it is and
  // fails the script at the server.
  static const QByteArray* Najdi(const QMap<QByteArray, QByteArray>& a, const QByteArray& sName) {
    const auto it = a.constFind(sName);
    return it == a.constEnd() ? nullptr : &*it;
  }

  QByteArray Rozvin(const QByteArray& sText) const {
    static const QByteArray sCreate = QByteArrayLiteral("\\i create/");
    static const QByteArray sData = QByteArrayLiteral("\\i data/");
    QByteArray sResult;
    for (const QByteArray& line : sText.split('\n')) {
      const QByteArray s = line.trimmed();
      const QByteArray* pText = nullptr;
      if (s.startsWith(sCreate) && s.endsWith(".sql"))
        pText = Najdi(aText, s.mid(sCreate.size()).chopped(4));
      else if (s.startsWith(sData) && s.endsWith(".sql"))
        pText = Najdi(aData, s.mid(3).chopped(4));
      sResult += pText ? *pText : line;
      sResult += '\n';
    }
    sResult.chop(1);
    return sResult;
  }

  TScripts() {
    QDir data(sRoot + QStringLiteral("data"), QStringLiteral("*.sql"), QDir::Name, QDir::Files);
    for (const QString& sFile : data.entryList()) {
      QFile f(data.filePath(sFile));
      if (f.open(QIODevice::ReadOnly))
        aData.insert("data/" + sFile.chopped(4).toUtf8(), f.readAll());
    }
    QFile manifest(sRoot + QStringLiteral("create/manifest.txt"));
    if (manifest.open(QIODevice::ReadOnly)) {
      for (QByteArray line : manifest.readAll().split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
          continue;
        QFile f(sRoot + QStringLiteral("create/") + QString::fromUtf8(line));
        if (!f.open(QIODevice::ReadOnly))
          continue;
        const QByteArray sName = line.endsWith(".sql") ? line.chopped(4) : line;
        aText.insert(sName, Rozvin(f.readAll()));
        sCreate += sName + '\n';
      }
    }
    QDir setup(sRoot + QStringLiteral("setup"), QStringLiteral("*.sql"), QDir::Name, QDir::Files);
    for (const QString& sFile : setup.entryList()) {
      QFile f(setup.filePath(sFile));
      if (f.open(QIODevice::ReadOnly))
        aText.insert(sFile.chopped(4).toUtf8(), Rozvin(f.readAll()));
    }
    // The names "upg" + six digits sort as the versions do.
    QDir upgrade(sRoot + QStringLiteral("upgrade"), QStringLiteral("upg*.sql"), QDir::Name, QDir::Files);
    for (const QString& sFile : upgrade.entryList()) {
      QFile f(upgrade.filePath(sFile));
      if (!f.open(QIODevice::ReadOnly))
        continue;
      const QByteArray sName = sFile.chopped(4).toUtf8();
      aText.insert(sName, Rozvin(f.readAll()));
      sUpgrade += sName + '\n';
    }
  }
};

// Read once; the texts stay in place as long as the library is loaded.
const TScripts& Scripts() {
  static const TScripts scripts;
  return scripts;
}

} // namespace

// The library's version, of the same form as the program's (26405 for 2.64.05).
KOLMARSQL_EXPORT int KolmarXVerzia() { return KOLMARX_VERSION; }

// The names of the scripts of one kind, each followed by a line feed: 0 the
// creation scripts in the order they run, 1 the upgrade scripts by version.
// Any other kind gives an empty text.
KOLMARSQL_EXPORT const char* KolmarXZoznam(int nDruh) {
  const TScripts& s = Scripts();
  return nDruh == 0 ? s.sCreate.constData() : nDruh == 1 ? s.sUpgrade.constData() : "";
}

// The UTF-8 text of a script by name and its length in bytes; null when the
// library has no such script.
KOLMARSQL_EXPORT const char* KolmarXSkript(const char* sNazov, int* pDlzka) {
  const TScripts& s = Scripts();
  const auto it = sNazov ? s.aText.constFind(QByteArray(sNazov)) : s.aText.constEnd();
  if (it == s.aText.constEnd()) {
    if (pDlzka)
      *pDlzka = 0;
    return nullptr;
  }
  if (pDlzka)
    *pDlzka = int(it->size());
  return it->constData();
}
