#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_RiadkyForm.h"

class TSYS_DBCalcEdit;
class TSYS_DBEdit;

// The depreciation of the years before a card came into the module, typed row by row:
// the card's stored rows of those years, or a first row of the first year starting
// at the card's price. A row's year lies from the first year up to, not including,
// the working year. The window is shown before the caller's transaction; the caller
// then writes the rows (TMAJ_OdpisyZaznam::UlozRiadky) inside it.
class TMAJ_NahrOdpisyForm : public TSYS_RiadkyForm {
  Q_OBJECT
public:
  explicit TMAJ_NahrOdpisyForm(QWidget* pParent = nullptr);

  // Fills the table with card npKarta's rows of the years npRokOd to npRokDo - 1, or
  // with one new row of npRokOd at price npCena left open; false after a reported
  // failure.
  bool Nacitaj(int npRokOd, int npRokDo, int npKarta, const Currency& npCena);
  // Nacitaj, then the window shown modally.
  bool Enter(int npRokOd, int npRokDo, int npKarta, const Currency& npCena);

  TSYS_DataSet tblOdpisy;
  int nRokOd = 0, nRokDo = 0, nKarta = 0;
  Currency nZaccena;

  TSYS_DBEdit* DBRok_vypoctu = nullptr;
  TSYS_DBCalcEdit *DBZaccena = nullptr, *DBOdpis = nullptr, *DBKoncena = nullptr, *DBSadzba = nullptr;
  TSYS_DBCalcEdit *DBU_zaccena = nullptr, *DBU_Odpis = nullptr, *DBU_koncena = nullptr;
  TSYS_DBEdit* DBU_pozn = nullptr;

protected:
  void NavigatorClick(TNavAction nAction) override;
  void showEvent(QShowEvent* e) override;

private:
  // The row's year within the window's years: else its message, the focus on the
  // year and the row kept open.
  void KontrolaRoka();
  void Zostatok(const char* sZaciatok, const char* sOdpis, const char* sKoniec);
};
