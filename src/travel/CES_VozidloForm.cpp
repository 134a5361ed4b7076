/*
 * Edits a vehicle through the TCES_VozidloZaznam handed to the base form and keeps the rate per
 * kilometre current during typing. Leaving the consumption, the price, the flat rate or the kind
 * runs a handler that calls the record's calculation, provided the header is being inserted or
 * edited. FRezim sets the locks of the editors for the mode, and FAfterCommit passes the record's
 * folder flag on to the menu tree.
 */
#include "travel/CES_VozidloForm.h"

#include "travel/CES_VozidloZaznam.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <utility>

using namespace SYS_Layout;

namespace {
const TSYS_ComboColumn& DruhyVozidla() {
  static const TSYS_ComboColumn druhy{{{QStringLiteral("AUS"), QStringLiteral("AUS")},
                                       {QStringLiteral("AUV"), QStringLiteral("AUV")}}};
  return druhy;
}
} // namespace

TCES_VozidloForm::TCES_VozidloForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCES_VozidloZaznam>()) {
  setObjectName(QStringLiteral("CES_VozidloForm"));
  setWindowTitle(QStringLiteral("Motorové vozidlá"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("PČ vozidla:", Edit("refer").Dlzka(30).Do(DBRefer), "ŠPZ:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Typ vozidla:", Edit("typ_vozidla").Dlzka(100), "Druh vozidla:", Combo("kod_auta", DruhyVozidla()).Do(DBKod_auta))
      .Row("Priezvisko a meno:", Edit("meno").Dlzka(100), "Bydlisko vodiča:", Edit("bydlisko").Dlzka(100))
      .Row("Stanovište vozidla:", Edit("odchod").Dlzka(100).Do(DBOdchod), "Priemerná rýchlosť:", Calc("tempo"))
      .Row("Spotreba na 100 kilometrov:", Calc("spotreba").Do(DBSpotreba), "Cena 1 litra paliva:", Calc("cena").Do(DBCena))
      .Row("Paušál na 1 km:", Calc("pausal").Do(DBPausal), "Sadzba na 1 km jazdy:", Calc("cena_km").ReadOnly())
      .Row("Stravné do 5 hod.", Calc("st1"), "Stravné od 5-12 hod.", Calc("st2"))
      .Row("Stravné od 12-18 hod.", Calc("st3"), "Stravné nad 18 hod.", Calc("st4"))
      .Row("Zložka:", Edit("zlozka_ces_nazov").ReadOnly())
      .Row("", Check("preddef", QStringLiteral("preddefinované")), "", Check("neponukat", QStringLiteral("neponúkať")));
  // The rate itself is read-only on the form, so it has to be refreshed from the fields it is
  // computed from.
  for (const char* s : {"spotreba", "cena", "pausal"})
    TSYS_FieldLink::OnLeave(Hlavicka, QString::fromLatin1(s), this, [this] { DBCenaExit(); });
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("kod_auta"), this, [this] { DBKod_autaChange(); });
  FormCreate();
}

// The cast holds because the constructor gives the base a TCES_VozidloZaznam.
TCES_VozidloZaznam& TCES_VozidloForm::Vozidlo() { return static_cast<TCES_VozidloZaznam&>(Zaznam()); }

// Guards the leave handlers: tabbing through a record that is merely viewed must not write to its
// fields.
bool TCES_VozidloForm::Upravuje() const {
  const TDataSetState n = Hlavicka.State();
  return n == TDataSetState::Insert || n == TDataSetState::Edit;
}

bool TCES_VozidloForm::FRezim(const QString& sRezim) {
  // Drops a flag left by a save that never reached FAfterCommit, so that it cannot reset the tree
  // for a later one.
  Vozidlo().bResetStrom = false;
  const bool bNovy = sRezim == QLatin1String("I");
  // A new vehicle starts as "AUV" (see FAfterReset), so its flat rate is open at once. Otherwise
  // the loaded kind decides, and an inactive header keeps the editor locked.
  DBPausal->Link().SetReadOnly(!bNovy && !(Hlavicka.Active() && Vozidlo().JeAUV()));
  if (bNovy)
    DBOdchod->Link().SetReadOnly(false);
  return true;
}

void TCES_VozidloForm::DBCenaExit() {
  if (Upravuje())
    Vozidlo().PrepocitajSadzbu();
}

void TCES_VozidloForm::DBKod_autaChange() {
  if (!Upravuje())
    return;
  const bool bAUV = Vozidlo().JeAUV();
  DBPausal->Link().SetReadOnly(!bAUV);
  // The calculation ignores the flat rate of another kind anyway; zeroing it keeps the locked
  // editor from showing an amount that does not count.
  if (!bAUV)
    Hlavicka.FieldByName(QStringLiteral("pausal")).SetAsCurrency(Currency(0));
  Vozidlo().PrepocitajSadzbu();
}

// The menu tree is told once the folder's change is committed.
bool TCES_VozidloForm::FAfterCommit() {
  // The exchange stands first so that the flag is cleared even when the form is not visual or
  // there is no notifier.
  if (std::exchange(Vozidlo().bResetStrom, false) && bVizualny && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetStrom();
  return true;
}

void TCES_VozidloForm::VFocus() { VSetFocus(DBRefer); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCES_VozidloForm);
