/*
 * Joins what is particular to the 2021 return: the mapping of database results to dialog lines and
 * the element list for its XML. Telo and Xml share that list, so a body written alone and a whole
 * document have the same elements.
 */
#include "reports/vat/REP_DPH_Priznanie2021.h"

#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_PriznanieVST_2021.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"

const TREP_DPH_Forma& TREP_DPH_Priznanie2021::Forma() {
  static const TREP_DPH_Forma f{
      QStringLiteral("ksz.up_napocet_dph_priznanie_20210101"),
      [] { return std::make_unique<TREP_DPH_PriznanieVST_2021>(); },
      QList<TREP_DPH_Mapovanie>{
          {18, "UPR_DPH", "R18"},
          {19, "UPR_DPH", "R19"},
          {20, "UPR_DPH", "R20", "R18"},
          {21, "UPR_DPH", "R21", "R19"},
          {22, "UPR_DPH", "R22", "R18"},
          {23, "UPR_DPH", "R23", "R19"},
          {28, "UPR_DPH", "R28", nullptr, true},
          {29, "UPR_DPH", "R29", nullptr, true},
      } + TREP_DPH_Forma::Dodania() + QList<TREP_DPH_Mapovanie>{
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

namespace {
const QStringList& Prvky() {
  // Built once; 37 is the last line of this form.
  static const QStringList a = TREP_DPH_PriznanieXml::Prvky(37);
  return a;
}
} // namespace

void TREP_DPH_Priznanie2021::Telo(TSYS_XmlRiadky& x, const QMap<QString, Currency>& aRiadky, bool bPodmienky) {
  TREP_DPH_PriznanieXml::Telo(x, Prvky(), QStringLiteral("r32"), aRiadky, bPodmienky);
}

QStringList TREP_DPH_Priznanie2021::Xml(const TREP_DPH_Priznanie& p) {
  return TREP_DPH_PriznanieXml::Dokument2018(p, Prvky());
}
