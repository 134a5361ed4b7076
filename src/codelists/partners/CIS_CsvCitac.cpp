/*
 * Decodes the whole text once and then cuts it into records on demand. The constructor reads the
 * header through Citaj, and later calls continue from nPos, so records come strictly in file order
 * and cannot be read again. nRiadok moves along with nPos and gives the line for error messages.
 */
#include "codelists/partners/CIS_CsvCitac.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Kodovanie.h"

#include <QStringDecoder>

namespace {

// A byte-order mark decides the encoding; without one the text is UTF-8 or, where
// it is not valid UTF-8, Windows-1250, as the office programs here save it. A text
// that is neither is refused rather than read with replacement characters.
QString Dekoduj(const QByteArray& aData) {
  const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(aData);
  // Stateless makes a character cut off at the end of the data count as an error too.
  QStringDecoder decoder(bom.value_or(QStringConverter::Utf8), QStringConverter::Flag::Stateless);
  QString s = decoder.decode(aData);
  if (decoder.hasError()) {
    // A text with a byte-order mark has stated its encoding, so Windows-1250 is not tried for it.
    const std::optional<QString> s1250 = bom ? std::nullopt : ZKodovania(aData, "CP1250");
    if (!s1250)
      throw EKolmar(QStringLiteral("CSV súbor nie je v kódovaní UTF-8 ani Windows-1250 !"));
    s = *s1250;
  }
  // A mark left in place would become part of the first column's name.
  if (s.startsWith(QChar(0xFEFF)))
    s.remove(0, 1);
  return s;
}

} // namespace

TCIS_CsvCitac::TCIS_CsvCitac(const QByteArray& aData, QChar cOddelovac) : sText(Dekoduj(aData)), cOddelovac(cOddelovac) {
  Citaj(aHlavicka);
}

bool TCIS_CsvCitac::Dalsi(QStringList& aPolia) {
  if (!Citaj(aPolia))
    return false;
  if (aPolia.size() != aHlavicka.size())
    throw EKolmar(QStringLiteral("Riadok %1 CSV súboru má %2 stĺpcov, hlavička %3 !")
                      .arg(nRiadok)
                      .arg(aPolia.size())
                      .arg(aHlavicka.size()));
  return true;
}

bool TCIS_CsvCitac::Citaj(QStringList& aPolia) {
  aPolia.clear();
  // Blank lines between records are not records.
  while (nPos < sText.size() && (sText[nPos] == u'\r' || sText[nPos] == u'\n')) {
    if (sText[nPos] == u'\n')
      ++nRiadok;
    ++nPos;
  }
  if (nPos >= sText.size())
    return false;
  // The line end closing a record is not counted when it is passed; this step counts it. With a
  // header, a blank line and a record, nRiadok goes 1, 2, 3.
  ++nRiadok;
  // Kept for the unclosed quote, where nRiadok has already run on to the end of the text.
  const int nZaciatok = nRiadok;
  QString sPole;
  bool bUvodzovky = false, bBoloUvodzovky = false;
  for (; nPos < sText.size(); ++nPos) {
    const QChar c = sText[nPos];
    if (bUvodzovky) {
      if (c == u'"') {
        if (nPos + 1 < sText.size() && sText[nPos + 1] == u'"') {
          sPole += c;
          ++nPos;
        } else {
          bUvodzovky = false;
        }
      } else {
        if (c == u'\n')
          ++nRiadok;
        sPole += c;
      }
    } else if (c == u'"' && sPole.isEmpty() && !bBoloUvodzovky) {
      // Quotes open a field only at its start, and once: "a""b" gives a"b, while a"b without outer
      // quotes stays as it is.
      bUvodzovky = bBoloUvodzovky = true;
    } else if (c == cOddelovac) {
      aPolia << sPole;
      sPole.clear();
      bBoloUvodzovky = false;
    } else if (c == u'\r' || c == u'\n') {
      break;
    } else if (c.unicode() < 32) {
      throw EKolmar(QStringLiteral("Riadok %1 CSV súboru obsahuje nepovolený znak !").arg(nRiadok));
    } else {
      sPole += c;
    }
  }
  if (bUvodzovky)
    throw EKolmar(QStringLiteral("Riadok %1 CSV súboru nemá ukončené úvodzovky !").arg(nZaciatok));
  // The last field has no separator after it: "a;" gives two fields, the second empty.
  aPolia << sPole;
  // Has to be set before the line end is passed, or a complete last record would look cut off.
  bUkonceny = nPos < sText.size();
  if (nPos < sText.size() && sText[nPos] == u'\r')
    ++nPos;
  if (nPos < sText.size() && sText[nPos] == u'\n')
    ++nPos;
  return true;
}
