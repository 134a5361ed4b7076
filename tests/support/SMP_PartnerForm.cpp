#include "support/SMP_PartnerForm.h"

#include "support/SMP_PartnerZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSMP_PartnerForm::TSMP_PartnerForm() : TSYS_SubjektForm(nullptr, std::make_unique<TSMP_PartnerZaznam>()) {
  setObjectName(QStringLiteral("SMP_PartnerForm"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Referencia:", Edit("refer"), "Názov:", Edit("nazov"))
      .Row("IČO:", Edit("ico"), "E-mail:", Edit("email"))
      .Row("Obec:", Edit("obec"), "PSČ:", Edit("psc"))
      .Row("Kredit:", Calc("kredit"), "Dátum zmluvy:", Date("datum_zmluvy"));
  FormCreate();
}

bool TSMP_PartnerForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_PartnerForm);
