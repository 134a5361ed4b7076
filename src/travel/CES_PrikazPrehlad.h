#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>

// The overview of the travel orders of a vehicle's folder, ordered and filtered by
// their start date, with the kilometres and the adjusted total of each order's legs.
// Its functions, each in one transaction of its own that a failure rolls back
// whole: 103 generates a month's orders of a vehicle from another month's, 113
// corrects one leg (run from the order form on the selected leg), 117 recomputes a
// vehicle's legs over a date range at its current rates.
class TCES_PrikazPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaGenerovanie = 103, nFunkciaOprava = 113, nFunkciaPrepocet = 117;

  TCES_PrikazPrehlad();
  QString FGetDataField() override { return QStringLiteral("datum_zac"); }

  void FCesPrikaz();
  void FCesOpravPrikaz();
  void FCesPrepocet();

  // Function 103: the vehicle's orders of month nMesiacZ of year nRokZ copied, one a
  // working day from the 1st on (weekends and 1 January skipped), into month nMesiac
  // of year nRok, whose orders of the vehicle go first. Raises EKolmar.
  static void Generuj(int nVozidlo, int nRokZ, int nMesiacZ, int nRok, int nMesiac);
  // Function 117: the vehicle's legs dated dOd to dDo at its current rate per km and,
  // on the legs that return to its base, its current allowances. Raises EKolmar.
  static void Prepocitaj(int nVozidlo, const QDate& dOd, const QDate& dDo);
};
