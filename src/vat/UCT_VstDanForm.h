#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;

// What tells an output VAT document's form from an input one's.
struct TDanovyDruh {
  const char* sObjekt;   // the form's component name
  const char* sNazov;    // caption
  const char* sTyp;      // header typ: "U" input, "I" output
  const char* sZnamienko; // side sign of its VAT records: "-" input, "+" output
  const char* sStrana;   // side of the VAT codes offered and of the period check
  bool bOdsek;           // the line carries a deduction code under §20
};

// The record form of an input VAT document (class 39, folder 40): a header with
// partner, pairing symbol, date (the VAT date of every line) and related document,
// in the main currency; lines with a VAT base, a VAT code, the deduction code under
// §20 and the posting template of the contra account. Saving a line writes its VAT
// record; the header's total is the VAT of the document's VAT records. A line whose
// VAT record lies in a closed VAT period is not changed, nor is a posted
// document's line.
class TUCT_VstDanForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_VstDanForm();

  // What the form, its output twin, their overviews and their posting read of a VAT
  // document: the header and the lines.
  static TSYS_ZaznamPopis Popis();
  static TSYS_ZaznamPopis PopisRiadkov();

  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;
  bool FCanEdit(bool bPolozka) override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  void VFocusPolozka() override;

  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr, *DBSadzba_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBText_r = nullptr, *DBOdsek = nullptr;
  TSYS_DBDateEdit* DBDatum = nullptr;
  TSYS_DBCalcEdit* DBSuma_r = nullptr;
  QMenu* PopupOds = nullptr;

protected:
  explicit TUCT_VstDanForm(const TDanovyDruh& druh);

private:
  const TDanovyDruh& druh;
  QDate Datum() const;
};
