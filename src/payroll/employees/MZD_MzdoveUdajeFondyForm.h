#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

#include <QList>

class QPushButton;
class TSYS_DataSet;
class TSYS_DBCheckBox;

// "Nastavenie fondov": the manual fund switches of the wage-data form's current
// line, edited in place: with "Fondy individuálne" ticked the eight funds are set
// one by one; cleared while the line is being edited, every fund is switched off.
// What it changes is stored with the wage-data record.
class TMZD_MzdoveUdajeFondyForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TMZD_MzdoveUdajeFondyForm(TSYS_DataSet& polozka, QWidget* pParent = nullptr);

  // The fund boxes follow "Fondy individuálne"; the wage-data form calls it once
  // before the dialog is shown.
  void DBF_rucneClick();

  TSYS_DBCheckBox* DBF_rucne = nullptr;
  QList<TSYS_DBCheckBox*> aFondy; // zdr, nem, sta, inv, zam, ura, gar, rez
  QPushButton* btnOk = nullptr;

private:
  TSYS_DataSet& polozka;
};
