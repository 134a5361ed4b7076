/*
 * Adapts the invoice form to advance invoices: creation and header mode run the base version first
 * and then adjust the editors, while line mode replaces the base version entirely.
 */
#include "invoices/UCT_ZalFakturaForm.h"

#include "system/ui/editors/SYS_DBEditors.h"

void TUCT_ZalFakturaForm::FormCreate() {
  TUCT_FakturaForm::FormCreate();
  for (TSYS_DBCalcEdit* p : {DBNeuhr_suma, DBNeuhr_suma_cm})
    p->setEnabled(bPocStavFaktury);
}

bool TUCT_ZalFakturaForm::FRezim(const QString& sRezim) {
  if (!TUCT_FakturaForm::FRezim(sRezim))
    return false;
  // Runs after the base mode, whose refusal returns before these editors are touched.
  PovolHlavicku(sRezim, {DBPartner_refer, DBPartner_nazov, DBParznak, DBD_dodania, DBD_vyhotovenia, DBD_evidencie},
                false);
  return true;
}

bool TUCT_ZalFakturaForm::FRezimPolozka(const QString& sRezim) {
  PovolEditory({edtMj, DBMnozstvo, DBJedn_cena, DBJedn_cena_cm, DBSuma_r, DBSuma_r_cm}, true);
  DBRiadok->setEnabled(sRezim == QLatin1String("I"));
  return true;
}
