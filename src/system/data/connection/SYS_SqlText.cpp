/*
 * Prepares statement text for the server: it rewrites ":name" parameters to "$1", "$2" and so on,
 * and checks or escapes names and texts that are put into a statement. ParseText makes one pass
 * and copies quoted runs, comments and dollar-quoted bodies unchanged, so a colon inside them is
 * not taken for a parameter. TSqlText::Parse keeps its results per thread. The remaining functions
 * each serve one place in a statement, such as a name, a LIKE pattern or an array.
 */
#include "system/data/connection/SYS_SqlText.h"

#include "system/core/runtime/SYS_Error.h"

#include <QHash>
#include <QRegularExpression>

namespace {

bool IsNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Index after the quoted run that starts at i with the quote character q.
qsizetype SkipQuoted(const QString& s, qsizetype i, QChar q) {
  for (++i; i < s.size(); ++i) {
    // A doubled quote is a literal one inside the run, so 'it''s' is skipped whole.
    if (s[i] == q) {
      if (i + 1 < s.size() && s[i + 1] == q)
        ++i;
      else
        return i + 1;
    }
  }
  return s.size();
}

// "$tag$ ... $tag$": index after the closing tag, or -1 when s[i] starts no dollar quote.
qsizetype SkipDollarQuoted(const QString& s, qsizetype i) {
  qsizetype j = i + 1;
  // A digit ends the scan, so "$1" gives -1 and is copied as it stands.
  while (j < s.size() && IsNameChar(s[j]) && !s[j].isDigit())
    ++j;
  if (j >= s.size() || s[j] != QLatin1Char('$'))
    return -1;
  const QString sTag = s.mid(i, j - i + 1);
  const qsizetype end = s.indexOf(sTag, j + 1);
  return end < 0 ? s.size() : end + sTag.size();
}

TSqlText ParseText(const QString& s) {
  TSqlText t;
  t.sSql.reserve(s.size());
  qsizetype i = 0;
  while (i < s.size()) {
    const QChar c = s[i];
    qsizetype next = -1;
    if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
      next = SkipQuoted(s, i, c);
    else if (c == QLatin1Char('-') && i + 1 < s.size() && s[i + 1] == QLatin1Char('-'))
      next = s.indexOf(QLatin1Char('\n'), i) < 0 ? s.size() : s.indexOf(QLatin1Char('\n'), i);
    else if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('*'))
      next = s.indexOf(QLatin1String("*/"), i + 2) < 0 ? s.size() : s.indexOf(QLatin1String("*/"), i + 2) + 2;
    else if (c == QLatin1Char('$') && (i == 0 || !IsNameChar(s[i - 1])))
      next = SkipDollarQuoted(s, i);
    else if (c == QLatin1Char(':') && i + 1 < s.size() && s[i + 1] == QLatin1Char(':'))
      next = i + 2;
    // Only a skipped run sets next. "::" is taken as one run of two characters, so in "x::date"
    // the second colon is not read as the start of a parameter "date".
    if (next > i) {
      t.sSql += s.mid(i, next - i);
      i = next;
      continue;
    }
    if (c == QLatin1Char(':') && i + 1 < s.size() && IsNameStart(s[i + 1])) {
      qsizetype j = i + 1;
      while (j < s.size() && IsNameChar(s[j]))
        ++j;
      // Names are lowered and numbered by first appearance, so "a = :Id OR b = :od OR c = :id"
      // becomes "a = $1 OR b = $2 OR c = $1" with aNames {id, od}.
      const QString sName = s.mid(i + 1, j - i - 1).toLower();
      qsizetype n = t.aNames.indexOf(sName);
      if (n < 0) {
        t.aNames.append(sName);
        n = t.aNames.size() - 1;
      }
      t.sSql += QLatin1Char('$') + QString::number(n + 1);
      i = j;
      continue;
    }
    t.sSql += c;
    ++i;
  }
  return t;
}

} // namespace

// The statements of a session are few and repeat: each text is parsed once per thread.
TSqlText TSqlText::Parse(const QString& s) {
  constexpr qsizetype nMaxTexts = 1000; // generated statements (filters, searches) vary
  thread_local QHash<QString, TSqlText> mParsed;
  if (const auto it = mParsed.constFind(s); it != mParsed.constEnd())
    return it.value();
  if (mParsed.size() >= nMaxTexts)
    mParsed.clear();
  return mParsed.insert(s, ParseText(s)).value();
}

bool IsSafeIdentifier(const QString& sName) {
  // Lower case ASCII with at most one dot: "sklad.karta1" passes, "Karta" and "a.b.c" do not.
  static const QRegularExpression re(QStringLiteral("^[a-z_][a-z_0-9]*(\\.[a-z_][a-z_0-9]*)?$"));
  return re.match(sName).hasMatch();
}

QString CheckedIdentifier(const QString& sName) {
  if (!IsSafeIdentifier(sName))
    throw EKolmar(QStringLiteral("Neplatný názov v databáze: \"%1\" !").arg(sName));
  return sName;
}

QString EscapeLike(const QString& sText) {
  QString s;
  s.reserve(sText.size());
  for (const QChar c : sText) {
    // The backslash is escaped as well, being the default escape character of LIKE: "5%_a" becomes
    // "5\%\_a".
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
      s += QLatin1Char('\\');
    s += c;
  }
  return s;
}

QString QuoteIdentifier(const QString& sName) {
  // Inside the quotes a dot is part of the name, so schema and table have to be quoted separately.
  QString s = sName;
  s.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + s + QLatin1Char('"');
}

QString ScriptLiteral(const QString& sText) {
  // A null text becomes NULL, an empty one ''.
  if (sText.isNull())
    return QStringLiteral("NULL");
  for (const QChar c : sText)
    if (c.category() == QChar::Other_Control) {
      QString sUkazka = sText;
      for (QChar& z : sUkazka)
        if (z.category() == QChar::Other_Control)
          z = QLatin1Char('?');
      throw EKolmar(QStringLiteral("Text \"%1\" obsahuje riadiaci znak, do skriptu ho nemožno zapísať !").arg(sUkazka));
    }
  QString s = sText;
  s.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString ArrayLiteral(const QStringList& aValues) {
  QString s(QLatin1Char('{'));
  for (qsizetype i = 0; i < aValues.size(); ++i) {
    if (i > 0)
      s += QLatin1Char(',');
    // Every element is quoted, so commas, braces, empty texts and the word NULL stay plain values;
    // an empty list gives {}.
    s += QLatin1Char('"');
    for (const QChar c : aValues[i]) {
      if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
        s += QLatin1Char('\\');
      s += c;
    }
    s += QLatin1Char('"');
  }
  return s + QLatin1Char('}');
}
