/*
 * Sets up the form for the kinds of goods. The record consists of the code and the name alone,
 * hence the empty column list given to Tabulka, and both of them are required.
 */
#include "codelists/CIS_DruhTovaruForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_DruhTovaruForm::TCIS_DruhTovaruForm() {
  setObjectName(QStringLiteral("CIS_DruhTovaruForm"));
  setWindowTitle(QStringLiteral("Druh tovaru"));
  Tabulka(QStringLiteral("ksz.druh_tovaru"), {});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(30))
      .Row("Názov:", Edit("nazov"));
  aPovinne = {
      {QStringLiteral("refer"), QStringLiteral("Kód tovaru je povinný údaj !"), QStringLiteral("refer")},
      {QStringLiteral("nazov"), QStringLiteral("Názov tovaru je povinný údaj !"), QStringLiteral("refer")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_DruhTovaruForm);
