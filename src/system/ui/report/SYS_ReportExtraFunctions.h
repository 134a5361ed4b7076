#pragma once

// Registers the extra functions of report expressions whose services exist:
// GetKalDni, Preklad, MySlovom, SlovCis, MyVarsym, GetSadzbaDPH, G_DualKurz,
// G_DualSuma, MonthConvert, AlignText, Do710, Floor and StrZero. GetKalDni and
// AlignText work only in the reports of the dialogs that offer their data
// (TSYS_MzdovyListDialog, TSYS_ObalkaDialog). Amounts are exact (Currency).
// Not yet registered, each with the subsystem that brings its data:
// GetSadzbaDPH2 (VAT identification records), DruhNazov and DruhNazovV
// (single-entry income and expense kinds), FDeti and FSpolu (the income and
// tax-advance certificate of payroll).
void RegisterExtraFunctions();
