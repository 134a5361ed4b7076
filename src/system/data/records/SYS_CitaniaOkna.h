#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>

// Reads a window makes as it opens, named here so that who knows them first can ask
// them ahead and the window then finds them answered.

// The two reads of class nTrieda's own buttons (CitajUzivMenu): its functions', then
// its reports'. An overview knows its class before its list is read, and asks them
// ahead so that they travel with the list's trip.
QList<TSYS_Connection::TRead> CitaniaUzivMenu(int nTrieda, bool bFormular);
// Folder nZlozka's overview class (trieda_prehlad), the class's number and the
// folder's name: a pick reads it before it lists the folder, and the look-up window
// it opens then finds the row kept.
TSYS_Connection::TRead CitanieTriedyZlozky(int nZlozka);
// Class nTrieda's row for the class catalogue the session keeps, none when kept: who
// knows the class ahead asks it, then takes its answer (PrevezmiKatalog) once it came.
QList<TSYS_Connection::TRead> CitaniaKatalogu(int nTrieda);
// CitaniaKatalogu's answer kept where it came with a trip; else it is asked no more.
void PrevezmiKatalog(int nTrieda);
