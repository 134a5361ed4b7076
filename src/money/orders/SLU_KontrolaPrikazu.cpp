/*
 * Throws on the first value that fails and otherwise returns silently, so callers have no result
 * to test.
 */
#include "money/orders/SLU_KontrolaPrikazu.h"

#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_Error.h"

#include <QRegularExpression>

void TSLU_KontrolaPrikazu::KodBanky(const QString& sKodBanky) {
  static const QRegularExpression re(QStringLiteral("^[0-9]{4}$"));
  if (!re.match(sKodBanky).hasMatch())
    throw EKolmar(QStringLiteral("Kód banky príkazu nie je platný !"));
}

void TSLU_KontrolaPrikazu::MenaEUR(const QString& sMena) {
  if (sMena.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) != 0)
    throw EKolmar(QStringLiteral("Mena príkazu musí byť EUR !"));
}

// Rounding comes before the comparison: 0.004 becomes 0.00 and is refused, while 0.005 becomes
// 0.01 and passes; nRiadok serves only the message.
void TSLU_KontrolaPrikazu::Suma(const Currency& nSuma, int nRiadok) {
  if (nSuma.RoundHalfUp(2) <= Currency())
    throw EKolmar(QStringLiteral("Riadok č. %1: suma musí byť väčšia ako nula !").arg(nRiadok));
}
