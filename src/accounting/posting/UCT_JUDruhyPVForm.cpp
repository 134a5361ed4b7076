#include "accounting/posting/UCT_JUDruhyPVForm.h"

#include "accounting/posting/UCT_JUDruhyPVZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TSYS_ComboColumn& Typy() {
  static const TSYS_ComboColumn c{{{S("P"), S("Príjmy")}, {S("V"), S("Výdavky")}}};
  return c;
}

// The VAT roles as the form words them.
const TSYS_ComboColumn& DruhyDPH() {
  static const TSYS_ComboColumn c{{{S("V"), S("DPH na vstupe")}, {S("Y"), S("DPH na výstupe")}, {S("X"), S("Žiadny")}}};
  return c;
}

} // namespace

TUCT_JUDruhyPVForm::TUCT_JUDruhyPVForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_JUDruhyPVZaznam>()) {
  setObjectName(S("UCT_JUDruhyPVForm"));
  setWindowTitle(S("Druhy príjmov a výdavkov"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit(S("refer")).Dlzka(3).Do(DBRefer), "Typ:", Combo(S("typ"), Typy()).ReadOnly())
      .Row("Názov:", Edit(S("nazov")).Dlzka(50).Do(DBNazov))
      .Row("Druh DPH:", Combo(S("dph"), DruhyDPH()), "", Check(S("danzakl"), S("Ovplyvňuje daň")))
      .Row("Riadok výkazu:", Edit(S("riadvyk")).Dlzka(2), "Paragraf:", Edit(S("paragraf")).Dlzka(2))
      .Row("Typ P/V:", Combo(S("dp_typ"), TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypDPPV)))
      .Row("Platnosť od:", Edit(S("platnost_od")).Dlzka(4), "do:", Edit(S("platnost_do")).Dlzka(4));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_JUDruhyPVForm);
KOLMAR_REGISTER_PREHLAD(TUCT_JUDruhyPVPrehlad, TUCT_JUDruhyPVZaznam::PopisTriedy);
KOLMAR_REGISTER_ZAZNAM(TUCT_JUDruhyPVForm, TUCT_JUDruhyPVZaznam);
