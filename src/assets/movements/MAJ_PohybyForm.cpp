/*
 * Builds the window for editing a movement kind and ties its sale box to the chosen type. A change
 * of type runs DBTypChange and a change of mode runs FRezim; both ask JeVyradenie whether the box
 * may be ticked. The record applies the same rule on saving, so it does not rest on this window
 * alone.
 */
#include "assets/movements/MAJ_PohybyForm.h"

#include "assets/movements/MAJ_PohybyZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_PohybyForm::TMAJ_PohybyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMAJ_PohybyZaznam>()) {
  setObjectName(QStringLiteral("MAJ_PohybyForm"));
  setWindowTitle(QStringLiteral("Číselník pohybov"));
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Pohyb:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Názov pohybu:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Typ pohybu:", Combo("typ"))
      .Row("Položka 1:", Combo("polozka1"), "Položka 2:", Combo("polozka2"))
      .Row("Položka 3:", Combo("polozka3"), "Položka 4:", Combo("polozka4"))
      .Row("", Check("uctovny", QStringLiteral("účtovný")), "", Check("predaj", QStringLiteral("predaj")).Do(DBPredaj));
  TSYS_FieldLink::OnChange(Hlavicka, QStringLiteral("typ"), this, [this] { DBTypChange(); });
  FormCreate();
}

bool TMAJ_PohybyForm::JeVyradenie() const {
  return Hlavicka.FieldByName(QStringLiteral("typ")).AsString().trimmed() == TMAJ_PohybyZaznam::sVyradenie;
}

bool TMAJ_PohybyForm::FRezim(const QString& sRezim) {
  // Mode "I" keeps the box disabled whatever the type is; the data set must be open before
  // JeVyradenie reads its field.
  DBPredaj->setEnabled(sRezim != QLatin1String("I") && Hlavicka.Active() && JeVyradenie());
  return true;
}

void TMAJ_PohybyForm::DBTypChange() {
  // A change notified outside insert or edit must not write to the record.
  if (!Hlavicka.Active() || (Hlavicka.State() != TDataSetState::Insert && Hlavicka.State() != TDataSetState::Edit))
    return;
  const bool bVyradenie = JeVyradenie();
  if (!bVyradenie)
    Hlavicka.FieldByName(QStringLiteral("predaj")).SetAsString(QStringLiteral("N"));
  DBPredaj->setEnabled(bVyradenie);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_PohybyForm);
