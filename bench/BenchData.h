#pragma once
#include "system/data/connection/SYS_Connection.h"

// The overview-like table bench_rows of nRows rows in ten columns: two integers,
// four texts (one of them a one-letter state, one NULL in every fifth row), two
// amounts and two dates (one NULL in every third row). The same rows every run.
void CreateBenchRows(TSYS_Connection& c, int nRows);
// Its rows in the order of the key.
extern const char* const sBenchRowsSelect;
// nPocet journal lines of earlier postings in the register of 2026, numbered as
// posting numbers them (register folder 23), written by the owner c.
void CreateBenchDennik(TSYS_Connection& c, int nPocet);
