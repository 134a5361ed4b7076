#pragma once
#include "reports/statements/REP_RiadkyVykazu.h"

#include <QDate>
#include <QMap>

// The lines of the statutory statements of single-entry books for the working year
// at the statement date, in whole euros: each line rounded half away from zero when
// it is taken, the sum lines formed from the rounded lines. Lines 1 to 99 (index 0
// stays 0). They only read; a database error raises EKolmar.

// The statement of income and expenses: the journal of the year up to dDo summed by
// the statement line of each row's kind, income kinds (folder 50) their income,
// expense kinds (folder 51) their expense. b2013 (the layout from 2013, also of the
// financial statements): income 1 to 3, line 4 their sum, expense 5 to 10, line 11
// their sum, line 12 the difference; before 2013 expense 5 to 9, line 10 and 11.
// A kind whose line is no whole number stops the computation; one outside 1 to 99
// counts nowhere.
aCurrency PrijmyVydavkyJU(const QDate& dDo, bool b2013);

// The statement of assets and liabilities at the start of the year (aZ) and at dDo
// (aK): the typed lines (1, 3, 12, 14, 16, 19) and line 2 as the dialog holds them,
// by line the start and the end value; the rest from the year's opening state, the
// journal, the unpaid invoices and the stock cards.
using TRucneRiadky = QMap<int, std::pair<Currency, Currency>>;
void MajetokZavazkyJU(const QDate& dDo, const TRucneRiadky& aRucne, aCurrency& aZ, aCurrency& aK);
