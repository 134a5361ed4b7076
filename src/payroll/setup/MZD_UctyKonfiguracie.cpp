/*
 * Checks and normalises the bank accounts of a configuration row in two passes. The first refuses
 * at the earliest bad number or IBAN, the second completes empty IBANs, so a refused row never
 * receives a computed one.
 */
#include "payroll/setup/MZD_UctyKonfiguracie.h"

#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/records/SYS_RokZaznam.h"
#include "system/data/records/SYS_ZaznamPohlad.h"

namespace {

QString Text(TSYS_RokZaznam& zaznam, const char* sPole) {
  return zaznam.Hlavicka.FieldByName(QLatin1String(sPole)).AsString().trimmed();
}

// Writes sText into field sPole where it differs, the row going into edit first.
void Zapis(TSYS_RokZaznam& zaznam, const char* sPole, const QString& sText) {
  TSYS_Field& pole = zaznam.Hlavicka.FieldByName(QLatin1String(sPole));
  // An equal text is not written, so a check that changes nothing does not put the row into edit.
  if (pole.AsString() == sText)
    return;
  if (!zaznam.Hlavicka.Editing())
    zaznam.Hlavicka.Edit();
  pole.SetAsString(sText);
}

bool Odmietni(TSYS_RokZaznam& zaznam, const char* sPole) {
  // A record may be checked without a card; then there is no view to tell.
  if (zaznam.pPohlad)
    zaznam.pPohlad->FOdmietnutePole(QLatin1String(sPole));
  return false;
}

} // namespace

bool KontrolaUctovKonfiguracie(TSYS_RokZaznam& zaznam, const QList<TMZD_UcetKonfiguracie>& aUcty) {
  for (const TMZD_UcetKonfiguracie& u : aUcty) {
    // Normalised before the checks, so they and the row see the same text.
    Zapis(zaznam, u.sIban, Text(zaznam, u.sIban).remove(QLatin1Char(' ')).toUpper());
    if (!KontrolaCislaUctu(Text(zaznam, u.sUcet)))
      return Odmietni(zaznam, u.sUcet);
    if (!KontrolaIBAN(Text(zaznam, u.sIban)))
      return Odmietni(zaznam, u.sIban);
  }
  for (const TMZD_UcetKonfiguracie& u : aUcty) {
    const QString sUcet = Text(zaznam, u.sUcet), sKod = Text(zaznam, u.sKodBanky);
    // An IBAN that was typed in is never overwritten.
    if (!sUcet.isEmpty() && !sKod.isEmpty() && Text(zaznam, u.sIban).isEmpty())
      Zapis(zaznam, u.sIban, GetIBANUctu(sUcet, sKod));
  }
  return true;
}
