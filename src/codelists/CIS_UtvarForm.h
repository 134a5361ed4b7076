#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCheckBox;

// The record form of an organisational unit (class 3): the header and, as lines,
// the activities allowed for the unit. A warehouse unit gets a folder of its own
// for stock documents in the save that creates it; every later save renames it.
class TCIS_UtvarForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TCIS_UtvarForm();

  // The unit's header, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  TSYS_DBCheckBox* DBSklad = nullptr;
  TSYS_ButtonEdit *DBUcetMD = nullptr, *DBUcetDAL = nullptr, *DBOkruh = nullptr;

  bool FAfterReset() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  // A new warehouse unit: its stock-document folder, before the header is written.
  bool FBeforeUpdate() override;
  // The allowed activities (none repeated, at least one) and the folder's new name.
  bool FAfterUpdate() override;
  bool FAfterCommit() override;
  bool FRezim(const QString& sRezim) override;
  void VFocusPolozka() override;
  // The warehouse check box: the surcharge accounts belong to warehouse units only.
  void DBSkladClick();

private:
  // Name and numbering mask of the unit's stock-document folder.
  QString NazovZlozky() const;
  QString MaskaZlozky() const;
  void NastavUcty(bool bPovolene);
  bool KontrolaOkruhov();

  bool bResetStrom = false; // the save changed the menu tree
};
