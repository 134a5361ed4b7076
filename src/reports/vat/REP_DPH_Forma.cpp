#include "reports/vat/REP_DPH_Forma.h"

#include "reports/vat/REP_DPH_PriznanieVST_2007.h"
#include "reports/vat/REP_DPH_PriznanieVST_2010.h"
#include "reports/vat/REP_DPH_PriznanieVST_2012.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QHash>

namespace {

// The amounts of one line code: the first row of that code in the procedure's result.
struct TRiadokVysledku {
  Currency nZaklad, nDph, nUprDph;
  Currency Stlpec(const char* s) const {
    const QLatin1String sStlpec(s);
    return sStlpec == QLatin1String("ZAKLAD") ? nZaklad : sStlpec == QLatin1String("DPH") ? nDph : nUprDph;
  }
};

} // namespace

void TREP_DPH_Forma::Napln(TREP_DPH_PriznanieVST& d, TSYS_DataSet& q) const {
  QHash<int, TRiadokVysledku> aRiadky;
  const TSYS_Field &fRiadok = q.FieldByName(QStringLiteral("RIADOK")), &fZaklad = q.FieldByName(QStringLiteral("ZAKLAD")),
                   &fDph = q.FieldByName(QStringLiteral("DPH")), &fUprDph = q.FieldByName(QStringLiteral("UPR_DPH"));
  for (q.First(); !q.Eof(); q.Next()) {
    const int nRiadok = fRiadok.AsInteger();
    if (!aRiadky.contains(nRiadok))
      aRiadky.insert(nRiadok, {fZaklad.AsCurrency(), fDph.AsCurrency(), fUprDph.AsCurrency()});
  }
  // A total line adds the exact amounts of its rows, not the cents its edit shows
  // for each: the lines begin the pass at zero, so this is what the edit holds.
  QHash<QString, Currency> aPresne;
  for (const TREP_DPH_Mapovanie& m : aMapa) {
    const auto it = aRiadky.constFind(m.nRiadok);
    if (it == aRiadky.constEnd())
      continue;
    const Currency c = m.bOpacne ? -it->Stlpec(m.sStlpec) : it->Stlpec(m.sStlpec);
    d.Nastav(QLatin1String(m.sEdit), c);
    aPresne[QLatin1String(m.sEdit)] = c;
    if (m.sPripocitat) {
      Currency& nSucet = aPresne[QLatin1String(m.sPripocitat)];
      nSucet += c;
      d.Nastav(QLatin1String(m.sPripocitat), nSucet);
    }
  }
}

void TREP_DPH_Forma::Priechod(TREP_DPH_PriznanieVST& d, TSYS_DataSet& q, bool bPrvy) const {
  d.Nuluj();
  if (bPrvy) {
    d.StaraVlastna() = Currency();
    d.StaryNadmerny() = Currency();
  }
  Napln(d, q);
  d.Prepocet();
  if (bPrvy) {
    d.StaraVlastna() = d.Hodnota(sVlastna);
    d.StaryNadmerny() = d.Hodnota(sNadmerny);
  }
  d.Nastav(sRozdiel, (d.Hodnota(sVlastna) - d.Hodnota(sNadmerny)) - (d.StaraVlastna() - d.StaryNadmerny()));
  d.Prepocet();
}

