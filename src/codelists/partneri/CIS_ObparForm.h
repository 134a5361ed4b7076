#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_ButtonEdit;
class TSYS_DBEdit;

// The record form of a business partner (class 11): the register's code and
// business name with the partner's addresses, tax numbers, bank data and payment
// terms. The two check-state pairs (VAT number, bank account) are set only by the
// checks against the tax authority's lists and VIES; a save puts a pair back into
// the not-checked state when what was checked is gone. Partners may be copied; a
// copy starts unchecked.
class TCIS_ObparForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_ObparForm();

  // What the form and the overview read of a partner.
  static TSYS_ZaznamPopis Popis();

  bool FKontrola() override;
  bool FAfterReset() override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;

  // Leaving the business name fills an empty short name from it.
  void DBNazovExit();
  // Leaving the ICO tells when another partner has it already.
  void DBICOExit();
  // The notice (never a refusal) that another partner than nCislo has the ICO.
  static void KontrolaICO(int nCislo, const QString& sIco);

  TSYS_DBEdit *DBSknazov = nullptr, *DBICO = nullptr, *DBUcet = nullptr, *DBIban = nullptr;
  TSYS_ButtonEdit* DBKodBanky = nullptr;

private:
  bool Upravuje() const; // the header is being inserted or edited
  // The bank data: bank code, account number, IBAN (filled from the account when
  // empty); false after a refusal with the focus on the field.
  bool KontrolaBanky();
  // Puts back into the not-checked state the pairs whose checked value is gone.
  void ZrusKontroly();
  void Nastav(const QString& sField, const QString& sValue);
};
