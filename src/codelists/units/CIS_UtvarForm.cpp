/*
 * Edits a unit's header and its activity lines, with the surcharge accounts open or closed
 * according to the warehouse flag. The record object does the folder work during the save and
 * leaves a flag behind; the form reads that flag after the commit and has the menu tree reset.
 * Changing the mode drops the flag and sets the editors anew.
 */
#include "codelists/units/CIS_UtvarForm.h"

#include "codelists/units/CIS_UtvarZaznam.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>
#include <utility>

using namespace SYS_Layout;

TCIS_UtvarForm::TCIS_UtvarForm() : TSYS_DokladForm(nullptr, std::make_unique<TCIS_UtvarZaznam>()) {
  setObjectName(QStringLiteral("CIS_UtvarForm"));
  setWindowTitle(QStringLiteral("Útvary"));

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Do(DBRefer), "Názov:", Edit("nazov").Do(DBNazov))
      .Row("", Check("sklad", QStringLiteral("Útvar skladu")).Do(DBSklad), "Zložka skladu:",
           Edit("zlozka_skl_nazov").ReadOnly())
      .Row("Účet prirážky MD:", Lookup("ucet_prirazky_md_refer").Do(DBUcetMD), "DAL:",
           Lookup("ucet_prirazky_dal_refer").Do(DBUcetDAL));
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("sklad"), this, [this] { DBSkladClick(); });
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Okruh činnosti:", Lookup("okruh_refer").Do(DBOkruh), Lookup("okruh_nazov"))
      .Row("", Check("okruh_prirazky", QStringLiteral("Okruh prirážky")));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 50);
  RDevGrid->AddColumn(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 80);
  RDevGrid->AddColumn(QStringLiteral("okruh_nazov"), QStringLiteral("Názov okruhu"), 250);
  RDevGrid->AddColumn(QStringLiteral("okruh_prirazky"), QStringLiteral("Prirážka"), 60);
  FormCreate();
}

// The menu tree is told once the folder's change is committed.
bool TCIS_UtvarForm::FAfterCommit() {
  // The exchange stands first in the condition, so the flag is taken down even when the form is
  // not visual or nobody listens, and one save can't reset the tree twice.
  if (std::exchange(Utvar().bResetStrom, false) && bVizualny && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetStrom();
  return true;
}

bool TCIS_UtvarForm::FRezim(const QString& sRezim) {
  // A flag raised by a save that never reached FAfterCommit() must not pass to the next record.
  Utvar().bResetStrom = false;
  const bool bNovy = sRezim == QLatin1String("I");
  // The flag can be set on a new unit only, because the record creates the folder only in mode
  // "I"; a unit turned into a warehouse later would have no folder to rename.
  DBSklad->setEnabled(bNovy && IsSkladInstalled());
  // On a new unit the accounts start open although sklad starts as "N"; DBSkladClick() closes them
  // if the box stays unticked.
  NastavUcty(bNovy || (Hlavicka.Active() && Hodnota("sklad") == QLatin1String("A")));
  return true;
}

void TCIS_UtvarForm::NastavUcty(bool bPovolene) {
  for (TSYS_ButtonEdit* p : {DBUcetMD, DBUcetDAL})
    bPovolene ? EnableCiselnik(p) : DisableCiselnik(p);
}

void TCIS_UtvarForm::DBSkladClick() {
  // The fields may be cleared only while the header is being inserted or edited; in any other
  // state the call changes nothing.
  const TDataSetState nStav = Hlavicka.State();
  if (nStav != TDataSetState::Insert && nStav != TDataSetState::Edit)
    return;
  const bool bSklad = Hodnota("sklad") == QLatin1String("A");
  NastavUcty(bSklad);
  if (bSklad)
    return;
  // The account numbers go together with the codes shown for them, otherwise the form would
  // display an account the record no longer holds.
  for (const char* s : {"ucet_prirazky_md", "ucet_prirazky_dal", "ucet_prirazky_md_refer", "ucet_prirazky_dal_refer"})
    Hlavicka.FieldByName(s).Clear();
}

// The cast holds because the constructor gives the base a TCIS_UtvarZaznam; a different record
// there would break it.
TCIS_UtvarZaznam& TCIS_UtvarForm::Utvar() { return static_cast<TCIS_UtvarZaznam&>(Doklad()); }

void TCIS_UtvarForm::VFocusPolozka() { VSetFocus(DBOkruh); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_UtvarForm);
