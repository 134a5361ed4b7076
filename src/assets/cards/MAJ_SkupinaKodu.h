#pragma once

class TSYS_DataSet;

// A classification code (production or building) shows its group's period beside
// the group: the period of group nSkupina, cleared for 0.
void NastavDobuSkupiny(TSYS_DataSet& ds, int nSkupina);
