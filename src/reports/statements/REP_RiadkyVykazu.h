#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QList>

// The statement line engine: the amounts of every row of a statement layout of the
// working year, computed from its monthly account balances (ksz.msuc), in whole
// euros. It only reads: no transaction, no lock. The result columns are indexed by
// the row number (index 0 stays 0); rows the layout lacks stay 0.
//
// An account row adds its lines' account balances by the side rule of its
// statement and is rounded half away from zero; a sum row adds (a negative line:
// subtracts) the rows it names, in passes, and waits for a row not computed yet.
// After more than 50 such waits the engine gives up: false, the columns hold what
// was computed, and the caller reports the layout's fault. Any other failure is
// reported here ("Chyba pri generovaní súvahy / výsledovky, chybové hlásenie:");
// false then too.
using aCurrency = QList<Currency>;

// The folders of the layouts: the stand-alone balance sheet and profit and loss
// account, and the financial statements of a business entity and of a micro entity.
constexpr int nZlozkaVysledovky = 46, nZlozkaSuvahy = 47, nZlozkaZavierkyPU = 61, nZlozkaZavierkyMUJ = 62;

// Balance sheet (rows 1 to 999, columns of 1000): months 1 to nMesiac of the year,
// the previous period being the year's opening balances.
bool GenerujSuvahu(int nMesiac, aCurrency& aBrutto, aCurrency& aKorekcia, aCurrency& aNetto, aCurrency& aPredObdobie,
                   int nZlozka = nZlozkaSuvahy);
// Profit and loss (rows 1 to 99, columns of 100): months 1 to nMesiac of the year
// and months 1 to nMesiacPred of the year before.
bool GenerujVysledovku(int nMesiac, int nMesiacPred, aCurrency& aBezne, aCurrency& aPredObdobie,
                       int nZlozka = nZlozkaVysledovky);
