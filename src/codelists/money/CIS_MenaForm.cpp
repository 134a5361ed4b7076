#include "codelists/money/CIS_MenaForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_MenaForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.cudzie_meny"))
      .Stlpce({QStringLiteral("krajina"), QStringLiteral("mnozstvo")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód meny je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov meny je povinný údaj !"), true);
}

TCIS_MenaForm::TCIS_MenaForm() {
  setObjectName(QStringLiteral("CIS_MenaForm"));
  setWindowTitle(QStringLiteral("Cudzie meny"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód meny:", Edit("refer").Dlzka(3).Do(DBRefer))
      .Row("Názov meny:", Edit("nazov").Do(DBNazov))
      .Row("Krajina:", Edit("krajina"))
      .Row("Počet meny:", Edit("mnozstvo").Do(DBMnozstvo));
  FormCreate();
}

bool TCIS_MenaForm::FAfterReset() {
  Hlavicka.FieldByName(QStringLiteral("mnozstvo")).SetAsInteger(1);
  return true;
}

// A rate is quoted for this many units; conversions multiply and divide by it.
bool TCIS_MenaForm::FKontrola() {
  if (Hlavicka.FieldByName(QStringLiteral("mnozstvo")).AsInteger() <= 0)
    return Odmietni(QStringLiteral("Počet meny je povinný údaj !"), DBMnozstvo);
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_MenaForm);
