/*
 * Lays out the line editor of a compensation document and keeps a line's pairing in step with its
 * operation. The constructor adds the list columns, builds the editors, hooks the operation field
 * and calls FormCreate last, when the controls exist. From then on the operation drives the form:
 * PlatiPohladavku tells which side the line settles, and DBOperaciaChange drops the paired
 * document.
 */
#include "money/settlements/UCT_KompForm.h"

#include "money/settlements/UCT_KompZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QMenu>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

const TSYS_ComboColumn& KodyOperacie() {
  static const TSYS_ComboColumn kody{{{QStringLiteral("I"), QStringLiteral("I - inkaso pohľadávok")},
                                      {QStringLiteral("U"), QStringLiteral("U - úhrada záväzkov")}}};
  return kody;
}

} // namespace

TUCT_KompForm::TUCT_KompForm()
    : TUCT_VyrovnanieForm("UCT_KompForm", "Kompenzačné doklady", std::make_unique<TUCT_KompZaznam>()) {
  ZaznamRiadkov.Zoznam(QStringLiteral("riadok"), QStringLiteral("R."), 35)
      .Zoznam(QStringLiteral("operacia"), QStringLiteral("Op."), 35)
      .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
      .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 170)
      .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 90)
      .Zoznam(QStringLiteral("parovy_refer"), QStringLiteral("Párový doklad"), 100)
      .Zoznam(QStringLiteral("suma_r"), QStringLiteral("Suma riadku"), 100);
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Operácia:", Edit("operacia").Dlzka(1).Ponuka(KodyOperacie(), QStringLiteral("Op"), PopupOp).Do(DBOperacia),
           "Obchodný partner:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("Var. symbol:", Edit("parznak").Dlzka(10).Do(DBParznak), "Párový doklad:",
           Lookup("parovy_refer").Do(DBParovy_refer), "Suma riadku:", Calc("suma_r").Do(DBSuma_r));
  // The menu's items by the names the operation's codes have.
  const QList<QAction*> aPolozky = PopupOp->actions();
  for (int i = 0; i < aPolozky.size() && i < 2; ++i)
    aPolozky[i]->setObjectName(i == 0 ? QStringLiteral("mniInkaso") : QStringLiteral("mniUhrada"));
  TSYS_FieldLink::OnChange(Polozka, QStringLiteral("operacia"), this, [this] { DBOperaciaChange(); });
  FormCreate();
}

bool TUCT_KompForm::PlatiPohladavku() {
  // Any value but I, an empty one included, counts as a payable.
  return Polozka.FieldByName(QStringLiteral("operacia")).AsString().trimmed() == QLatin1String("I");
}

bool TUCT_KompForm::FRezimPolozka(const QString& sRezim) {
  const QList<QWidget*> aOstatne{DBPartner_refer, DBPartner_nazov, DBParznak, DBParovy_refer, DBSuma_r};
  if (sRezim == QLatin1String("B")) {
    PovolEditory({DBOperacia}, false);
    PovolEditory(aOstatne, true);
  } else if (sRezim == QLatin1String("I")) {
    PovolEditory({DBOperacia}, true);
    PovolEditory(aOstatne, true);
    VSetFocus(DBOperacia);
  }
  return true;
}

void TUCT_KompForm::VFocusPolozka() { VSetFocus(DBOperacia); }

void TUCT_KompForm::DBOperaciaChange() {
  // A change of the field outside editing must not touch the line's pairing.
  if (!Edituje())
    return;
  // The paired document was offered for the old operation, so the link is set to 0.
  SetOdkaz(Polozka, QStringLiteral("parovy"), 0);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_KompForm);
