#pragma once
#include <QString>

// The period guards of a job that changes the journal or the ledger of the working
// year: raises EKolmar naming the refused activity sCinnost ("úprava denníka") when
// the year is closed, its annual closing passed step 2, or the previous year's
// closing is in progress (its step neither 1 nor 99).
void KontrolaObdobia(const QString& sCinnost);