const TREP_DPH_Forma& TREP_DPH_Forma::Forma2016() {
  // The deductions first, so that lines 22 to 25 add to the lines 20 and 21 they
  // belong to, and line 15 before 16 and 17 for the same reason.
  static const TREP_DPH_Forma f{
      QStringLiteral("ksz.up_napocet_dph_priznanie_20160101"),
      [] { return std::make_unique<TREP_DPH_PriznanieVST_2012>(); },
      QList<TREP_DPH_Mapovanie>{
          {20, "UPR_DPH", "R20"},
          {21, "UPR_DPH", "R21"},
          {22, "UPR_DPH", "R22", "R20"},
          {23, "UPR_DPH", "R23", "R21"},
          {24, "UPR_DPH", "R24", "R20"},
          {25, "UPR_DPH", "R25", "R21"},
          {28, "UPR_DPH", "R28", nullptr, true},
          {36, "ZAKLAD", "R36"},
      } + Dodania() + QList<TREP_DPH_Mapovanie>{
          {13, "ZAKLAD", "R13"},
          {13, "DPH", "R14"},
          {15, "ZAKLAD", "R15"},
          {16, "ZAKLAD", "R16", "R15"},
          {17, "ZAKLAD", "R17", "R15"},
          {26, "ZAKLAD", "R26"},
          {26, "DPH", "R27"},
          {35, "ZAKLAD", "R35"},
      },
      QStringLiteral("R31"),
      QStringLiteral("R32"),
      QStringLiteral("R37"),
  };
  return f;
}

const QList<TREP_DPH_Mapovanie>& TREP_DPH_Forma::Dodania() {
  static const QList<TREP_DPH_Mapovanie> a{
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
  };
  return a;
}

const TREP_DPH_Forma& TREP_DPH_Forma::Forma2012() {
  // The same lines as the form of 2016, computed by the months of the working year.
  static const TREP_DPH_Forma f = [] {
    TREP_DPH_Forma f = Forma2016();
    f.sProcedura = QStringLiteral("ksz.up_napocet_dph_priznanie_20120101");
    return f;
  }();
  return f;
}

const TREP_DPH_Forma& TREP_DPH_Forma::Forma2010() {
  static const TREP_DPH_Forma f{
      QStringLiteral("ksz.up_napocet_dph_priznanie_20071001"),
      [] { return std::make_unique<TREP_DPH_PriznanieVST_2010>(); },
      QList<TREP_DPH_Mapovanie>{
          {20, "UPR_DPH", "R20"},
          {21, "UPR_DPH", "R21"},
          {22, "UPR_DPH", "R22", "R20"},
          {23, "UPR_DPH", "R23", "R21"},
          {24, "UPR_DPH", "R24", "R20"},
          {25, "UPR_DPH", "R25", "R21"},
          {35, "ZAKLAD", "R35"},
      } + Dodania() + QList<TREP_DPH_Mapovanie>{
          {13, "ZAKLAD", "R13"},
          {13, "DPH", "R14"},
          {15, "ZAKLAD", "R15"},
          {16, "ZAKLAD", "R16", "R15"},
          {17, "ZAKLAD", "R17", "R15"},
          {34, "ZAKLAD", "R34"},
      },
      QStringLiteral("R28"),
      QStringLiteral("R30"),
      QStringLiteral("R36"),
  };
  return f;
}

const TREP_DPH_Forma& TREP_DPH_Forma::Forma2007() {
  // The deductions 18 and 19 take their "z toho" lines 20 to 23, the exempt
  // supplies 13 the lines 14 and 15; line 34 is still 0 when it is read, so setting
  // it is adding to it.
  static const TREP_DPH_Forma f{
      QStringLiteral("ksz.up_napocet_dph_priznanie_20071001"),
      [] { return std::make_unique<TREP_DPH_PriznanieVST_2007>(); },
      QList<TREP_DPH_Mapovanie>{
          {18, "UPR_DPH", "R18"},
          {19, "UPR_DPH", "R19"},
          {20, "UPR_DPH", "R20", "R18"},
          {21, "UPR_DPH", "R21", "R19"},
          {22, "UPR_DPH", "R22", "R18"},
          {23, "UPR_DPH", "R23", "R19"},
          {34, "ZAKLAD", "R34"},
      } + Dodania() + QList<TREP_DPH_Mapovanie>{
          {13, "ZAKLAD", "R13"},
          {14, "ZAKLAD", "R14", "R13"},
          {15, "ZAKLAD", "R15", "R13"},
          {33, "ZAKLAD", "R33"},
      },
      QStringLiteral("R27"),
      QStringLiteral("R29"),
      QStringLiteral("R35"),
  };
  return f;
}
