#include "system/core/config/IniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// The file as lines, with what each line is.
struct TLines {
  QStringList aLines;
  bool bCrLf = false;
  bool bDamaged = false; // not UTF-8: a rewrite would not give back its bytes
};

TLines Load(const QString& sFile) {
  TLines t;
  QFile f(sFile);
  if (!f.open(QIODevice::ReadOnly))
    return t;
  QByteArray data = f.readAll();
  if (data.startsWith("\xEF\xBB\xBF"))
    data.remove(0, 3);
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString s = decoder(data);
  t.bDamaged = decoder.hasError();
  t.bCrLf = s.contains(QLatin1String("\r\n"));
  t.aLines = s.split(QLatin1Char('\n'));
  for (QString& line : t.aLines)
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
  if (!t.aLines.isEmpty() && t.aLines.last().isEmpty())
    t.aLines.removeLast();
  return t;
}

// Why the file cannot be written over; empty when nothing speaks against it.
QString Unwritable(const QString& sFile) {
  const QFileInfo info(sFile);
  if (info.exists() && !info.isFile())
    return QStringLiteral("\"%1\" nie je súbor").arg(sFile);
  if (info.exists() && !info.isWritable())
    return QStringLiteral("súbor je len na čítanie");
  if (!QFileInfo(info.absolutePath()).isDir())
    return QStringLiteral("priečinok \"%1\" neexistuje").arg(QDir::toNativeSeparators(info.absolutePath()));
  return {};
}

