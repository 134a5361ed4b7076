/*
 * Lays out the header and line editors over a record the form creates and hands to its base, then
 * registers the form and the class's overview.
 */
#include "accounting/posting/SMP_VydavokForm.h"

#include "accounting/posting/SMP_VydavokZaznam.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QScrollArea>

using namespace SYS_Layout;

TSMP_VydavokForm::TSMP_VydavokForm() : TSYS_DokladForm(nullptr, std::make_unique<TSMP_VydavokZaznam>()) {
  setObjectName(QStringLiteral("SMP_VydavokForm"));
  setWindowTitle(QStringLiteral("Vzorové výdavky"));
  // The total is read-only because the record sums it from the lines.
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row(Edit("refer").Do(DBRefer), Date("datum"), Combo("stav").ReadOnly())
      .Row(Edit("nazov").Do(DBNazov), Calc("suma").ReadOnly())
      .Row(Lookup("ucet_refer"), Lookup("ucet_nazov"));
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row(Edit("text"), Calc("suma"))
      .Row(Lookup("ucet_refer"), Lookup("ucet_nazov"));
  // Runs last, when both layouts have placed their editors.
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_VydavokForm);
KOLMAR_REGISTER_PREHLAD(TSMP_VydavokPrehlad, TSMP_VydavokZaznam::PopisTriedy);
