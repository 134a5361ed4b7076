/*
 * Lays out the machine's editors over the record object given to the base, and on each change of
 * mode decides which of them may be edited. The lock follows the field majetok, which the form
 * shows read-only.
 */
#include "codelists/units/CIS_StrojeForm.h"

#include "codelists/units/CIS_StrojeZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_StrojeForm::TCIS_StrojeForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCIS_StrojeZaznam>()) {
  setObjectName(QStringLiteral("CIS_StrojeForm"));
  setWindowTitle(QStringLiteral("Stroje"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Útvar:", Lookup("utvar_refer").Do(DBUtvar), Lookup("utvar_nazov").Do(DBUtvarNazov))
      .Row("Okruh činnosti:", Lookup("okruh_refer").Do(DBOkruh), Lookup("okruh_nazov").Do(DBOkruhNazov))
      .Row("Vyradený v roku:", Edit("vyradeny"), "", Check("majetok", QStringLiteral("v majetku")).ReadOnly());
  FormCreate();
}

bool TCIS_StrojeForm::FRezim(const QString& sRezim) {
  // A new machine is never locked. In another mode, majetok "A" locks and "N" does not; Active()
  // is tested first, so the field is not read from a closed data set.
  const bool bZKarty = sRezim != QLatin1String("I") && Hlavicka.Active() &&
                       Hlavicka.FieldByName(QStringLiteral("majetok")).AsString() == QLatin1String("A");
  for (TSYS_DBEdit* p : {DBRefer, DBNazov})
    p->Link().SetReadOnly(bZKarty);
  // Both branches are needed: the same editors serve the next machine, which may have to be
  // unlocked again.
  for (TSYS_ButtonEdit* p : {DBUtvar, DBUtvarNazov, DBOkruh, DBOkruhNazov})
    bZKarty ? DisableCiselnik(p) : EnableCiselnik(p);
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_StrojeForm);
