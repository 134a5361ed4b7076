/*
 * Loads one year's settlement limits from a map of codes to values in two passes: the fields are
 * reset and every code is looked up first, and values are converted only when none is missing, so
 * a failed load never leaves a mix of years.
 */
#include "system/core/numbers_dates/SYS_MzdyConst.h"

TSYS_MzdyConst* SYS_MzdyConst = nullptr;

namespace {

// Rounding leaves a raw value divisible by 100: 12.345 becomes raw 123500, then 1235 cents.
int Centy(const Currency& n) { return int(n.RoundHalfUp(2).Raw() / 100); }

} // namespace

bool TSYS_MzdyConst::Init(const QMap<QString, Currency>& aHodnoty) {
  *this = TSYS_MzdyConst();
  const auto Hodnota = [&aHodnoty](const char* sKod) {
    return aHodnoty.constFind(QStringLiteral("zuct.") + QLatin1StringView(sKod));
  };
  const char* const aKody[] = {"hranica_plnej_nczd", "hranica_nulovej_nczd", "suma_nczd", "min_mzda_krat6",
                               "min_mzda_krat12", "nczd_plna", "zakl_dane_min_mzda_krat12", "max_zam_premia",
                               "max_ddp", "delitel_zakladu"};
  // The dereferences below rely on this check, so a newly read code must be listed above too.
  for (const char* sKod : aKody)
    if (Hodnota(sKod) == aHodnoty.constEnd())
      return false;
  nZivMinKrat92d8 = Centy(*Hodnota("hranica_plnej_nczd"));
  nZivMinKrat176d8 = Centy(*Hodnota("hranica_nulovej_nczd"));
  nZivMinKrat44d2 = *Hodnota("suma_nczd");
  nMinMzdaKrat6 = Centy(*Hodnota("min_mzda_krat6"));
  nMinMzdaKrat12 = Centy(*Hodnota("min_mzda_krat12"));
  nOdpocPlna = Centy(*Hodnota("nczd_plna"));
  nZaklDaneMinMzdaKrat12 = Centy(*Hodnota("zakl_dane_min_mzda_krat12"));
  nMaxZamPrem = *Hodnota("max_zam_premia");
  nMaxDDP = *Hodnota("max_ddp");
  nDelitelZakladu = int(Hodnota("delitel_zakladu")->Raw() / Currency::nScale);
  return true;
}
