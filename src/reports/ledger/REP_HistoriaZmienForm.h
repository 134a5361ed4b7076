#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QRadioButton;
class QWidget;
class TSYS_DataSet;

// "História zmien": the change history of the class the report was started from
// (partners, employees): all changes or those of a period, of all records of the
// class (deleted ones too), of the marked records or of the deleted records only,
// narrowed further by the launcher's filter; each record's changes together in the
// order they were made.
class TREP_HistoriaZmienForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_HistoriaZmienForm();

  bool FInit(int npTrieda, int npZlozka) override;
  // A period needs both its days.
  bool FBeforeOK() override;
  bool FRun() override;
  void VFocus() override;

  // The history rows of the choices; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Data() const;
  QString Title() const;

  QRadioButton *rbtVsetko = nullptr, *rbtObdobie = nullptr;
  QRadioButton *rbtVsetkyZaznamy = nullptr, *rbtOznaceneZaznamy = nullptr, *rbtVymazane = nullptr;
  QWidget *DBDatum_od = nullptr, *DBDatum_do = nullptr, *ZaznamPanel = nullptr;
};
