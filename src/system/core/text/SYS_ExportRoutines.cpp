/*
 * Turns text into the forms that XML, delimited text files, FDF form fields and database names
 * take, and reads FDF values back. The conversions keep no state between calls; their character
 * mappings sit in constant tables. The FDF table serves both directions: StrToFDF looks up a
 * character to get its escape, FDFToStr looks up the escape to get the character. Folding to plain
 * letters goes two ways: StrToAscii relies on Unicode decomposition, StrToAsciiLower on its own
 * letter table. GetNazovDatabazy differs in that it takes its input from SYS_Global, which must be
 * set before the call.
 */
#include "system/core/text/SYS_ExportRoutines.h"

#include "system/core/runtime/SYS_Global.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// sEscape is a backslash with three octal digits, or with the parenthesis itself. FDFToStr
// compares this whole text and takes the first match, so a new entry needs all three digits and a
// code no other entry uses.
struct TFdfEscape {
  char16_t c;
  const char* sEscape;
};

// Codes of PDFDocEncoding; the Central European letters it lacks get the codes
// the official PDF forms use for them.
constexpr TFdfEscape aFdfEscapes[] = {
    {u'(', "\\("},    {u')', "\\)"},
    {u'‹', "\\210"},  {u'›', "\\211"},  {u'‰', "\\213"},  {u'€', "\\240"},
    {u'Á', "\\301"},  {u'á', "\\341"},  {u'Ä', "\\304"},  {u'ä', "\\344"},
    {u'Č', "\\225"},  {u'č', "\\226"},  {u'Ď', "\\230"},  {u'ď', "\\232"},
    {u'É', "\\311"},  {u'é', "\\351"},  {u'Ě', "\\233"},  {u'ě', "\\234"},  {u'Ë', "\\313"},  {u'ë', "\\353"},
    {u'Í', "\\315"},  {u'í', "\\355"},
    {u'Ĺ', "\\241"},  {u'ĺ', "\\242"},  {u'Ľ', "\\245"},  {u'ľ', "\\251"},
    {u'Ň', "\\252"},  {u'ň', "\\254"},
    {u'Ó', "\\323"},  {u'ó', "\\363"},  {u'Ô', "\\324"},  {u'ô', "\\364"},  {u'Ö', "\\326"},  {u'ö', "\\366"},
    {u'Ő', "\\266"},  {u'ő', "\\271"},
    {u'Ŕ', "\\203"},  {u'ŕ', "\\261"},  {u'Ř', "\\277"},  {u'ř', "\\272"},
    {u'ß', "\\337"},  {u'Š', "\\227"},  {u'š', "\\235"},  {u'Ť', "\\222"},  {u'ť', "\\243"},
    {u'Ú', "\\332"},  {u'ú', "\\372"},  {u'Ü', "\\334"},  {u'ü', "\\374"},  {u'Ů', "\\262"},  {u'ů', "\\263"},
    {u'Ű', "\\201"},  {u'ű', "\\202"},
    {u'Ý', "\\335"},  {u'ý', "\\375"},  {u'Ž', "\\231"},  {u'ž', "\\236"},
    {u'¦', "\\246"},  {u'§', "\\247"},  {u'«', "\\253"},  {u'»', "\\273"},  {u'µ', "\\265"},  {u'×', "\\327"},
    {u'÷', "\\367"},
    {u'–', "\\205"},  {u'—', "\\204"},  {u'‘', "\\217"},  {u'’', "\\220"},  {u'‚', "\\221"},  {u'“', "\\215"},
    {u'”', "\\216"},  {u'„', "\\214"},
    {u'¨', "\\250"},  {u'´', "\\264"},  {u'°', "\\260"},
};

// Signs a database name drops.
constexpr char16_t sDbOdstranit[] = u"()‹›‰€ß¦§«»µ×÷–—‘’‚“”„¨´°";

// Capitals and small letters in sZnaky share one lower-case target.
struct TDbPismeno {
  const char16_t* sZnaky;
  char16_t cPismeno;
};

constexpr TDbPismeno aDbPismena[] = {
    {u"ÁáÄä", u'a'},     {u"Čč", u'c'},     {u"Ďď", u'd'},   {u"ÉéĚěËë", u'e'},       {u"Íí", u'i'},
    {u"ĹĺĽľ", u'l'},     {u"Ňň", u'n'},     {u"ÓóÔôÖöŐő", u'o'}, {u"ŔŕŘř", u'r'},      {u"Šš", u's'},
    {u"Ťť", u't'},       {u"ÚúÜüŮůŰű", u'u'}, {u"Ýý", u'y'},   {u"Žž", u'z'},
};

bool Contains(std::u16string_view sZnaky, char16_t c) { return sZnaky.find(c) != std::u16string_view::npos; }

