/*
 * Checks, saves and deletes a settlement document so that its lines, their payment records and the
 * header's total stay in step. Saving a line writes its payment record and takes the settled
 * amount back into the line. Saving the header adds up the stored lines, then passes its date on
 * to the payment records. Deleting a line removes its payment record first and recounts the total
 * afterwards. Derived classes supply the operation of a line and may add steps around the payment.
 */
#include "money/settlements/UCT_VyrovnanieZaznam.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

int TUCT_VyrovnanieZaznam::HlavnaMenaID() {
  // A number of 0 or below means not read yet, so such an answer is asked for again on the next
  // call.
  if (nHlavnaMena <= 0)
    nHlavnaMena = SYS_Global->GetHlavnaMenaID();
  return nHlavnaMena;
}

bool TUCT_VyrovnanieZaznam::FAfterReset() {
  Pole("SUMA").SetAsCurrency(Currency());
  return true;
}

bool TUCT_VyrovnanieZaznam::FKontrola() {
  // Trimmed first, so a text of blanks alone is refused like an empty one.
  if (Pole("NAZOV").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text dokladu je povinný údaj !"), QStringLiteral("nazov"));
  if (Pole("DATUM").IsNull())
    return Odmietni(QStringLiteral("Dátum evidencie je povinný údaj !"), QStringLiteral("datum"));
  return true;
}

// The date is required this early because picking an invoice converts its amount at that date and
// the line's payment is written with it.
bool TUCT_VyrovnanieZaznam::FBeforeResetPolozka() {
  if (Pole("DATUM").IsNull())
    return Odmietni(QStringLiteral("Dátum evidencie je povinný údaj !"), QStringLiteral("datum"));
  return true;
}

bool TUCT_VyrovnanieZaznam::FAfterResetPolozka() {
  // A saved document's header is edited by its new line: its total changes with it.
  if (!Hlavicka.Editing())
    Hlavicka.Edit();
  // FKontrolaPolozka compares with this zero, so a line whose amount was never entered is refused.
  PoleRiadku("SUMA_R").SetAsCurrency(Currency());
  return true;
}

bool TUCT_VyrovnanieZaznam::FKontrolaPolozka() {
  if (PoleRiadku("PARZNAK").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Variabilný symbol je povinný údaj !"), QStringLiteral("parznak"));
  if (PoleRiadku("PARTNER").AsInteger() <= 0)
    return OdmietniPolozku(QStringLiteral("Obchodný partner je povinný údaj !"), QStringLiteral("partner_refer"));
  if (PoleRiadku("PAROVY").AsInteger() <= 0)
    return OdmietniPolozku(QStringLiteral("Párový doklad je povinný údaj !"), QStringLiteral("parovy_refer"));
  // Only exactly zero is refused. A negative amount is valid: the yearly exchange-rate settlement
  // enters minus the difference, so a gain of 5.00 arrives as -5.00.
  if (PoleRiadku("SUMA_R").AsCurrency() == Currency())
    return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"), QStringLiteral("suma_r"));
  return true;
}

bool TUCT_VyrovnanieZaznam::FBeforeUpdatePolozka() {
  // Runs before any field of the line is read here, so what the hook changes in the line still
  // reaches the payment.
  if (!PredUhradou())
    return false;
  std::optional<TPlatenyDoklad> parovy;
  // A line without an invoice number goes on with a null invoice, while a number whose invoice
  // cannot be read stops the save.
  if (const int nParovy = PoleRiadku("PAROVY").AsInteger(); nParovy > 0 && !(parovy = PlatenyDoklad(nParovy)))
    return false;
  // One amount stands for both: the line is in the main currency.
  Currency nSuma = PoleRiadku("SUMA_R").AsCurrency();
  const QDate dDatum = Pole("DATUM").AsDate();
  if (!SaveUhrada(OperaciaRiadku(), nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(),
                  PoleRiadku("PARTNER").AsInteger(), PoleRiadku("PARZNAK").AsString(), nSuma, nSuma, HlavnaMenaID(),
                  dDatum, parovy ? &*parovy : nullptr, dDatum))
    return false;
  // Written back because SaveUhrada may have changed nSuma. Without this the line, and the total
  // summed from it, would differ from the payment record.
  PoleRiadku("SUMA_R").SetAsCurrency(nSuma);
  return PoUhrade(parovy ? &*parovy : nullptr);
}

bool TUCT_VyrovnanieZaznam::FBeforeUpdate() {
  // The lines being saved are written already and count.
  return PrepocetHlavicky();
}

// Each payment was written with the date the header had when its line was saved; a date changed
// since then reaches the payments here.
bool TUCT_VyrovnanieZaznam::FAfterUpdate() {
  return UpdateDatumUhrady(nCislo_subjektu, Pole("DATUM").AsDate(), 0);
}

// The payment is found by document, line number and operation, all taken from the current line, so
// it has to go while that line is still at hand.
bool TUCT_VyrovnanieZaznam::FBeforeDeletePolozkaInTrans() {
  return DeleteUhrada(nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(), OperaciaRiadku());
}

bool TUCT_VyrovnanieZaznam::FAfterDeletePolozka() {
  return PrepocetHlavicky();
}

// Sums in the database instead of adjusting the old total, so repeated calls give the same result:
// lines of 100.00 and -30.00 give 70.00, and a document without lines gives 0. It only sets the
// header's field and does not save the header.
bool TUCT_VyrovnanieZaznam::PrepocetHlavicky() {
  try {
    // The table is the record's own line table, never typed text.
    const Currency nSuma =
        SYS_ConnectionForm->SQLConnect
            .Exec(QStringLiteral("SELECT coalesce(sum(suma_r), 0) FROM %1 WHERE cislo_subjektu = :doklad")
                      .arg(PopisPolozky.Tabulka()),
                  {{QStringLiteral("doklad"), nCislo_subjektu}})
            .AsCurrency(0, 0);
    if (!Hlavicka.Editing())
      Hlavicka.Edit();
    Pole("SUMA").SetAsCurrency(nSuma);
    return true;
  } catch (...) {
    // An exception ends here as a reported message and false, so callers need no handler of their
    // own.
    SYS_Error->SetFail(FailText(ChybaPrepoctu(), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_VyrovnanieZaznam::VyberParovy(int nDoklad) {
  QString sNazov, sParznak;
  int nPartner = 0;
  Currency nSuma, nSumaCM;
  if (!GetSumaUhrady(nDoklad, HlavnaMenaID(), Pole("DATUM").AsDate(), sNazov, sParznak, nPartner, nSuma, nSumaCM)) {
    ZrusParovy();
    return false;
  }
  SetOdkaz(Polozka, QStringLiteral("PAROVY"), nDoklad);
  PoleRiadku("SUMA_R").SetAsCurrency(nSuma);
  PoleRiadku("PARZNAK").SetAsString(sParznak);
  // A partner already entered is kept even when the invoice has another: with 7 on the line and 12
  // on the invoice, 7 stays.
  if (PoleRiadku("PARTNER").AsInteger() <= 0 && nPartner > 0)
    SetOdkaz(Polozka, QStringLiteral("PARTNER"), nPartner);
  return true;
}

// The partner is left alone, so the next invoice picked does not replace it.
void TUCT_VyrovnanieZaznam::ZrusParovy() {
  PoleRiadku("PARZNAK").Clear();
  SetOdkaz(Polozka, QStringLiteral("PAROVY"), 0);
  PoleRiadku("SUMA_R").SetAsCurrency(Currency());
}
