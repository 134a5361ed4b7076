#pragma once
#include "system/data/datasets/SYS_DataSet.h"

#include <memory>

// The one way ad-hoc SQL is run in the modules: a dataset on the working
// connection with cached updates on; freed when the pointer goes.
std::unique_ptr<TSYS_DataSet> CreateQuery();

// The row version a dataset selected as "ts" (cast(ksz.subjekty.ts as bigint) ts).
qint64 GetTS(const TSYS_DataSet& ds);

// The row of year nRok of one of the tables kept a row a year (the firm's data, a
// module's configuration), opened: empty when the year has none. sTabulka is the
// program's own name of the table, never a user's text.
std::unique_ptr<TSYS_DataSet> OtvorRokTabulky(const char* sTabulka, int nRok);
