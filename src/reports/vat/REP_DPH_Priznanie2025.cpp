#include "reports/vat/REP_DPH_Priznanie2025.h"

#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "system/core/SYS_XmlRiadky.h"

namespace {
using S = TREP_DPH_Nacitanie::TStlpec;
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

const QList<TREP_DPH_Nacitanie::TKrok>& TREP_DPH_Priznanie2025::Tabulka() {
  static const QList<TREP_DPH_Nacitanie::TKrok> a{
      {18, S::UprDph, L("R18")},
      {9181, S::UprDph, L("R9181")},
      {19, S::UprDph, L("R19")},
      {20, S::UprDph, L("R20"), S::Dph, {}, L("R18")},
      {9201, S::UprDph, L("R9201"), S::Dph, {}, L("R9181")},
      {21, S::UprDph, L("R21"), S::Dph, {}, L("R19")},
      {22, S::UprDph, L("R22"), S::Dph, {}, L("R18")},
      {9221, S::UprDph, L("R9221"), S::Dph, {}, L("R9181")},
      {23, S::UprDph, L("R23"), S::Dph, {}, L("R19")},
      {9231, S::UprDph, L("R9231"), S::Dph, {}, L("R18")},
      {9232, S::UprDph, L("R9232"), S::Dph, {}, L("R9181")},
      {9233, S::UprDph, L("R9233"), S::Dph, {}, L("R19")},
      {28, S::UprDph, L("R28"), S::Dph, {}, {}, true},
      {29, S::UprDph, L("R29"), S::Dph, {}, {}, true},
      {1, S::Zaklad, L("R01"), S::Dph, L("R02")},
      {9011, S::Zaklad, L("R9011"), S::Dph, L("R9021")},
      {3, S::Zaklad, L("R03"), S::Dph, L("R04")},
      {5, S::Zaklad, L("R05"), S::Dph, L("R06")},
      {9051, S::Zaklad, L("R9051"), S::Dph, L("R9061")},
      {7, S::Zaklad, L("R07"), S::Dph, L("R08")},
      {9, S::Zaklad, L("R09"), S::Dph, L("R10")},
      {9091, S::Zaklad, L("R9091"), S::Dph, L("R9101")},
      {9092, S::Zaklad, L("R9092"), S::Dph, L("R9102")},
      {11, S::Zaklad, L("R11"), S::Dph, L("R12")},
      {9111, S::Zaklad, L("R9111"), S::Dph, L("R9121")},
      {9112, S::Zaklad, L("R9112"), S::Dph, L("R9122")},
      {9113, S::Zaklad, L("R9113"), S::Dph, L("R9123")},
      {9114, S::Zaklad, L("R9114"), S::Dph, L("R9124")},
      {9115, S::Zaklad, L("R9115"), S::Dph, L("R9125")},
      {13, S::Zaklad, L("R13")},
      {14, S::Zaklad, L("R14"), S::Dph, {}, L("R13")},
      {15, S::Zaklad, L("R15"), S::Dph, {}, L("R13")},
      {24, S::Zaklad, L("R24"), S::Dph, L("R25")},
      {26, S::Zaklad, L("R26"), S::Dph, L("R27")},
  };
  return a;
}

const QStringList& TREP_DPH_Priznanie2025::Prvky() {
  // The lettered lines of each main line, in the form's order.
  static const QStringList a = [] {
    const QMap<int, QString> pismena{{1, L("a")},  {2, L("a")}, {5, L("a")},     {6, L("a")},
                                     {9, L("ab")}, {10, L("ab")}, {11, L("abcde")}, {12, L("abcde")},
                                     {18, L("a")}, {20, L("a")}, {22, L("a")},     {23, L("abc")}};
    QStringList aPrvky;
    for (int n = 1; n <= 37; ++n) {
      const QString sHlavny = QStringLiteral("r%1").arg(n, 2, 10, QLatin1Char('0'));
      aPrvky << sHlavny;
      for (const QChar c : pismena.value(n))
        aPrvky << sHlavny + c;
    }
    return aPrvky;
  }();
  return a;
}

QString TREP_DPH_Priznanie2025::Edit(const QString& sPrvok) {
  const QString sCislo = sPrvok.mid(1, 2);
  if (sPrvok.size() == 3)
    return u'R' + sCislo;
  return QStringLiteral("R9%1%2").arg(sCislo).arg(sPrvok.at(3).unicode() - u'a' + 1);
}

void TREP_DPH_Priznanie2025::Telo(TSYS_XmlRiadky& x, const TREP_DPH_Riadky& riadky, bool bPodmienky) {
  x.Zaciatok(L("telo"));
  for (const QString& sPrvok : Prvky()) {
    x.Prvok(sPrvok, TREP_DPH_PriznanieXml::Suma(riadky.value(Edit(sPrvok))));
    if (sPrvok == L("r32"))
      x.Prvok(L("splneniePodmienok"), bPodmienky ? L("1") : L("0"));
  }
  x.Koniec(L("telo"));
}

QStringList TREP_DPH_Priznanie2025::Xml(const TREP_DPH_Priznanie& p) {
  TSYS_XmlRiadky x(false, L("  "));
  TREP_DPH_PriznanieXml::Hlavicka2018(x, p);
  Telo(x, p.aRiadky, p.bPodm);
  return x.Riadky();
}
