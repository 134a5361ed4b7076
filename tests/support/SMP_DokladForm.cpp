#include "support/SMP_DokladForm.h"

#include "support/SMP_DokladZaznam.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

TSMP_DokladForm::TSMP_DokladForm() : TSYS_DokladForm(nullptr, std::make_unique<TSMP_DokladZaznam>()) {
  setObjectName(QStringLiteral("SMP_DokladForm"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo dokladu:", Edit("refer"), "Dátum:", Date("datum"))
      .Row("Popis:", Edit("nazov"), "Suma:", Calc("suma"))
      .Row("Poznámka:", Edit("poznamka"));
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Text:", Edit("text"))
      .Row("Množstvo:", Calc("mnozstvo"), "Cena:", Calc("cena"));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 60);
  RDevGrid->AddColumn(QStringLiteral("text"), QStringLiteral("Text"), 260);
  RDevGrid->AddColumn(QStringLiteral("mnozstvo"), QStringLiteral("Množstvo"), 90);
  RDevGrid->AddColumn(QStringLiteral("cena"), QStringLiteral("Cena"), 90);
  RDevGrid->AddColumn(QStringLiteral("spolu"), QStringLiteral("Spolu"), 100);
  FormCreate();
}

bool TSMP_DokladForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_DokladForm);
