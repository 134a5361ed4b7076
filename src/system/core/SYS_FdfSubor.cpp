/*
 * Builds the text of an FDF form-data file line by line and encodes it at the end. The constructor
 * writes everything up to the opening of the field array, Pole, Tlac and Riadok append lines and
 * return the object for chaining, and Obsah closes the array and adds the form name, the ID and
 * the ending given by a TRamec. Obsah works on a copy, so it may be called repeatedly and fields
 * may still be added afterwards.
 */
#include "system/core/SYS_FdfSubor.h"

#include "system/core/SYS_ExportRoutines.h"
#include "system/core/SYS_Kodovanie.h"

TSYS_FdfSubor::TRamec TSYS_FdfSubor::RamecVykazov() {
  return {QStringLiteral("     "),
          {QStringLiteral("  >>"), QStringLiteral(">>"), QStringLiteral("endobj"), QStringLiteral("trailer"),
           QStringLiteral("<</Root 1 0 R >>"), QStringLiteral("%%EOF")}};
}

TSYS_FdfSubor::TRamec TSYS_FdfSubor::RamecDPH() {
  return {QStringLiteral("    "),
          {QStringLiteral("  >>"), QStringLiteral(">>"), QStringLiteral("endobj"), QStringLiteral("trailer"),
           QStringLiteral("<<"), QStringLiteral("  /Root 1 0 R"), QStringLiteral(">>"), QStringLiteral("%%EOF")}};
}

TSYS_FdfSubor::TRamec TSYS_FdfSubor::RamecPriznaniaDPH() {
  TRamec r = RamecDPH();
  // Puts the bracket that closes the ID array on its own line.
  r.bIdZvlast = true;
  return r;
}

TSYS_FdfSubor::TSYS_FdfSubor(const QString& sOdsadenie) : sOdsadenie(sOdsadenie) {
  // The second line holds four bytes above 127, so that readers take the file as binary.
  aRiadky << QStringLiteral("%FDF-1.2") << QStringLiteral("%âăĎÓ") << QStringLiteral("1 0 obj")
          << QStringLiteral("<< /FDF") << QStringLiteral("  << /Fields") << QStringLiteral("    [");
}

TSYS_FdfSubor& TSYS_FdfSubor::Pole(const QString& sPole, const QString& sHodnota, bool bFdf) {
  return Pole(sOdsadenie, sPole, sHodnota, bFdf);
}

// With bFdf false the value goes in unchanged, so it must already be valid inside a PDF string;
// "12" for field "a" gives "<< /V (12)/T (a)>>". The field name is never converted.
TSYS_FdfSubor& TSYS_FdfSubor::Pole(const QString& sPred, const QString& sPole, const QString& sHodnota, bool bFdf) {
  aRiadky << sPred + QStringLiteral("<< /V (") + (bFdf ? StrToFDF(sHodnota) : sHodnota) + QStringLiteral(")/T (") +
                 sPole + QStringLiteral(")>>");
  return *this;
}

TSYS_FdfSubor& TSYS_FdfSubor::Tlac(const QString& sPred) {
  // A raw literal keeps \226 as a backslash and three digits, which the FDF reader decodes, not
  // the C++ compiler.
  aRiadky << sPred + QStringLiteral(R"(<< /V (Tla\226ivo vytla\226en\351 z KOLMAR.VEXO)/T (print)>>)");
  return *this;
}

TSYS_FdfSubor& TSYS_FdfSubor::Riadok(const QString& s) {
  aRiadky << s;
  return *this;
}

QByteArray TSYS_FdfSubor::Obsah(const QString& sFormular, const QString& sId, const TRamec& ramec) const {
  QStringList a = aRiadky;
  a << QStringLiteral("    ]") << ramec.sOdsadenie + QStringLiteral("/F (") + QString(sFormular).replace(u'\\', QStringLiteral("\\\\")) + u')'
    << ramec.sOdsadenie + QStringLiteral("/ID [ ") + sId + (ramec.bIdZvlast ? QString() : QStringLiteral("]"));
  if (ramec.bIdZvlast)
    a << QStringLiteral("  ]");
  a += ramec.aKoniec;
  return DoKodovania(a.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "CP1250");
}
