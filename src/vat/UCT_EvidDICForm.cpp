#include "vat/UCT_EvidDICForm.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace SYS_Layout;

TSYS_ZaznamPopis TUCT_EvidDICForm::Popis() {
  TSYS_ZaznamPopis popis =
      TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.evidencia_dic")).Stlpec(QStringLiteral("poznamka"));
  for (const char* s : {"sadzba1", "sadzba2", "sadzba3"})
    popis.Stlpec(QString::fromLatin1(s)).Format(QStringLiteral(",0"));
  return popis.Stlpec(QStringLiteral("typ"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypICDPH))
      .Povinny(QStringLiteral("Typ je povinný údaj !"), true)
      .Odkaz(QStringLiteral("partner"));
}

TUCT_EvidDICForm::TUCT_EvidDICForm() {
  setObjectName(QStringLiteral("UCT_EvidDICForm"));
  setWindowTitle(QStringLiteral("Evidencia DIČ"));
  ZaznamHlavicky = Popis();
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
  Hlavicka.OnFieldChange = [this](TSYS_Field& f) {
    if (f.FieldName().compare(QLatin1String("typ"), Qt::CaseInsensitive) == 0)
      DBTypPropertiesChange();
  };
  FormCreate();
}

bool TUCT_EvidDICForm::JeVlastna() const {
  return Hlavicka.FieldByName(QStringLiteral("typ")).AsString().trimmed() == QLatin1String("V");
}

bool TUCT_EvidDICForm::FAfterReset() {
  Hlavicka.FieldByName(QStringLiteral("typ")).SetAsString(QStringLiteral("V"));
  // The IČ DPH is typed: the folder's numbering proposes none.
  Hlavicka.FieldByName(QStringLiteral("refer")).Clear();
  return true;
}

// Once saved, whose identification it is stays as it was.
bool TUCT_EvidDICForm::FRezim(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  DBTyp->Link().SetReadOnly(!bNovy);
  for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
    bNovy && !JeVlastna() ? EnableCiselnik(p) : DisableCiselnik(p);
  return true;
}

void TUCT_EvidDICForm::DBTypPropertiesChange() {
  const TDataSetState n = Hlavicka.State();
  if (n != TDataSetState::Insert && n != TDataSetState::Edit)
    return;
  if (JeVlastna()) {
    for (const char* s : {"partner", "partner_refer", "partner_nazov"})
      Hlavicka.FieldByName(QString::fromLatin1(s)).Clear();
    for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
      DisableCiselnik(p);
  } else if (n == TDataSetState::Insert) {
    for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
      EnableCiselnik(p);
  }
}

bool TUCT_EvidDICForm::FKontrola() {
  if (!JeVlastna() && Hlavicka.FieldByName(QStringLiteral("partner")).AsInteger() < 1)
    return Odmietni(QStringLiteral("Obchodný partner je povinný údaj !"), DBPartner_refer);
  if (Hlavicka.FieldByName(QStringLiteral("refer")).AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("IČ DPH je povinný údaj !"), DBRefer);
  return true;
}

void TUCT_EvidDICForm::VFocus() { VSetFocus(DBRefer); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EvidDICForm);
