#include "layers/LayerCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString sFramework = QStringLiteral("system");

QString ReadText(const QString& sFile) {
  QFile f(sFile);
  if (!f.open(QIODevice::ReadOnly))
    return QString();
  return QString::fromUtf8(f.readAll());
}

// The text with comments blanked out (line breaks kept, so lines keep their
// numbers); string literals stay, since a class named in a string is named too.
QString WithoutComments(const QString& s) {
  QString r = s;
  enum { Code, Line, Block, String, Char } state = Code;
  for (qsizetype i = 0; i < r.size(); ++i) {
    const QChar c = r[i], n = i + 1 < r.size() ? r[i + 1] : QChar();
    switch (state) {
    case Code:
      if (c == u'/' && n == u'/')
        state = Line;
      else if (c == u'/' && n == u'*')
        state = Block;
      else if (c == u'"')
        state = String;
      else if (c == u'\'')
        state = Char;
      if (state == Line || state == Block) {
        r[i] = u' ';
        r[++i] = u' ';
      }
      break;
    case Line:
      if (c == u'\n')
        state = Code;
      else
        r[i] = u' ';
      break;
    case Block:
      if (c == u'*' && n == u'/') {
        r[i] = u' ';
        r[++i] = u' ';
        state = Code;
      } else if (c != u'\n') {
        r[i] = u' ';
      }
      break;
    case String:
    case Char:
      if (c == u'\\')
        ++i;
      else if ((state == String && c == u'"') || (state == Char && c == u'\'') || c == u'\n')
        state = Code;
      break;
    }
  }
  return r;
}

// "CIS" of TCIS_KontForm, CIS_KontForm.h or "CIS_KONTFORM"; empty without one.
QString PrefixOf(const QString& sName) {
  const qsizetype n = sName.indexOf(u'_');
  return n > 0 ? sName.left(n) : QString();
}

// The classes a header declares with a body: T<PREFIX>_<name>.
QStringList DeclaredClasses(const QString& sCode) {
  static const QRegularExpression re(
      QStringLiteral(R"(\b(?:class|struct)\s+(T[A-Z][A-Z0-9]*_\w+)\s*(?:final\s*)?(?::[^;{]*)?\{)"));
  QStringList a;
  for (auto it = re.globalMatch(sCode); it.hasNext();)
    a << it.next().captured(1);
  return a;
}

// The included file sTarget is excluded by sBelow: a folder it lies in, or a
// pattern of file names of one folder ("accounting/ledger/*Prehlad.h").
bool Excluded(const QString& sTarget, const QString& sBelow) {
  if (!sBelow.contains(u'*'))
    return sTarget.startsWith(sBelow + u'/');
  return QRegularExpression(QRegularExpression::wildcardToRegularExpression(sBelow)).match(sTarget).hasMatch();
}

QString Location(const QString& sPath, qsizetype nLine) { return sPath + u':' + QString::number(nLine + 1) + QStringLiteral(": "); }

} // namespace

const QList<QStringList>& TLayerCheck::Layers() {
  static const QList<QStringList> a{
      {QStringLiteral("system/core")},
      {QStringLiteral("system/data")},
      {QStringLiteral("system/report")},
      // The windows: the editors under the other windows; the record forms, the
      // overviews, the function runs and the dialogs use one another (a record form
      // shows an overview of related records, an overview opens the record form and
      // runs the functions, the dialogs are built on the base window), so they share
      // a rank; the report windows above them.
      {QStringLiteral("system/ui/editors")},
      {QStringLiteral("system/ui/dialogs"), QStringLiteral("system/ui/forms"), QStringLiteral("system/ui/functions"),
       QStringLiteral("system/ui/overview")},
      {QStringLiteral("system/ui/report")},
      {QStringLiteral("system/shell")},
      // The modules, in the order of src/CMakeLists.txt; accounting from its rules up.
      {QStringLiteral("accounting/rules")},
      {QStringLiteral("accounting/documents")},
      {QStringLiteral("accounting/posting")},
      {QStringLiteral("accounting/ledger")},
      {QStringLiteral("accounting/closing")},
      {QStringLiteral("accounting/config")},
      {QStringLiteral("codelists")},
      {QStringLiteral("money")},
      {QStringLiteral("vat")},
      {QStringLiteral("invoices")},
      {QStringLiteral("payroll")},
      {QStringLiteral("assets")},
      {QStringLiteral("warehouse")},
      {QStringLiteral("travel")},
      // The reports: the financial statements, the ledger reports, the money books and
      // the VAT reports and the document prints read the modules and not one another.
      {QStringLiteral("reports/statements"), QStringLiteral("reports/books"), QStringLiteral("reports/ledger"),
       QStringLiteral("reports/money"),
       QStringLiteral("reports/vat"), QStringLiteral("reports/documents"),
       QStringLiteral("reports/letters"), QStringLiteral("reports/analyses"), QStringLiteral("reports/lists"),
       QStringLiteral("reports/insurance"), QStringLiteral("reports/tax"), QStringLiteral("reports/payroll"),
       QStringLiteral("reports/health"), QStringLiteral("reports/income_tax")},
      // The employees' certificates and declarations share the payroll listings' choice
      // of employees and the tax statements' dialog parts and form fields.
      {QStringLiteral("reports/certificates")}};
  return a;
}

