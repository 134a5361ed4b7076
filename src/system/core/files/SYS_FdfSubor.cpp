/*
 * Builds an FDF file as a list of text lines and reads such a file back into names and values. The
 * constructor leaves the field array open, the field methods append to the same list and return
 * the object for chaining, and Obsah closes the array, adds the form's path and ID, and encodes
 * the result. Polia goes the other way: two scanning helpers move one position through the decoded
 * text while a stack holds the open dictionaries.
 */
#include "system/core/files/SYS_FdfSubor.h"

#include <QFile>
#include <QRegularExpression>

#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/text/SYS_Kodovanie.h"

namespace {

// The literal string whose "(" stands at i, without its parentheses, backslashed
// signs as written; i then stands after its ")".
QString Retazec(const QString& s, qsizetype& i) {
  const qsizetype nZaciatok = ++i;
  // The opening parenthesis counts as depth 1: "(a(b)c)" runs 1, 2, 1, 0 and gives "a(b)c". A
  // string that is never closed gives the rest of the text and leaves i past the end, which stops
  // the loop in Polia.
  int nHlbka = 1;
  for (; i < s.size(); ++i) {
    // The sign after a backslash is skipped with it, so "\)" neither ends the string nor changes
    // the depth.
    if (s[i] == u'\\') {
      ++i;
      continue;
    }
    if (s[i] == u'(')
      ++nHlbka;
    else if (s[i] == u')' && --nHlbka == 0)
      break;
  }
  const QString sRetazec = s.mid(nZaciatok, i - nZaciatok);
  ++i;
  return sRetazec;
}

// The "(" of the string after key sKluc ("/T", "/V") at i; -1 when none follows.
qsizetype ZaKlucom(const QString& s, qsizetype i, QLatin1String sKluc) {
  if (!QStringView(s).mid(i).startsWith(sKluc))
    return -1;
  qsizetype j = i + sKluc.size();
  while (j < s.size() && s[j].isSpace())
    ++j;
  // Requiring the parenthesis keeps longer names out: in "/Type" the key "/T" is followed by "y",
  // so the result is -1.
  return j < s.size() && s[j] == u'(' ? j : -1;
}

} // namespace

TSYS_FdfSubor::TRamec TSYS_FdfSubor::RamecVykazov() {
  return {QStringLiteral("     "),
          {QStringLiteral("  >>"), QStringLiteral(">>"), QStringLiteral("endobj"), QStringLiteral("trailer"),
           QStringLiteral("<</Root 1 0 R >>"), QStringLiteral("%%EOF")}};
}

TSYS_FdfSubor::TRamec TSYS_FdfSubor::RamecDPH() {
  return {QStringLiteral("    "),
          {QStringLiteral("  >>"), QStringLiteral(">>"), QStringLiteral("endobj"), QStringLiteral("trailer"),
           QStringLiteral("<<"), QStringLiteral("  /Root 1 0 R"), QStringLiteral(">>"), QStringLiteral("%%EOF")}};
}

TSYS_FdfSubor::TRamec TSYS_FdfSubor::RamecPriznaniaDPH() {
  TRamec r = RamecDPH();
  r.bIdZvlast = true;
  return r;
}

TSYS_FdfSubor::TSYS_FdfSubor(const QString& sOdsadenie) : sOdsadenie(sOdsadenie) {
  // The second line holds four bytes above 127, so that readers take the file as binary.
  aRiadky << QStringLiteral("%FDF-1.2") << QStringLiteral("%âăĎÓ") << QStringLiteral("1 0 obj")
          << QStringLiteral("<< /FDF") << QStringLiteral("  << /Fields") << QStringLiteral("    [");
}

TSYS_FdfSubor& TSYS_FdfSubor::Pole(const QString& sPole, const QString& sHodnota, bool bFdf) {
  return Pole(sOdsadenie, sPole, sHodnota, bFdf);
}

TSYS_FdfSubor& TSYS_FdfSubor::Pole(const QString& sPred, const QString& sPole, const QString& sHodnota, bool bFdf) {
  // With bFdf false nothing is escaped here, so the value must come ready, for example from
  // Doslovne. The field name is written as given in both cases.
  aRiadky << sPred + QStringLiteral("<< /V (") + (bFdf ? StrToFDF(sHodnota) : sHodnota) + QStringLiteral(")/T (") +
                 sPole + QStringLiteral(")>>");
  return *this;
}

