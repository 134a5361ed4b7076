#include "support/SMP_DokladForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

TSMP_DokladForm::TSMP_DokladForm() {
  setObjectName(QStringLiteral("SMP_DokladForm"));
  Zaznam(QStringLiteral("ksz.smp_doklad"),
         {QStringLiteral("datum"), QStringLiteral("partner"), QStringLiteral("suma"), QStringLiteral("poznamka")});
  Riadky(QStringLiteral("ksz.smp_doklad_polozka"),
         {QStringLiteral("text"), QStringLiteral("mnozstvo"), QStringLiteral("cena")})
      .Vyraz(QStringLiteral("spolu"), QStringLiteral("ksz.smp_doklad_polozka.mnozstvo * ksz.smp_doklad_polozka.cena"));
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
