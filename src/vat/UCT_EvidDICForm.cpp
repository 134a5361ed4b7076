/*
 * Lays out the entry form of a VAT identification and keeps its partner lookups in step with the
 * type. The constructor creates the record, binds the editors to its header and watches the typ
 * field; FRezim sets what may be changed when the form's mode changes, and DBTypPropertiesChange
 * does so when the type changes during editing. Both ask the record whether the identification is
 * the firm's own.
 */
#include "vat/UCT_EvidDICForm.h"

#include "vat/UCT_EvidDICZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace SYS_Layout;

TUCT_EvidDICForm::TUCT_EvidDICForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_EvidDICZaznam>()) {
  setObjectName(QStringLiteral("UCT_EvidDICForm"));
  setWindowTitle(QStringLiteral("Evidencia DIČ"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("IČ DPH:", Edit("refer").Dlzka(30).Do(DBRefer), "DIČ:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Typ:", Combo("typ", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypICDPH)).Do(DBTyp))
      .Row("Obchodný partner:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov));
  // The rates are those an invoice with this identification prints, not the
  // statutory ones: their own group says so.
  auto* pSadzby = new QGroupBox(QStringLiteral("Sadzby DPH pre tlač faktúr"), tsMain);
  static_cast<QBoxLayout*>(tsMain->layout())->addWidget(pSadzby);
  TSYS_FormLayout(pSadzby, Hlavicka)
      .Row("Nízka sadzba:", Calc("sadzba1"), "Vysoká sadzba:", Calc("sadzba2"), "Iná sadzba:", Calc("sadzba3"));
  TSYS_FormLayout(tsMain, Hlavicka).Row("Poznámka:", Memo("poznamka"));
  // Other fields are ignored, so clearing the partner fields in the handler does not start it
  // again.
  Hlavicka.OnFieldChange = [this](TSYS_Field& f) {
    if (f.FieldName().compare(QLatin1String("typ"), Qt::CaseInsensitive) == 0)
      DBTypPropertiesChange();
  };
  FormCreate();
}

// Once saved, whose identification it is stays as it was.
bool TUCT_EvidDICForm::FRezim(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  DBTyp->Link().SetReadOnly(!bNovy);
  // The partner can be chosen in a new entry of type P; a new entry of type V and a saved entry of
  // either type get disabled lookups.
  for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
    bNovy && !Evidencia().JeVlastna() ? EnableCiselnik(p) : DisableCiselnik(p);
  return true;
}

// Outside insert and edit the field also changes when a record is merely loaded, and nothing may
// be cleared then.
void TUCT_EvidDICForm::DBTypPropertiesChange() {
  const TDataSetState n = Hlavicka.State();
  if (n != TDataSetState::Insert && n != TDataSetState::Edit)
    return;
  if (Evidencia().JeVlastna()) {
    // The key and both displayed fields go together, so no partner stays stored behind an empty
    // lookup.
    for (const char* s : {"partner", "partner_refer", "partner_nazov"})
      Hlavicka.FieldByName(s).Clear();
    for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
      DisableCiselnik(p);
  } else if (n == TDataSetState::Insert) {
    for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
      EnableCiselnik(p);
  }
}

// The cast holds because the constructor gives the base a TUCT_EvidDICZaznam.
TUCT_EvidDICZaznam& TUCT_EvidDICForm::Evidencia() { return static_cast<TUCT_EvidDICZaznam&>(TSYS_SubjektForm::Zaznam()); }

void TUCT_EvidDICForm::VFocus() { VSetFocus(DBRefer); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EvidDICForm);
// Every entry with its partner, ordered by IČ DPH.
KOLMAR_REGISTER_PREHLAD(TUCT_EvidDICPrehlad, TUCT_EvidDICZaznam::PopisTriedy);
