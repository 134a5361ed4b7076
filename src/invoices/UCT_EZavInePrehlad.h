#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of other payables (class 37): the folder's documents of the year by
// number, as the record describes them, with the partner's short name; it opens
// TUCT_EZavIneForm. A row shows how far the payable is paid: red when nothing is
// paid, green when it is partly or over-paid, plain when it is settled. Documents
// are posted by the posting rule of their class, dated by the delivery date or the
// date they were received, as the year says; single-entry books post none.
//
// A document is deleted with the VAT records of its lines. A posted one, one in a
// closed VAT period and one with a paired payment stay.
class TUCT_EZavInePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_EZavInePrehlad();

  // The row style of list row nRow.
  TGridRowStyle StylRiadku(int nRow) const;

  // The posting runs, of double and of single entry, take the posting date the year
  // chooses, as it stands at the run.
  bool FUctuj(bool bHromadne) override;
  bool FStornuj() override;
  bool FUctujJU(bool bHromadne) override;
  bool FStornujJU() override;

protected:
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  void NastavUctovnyDatum();
};
