#include "accounting/posting/UCT_JUDennikForm.h"

#include "accounting/posting/UCT_JUDennikZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>

using namespace SYS_Layout;

TUCT_JUDennikForm::TUCT_JUDennikForm() : TUCT_DennikBaseForm(std::make_unique<TUCT_JUDennikZaznam>()) {
  setObjectName(QStringLiteral("UCT_JUDennikForm"));
  setWindowTitle(QStringLiteral("Peňažný denník"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").ReadOnly().Do(DBRefer), "Text:", Edit("nazov").ReadOnly().Do(DBNazov))
      .Row("Prvotný doklad:", Edit("prv_doklad_refer").ReadOnly(), "Číslo položky:", Edit("prv_riadok").ReadOnly())
      .Row("Dátum:", Date("datum").ReadOnly(), "Párovací znak:", Edit("parznak").ReadOnly())
      .Row("Hotovosť príjem:", Calc("phot").ReadOnly(), "Hotovosť výdaj:", Calc("vhot").ReadOnly())
      .Row("Banka príjem:", Calc("pban").ReadOnly(), "Banka výdaj:", Calc("vban").ReadOnly())
      .Row("Spolu príjem:", Calc("pcel").ReadOnly(), "Spolu výdaj:", Calc("vcel").ReadOnly())
      .Row("Príjmy daňové:", Calc("ppri").ReadOnly(), "Výdavky daňové:", Calc("vpri").ReadOnly())
      .Row("Neovplyvňujúce základ:", Calc("neov").ReadOnly(), "Úvery:", Calc("uver").ReadOnly());
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_JUDennikForm);
