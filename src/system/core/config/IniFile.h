#pragma once
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

// An INI file (sections, key=value lines, UTF-8), read and written one value per
// call: every call opens the file, reads or writes one value and closes it, so a
// change is seen by every later read anywhere in the program, with no cache to
// keep in step. Comments, unknown keys and the order of lines survive a write. Section
// and key names compare without regard to letter case. A value reads back as it
// was written, blanks and enclosing quotes included. A failed read gives the
// default; a failed write returns false, changes nothing and leaves its cause in
// ErrorString. A damaged file (not UTF-8 text, which a rewrite would not keep) is
// copied beside itself, as "<file>.poskodeny-<date and time>", before the first
// write replaces it.
class TIniFile {
public:
  explicit TIniFile(QString sPath) : sFile(std::move(sPath)) {}
  const QString& FileName() const { return sFile; }

  QString ReadString(const QString& sSection, const QString& sKey, const QString& sDefault) const;
  int ReadInteger(const QString& sSection, const QString& sKey, int nDefault) const;
  bool ReadBool(const QString& sSection, const QString& sKey, bool bDefault) const;
  bool ValueExists(const QString& sSection, const QString& sKey) const;
  bool SectionExists(const QString& sSection) const;
  QStringList ReadSection(const QString& sSection) const; // the key names

  // The whole file parsed once, for readers that walk many sections.
  struct TSection {
    QString sName;
    QList<QPair<QString, QString>> aValues;
  };
  QList<TSection> ReadAll() const;

  bool WriteString(const QString& sSection, const QString& sKey, const QString& sValue) const;
  bool WriteInteger(const QString& sSection, const QString& sKey, int nValue) const;
  bool WriteBool(const QString& sSection, const QString& sKey, bool bValue) const; // "1" / "0"
  bool EraseSection(const QString& sSection) const;
  bool DeleteKey(const QString& sSection, const QString& sKey) const;

  // Why the last write failed, in Slovak; empty after a write that succeeded.
  const QString& ErrorString() const { return sError; }

private:
  bool Failed(const QString& sCause) const;
  QString sFile;
  mutable QString sError;
};
