#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_ButtonEdit;
class TSYS_DBEdit;

// The record form of a business partner (class 11): the register's code and
// business name with the partner's addresses, tax numbers, bank data and payment
// terms. The two check-state pairs (VAT number, bank account) are set only by the
// checks against the tax authority's lists and VIES; what every saved partner must
// meet, its record (TCIS_ObparZaznam) checks. Partners may be copied; a copy starts
// unchecked.
class TCIS_ObparForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_ObparForm();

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
  void Nastav(const QString& sField, const QString& sValue);
};
