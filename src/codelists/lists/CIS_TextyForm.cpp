/*
 * Builds the entry form of the invoice texts over a TCIS_TextyZaznam handed to the base form, and
 * registers the form together with its overview.
 */
#include "codelists/lists/CIS_TextyForm.h"

#include "codelists/lists/CIS_TextyZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TCIS_TextyForm::TCIS_TextyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCIS_TextyZaznam>()) {
  setObjectName(QStringLiteral("CIS_TextyForm"));
  setWindowTitle(QStringLiteral("Texty faktúr"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Text:", Memo("riadky"))
      .Row("", Check("predvoleny", QStringLiteral("Predvolený text pri nahrávaní faktúr")));
  FormCreate();
}

// Accepts whatever header it is given and looks at nothing in it, so this override is no place
// where a text can be refused.
bool TCIS_TextyForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_TextyForm);
KOLMAR_REGISTER_PREHLAD(TCIS_TextyPrehlad, TCIS_TextyZaznam::PopisTriedy);
