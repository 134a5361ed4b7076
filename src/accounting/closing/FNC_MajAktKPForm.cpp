/*
 * Shows what the update of the asset cards will change and asks for consent, with the Cancel
 * button renamed to suit the question.
 */
#include "accounting/closing/FNC_MajAktKPForm.h"

#include <QPushButton>

TFNC_MajAktKPForm::TFNC_MajAktKPForm() {
  setObjectName(QStringLiteral("FNC_MajAktKPForm"));
  setWindowTitle(QStringLiteral("Aktualizácia kariet DM k 1.1.2015"));
  btnCancel->setText(QStringLiteral("Skonči"));
  // No row on the dialog shows these two fields, and they get no value here; they exist so that
  // tblParams can carry them.
  tblParams.AddField(QStringLiteral("AKTUALNE"), TFieldType::String, 1);
  tblParams.AddField(QStringLiteral("STARE"), TFieldType::String, 1);
  Upozornenie({QStringLiteral("Funkcia aktualizuje :"), QStringLiteral("a.) číselník KP a KS"),
               QStringLiteral("b.) číselník odpisových skupín"),
               QStringLiteral("c.) zrýchlené odpisovanie - povolené len pre skupinu 2 a 3"),
               QStringLiteral("d.) odpisovanie v mesiacoch - ak vst. cena > 1700, nastaví sa rovnomerné odpisovanie"),
               QStringLiteral("e.) karty majetku - nastaví skupinu a dobu podľa nového číselníka KP a KS"),
               QStringLiteral("Skutočne chcete pokračovať ?")});
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MajAktKPForm);
