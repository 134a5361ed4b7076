/*
 * Lays out the window of one asset accounting record, with its movement, amount, two accounts and
 * card dimensions, over a TMAJ_UctDoklZaznam that it hands to the base form. The layout is built
 * first and FormCreate finishes the window.
 */
#include "assets/movements/MAJ_UctDoklForm.h"

#include "assets/movements/MAJ_UctDoklZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_UctDoklForm::TMAJ_UctDoklForm() : TMAJ_OdvodenyForm(std::make_unique<TMAJ_UctDoklZaznam>()) {
  setObjectName(QStringLiteral("MAJ_UctDoklForm"));
  setWindowTitle(QStringLiteral("Účtovné doklady"));
  // Lookups are bound to the _refer fields that belong to the links of PopisTriedy; the state is
  // read-only.
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Interné číslo:", Edit("refer").Do(DBRefer), "Stav dokladu:", Combo("stav").ReadOnly())
      .Row("Karta:", Lookup("karta_refer"), "Položka:", Edit("polozka"))
      .Row("Pohyb:", Lookup("maj_pohyb_refer"), "Dátum:", Date("datum"))
      .Row("Suma:", Calc("hodnota"), "Doklad:", Edit("doklad"))
      .Row("MD:", Lookup("md_refer"), "DAL:", Lookup("dal_refer"))
      .Row("Odbor:", Lookup("maj_odbor_refer"), "Útvar:", Lookup("utvar_refer"))
      .Row("Okruh:", Lookup("okruh_refer"), "Pracovník:", Lookup("pracovnik_refer"))
      .Row("Stroj:", Lookup("stroj_refer"), "", Check("storno", QStringLiteral("Storno")));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_UctDoklForm);
