#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class TSYS_DBComboBox;

// "Súhrnný výkaz": the dialog of the EC sales list entry of one document (function
// 52 and the documents' functions 53, 54, 55 and 84 that start it). For a document
// in the list it offers to remove it or to change its values (preselected) and
// shows its rows' numbers, goods kind and amounts; for one out of it, to include
// it, proposing the partner's and the firm's numbers and, as the goods amount, the
// sum of the bases of all the document's VAT records. It writes nothing: function
// 52 reads tblParams (ZARADIT, V_DIC, V_ICDPH, P_DIC, P_ICDPH, TROJSTRANNY, TOVAR,
// SLUZBY).
class TFNC_SuhrnnyVykazForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_SuhrnnyVykazForm();
  // Fills the dialog for the first of aSubjekty; false (the failure reported) when
  // it cannot be read.
  bool FInit(const QList<int>& aSubjekty) override;

  TSYS_DBComboBox* DBZaradit = nullptr;

private:
  void Nacitaj(int nDoklad);
};
