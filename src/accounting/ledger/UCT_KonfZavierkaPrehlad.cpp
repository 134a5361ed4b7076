/*
 * Extends the shared layout overview with an order by type, readable type names and a second
 * script button for the upgrade form.
 */
#include "accounting/ledger/UCT_KonfZavierkaPrehlad.h"

#include "system/core/text/SYS_ComboBoxStyle.h"

TUCT_KonfZavierkaPrehlad::TUCT_KonfZavierkaPrehlad()
    : TUCT_KonfPrehlad(TKonfSkript::Zavierka, QStringLiteral("Generovanie SQL skriptu novy")) {
  // Replaces the last line of the statement, so that line must be the order clause.
  Hlavicka.SQL.last() = QStringLiteral(" ORDER BY typ, riadok");
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    // Changes the shown text only; the field keeps its code.
    ds.FieldByName(QStringLiteral("typ")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return SYS_ComboBoxStyle->DC_TypZavierky().Text(v.toString());
    };
  };
  btnSkriptUpg = AddSkriptButton(QStringLiteral("btnSkriptUpg"), QStringLiteral("Generovanie SQL skriptu upg"),
                                 TKonfSkript::ZavierkaUpg);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_KonfZavierkaPrehlad);
