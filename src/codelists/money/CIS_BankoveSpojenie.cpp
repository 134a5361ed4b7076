#include "codelists/money/CIS_BankoveSpojenie.h"

#include "system/core/SYS_Error.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/SYS_Zaznam.h"

namespace {

bool Odmietni(TSYS_Zaznam& z, const QString& sText, const QString& sPole) {
  if (!sText.isEmpty())
    SYS_Error->SetFail(sText);
  if (z.pPohlad)
    z.pPohlad->FOdmietnutePole(sPole);
  return false;
}

} // namespace

bool TCIS_BankoveSpojenie::Skontroluj(TSYS_Zaznam& z) const {
  const QString sBankaRefer = QString::fromLatin1(sBanka) + QStringLiteral("_refer");
  const QString sCislo = z.Pole(sUcet).AsString();
  if (!sCislo.isEmpty() && z.Pole(sBanka).AsInteger() == 0)
    return Odmietni(z, QStringLiteral("Kód banky je povinný údaj !"), sBankaRefer);
  if (!KontrolaCislaUctu(sCislo))
    return Odmietni(z, QString(), QString::fromLatin1(sUcet));
  TSYS_Field& iban = z.Pole(sIban);
  const QString sKodBanky = z.Hlavicka.FieldByName(sBankaRefer).AsString();
  if (!sCislo.isEmpty() && !sKodBanky.isEmpty() && iban.AsString().isEmpty())
    iban.SetAsString(GetIBANUctu(sCislo, sKodBanky));
  if (const QString s = iban.AsString().remove(u' ').toUpper(); s != iban.AsString())
    iban.SetAsString(s);
  if (!KontrolaIBAN(iban.AsString()))
    return Odmietni(z, QString(), QString::fromLatin1(sIban));
  return true;
}
