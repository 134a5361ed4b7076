#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The layering of the sources under a src/ folder. The layers, lowest first:
// core < data < report < ui < shell of the framework (src/system), then the
// modules (every other folder of src/ but app) in their link order. Some layers
// are ordered inside by their subfolders (ui, accounting): their sources lie in
// those subfolders, a file directly in such a folder is a breach. A file may
// include the headers of its own layer, of a layer sharing its rank and of the
// layers below it; a framework
// file names no class of a module. A module's classes are those its headers
// declare (T<prefix>_<name>); a prefix that only modules use (a module's file or
// class names carry it) marks a module class in the framework even before the
// class exists, so that the framework learns of them only by registration. A layer
// may also be kept from some of the layers below it (Exclusions).
class TLayerCheck {
public:
  explicit TLayerCheck(const QString& sSrcDir);

  // The layer folders relative to src/, lowest first: the one place of their order.
  // The folders of one entry share a rank and may include one another.
  static const QList<QStringList>& Layers();

  // A layer folder (or the files of one matching a pattern,
  // "accounting/posting/UCT_Uct*"), the folders below it that none of its files
  // includes (or the files of a folder below it matching a pattern,
  // "accounting/ledger/*Prehlad.h"), and why.
  struct TExclusion {
    QString sFolder;
    QStringList aFolders;
    QString sWhy;
  };
  static const QList<TExclusion>& Exclusions();

  // Every breach, as "<file>:<line>: <what>" with the file relative to src/.
  QStringList Violations() const;

private:
  struct TLayer {
    QString sFolder; // relative to src/
    int nRank = -1;  // the index of its entry in Layers(); -1 outside every layer
  };
  struct TSource {
    QString sPath; // relative to src/
    TLayer layer;
  };
  void CollectSources(const QString& sFolder);
  void CollectModuleClasses();
  void CheckIncludes(const TSource& f, const QStringList& aCode, QStringList& aOut) const;
  void CheckClassNames(const TSource& f, const QStringList& aCode, QStringList& aOut) const;
  static TLayer LayerOf(const QString& sPath);
  static bool IsOrderedInside(const QString& sFolder);
  static bool IsModule(const TLayer& layer);

  QString sSrc;
  QList<TSource> aSources;
  QStringList aFolderErrors;
  QHash<QString, QString> aModuleClasses;  // class -> its module folder
  QHash<QString, QString> aModulePrefixes; // prefix used by modules only -> module folder
};
