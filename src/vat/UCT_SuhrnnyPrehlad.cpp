/*
 * Lists the rows of the EC sales list and runs function 52, which includes a document in the list,
 * removes it or changes it. The function takes the choice from the parameter dialog and leaves the
 * work to TUCT_SuhrnnyZaznam::Zarad, adding the transaction and the messages around it.
 */
#include "vat/UCT_SuhrnnyPrehlad.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "vat/UCT_SuhrnnyZaznam.h"

#include <QAction>

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

} // namespace

TUCT_SuhrnnyPrehlad::TUCT_SuhrnnyPrehlad() {
  setWindowTitle(QStringLiteral("Súhrnný výkaz"));
  // "nazov" and "prv_doklad" are loaded but hidden; the user sees the document by its code in
  // "prv_doklad_refer".
  Vytvor(TUCT_SuhrnnyZaznam::PopisTriedy()
             .Zoznam(S("refer"), QStringLiteral("Číslo"), 80)
             .Zoznam(S("nazov"))
             .Skryty()
             .Zoznam(S("prv_doklad"))
             .Skryty()
             .Zoznam(S("prv_doklad_refer"), QStringLiteral("Prvotný doklad"), 90)
             .Zoznam(S("v_dic"), QStringLiteral("Vlastné DIČ"), 90)
             .Zoznam(S("v_icdph"), QStringLiteral("Vlastné IČ DPH"), 100)
             .Zoznam(S("p_dic"), QStringLiteral("Partnerovo DIČ"), 90)
             .Zoznam(S("p_icdph"), QStringLiteral("Partnerovo IČ DPH"), 110)
             .Zoznam(S("trojstranny"), QStringLiteral("Kód"), 40)
             .Zoznam(S("suma"), QStringLiteral("Suma"), 100)
             .Suma());
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  RegisterFunkcia(nFunkciaZaradenie, [this] { FSuhrnnyVykazZaradenie(); });
}

void TUCT_SuhrnnyPrehlad::FSuhrnnyVykazZaradenie() {
  // Without a dialog there is nothing to run on, so this raises before the transaction begins.
  if (!frmParam)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  // A reference into the dialog's record, so the dialog must live until the transaction has ended.
  const TSYS_DataSet& par = frmParam->tblParams;
  // One run handles one document: further entries of aSubjekty are left alone.
  const int nDoklad = aSubjekty.value(0);
  const TSYS_WaitCursor cursor;
  SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) {
        // On failure the reason is logged here, and the returned text is the headline for the
        // whole run.
        SYS_Error->SetFail(sPricina);
        return QStringLiteral("Spracovanie prvotného dokladu nebolo úspešné !");
      },
      [&] {
        SYS_Error->SetInfo(QStringLiteral("Zahájenie spracovania prvotného dokladu ..."));
        TUCT_SuhrnnyZaznam::Zarad(nDoklad, TUCT_SuhrnnyZaznam::TZaradenie::ZParametrov(par));
        // Reached when Zarad has returned; a failure raised inside it skips this message.
        SYS_Error->SetInfo(QStringLiteral("Spracovanie prvotného dokladu bolo úspešne dokončené !"));
      });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_SuhrnnyPrehlad);
