#include "support/SMP_KurzForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSMP_KurzForm::TSMP_KurzForm() {
  setObjectName(QStringLiteral("SMP_KurzForm"));
  Zaznam(QStringLiteral("ksz.kurzovy_listok"),
         {QStringLiteral("mena"), QStringLiteral("datum_kurzu"), QStringLiteral("kurz")});
  TSYS_FormLayout(tsMain, Hlavicka).Row("Dátum kurzu:", Date("datum_kurzu"), "Kurz:", Calc("kurz"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_KurzForm);
