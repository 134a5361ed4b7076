#pragma once
#include "reports/letters/REP_ListForm.h"

// "Hlásenie daňovým úradom": the firm's notice to one tax office of the payments
// of the working year to the partners registered there whose payments of all years
// reach the minimum yearly sum: the cash payouts, and with "zaradiť aj platby cez
// banku" the bank payments too. Choosing the office collects the lines afresh;
// nothing is written to the database.
class TREP_HlasenieForm : public TREP_ListForm {
  Q_OBJECT
public:
  static constexpr int nVztahDanovyUrad = 4;

  TREP_HlasenieForm();
  void AfterCiselnik(const QString& sField, int nCS) override;

  // The lines of tax office nUrad, as the minimum and the box say now.
  void VyberRiadky(int nUrad);

protected:
  void Predvolby(bool bNovy) override;
  int VztahListu(const QString& sField) override;
  std::unique_ptr<TSYS_RiadkyForm> VytvorEditor() override;
};
