/*
 * Shows a payroll posting record, with its editors bound by field name to the record's header
 * data. The constructor hands the base form its record object, lays out the rows and calls
 * FormCreate last, which switches off the menu items for a new record and a copy.
 */
#include "payroll/closing/MZD_UctPohForm.h"

#include "payroll/closing/MZD_UctPohZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>

using namespace SYS_Layout;

TMZD_UctPohForm::TMZD_UctPohForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMZD_UctPohZaznam>()) {
  setObjectName(QStringLiteral("MZD_UctPohForm"));
  setWindowTitle(QStringLiteral("Účtovné pohyby miezd"));
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Interné číslo:", Edit("refer").Do(DBRefer), "Pracovník:", Lookup("pracovnik_refer"))
      .Row("Dátum:", Date("datum"), "Stav dokladu:", Combo("stav").ReadOnly())
      .Row("DM:", Edit("dm"), "Druh:", Edit("nazov").Do(DBNazov))
      .Row("Suma:", Calc("suma"), "Položka:", Edit("polozka"))
      .Row("MD:", Lookup("md_ucet_refer"), "DAL:", Lookup("dal_ucet_refer"))
      .Row("Útvar:", Lookup("utvar_refer"), "Okruh:", Lookup("okruh_refer"))
      .Row("Stroj:", Lookup("stroj_refer"));
  // During construction a virtual call stops at this class, so an override of FormCreate in a
  // derived class would not be run from here.
  FormCreate();
}

void TMZD_UctPohForm::FormCreate() {
  // The base setup runs first, so that nothing it does to the menu items can undo the two lines
  // below.
  TSYS_SubjektForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_UctPohForm);
