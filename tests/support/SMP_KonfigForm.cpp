#include "support/SMP_KonfigForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

TSMP_KonfigForm::TSMP_KonfigForm() {
  setWindowTitle(QStringLiteral("Nastavenie vzorového modulu"));
  Hlavicka.SQL = QStringList{QStringLiteral("SELECT rok, poznamka, limit_kreditu, cast(ksz.smp_konfig.ts as bigint) ts"),
                             QStringLiteral("  FROM ksz.smp_konfig"),
                             QStringLiteral(" WHERE rok = :rok")};
  Hlavicka.ModifySQL = QStringList{
      QStringLiteral("UPDATE ksz.smp_konfig SET poznamka = :poznamka, limit_kreditu = :limit_kreditu WHERE rok = :OLD_rok")};
  TSYS_FormLayout(Panel, Hlavicka)
      .Row("Poznámka:", SYS_Layout::Edit("poznamka"))
      .Row("Limit kreditu:", SYS_Layout::Calc("limit_kreditu"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TSMP_KonfigForm);
