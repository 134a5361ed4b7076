/*
 * Describes the return as data and leaves the work to shared code. Forma ties the procedure's rows
 * to the dialog's edits by extending the table of 2021, while Prvky lists the XML elements that
 * both Telo and Xml hand to TREP_DPH_PriznanieXml. Edits and elements follow one numbering, so a
 * new lettered line needs its rows in Forma, its letter in Prvky and its edit in the dialog.
 */
#include "reports/vat/REP_DPH_Priznanie2025.h"

#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_Priznanie2021.h"
#include "reports/vat/REP_DPH_PriznanieVST_2025.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

const TREP_DPH_Forma& TREP_DPH_Priznanie2025::Forma() {
  // The 2021 table, then the rows of the new lines: the deductions of the second
  // reduced rate (18a) and of the tax paid on import under § 84a (23a to 23c), the
  // lettered supplies and the import groups.
  static const TREP_DPH_Forma f{
      QStringLiteral("ksz.up_napocet_dph_priznanie_20250701"),
      [] { return std::make_unique<TREP_DPH_PriznanieVST_2025>(); },
      TREP_DPH_Priznanie2021::Forma().aMapa + QList<TREP_DPH_Mapovanie>{
          {9181, "UPR_DPH", "R9181"},
          {9201, "UPR_DPH", "R9201", "R9181"},
          {9221, "UPR_DPH", "R9221", "R9181"},
          {9231, "UPR_DPH", "R9231", "R18"},
          {9232, "UPR_DPH", "R9232", "R9181"},
          {9233, "UPR_DPH", "R9233", "R19"},
          {9011, "ZAKLAD", "R9011"},
          {9011, "DPH", "R9021"},
          {9051, "ZAKLAD", "R9051"},
          {9051, "DPH", "R9061"},
          {9091, "ZAKLAD", "R9091"},
          {9091, "DPH", "R9101"},
          {9092, "ZAKLAD", "R9092"},
          {9092, "DPH", "R9102"},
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
      },
      QStringLiteral("R32"),
      QStringLiteral("R33"),
      QStringLiteral("R36"),
  };
  return f;
}

// The 37 main lines and 24 letters make the 61 elements; {9, "ab"} stands for r09, r09a and r09b.
const QStringList& TREP_DPH_Priznanie2025::Prvky() {
  // The lettered lines of each main line, in the form's order.
  static const QStringList a = TREP_DPH_PriznanieXml::Prvky(
      37, {{1, L("a")},
           {2, L("a")},
           {5, L("a")},
           {6, L("a")},
           {9, L("ab")},
           {10, L("ab")},
           {11, L("abcde")},
           {12, L("abcde")},
           {18, L("a")},
           {20, L("a")},
           {22, L("a")},
           {23, L("abc")}});
  return a;
}

QString TREP_DPH_Priznanie2025::Edit(const QString& sPrvok) { return TREP_DPH_PriznanieXml::Edit(sPrvok); }

// The mark is not an element of Prvky, so its place is given by naming r32, the line it follows.
void TREP_DPH_Priznanie2025::Telo(TSYS_XmlRiadky& x, const QMap<QString, Currency>& aRiadky, bool bPodmienky) {
  TREP_DPH_PriznanieXml::Telo(x, Prvky(), L("r32"), aRiadky, bPodmienky);
}

QStringList TREP_DPH_Priznanie2025::Xml(const TREP_DPH_Priznanie& p) {
  return TREP_DPH_PriznanieXml::Dokument2018(p, Prvky());
}
