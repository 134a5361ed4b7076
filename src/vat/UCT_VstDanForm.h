#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_DanovyDokladZaznam;

// What tells an output VAT document's form from an input one's.
struct TDanovyDruh {
  const char* sObjekt; // the form's component name
  const char* sNazov;  // caption
  int nTrieda;         // the documents' class, which tells their record the kind
};

// The record form of an input VAT document (class 39, folder 40), which shows its
// record TUCT_DanovyDokladZaznam: a header with partner, pairing symbol, date and
// related document; lines with a VAT base, a VAT code, the deduction code under §20
// (a pick from the button's menu) and the posting template of the contra account.
// The codes offered are those of the document's side valid on its date. Once the
// document's VAT period is closed or it is posted, its partner, pairing symbol and
// date stay as they are; a posted document's line is not edited.
class TUCT_VstDanForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_VstDanForm();

  bool FRezim(const QString& sRezim) override;
  bool FCanEdit(bool bPolozka) override;
  void VFocusPolozka() override;

  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr, *DBSadzba_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBText_r = nullptr, *DBOdsek = nullptr;
  TSYS_DBDateEdit* DBDatum = nullptr;
  TSYS_DBCalcEdit* DBSuma_r = nullptr;
  QMenu* PopupOds = nullptr;

protected:
  explicit TUCT_VstDanForm(const TDanovyDruh& druh);
};
