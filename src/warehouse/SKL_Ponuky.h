#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/connection/SYS_Params.h"

#include <QString>

// What the warehouse's pick lists offer and how its coded columns read, shared by
// its code lists, cards and configuration.
namespace SKL_Ponuky {

// Posting accounts of the chart: no synthetic account ("311..." has "..." in
// positions 4 to 6).
inline const QString sAnalytickeUcty = QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')");
// Organisational units that are stores.
inline const QString sSklady = QStringLiteral(
    " AND EXISTS (SELECT 1 FROM ksz.utvary_hlavicka u WHERE u.cislo_subjektu = subjekty.cislo_subjektu AND u.sklad = 'A')");

// The warehouse's VAT rates valid on the working date, bound as :dnes (PlatnostDnes).
QString PlatneSadzby();
TSYS_Params PlatnostDnes();

// The output-side VAT codes with a rate line valid on the working date (:strana
// and :dnes, bound by KodyVystupu).
QString PlatneKodyVystupu();
TSYS_Params KodyVystupu();

// The nine movement types, stored "1" to "9", with their texts.
const TSYS_ComboColumn& TypyPohybov();
// A movement type of an issue ("5" to "8").
bool JeVydajovyTyp(const QString& sTyp);

} // namespace SKL_Ponuky
