#include "support/SMP_PartnerForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSMP_PartnerForm::TSMP_PartnerForm() {
  setObjectName(QStringLiteral("SMP_PartnerForm"));
  Zaznam(QStringLiteral("ksz.smp_partner"), {QStringLiteral("ico"), QStringLiteral("obec"), QStringLiteral("psc"),
                                              QStringLiteral("email"), QStringLiteral("kredit"),
                                              QStringLiteral("datum_zmluvy")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Referencia:", Edit("refer"), "Názov:", Edit("nazov"))
      .Row("IČO:", Edit("ico"), "E-mail:", Edit("email"))
      .Row("Obec:", Edit("obec"), "PSČ:", Edit("psc"))
      .Row("Kredit:", Calc("kredit"), "Dátum zmluvy:", Date("datum_zmluvy"));
  FormCreate();
}

bool TSMP_PartnerForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_PartnerForm);
