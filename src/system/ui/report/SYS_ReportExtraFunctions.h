#pragma once

// Registers the extra functions of report expressions whose services the system
// framework has: Preklad, SlovCis, GetSadzbaDPH, G_DualKurz, G_DualSuma,
// MonthConvert, Do710, Floor and StrZero. Amounts are exact (Currency). The
// functions that belong to the payroll, posting and print subsystems are
// registered there.
void RegisterExtraFunctions();
