#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_RiadkyForm.h"

#include <QDate>
#include <QHash>

class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;

// The lines of a stock document to reverse ("Stornovanie riadkov dokladu"): a row per
// line with what is left of it and the quantity to reverse, and the reversal's date.
// It is shown before the reversal's transaction; closing it accepts the saved rows.
// Rows are neither added nor deleted; a quantity below 0 or above what is left is
// refused and the row stays in edit.
class TSKL_StornoForm : public TSYS_RiadkyForm {
  Q_OBJECT
public:
  explicit TSKL_StornoForm(QWidget* pParent = nullptr);

  // The rows of document nDoklad's lines in line order, each to reverse what is left
  // when bAll, else 0; raises EKolmar.
  void Nacitaj(int nDoklad, const QDate& dDatum, bool bAll);
  // The quantities to reverse by line number, and the date as the window holds them.
  QHash<int, Currency> Mnozstva();
  QDate Datum() const;

  // The quantity nMnozstvo to reverse of nZostatok left: empty when allowed, else the
  // refusal's text.
  static QString KontrolaMnozstva(const Currency& nMnozstvo, const Currency& nZostatok);

  TSYS_DataSet tblRiadky;
  TSYS_DataSet tblDatum;
  TSYS_DBDateEdit* DatumStorna = nullptr;
  TSYS_DBEdit *DBMaterial_refer = nullptr, *DBMaterial_nazov = nullptr, *DBMj = nullptr;
  TSYS_DBCalcEdit *DBMnozstvo = nullptr, *DBJedn_cena = nullptr, *DBCena = nullptr;
  TSYS_DBCalcEdit* DBStorno_mnozstvo = nullptr;

protected:
  bool NavigatorBeforeAction(TNavAction nAction) override;
  void NavigatorClick(TNavAction nAction) override;
  void showEvent(QShowEvent* e) override;
};
