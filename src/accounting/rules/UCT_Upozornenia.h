#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QString>

// Counts that report dialogs and statements warn of. A year text left empty or blank
// is the working year. A failed read is reported through SYS_Error and counts 0.

// The documents of the year not posted yet: bank statements, cash documents,
// advances and single-entry internal documents whose state is not "R".
int GetPocetNerozuctovanych(const QString& sRok);
// The warning the report dialogs of the single-entry books and statements show while
// the year has documents not posted; '' when there are none (or the count failed).
QString GetTextNerozuctovane(const QString& sRok);
// The opening value of the working year's single-entry stock cards of kind sDruh
// (the first character of the card's code; all cards when sDruh is empty): each
// card's opening price times quantity rounded to cents, half up, then summed; 0
// after a reported failure.
Currency GetPocHodnotaJUKariet(const QString& sDruh);
// The journal rows of the year not taken over into the ledger yet.
int GetPocetNeprevzatych(const QString& sRok);
// The warning the report dialogs of the ledger and the statements show while the
// journal holds rows not taken over; '' when there are none.
QString GetTextNeprevzate(const QString& sRok);
