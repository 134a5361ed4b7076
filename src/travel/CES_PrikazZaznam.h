#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_DokladZaznam.h"

#include <QDate>

// A travel order (class 403): one trip of one vehicle, filed in the vehicle's own
// folder, whose lines are the legs, each a route of the distance list with its date
// and times (four digits HHMM). The trip starts at the vehicle's base and is
// finished by the leg that returns there; that leg carries the meal allowance of the
// whole trip, every leg its kilometre cost at the vehicle's current rate.
//
// A new leg is checked and computed in every checked save (FKontrolaPolozka), by the
// form or by code; the header's start date and places of negotiation follow the
// legs in every checked save. Saves without checks (the order functions) write what
// they were given. Only the last leg may be deleted, and a finished trip takes no
// new leg.
class TCES_PrikazZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 403;
  TCES_PrikazZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The vehicle of the order's folder, read at a reset and a load.
  int nAutoID = 0;
  QString sStanoviste; // its base
  Currency nRychlost;  // its average speed in km/h

  // The saved legs of the order as the checks see them: the first leg's date and
  // departure, the last leg's date, arrival and arrival place. Empty for an order
  // without a saved leg; after a reported failure too.
  struct TUlozene {
    QDate dPrvy, dPosledny;
    QString sPrvyOdchod, sPoslednyPrichod, sPoslednePrichodMiesto;
  };
  TUlozene Ulozene();

  // The two places are the same place, as a user types places (case and trailing
  // blanks aside).
  static bool RovnakeMiesto(const QString& a, const QString& b);
  // Minutes of the day of a valid HHMM time.
  static int Minuty(const QString& sCas);
  // A time as HHMM with both halves zero-padded ("8" gives "0800"); empty stays empty.
  static QString NormalizujCas(const QString& sCas);
  // A valid departure or arrival: hours 0-23, minutes 0-59, and not 0000.
  static bool PlatnyCas(const QString& sCas);
  // The meal allowance of a trip from departure sOdchod on dOd to arrival sPrichod on
  // dDo, at the four rates (under 5 hours, 5 to 12, over 12 to 18, over 18): each
  // calendar day of the trip by its own minutes, the sum of the days.
  static Currency Stravne(const QDate& dOd, const QString& sOdchod, const QDate& dDo, const QString& sPrichod,
                          const Currency (&aSadzby)[4]);

  // The edited leg's times normalised; an empty arrival proposed from the departure,
  // the distance and the vehicle's speed when it stays on the same day.
  void NormalizujCasy();
  // The amounts of the edited leg (kilometre cost, allowance on the finishing leg,
  // lodging only after a day change, totals); false after a reported failure.
  bool VypocetCestovneho();
  // Does the edited leg return to the vehicle's base.
  bool Ukoncuje();

protected:
  bool FAfterReset() override;
  bool FAfterRetrieve() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FBeforeDeletePolozka() override;
  bool FKontrolaPolozka() override;

private:
  QString Riadok(const char* sPole) { return PoleRiadku(sPole).AsString(); }
  bool NacitajVozidlo(bool bNovy);
  // The folder whose vehicle was read inside the running transaction (0: none): a
  // function loading and making many orders of one vehicle reads it once.
  int nZlozkaVozidla = 0;
  quint64 nTransakciaVozidla = 0;
};