QString TSYS_FdfSubor::Doslovne(const QString& s) {
  // The backslash first, so that a stored one stays a character and never starts an
  // escape of the string.
  QString t = s;
  // "1\2(" becomes "1\\2\(". Were the backslash replaced last, the one just put before the
  // parenthesis would be doubled too and the parenthesis would stand unescaped.
  return t.replace(u'\\', QStringLiteral("\\\\")).replace(u'(', QStringLiteral("\\(")).replace(u')', QStringLiteral("\\)"));
}

TSYS_FdfSubor& TSYS_FdfSubor::Tlac(const QString& sPred) {
  // The raw literal keeps the backslashes, so the octal escapes reach the file as text for the
  // viewer to resolve.
  aRiadky << sPred + QStringLiteral(R"(<< /V (Tla\226ivo vytla\226en\351 z KOLMAR.VEXO)/T (print)>>)");
  return *this;
}

TSYS_FdfSubor& TSYS_FdfSubor::Riadok(const QString& s) {
  aRiadky << s;
  return *this;
}

QByteArray TSYS_FdfSubor::Obsah(const QString& sFormular, const QString& sId, const TRamec& ramec) const {
  // Works on a copy, so the object stays open: more fields can be added and Obsah called again.
  QStringList a = aRiadky;
  a << ramec.sKoniecPoli << ramec.sOdsadenie + QStringLiteral("/F (") + QString(sFormular).replace(u'\\', QStringLiteral("\\\\")) + u')'
    << (ramec.sOdsadenieId.isEmpty() ? ramec.sOdsadenie : ramec.sOdsadenieId) + QStringLiteral("/ID [ ") + sId + (ramec.bIdZvlast ? QString() : QStringLiteral("]"));
  if (ramec.bIdZvlast)
    a << QStringLiteral("  ]");
  a += ramec.aKoniec;
  return DoKodovania(a.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "CP1250");
}

QList<std::pair<QString, QString>> TSYS_FdfSubor::Polia(const QByteArray& aObsah) {
  const QString s = ZKodovania(aObsah, "CP1250").value_or(QString::fromLatin1(aObsah));
  struct TUzol {
    QString sMeno, sHodnota;
    bool bHodnota = false;
  };
  QList<std::pair<QString, QString>> aPolia;
  QList<TUzol> aUzly; // the dictionaries open inside the field array
  qsizetype i = s.indexOf(QStringLiteral("/Fields"));
  if (i < 0)
    return aPolia;
  i = s.indexOf(u'[', i);
  while (i >= 0 && i < s.size()) {
    if (QStringView(s).mid(i).startsWith(u"<<")) {
      aUzly.append(TUzol{});
      i += 2;
    } else if (QStringView(s).mid(i).startsWith(u">>")) {
      if (aUzly.isEmpty())
        break;
      const TUzol u = aUzly.takeLast();
      // The entry is made only when the dictionary closes, because the lines written here put /V
      // before /T. A node "A" holding a child "b" with value "1" gives "A.b" and "1"; "A" itself
      // has no /V and gives no entry.
      if (u.bHodnota) {
        QStringList aMena;
        for (const TUzol& h : aUzly)
          if (!h.sMeno.isEmpty())
            aMena.append(h.sMeno);
        aMena.append(u.sMeno);
        aPolia.append({aMena.join(u'.'), u.sHodnota});
      }
      i += 2;
    } else if (const qsizetype t = ZaKlucom(s, i, QLatin1String("/T")); t >= 0 && !aUzly.isEmpty()) {
      // Retazec takes the whole string at once, so ">>" or "]" inside a value is not read as
      // structure.
      i = t;
      aUzly.last().sMeno = FDFToStr(Retazec(s, i));
    } else if (const qsizetype v = ZaKlucom(s, i, QLatin1String("/V")); v >= 0 && !aUzly.isEmpty()) {
      i = v;
      aUzly.last().sHodnota = FDFToStr(Retazec(s, i));
      aUzly.last().bHodnota = true;
    } else if (s[i] == u']' && aUzly.isEmpty()) {
      break;
    } else {
      ++i;
    }
  }
  return aPolia;
}

QString TSYS_FdfSubor::IdFormulara(const QString& sPdf) {
  QFile f(sPdf);
  QString sId = QStringLiteral("<%1><%1>").arg(QString(32, u'0'));
  if (!f.open(QIODevice::ReadOnly))
    return sId;
  // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot break the
  // search. Only pairs of exactly 32 digits match.
  static const QRegularExpression re(QStringLiteral(R"(/ID\s*\[\s*<([0-9A-Fa-f]{32})>\s*<([0-9A-Fa-f]{32})>)"));
  for (auto it = re.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    sId = QStringLiteral("<%1><%2>").arg(m.captured(1).toLower(), m.captured(2).toLower());
  }
  return sId;
}
