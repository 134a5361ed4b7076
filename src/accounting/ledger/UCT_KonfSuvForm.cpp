#include "accounting/ledger/UCT_KonfSuvForm.h"

TUCT_KonfSuvForm::TUCT_KonfSuvForm()
    : TUCT_KonfForm(QStringLiteral("UCT_KonfSuvForm"), QStringLiteral("Konfigurácia súvahy"), false) {}

bool TUCT_KonfSuvForm::FAfterReset() {
  Nastav({{"typ", "SUV"}, {"suctovy", "N"}, {"zvyrazneny", "N"}, {"aktivum", "A"}});
  return true;
}

bool TUCT_KonfSuvForm::FAfterResetPolozka() {
  if (Hodnota("suctovy") == QLatin1String("N"))
    NastavPolozku({{"znamienko", "+"}, {"korekcia", "N"}, {"podla_strany", "N"}});
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_KonfSuvForm);
