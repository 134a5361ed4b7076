#include "system/core/numbers_dates/SYS_NumberRoutines.h"

#include "system/core/runtime/SYS_Error.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The fifty-cent rules: on the magnitude, with the whole part w and the fraction f in
// ten-thousandths; M ("1") w up to 0.20, w + 0.50 up to 0.70, w + 1 above;
// H ("2") w + 0.50 below one half, w + 1 from it; D ("3") w below one half, w + 0.50 from it.
Currency RoundFiftyCents(const Currency& nSuma, QChar cMethod) {
  const qint64 nAbs = nSuma.Abs().Raw();
  const qint64 f = nAbs % Currency::nScale;
  qint64 nAdd = 0;
  if (cMethod == u'1')
    nAdd = f <= 2000 ? 0 : f <= 7000 ? 5000 : 10000;
  else if (cMethod == u'2')
    nAdd = f == 0 ? 0 : f < 5000 ? 5000 : 10000;
  else
    nAdd = f < 5000 ? 0 : 5000;
  const Currency nResult = Currency::FromRaw(nAbs - f) + Currency::FromRaw(nAdd);
  return nSuma < 0 ? -nResult : nResult;
}

const QString aJednotky[] = {
    QString(), QStringLiteral("jeden"), QStringLiteral("dva"), QStringLiteral("tri"),
    QStringLiteral("štyri"), QStringLiteral("päť"), QStringLiteral("šesť"),
    QStringLiteral("sedem"), QStringLiteral("osem"), QStringLiteral("deväť")};
const QString aNactky[] = {
    QStringLiteral("desať"), QStringLiteral("jedenásť"), QStringLiteral("dvanásť"),
    QStringLiteral("trinásť"), QStringLiteral("štrnásť"), QStringLiteral("pätnásť"),
    QStringLiteral("šestnásť"), QStringLiteral("sedemnásť"), QStringLiteral("osemnásť"),
    QStringLiteral("devätnásť")};
const QString aDesiatky[] = {
    QString(), QString(), QStringLiteral("dvadsať"), QStringLiteral("tridsať"),
    QStringLiteral("štyridsať"), QStringLiteral("päťdesiat"),
    QStringLiteral("šesťdesiat"), QStringLiteral("sedemdesiat"),
    QStringLiteral("osemdesiat"), QStringLiteral("deväťdesiat")};

// The words of 0..999 (nothing for 0).
QString SlovomDoTisic(int n) {
  const int nSto = n / 100, nRest = n % 100;
  QString s;
  if (nSto == 1)
    s = QStringLiteral("sto");
  else if (nSto == 2)
    s = QStringLiteral("dvesto");
  else if (nSto >= 3)
    s = aJednotky[nSto] + QStringLiteral("sto");
  if (nRest >= 10 && nRest <= 19)
    return s + aNactky[nRest - 10];
  return s + aDesiatky[nRest / 10] + aJednotky[nRest % 10];
}

} // namespace

qint64 RoundHalfUp(double nValue) { return std::llround(nValue); }

Currency DoubleToCurr(double nValue) {
  // nearbyint rounds in the default mode, to nearest with ties to even.
  const double nRaw = std::nearbyint(nValue * Currency::nScale);
  if (!(std::fabs(nRaw) < 9.2e18)) // also NaN
    throw EKolmar(QStringLiteral("Suma je mimo povoleného rozsahu."));
  return Currency::FromRaw(qint64(nRaw));
}

QString CurrToStrDot(const Currency& nValue, int nDecimals) {
  const QString s = nValue.RoundHalfUp(nDecimals).ToNumeric(); // four decimals
  if (nDecimals <= 0)
    return s.left(s.size() - 5);
  if (nDecimals >= 4)
    return s + QString(nDecimals - 4, u'0');
  return s.left(s.size() - 4 + nDecimals);
}

Currency RoundFaktura(const Currency& nSuma, const QString& sSetting) {
  if (sSetting.size() < 3 || sSetting[0] != u'1')
    return nSuma;
  const QChar cMethod = sSetting[2];
  Currency::TRound mode;
  if (cMethod == u'1')
    mode = Currency::TRound::HalfUp;
  else if (cMethod == u'2')
    mode = Currency::TRound::Up;
  else if (cMethod == u'3')
    mode = Currency::TRound::Down;
  else
    return nSuma;
  if (sSetting[1] == u'1')
    return nSuma.Round(1, mode);
  if (sSetting[1] == u'2')
    return nSuma.Round(0, mode);
  // Five cents, as a payment in cash is rounded in Slovakia since 2022: the count of
  // five-cent steps rounded by the method, then the steps again.
  if (sSetting[1] == u'4') {
    const Currency nKrok = Currency::FromRaw(Currency::nScale / 20);
    return Currency::Divide(nSuma, nKrok, 0, mode) * nKrok;
  }
  return RoundFiftyCents(nSuma, cMethod);
}

QString GetCisloSlovom(int n) {
  if (n == 0)
    return QStringLiteral("nula");
  const qint64 nAbs = qAbs(qint64(n));
  if (nAbs > 999999999)
    return QStringLiteral("*********");
  QString s = n < 0 ? QStringLiteral("mínus") : QString();
  const int nMil = int(nAbs / 1000000), nTis = int(nAbs / 1000 % 1000);
  if (nMil == 1)
    s += QStringLiteral("jedenmilión");
  else if (nMil == 2)
    s += QStringLiteral("dvamilióny");
  else if (nMil == 3 || nMil == 4)
    s += SlovomDoTisic(nMil) + QStringLiteral("milióny");
  else if (nMil >= 5)
    s += SlovomDoTisic(nMil) + QStringLiteral("miliónov");
  if (nTis == 1)
    s += QStringLiteral("tisíc");
  else if (nTis == 2)
    s += QStringLiteral("dvetisíc");
  else if (nTis >= 3)
    s += SlovomDoTisic(nTis) + QStringLiteral("tisíc");
  return s + SlovomDoTisic(int(nAbs % 1000));
}

QString GetSumaSlovom(const Currency& nSuma) {
  const qint64 nCenty = nSuma.RoundHalfUp(2).Raw() / (Currency::nScale / 100);
  // Beyond nine digits GetCisloSlovom writes its stars; the clamp keeps the int.
  const qint64 nCele = std::clamp<qint64>(nCenty / 100, -1000000000, 1000000000);
  return GetCisloSlovom(int(nCele)) + QLatin1Char('/') + QStringLiteral("%1").arg(qAbs(nCenty % 100), 2, 10, QLatin1Char('0'));
}