// One code point as US-ASCII: a letter whose canonical decomposition starts with
// an ASCII letter becomes that letter.
QChar AsciiChar(char32_t c) {
  if (c < 0x80)
    return QChar(c);
  // U+010D decomposes to c and a combining caron, so the c is kept. A letter without such a
  // decomposition, like ø, stays a single character and ends as the question mark.
  if (QChar::isLetter(c)) {
    const QString sRozklad = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    if (sRozklad.size() > 1 && sRozklad[0].unicode() < 0x80 && sRozklad[0].isLetter())
      return sRozklad[0];
  }
  return QLatin1Char('?');
}

} // namespace

QString XmlEscape(const QString& sText) {
  // Most values (numbers, codes, plain names) need nothing: they are shared, not copied.
  if (std::none_of(sText.begin(), sText.end(), [](QChar c) {
        return c == u'<' || c == u'>' || c == u'&' || c == u'\'' || c == u'"';
      }))
    return sText;
  QString s = sText;
  s.remove(QLatin1Char('<'));
  s.remove(QLatin1Char('>'));
  s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
  s.replace(QLatin1Char('\''), QLatin1String("&apos;"));
  s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
  return s;
}

QString CsvValue(const QString& sText, QChar cSeparator) {
  // One such sign is enough to quote the field: with a semicolon as separator, a;b is wrapped in
  // quotes while a,b is returned unchanged.
  for (QChar ch : sText)
    if (ch == cSeparator || ch == QLatin1Char('"') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
      return QLatin1Char('"') + QString(sText).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
  return sText;
}

QString StrToFDF(const QString& sText) {
  QString s;
  s.reserve(sText.size());
  for (const QChar c : sText) {
    const auto it = std::find_if(std::begin(aFdfEscapes), std::end(aFdfEscapes),
                                 [c](const TFdfEscape& e) { return e.c == c.unicode(); });
    if (it != std::end(aFdfEscapes))
      s += QLatin1String(it->sEscape);
    else
      s += c;
  }
  return s;
}

QString FDFToStr(const QString& sValue) {
  QString s;
  s.reserve(sValue.size());
  for (qsizetype i = 0; i < sValue.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is copied like an ordinary
    // character.
    if (sValue[i] != u'\\' || i + 1 >= sValue.size()) {
      s += sValue[i];
      continue;
    }
    qsizetype n = 0;
    while (n < 3 && i + 1 + n < sValue.size() && sValue[i + 1 + n] >= u'0' && sValue[i + 1 + n] <= u'7')
      ++n;
    if (n == 0) {
      // "\(", "\)", "\\" and the letter escapes of PDF strings.
      const QChar c = sValue[++i];
      s += c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c == u't' ? QChar(u'\t') : c;
      continue;
    }
    // sKod keeps the backslash so that it can equal sEscape. \341 is found in the table and gives
    // á; \350 is not, so its octal value, 232, gives è. A code of one or two digits matches no
    // entry and is also taken by value.
    const QString sKod = sValue.mid(i, n + 1);
    const auto it = std::find_if(std::begin(aFdfEscapes), std::end(aFdfEscapes),
                                 [&sKod](const TFdfEscape& e) { return sKod == QLatin1String(e.sEscape); });
    s += it != std::end(aFdfEscapes) ? QChar(it->c) : QChar(sValue.mid(i + 1, n).toInt(nullptr, 8));
    // Leaves i on the last digit; the loop's own increment then steps past it.
    i += n;
  }
  return s;
}

QString StrToAscii(const QString& sText) {
  QString s;
  s.reserve(sText.size());
  // Going through UCS-4 makes a surrogate pair one code point, so it yields one question mark
  // instead of two.
  for (const char32_t c : sText.toUcs4())
    s += AsciiChar(c);
  return s;
}

// Characters in neither list are copied, so only the closing toLower can change them. For example,
// "Žltý Kôň (SK)" becomes "zlty_kon_sk".
QString StrToAsciiLower(const QString& sText) {
  QString s;
  s.reserve(sText.size());
  for (const QChar c : sText) {
    if (Contains(sDbOdstranit, c.unicode()))
      continue;
    const auto it = std::find_if(std::begin(aDbPismena), std::end(aDbPismena),
                                 [c](const TDbPismeno& p) { return Contains(p.sZnaky, c.unicode()); });
    if (it != std::end(aDbPismena))
      s += QChar(it->cPismeno);
    else if (c == QLatin1Char(' '))
      s += QLatin1Char('_');
    else
      s += c;
  }
  return s.toLower();
}

QString GetNazovDatabazy() {
  QString s = SYS_Global->sDatabaza;
  // Only the part after the last underscore goes: Firma_ABC_2024 becomes firma_abc. A name without
  // an underscore stays whole.
  const qsizetype nPos = s.lastIndexOf(QLatin1Char('_'));
  if (nPos >= 0)
    s.truncate(nPos);
  for (QChar& c : s)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
      c = QChar(c.unicode() + ('a' - 'A'));
  return s;
}
