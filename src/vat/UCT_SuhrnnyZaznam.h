#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_Zaznam.h"

// A source row of the EC sales list (class 47, folder 48): the goods (kind other
// than "2") or the services (kind "2") of one document with the own and the
// partner's tax and VAT numbers and the amount. Only the list's function writes
// them, through this record.
class TUCT_SuhrnnyZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 47, nZlozka = 48;
  // The kind code of the services row.
  static constexpr char16_t cSluzby = u'2';

  // What function 52 does with a document, as its dialog says.
  struct TZaradenie {
    QString sZaradit; // "1" include, "2" remove, "3" change
    QString sVDic, sVICDPH, sPDic, sPICDPH, sKod;
    Currency nTovar, nSluzby;
    // The values of the dialog's record (ZARADIT, V_DIC ... SLUZBY).
    static TZaradenie ZParametrov(const TSYS_DataSet& par);
  };

  TUCT_SuhrnnyZaznam();

  // Function 52's work on document nDoklad, inside the caller's transaction: under
  // the document's lock its rows are read; include refuses a document in the list,
  // remove and change one out of it; then its rows are deleted and, for include and
  // change, a goods row (nTovar, kind sKod) and a services row (nSluzby, kind "2")
  // written, each only when its amount is not 0. Raises EKolmar with the reason.
  static void Zarad(int nDoklad, const TZaradenie& z);

  // The row as the record, its form and its overview read it; the source document
  // shows its code.
  static TSYS_ZaznamPopis PopisTriedy();
};
