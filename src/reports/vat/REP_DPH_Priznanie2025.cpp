#include "reports/vat/REP_DPH_Priznanie2025.h"

#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_PriznanieVST_2025.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "system/core/SYS_XmlRiadky.h"

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

const TREP_DPH_Forma& TREP_DPH_Priznanie2025::Forma() {
  static const TREP_DPH_Forma f{
      QStringLiteral("ksz.up_napocet_dph_priznanie_20250701"),
      [] { return std::make_unique<TREP_DPH_PriznanieVST_2025>(); },
      {
          {18, "UPR_DPH", "R18"},
          {9181, "UPR_DPH", "R9181"},
          {19, "UPR_DPH", "R19"},
          {20, "UPR_DPH", "R20", "R18"},
          {9201, "UPR_DPH", "R9201", "R9181"},
          {21, "UPR_DPH", "R21", "R19"},
          {22, "UPR_DPH", "R22", "R18"},
          {9221, "UPR_DPH", "R9221", "R9181"},
          {23, "UPR_DPH", "R23", "R19"},
          {9231, "UPR_DPH", "R9231", "R18"},
          {9232, "UPR_DPH", "R9232", "R9181"},
          {9233, "UPR_DPH", "R9233", "R19"},
          {28, "UPR_DPH", "R28", nullptr, true},
          {29, "UPR_DPH", "R29", nullptr, true},
          {1, "ZAKLAD", "R01"},
          {1, "DPH", "R02"},
          {9011, "ZAKLAD", "R9011"},
          {9011, "DPH", "R9021"},
          {3, "ZAKLAD", "R03"},
          {3, "DPH", "R04"},
          {5, "ZAKLAD", "R05"},
          {5, "DPH", "R06"},
          {9051, "ZAKLAD", "R9051"},
          {9051, "DPH", "R9061"},
          {7, "ZAKLAD", "R07"},
          {7, "DPH", "R08"},
          {9, "ZAKLAD", "R09"},
          {9, "DPH", "R10"},
          {9091, "ZAKLAD", "R9091"},
          {9091, "DPH", "R9101"},
          {9092, "ZAKLAD", "R9092"},
          {9092, "DPH", "R9102"},
          {11, "ZAKLAD", "R11"},
          {11, "DPH", "R12"},
          {9111, "ZAKLAD", "R9111"},
          {9111, "DPH", "R9121"},
          {9112, "ZAKLAD", "R9112"},
          {9112, "DPH", "R9122"},
          {9113, "ZAKLAD", "R9113"},
          {9113, "DPH", "R9123"},
          {9114, "ZAKLAD", "R9114"},
          {9114, "DPH", "R9124"},
          {9115, "ZAKLAD", "R9115"},
          {9115, "DPH", "R9125"},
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

void TREP_DPH_Priznanie2025::Telo(TSYS_XmlRiadky& x, const QMap<QString, Currency>& aRiadky, bool bPodmienky) {
  x.Zaciatok(L("telo"));
  for (const QString& sPrvok : Prvky()) {
    x.Prvok(sPrvok, TREP_DPH_PriznanieXml::Suma(aRiadky.value(Edit(sPrvok))));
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
