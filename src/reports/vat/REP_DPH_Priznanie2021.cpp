#include "reports/vat/REP_DPH_Priznanie2021.h"

#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "system/core/SYS_XmlRiadky.h"

namespace {
using S = TREP_DPH_Nacitanie::TStlpec;
QString L(const char* s) { return QString::fromLatin1(s); }
QString Edit(int n) { return QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace

const QList<TREP_DPH_Nacitanie::TKrok>& TREP_DPH_Priznanie2021::Tabulka() {
  static const QList<TREP_DPH_Nacitanie::TKrok> a{
      {18, S::UprDph, L("R18")},
      {19, S::UprDph, L("R19")},
      {20, S::UprDph, L("R20"), S::Dph, {}, L("R18")},
      {21, S::UprDph, L("R21"), S::Dph, {}, L("R19")},
      {22, S::UprDph, L("R22"), S::Dph, {}, L("R18")},
      {23, S::UprDph, L("R23"), S::Dph, {}, L("R19")},
      {28, S::UprDph, L("R28"), S::Dph, {}, {}, true},
      {29, S::UprDph, L("R29"), S::Dph, {}, {}, true},
      {1, S::Zaklad, L("R01"), S::Dph, L("R02")},
      {3, S::Zaklad, L("R03"), S::Dph, L("R04")},
      {5, S::Zaklad, L("R05"), S::Dph, L("R06")},
      {7, S::Zaklad, L("R07"), S::Dph, L("R08")},
      {9, S::Zaklad, L("R09"), S::Dph, L("R10")},
      {11, S::Zaklad, L("R11"), S::Dph, L("R12")},
      {13, S::Zaklad, L("R13")},
      {14, S::Zaklad, L("R14"), S::Dph, {}, L("R13")},
      {15, S::Zaklad, L("R15"), S::Dph, {}, L("R13")},
      {24, S::Zaklad, L("R24"), S::Dph, L("R25")},
      {26, S::Zaklad, L("R26"), S::Dph, L("R27")},
  };
  return a;
}

void TREP_DPH_Priznanie2021::Telo(TSYS_XmlRiadky& x, const TREP_DPH_Riadky& riadky, bool bPodmienky) {
  x.Zaciatok(L("telo"));
  for (int n = 1; n <= 37; ++n) {
    x.Prvok(QStringLiteral("r%1").arg(n, 2, 10, QLatin1Char('0')), TREP_DPH_PriznanieXml::Suma(riadky.value(Edit(n))));
    if (n == 32)
      x.Prvok(L("splneniePodmienok"), bPodmienky ? L("1") : L("0"));
  }
  x.Koniec(L("telo"));
}

QStringList TREP_DPH_Priznanie2021::Xml(const TREP_DPH_Priznanie& p) {
  TSYS_XmlRiadky x(false, L("  "));
  TREP_DPH_PriznanieXml::Hlavicka2018(x, p);
  Telo(x, p.aRiadky, p.bPodm);
  return x.Riadky();
}
