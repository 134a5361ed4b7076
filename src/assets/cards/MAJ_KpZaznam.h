#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A production classification code (class 501): six digits, the item of the groups'
// annex (four digits, the first the tax depreciation group, an item ending in 0 a
// heading that is not edited) and the group. Delivered codes are protected and never
// deleted. Group 0 exists from 2020, so an item beginning 0 is refused before.
class TMAJ_KpZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 501;
  TMAJ_KpZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

  // The fault of a typed item in working year nRok, empty when there is none; bPrvy
  // is set when it is the first character.
  static QString ChybaPolozky(const QString& sPolozka, int nRok, bool* pPrvy = nullptr);
  // The item typed on a new code: the next item of its first three characters with
  // the start of the last one's code, or their heading with no code, and the group of
  // its first digit. False after a reported fault (a wrong item is cleared).
  bool DoplnPolozku();
  // The fault of a typed code, empty when there is none.
  static QString ChybaKodu(const QString& sKod);

protected:
  bool FAfterReset() override;
  bool FCanEdit(bool bPolozka) override;
  bool FKontrola() override;
  bool FBeforeDelete(int nCislo) override;

private:
  QString Polozka() { return Pole("polozka").AsString().trimmed(); }
};
