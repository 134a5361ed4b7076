/*
 * Converts bytes of a named code page to a QString by way of UTF-8, using iconv. Unconvertible
 * input gives nullopt, whereas an encoding iconv does not know raises EKolmar.
 */
#include "system/core/SYS_Kodovanie.h"

#include "system/core/SYS_Error.h"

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
  // nVystup is the space left over: with 2 input bytes the buffer has 10, and if 7 remain, 3 are
  // kept.
  aUtf8.truncate(aUtf8.size() - qsizetype(nVystup));
  return QString::fromUtf8(aUtf8);
}
