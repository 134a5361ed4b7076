#pragma once
#include "system/data/datasets/SYS_DataSet.h"

#include <QDialog>
#include <memory>

class QPushButton;
class TSYS_Grid;
class TWLookupEdit;

// "Výber obchodného partnera": the partners a letter may be written to, with what
// they owe (dlzsuma). The caller gives QSel its statement and date and opens it;
// Enter in the grid or in the search, or a double click, chooses the current row.
class TREP_UpomienkyPartnerForm : public QDialog {
  Q_OBJECT
public:
  explicit TREP_UpomienkyPartnerForm(QWidget* pParent = nullptr);

  // Binds the opened QSel to the grid and the search.
  void Zobraz();

  std::unique_ptr<TSYS_DataSet> QSel;
  TSYS_Grid* Grid = nullptr;
  TWLookupEdit* HladajEdit = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnZrus = nullptr;
};
