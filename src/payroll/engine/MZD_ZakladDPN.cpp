/*
 * Computes sick-pay bases in whole numbers on the raw ten-thousandths of Currency, so each cut and
 * each rounding up falls at an exact digit.
 */
#include "payroll/engine/MZD_ZakladDPN.h"

namespace {

// n ÷ d, both positive, rounded up (away from zero).
__int128 Hore(__int128 n, __int128 d) { return (n + d - 1) / d; }

// A value in units of 1e-5 cut there and rounded up to ten-thousandths.
Currency HoreNaStvrte(__int128 nStotisiciny) { return Currency::FromRaw(qint64(Hore(nStotisiciny, 10))); }

} // namespace

Currency TMZD_ZakladDPN::MesacnyZaklad(const Currency& nVymZakl, int nPocetDni) {
  return MesacnyZaklad(nVymZakl, Currency(nPocetDni));
}

Currency TMZD_ZakladDPN::DennyZaklad(const Currency& nVymZakl, int nPocetDni) {
  return DennyZaklad(nVymZakl, Currency(nPocetDni));
}

Currency TMZD_ZakladDPN::Tarif(const Currency& nDennyZaklad, const Currency& nPercento) {
  const Currency n = Currency::Multiply(nDennyZaklad, nPercento, 4, Currency::TRound::HalfEven);
  // Hore() needs a positive number, so anything else gives zero. The factor 10 turns
  // ten-thousandths into the units HoreNaStvrte() takes.
  return n <= Currency() ? Currency() : HoreNaStvrte(static_cast<__int128>(n.Raw()) * 10);
}

// Both end months count: March to May gives 3.
int TMZD_ZakladDPN::PocetMesiacov(const QDate& dOd, const QDate& dDo) {
  if (dOd.year() == dDo.year())
    return dDo.month() - dOd.month() + 1;
  // Holds for consecutive years: November to February gives 13 - 11 + 2 = 4.
  return 13 - dOd.month() + dDo.month();
}

QString TMZD_ZakladDPN::PocetMesiacovText(int n) {
  const char* s = n == 1 ? "mesiac" : (n >= 2 && n <= 4 ? "mesiace" : "mesiacov");
  return QString::number(n) + u' ' + QLatin1String(s);
}

Currency TMZD_ZakladDPN::MesacnyZaklad(const Currency& nVymZakl, const Currency& nPocetDni) {
  if (nPocetDni <= Currency() || nVymZakl <= Currency())
    return {};
  // Raw values hold ten-thousandths: vym × 30.4167 ÷ days in thousandths, cut.
  const __int128 nTisiciny = static_cast<__int128>(nVymZakl.Raw()) * 304167 / (static_cast<__int128>(10) * nPocetDni.Raw());
  // 12000 over 365 days is 1000.0011, cut to 1000.001 and raised to 1000.01.
  return Currency::FromRaw(qint64(Hore(nTisiciny, 10) * 100));
}

Currency TMZD_ZakladDPN::DennyZaklad(const Currency& nVymZakl, const Currency& nPocetDni) {
  if (nPocetDni <= Currency() || nVymZakl <= Currency())
    return {};
  // 12000 over 365 days is cut to 32.87671 and raised to 32.8768.
  return HoreNaStvrte(static_cast<__int128>(nVymZakl.Raw()) * 100000 / nPocetDni.Raw());
}
