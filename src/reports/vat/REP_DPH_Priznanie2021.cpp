#include "reports/vat/REP_DPH_Priznanie2021.h"

#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_PriznanieVST_2021.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "system/core/SYS_XmlRiadky.h"

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

const TREP_DPH_Forma& TREP_DPH_Priznanie2021::Forma() {
  static const TREP_DPH_Forma f{
      QStringLiteral("ksz.up_napocet_dph_priznanie_20210101"),
      [] { return std::make_unique<TREP_DPH_PriznanieVST_2021>(); },
      {
          {18, "UPR_DPH", "R18"},
          {19, "UPR_DPH", "R19"},
          {20, "UPR_DPH", "R20", "R18"},
          {21, "UPR_DPH", "R21", "R19"},
          {22, "UPR_DPH", "R22", "R18"},
          {23, "UPR_DPH", "R23", "R19"},
          {28, "UPR_DPH", "R28", nullptr, true},
          {29, "UPR_DPH", "R29", nullptr, true},
          {1, "ZAKLAD", "R01"},
          {1, "DPH", "R02"},
          {3, "ZAKLAD", "R03"},
          {3, "DPH", "R04"},
          {5, "ZAKLAD", "R05"},
          {5, "DPH", "R06"},
          {7, "ZAKLAD", "R07"},
          {7, "DPH", "R08"},
          {9, "ZAKLAD", "R09"},
          {9, "DPH", "R10"},
          {11, "ZAKLAD", "R11"},
          {11, "DPH", "R12"},
          {13, "ZAKLAD", "R13"},
          {14, "ZAKLAD", "R14", "R13"},
          {15, "ZAKLAD", "R15", "R13"},
          {24, "ZAKLAD", "R24"},
          {24, "DPH", "R25"},
          {26, "ZAKLAD", "R26"},
          {26, "DPH", "R27"},
      },
      QStringLiteral("R32"),
      QStringLiteral("R33"),
      QStringLiteral("R36"),
  };
  return f;
}

void TREP_DPH_Priznanie2021::Telo(TSYS_XmlRiadky& x, const QMap<QString, Currency>& aRiadky, bool bPodmienky) {
  x.Zaciatok(L("telo"));
  for (int n = 1; n <= 37; ++n) {
    x.Prvok(QStringLiteral("r%1").arg(n, 2, 10, QLatin1Char('0')),
            TREP_DPH_PriznanieXml::Suma(aRiadky.value(QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0')))));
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
