/*
 * Carries one function from its catalogue row to its final message. CreateFunkcia builds the
 * overview and hangs the parameter dialog on it as frmParam; Confirm puts the records to work on
 * into the overview and asks the user; Execute calls FRun between the start and stop of the log
 * and judges the outcome. Run ties these together and frees the overview on every path.
 */
#include "system/ui/functions/SYS_FunkciaRun.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"

bool CreateFunkcia(int nTrieda, int nFunkcia, std::unique_ptr<TSYS_PrehladGridForm>& pPrehlad, int nZlozka) {
  pPrehlad.reset();
  try {
    // Refused before anything is created, so pPrehlad stays null here.
    if (SYS_Global->bReadOnly)
      throw EKolmar(QStringLiteral("Nemáte právo na spúštanie funkcií !"));
    pPrehlad = CreatePrehladTriedy(nTrieda);
    const TSYS_Result f = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT param_okno, nazov, COALESCE(polozkova, 'N') AS polozkova FROM ksz.funkcie "
                       "WHERE cislo_funkcie = :funkcia"),
        {{QStringLiteral("funkcia"), nFunkcia}});
    if (f.RowCount() == 0)
      throw EKolmar(QStringLiteral("Funkcia č. %1 neexistuje v databáze !").arg(nFunkcia));
    const QString sParamOkno = f.AsString(0, 0).trimmed();
    // Tested before Create, which returns null for an unknown name; Confirm and Execute use
    // frmParam without a null test.
    if (!TFNC_ParamRegistry::Instance().Contains(sParamOkno))
      throw EKolmar(QStringLiteral("Objekt parametrov pre funkciu č. %1 nie je implementovaný !").arg(nFunkcia));
    pPrehlad->nFunkcia = nFunkcia;
    pPrehlad->nFunkciaN = f.AsString(0, 1);
    pPrehlad->nTriedaG = nTrieda;
    pPrehlad->nZlozkaG = nZlozka;
    pPrehlad->bPolozkova = f.AsString(0, 2).trimmed() == QLatin1String("A");
    pPrehlad->frmParam = TFNC_ParamForm::Create(sParamOkno, nFunkcia);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vytvorení funkcie %1 !").arg(nFunkcia),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

bool FreeFunkcia(std::unique_ptr<TSYS_PrehladGridForm>& pPrehlad) {
  if (pPrehlad)
    pPrehlad->frmParam.reset();
  pPrehlad.reset();
  return true;
}

QString TSYS_FunkciaRun::MenuNazov(const QString& sCaption) {
  QString s = sCaption;
  s.remove(QLatin1Char('&'));
  return s;
}

bool TSYS_FunkciaRun::Run() {
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
  bool bRan = false;
  try {
    if (!CreateFunkcia(nTrieda, nFunkcia, pPrehlad, nZlozka)) {
      // CreateFunkcia has already reported the cause; the caller's text comes on top of it.
      if (!sChybaVytvorenia.isEmpty())
        SYS_Error->SetFail(sChybaVytvorenia);
    } else if (Confirm(*pPrehlad)) {
      Execute(*pPrehlad);
      bRan = true;
    }
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri vykonaní funkcie !"), ExceptionText(std::current_exception())));
  }
  // Reached after success, refusal and failure alike, since the handlers above let no exception
  // out. An EAbort ends the run without a message.
  FreeFunkcia(pPrehlad);
  // A handler may have left the progress window shown.
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
  return bRan;
}

bool TSYS_FunkciaRun::Confirm(TSYS_PrehladGridForm& prehlad) {
  // A line function whose caller gave no fPolozky falls back to fSubjekty; with neither set the
  // list is empty and nPocetSub is 0.
  if (prehlad.bPolozkova && fPolozky)
    prehlad.aSubjekty = fPolozky();
  else
    prehlad.aSubjekty = fSubjekty ? fSubjekty() : QList<int>();
  prehlad.nPocetSub = int(prehlad.aSubjekty.size());
  TFNC_ParamForm& dialog = *prehlad.frmParam;
  // Asked for the bare dialog as well, before its question, so a refusal here spares the user the
  // confirmation.
  if (!dialog.FInit(prehlad.aSubjekty))
    return false;
  if (dialog.Tag < 0)
    return SYS_Prompter().Question(QStringLiteral("Skutočne chcete spustiť funkciu \"") + sNazov + QLatin1Char('"') +
                                       sKoniec,
                                   false, TAnswer::Yes) == TAnswer::Yes;
  return dialog.exec() == QDialog::Accepted;
}

// The function runs in the function log; its end is judged by everything it
// reported since the log started, also inside transactions it has ended since.
void TSYS_FunkciaRun::Execute(TSYS_PrehladGridForm& prehlad) {
  SYS_AuditLog->StartAudit();
  try {
    prehlad.FRun();
  } catch (...) {
    // The log is stopped before the exception travels on to Run, which reports it; bRan stays
    // false then.
    SYS_AuditLog->StopAudit();
    throw;
  }
  SYS_AuditLog->StopAudit();
  // Tested before NoResultReported, so that a run with both errors and nothing to write ends as
  // failed.
  if (SYS_Error->RunFailed()) {
    SYS_Error->SetFail(QStringLiteral("Funkcia bola ukončená s chybami !"));
    SYS_AuditLog->ShowAudit();
    return;
  }
  // What it found nothing to write for, it has said; no success text.
  if (SYS_AuditLog->NoResultReported()) {
    SYS_AuditLog->ShowAudit();
    return;
  }
  SYS_Error->SetInfo(QStringLiteral("Funkcia bola úspešne dokončená !"));
  if (prehlad.frmParam->bShowNoError || SYS_Error->RunWarning())
    SYS_AuditLog->ShowAudit();
}
