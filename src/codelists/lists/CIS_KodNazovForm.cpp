/*
 * Gives simple code lists their common form and base description, which a derived class completes
 * and passes back to the constructor.
 */
#include "codelists/lists/CIS_KodNazovForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_KodNazovForm::TCIS_KodNazovForm(const char* sObjekt, const char* sNazov, const TSYS_ZaznamPopis& popis) {
  // Both texts arrive as narrow literals that may hold Slovak letters, so they are decoded as
  // UTF-8.
  setObjectName(QString::fromUtf8(sObjekt));
  setWindowTitle(QString::fromUtf8(sNazov));
  ZaznamHlavicky = popis;
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

// Makes no field required; a list adds its own rules to the returned description.
TSYS_ZaznamPopis TCIS_KodNazovForm::PopisZoznamu(const QString& sTabulka) {
  return TSYS_ZaznamPopis::Hlavicka(sTabulka)
      .Stlpce({QStringLiteral("poznamka")})
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 300)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
}
