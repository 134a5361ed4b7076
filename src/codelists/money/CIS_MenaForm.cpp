/*
 * Lays out the entry form of a currency over a TCIS_MenaZaznam and registers it. The form holds no
 * checks of its own; required fields and the number of units are the record's concern.
 */
#include "codelists/money/CIS_MenaForm.h"

#include "codelists/money/CIS_MenaZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TCIS_MenaForm::TCIS_MenaForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCIS_MenaZaznam>()) {
  setObjectName(QStringLiteral("CIS_MenaForm"));
  setWindowTitle(QStringLiteral("Cudzie meny"));
  // The code is limited to three characters by the editor here.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód meny:", Edit("refer").Dlzka(3).Do(DBRefer))
      .Row("Názov meny:", Edit("nazov").Do(DBNazov))
      .Row("Krajina:", Edit("krajina"))
      .Row("Počet meny:", Edit("mnozstvo"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_MenaForm);
KOLMAR_REGISTER_PREHLAD(TCIS_MenaPrehlad, TCIS_MenaZaznam::PopisTriedy);
