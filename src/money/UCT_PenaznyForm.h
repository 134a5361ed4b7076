#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

#include <memory>

class QMenu;
class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBEdit;
class TUCT_PenaznyZaznam;

// The record form of a money document (a bank statement, a cash document), which
// shows its record TUCT_PenaznyZaznam. What both do with a line: the pick lists
// offered by its operation, date and partner (VAT codes of the line's side valid
// on its date, templates of its direction, the activities of its unit, accounts or
// in single entry the income and expense kinds, the partner's undrawn advances in
// the document's currency, the open invoices of the partner), what a pick fills in,
// and the pairing of an open invoice by the typed symbol. The subclass builds the
// editors named here.
class TUCT_PenaznyForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  explicit TUCT_PenaznyForm(std::unique_ptr<TUCT_PenaznyZaznam> zaznam);

  TUCT_PenaznyZaznam& Penazny();

  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;

  // The typed symbol pairs the one open invoice it fits.
  void DBParznakExit();

  TSYS_DBEdit *DBOperacia = nullptr, *DBParznak = nullptr, *DBRiadok = nullptr;
  TSYS_DBCalcEdit *DBSuma_r = nullptr, *DBSuma_r_cm = nullptr;
  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBSadzba_refer = nullptr, *DBKontacia_refer = nullptr,
                  *DBParovy_refer = nullptr, *DBZaloha_refer = nullptr, *DBUcet_refer = nullptr,
                  *DBUtvar_refer = nullptr, *DBOkruh_refer = nullptr;
  QMenu* PopupOp = nullptr;

protected:
  static bool Je(const QString& sField, const char* sNazov);
  bool Edituje() const;
  // The line's amount edits as the document's currency asks: the main currency's in
  // a main-currency document, the document's own in any other.
  void NastavSumyRiadku();
  // A paired document was picked: what a paying line may not change locks.
  virtual void ParovyVybrany();
  // Symbol typed, operation set by code.
  bool bZadanySymbol = false;
  bool bMeniOperaciu = false;
  void PripojSymbol();
};
