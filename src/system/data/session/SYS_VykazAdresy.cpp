/*
 * One look-up by output and version serves both functions: GetAdresaVykazu hands an empty answer
 * to its caller, while GetMennyPriestorVykazu raises, also where a row exists but its hodnota is
 * empty.
 */
#include "system/data/session/SYS_VykazAdresy.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

QString GetAdresaVykazu(const QString& sVykaz, const QString& sVerzia) {
  return SYS_ConnectionForm->SQLConnect
      .Value(QStringLiteral("SELECT hodnota FROM ksz.vykaz_adresy WHERE vykaz = :v AND verzia = :z"),
             {{QStringLiteral("v"), sVykaz}, {QStringLiteral("z"), sVerzia}})
      .toString();
}

QString GetMennyPriestorVykazu(const QString& sVykaz, const QString& sVerzia) {
  const QString s = GetAdresaVykazu(sVykaz, sVerzia);
  if (s.isEmpty())
    throw EKolmar(QStringLiteral("Menný priestor XML pre verziu %1 nie je zadaný !").arg(sVerzia));
  return s;
}
