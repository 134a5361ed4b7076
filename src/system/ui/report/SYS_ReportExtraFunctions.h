#pragma once

// Registers the extra functions of report expressions whose services exist:
// Preklad, MySlovom, SlovCis, GetSadzbaDPH, G_DualKurz, G_DualSuma, MonthConvert,
// Do710, Floor, StrZero, and GetKalDni and AlignText for the dialogs that offer
// their data (TSYS_MzdovyListDialog, TSYS_ObalkaDialog). Amounts are exact
// (Currency). Not yet registered, with the subsystems that bring their data:
// MyVarsym (the lines of cash documents), GetSadzbaDPH2 (VAT identification
// records), DruhNazov and DruhNazovV (single-entry income and expense kinds),
// FDeti and FSpolu (the income and tax-advance certificate of payroll).
void RegisterExtraFunctions();
