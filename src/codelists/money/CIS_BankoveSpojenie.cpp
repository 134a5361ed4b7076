/*
 * Checks and completes a bank connection whose three columns are named by the struct's members, so
 * one routine serves records with different column names. The record variant wraps the dataset
 * variant and supplies the callback that reports a refusal.
 */
#include "codelists/money/CIS_BankoveSpojenie.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_Zaznam.h"

namespace {

// The result is false in every case, so a caller can return it directly. The view is optional:
// without one, only the message is recorded.
bool Odmietni(TSYS_Zaznam& z, const QString& sText, const QString& sPole) {
  if (!sText.isEmpty())
    SYS_Error->SetFail(sText);
  if (z.pPohlad)
    z.pPohlad->FOdmietnutePole(sPole);
  return false;
}

} // namespace

bool TCIS_BankoveSpojenie::Skontroluj(TSYS_Zaznam& z) const {
  return Skontroluj(z.Hlavicka, [&z](const QString& sText, const QString& sPole) { return Odmietni(z, sText, sPole); });
}

bool TCIS_BankoveSpojenie::Skontroluj(TSYS_DataSet& ds, const TOdmietni& fOdmietni) const {
  const QString sBankaRefer = QString::fromLatin1(sBanka) + QStringLiteral("_refer");
  const QString sCislo = ds.FieldByName(sUcet).AsString();
  TSYS_Field& iban = ds.FieldByName(sIban);
  // Kept in capitals and without blanks, as typed in groups.
  if (const QString s = iban.AsString().remove(u' ').toUpper(); s != iban.AsString())
    iban.SetAsString(s);
  // Read after the blanks are removed, so an IBAN of blanks alone counts as missing, and before
  // one may be built below.
  const bool bBezIBAN = iban.AsString().isEmpty();
  if (bUcetBezIBAN && bBezIBAN && sCislo.trimmed().isEmpty())
    return fOdmietni(QStringLiteral("Číslo účtu je povinný údaj !"), QString::fromLatin1(sUcet));
  // With bUcetBezIBAN the account matters exactly when the IBAN is missing; otherwise it matters
  // as soon as a number is filled in.
  const bool bUcet = bUcetBezIBAN ? bBezIBAN : !sCislo.isEmpty();
  if (bUcet && ds.FieldByName(sBanka).AsInteger() == 0)
    return fOdmietni(QStringLiteral("Kód banky je povinný údaj !"), sBankaRefer);
  if ((bUcet || !bUcetBezIBAN) && !KontrolaCislaUctu(sCislo))
    return fOdmietni(QString(), QString::fromLatin1(sUcet));
  const QString sKodBanky = ds.FieldByName(sBankaRefer).AsString();
  if (!sCislo.isEmpty() && !sKodBanky.isEmpty() && bBezIBAN)
    iban.SetAsString(GetIBANUctu(sCislo, sKodBanky));
  if (!KontrolaIBAN(iban.AsString()))
    return fOdmietni(QString(), QString::fromLatin1(sIban));
  return true;
}
