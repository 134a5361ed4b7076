/*
 * Sets up the editor for the payer category changes, where the code and the validity are picked
 * from two fixed lists instead of typed. The lists are built on first use and shared by every
 * caller; the constructor binds them to the fields KOD and PLATNOST.
 */
#include "payroll/report_corrections/MZD_ZmenaPlatUpravaForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TMZD_RiadkyUpravaForm::TPopis popisEditora{"Úprava riadkov",
                                          {{"RC", "Rodné číslo"},
                                           {"TITUL", "Titul"},
                                           {"MENO", "Meno"},
                                           {"PRIEZVISKO", "Priezvisko"},
                                           {"KOD", "Kód"},
                                           {"PLATNOST", "Platnosť"},
                                           {"DATUM", "Dátum"}}};

} // namespace

// The list is a function static, made once, so the returned reference stays valid after the call.
// Callers get it as const and cannot change it for the others.
const TSYS_ComboColumn& TMZD_ZmenaPlatUpravaForm::Kody() {
  static const TSYS_ComboColumn kody = [] {
    TSYS_ComboColumn c;
    // Each item pairs the bare code with its text; the codes with a letter have no description, so
    // the code serves as both.
    c.aItems << TSYS_ComboItem{S("2"), S("2 - zamestnanec")};
    for (const char* s : {"2Y", "2N", "2D", "2P", "2S"})
      c.aItems << TSYS_ComboItem{S(s), S(s)};
    c.aItems << TSYS_ComboItem{S("1"), S("1 - štát")};
    // Runs through the letters A to W inclusive, giving the 23 codes 1A to 1W after the plain 1.
    for (char16_t ch = u'A'; ch <= u'W'; ++ch)
      c.aItems << TSYS_ComboItem{S("1") + QChar(ch), S("1") + QChar(ch)};
    return c;
  }();
  return kody;
}

// Z starts a category, K ends it and X cancels the whole line; like the codes, the list is built
// once and handed out by reference.
const TSYS_ComboColumn& TMZD_ZmenaPlatUpravaForm::Platnosti() {
  static const TSYS_ComboColumn platnosti{
      {{S("Z"), S("Z - začiatok platnosti kategórie platiteľa poistného")},
       {S("K"), S("K - koniec platnosti kategórie platiteľa poistného")},
       {S("X"), S("X - storno (vyčiarknutie celého riadku)")}}};
  return platnosti;
}

TMZD_ZmenaPlatUpravaForm::TMZD_ZmenaPlatUpravaForm(TSYS_DataSet& t, QWidget* pParent)
    : TMZD_RiadkyUpravaForm(popisEditora, t, pParent) {
  setObjectName(S("MZD_ZmenaPlatUpravaForm"));
  TSYS_FormLayout(MainPanel, t)
      .Row("Rodné číslo", Edit(S("RC")), "Titul", Edit(S("TITUL")))
      .Row("Meno", Edit(S("MENO")), "Priezvisko", Edit(S("PRIEZVISKO")))
      .Row("Kód", Combo(S("KOD"), Kody()), "Platnosť", Combo(S("PLATNOST"), Platnosti()))
      .Row("Dátum", Date(S("DATUM")));
}
