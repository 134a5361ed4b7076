/*
 * Lays out the line list and line editors of a document form whose name, caption and class number
 * arrive in a TMimoDruh. The public constructor passes the collection kind, and a derived form
 * passes its own through the protected one. The class number goes on into the record, which then
 * answers which side the lines settle. Picks from lookups return through AfterCiselnik, and a
 * chosen template is handed to the record.
 */
#include "money/settlements/UCT_MimoInkForm.h"

#include "money/settlements/UCT_MimoZaznam.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {
// Made of literals and a constexpr only, so it is ready before any constructor can read it.
const TMimoDruh druhInkaso{"UCT_MimoInkForm", "Doklady o mimoriadnom inkase", TUCT_MimoZaznam::nTriedaInkasa};
} // namespace

TUCT_MimoInkForm::TUCT_MimoInkForm() : TUCT_MimoInkForm(druhInkaso) {}

TUCT_MimoInkForm::TUCT_MimoInkForm(const TMimoDruh& druh)
    : TUCT_VyrovnanieForm(druh.sObjekt, druh.sNazov, std::make_unique<TUCT_MimoZaznam>(druh.nTrieda)) {
  // The names must match fields described in TUCT_MimoZaznam::PopisRiadkov.
  ZaznamRiadkov.Zoznam(QStringLiteral("riadok"), QStringLiteral("R."), 35)
      .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
      .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 170)
      .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 90)
      .Zoznam(QStringLiteral("parovy_refer"), QStringLiteral("Párový doklad"), 100)
      .Zoznam(QStringLiteral("suma_r"), QStringLiteral("Suma riadku"), 100)
      .Zoznam(QStringLiteral("kontacia_refer"), QStringLiteral("Kontácia"), 70)
      .Zoznam(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 70)
      .Zoznam(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60)
      .Zoznam(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60);
  // Each Do stores an editor's pointer in a member; FRezimPolozka and VFocusPolozka rely on these
  // being set.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Obchodný partner:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("Var. symbol:", Edit("parznak").Dlzka(10).Do(DBParznak), "Párový doklad:",
           Lookup("parovy_refer").Do(DBParovy_refer), "Suma riadku:", Calc("suma_r").Do(DBSuma_r))
      .Row("Kontácia:", Lookup("kontacia_refer").Do(DBKontacia_refer), "Účet:", Lookup("ucet_refer").Do(DBUcet_refer),
           "Útvar:", Lookup("utvar_refer").Do(DBUtvar_refer), "Okruh:", Lookup("okruh_refer").Do(DBOkruh_refer));
  FormCreate();
}

// The cast is unchecked and holds because the constructor always makes a TUCT_MimoZaznam.
TUCT_MimoZaznam& TUCT_MimoInkForm::Mimo() { return static_cast<TUCT_MimoZaznam&>(Zaznam()); }

bool TUCT_MimoInkForm::PlatiPohladavku() { return Mimo().Inkaso(); }

void TUCT_MimoInkForm::AfterCiselnik(const QString& sField, int nCS) {
  TUCT_VyrovnanieForm::AfterCiselnik(sField, nCS);
  // Only a real pick, with a number above 0, reaches the record. The base has handled the field by
  // then.
  if (nCS > 0 && sField.compare(QLatin1String("kontacia"), Qt::CaseInsensitive) == 0)
    Mimo().VyberKontaciu(nCS);
}

bool TUCT_MimoInkForm::FRezimPolozka(const QString& sRezim) {
  if (sRezim == QLatin1String("B") || sRezim == QLatin1String("I"))
    PovolEditory({DBPartner_refer, DBPartner_nazov, DBParznak, DBParovy_refer, DBSuma_r}, true);
  if (sRezim == QLatin1String("I"))
    VSetFocus(DBPartner_refer);
  return true;
}

void TUCT_MimoInkForm::VFocusPolozka() { VSetFocus(DBPartner_refer); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_MimoInkForm);
