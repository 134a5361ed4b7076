/*
 * Sets up the customs tariff record form: its table with the columns beyond code and name, the
 * editors, and the two required fields. The class adds no loading or saving step of its own.
 */
#include "codelists/CIS_ColnySadzobnikForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_ColnySadzobnikForm::TCIS_ColnySadzobnikForm() {
  setObjectName(QStringLiteral("CIS_ColnySadzobnikForm"));
  setWindowTitle(QStringLiteral("Colný sadzobník"));
  Zaznam(QStringLiteral("ksz.colny_sadzobnik"),
         {QStringLiteral("platnost_od"), QStringLiteral("platnost_do"), QStringLiteral("popis")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Platnosť od:", Edit("platnost_od"), "do:", Edit("platnost_do"))
      .Row("Popis:", Memo("popis"));
  // Comes after the layout, whose Do() calls supply the DBRefer and DBNazov editors named here.
  aPovinne = {
      {DBRefer, QStringLiteral("Kód je povinný údaj !")},
      {DBNazov, QStringLiteral("Názov je povinný údaj !")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_ColnySadzobnikForm);