const QList<TLayerCheck::TExclusion>& TLayerCheck::Exclusions() {
  // The accounting rules run in posting and closing runs and in imports, which build
  // no window: they hand their results on as plain data.
  // The closings run without the ledger's windows: what they share with the ledger
  // overview lies in a class of its own.
  // The posting engine (the run, its journal lines and what the run shares) posts
  // for an overview and for code without a user alike: it takes no overview and
  // builds no window but moves the progress window; the posting dialog registers
  // itself with it.
  static const QList<TExclusion> a{{QStringLiteral("accounting/rules"),
                                    {QStringLiteral("system/ui"), QStringLiteral("system/shell")},
                                    QStringLiteral("the rules build no window")},
                                   {QStringLiteral("accounting/posting/UCT_Uct*"),
                                    {QStringLiteral("system/ui/editors"), QStringLiteral("system/ui/forms"),
                                     QStringLiteral("system/ui/functions"), QStringLiteral("system/ui/overview"),
                                     QStringLiteral("system/ui/report"), QStringLiteral("system/ui/dialogs/*Form.h"),
                                     QStringLiteral("system/shell"), QStringLiteral("accounting/posting/*Form.h"),
                                     QStringLiteral("accounting/posting/*Prehlad.h")},
                                    QStringLiteral("the posting engine builds no window")},
                                   {QStringLiteral("accounting/closing"),
                                    {QStringLiteral("accounting/ledger/*Prehlad.h")},
                                    QStringLiteral("the closings use no overview")}};
  return a;
}

TLayerCheck::TLayerCheck(const QString& sSrcDir) : sSrc(QDir(sSrcDir).absolutePath()) {
  CollectSources(QString());
  std::sort(aSources.begin(), aSources.end(), [](const TSource& a, const TSource& b) { return a.sPath < b.sPath; });
  CollectModuleClasses();
}

bool TLayerCheck::IsModule(const TLayer& layer) { return layer.nRank >= 0 && !layer.sFolder.startsWith(sFramework + u'/'); }

TLayerCheck::TLayer TLayerCheck::LayerOf(const QString& sPath) {
  for (int k = 0; k < Layers().size(); ++k)
    for (const QString& sFolder : Layers()[k])
      if (sPath.startsWith(sFolder + u'/'))
        return {sFolder, k};
  return {};
}

// A folder whose subfolders are layers (src/system, ui, accounting).
bool TLayerCheck::IsOrderedInside(const QString& sFolder) {
  for (const QStringList& aRank : Layers())
    for (const QString& s : aRank)
      if (s.startsWith(sFolder + u'/'))
        return true;
  return false;
}

// Every folder of src/ (but app) must be a layer of the order or be ordered inside
// by its subfolders, which then hold all of its sources.
void TLayerCheck::CollectSources(const QString& sFolder) {
  const QDir dir(QDir(sSrc).filePath(sFolder));
  const QString sPrefix = sFolder.isEmpty() ? QString() : sFolder + u'/';
  if (!sFolder.isEmpty())
    for (const QString& s : dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDir::Name))
      aFolderErrors << sPrefix + s + QStringLiteral(": a file outside the layer folders of ") + sFolder;
  for (const QString& s : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QString sSub = sPrefix + s;
    if (sSub == QLatin1String("app"))
      continue;
    if (IsOrderedInside(sSub)) {
      CollectSources(sSub);
      continue;
    }
    const TLayer layer = LayerOf(sSub + u'/');
    if (layer.sFolder != sSub) {
      aFolderErrors << sSub + QStringLiteral(": a folder without a place in the layer order of tests/layers/LayerCheck.cpp");
      continue;
    }
    QDirIterator it(dir.filePath(s), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString sPath = QDir(sSrc).relativeFilePath(it.next());
      aSources.append({sPath, layer});
    }
  }
}

