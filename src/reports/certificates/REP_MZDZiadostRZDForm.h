#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <QHash>

class QCheckBox;
class QLabel;

// The employee's request that the employer carry out the annual settlement of his
// tax advances of the year before, with his declarations typed into the dialog; one
// sheet for the current settlement record or one per marked record.
class TREP_MZDZiadostRZDForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDZiadostRZDForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  // The report's variables of the dialog's values, in the order the form reads them:
  // a mark "x" for a ticked box, an amount as its whole part and its two decimals
  // (_CELE, _DESATINNE), a date as dd.mm.yyyy or empty, a text as typed.
  QList<std::pair<QString, QString>> Premenne() const;

  // The dialog's controls by their names (edtManzelkaMeno, chkDDS, ...).
  QHash<QString, QWidget*> aPolia;
  QCheckBox* chkOznacene = nullptr;
  QLabel* lblZamestnanec = nullptr;
  std::unique_ptr<TSYS_DataSet> QData;
};
