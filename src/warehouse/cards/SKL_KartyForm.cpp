/*
 * Shows a stock card with its movements and allows entry only while the opening balance is open.
 * The constructor lays out the editors and gathers those that may be unlocked into aCiselniky and
 * aEditory. FormCreate locks both lists, and FRezim later sets them by the state of the opening
 * balance. During entry, changes to the opening quantity or unit price flow through
 * DBMnozstvo_11Change into the dependent fields.
 */
#include "warehouse/cards/SKL_KartyForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "warehouse/cards/SKL_KartyZaznam.h"

#include <QAction>
#include <QScrollArea>

using namespace SYS_Layout;

TSKL_KartyForm::TSKL_KartyForm() : TSYS_DokladForm(nullptr, std::make_unique<TSKL_KartyZaznam>()) {
  setObjectName(QStringLiteral("SKL_KartyForm"));
  setWindowTitle(QStringLiteral("Skladové karty"));
  TSYS_ButtonEdit *pMaterial = nullptr, *pNazov = nullptr, *pMj = nullptr, *pSadzba = nullptr;
  TSYS_DBEdit *pMnozstvo11 = nullptr, *pMin = nullptr, *pMax = nullptr, *pKrit = nullptr, *pJednCena = nullptr,
              *pCena = nullptr, *pPredCena = nullptr, *pPrirazka = nullptr;
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Interné číslo:", Edit("refer").ReadOnly().Do(DBRefer), "Sklad:", Lookup("sklad_refer").Do(DBSklad))
      .Row("Skladová položka:", Lookup("material_refer").Do(pMaterial), Lookup("material_nazov").Do(pNazov))
      .Row("Množstvo:", Calc("mnozstvo").ReadOnly(), "Množstvo k 1.1.:", Calc("mnozstvo_11").Do(pMnozstvo11))
      .Row("Merná jednotka:", Lookup("mj_nazov").Do(pMj), "DPH:", Lookup("sadzba_dane_nazov").Do(pSadzba))
      .Row("Min. množstvo:", Calc("min_poc").Do(pMin), "Max. množstvo:", Calc("max_poc").Do(pMax))
      .Row("Krit. množstvo:", Calc("krit_poc").Do(pKrit), "Prir.", Calc("prirazka").Do(pPrirazka))
      .Row("Jedn. cena:", Calc("jedn_cena").Do(pJednCena), "Cena:", Calc("cena").Do(pCena))
      .Row("Predajná cena:", Calc("pred_cena").Do(pPredCena));
  // Editors missing from both lists, such as the current quantity, stay read-only in every state.
  // A new editable field must be added to one of them, or FormCreate and FRezim will not lock it.
  aCiselniky = {DBSklad, pMaterial, pNazov, pMj, pSadzba};
  aEditory = {pMnozstvo11, pMin, pMax, pKrit, pJednCena, pCena, pPredCena, pPrirazka};
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Dátum:", Date("datum").ReadOnly(), "Doklad/č.r.:", Lookup("prv_doklad_refer").ReadOnly(), "",
           Edit("prv_riadok").ReadOnly(), "DP:", Lookup("pohyb_refer").ReadOnly())
      .Row("Príjem:", Calc("prijem").ReadOnly(), "Výdaj:", Calc("vydaj").ReadOnly(), "Jedn. cena:",
           Calc("jedn_cena").ReadOnly(), "Zostatok:", Calc("zostatok").ReadOnly());
  // Only the two inputs are watched. The handler writes cena and mnozstvo, so its own writes do
  // not call it again.
  for (const char* s : {"mnozstvo_11", "jedn_cena"})
    TSYS_FieldLink::OnChange(Hlavicka, QLatin1String(s), this, [this] { DBMnozstvo_11Change(); });
  // Must come last: FormCreate walks the two lists filled above.
  FormCreate();
}

void TSKL_KartyForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  for (TSYS_ButtonEdit* p : aCiselniky)
    DisableCiselnik(p);
  // Everything starts locked, whatever the state; FRezim is what unlocks it.
  PovolEditory(aEditory, false);
  if (TSKL_KartyZaznam::PociatocnyStav())
    return;
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

bool TSKL_KartyForm::FRezim(const QString& sRezim) {
  (void)sRezim;
  // Read at each call, so a form that outlives the closing of the opening balance locks itself at
  // the next change of mode.
  const bool bPociatocny = TSKL_KartyZaznam::PociatocnyStav();
  for (TSYS_ButtonEdit* p : aCiselniky)
    bPociatocny ? EnableCiselnik(p) : DisableCiselnik(p);
  PovolEditory(aEditory, bPociatocny);
  return true;
}

bool TSKL_KartyForm::FBeforeResetPolozka() {
  // Only a form on screen is refused, so code working through a hidden form can still add lines.
  // Deletion below follows the same rule.
  if (!isVisible())
    return true;
  SYS_Error->SetFail(QStringLiteral("Nahrávanie riadkov nie je povolené !"));
  return false;
}

bool TSKL_KartyForm::FBeforeDeletePolozka() {
  if (!isVisible())
    return true;
  SYS_Error->SetFail(QStringLiteral("Vymazávanie riadkov nie je povolené !"));
  return false;
}

void TSKL_KartyForm::VFocus() { VSetFocus(DBSklad); }

void TSKL_KartyForm::DBMnozstvo_11Change() {
  const TDataSetState nStav = Hlavicka.State();
  // Reacts to typing only. Loading a record, saving it or filling a hidden form also changes the
  // fields, and recalculating then would overwrite stored values.
  if (!isVisible() || Zaznam().Ukladanie() || (nStav != TDataSetState::Edit && nStav != TDataSetState::Insert))
    return;
  const Currency nMnozstvo = Hlavicka.FieldByName(QStringLiteral("mnozstvo_11")).AsCurrency();
  // An opening quantity of 10 at a unit price of 2.50 gives a value of 25.
  Hlavicka.FieldByName(QStringLiteral("cena"))
      .SetAsCurrency(TSKL_KartyZaznam::Hodnota(nMnozstvo, Hlavicka.FieldByName(QStringLiteral("jedn_cena")).AsCurrency()));
  // During the opening balance the current quantity equals the one at 1 January.
  Hlavicka.FieldByName(QStringLiteral("mnozstvo")).SetAsCurrency(nMnozstvo);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSKL_KartyForm);
