#pragma once
#include "system/data/records/SYS_Zaznam.h"

#include <QStringList>

// An account of the chart of accounts (class 16), wherever it is saved: typed in its
// form, created by code under its synthetic account, or made by the annual closing.
// The account number encodes the hierarchy by trailing dots: an analytic account has
// none and at least six characters, a synthetic account is three characters and
// "...", a group two and "....", a class one and ".....". A protected account keeps
// its number, only a synthetic one stays open for its flags, and none is deleted. Saving a dotted
// account pushes its flags down to every account under it.
class TCIS_RozvrhZaznam : public TSYS_Zaznam {
public:
  TCIS_RozvrhZaznam();

  // What a synthetic account hands to an account typed under it, beyond the name.
  static const QStringList& ZoSyntetickeho();
  // The number of a new or edited account typed: its synthetic account's name,
  // flags and validity years are taken over. Nothing when there is no such
  // synthetic account; a failed read is reported.
  void PrevezmiZoSyntetickeho();
  // The account, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();
  // The account numbers by their dots: the parent of sUcet ('' for a class), and
  // whether it is a synthetic account.
  static QString Nadradeny(const QString& sUcet);
  static bool JeSynteticky(const QString& sUcet);

protected:
  bool FAfterReset() override;
  bool FCanEdit(bool bPolozka) override;
  // The number (as the register stores it), the name, the validity, the dots, a
  // protected account's number and the parent account.
  bool FKontrola() override;
  bool FAfterUpdate() override;
  bool FBeforeDelete(int nCislo) override { return MozeVymazat(nCislo); }

private:
  // A protected account is never deleted: false (reported) for one, also when the
  // protection could not be read. Asked by every deletion, the overview's too.
  static bool MozeVymazat(int nCislo);
  QString Ucet() { return Pole("refer").AsString().trimmed(); }
  // The stored (ochrana, refer) of this record; empty for a new one.
  QStringList UlozenyUcet() const;
  bool UcetExistuje(const QString& sUcet) const;
  // Copies the flags into every account under the saved one; raises on a failure.
  void PrenesPriznaky(const QString& sUcet);
};
