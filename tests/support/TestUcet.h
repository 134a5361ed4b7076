#pragma once
#include "system/data/connection/SYS_Connection.h"

// An analytic account of the chart valid from nOd to nDo (0: without end) with no
// flag set, named by its code, written by the schema owner c; its record number. A
// delivered account of that code keeps its record, which shared accounts and VAT
// codes point at, and gets this row and name instead of its own.
int TestUcet(TSYS_Connection& c, const QString& sRefer, int nOd, int nDo = 0);
