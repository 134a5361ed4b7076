#pragma once
#include <QString>

// User folders (numbers from 10001): created from a template folder with its class
// and relation targets and a node of the menu tree, renamed, deleted when empty.
// Each runs in its own nested transaction, joining the caller's when one is open,
// and reports its own failure through SYS_Error.

// The new folder's number, or -1.
int CreateZlozka(const QString& sNazov, const QString& sMaska, int nVzor, int nModul, int nTyp,
                 const QString& sJednoznacna, const QString& sNeponukat);
bool UpdateZlozka(int nZlozka, const QString& sNazov, const QString& sMaska, const QString& sNeponukat);
// Refused while the folder holds records.
bool DeleteZlozka(int nZlozka);
QString GetNazovZlozky(int nZlozka);
