#pragma once
#include "system/data/SYS_DataSet.h"

#include <memory>

// The one way ad-hoc SQL is run in the modules: a dataset on the working
// connection with cached updates on; freed when the pointer goes.
std::unique_ptr<TSYS_DataSet> CreateQuery();

// The row version a dataset selected as "ts" (cast(ksz.subjekty.ts as bigint) ts).
qint64 GetTS(const TSYS_DataSet& ds);
