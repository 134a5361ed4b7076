#include "codelists/CIS_KonsymForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_KonsymForm::TCIS_KonsymForm() {
  setObjectName(QStringLiteral("CIS_KonsymForm"));
  setWindowTitle(QStringLiteral("Konštantné symboly"));
  Zaznam(QStringLiteral("ksz.konstantne_symboly"), {QStringLiteral("poznamka")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  aPovinne = {
      {DBRefer, QStringLiteral("Kód je povinný údaj !")},
      {DBNazov, QStringLiteral("Názov je povinný údaj !")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KonsymForm);
