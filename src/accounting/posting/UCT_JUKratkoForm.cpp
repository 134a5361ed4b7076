/*
 * Lays out the editors of one low-value asset over the record TUCT_JUKratkoZaznam and, according
 * to the mode, opens either the date of entry into use or the retirement fields, never both.
 */
#include "accounting/posting/UCT_JUKratkoForm.h"

#include "accounting/posting/UCT_JUKratkoZaznam.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

TUCT_JUKratkoForm::TUCT_JUKratkoForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_JUKratkoZaznam>()) {
  setObjectName(S("UCT_JUKratkoForm"));
  setWindowTitle(S("Krátkodobý majetok"));
  // The pointers DBDatzar, DBDatvyr and DBDovod are set here through Do and switched later by
  // FRezim, so the layout has to exist before a mode is applied.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Poradové číslo:", Edit(S("refer")).Dlzka(30).Do(DBRefer))
      .Row("Názov alebo stručný popis:", Edit(S("nazov")).Dlzka(50).Do(DBNazov))
      .Row("Zodpovedné miesto:", Edit(S("miesto")).Dlzka(50), "Číslo dokladu z denníka:", Edit(S("doklad")).Dlzka(30))
      .Row("Útvar:", Lookup(S("utvar_refer")), "Okruh činnosti:", Lookup(S("okruh_refer")))
      .Row("Vstupná cena:", Calc(S("cena")), "Dátum zaradenia:", Date(S("datzar")).Do(DBDatzar))
      .Row("Dátum vyradenia:", Date(S("datvyr")).Do(DBDatvyr), "Dôvod:", Edit(S("dovod")).Dlzka(50).Do(DBDovod));
  FormCreate();
}

// A new item is put into use; a saved one keeps that date and may be retired.
bool TUCT_JUKratkoForm::FRezim(const QString& sRezim) {
  // Only "I" counts as a new item; any other mode is handled as a saved one.
  const bool bNovy = sRezim == QLatin1String("I");
  PovolEditory({DBDatzar}, bNovy);
  PovolEditory({DBDatvyr, DBDovod}, !bNovy);
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_JUKratkoForm);
KOLMAR_REGISTER_ZAZNAM(TUCT_JUKratkoForm, TUCT_JUKratkoZaznam);
