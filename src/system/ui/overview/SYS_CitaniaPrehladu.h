#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>

// The reads an overview grid of class nTrieda makes at its first opening (its
// functions' and reports' menus, its stored layout, the class's period setting), for
// a caller that asks them ahead of their turn.
QList<TSYS_Connection::TRead> CitaniaPrehladuTriedy(int nTrieda);
