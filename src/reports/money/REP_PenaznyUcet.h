#pragma once
#include <QString>

class TSYS_DataSet;

// The first of the own bank accounts or cash desks (table sTabulka) whose folder
// (column sZlozka) is nZlozka goes into the dialog's lookup sPole of tblParam, with
// its code and name (sPole_REFER, sPole_NAZOV); 0 when the folder has none. The
// table and column are the program's own names. Raises on a database error.
int NastavPenaznyUcet(TSYS_DataSet& tblParam, const QString& sTabulka, const QString& sZlozka, const QString& sPole,
                      int nZlozka);
