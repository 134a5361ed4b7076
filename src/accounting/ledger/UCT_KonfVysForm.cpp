#include "accounting/ledger/UCT_KonfVysForm.h"

TUCT_KonfVysForm::TUCT_KonfVysForm()
    : TUCT_KonfForm(QStringLiteral("UCT_KonfVysForm"), QStringLiteral("Konfigurácia výsledovky"), false) {}

bool TUCT_KonfVysForm::FAfterReset() {
  Nastav({{"typ", "VYS"}, {"suctovy", "N"}, {"zvyrazneny", "N"}});
  return true;
}

bool TUCT_KonfVysForm::FAfterResetPolozka() {
  if (Hodnota("suctovy") == QLatin1String("N"))
    NastavPolozku({{"znamienko", "+"}});
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_KonfVysForm);
