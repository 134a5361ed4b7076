/*
 * Builds the form over a record that the registry creates by the name "TMZD_ChybyForm", so that
 * name must be registered before a form is constructed. FormCreate comes last, after both editors
 * exist.
 */
#include "payroll/engine/MZD_ChybyForm.h"

#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMZD_ChybyForm::TMZD_ChybyForm()
    : TSYS_SubjektForm(nullptr, TSYS_ZaznamRegistry::Instance().Create(QStringLiteral("TMZD_ChybyForm"))) {
  setObjectName(QStringLiteral("MZD_ChybyForm"));
  setWindowTitle(QStringLiteral("Chyby výpočtu"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit(QStringLiteral("refer")).Do(DBRefer))
      .Row("Názov:", Edit(QStringLiteral("nazov")).Do(DBNazov));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_ChybyForm);
