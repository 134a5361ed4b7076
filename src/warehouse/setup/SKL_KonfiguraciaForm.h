#pragma once
#include "system/ui/forms/SYS_KonfigForm.h"

#include <QList>

class QWidget;

// The card of the warehouse's configuration of a year ("Konfigurácia skladu"): how
// price differences of receipts are posted and the VAT codes of an invoice made
// from a sale issue. Price differences posted by hand need none of the five
// controls of their posting, and those charged to the document's store no unit of
// their own: the controls are then disabled, their values kept.
class TSKL_KonfiguraciaForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TSKL_KonfiguraciaForm();

  // The row, as the card reads and writes it.
  static TSYS_ZaznamPopis Popis();

  // Browsing a row: the controls by the two switches as stored.
  bool FRezim(const QString& sMode) override;
  void DBCenove_rucneClick();
  void DBCenove_skladClick();

  // The five controls of the posting of price differences; the unit's lookup last.
  QList<QWidget*> aRozdiely;

protected:
  void showEvent(QShowEvent* e) override;

private:
  bool Meni() const; // the row is being edited or inserted
  bool Zapnute(const char* sPole) const;
  // The controls as the switches of the row stand.
  void Nastav();
};