// A copy of a damaged file beside it, under a name of its own; empty, or why it failed.
QString KeepDamaged(const QString& sFile) {
  const QString sCopy =
      sFile + QStringLiteral(".poskodeny-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  QFile damaged(sFile);
  return damaged.copy(sCopy)
             ? QString()
             : QStringLiteral("poškodený súbor sa nedá odložiť ako \"%1\": %2").arg(sCopy, damaged.errorString());
}

// Writes the lines over the file; an empty text, or why it failed. What a rewrite
// of a damaged file cannot keep stays in its copy.
QString Save(const QString& sFile, const TLines& t) {
  QString sCause = Unwritable(sFile);
  if (sCause.isEmpty() && t.bDamaged)
    sCause = KeepDamaged(sFile);
  if (!sCause.isEmpty())
    return sCause;
  QSaveFile f(sFile);
  if (!f.open(QIODevice::WriteOnly))
    return f.errorString();
  const QString sEol = t.bCrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
  QString s;
  for (const QString& line : t.aLines)
    s += line + sEol;
  f.write(s.toUtf8());
  return f.commit() ? QString() : f.errorString();
}

// The text of a value line: a value that the reader would change (blanks at an end,
// a pair of enclosing quotes) goes in quotes of its own, which the reader drops.
QString ValueText(const QString& sValue) {
  const bool bQuoted = sValue.size() >= 2 && ((sValue.startsWith(QLatin1Char('"')) && sValue.endsWith(QLatin1Char('"'))) ||
                                              (sValue.startsWith(QLatin1Char('\'')) && sValue.endsWith(QLatin1Char('\''))));
  return bQuoted || sValue != sValue.trimmed() ? QLatin1Char('"') + sValue + QLatin1Char('"') : sValue;
}

// "[name]" gives the name; anything else an empty string.
QString SectionName(const QString& sLine) {
  const QString s = sLine.trimmed();
  if (s.size() >= 2 && s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
    return s.mid(1, s.size() - 2).trimmed();
  return {};
}

bool IsComment(const QString& sLine) {
  const QString s = sLine.trimmed();
  return s.isEmpty() || s.startsWith(QLatin1Char(';')) || s.startsWith(QLatin1Char('#'));
}

// A key line splits at its first "="; a line without one is no key.
bool SplitKey(const QString& sLine, QString& sKey, QString& sValue) {
  if (IsComment(sLine) || !SectionName(sLine).isEmpty())
    return false;
  const qsizetype eq = sLine.indexOf(QLatin1Char('='));
  if (eq <= 0)
    return false;
  sKey = sLine.left(eq).trimmed();
  sValue = sLine.mid(eq + 1).trimmed();
  // As the platform reads it: one pair of enclosing quotes is dropped.
  if (sValue.size() >= 2 && ((sValue.startsWith(QLatin1Char('"')) && sValue.endsWith(QLatin1Char('"'))) ||
                             (sValue.startsWith(QLatin1Char('\'')) && sValue.endsWith(QLatin1Char('\'')))))
    sValue = sValue.mid(1, sValue.size() - 2);
  return !sKey.isEmpty();
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Line range [begin, end) of the first section named sSection; begin is its header line; -1 if none.
std::pair<qsizetype, qsizetype> FindSection(const QStringList& aLines, const QString& sSection) {
  qsizetype begin = -1;
  for (qsizetype i = 0; i < aLines.size(); ++i) {
    const QString name = SectionName(aLines[i]);
    if (name.isEmpty())
      continue;
    if (begin >= 0)
      return {begin, i};
    if (Same(name, sSection))
      begin = i;
  }
  return {begin, aLines.size()};
}

qsizetype FindKey(const QStringList& aLines, std::pair<qsizetype, qsizetype> range, const QString& sKey) {
  QString key, value;
  for (qsizetype i = range.first + 1; i < range.second; ++i)
    if (SplitKey(aLines[i], key, value) && Same(key, sKey))
      return i;
  return -1;
}

} // namespace

QString TIniFile::ReadString(const QString& sSection, const QString& sKey, const QString& sDefault) const {
  const TLines t = Load(sFile);
  const auto range = FindSection(t.aLines, sSection);
  if (range.first < 0)
    return sDefault;
  const qsizetype i = FindKey(t.aLines, range, sKey);
  QString key, value;
  if (i < 0 || !SplitKey(t.aLines[i], key, value))
    return sDefault;
  return value;
}

int TIniFile::ReadInteger(const QString& sSection, const QString& sKey, int nDefault) const {
  bool bOk = false;
  const int n = ReadString(sSection, sKey, QString()).toInt(&bOk);
  return bOk ? n : nDefault;
}

bool TIniFile::ReadBool(const QString& sSection, const QString& sKey, bool bDefault) const {
  return ReadInteger(sSection, sKey, bDefault ? 1 : 0) != 0;
}

bool TIniFile::ValueExists(const QString& sSection, const QString& sKey) const {
  const TLines t = Load(sFile);
  const auto range = FindSection(t.aLines, sSection);
  return range.first >= 0 && FindKey(t.aLines, range, sKey) >= 0;
}

bool TIniFile::SectionExists(const QString& sSection) const {
  return FindSection(Load(sFile).aLines, sSection).first >= 0;
}

QStringList TIniFile::ReadSection(const QString& sSection) const {
  const TLines t = Load(sFile);
  const auto range = FindSection(t.aLines, sSection);
  QStringList keys;
  QString key, value;
  for (qsizetype i = range.first + 1; range.first >= 0 && i < range.second; ++i)
    if (SplitKey(t.aLines[i], key, value))
      keys.append(key);
  return keys;
}

QList<TIniFile::TSection> TIniFile::ReadAll() const {
  QList<TSection> sections;
  QString key, value;
  for (const QString& line : Load(sFile).aLines) {
    const QString name = SectionName(line);
    if (!name.isEmpty())
      sections.append({name, {}});
    else if (!sections.isEmpty() && SplitKey(line, key, value))
      sections.last().aValues.append({key, value});
  }
  return sections;
}

bool TIniFile::WriteString(const QString& sSection, const QString& sKey, const QString& sValue) const {
  if (sKey.contains(QLatin1Char('=')))
    return !Failed(QStringLiteral("kľúč \"%1\" obsahuje znak \"=\"").arg(sKey));
  if (sValue.contains(QLatin1Char('\n')) || sValue.contains(QLatin1Char('\r')))
    return !Failed(QStringLiteral("hodnota kľúča \"%1\" obsahuje koniec riadka").arg(sKey));
  TLines t = Load(sFile);
  const QString sLine = sKey + QLatin1Char('=') + ValueText(sValue);
  const auto range = FindSection(t.aLines, sSection);
  if (range.first < 0) {
    if (!t.aLines.isEmpty() && !t.aLines.last().trimmed().isEmpty())
      t.aLines.append(QString());
    t.aLines.append(QLatin1Char('[') + sSection + QLatin1Char(']'));
    t.aLines.append(sLine);
    return !Failed(Save(sFile, t));
  }
  const qsizetype i = FindKey(t.aLines, range, sKey);
  if (i >= 0) {
    t.aLines[i] = sLine;
    return !Failed(Save(sFile, t));
  }
  // A new key goes after the section's last non-blank line.
  qsizetype at = range.second;
  while (at > range.first + 1 && t.aLines[at - 1].trimmed().isEmpty())
    --at;
  t.aLines.insert(at, sLine);
  return !Failed(Save(sFile, t));
}

bool TIniFile::WriteInteger(const QString& sSection, const QString& sKey, int nValue) const {
  return WriteString(sSection, sKey, QString::number(nValue));
}

bool TIniFile::WriteBool(const QString& sSection, const QString& sKey, bool bValue) const {
  return WriteString(sSection, sKey, bValue ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::EraseSection(const QString& sSection) const {
  TLines t = Load(sFile);
  const auto range = FindSection(t.aLines, sSection);
  if (range.first < 0)
    return !Failed(QString());
  t.aLines.erase(t.aLines.begin() + range.first, t.aLines.begin() + range.second);
  return !Failed(Save(sFile, t));
}

bool TIniFile::DeleteKey(const QString& sSection, const QString& sKey) const {
  TLines t = Load(sFile);
  const auto range = FindSection(t.aLines, sSection);
  const qsizetype i = range.first < 0 ? -1 : FindKey(t.aLines, range, sKey);
  if (i < 0)
    return !Failed(QString());
  t.aLines.removeAt(i);
  return !Failed(Save(sFile, t));
}

// Keeps the cause (empty: none) and tells whether there is one.
bool TIniFile::Failed(const QString& sCause) const {
  sError = sCause;
  return !sError.isEmpty();
}
