#include "accounting/documents/UCT_UhradyForm.h"

#include "accounting/documents/UCT_UhradyZaznam.h"

#include "system/core/SYS_Error.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QToolButton>

using namespace SYS_Layout;

TUCT_UhradyForm::TUCT_UhradyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_UhradyZaznam>()) {
  setObjectName(QStringLiteral("UCT_UhradyForm"));
  setWindowTitle(QStringLiteral("Úhrady"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Doklad:", Edit("prv_doklad_refer").ReadOnly(), "Riadok:", Calc("prv_riadok"))
      .Row("Hradený doklad:", Edit("parovy_refer").ReadOnly(), "Párovací znak:", Edit("parznak"))
      .Row("Dátum úhrady:", Date("datum_uhrady"), "Typ:", Edit("typ"))
      .Row("Suma:", Calc("suma"), "Suma (mena):", Calc("suma_cm"), "Kurzový rozdiel:", Calc("kurz_roz"));
  FormCreate();
  // The mode changes enable these again; hidden they stay out of reach.
  for (QAction* p : {mniNovy, mniKopia})
    p->setVisible(false);
  for (QWidget* p : {static_cast<QWidget*>(btnNew), static_cast<QWidget*>(btnNewCopy)})
    p->setVisible(false);
}

bool TUCT_UhradyForm::FKontrola() {
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  if (bVizualny) {
    SYS_Error->SetFail(QStringLiteral("Ručné nahrávanie a oprava úhrad nie je povolené !"));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_UhradyForm);
