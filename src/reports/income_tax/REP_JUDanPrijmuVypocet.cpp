#include "reports/income_tax/REP_JUDanPrijmuVypocet.h"

#include "system/data/payroll/SYS_MzdyDan.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"

namespace {

// Up to 2019 an amount of the part is rounded up to the cent; from 2020 it is cut to
// thousandths first and then rounded half away from zero.
Currency Centy(const Currency& n, int nRok) {
  if (nRok < 2020)
    return n.Round(2, Currency::TRound::Up);
  return n.Round(3, Currency::TRound::Down).RoundHalfUp(2);
}

} // namespace

std::optional<TREP_JUDanPrijmuVypocet> TREP_JUDanPrijmuVypocet::Rok(int nRok) {
  if (!MaDanovePasma(nRok))
    return std::nullopt;
  const QMap<QString, Currency> a = TSYS_ZakonneHodnoty::Nacitane().Rok(nRok);
  const char* const aKody[] = {"konfig.ziv_minimum", "zuct.nasobok_nczd", "zuct.nasobok_plnej_nczd",
                               "zuct.delitel_zakladu"};
  for (const char* s : aKody)
    if (!a.contains(QLatin1String(s)))
      return std::nullopt;
  // The 15 % rate and its income limit exist from 2020 only.
  if (nRok >= 2020 && !a.contains(QLatin1String("dan.hranica_prijmov_15")))
    return std::nullopt;
  TREP_JUDanPrijmuVypocet v;
  v.nRok = nRok;
  v.nZivMinimum = a.value(QStringLiteral("konfig.ziv_minimum"));
  v.nNasobok = a.value(QStringLiteral("zuct.nasobok_nczd"));
  v.nNasobokPlnej = a.value(QStringLiteral("zuct.nasobok_plnej_nczd"));
  v.nDelitel = a.value(QStringLiteral("zuct.delitel_zakladu"));
  v.nHranica15 = a.value(QStringLiteral("dan.hranica_prijmov_15"));
  return v;
}

QString TREP_JUDanPrijmuVypocet::TextBezHodnot(int nRok) {
  return QString::fromUtf8("Zákonné hodnoty dane z príjmov pre rok %1 nie sú k dispozícii, výpočet dane nie je povolený !")
      .arg(nRok);
}

Currency TREP_JUDanPrijmuVypocet::Nczd(const Currency& nZaklad) const {
  const Currency nA = Currency::Multiply(nNasobok, nZivMinimum, 4, Currency::TRound::HalfUp);
  const Currency nB = Currency::Divide(nZaklad, nDelitel, 4, Currency::TRound::Down);
  const Currency nPlna = Centy(Currency::Multiply(nNasobokPlnej, nZivMinimum, 4, Currency::TRound::HalfUp), nRok);
  // Up to 2019 the difference was rounded up as a whole; from 2020 each of its two
  // amounts is rounded on its own.
  const Currency nZnizena = nRok < 2020 ? Centy(nA - nB, nRok) : Centy(nA, nRok) - Centy(nB, nRok);
  return qMin(qMax(Currency(), nZnizena), nPlna);
}

bool TREP_JUDanPrijmuVypocet::Sadzba15(const Currency& nPrijmy) const { return nRok >= 2020 && nPrijmy <= nHranica15; }
