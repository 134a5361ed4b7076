/*
 * Asks VIES about one partner's VAT number and stores the answer with today's date. The call over
 * the network comes first and its failure ends the run, so the partner's earlier state stays. The
 * answer is carried in odpoved into a transaction that writes flag and date together.
 */
#include "codelists/partners/CIS_ViesKontrola.h"

#include "codelists/partners/CIS_CheckVatPort.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>

void TCIS_ViesKontrola::FKontrolaPlatDPHVies(TSYS_PrehladGridForm& prehlad, const QString& sAdresa) {
  if (prehlad.frmParam)
    prehlad.frmParam->bShowNoError = true;
  const QString sNeuspesna = QStringLiteral("Kontrola platiteľa DPH nebola úspešná !");
  // Only the first marked partner is checked; with nothing marked, value(0) gives 0 instead of
  // failing.
  const int nPartner = prehlad.aSubjekty.value(0);
  SYS_Error->SetInfo(QStringLiteral("Zahájenie kontroly platiteľa DPH ..."));
  TCIS_CheckVatResponse odpoved;
  try {
    // The number is split by position, and blanks count towards the 12 characters taken: "SK2020
    // 123 456" gives the country "SK" and, from "2020 123 456", the number 2020123456.
    const QString sIcdph = GetTriedaVarS(11, nPartner, QStringLiteral("icdph"));
    SYS_Error->SetInfo(QStringLiteral("Názov organizácie: ") + GetNazovSubjektu(nPartner));
    SYS_Error->SetInfo(QStringLiteral("IČ DPH organizácie: ") + sIcdph);
    // The country code as typed; the number without any blanks.
    odpoved = TCIS_CheckVatPort(sAdresa).checkVat(sIcdph.left(2), sIcdph.mid(2, 12).trimmed().remove(QLatin1Char(' ')));
  } catch (const EKolmar& e) {
    // This one answer of the service gets a readable message; other texts are shown as they come.
    SYS_Error->SetFail(e.Text() == QLatin1String("INVALID_INPUT")
                           ? QStringLiteral("Nesprávny vstupný formát IČ DPH pre systém VIES !")
                           : e.Text());
    SYS_Error->SetFail(sNeuspesna);
    return;
  }
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; }, [&] {
    const QString sDnes = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // An invalid number is a result too and is stored with its date; "N" with a date is what turns
    // the partner red in the overview. If either write fails, the exception rolls both back.
    if (!SetTriedaVarS(11, nPartner, QStringLiteral("icdph_datum_kontroly"), sDnes) ||
        !SetTriedaVarS(11, nPartner, QStringLiteral("icdph_platne"), odpoved.bValid ? QStringLiteral("A") : QStringLiteral("N")))
      throw EKolmar(sNeuspesna);
    if (odpoved.bValid) {
      SYS_Error->SetInfo(QStringLiteral("IČ DPH je platné."));
      SYS_Error->SetInfo(QStringLiteral("Názov organizácie zo systému VIES: ") + odpoved.sName.value_or(QString()));
      SYS_Error->SetInfo(QStringLiteral("Adresa zo systému VIES: ") + odpoved.sAddress.value_or(QString()));
    } else {
      SYS_Error->SetWarning(QStringLiteral("IČ DPH je neplatné."));
    }
  });
  if (bOk)
    SYS_Error->SetInfo(QStringLiteral("Kontrola platiteľa DPH bola úspešne vykonaná !"));
  else
    SYS_Error->SetFail(sNeuspesna);
}
