/*
 * Edits a machine with its unit, its activity and the year it was discarded. Popis names the
 * table, the links and the required fields, the constructor lays the editors out, FAfterReset
 * fills a new record, and FRezim locks the fields that a fixed-asset card decides.
 */
#include "codelists/CIS_StrojeForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_StrojeForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.stroje"))
      .Stlpce({QStringLiteral("pracovnik"), QStringLiteral("majetok"), QStringLiteral("vyradeny")})
      .Odkaz(QStringLiteral("utvar"))
      .Odkaz(QStringLiteral("okruh"))
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód stroja je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov stroja je povinný údaj !"));
}

TCIS_StrojeForm::TCIS_StrojeForm() {
  setObjectName(QStringLiteral("CIS_StrojeForm"));
  setWindowTitle(QStringLiteral("Stroje"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Útvar:", Lookup("utvar_refer").Do(DBUtvar), Lookup("utvar_nazov").Do(DBUtvarNazov))
      .Row("Okruh činnosti:", Lookup("okruh_refer").Do(DBOkruh), Lookup("okruh_nazov").Do(DBOkruhNazov))
      .Row("Vyradený v roku:", Edit("vyradeny"), "", Check("majetok", QStringLiteral("v majetku")).ReadOnly());
  FormCreate();
}

bool TCIS_StrojeForm::FAfterReset() {
  // Zero means the machine is not discarded, which the filter of the machine overview relies on to
  // keep it listed.
  Hlavicka.FieldByName(QStringLiteral("vyradeny")).SetAsInteger(0);
  Hlavicka.FieldByName(QStringLiteral("majetok")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_StrojeForm::FRezim(const QString& sRezim) {
  // A new record is never locked. Otherwise the header must be open before majetok is read, so the
  // order of the conditions matters: mode "U" with majetok "A" locks, mode "I" does not.
  const bool bZKarty = sRezim != QLatin1String("I") && Hlavicka.Active() &&
                       Hlavicka.FieldByName(QStringLiteral("majetok")).AsString() == QLatin1String("A");
  // Plain editors become read-only through their data link, while the lookups go through
  // DisableCiselnik. Both loops run on each mode change, so the locks are also lifted when the
  // next record is not from a card.
  for (TSYS_DBEdit* p : {DBRefer, DBNazov})
    p->Link().SetReadOnly(bZKarty);
  for (TSYS_ButtonEdit* p : {DBUtvar, DBUtvarNazov, DBOkruh, DBOkruhNazov})
    bZKarty ? DisableCiselnik(p) : EnableCiselnik(p);
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_StrojeForm);
