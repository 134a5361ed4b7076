#pragma once
#include "system/core/SYS_Config.h"

// The keys of kolmarx.ini ([System]) of the partners' outside checks: the services'
// addresses and the time-out of each request, in seconds.
namespace Ini {
inline const QString ViesServer = QStringLiteral("ViesServer");
inline const QString ViesServerDefault =
    QStringLiteral("https://ec.europa.eu/taxation_customs/vies/services/checkVatService");
inline const QString ViesTimeout = QStringLiteral("ViesTimeout");
inline constexpr int ViesTimeoutDefault = 30;
// The tax authority's lists of VAT payers and of their bank accounts (ZIP archives).
inline const QString ZoznamDPHUrl = QStringLiteral("ZoznamPlatitelovDPH");
inline const QString ZoznamDPHUrlDefault = QStringLiteral("https://report.financnasprava.sk/ds_dphs.zip");
inline const QString ZoznamIBANUrl = QStringLiteral("ZoznamUctovPlatitelovDPH");
inline const QString ZoznamIBANUrlDefault = QStringLiteral("https://report.financnasprava.sk/ds_dph_iban.zip");
inline const QString ZoznamTimeout = QStringLiteral("ZoznamDPHTimeout");
inline constexpr int ZoznamTimeoutDefault = 600;
} // namespace Ini