void TLayerCheck::CollectModuleClasses() {
  QSet<QString> aFrameworkPrefixes;
  QHash<QString, QString> aPrefixes;
  for (const TSource& f : aSources) {
    // A module's folder, whatever its layer inside.
    const QString sModule = f.layer.sFolder.section(u'/', 0, 0);
    const QStringList aClasses = QFileInfo(f.sPath).suffix() == QLatin1String("h")
                                     ? DeclaredClasses(WithoutComments(ReadText(QDir(sSrc).filePath(f.sPath))))
                                     : QStringList();
    QStringList aNames{QFileInfo(f.sPath).baseName()};
    for (const QString& sClass : aClasses)
      aNames << sClass.mid(1);
    for (const QString& sName : aNames) {
      const QString sPrefix = PrefixOf(sName);
      if (sPrefix.isEmpty())
        continue;
      if (IsModule(f.layer))
        aPrefixes.insert(sPrefix, sModule);
      else
        aFrameworkPrefixes.insert(sPrefix);
    }
    if (IsModule(f.layer))
      for (const QString& sClass : aClasses)
        aModuleClasses.insert(sClass, sModule);
  }
  for (auto it = aPrefixes.cbegin(); it != aPrefixes.cend(); ++it)
    if (!aFrameworkPrefixes.contains(it.key()))
      aModulePrefixes.insert(it.key(), it.value());
}

void TLayerCheck::CheckIncludes(const TSource& f, const QStringList& aCode, QStringList& aOut) const {
  static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
  const QString sDir = QFileInfo(f.sPath).path();
  for (qsizetype k = 0; k < aCode.size(); ++k) {
    const QRegularExpressionMatch m = re.match(aCode[k]);
    if (!m.hasMatch())
      continue;
    // As the compiler looks: next to the including file first, then from src/.
    const QString sBeside = QDir::cleanPath(sDir + u'/' + m.captured(1));
    const QString sTarget = QFileInfo::exists(QDir(sSrc).filePath(sBeside)) ? sBeside : QDir::cleanPath(m.captured(1));
    const TLayer target = LayerOf(sTarget);
    if (target.nRank > f.layer.nRank) {
      aOut << Location(f.sPath, k) + QStringLiteral("includes \"%1\" of the higher layer %2 (the file is in %3)")
                                         .arg(m.captured(1), target.sFolder, f.layer.sFolder);
      continue;
    }
    for (const TExclusion& b : Exclusions())
      if (b.sFolder.contains(u'*') ? Excluded(f.sPath, b.sFolder) : f.layer.sFolder == b.sFolder)
        for (const QString& sBelow : b.aFolders)
          if (Excluded(sTarget, sBelow))
            aOut << Location(f.sPath, k) + QStringLiteral("includes \"%1\" of %2, which %3 may not include (%4)")
                                               .arg(m.captured(1), sBelow, b.sFolder, b.sWhy);
  }
}

void TLayerCheck::CheckClassNames(const TSource& f, const QStringList& aCode, QStringList& aOut) const {
  static const QRegularExpression reName(QStringLiteral(R"(\b[A-Z][A-Z0-9]*_\w+)"));
  static const QRegularExpression reInclude(QStringLiteral(R"(^\s*#\s*include)"));
  for (qsizetype k = 0; k < aCode.size(); ++k) {
    if (reInclude.match(aCode[k]).hasMatch())
      continue; // an include of a module is the include rule's breach
    for (auto it = reName.globalMatch(aCode[k]); it.hasNext();) {
      const QString sName = it.next().captured(0);
      const QString sPrefix = PrefixOf(sName);
      QString sModule = aModuleClasses.value(sName);
      if (sModule.isEmpty())
        sModule = aModulePrefixes.value(sPrefix);
      if (sModule.isEmpty() && sPrefix.startsWith(u'T'))
        sModule = aModulePrefixes.value(sPrefix.mid(1));
      if (!sModule.isEmpty())
        aOut << Location(f.sPath, k) + QStringLiteral("names %1, a class of the module %2").arg(sName, sModule);
    }
  }
}

QStringList TLayerCheck::Violations() const {
  QStringList aOut = aFolderErrors;
  for (const TSource& f : aSources) {
    const QStringList aCode = WithoutComments(ReadText(QDir(sSrc).filePath(f.sPath))).split(u'\n');
    CheckIncludes(f, aCode, aOut);
    if (!IsModule(f.layer))
      CheckClassNames(f, aCode, aOut);
  }
  return aOut;
}
