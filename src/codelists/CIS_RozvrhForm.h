#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_DBComboBox;

// The record form of an account of the chart of accounts (class 16). The account
// number encodes the hierarchy by trailing dots: an analytic account has none and
// at least six characters, a synthetic account is three characters and "...", a
// group two and "....", a class one and ".....". A synthetic account's flags are
// the template of the accounts under it: typed numbers take them over, and saving
// a dotted account pushes them down to every account under it.
class TCIS_RozvrhForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_RozvrhForm();

  // The account, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  TSYS_DBComboBox* DBZaokrEuro = nullptr;

  bool FAfterReset() override;
  bool FCanEdit(bool bPolozka) override;
  bool FKontrola() override;
  bool FAfterUpdate() override;
  bool FRezim(const QString& sRezim) override;
  // Leaving the number field of a new or edited record: the synthetic account's
  // name, flags and validity years are taken over.
  void DBReferExit();

  // The account numbers by their dots: the parent of sUcet ('' for a class), and
  // whether it is a synthetic account.
  static QString Nadradeny(const QString& sUcet);
  static bool JeSynteticky(const QString& sUcet);

private:
  // The stored (ochrana, refer) of this record; empty for a new one.
  QStringList UlozenyUcet() const;
  bool UcetExistuje(const QString& sUcet) const;
  // Copies the flags into every account under the saved one; raises on a failure.
  void PrenesPriznaky(const QString& sUcet);
};
