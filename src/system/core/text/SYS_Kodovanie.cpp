#include "system/core/text/SYS_Kodovanie.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"

#include <algorithm>
#include <iconv.h>

std::optional<QString> ZKodovania(const QByteArray& aData, const char* sKodovanie) {
  const iconv_t cd = iconv_open("UTF-8", sKodovanie);
  if (cd == iconv_t(-1))
    throw EKolmar(QStringLiteral("Kódovanie %1 nie je k dispozícii !").arg(QLatin1String(sKodovanie)));
  // A character of a single-byte code page takes at most three bytes of UTF-8.
  QByteArray aUtf8(aData.size() * 3 + 4, Qt::Uninitialized);
  char* pVstup = const_cast<char*>(aData.constData());
  size_t nVstup = size_t(aData.size());
  char* pVystup = aUtf8.data();
  size_t nVystup = size_t(aUtf8.size());
  const size_t nVysledok = iconv(cd, &pVstup, &nVstup, &pVystup, &nVystup);
  iconv_close(cd);
  if (nVysledok == size_t(-1) || nVstup > 0)
    return std::nullopt;
  aUtf8.truncate(aUtf8.size() - qsizetype(nVystup));
  return QString::fromUtf8(aUtf8);
}

namespace {

// sText in code page sKodovanie; a character the code page lacks (its UTF-8
// sequence given) becomes the byte fnNahrada answers for it.
using TNahrada = char (*)(const QByteArray& aZnak);

QByteArray Koduj(const QString& sText, const char* sKodovanie, TNahrada fnNahrada) {
  const iconv_t cd = iconv_open(sKodovanie, "UTF-8");
  if (cd == iconv_t(-1))
    throw EKolmar(QStringLiteral("Kódovanie %1 nie je k dispozícii !").arg(QLatin1String(sKodovanie)));
  const QByteArray aUtf8 = sText.toUtf8();
  // A single-byte code page never needs more bytes than UTF-8 does.
  QByteArray aVystup(aUtf8.size() + 4, Qt::Uninitialized);
  char* pVstup = const_cast<char*>(aUtf8.constData());
  size_t nVstup = size_t(aUtf8.size());
  char* pVystup = aVystup.data();
  size_t nVystup = size_t(aVystup.size());
  while (nVstup > 0) {
    if (iconv(cd, &pVstup, &nVstup, &pVystup, &nVystup) != size_t(-1))
      break;
    // A character the code page lacks: the replacement in its place, the whole UTF-8 sequence skipped.
    const auto c = static_cast<unsigned char>(*pVstup);
    const size_t nDlzka = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const size_t nPreskoc = std::min(nDlzka, nVstup);
    *pVystup++ = fnNahrada(QByteArray(pVstup, qsizetype(nPreskoc)));
    --nVystup;
    pVstup += nPreskoc;
    nVstup -= nPreskoc;
  }
  iconv_close(cd);
  aVystup.truncate(aVystup.size() - qsizetype(nVystup));
  return aVystup;
}

} // namespace

QByteArray DoKodovania(const QString& sText, const char* sKodovanie) {
  return Koduj(sText, sKodovanie, [](const QByteArray&) { return '?'; });
}

QByteArray DoKodovaniaSoSkladanim(const QString& sText, const char* sKodovanie) {
  return Koduj(sText, sKodovanie, [](const QByteArray& aZnak) {
    const QString s = StrToAscii(QString::fromUtf8(aZnak));
    return s.isEmpty() ? '?' : char(s.at(0).unicode());
  });
}
