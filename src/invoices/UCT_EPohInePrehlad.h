#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of other receivables (class 36): the folder's documents of the year
// by number, as their record describes them, with the partner's short name; it opens
// TUCT_EpohIneForm. A row shows how far the document is paid, as the issued
// invoices' rows do. Documents are posted by the posting rule of their class, dated
// by the delivery date or the event date as the year says.
//
// A document in a closed VAT period, a posted one and one with a paired payment stay;
// a deleted one takes its VAT records along. Function 55 puts the first marked
// document into the EC sales list.
class TUCT_EPohInePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaSuhrnnyVykaz = 55;

  TUCT_EPohInePrehlad();

  // Function 55: the EC sales list entry of the first marked document, made by the EC
  // sales list's function with this dialog's parameters, in one transaction.
  void FSuhrnnyVykaz();

  // The posting runs take the posting date the year chooses, as it stands at the run.
  bool FUctuj(bool bHromadne) override;
  bool FStornuj() override;

protected:
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  void NastavUctovnyDatum();
};
