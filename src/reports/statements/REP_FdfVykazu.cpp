/*
 * Collects the lines of an FDF file in aRiadky and turns them into bytes. The constructor opens
 * the field list, Pole adds one line per call in call order, and Obsah closes the list.
 */
#include "reports/statements/REP_FdfVykazu.h"

#include "system/core/SYS_ExportRoutines.h"
#include "system/core/SYS_Kodovanie.h"

TREP_FdfVykazu::TREP_FdfVykazu() {
  // The second line holds four bytes above 127, so that readers take the file as binary.
  aRiadky << QStringLiteral("%FDF-1.2") << QStringLiteral("%âăĎÓ") << QStringLiteral("1 0 obj")
          << QStringLiteral("<< /FDF") << QStringLiteral("  << /Fields") << QStringLiteral("    [");
}

// Only the value goes through StrToFDF; the field name is written as it stands.
TREP_FdfVykazu& TREP_FdfVykazu::Pole(const QString& sPole, const QString& sHodnota) {
  aRiadky << QStringLiteral("        << /V (") + StrToFDF(sHodnota) + QStringLiteral(")/T (") + sPole +
                 QStringLiteral(")>>");
  return *this;
}

QByteArray TREP_FdfVykazu::Obsah(const QString& sFormular, const QString& sId) const {
  // Works on a copy, so aRiadky stays open for more fields and a second call does not repeat the
  // ending.
  QStringList a = aRiadky;
  a << QStringLiteral(R"(        << /V (Tla\226ivo vytla\226en\351 z KOLMAR.VEXO)/T (print)>>)") << QStringLiteral("    ]")
    << QStringLiteral("     /F (") + QString(sFormular).replace(u'\\', QStringLiteral("\\\\")) + u')'
    << QStringLiteral("     /ID [ ") + sId + u']' << QStringLiteral("  >>") << QStringLiteral(">>")
    << QStringLiteral("endobj") << QStringLiteral("trailer") << QStringLiteral("<</Root 1 0 R >>")
    << QStringLiteral("%%EOF");
  return DoKodovania(a.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "CP1250");
}
