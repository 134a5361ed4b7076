#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_DBDateEdit;
class TSYS_DBEdit;

// The form of a single-entry stock card (TUCT_JUKartyZaznam): number, opening date,
// the item number typed through the mask 99-99999999, name and unit; the opening
// state and the closing one with the card's value; the movements with their date,
// text, kind (receipt, issue, revaluation), unit price, quantity, the quantity
// after them, partner and note. Its overview (TUCT_JUKartyPrehlad) lists the year's
// cards by number.
class TUCT_JUKartyForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TUCT_JUKartyForm();

  // A saved card keeps its item number, opening date and opening state.
  bool FRezim(const QString& sRezim) override;
  void VFocusPolozka() override;
  // Leaving the opening date: a card opened on 1 January of the working year or
  // before has its opening state typed; one opened later starts empty, its opening
  // locked.
  void DBDatumExit();
  // A saved movement keeps its date, kind, unit price and quantity; a new one has
  // them open, the focus on its date.
  bool FRezimPolozka(const QString& sRezim) override;
  // Leaving the opening price or quantity of a new card: the closing state is the
  // opening one.
  void DBCena_psExit();
  // Leaving the item number: stored as it is kept, ten digits without the dash.
  void DBSkladpolExit();
  // Leaving the movement kind of an edited movement: the unit price is the card's;
  // an issue's is not typed, the focus goes on to the quantity.
  void DBDruhpohExit();

  TSYS_DBEdit *DBSkladpol = nullptr, *DBText_r = nullptr;
  TSYS_DBDateEdit* DBDatum = nullptr;
  QWidget *DBCena_ps = nullptr, *DBStav_ps = nullptr;
  QWidget *DBDatpoh = nullptr, *DBDruhpoh = nullptr, *DBJedcena = nullptr, *DBKusy = nullptr;
};
