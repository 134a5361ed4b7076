/*
 * Shows three check boxes for balance-sheet rows and hides them for others. A change of mode
 * decides by the stored type, leaving the type field by the text chosen in the box; both end in
 * ZobrazSuvahu.
 */
#include "accounting/ledger/UCT_KonfZavierkaForm.h"

#include "system/ui/editors/SYS_DBEditors.h"

TUCT_KonfZavierkaForm::TUCT_KonfZavierkaForm()
    : TUCT_KonfForm(QStringLiteral("UCT_KonfZavierkaForm"), QStringLiteral("Konfigurácia závierky v PÚ"), true,
                    TUCT_KonfZaznam::TDruh::Zavierka) {
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("typ"), this, [this] { DBTypChange(); });
}

bool TUCT_KonfZavierkaForm::FRezim(const QString& sRezim) {
  // Mode "I" hides the boxes whatever the type. Active() stands before Hodnota, so the type is not
  // read from a closed data set.
  ZobrazSuvahu(sRezim != QLatin1String("I") && Hlavicka.Active() && Hodnota("typ") == QLatin1String("SUV"));
  return true;
}

void TUCT_KonfZavierkaForm::DBTypChange() {
  const TDataSetState nStav = Hlavicka.State();
  // Outside editing the choice in the box changes nothing on the form.
  if (nStav == TDataSetState::Insert || nStav == TDataSetState::Edit)
    ZobrazSuvahu(DBTyp->currentText() == QStringLiteral("Súvaha"));
}

void TUCT_KonfZavierkaForm::ZobrazSuvahu(bool bSuvaha) {
  for (QWidget* p : {static_cast<QWidget*>(DBAktivum), static_cast<QWidget*>(DBKorekcia),
                     static_cast<QWidget*>(DBPodla_strany)})
    p->setVisible(bSuvaha);
}

void TUCT_KonfZavierkaForm::VFocus() { VSetFocus(DBTyp); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_KonfZavierkaForm);
