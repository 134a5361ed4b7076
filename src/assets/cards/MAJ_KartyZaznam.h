#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_Zaznam.h"

// An asset card (class 508): what it is, where it belongs, how it came in and went
// out, and its tax and accounting depreciation. A new card is more than its row: its
// save creates the card's machine, writes the depreciation of its earlier years
// (typed before the save, handed in as rows), the accounting records of its
// inclusion and, once the month's accounting depreciation is computed, depreciates
// it for the month with its records, all in the save's transaction. A saved card is
// changed by the module's functions alone, through the same record.
class TMAJ_KartyZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 508, nZlozka = 508;
  TMAJ_KartyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

  // The depreciation of the years before the card came in, rows of the fields of
  // TMAJ_OdpisyZaznam::aPoliaRoka, that the next save of a new card writes; none
  // when null.
  TSYS_DataSet* pPredchadzajuce = nullptr;

  // The accounting rate of a useful life of nRokov years, rounded up to one decimal
  // (3 years 33.4 %), and the whole years a rate gives, rounded up (12.5 % 8 years);
  // 0 for 0.
  static Currency SadzbaZivotnosti(const Currency& nRokov);
  static Currency ZivotnostSadzby(const Currency& nSadzba);

  // The rules of a new card's fields, as the user leaves them; each only while a new
  // card is entered.
  void ZmenaDanovehoSposobu();      // groups only for "R" and "Z", no period for "U" and "N"
  void ZmenaDanovejVstupnejCeny();  // the accounting price follows it
  void ZmenaUctovnejCeny();         // the residual price follows the price and depreciation
  void ZmenaUctovnehoSposobu();     // "S": the department's rate and life; else none
  void ZmenaUctovnejZivotnosti();   // the rate follows the life
  void ZmenaUctovnejSadzby();       // the life follows the rate
  void ZmenaDatumuZaradenia();      // the ordinal years follow the year of inclusion
  void ZmenaDatumuZvysenia();       // the price is marked as increased
  // The lookups' results: the department clears the classification it does not use,
  // a code brings its group, the inclusion kind fixes the date of an acquisition of
  // the month, the group brings its period.
  void ZmenaOdboru();
  void ZmenaKodu(const char* sPole); // "kp" or "stavba"
  void ZmenaPohybuZaradenia();
  void ZmenaSkupiny();

  // The department's link to the classification: "P", "S" or "X" (also for none).
  QString PrepojenieOdboru();
  // The code (refer) of the card's inclusion kind, trimmed.
  QString KodPohybuZaradenia();

protected:
  bool FBeforeReset() override;
  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  // A card archived in an earlier year or with a posted record stays; otherwise its
  // depreciation rows, records and archive copies go with it (a shown deletion asks
  // about entered records), and its machine belongs to no asset any more (a shown
  // deletion offers to delete it too).
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  bool VymazKartu(int nCislo);
  bool Novy() const { return sMode == QLatin1String("I"); }
  Currency Suma(const char* sPole) { return Pole(sPole).AsCurrency(); }
  QString Text(const char* sPole) { return Pole(sPole).AsString().trimmed(); }
  int Cislo(const char* sPole) { return Pole(sPole).IsNull() ? 0 : Pole(sPole).AsInteger(); }
  bool KontrolaDanovychOdpisov();
  bool KontrolaUctovnychOdpisov();
  bool KontrolaStroja();
  bool PridajStroj();
  bool UlozZaznamy(int nAutomaticky);
};
