#include "accounting/documents/UCT_Kurz.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/ui/dialogs/SYS_DoplnitKurzForm.h"
#include "system/data/records/SYS_Zaznam.h"

namespace {

constexpr int nTriedaMien = 14;

// The currency's unit count (mnozstvo); 1 for a currency without a row (or without a count).
Currency PocetMeny(int nMena) {
  const Currency nPocet = GetTriedaVarN(nTriedaMien, nMena, QStringLiteral("mnozstvo"));
  return nPocet == Currency() ? Currency(1) : nPocet;
}

// The rate row of the day: rate and unit count; false when the list has none. The
// rate list and the currencies are lists the session keeps: a window's look-up on a
// field exit is answered without a trip, a save's in its transaction from the server.
bool CitajKurz(int nMena, const QDate& dDatum, Currency& nKurz, Currency& nPocetMeny) {
  const TSYS_Result r = TSYS_ZoznamySedenia::Citaj(
      {QStringLiteral("SELECT k.kurz, m.mnozstvo AS pocet_meny FROM ksz.kurzovy_listok k LEFT OUTER JOIN "
                      "ksz.cudzie_meny m ON m.cislo_subjektu = k.mena WHERE k.datum_kurzu = :datum AND k.mena = :mena "
                      "ORDER BY k.cislo_subjektu LIMIT 1"),
       {{QStringLiteral("datum"), dDatum}, {QStringLiteral("mena"), nMena}},
       {},
       {}});
  if (r.RowCount() == 0)
    return false;
  nKurz = r.AsCurrency(0, 0);
  nPocetMeny = r.IsNull(0, 1) ? Currency(1) : r.AsCurrency(0, 1);
  return true;
}

// The typed rate as a row of the rate list, through the rate's record.
void UlozKurz(int nMena, const QDate& dDatum, const Currency& nKurz) {
  const std::unique_ptr<TSYS_Zaznam> pKurz = CreateTriedaZaznam(TSYS_DoplnitKurzForm::nTriedaKurzov);
  if (!pKurz->FReset(TSYS_DoplnitKurzForm::nZlozkaKurzov))
    throw EKolmar(QStringLiteral("Chyba pri uložení kurzového lístku !"));
  pKurz->Pole("mena").SetAsInteger(nMena);
  pKurz->Pole("datum_kurzu").SetAsDate(dDatum);
  pKurz->Pole("kurz").SetAsCurrency(nKurz);
  if (!pKurz->FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri uložení kurzového lístku !"));
}

// Asks for the missing rate and stores it; the rate the user gave.
Currency DoplnKurz(int nMena, const QString& sMena, const QDate& dDatum) {
  const QString sOtazka = QStringLiteral("V číselníku kurzov ECB nie je kurz k ") +
                          dDatum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" pre menu ") + sMena +
                          QStringLiteral(" ! Doplniť do číselníka ?");
  if (SYS_Prompter().Question(sOtazka) != TAnswer::Yes)
    throw EKolmar(QStringLiteral("Doplnenie kurzu bolo prerušené !"));
  TSYS_DoplnitKurzForm dialog;
  dialog.SetDatum(dDatum);
  dialog.SetMena(sMena);
  dialog.SetKurz(Currency());
  if (dialog.exec() != QDialog::Accepted)
    throw EKolmar(QStringLiteral("Doplnenie kurzu bolo prerušené !"));
  const Currency nKurz = dialog.Kurz();
  // The ECB fetch of the dialog stored that day's rate already: not a second time.
  // What the session kept of the rate list is not that of its own writes: the
  // stamps are read anew, here and for the look-ups after the rate is stored.
  TSYS_ZoznamySedenia::Zapisane();
  Currency nUlozeny, nPocet;
  if (!CitajKurz(nMena, dDatum, nUlozeny, nPocet)) {
    UlozKurz(nMena, dDatum, nKurz);
    TSYS_ZoznamySedenia::Zapisane();
  }
  return nKurz;
}

} // namespace

bool GetKurz(int nMena, const QDate& dDatum, Currency& nKurz, Currency& nPocetMeny, bool bTicho) {
  nKurz = Currency();
  nPocetMeny = Currency();
  try {
    if (nMena == 0)
      throw EKolmar(QStringLiteral("Nie je vyplnená mena dokladu !"));
    const QString sMena = TSYS_ZoznamySedenia::Subjekt(nMena).sRefer;
    if (sMena == SYS_Global->GetHlavnaMena()) {
      nKurz = Currency(1);
      nPocetMeny = Currency(1);
      return true;
    }
    if (!dDatum.isValid()) {
      if (bTicho)
        return false;
      throw EKolmar(QStringLiteral("Neplatný dátum kurzu !"));
    }
    if (CitajKurz(nMena, dDatum, nKurz, nPocetMeny))
      return true;
    if (bTicho)
      return false;
    const Currency nDoplneny = DoplnKurz(nMena, sMena, dDatum);
    nKurz = nDoplneny;
    nPocetMeny = PocetMeny(nMena);
    return true;
  } catch (...) {
    nKurz = Currency();
    nPocetMeny = Currency();
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri doplnení kurzu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool JeHlavnaMena(int nMena) {
  try {
    return TSYS_ZoznamySedenia::Subjekt(nMena).sRefer == SYS_Global->GetHlavnaMena();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní referencie subjektu %1 !").arg(nMena), e.Text()));
    return false;
  }
}
