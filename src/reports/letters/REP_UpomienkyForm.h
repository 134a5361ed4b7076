#pragma once
#include "reports/letters/REP_PartnerListForm.h"

class QCheckBox;

// "Upomienky": the payment reminder to one partner of its issued invoices overdue
// and unpaid on the issue date, with the amounts owed then, the last reminder of
// each, the agreed and the entitled penalty rates and the account to pay to. After
// a print, with "&Zaznamenať dátum upomienky na vybraté pohľadávky" ticked, every
// printed invoice gets the working date as its last reminder, all or none.
class TREP_UpomienkyForm : public TREP_PartnerListForm {
  Q_OBJECT
public:
  static constexpr int nVztahUcetBanky = 83;

  TREP_UpomienkyForm();
  void AfterCiselnik(const QString& sField, int nCS) override;

  // The last reminder of every line's invoice is the working date, in one
  // transaction; false after a failure, which changed none.
  bool AktualizujPohladavky();

  QString Ponuka() const override;
  QString Riadky() const override;

  QCheckBox* chkZaznamenat = nullptr;

protected:
  void Predvolby(bool bNovy) override;
  int VztahListu(const QString& sField) override;
  std::unique_ptr<TSYS_RiadkyForm> VytvorEditor() override;
  void PoTlaci() override;
  QString ParameterPonuky() const override { return QStringLiteral("datum"); }
  QDate Datum() const override;
  void PoVybere(int nPartner) override;
};
