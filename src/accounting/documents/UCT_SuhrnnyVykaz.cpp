/*
 * Starts function 52 of the EC sales list for a single document, with values carried over from the
 * calling function's dialog. Creation, check, filling and run share one transaction, and each
 * failure leaves it by an exception.
 */
#include "accounting/documents/UCT_SuhrnnyVykaz.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

constexpr int nTriedaVykazu = 47, nFunkciaVykazu = 52, nZlozkaVykazu = 48;

} // namespace

void SpustiSuhrnnyVykaz(const TFNC_ParamForm* pParam, int nDoklad, const std::function<void()>& fKontrola) {
  SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) {
        return QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie: \r\r") + sPricina;
      },
      [&] {
        std::unique_ptr<TSYS_PrehladGridForm> pVykaz;
        // Declared after pVykaz, so it is destroyed first, while the pointer it refers to still
        // exists.
        const TSYS_FunkciaUvolni uvolni(pVykaz);
        if (!CreateFunkcia(nTriedaVykazu, nFunkciaVykazu, pVykaz, nZlozkaVykazu) || !pVykaz || !pVykaz->frmParam)
          throw EKolmar(QStringLiteral("Chyba pri vytvorení funkcie pre súhrnný výkaz !"));
        if (fKontrola)
          fKontrola();
        // The list and its count describe the same selection and must be set together.
        pVykaz->aSubjekty = {nDoklad};
        pVykaz->nPocetSub = 1;
        // A field missing from either dialog is skipped, and the target keeps its own value.
        if (pParam)
          for (const char* s : {"ZARADIT", "V_DIC", "V_ICDPH", "P_DIC", "P_ICDPH", "TROJSTRANNY", "TOVAR", "SLUZBY"})
            if (const TSYS_Field* pZdroj = pParam->tblParams.FindField(QString::fromLatin1(s)))
              if (TSYS_Field* pCiel = pVykaz->frmParam->tblParams.FindField(QString::fromLatin1(s)))
                pCiel->SetValue(pZdroj->Value());
        // A false result is turned into an exception so that the transaction doesn't end as a
        // success.
        if (!pVykaz->FRun())
          throw EAbort();
      });
}
