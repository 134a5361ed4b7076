/*
 * Lists the VAT codes on the header description that the form also uses, adding the list's columns
 * to it, and refuses to delete a system code.
 */
#include "codelists/vat_codes/CIS_KodyDPHPrehlad.h"

#include "codelists/vat_codes/CIS_KodyDPHForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"

// Popis() returns its description by value, so the columns added here do not reach the form.
// CitajAko belongs to the column named just before it and has to stay directly behind it; a flag
// other than 'A', NULL included, reads as Nie.
TCIS_KodyDPHPrehlad::TCIS_KodyDPHPrehlad() {
  Vytvor(TCIS_KodyDPHForm::Popis()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód DPH"), 70)
             .Zoznam(QStringLiteral("popis"), QStringLiteral("Text"), 260)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 200)
             .Zoznam(QStringLiteral("strana"), QStringLiteral("Strana"), 110)
             // The list holds the flags as the words "Ano" and "Nie".
             .Zoznam(QStringLiteral("preddef"), QStringLiteral("Preddef. samozdanenie"), 80)
             .CitajAko(QStringLiteral("CASE WHEN ksz.kody_dph_hlavicka.preddef = 'A' THEN 'Ano' ELSE 'Nie' END"))
             .Zoznam(QStringLiteral("preddef_tuz"), QStringLiteral("Preddef. tuz. samozdanenie"), 80)
             .CitajAko(QStringLiteral("CASE WHEN ksz.kody_dph_hlavicka.preddef_tuz = 'A' THEN 'Ano' ELSE 'Nie' END"))
             .Zoznam(QStringLiteral("nadr_sadzba_refer"), QStringLiteral("Nadr. kód"), 70)
             .Zoznam(QStringLiteral("systemovy"), QStringLiteral("Systémový"), 60));
}

// The flag is looked up by the record's class and number, not taken from the grid's row.
bool TCIS_KodyDPHPrehlad::FBeforeDelete(int nCislo) {
  if (GetTriedaVarS(GetTriedaSubjektu(nCislo), nCislo, QStringLiteral("systemovy")) != QLatin1String("A"))
    return true;
  SYS_Error->SetFail(QStringLiteral("Vymazanie systémového kódu DPH nie je povolené !"));
  return false;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_KodyDPHPrehlad);
