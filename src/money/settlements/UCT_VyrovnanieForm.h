#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_VyrovnanieZaznam;

// What the record forms of the documents that settle invoices outside bank and
// cash share (extraordinary collection and payment documents, compensation
// documents), over their record TUCT_VyrovnanieZaznam: the header's code, text,
// date, total (bold, read only) and state (red, bold); the pick of a line's paired
// invoice, offered by the line's symbol (contained in the invoice's) and partner,
// from earlier years too, only open ones when the year says so, and filling the
// line's amount, symbol and missing partner from it. A posted document's lines are
// not edited, its date not changed; its header is, after a warning.
class TUCT_VyrovnanieForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_VyrovnanieZaznam& Vyrovnanie();

  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FCanEdit(bool bPolozka) override;
  bool FRezim(const QString& sRezim) override;
  void VFocus() override;

  TSYS_DBDateEdit* DBDatum = nullptr;
  TSYS_DBCalcEdit *DBSuma = nullptr, *DBSuma_r = nullptr;
  QWidget* DBStav = nullptr;
  TSYS_DBEdit* DBParznak = nullptr;
  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr, *DBParovy_refer = nullptr;

protected:
  TUCT_VyrovnanieForm(const char* sObjekt, const char* sNazov, std::unique_ptr<TUCT_VyrovnanieZaznam> pZaznam);
  // The current line pays a receivable; else a payable.
  virtual bool PlatiPohladavku() = 0;
  // The line is being edited or added.
  bool Edituje() const;
};
