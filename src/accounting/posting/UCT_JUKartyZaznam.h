#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// A single-entry stock card of the year (class 53, folder 55, ksz.ju_karty_hlavicka)
// with its movements (ksz.ju_karty_polozka): the item number of ten digits, the
// first its kind (9 goods, 5 material, 2 products), once among the year's cards; the
// opening state and the closing one every save counts again from the opening and
// all movements (StavKariet). Movements are appended in date order and only the
// last one is deleted; the date and last-line tests lock the card's row first.
class TUCT_JUKartyZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 53, nZlozka = 55;

  TUCT_JUKartyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The closing state and value from the opening in the record and the stored
  // movements; false after a reported failure.
  bool PrepocetKarty();
  // The item number as stored: the mask's dash and blanks left out, padded with "0"
  // to ten digits.
  static QString CisloPolozky(const QString& sTypovane);

protected:
  bool FAfterReset() override;
  bool FKontrola() override;
  // The item number once among the year's cards (under a lock), then the closing state.
  bool FBeforeUpdate() override;
  bool FKontrolaPolozka() override;
  // A new movement is not dated before the card's last one.
  bool FBeforeUpdatePolozka() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;

private:
  // The card's latest movement date and highest line number, its row locked; a new
  // card has none.
  std::pair<QDate, int> Posledny();
};
