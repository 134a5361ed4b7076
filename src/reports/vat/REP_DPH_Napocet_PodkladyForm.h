#pragma once
#include "reports/vat/REP_PodkladyDPHBase.h"

class QLabel;

// "Podklady pre DPH (od 1.1.2016)": the VAT working papers of the marked
// working-papers record (class 61) for one side, each VAT record with the return
// line it feeds, and a summary by VAT code, from the database's working-papers
// function of the record's form.
class TREP_DPH_Napocet_PodkladyForm : public TREP_PodkladyDPHBase {
  Q_OBJECT
public:
  static constexpr int nTriedaPodkladov = 61;

  TREP_DPH_Napocet_PodkladyForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void VFocus() override;

  // The working-papers function of the working year and the record's period.
  static QString Procedura(int nRok, int nMesiac, int nStvrtrok);
  // Fills tblDPH and tblSumar for the marked record (what FRun prints).
  void NacitajRiadky();
  QString Titul(const QString& sDruh) const;
  QString Obdobie(int nMesiac, int nStvrtrok) const;

  QLabel* lblTitle = nullptr;
  int nObdobieMesiac = 0;
  int nObdobieStvrtrok = 0;
};
