#pragma once
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>

class TSYS_Report;

// The functions report expressions can call, by name (letter case ignored). The
// built-in ones (IntToStr, FormatFloat, FormatDateTime, DateToStr) are always there;
// later subsystems add theirs while the program starts. A function gets the running
// report (its dialog, datasets and objects) and the argument values.
class TSYS_ReportFunctions {
public:
  using TFunction = std::function<QVariant(TSYS_Report& report, const QVariantList& aArgs)>;
  struct TEntry {
    int nMinArgs;
    int nMaxArgs;
    TFunction fFunction;
  };

  static TSYS_ReportFunctions& Instance();
  void Register(const QString& sName, int nMinArgs, int nMaxArgs, TFunction fFunction);
  const TEntry* Find(const QString& sName) const; // nullptr for an unknown name

private:
  TSYS_ReportFunctions();
  QHash<QString, TEntry> aFunctions; // by upper-case name
};
