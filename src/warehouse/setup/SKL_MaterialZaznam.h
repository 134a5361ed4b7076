#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A material master card (class 704): its group, surcharges, dimensions and
// warranty. Its number is the group's code followed by ten characters of the number
// typed, so that the number tells the group.
class TSKL_MaterialZaznam : public TSYS_Zaznam {
public:
  TSKL_MaterialZaznam();
  // The material, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();
  // The stored number of a material typed as sCislo in the group of code sSkupina:
  // the typed number trimmed and padded on the left with "0" to twelve characters,
  // its characters 3 to 12, after the group's code.
  static QString Cislo(const QString& sSkupina, const QString& sCislo);

protected:
  // The number composed from the group once the required fields are there.
  bool FKontrola() override;
};
