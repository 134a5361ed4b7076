#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>

// The reads an overview grid of class nTrieda makes at its first opening (its
// functions' and reports' menus, its stored layout, the class's period setting), for
// a caller that asks them ahead of their turn.
QList<TSYS_Connection::TRead> CitaniaPrehladuTriedy(int nTrieda);
// The menus of class nTrieda's overview: its functions' (number, name, shortcut),
// then its reports' (the same and whether it is the default one, which the look-up
// window's print button names). The grid and the look-up window around it read the
// same, so that the session's kept answer serves both.
QList<TSYS_Connection::TRead> CitaniaMenuPrehladu(int nTrieda);
