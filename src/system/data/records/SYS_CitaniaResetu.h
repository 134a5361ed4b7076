#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>

class TSYS_Zaznam;

// The reads the last new record of z's class asked on c at its start (the folder's
// mask, the list stamps, the code proposed, the defaults), as the next start asks
// them ahead with its first statement; empty before the session's first new record
// of the class. A caller that knows a new record follows at once may send them
// sooner, as long as their answers reach only that start.
QList<TSYS_Connection::TRead> CitaniaPoslednehoResetu(const TSYS_Connection& c, const TSYS_Zaznam& z);
