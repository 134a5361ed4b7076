#pragma once
#include "assets/depreciation/MAJ_Odpisy.h"

#include <QHash>

class TSYS_Connection;

// Every tax depreciation group by its record number, read in one statement: a run
// over many cards reads each group once, never once per card. Raises on a database
// error.
QHash<int, TMAJ_OdpisovaSkupina> NacitajOdpisoveSkupiny(TSYS_Connection& c);
