/*
 * Describes the purpose of a trip in PopisTriedy and builds its edit form on that description. The
 * constructor stores it in ZaznamHlavicky and lays out the editors before it calls FormCreate. The
 * same function is registered for the class, so the form and the registration cannot drift apart.
 */
#include "travel/CES_UcelForm.h"

#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCES_UcelForm::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.ces_ucel"))
      .Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Číslo"))
      .Povinny(QStringLiteral("Číslo je povinný údaj!"), true)
      .Pole(QStringLiteral("nazov"))
      .Popis(QStringLiteral("Krátky popis"))
      .Povinny(QStringLiteral("Názov je povinný údaj!"), true)
      .Stlpec(QStringLiteral("plny_nazov"))
      .Popis(QStringLiteral("Plný popis účelu cesty"));
}

TCES_UcelForm::TCES_UcelForm() {
  setObjectName(QStringLiteral("CES_UcelForm"));
  setWindowTitle(QStringLiteral("Účely ciest"));
  // No record class is handed to the base here, so the form supplies the description itself.
  ZaznamHlavicky = PopisTriedy();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Dlzka(3).Do(DBRefer))
      .Row("Krátky popis:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Plný popis účelu cesty:", Edit("plny_nazov").Dlzka(150));
  FormCreate();
}

void TCES_UcelForm::VFocus() { VSetFocus(DBRefer); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCES_UcelForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TCES_UcelForm, TCES_UcelForm::PopisTriedy);
