/*
 * Registers a resource file under a private root for the life of the object and reads scripts out
 * of it by number.
 */
#include "accounting/closing/UCT_EuroBalik.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QFile>
#include <QResource>

namespace {
// Each bundle gets a root of its own, so that two loaded bundles never share names.
QString NovyKoren() {
  static int n = 0;
  return QStringLiteral("/kolmarx_euro_%1").arg(++n);
}
} // namespace

TUCT_EuroBalik::TUCT_EuroBalik(const QString& sSuborIn) : sSubor(sSuborIn), sKoren(NovyKoren()) {
  // A missing or unreadable file raises nothing here; the failure is kept in bNacitany and
  // reported by Skript.
  bNacitany = QFile::exists(sSubor) && QResource::registerResource(sSubor, sKoren);
}

TUCT_EuroBalik::~TUCT_EuroBalik() {
  // Qt needs the same file and root as at registration, so neither member may change in between.
  if (bNacitany)
    QResource::unregisterResource(sSubor, sKoren);
}

QString TUCT_EuroBalik::Subor() { return SYS_Global->sExePath + QStringLiteral("euro.rcc"); }

QString TUCT_EuroBalik::Skript(int n) const {
  const QString sMeno = QStringLiteral("prep%1").arg(n);
  if (!bNacitany)
    throw EKolmar(QStringLiteral("Interná chyba - balík skriptov \"%1\" sa nedá načítať !").arg(sSubor));
  // For the first bundle and n = 3 the path is ":/kolmarx_euro_1/prep3".
  QFile f(QLatin1Char(':') + sKoren + QLatin1Char('/') + sMeno);
  if (!f.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Interná chyba - skript \"%1\" v balíku \"%2\" neexistuje !").arg(sMeno, sSubor));
  return QString::fromUtf8(f.readAll());
}
