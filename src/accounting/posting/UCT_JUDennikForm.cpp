#include "accounting/posting/UCT_JUDennikForm.h"

#include "accounting/posting/UCT_JUDennikZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>

using namespace SYS_Layout;

TUCT_JUDennikForm::TUCT_JUDennikForm() : TUCT_DennikBaseForm(std::make_unique<TUCT_JUDennikZaznam>()) {
  setObjectName(QStringLiteral("UCT_JUDennikForm"));
  setWindowTitle(QStringLiteral("Účtovný denník"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").ReadOnly().Do(DBRefer), "Dátum:", Date("datum").ReadOnly())
      .Row("Popis položky:", Edit("nazov").ReadOnly().Do(DBNazov), "Párovací znak:", Edit("parznak").ReadOnly())
      .Row("Doklad:", Edit("prv_doklad_refer").ReadOnly(), "R.:", Edit("prv_riadok").ReadOnly())
      .Row("Hotovosť - Príjmy:", Calc("phot").ReadOnly(), "Výdavky:", Calc("vhot").ReadOnly())
      .Row("Banka - Príjmy:", Calc("pban").ReadOnly(), "Výdavky:", Calc("vban").ReadOnly())
      .Row("Celkom - Príjmy:", Calc("pcel").ReadOnly(), "Výdavky:", Calc("vcel").ReadOnly())
      .Row("Neovplyvňuje základ dane:", Calc("neov").ReadOnly(), "Úver a pôžičky:", Calc("uver").ReadOnly())
      .Row("Priebežné - Príjmy:", Calc("ppri").ReadOnly(), "Výdavky:", Calc("vpri").ReadOnly())
      .Row("Druh príjmu alebo výdavku:", Edit("druhpv_refer").ReadOnly(), "", Edit("druhpv_nazov").ReadOnly())
      .Row("Útvar:", Edit("utvar_refer").ReadOnly(), "Okruh činnosti:", Edit("okruh_refer").ReadOnly());
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_JUDennikForm);
